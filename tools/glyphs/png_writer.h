#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glyphs {

// Writes a grey picture (one byte a pixel, rows from the top) as a PNG file.
bool WriteGreyPng(const std::string& path, int width, int height,
                  const std::vector<std::uint8_t>& pixels, std::string* error);

}  // namespace glyphs
