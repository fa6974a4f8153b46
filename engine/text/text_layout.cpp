/*
 * Lays text out in lines and fits it into a box. BreakLines cuts the text into index ranges and
 * Place turns them into glyph positions; both measure through LineMeasure, so a line is drawn as
 * wide as it was when broken. FitText runs that layout at falling sizes, with or without wrapping,
 * until a block fits, and then falls back on growing the box or cutting the text.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/line_break.h"
#include "engine/text/utf8.h"

namespace engine::text {

namespace {

// A box holds its text when the text is this much larger at most: rounding.
constexpr float kSlack = 0.5f;
constexpr float kShrinkStep = 0.94f;

bool IsBreakSpace(char32_t c) {
  return ClassOf(c) == BreakClass::Space;
}

// Keeps references to the font and the text, so both must outlive it.
class LineMeasure {
 public:
  LineMeasure(const Font& font, const std::u32string& text, const TextStyle& style)
      : font_(font),
        text_(text),
        size_(style.font_size),
        spacing_(style.spacing * 0.01f * style.font_size) {}

  float Advance(char32_t c) const {
    const Glyph* g = font_.Find(c);
    // A letter the font lacks still takes half an em, 16 pixels at size 32, so the layout keeps a
    // gap for it.
    return (g ? g->advance : 0.5f) * size_;
  }

  // The width of text_[first, last): spaces and the "\n" at its end left out,
  // kerning inside, a wide letter's spacing after every one but the last.
  float Width(std::size_t first, std::size_t last) const {
    last = VisibleEnd(first, last);
    float width = 0.0f;
    for (std::size_t i = first; i < last; ++i) width += Step(i, last);
    return width;
  }

  // How far the pen moves after text_[i] on a line that ends at `last`.
  float Step(std::size_t i, std::size_t last) const {
    const char32_t c = text_[i];
    float step = Advance(c);
    // The last letter has no neighbour on its line, so it gets neither kerning nor spacing; a
    // centred line would otherwise sit off centre.
    if (i + 1 < last) {
      step += font_.Kerning(c, text_[i + 1]) * size_;
      if (IsWide(c)) step += spacing_;
    }
    return step;
  }

  // A range of nothing but spaces shrinks to its start and has width 0. No-break spaces are Glue
  // and stay.
  std::size_t VisibleEnd(std::size_t first, std::size_t last) const {
    while (last > first && (IsBreakSpace(text_[last - 1]) || text_[last - 1] == U'\n')) --last;
    return last;
  }

 private:
  const Font& font_;
  const std::u32string& text_;
  float size_;
  float spacing_;
};

struct Range {
  std::size_t first, last;
};

// Whether a wrapped line holds a single Han or kana letter and nothing else.
bool IsLoneLetter(const std::u32string& text, Range r) {
  std::size_t letters = 0;
  for (std::size_t i = r.first; i < r.last; ++i) {
    if (IsBreakSpace(text[i])) continue;
    // Punctuation counts as company: "杜。" is not a lone letter.
    if (ClassOf(text[i]) != BreakClass::Ideographic) return false;
    ++letters;
  }
  return letters == 1;
}

// A last line of one wide letter (a word's end cut off, "杜" alone) takes
// the letter before it along, where the line above keeps two or more and
// the last one still fits.
void KeepTheLastLineFromOneLetter(const std::u32string& text, const std::vector<Break>& breaks,
                                  const LineMeasure& measure, float wrap_width,
                                  std::vector<Range>& lines) {
  if (wrap_width <= 0.0f || lines.size() < 2) return;
  Range& above = lines[lines.size() - 2];
  Range& last = lines.back();
  // A line the text itself starts with "\n" stays as written.
  if (breaks[last.first] == Break::Mandatory || !IsLoneLetter(text, last)) return;
  // Walks back to the nearest opportunity. With the line above starting at 0 and the last at 5 it
  // tries 4, 3 and 2, so two characters at least stay above.
  for (std::size_t at = last.first - 1; at > above.first + 1; --at) {
    if (breaks[at] == Break::None || breaks[at] == Break::Mandatory) continue;
    // An earlier break would only make the last line longer, so the search ends here.
    if (measure.Width(at, last.last) > wrap_width + kSlack) return;
    above.last = at;
    last.first = at;
    return;
  }
}

// Fills each line as far as it goes. The ranges join without gaps and keep their closing spaces
// and "\n", which Width and VisibleEnd leave out, until the last step drops the leading spaces.
std::vector<Range> BreakLines(const std::u32string& text, const LineMeasure& measure,
                              float wrap_width) {
  const std::vector<Break> breaks = BreakOpportunities(text);
  std::vector<Range> lines;
  std::size_t start = 0;
  // The last opportunities on this line, 0 for none yet: a line ends at the
  // last one between phrases, else at the last one at all.
  std::size_t last_preferred = 0;
  std::size_t last_allowed = 0;
  auto note = [&](std::size_t i) {
    if (i <= start) return;
    if (breaks[i] == Break::Preferred) last_preferred = last_allowed = i;
    if (breaks[i] == Break::Allowed) last_allowed = i;
  };
  for (std::size_t i = 0; i < text.size();) {
    // Without `i > start` the same forced break would be met again right after the new line
    // starts, and the loop would not end.
    if (i > start && breaks[i] == Break::Mandatory) {
      lines.push_back({start, i});
      start = i;
      last_preferred = last_allowed = 0;
      continue;
    }
    note(i);
    // A line with no opportunity yet runs on past the width: a long word is never split. Spaces at
    // the end add no width, so they cannot force a break.
    if (wrap_width > 0.0f && last_allowed > start &&
        measure.Width(start, i + 1) > wrap_width + kSlack) {
      // A place between phrases wins even when it is further back: with 4 Preferred, 7 Allowed and
      // the overflow at 8, the line ends at 4.
      const std::size_t at = last_preferred > start ? last_preferred : last_allowed;
      lines.push_back({start, at});
      start = at;
      last_preferred = last_allowed = 0;
      // The opportunities between the new start and i were just forgotten, so they are noted again
      // (5 to 8 in that case); `continue` then measures i against the new line.
      for (std::size_t k = start + 1; k <= i; ++k) note(k);
      continue;
    }
    ++i;
  }
  // Also reached for an empty text, so there is always at least one line. A closing "\n" adds no
  // empty line.
  lines.push_back({start, text.size()});
  // Must come before the leading spaces are dropped: it reads the break at the line's first index,
  // and after "\n" and a space that index would no longer be the Mandatory one.
  KeepTheLastLineFromOneLetter(text, breaks, measure, wrap_width, lines);
  // A line after the first starts at its first letter.
  for (std::size_t l = 1; l < lines.size(); ++l)
    while (lines[l].first < lines[l].last && IsBreakSpace(text[lines[l].first])) ++lines[l].first;
  return lines;
}

float LinesHeight(const Font& font, std::size_t lines, float size) {
  if (lines == 0) return 0.0f;
  // The line height counts only between baselines. With ascent 0.9, descent 0.3 and line height
  // 1.25, two lines at size 32 take (1.2 + 1.25) * 32 = 78.4 pixels.
  return ((font.ascent + font.descent) + static_cast<float>(lines - 1) * font.line_height) * size;
}

void Place(const Font& font, const std::u32string& text, const std::vector<Range>& lines,
           const TextStyle& style, const LineMeasure& measure, TextBlock& block) {
  block.font_size = style.font_size;
  block.lines.clear();
  block.glyphs.clear();
  float widest = 0.0f;
  // Needed before any line is placed, as centred and right-aligned lines are set against the
  // widest.
  for (const Range& r : lines) widest = std::max(widest, measure.Width(r.first, r.last));
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const Range& r = lines[l];
    const std::size_t end = measure.VisibleEnd(r.first, r.last);
    TextLine line;
    line.first = block.glyphs.size();
    line.width = measure.Width(r.first, r.last);
    float x = 0.0f;
    if (style.align == Align::Center) x = (widest - line.width) * 0.5f;
    if (style.align == Align::Right) x = widest - line.width;
    const float baseline =
        (font.ascent + static_cast<float>(l) * font.line_height) * style.font_size;
    for (std::size_t i = r.first; i < end; ++i) {
      const char32_t c = text[i];
      const Glyph* g = font.Find(c);
      // Each missing letter is listed once, but is placed every time with a null glyph.
      if (g == nullptr && c != U'\n' && block.missing.find(c) == std::u32string::npos)
        block.missing.push_back(c);
      block.glyphs.push_back({c, g, x, baseline});
      x += measure.Step(i, end);
    }
    line.count = block.glyphs.size() - line.first;
    block.lines.push_back(line);
  }
  block.size = glm::vec2(widest, LinesHeight(font, lines.size(), style.font_size));
}

// The line cut so that it and "…" fit `width`.
void CutLine(const Font& font, std::u32string& line, float width, const TextStyle& style) {
  while (!line.empty()) {
    std::u32string trial = line;
    while (!trial.empty() && IsBreakSpace(trial.back())) trial.pop_back();
    trial += U'…';
    LineMeasure measure(font, trial, style);
    if (measure.Width(0, trial.size()) <= width + kSlack) {
      line = trial;
      return;
    }
    line.pop_back();
  }
  line.assign(1, U'…');
}

// Largest first, so the first size that fits is the largest of the list. From 32 down to 24 it
// gives 32, 30.08, 28.28, 26.58, 24.98 and 24; the smallest is always tried exactly.
std::vector<float> CandidateSizes(const TextStyle& style, const TextFit& fit) {
  std::vector<float> sizes;
  const float smallest = MinFontSize(style, fit);
  for (float s = style.font_size; s > smallest; s *= kShrinkStep) sizes.push_back(s);
  sizes.push_back(smallest);
  return sizes;
}

bool Holds(const TextBlock& block, glm::vec2 box) {
  return block.size.x <= box.x + kSlack && block.size.y <= box.y + kSlack;
}

}  // namespace

float MinFontSize(const TextStyle& style, const TextFit& fit) {
  const float smallest = fit.min_font_size > 0.0f ? fit.min_font_size : style.font_size * 0.75f;
  // A minimum above the style's own size must not enlarge the text: 40 for a style of 32 gives 32.
  return std::min(smallest, style.font_size);
}

TextBlock LayoutText(const Font& font, const std::u32string& text, const TextStyle& style,
                     float wrap_width) {
  LineMeasure measure(font, text, style);
  TextBlock block;
  const std::vector<Range> lines = BreakLines(text, measure, wrap_width);
  Place(font, text, lines, style, measure, block);
  std::size_t own_lines = 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), U'\n'));
  block.wrapped = block.lines.size() > own_lines;
  block.box_height = block.size.y;
  return block;
}

TextBlock FitText(const Font& font, const std::string& utf8, const TextStyle& style,
                  const TextFit& fit, glm::vec2 box) {
  const std::u32string text = DecodeUtf8(utf8);
  const std::vector<float> sizes = CandidateSizes(style, fit);
  auto at = [&](float size, bool wrap) {
    TextStyle sized = style;
    sized.font_size = size;
    // A wrap width of 0 still breaks at the text's own "\n".
    TextBlock block = LayoutText(font, text, sized, wrap ? box.x : 0.0f);
    block.shrunk = size < style.font_size;
    block.box_height = box.y;
    return block;
  };
  // A box too low for two lines holds a label: it shrinks before it wraps.
  const bool one_line = box.y < LinesHeight(font, 2, style.font_size);
  // A box with room for two lines skips this when wrapping is allowed, and so wraps at full size
  // before it shrinks.
  if (one_line || !fit.wrap)
    for (float size : sizes)
      if (TextBlock b = at(size, false); Holds(b, box)) return b;
  if (fit.wrap)
    for (float size : sizes)
      if (TextBlock b = at(size, true); Holds(b, box)) return b;
  const float smallest = sizes.back();
  TextBlock last = at(smallest, fit.wrap);
  // Growing helps only with height; a line too wide for the box goes on to the cut.
  if (fit.max_height > box.y && last.size.x <= box.x + kSlack &&
      last.size.y <= fit.max_height + kSlack) {
    last.grown = true;
    last.box_height = std::max(box.y, last.size.y);
    return last;
  }
  if (!fit.ellipsis) {
    last.overflow = true;
    return last;
  }
  // Keep the lines that fit, each cut to the width, the last one marked.
  TextStyle sized = style;
  sized.font_size = smallest;
  const float height = std::max(box.y, fit.max_height);
  // One line is kept even if it is higher than the box.
  std::size_t keep = 1;
  while (keep < last.lines.size() && LinesHeight(font, keep + 1, smallest) <= height + kSlack)
    ++keep;
  std::u32string cut;
  for (std::size_t l = 0; l < keep; ++l) {
    const TextLine& line = last.lines[l];
    std::u32string letters;
    for (std::size_t g = line.first; g < line.first + line.count; ++g)
      letters.push_back(last.glyphs[g].code);
    // Only when lines are dropped does the last kept one need the mark; the others are cut only if
    // too wide.
    const bool last_kept = l + 1 == keep && keep < last.lines.size();
    if (last_kept || line.width > box.x + kSlack) CutLine(font, letters, box.x, sized);
    if (l > 0) cut.push_back(U'\n');
    cut += letters;
  }
  // Laid out without a wrap width, so the lines stay as chosen above, held by the "\n" between
  // them.
  TextBlock block = LayoutText(font, cut, sized, 0.0f);
  block.shrunk = smallest < style.font_size;
  // LayoutText takes those "\n" for the text's own, so the answer comes from the block before the
  // cut.
  block.wrapped = keep > 1 && last.wrapped;
  block.cut = true;
  block.box_height = height;
  block.grown = height > box.y;
  block.overflow = !Holds(block, glm::vec2(box.x, height));
  return block;
}

}  // namespace engine::text
