#include "engine/viewer/eye_layout.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::viewer {

namespace {

// The lens model is radial; along an axis through the lens centre it maps
// one coordinate as a radius.
float DistortAlong(const RadialLens& lens, float t) {
  return t < 0.0f ? -lens.Distort(-t) : lens.Distort(t);
}

// The height of the lens centres above the screen's middle, metres.
float LensHeight(const ViewerProfile& profile, const PhoneScreen& screen) {
  const float from_edge = profile.tray_to_lens_distance - screen.border;
  switch (profile.vertical_alignment) {
    case VerticalAlignment::Bottom:
      return from_edge - screen.height * 0.5f;
    case VerticalAlignment::Top:
      return screen.height * 0.5f - from_edge;
    case VerticalAlignment::Centre:
      break;
  }
  return 0.0f;
}

}  // namespace

glm::mat4 EyeLayout::Projection(float near_plane, float far_plane) const {
  return glm::frustum(left * near_plane, right * near_plane, bottom * near_plane, top * near_plane,
                      near_plane, far_plane);
}

glm::vec2 EyeLayout::PictureAt(glm::vec2 tan, glm::ivec2 size) const {
  return glm::vec2((tan.x - left) / (right - left) * static_cast<float>(size.x),
                   (tan.y - bottom) / (top - bottom) * static_cast<float>(size.y));
}

glm::vec2 ViewerLayout::OverlayShift(int eye, float depth) const {
  const EyeLayout& e = eyes[eye];
  // A point straight ahead of the head's centre, seen from the eye beside it.
  const glm::vec2 ahead(-e.offset / depth, 0.0f);
  return e.PictureAt(ahead, picture_size) - glm::vec2(picture_size) * 0.5f;
}

glm::vec2 ViewerLayout::OverlayAt(glm::vec2 screen, float depth) const {
  const int eye = screen.x < static_cast<float>(screen_size.x) * 0.5f ? 0 : 1;
  const EyeLayout& e = eyes[eye];
  const glm::vec2 tan = lens.Distort((screen - e.lens_centre) / e.pixels_per_tan);
  return e.PictureAt(tan, picture_size) - OverlayShift(eye, depth);
}

glm::vec4 ViewerLayout::OverlayField(float depth) const {
  // An overlay pixel p shows at p + shift in an eye's picture.
  const glm::vec2 size(picture_size);
  glm::vec2 shift[2];
  glm::vec2 lo(0.0f), hi(size);
  for (int eye = 0; eye < 2; ++eye) {
    shift[eye] = OverlayShift(eye, depth);
    lo = glm::max(lo, -shift[eye]);
    hi = glm::min(hi, size - shift[eye]);
  }
  hi = glm::max(lo, hi);
  // The lens squeezes the picture's corners out of the eye's half of the
  // screen: the field shrinks until its corners and the middles of its
  // edges land inside both eyes' viewports.
  auto seen = [&](glm::vec2 p) {
    for (int eye = 0; eye < 2; ++eye) {
      const EyeLayout& e = eyes[eye];
      const glm::vec2 q = (p + shift[eye]) / size;
      const glm::vec2 tan(e.left + q.x * (e.right - e.left), e.bottom + q.y * (e.top - e.bottom));
      const glm::vec2 at = e.lens_centre + lens.Undistort(tan) * e.pixels_per_tan;
      constexpr float kSlack = 1.0f;
      if (at.x < static_cast<float>(e.viewport.x) - kSlack ||
          at.y < static_cast<float>(e.viewport.y) - kSlack ||
          at.x > static_cast<float>(e.viewport.x + e.viewport.z) + kSlack ||
          at.y > static_cast<float>(e.viewport.y + e.viewport.w) + kSlack)
        return false;
    }
    return true;
  };
  // About the overlay's middle, which both eyes see straight ahead (where
  // a reticle marks the gaze).
  const glm::vec2 middle = size * 0.5f;
  const glm::vec2 half = glm::max(glm::vec2(0.0f), glm::min(middle - lo, hi - middle));
  for (float t = 1.0f; t > 0.2f; t -= 0.01f) {
    bool all = true;
    for (int i = -1; i <= 1 && all; ++i)
      for (int j = -1; j <= 1 && all; ++j)
        all = seen(middle + glm::vec2(static_cast<float>(i), static_cast<float>(j)) * half * t);
    if (all) return glm::vec4(middle - half * t, middle + half * t);
  }
  return glm::vec4(middle - half * 0.2f, middle + half * 0.2f);
}

ViewerLayout LayOutViewer(const ViewerProfile& profile, const PhoneScreen& screen) {
  ViewerLayout layout;
  layout.lens = RadialLens(profile.distortion);
  layout.screen_size = glm::ivec2(screen.width_pixels, screen.height_pixels);
  layout.problem = CheckProfile(profile);
  if (!layout.problem.empty()) return layout;
  const RadialLens& lens = layout.lens;
  const float d = profile.screen_to_lens_distance;
  const glm::vec2 metres(screen.width, screen.height);
  const glm::vec2 pixels(static_cast<float>(screen.width_pixels),
                         static_cast<float>(screen.height_pixels));
  const glm::vec2 per_metre = pixels / metres;

  // The left eye, in metres from the screen's middle: its half of the
  // screen and its lens's axis.
  const float lens_x = -profile.inter_lens_distance * 0.5f;
  const float lens_y = LensHeight(profile, screen);
  const float half_w = screen.width * 0.5f, half_h = screen.height * 0.5f;
  // What the screen's half shows along the axes, and what the lens lets
  // through: the nearer edge on each side bounds the picture.
  const float screen_left = DistortAlong(lens, (-half_w - lens_x) / d);
  const float screen_right = DistortAlong(lens, (0.0f - lens_x) / d);
  const float screen_bottom = DistortAlong(lens, (-half_h - lens_y) / d);
  const float screen_top = DistortAlong(lens, (half_h - lens_y) / d);
  const float top_limit = lens.Distort(lens.RisingUpTo());
  auto tan_of = [](float degrees) { return std::tan(degrees * 3.14159265f / 180.0f); };
  EyeLayout left;
  left.left = std::max({screen_left, -tan_of(profile.field_of_view[0]), -top_limit});
  left.right = std::min({screen_right, tan_of(profile.field_of_view[1]), top_limit});
  left.bottom = std::max({screen_bottom, -tan_of(profile.field_of_view[2]), -top_limit});
  left.top = std::min({screen_top, tan_of(profile.field_of_view[3]), top_limit});
  if (!(left.right - left.left > 1e-3f && left.top - left.bottom > 1e-3f)) {
    layout.problem = "the viewer's lenses see nothing of this screen (" +
                     std::to_string(static_cast<int>(std::lround(screen.width * 1000.0f))) + " x " +
                     std::to_string(static_cast<int>(std::lround(screen.height * 1000.0f))) +
                     " mm)";
    return layout;
  }
  left.offset = -profile.inter_lens_distance * 0.5f;
  left.pixels_per_tan = per_metre * d;
  const glm::vec2 centre_px = (glm::vec2(lens_x, lens_y) + metres * 0.5f) * per_metre;
  left.lens_centre = centre_px;
  // The picture's edges on the screen: where the lens model's inverse puts
  // them, within the eye's half.
  auto on_screen = [&](float tan, float centre, float per_tan) {
    return centre + lens.Undistort(tan) * per_tan;
  };
  const float x0 = std::max(0.0f, on_screen(left.left, centre_px.x, left.pixels_per_tan.x));
  const float x1 =
      std::min(pixels.x * 0.5f, on_screen(left.right, centre_px.x, left.pixels_per_tan.x));
  const float y0 = std::max(0.0f, on_screen(left.bottom, centre_px.y, left.pixels_per_tan.y));
  const float y1 = std::min(pixels.y, on_screen(left.top, centre_px.y, left.pixels_per_tan.y));
  const int vx = static_cast<int>(std::floor(x0)), vy = static_cast<int>(std::floor(y0));
  left.viewport = glm::ivec4(vx, vy, static_cast<int>(std::ceil(x1)) - vx,
                             static_cast<int>(std::ceil(y1)) - vy);

  // The right eye is the left one's mirror image about the screen's middle.
  EyeLayout right = left;
  right.left = -left.right;
  right.right = -left.left;
  right.offset = -left.offset;
  right.lens_centre.x = pixels.x - left.lens_centre.x;
  right.viewport.x = screen.width_pixels - (left.viewport.x + left.viewport.z);
  layout.eyes[0] = left;
  layout.eyes[1] = right;

  glm::vec2 picture =
      glm::vec2(left.right - left.left, left.top - left.bottom) * left.pixels_per_tan;
  // The lens squeezes the picture's outer parts onto fewer screen pixels:
  // a wide viewer would draw far more than the screen shows. At most
  // kPictureBudget times the pixels of the eye's half of the screen.
  const float budget = kPictureBudget * pixels.x * 0.5f * pixels.y;
  if (picture.x * picture.y > budget)
    picture = glm::floor(picture * std::sqrt(budget / (picture.x * picture.y)));
  layout.picture_size =
      glm::clamp(glm::ivec2(glm::round(picture)), glm::ivec2(16), glm::ivec2(kLargestPicture));
  return layout;
}

}  // namespace engine::viewer
