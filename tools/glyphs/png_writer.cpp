/*
 * Passes a grey buffer to libpng's simplified interface in a single call.
 */
#include "png_writer.h"

#include <cstdio>

#include <png.h>

namespace glyphs {

bool WriteGreyPng(const std::string& path, int width, int height,
                  const std::vector<std::uint8_t>& pixels, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_GRAY;
  // One byte a pixel makes the row stride equal to the width, so pixels must hold width * height
  // bytes without padding.
  if (png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), width, nullptr) == 0) {
    if (error) *error = "cannot write " + path + ": " + image.message;
    return false;
  }
  return true;
}

}  // namespace glyphs
