#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace tuvrel::pictures {

// One picture of the game: its resource path ("Pictures/Menu/arrow_left"),
// its size in pixels and how to draw it into a transparent surface of that
// size.
struct Picture {
  std::string path;
  int width = 0;
  int height = 0;
  std::function<void(cairo_t*)> draw;
};

using Catalogue = std::vector<Picture>;

// The picture families, each in its own file.
void AddMenuFramePictures(Catalogue& pictures);
void AddMenuSettingPictures(Catalogue& pictures);
void AddSummaryIconPictures(Catalogue& pictures);
void AddRoomPictures(Catalogue& pictures);
void AddHintCardPictures(Catalogue& pictures);
void AddAnswerPanelPictures(Catalogue& pictures);
void AddAnswerStepPictures(Catalogue& pictures);
void AddSaucerPictures(Catalogue& pictures);
// The icons of the web page (home screen, tab).
void AddAppIconPictures(Catalogue& pictures);

// Every picture, in a fixed order.
Catalogue AllPictures();

}  // namespace tuvrel::pictures
