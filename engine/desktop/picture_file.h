#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::desktop {

// A picture in memory: RGBA, 4 bytes a pixel, rows from the top.
struct RgbaPicture {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;
};

// Reads a PNG or JPEG file. False with `error` naming the file and the fault
// when it cannot be read or decoded; `picture` is then left empty.
bool ReadPictureFile(const std::string& path, RgbaPicture* picture, std::string* error);

// Writes `picture` as a PNG. False with `error` naming the file when it
// cannot be written.
bool WritePngFile(const std::string& path, const RgbaPicture& picture, std::string* error);

}  // namespace engine::desktop
