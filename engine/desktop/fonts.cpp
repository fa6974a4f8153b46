#include "engine/desktop/fonts.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace engine::desktop {

namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 400;

std::string CjkRegion(const std::string& language) {
  if (language.rfind("ko", 0) == 0) return "KR";
  if (language.rfind("zh", 0) == 0) {
    for (const char* traditional : {"TW", "HK", "MO", "Hant", "tw", "hk"})
      if (language.find(traditional) != std::string::npos) return "TC";
    return "SC";
  }
  return "JP";
}

TTF_Font* OpenFont(const FontFile& file, bool bold_style) {
  if (!file.found()) return nullptr;
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), 32, file.index);
  if (font != nullptr && bold_style) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  return font;
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\u3000';
}

}  // namespace

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    int length = c < 0x80           ? 1
                 : (c >> 5) == 0x6  ? 2
                 : (c >> 4) == 0xE  ? 3
                 : (c >> 3) == 0x1E ? 4
                                    : 0;
    if (length == 0 || i + length > n) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t code = length == 1 ? c : c & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (s[i + k] & 0x3F);
    }
    if (!valid) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(code);
    i += length;
  }
  return out;
}

FontFile FontLibrary::Find(const std::string& pattern, const std::string& family_prefix) {
  FontFile result;
  // A configuration of our own, given back at once: nothing stays behind.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return result;
  FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  FcPattern* match = nullptr;
  if (query != nullptr) {
    FcConfigSubstitute(config, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult status = FcResultNoMatch;
    match = FcFontMatch(config, query, &status);
    FcPatternDestroy(query);
  }
  FcConfigDestroy(config);
  if (match == nullptr) return result;
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      std::string(reinterpret_cast<char*>(family)).rfind(family_prefix, 0) == 0) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    result.path = reinterpret_cast<char*>(file);
    result.index = index;
  }
  FcPatternDestroy(match);
  return result;
}

FontLibrary::~FontLibrary() {
  for (TTF_Font* f : {primary_[0], primary_[1], fallback_[0], fallback_[1]})
    if (f != nullptr) TTF_CloseFont(f);
  if (TTF_WasInit()) TTF_Quit();
}

bool FontLibrary::Open(const std::string& language, std::string* error) {
  if (open()) return true;
  if (TTF_Init() != 0) {
    if (error) *error = std::string("cannot start the font renderer: ") + TTF_GetError();
    return false;
  }
  const std::string family = "Noto Sans CJK " + CjkRegion(language);
  const FontFile regular = Find(family, "Noto Sans CJK");
  const FontFile bold = Find(family + ":style=Bold", "Noto Sans CJK");
  // Without a bold face of its own, the regular one is drawn bold.
  primary_[0] = OpenFont(regular, false);
  primary_[1] =
      bold.found() && bold.path != regular.path ? OpenFont(bold, false) : OpenFont(regular, true);
  const FontFile fallback = Find("DejaVu Sans", "DejaVu Sans");
  const FontFile fallback_bold = Find("DejaVu Sans:style=Bold", "DejaVu Sans");
  fallback_[0] = OpenFont(fallback, false);
  fallback_[1] = fallback_bold.found() && fallback_bold.path != fallback.path
                     ? OpenFont(fallback_bold, false)
                     : OpenFont(fallback, true);
  size_ = 32;
  if (!open()) {
    if (error)
      *error =
          "no font found: install fonts-noto-cjk (or at least fonts-dejavu-core) for the texts";
    return false;
  }
  if (primary_[0] == nullptr && error)
    *error = "\"" + family + "\" not found (fonts-noto-cjk): Japanese, Chinese and Korean texts " +
             "will not show";
  return true;
}

TTF_Font* FontLibrary::FontFor(char32_t code, bool bold) {
  const int b = bold ? 1 : 0;
  TTF_Font* primary = primary_[b] ? primary_[b] : primary_[0];
  TTF_Font* fallback = fallback_[b] ? fallback_[b] : fallback_[0];
  if (primary != nullptr && TTF_GlyphIsProvided32(primary, code)) return primary;
  if (fallback != nullptr && TTF_GlyphIsProvided32(fallback, code)) return fallback;
  return primary != nullptr ? primary : fallback;
}

std::vector<std::vector<FontLibrary::Glyph>> FontLibrary::Layout(const std::u32string& text,
                                                                 const TextStyle& style) {
  std::vector<std::vector<Glyph>> lines(1);
  float width = 0.0f;
  for (char32_t code : text) {
    if (code == U'\n') {
      lines.emplace_back();
      width = 0.0f;
      continue;
    }
    if (code == U'\r') continue;
    Glyph glyph{code, FontFor(code, style.bold), 0.0f};
    int advance = 0;
    if (glyph.font == nullptr ||
        TTF_GlyphMetrics32(glyph.font, code, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
      advance = style.pixel_size / 2;
    glyph.advance = static_cast<float>(advance) + style.spacing_pixels;
    if (IsSpace(code)) glyph.font = nullptr;
    std::vector<Glyph>* line = &lines.back();
    if (style.wrap_width > 0 && !IsSpace(code) && !line->empty() &&
        width + static_cast<float>(advance) > static_cast<float>(style.wrap_width)) {
      // Break at the last space of the line, or else before this letter
      // (texts without spaces, as Japanese and Chinese ones).
      auto space = std::find_if(line->rbegin(), line->rend(),
                                [](const Glyph& g) { return IsSpace(g.code); });
      std::vector<Glyph> rest;
      if (space != line->rend()) {
        auto cut = space.base();  // just after the space
        rest.assign(cut, line->end());
        line->erase(cut - 1, line->end());
      }
      lines.push_back(std::move(rest));
      line = &lines.back();
      width = 0.0f;
      for (const Glyph& g : *line) width += g.advance;
    }
    line->push_back(glyph);
    width += glyph.advance;
  }
  return lines;
}

SDL_Surface* FontLibrary::Render(const std::string& utf8, const TextStyle& style) {
  if (!open() || utf8.empty()) return nullptr;
  const int pixels = std::clamp(style.pixel_size, kMinPixels, kMaxPixels);
  if (pixels != size_) {
    for (TTF_Font* f : {primary_[0], primary_[1], fallback_[0], fallback_[1]})
      if (f != nullptr) TTF_SetFontSize(f, pixels);
    size_ = pixels;
  }
  TextStyle sized = style;
  sized.pixel_size = pixels;
  const auto lines = Layout(DecodeUtf8(utf8), sized);

  TTF_Font* base = primary_[0] ? primary_[0] : fallback_[0];
  const int line_skip = std::max(1, TTF_FontLineSkip(base));
  const int ascent = TTF_FontAscent(base);
  std::vector<float> widths;
  float widest = 0.0f;
  for (const auto& line : lines) {
    float w = 0.0f;
    for (const Glyph& g : line) w += g.advance;
    if (!line.empty()) w -= sized.spacing_pixels;  // no space after the last letter
    widths.push_back(std::max(0.0f, w));
    widest = std::max(widest, widths.back());
  }
  const int pad = Padding(pixels);
  const int width = static_cast<int>(std::ceil(widest)) + 2 * pad;
  const int height = line_skip * static_cast<int>(lines.size());
  if (widest <= 0.0f) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  SDL_FillRect(surface, nullptr, 0);
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t l = 0; l < lines.size(); ++l) {
    float x = static_cast<float>(pad);
    if (sized.align == TextAlign::Center) x += (widest - widths[l]) * 0.5f;
    if (sized.align == TextAlign::Right) x += widest - widths[l];
    for (const Glyph& g : lines[l]) {
      if (g.font != nullptr) {
        if (SDL_Surface* glyph = TTF_RenderGlyph32_Blended(g.font, g.code, white)) {
          SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_BLEND);
          SDL_Rect to{static_cast<int>(std::lround(x)),
                      static_cast<int>(l) * line_skip + ascent - TTF_FontAscent(g.font), 0, 0};
          SDL_BlitSurface(glyph, nullptr, surface, &to);
          SDL_FreeSurface(glyph);
        }
      }
      x += g.advance;
    }
  }
  return surface;
}

}  // namespace engine::desktop
