/*
 * Turns resource paths into files under the asset roots and reads text, picture sizes or sound
 * lengths from them. The loaders all go through `Find`, which checks the path before touching the
 * disk, and then `ReadBytes`. Templates are separate: they live in one registry shared by the
 * whole process, whatever roots an instance has.
 */
#include "engine/resources.h"

#include <fstream>
#include <sstream>

#include "engine/wav_file.h"

namespace engine {

namespace {

// Built on first use, so templates can be registered during static initialisation. `std::less<>`
// lets a `string_view` be looked up without making a string.
std::map<std::string, TemplateFactory, std::less<>>& Registry() {
  static std::map<std::string, TemplateFactory, std::less<>> registry;
  return registry;
}

// A resource path may not be absolute or climb out of its folder.
bool IsSafe(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  std::filesystem::path p(path);
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return path.find(':') == std::string_view::npos && path.find('\\') == std::string_view::npos;
}

// A `limit` of 0 reads the whole file. Otherwise a file shorter than `limit` gives just the bytes
// it has, so the caller must check the size.
std::optional<std::string> ReadBytes(const std::filesystem::path& file, std::size_t limit = 0) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  if (limit == 0) {
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
  }
  std::string bytes(limit, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(limit));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// The caller guarantees four bytes from `at`. Going through `uint8_t` keeps bytes above 127 from
// sign-extending into the higher ones; 00 00 02 80 gives 640.
std::uint32_t BigEndian32(const std::string& b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) |
         (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

}  // namespace

std::optional<std::filesystem::path> Resources::Find(
    std::string_view path, const std::vector<std::string>& extensions) const {
  if (!IsSafe(path)) return std::nullopt;
  // Roots are the outer loop, so an earlier folder wins even when its match has a later extension.
  for (const auto& root : roots_) {
    for (const std::string& ext : extensions) {
      std::filesystem::path candidate = root / (std::string(path) + ext);
      // With an error code, a file system failure counts as no match instead of throwing.
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string* error) const {
  // `Find` would refuse this path too, but its empty result could not be told from a missing file.
  if (!IsSafe(path)) {
    if (error)
      *error = "resource path \"" + std::string(path) +
               "\" refused: a resource path is relative and stays inside the asset folders";
    return std::nullopt;
  }
  auto file = Find(path, {".json", ".txt", ""});
  if (!file) {
    if (error) *error = "resource not found: \"" + std::string(path) + "\"";
    return std::nullopt;
  }
  auto text = ReadBytes(*file);
  if (!text) {
    if (error)
      *error = "cannot read resource \"" + std::string(path) + "\" (" + file->string() + ")";
    return std::nullopt;
  }
  return text;
}

std::optional<glm::ivec2> Resources::PictureSize(std::string_view path) const {
  auto file = Find(path, {".png", ""});
  if (!file) return std::nullopt;
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // width at 16 and height at 20.
  auto head = ReadBytes(*file, 24);
  // The signature, then the IHDR chunk with width and height.
  if (!head || head->size() < 24 || head->compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
      head->compare(12, 4, "IHDR") != 0) {
    return std::nullopt;
  }
  return glm::ivec2(static_cast<int>(BigEndian32(*head, 16)),
                    static_cast<int>(BigEndian32(*head, 20)));
}

std::optional<float> Resources::SoundLength(std::string_view path) const {
  auto file = Find(path, {".wav", ""});
  if (!file) return std::nullopt;
  auto bytes = ReadBytes(*file);
  if (!bytes) return std::nullopt;
  std::optional<WavLayout> layout = ReadWavLayout(*bytes, nullptr);
  if (!layout || layout->byte_rate <= 0) return std::nullopt;
  return static_cast<float>(layout->Seconds());
}

void Resources::RegisterTemplate(const std::string& path, TemplateFactory factory) {
  Registry()[path] = std::move(factory);
}

// Map entries do not move, so the pointer outlives later registrations; registering the same path
// again changes the factory it points to.
const TemplateFactory* Resources::FindTemplate(std::string_view path) {
  auto& registry = Registry();
  auto it = registry.find(path);
  return it == registry.end() ? nullptr : &it->second;
}

std::vector<std::string> Resources::TemplatePaths() {
  std::vector<std::string> paths;
  for (const auto& [path, factory] : Registry()) paths.push_back(path);
  return paths;
}

}  // namespace engine
