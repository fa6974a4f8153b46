#pragma once

#include <string>
#include <vector>

#include "engine/components.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine::desktop {

// A font file found by the system's font configuration.
struct FontFile {
  std::string path;
  int index = 0;  // the face inside a collection
  bool found() const { return !path.empty(); }
};

// What a piece of text looks like.
struct TextStyle {
  int pixel_size = 32;
  bool bold = false;
  float spacing_pixels = 0.0f;  // extra space after each letter
  int wrap_width = 0;           // pixels; 0: lines break only at "\n"
  TextAlign align = TextAlign::Center;
};

// The fonts that draw the game's texts: Noto Sans CJK, so that Japanese,
// Chinese and Korean show, with DejaVu Sans as the fallback for what it
// lacks or when it is missing.
class FontLibrary {
 public:
  FontLibrary() = default;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // Finds and opens the fonts; `language` ("ja", "zh-CN", "ko"...) picks the
  // regional shapes of the CJK face. False with `error` set when no font at
  // all can be opened.
  bool Open(const std::string& language, std::string* error);
  bool open() const { return primary_[0] != nullptr || fallback_[0] != nullptr; }

  // Draws `text` (UTF-8, "\n" breaks lines) white on transparent: an
  // ARGB8888 surface the caller frees, or nullptr for an empty text.
  SDL_Surface* Render(const std::string& text, const TextStyle& style);
  // The empty margin left and right of a rendered text, for letters that
  // reach past their advance.
  static int Padding(int pixel_size) { return pixel_size / 8 > 2 ? pixel_size / 8 : 2; }

  // The font of a family ("Noto Sans CJK JP:style=Bold"), or none when the
  // system has no face of that family.
  static FontFile Find(const std::string& pattern, const std::string& family_prefix);

 private:
  struct Glyph {
    char32_t code;
    TTF_Font* font;  // nullptr for a space
    float advance;
  };
  TTF_Font* FontFor(char32_t code, bool bold);
  std::vector<std::vector<Glyph>> Layout(const std::u32string& text, const TextStyle& style);

  TTF_Font* primary_[2] = {nullptr, nullptr};  // regular, bold
  TTF_Font* fallback_[2] = {nullptr, nullptr};
  int size_ = 0;
};

// UTF-8 to code points; a byte that starts no valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace engine::desktop
