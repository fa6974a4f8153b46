#pragma once

#include <optional>
#include <string>

#include "engine/components.h"
#include "engine/desktop/picture_file.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_raster.h"

namespace engine {
class Resources;
}

namespace engine::desktop {

// What a piece of text looks like and the box it fits.
struct TextStyle {
  float pixel_size = 32.0f;
  bool bold = false;
  float spacing = 0.0f;  // hundredths of the size after each wide letter
  TextAlign align = TextAlign::Center;
  glm::vec2 box{0.0f};  // pixels; 0: one line (or the text's own lines) at its size
  text::TextFit fit;
};

// The game's letters, from the glyph atlas that the build made for the
// language (Fonts/glyphs-<language>): laid out by engine::text, drawn from
// the atlas's distances at the size they are shown.
class FontLibrary {
 public:
  // Loads the atlas of `language` ("ja", "en", ...), or the English one when
  // the language has none. False with `error` set when there is none at all.
  bool Open(const Resources& resources, const std::string& language, std::string* error);
  bool open() const { return font_.has_value(); }
  const std::string& language() const { return language_; }
  const text::Font* font() const { return font_ ? &*font_ : nullptr; }

  // Draws `text` white on transparent (its coverage in alpha), fitted to
  // `style.box`; an empty picture for an empty text. `block` gets the layout
  // (its size and the margin are what place the picture).
  RgbaPicture Render(const std::string& text, const TextStyle& style, text::TextBlock* block);
  // The layout that Render draws, fitted to `style.box`.
  text::TextBlock Layout(const std::string& text, const TextStyle& style) const;
  const text::AtlasImage& atlas() const { return atlas_; }

 private:
  std::string language_;
  std::optional<text::Font> font_;
  text::AtlasImage atlas_;
};

text::Align ToLayoutAlign(TextAlign align);

}  // namespace engine::desktop
