#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/viewer/lens.h"
#include "engine/viewer/viewer_profile.h"

namespace engine::viewer {

// What one eye sees through its lens and where that lands on the screen.
struct EyeLayout {
  // The eye's picture spans these tan-angles, as the eye sees them from
  // the lens axis: left, right, bottom, top (left and bottom below 0).
  float left = -1.0f, right = 1.0f, bottom = -1.0f, top = 1.0f;
  // The eye's place beside the head's centre, metres along the head's right.
  float offset = 0.0f;
  // On the screen, in pixels from its bottom left: the lens axis, the
  // pixels per tan-angle unit there, and the rectangle (x, y, width,
  // height) that shows the picture through the lens.
  glm::vec2 lens_centre{0.0f};
  glm::vec2 pixels_per_tan{1.0f};
  glm::ivec4 viewport{0};

  // The asymmetric frustum of the picture.
  glm::mat4 Projection(float near_plane, float far_plane) const;
  // Where in the picture (pixels from its bottom left) a direction of
  // tan-angles `tan` lies, for a picture of `size`.
  glm::vec2 PictureAt(glm::vec2 tan, glm::ivec2 size) const;
};

// Both eyes of a viewer on a phone's screen.
struct ViewerLayout {
  EyeLayout eyes[2];  // left, right
  // The size of each eye's picture: the screen's pixels at the lens centre
  // for each tan-angle unit, so that the middle of the view is drawn at the
  // screen's own resolution, unless that takes more than kPictureBudget
  // times the pixels of the eye's half of the screen.
  glm::ivec2 picture_size{1};
  glm::ivec2 screen_size{1};
  RadialLens lens;
  // Empty when the viewer can be laid out on the screen.
  std::string problem;

  // The overlay is laid out once and put into each eye where a flat panel
  // straight ahead at `depth` metres would be: this is how far (picture
  // pixels) eye `eye`'s copy moves from the picture's middle.
  glm::vec2 OverlayShift(int eye, float depth) const;
  // What a touch at `screen` (pixels from the screen's bottom left) touches
  // in the overlay as that eye's copy shows it through the lens: the
  // overlay's pixels, for the eye whose half of the screen holds it.
  glm::vec2 OverlayAt(glm::vec2 screen, float depth) const;
  // The part of the overlay that both eyes' copies show inside what their
  // lenses let through: its pixels (min x, min y, max x, max y from the
  // bottom left), so that texts laid out in it are seen whole by each eye;
  // centred on the overlay's middle, which both see straight ahead.
  glm::vec4 OverlayField(float depth) const;
};

// The depth at which the overlay is seen in the viewer: near enough to read
// as a sign before the eyes, far enough to fuse without strain.
inline constexpr float kOverlayDepth = 2.5f;
inline constexpr int kLargestPicture = 4096;
inline constexpr float kPictureBudget = 1.5f;

ViewerLayout LayOutViewer(const ViewerProfile& profile, const PhoneScreen& screen);

}  // namespace engine::viewer
