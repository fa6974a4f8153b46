#pragma once

#include <filesystem>
#include <string>

#include "catalogue.h"

namespace tuvrel::pictures {

// Draws `picture` and writes it as <out_dir>/<path>.png, making the folders
// on the way. Returns an empty string, or what went wrong and where.
std::string WritePicture(const Picture& picture, const std::filesystem::path& out_dir);

// Removes the PNG files under <out_dir>/Pictures that are no picture of
// `pictures` (left from pictures since renamed). Returns what went wrong.
std::string RemoveOtherPictures(const Catalogue& pictures, const std::filesystem::path& out_dir);

}  // namespace tuvrel::pictures
