#pragma once

#include <string>

#include "engine/desktop/fonts.h"
#include "engine/desktop/picture_file.h"

namespace engine::web {

// A text drawn by the browser with its own fonts on a canvas, as the
// desktop's font library draws it: white letters with their coverage in
// alpha, lines broken at "\n" and, within `style.wrap_width`, between words
// (anywhere between Chinese, Japanese and Korean letters), aligned, with the
// library's margin left and right. The letter shapes follow the game's
// language. False (the picture empty) for an empty text.
bool DrawTextOnCanvas(const std::string& text, const desktop::TextStyle& style,
                      desktop::RgbaPicture* picture);

}  // namespace engine::web
