/*
 * Finds two font faces by exact family name through fontconfig, opens each with FreeType for
 * drawing and HarfBuzz for spacing, and answers questions about single letters and pairs. Open
 * comes first and once per object, since it fills the library and face handles that Draw and
 * Kerning use. Both pick their face through FaceFor, so a letter is measured in the same face it
 * is drawn in. Lengths are handed out in ems, while bitmap sizes and offsets stay in pixels.
 */
#include "glyph_source.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb.h>

namespace glyphs {

namespace {

// The CJK fonts draw the same code point differently by region, so the language picks the family.
// Codes not listed, such as "en" and "nl", get the Japanese one.
std::string CjkFamily(const std::string& language) {
  if (language == "ko") return "Noto Sans CJK KR";
  if (language == "zh-CN") return "Noto Sans CJK SC";
  if (language == "zh-TW") return "Noto Sans CJK TC";
  return "Noto Sans CJK JP";
}

// The file and face index of exactly this family, through fontconfig.
bool FindFont(const std::string& family, std::string& path, int& index) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return false;
  bool found = false;
  if (FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()))) {
    // Fontconfig expects both substitutions on a query before it is matched.
    FcConfigSubstitute(config, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult status = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, query, &status)) {
      FcChar8* name = nullptr;
      FcChar8* file = nullptr;
      // FcFontMatch returns the nearest font even when the wanted one is not installed, so the
      // family name is compared to turn a substitute down.
      if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch &&
          FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
          family == reinterpret_cast<char*>(name)) {
        // A font file can hold several faces; 0 is the first and stays if the pattern names none.
        index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The string belongs to the match, so it is copied before the pattern is destroyed.
        path = reinterpret_cast<char*>(file);
        found = true;
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(query);
  }
  FcConfigDestroy(config);
  return found;
}

}  // namespace

// The null checks cover an Open that stopped halfway. The HarfBuzz font holds its own reference to
// the FreeType face and lets go first; the library goes last because closing it ends its faces
// too.
GlyphSource::~GlyphSource() {
  for (Face& f : faces_) {
    if (f.hb) hb_font_destroy(f.hb);
    if (f.ft) FT_Done_Face(f.ft);
  }
  if (library_) FT_Done_FreeType(library_);
}

// Needs library_ started and em_pixels_ set, which Open does before calling it.
bool GlyphSource::OpenFace(const std::string& family, Face& face, std::string* error) {
  std::string path;
  int index = 0;
  if (!FindFont(family, path, index)) {
    if (error)
      *error = "font \"" + family + "\" not found (install fonts-noto-cjk and fonts-dejavu-core)";
    return false;
  }
  if (FT_New_Face(library_, path.c_str(), index, &face.ft) != 0) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  FT_Set_Pixel_Sizes(face.ft, 0, static_cast<FT_UInt>(em_pixels_));
  // A font that gives no units per em gets 1000, which keeps the later divisions away from zero.
  face.units_per_em = face.ft->units_per_EM > 0 ? face.ft->units_per_EM : 1000;
  face.hb = hb_ft_font_create_referenced(face.ft);
  // With the scale equal to the units per em, kerning comes out in font units, and Kerning divides
  // by the same number to get ems.
  hb_font_set_scale(face.hb, face.units_per_em, face.units_per_em);
  hb_ft_font_set_load_flags(face.hb, FT_LOAD_NO_HINTING | FT_LOAD_NO_SCALE);
  return true;
}

bool GlyphSource::Open(const std::string& language, int em_pixels, int spread, std::string* error) {
  em_pixels_ = em_pixels;
  if (FT_Init_FreeType(&library_) != 0) {
    if (error) *error = "cannot start FreeType";
    return false;
  }
  FT_Int value = spread;
  // FreeType has one distance renderer for outlines and one for bitmaps; both get the same spread,
  // before a glyph is rendered.
  FT_Property_Set(library_, "sdf", "spread", &value);
  FT_Property_Set(library_, "bsdf", "spread", &value);
  if (!OpenFace(CjkFamily(language), faces_[0], error)) return false;
  if (!OpenFace("DejaVu Sans", faces_[1], error)) return false;
  // The OS/2 descender is normally negative, so it is negated: 880 and -120 at 1000 units give
  // 0.88 and 0.12. Without the table the defaults in the class stay.
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(faces_[0].ft, FT_SFNT_OS2))) {
    ascent_ = static_cast<float>(os2->sTypoAscender) / faces_[0].units_per_em;
    descent_ = -static_cast<float>(os2->sTypoDescender) / faces_[0].units_per_em;
  }
  return true;
}

// Glyph index 0 means that the face lacks the letter. The order of faces_ is the order of
// preference.
GlyphSource::Face* GlyphSource::FaceFor(char32_t code) {
  for (Face& f : faces_)
    if (f.ft && FT_Get_Char_Index(f.ft, code) != 0) return &f;
  return nullptr;
}

// FreeType gives the linear advance in 16.16 fixed point pixels: 1572864 / 65536 is 24 pixels,
// which at 48 pixels per em is 0.5 em.
std::optional<DistanceGlyph> GlyphSource::Draw(char32_t code) {
  Face* face = FaceFor(code);
  if (face == nullptr) return std::nullopt;
  const FT_UInt index = FT_Get_Char_Index(face->ft, code);
  // Embedded bitmaps are refused because the distances are made from the outline.
  if (FT_Load_Glyph(face->ft, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
    return std::nullopt;
  DistanceGlyph glyph;
  glyph.code = code;
  // The unhinted advance, so that a line measures the same at every size.
  glyph.advance = static_cast<float>(face->ft->glyph->linearHoriAdvance) / 65536.0f /
                  static_cast<float>(em_pixels_);
  FT_GlyphSlot slot = face->ft->glyph;
  // A space has no contours: it keeps a zero size and no pixels but still returns its advance.
  if (slot->outline.n_contours > 0 && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0) {
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.distances.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    // FreeType's rows may be padded, so the source steps by pitch and the copy by width. The copy
    // is needed because the next loaded glyph reuses the slot.
    for (int y = 0; y < glyph.height; ++y)
      for (int x = 0; x < glyph.width; ++x)
        glyph.distances[static_cast<std::size_t>(y) * glyph.width + x] =
            bitmap.buffer[y * bitmap.pitch + x];
  }
  return glyph;
}

float GlyphSource::Kerning(char32_t first, char32_t second) {
  Face* face = FaceFor(first);
  if (face == nullptr || face != FaceFor(second)) return 0.0f;
  hb_buffer_t* buffer = hb_buffer_create();
  const uint32_t codes[2] = {first, second};
  hb_buffer_add_utf32(buffer, codes, 2, 0, 2);
  // Shaping needs a direction and a script, which are taken from the two letters.
  hb_buffer_guess_segment_properties(buffer);
  // Kerning only: the letters stay the letters the layout places.
  const hb_feature_t features[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
                                   {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u}};
  hb_shape(face->hb, buffer, features, 2);
  unsigned count = 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
  float kerning = 0.0f;
  // The first advance belongs to the first letter alone only if two letters gave two glyphs;
  // otherwise the result stays 0.
  if (count == 2) {
    // After shaping, codepoint holds a glyph index, no longer a character. A difference of -50 at
    // 1000 units per em gives -0.05.
    const hb_position_t plain = hb_font_get_glyph_h_advance(face->hb, infos[0].codepoint);
    kerning =
        static_cast<float>(positions[0].x_advance - plain) / static_cast<float>(face->units_per_em);
  }
  hb_buffer_destroy(buffer);
  return kerning;
}

}  // namespace glyphs
