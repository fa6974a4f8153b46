/*
 * Turns a string and a TextStyle into a Pango layout, then measures or draws it. Measure,
 * LineWidth, Draw and Fits each build a fresh layout through Prepare, so the same text, width and
 * style wrap the same way whether measured or drawn. DrawFitted builds on the others: FittedSize
 * shrinks the font until Fits agrees, Measure gives the height for centring, and Draw paints.
 * Sizes are in the drawing's own units, millimetres here, and are converted to and from Pango's
 * integer units with PANGO_SCALE.
 */
#include "text_painter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>

namespace tuvrel::kit {

// Owns the Pango layout and releases it on scope exit. Prepare overwrites the pointer without
// releasing an earlier one, so each Layout is prepared once.
struct TextPainter::Layout {
  PangoLayout* layout = nullptr;
  ~Layout() {
    if (layout != nullptr) g_object_unref(layout);
  }
};

TextPainter::TextPainter(GameDefine::LANG lang)
    : family_(FontFamilyFor(lang)), language_(GameDefine::LangCode(lang)) {
  if (language_.empty()) language_ = "en";
}

// Sets up everything that affects line breaks: language, font options, font, attributes, width and
// alignment. Drawing colour is left to Draw, as it has no effect on size.
void TextPainter::Prepare(cairo_t* cr, Layout& out, const std::string& text, double width,
                          const TextStyle& style) const {
  out.layout = pango_cairo_create_layout(cr);
  PangoContext* context = pango_layout_get_context(out.layout);
  pango_context_set_language(context, pango_language_from_string(language_.c_str()));
  // Vector output: no hinting, so that sizes measure the same as they print.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  // Sizes are millimetres, far below a pixel's rounding.
  pango_context_set_round_glyph_positions(context, FALSE);
  // The layout already existed when its context was changed, and Pango must be told to drop
  // anything computed from the old settings.
  pango_layout_context_changed(out.layout);

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, family_.c_str());
  // An absolute size is in drawing units, not points, so no screen resolution enters into it.
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(out.layout, font);
  pango_font_description_free(font);

  pango_layout_set_text(out.layout, text.c_str(), static_cast<int>(text.size()));
  PangoAttrList* attrs = pango_attr_list_new();
  if (style.bold_prefix > 0) {
    PangoAttribute* bold = pango_attr_weight_new(PANGO_WEIGHT_BOLD);
    bold->start_index = 0;
    // A prefix longer than the text is cut to the text's length.
    bold->end_index = static_cast<guint>(std::min(style.bold_prefix, text.size()));
    pango_attr_list_insert(attrs, bold);
  }
  if (language_ == "ko") {
    // Korean lines break between words, not inside them.
    size_t start = 0;
    while (start < text.size()) {
      // The text "ab cd" gives the ranges 0 to 2 and 3 to 5. After the last word find returns
      // npos, which min turns into the text's end, and end + 1 then stops the loop. Doubled spaces
      // give an empty range, which is passed over.
      const size_t end = std::min(text.find(' ', start), text.size());
      if (end > start) {
        PangoAttribute* keep = pango_attr_allow_breaks_new(FALSE);
        keep->start_index = static_cast<guint>(start);
        keep->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attrs, keep);
      }
      start = end + 1;
    }
  }
  pango_layout_set_attributes(out.layout, attrs);
  // The layout holds its own reference to the list.
  pango_attr_list_unref(attrs);
  // A width of 0 sets no limit, so text wraps only at its own line breaks; LineWidth relies on
  // this.
  if (width > 0.0) {
    pango_layout_set_width(out.layout, static_cast<int>(width * PANGO_SCALE));
    // Words stay whole; a word too long for the width sticks out, and
    // DrawFitted shrinks the font until none does.
    pango_layout_set_wrap(out.layout, PANGO_WRAP_WORD);
  }
  switch (style.align) {
    case Align::kLeft:
      pango_layout_set_alignment(out.layout, PANGO_ALIGN_LEFT);
      break;
    case Align::kCentre:
      pango_layout_set_alignment(out.layout, PANGO_ALIGN_CENTER);
      break;
    case Align::kRight:
      pango_layout_set_alignment(out.layout, PANGO_ALIGN_RIGHT);
      break;
  }
}

double TextPainter::Measure(cairo_t* cr, const std::string& text, double width,
                            const TextStyle& style) const {
  Layout layout;
  Prepare(cr, layout, text, width, style);
  int w = 0;
  int h = 0;
  pango_layout_get_size(layout.layout, &w, &h);
  return static_cast<double>(h) / PANGO_SCALE;
}

double TextPainter::LineWidth(cairo_t* cr, const std::string& text, const TextStyle& style) const {
  Layout layout;
  Prepare(cr, layout, text, 0.0, style);
  PangoRectangle ink_rect;
  PangoRectangle logical;
  pango_layout_get_extents(layout.layout, &ink_rect, &logical);
  return static_cast<double>(logical.width) / PANGO_SCALE;
}

double TextPainter::Draw(cairo_t* cr, const std::string& text, double x, double y, double width,
                         const TextStyle& style) const {
  Layout layout;
  Prepare(cr, layout, text, width, style);
  int w = 0;
  int h = 0;
  pango_layout_get_size(layout.layout, &w, &h);
  cairo_save(cr);
  SetColour(cr, style.colour);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout.layout);
  cairo_restore(cr);
  // The path is no part of the saved state: leave no current point behind.
  cairo_new_path(cr);
  return static_cast<double>(h) / PANGO_SCALE;
}

bool TextPainter::Fits(cairo_t* cr, const std::string& text, double width, double height,
                       const TextStyle& style) const {
  Layout layout;
  Prepare(cr, layout, text, width, style);
  PangoRectangle ink_rect;
  PangoRectangle logical;
  pango_layout_get_extents(layout.layout, &ink_rect, &logical);
  const double slack = 0.01;
  // The width check is what catches a single long word, since word wrapping lets it exceed the
  // width. The slack absorbs rounding to Pango units.
  return static_cast<double>(logical.width) / PANGO_SCALE <= width + slack &&
         static_cast<double>(logical.height) / PANGO_SCALE <= height + slack;
}

double TextPainter::FittedSize(cairo_t* cr, const std::string& text, double width, double height,
                               const TextStyle& style, double min_size) const {
  TextStyle trial = style;
  while (trial.size > min_size && !Fits(cr, text, width, height, trial)) {
    // Each step takes off 8 percent, so 2.6 goes to 2.39, then 2.20, and never below min_size. The
    // result at min_size is returned even if the text still does not fit.
    trial.size = std::max(min_size, trial.size * 0.92);
  }
  return trial.size;
}

void TextPainter::DrawFitted(cairo_t* cr, const std::string& text, Point centre, double width,
                             double height, TextStyle style, double min_size) const {
  style.align = Align::kCentre;
  style.size = FittedSize(cr, text, width, height, style, min_size);
  // Measured after shrinking, because a smaller font can also wrap into fewer lines.
  const double h = Measure(cr, text, width, style);
  Draw(cr, text, centre.x - width / 2.0, centre.y - h / 2.0, width, style);
}

std::string FontFamilyFor(GameDefine::LANG lang) {
  switch (lang) {
    case GameDefine::LANG::JA:
      return "Noto Sans CJK JP";
    case GameDefine::LANG::ZH_CN:
      return "Noto Sans CJK SC";
    case GameDefine::LANG::ZH_TW:
      return "Noto Sans CJK TC";
    case GameDefine::LANG::KO:
      return "Noto Sans CJK KR";
    default:
      return "DejaVu Sans";
  }
}

std::string CheckFontFor(GameDefine::LANG lang) {
  const std::string family = FontFamilyFor(lang);
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(map, &families, &count);
  bool found = false;
  for (int i = 0; i < count && !found; ++i) {
    found = family == pango_font_family_get_name(families[i]);
  }
  // Pango hands over only the array; the families and their names stay with the font map.
  g_free(families);
  if (found) return "";
  const char* package =
      family.rfind("Noto Sans CJK", 0) == 0 ? "fonts-noto-cjk" : "fonts-dejavu-core";
  return "font \"" + family + "\" not found: install " + package;
}

// The order matters: Pango's font map holds cairo and Fontconfig objects, so it goes first, and
// Fontconfig shuts down last. Cairo's reset requires that no cairo objects are still alive, so
// surfaces and contexts must be destroyed before this call.
void ReleaseFonts() {
  pango_cairo_font_map_set_default(nullptr);
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace tuvrel::kit
