#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace glyphs {

// One letter drawn as signed distances: 128 on the outline, higher inside,
// `spread` pixels to each side; `left` and `top` place it from the pen.
struct DistanceGlyph {
  char32_t code = 0;
  float advance = 0.0f;  // ems
  int left = 0, top = 0;
  int width = 0, height = 0;
  std::vector<std::uint8_t> distances;
};

// The faces the letters of one language come from: Noto Sans CJK in the
// language's regional shapes, then DejaVu Sans for what it lacks.
class GlyphSource {
 public:
  GlyphSource() = default;
  GlyphSource(const GlyphSource&) = delete;
  GlyphSource& operator=(const GlyphSource&) = delete;
  ~GlyphSource();

  bool Open(const std::string& language, int em_pixels, int spread, std::string* error);

  // No value for a letter no face has.
  std::optional<DistanceGlyph> Draw(char32_t code);
  // The shaped advance of `first` before `second` minus its own, in ems:
  // what the font's kerning adds; 0 when the two come from different faces.
  float Kerning(char32_t first, char32_t second);

  // Ems above and below the baseline of the primary face's letters.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }

 private:
  struct Face {
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    int units_per_em = 1000;
  };
  Face* FaceFor(char32_t code);
  bool OpenFace(const std::string& family, Face& face, std::string* error);

  FT_Library library_ = nullptr;
  Face faces_[2];
  int em_pixels_ = 48;
  float ascent_ = 0.88f;
  float descent_ = 0.12f;
};

}  // namespace glyphs
