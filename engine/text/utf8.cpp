/*
 * Converts between UTF-8 bytes and code points, one sequence at a time. Decoding carries on after
 * malformed input, so it returns a string for any bytes.
 */
#include "engine/text/utf8.h"

namespace engine::text {

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    const int length = c < 0x80           ? 1
                       : (c >> 5) == 0x6  ? 2
                       : (c >> 4) == 0xE  ? 3
                       : (c >> 3) == 0x1E ? 4
                                          : 0;
    // Covers a stray continuation byte and a sequence cut off by the end of the text; the length
    // test also keeps the loop below from reading past the end.
    if (length == 0 || i + length > n) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The shift leaves the lead byte's payload bits: 0x0F for length 3. E2 82 AC starts as 2,
    // grows to 0x82, then to 0x20AC.
    char32_t code = length == 1 ? c : c & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (s[i + k] & 0x3F);
    }
    if (!valid) {
      out.push_back(U'\uFFFD');
      // Skips only the lead byte, so C3 41 yields U+FFFD and then 'A'.
      ++i;
      continue;
    }
    out.push_back(code);
    i += length;
  }
  return out;
}

std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace engine::text
