/*
 * Reads PNG and JPEG files into RGBA bytes and writes such bytes as PNG, with the stb libraries
 * doing the coding. File access stays in this code: reading takes the whole file into memory and
 * decodes it there, and writing gives the encoder AppendToFile as its outlet. The stb
 * implementations are compiled here, so another source file that defined them too would clash at
 * link time.
 */
#include "engine/desktop/picture_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::desktop {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Appends to `bytes` in blocks of 16 KB. fread gives 0 both at the end and on a fault, so ferror
// tells the two apart.
bool ReadAll(const std::string& path, std::vector<unsigned char>* bytes) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  unsigned char buffer[1 << 14];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof(buffer), file.get())) > 0)
    bytes->insert(bytes->end(), buffer, buffer + n);
  return std::ferror(file.get()) == 0;
}

// The encoder takes no result from here; a failed write stays marked on the stream, where
// WritePngFile looks for it.
void AppendToFile(void* context, void* data, int size) {
  std::FILE* file = static_cast<std::FILE*>(context);
  if (size > 0) std::fwrite(data, 1, static_cast<std::size_t>(size), file);
}

}  // namespace

bool ReadPictureFile(const std::string& path, RgbaPicture* picture, std::string* error) {
  *picture = RgbaPicture{};
  std::vector<unsigned char> bytes;
  if (!ReadAll(path, &bytes)) {
    if (error) *error = "cannot read \"" + path + "\"";
    return false;
  }
  // The decoder takes the length as an int, so a larger file must stop here.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
    if (error)
      *error = "\"" + path + "\" is not a picture (" + std::to_string(bytes.size()) + " bytes)";
    return false;
  }
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; `channels` gets the file's own count.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, &channels, 4);
  if (pixels == nullptr) {
    if (error) *error = "\"" + path + "\" cannot be decoded: " + stbi_failure_reason();
    return false;
  }
  picture->size = glm::ivec2(width, height);
  picture->rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return true;
}

bool WritePngFile(const std::string& path, const RgbaPicture& picture, std::string* error) {
  const std::size_t expected = static_cast<std::size_t>(picture.size.x) * picture.size.y * 4;
  // The encoder is told only the dimensions, so a shorter buffer would be read past its end.
  if (picture.size.x <= 0 || picture.size.y <= 0 || picture.rgba.size() != expected) {
    if (error) *error = "cannot write \"" + path + "\": the picture is empty";
    return false;
  }
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    if (error) *error = "cannot write \"" + path + "\": cannot open it";
    return false;
  }
  const int ok = stbi_write_png_to_func(AppendToFile, file.get(), picture.size.x, picture.size.y, 4,
                                        picture.rgba.data(), picture.size.x * 4);
  // Writes are buffered, so a full disk may show only on the flush.
  const bool flushed = std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0;
  if (ok == 0 || !flushed) {
    if (error) *error = "cannot write \"" + path + "\": the disk refused it";
    // Closed first, as Windows does not remove an open file.
    file.reset();
    // Only a half-written picture goes; a device such as /dev/full stays.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) std::remove(path.c_str());
    return false;
  }
  return true;
}

}  // namespace engine::desktop
