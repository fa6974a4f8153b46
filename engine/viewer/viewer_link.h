#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/viewer/viewer_profile.h"

namespace engine::viewer {

// A viewer's own link, as the QR code printed on many viewers carries it:
// an address whose query holds the parameter `p`, the viewer's parameters
// as a small binary record (fields by number, as below) in URL-safe base64.
//   1 maker's name (text)          2 model's name (text)
//   3 screen to lens (metres)      4 between the lenses (metres)
//   5 left eye's field of view: outer, inner, bottom, top (degrees, 4 floats)
//   6 tray to lens (metres)        7 distortion coefficients (floats)
//   11 vertical alignment (0 bottom, 1 centre, 2 top)
// Other fields are skipped. Floats are 32-bit little-endian; lists come
// packed (one length-delimited field) or one float per field.
struct LinkResult {
  std::optional<ViewerProfile> profile;
  // Set when there is no profile: what is wrong, for the player.
  std::string error;
};

LinkResult ProfileFromLink(const std::string& link);

// The record itself (already decoded from base64).
LinkResult ProfileFromRecord(const std::vector<std::uint8_t>& record);

// URL-safe base64 (also the standard alphabet), padding optional; nullopt
// for a character outside it or a length that cannot be.
std::optional<std::vector<std::uint8_t>> DecodeBase64Url(const std::string& text);

// The value of `key` in a query ("a=1&b=2", with or without the leading
// "?" or an address before it), percent-decoded; nullopt when absent.
std::optional<std::string> QueryValue(const std::string& query, const std::string& key);

inline constexpr std::size_t kLongestLink = 4096;

}  // namespace engine::viewer
