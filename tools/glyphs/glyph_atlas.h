#pragma once

#include <set>
#include <string>

namespace glyphs {

// What one language's atlas is made of.
struct AtlasSettings {
  std::string language;
  int em_pixels = 48;
  int spread = 6;
  int width = 1024;
};

// Draws the letters of the language into an atlas and writes
// "<dir>/glyphs-<language>.png" and its metrics "<dir>/glyphs-<language>.json".
bool WriteAtlas(const AtlasSettings& atlas, const std::set<char32_t>& letters,
                const std::string& dir, std::string* error);

}  // namespace glyphs
