// tuvrel-glyphs: the glyph atlases of the game's texts, one per language.
//   tuvrel-glyphs --out DIR [--lang CODE]
#include <cstdio>
#include <filesystem>
#include <string>

#include "glyph_atlas.h"
#include "letter_sets.h"

// Returns 2 for wrong arguments, 1 when an atlas fails and 0 otherwise. The first failure stops
// the loop, and the files of earlier languages stay.
int main(int argc, char** argv) {
  std::string out;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option in last place has no value and falls through to the usage text.
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--lang" && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(stderr, "usage: tuvrel-glyphs --out DIR [--lang CODE]\n");
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "tuvrel-glyphs: --out DIR is needed\n");
    return 2;
  }
  std::error_code ec;
  // The error code keeps this from throwing; a folder that cannot be made shows up when WriteAtlas
  // tries to write.
  std::filesystem::create_directories(out, ec);
  for (int i = 0; i < glyphs::kLanguageCount; ++i) {
    glyphs::AtlasSettings atlas;
    atlas.language = glyphs::Languages()[i];
    if (!only.empty() && only != atlas.language) continue;
    std::string error;
    if (!glyphs::WriteAtlas(atlas, glyphs::LettersOf(atlas.language), out, &error)) {
      std::fprintf(stderr, "tuvrel-glyphs: %s: %s\n", atlas.language.c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}
