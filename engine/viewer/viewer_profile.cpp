/*
 * Holds the built-in viewers, decides whether a viewer's numbers can be drawn, and works out the
 * size in metres of the screen behind the lenses. CheckProfile runs its tests in a fixed order and
 * hands back the first fault as text. Both screen functions end in ScreenForWindow, which keeps
 * the window's shape and chooses between a measured diagonal and an assumed one. The only state is
 * the profile list, built on first use and unchanged after that.
 */
#include "engine/viewer/viewer_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::viewer {

namespace {

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
  return text;
}

// Finiteness is tested by itself because NaN would slip through both comparisons. The caller
// supplies the field's name and limit; an empty string means the length is fine.
std::string CheckLength(const char* field, float value, float largest) {
  if (!std::isfinite(value) || value <= 0.0f || value > largest)
    return std::string("the viewer's ") + field + " is " + Number(value) +
           " m; it must be above 0 and at most " + Number(largest) + " m";
  return "";
}

}  // namespace

const std::vector<ViewerProfile>& BuiltInProfiles() {
  static const std::vector<ViewerProfile> profiles = [] {
    std::vector<ViewerProfile> list;
    ViewerProfile first;
    first.name = "first-generation";
    first.inter_lens_distance = 0.060f;
    first.screen_to_lens_distance = 0.042f;
    first.tray_to_lens_distance = 0.035f;
    first.vertical_alignment = VerticalAlignment::Bottom;
    first.field_of_view = {40.0f, 40.0f, 40.0f, 40.0f};
    first.distortion = {0.441f, 0.156f};
    list.push_back(first);
    ViewerProfile second;
    second.name = "second-generation";
    second.inter_lens_distance = 0.064f;
    second.screen_to_lens_distance = 0.039f;
    second.tray_to_lens_distance = 0.035f;
    second.vertical_alignment = VerticalAlignment::Bottom;
    second.field_of_view = {60.0f, 60.0f, 60.0f, 60.0f};
    second.distortion = {0.34f, 0.55f};
    list.push_back(second);
    return list;
  }();
  return profiles;
}

const ViewerProfile& DefaultProfile() {
  return BuiltInProfiles().front();
}

// The pointer leads into the static list, so the caller must not free it, and later calls do not
// invalidate it.
const ViewerProfile* FindBuiltInProfile(const std::string& name) {
  for (const ViewerProfile& profile : BuiltInProfiles())
    if (profile.name == name) return &profile;
  return nullptr;
}

std::string CheckProfile(const ViewerProfile& p) {
  for (const std::string& problem :
       {CheckLength("distance between the lenses", p.inter_lens_distance, 0.2f),
        CheckLength("distance from the screen to the lenses", p.screen_to_lens_distance, 0.2f),
        CheckLength("distance from the tray to the lenses", p.tray_to_lens_distance, 0.2f)})
    if (!problem.empty()) return problem;
  // These names follow the order of field_of_view; change the two together.
  static const char* const kSides[] = {"outer", "inner", "bottom", "top"};
  for (int i = 0; i < 4; ++i) {
    const float angle = p.field_of_view[i];
    if (!std::isfinite(angle) || angle < 1.0f || angle > 89.0f)
      return std::string("the viewer's ") + kSides[i] + " field of view is " + Number(angle) +
             " degrees; it must be 1 to 89";
  }
  if (p.distortion.size() > kMaxDistortionCoefficients)
    return "the viewer's lens has " + std::to_string(p.distortion.size()) +
           " distortion coefficients; at most " + std::to_string(kMaxDistortionCoefficients) +
           " are used";
  for (std::size_t i = 0; i < p.distortion.size(); ++i)
    if (!std::isfinite(p.distortion[i]) || std::fabs(p.distortion[i]) > 10.0f)
      return "the viewer's distortion coefficient k" + std::to_string(i + 1) + " is " +
             Number(p.distortion[i]) + "; it must be between -10 and 10";
  return "";
}

PhoneScreen ScreenForWindow(int width_pixels, int height_pixels, float dots_per_inch,
                            bool fills_display) {
  PhoneScreen screen;
  screen.width_pixels = std::max(1, width_pixels);
  screen.height_pixels = std::max(1, height_pixels);
  const float w = static_cast<float>(screen.width_pixels);
  const float h = static_cast<float>(screen.height_pixels);
  const float diagonal_pixels = std::sqrt(w * w + h * h);
  // A 2400x1080 screen at 400 dpi is about 2632 pixels across, or 0.167 m, and is taken as
  // measured. A 1920x1080 monitor at 96 dpi comes to 0.583 m, above the limit, so it keeps the
  // default 0.1524 m and becomes about 0.133 by 0.075 m.
  float diagonal = kDefaultPhoneDiagonal;
  if (fills_display && std::isfinite(dots_per_inch) && dots_per_inch > 0.0f) {
    const float measured = diagonal_pixels / dots_per_inch * 0.0254f;
    if (measured <= kLargestPhoneDiagonal) diagonal = measured;
  }
  screen.width = diagonal * w / diagonal_pixels;
  screen.height = diagonal * h / diagonal_pixels;
  return screen;
}

PhoneScreen ScreenForDiagonal(int width_pixels, int height_pixels, float inches) {
  const float w = static_cast<float>(std::max(1, width_pixels));
  const float h = static_cast<float>(std::max(1, height_pixels));
  // ScreenForWindow divides by this density again, so the inches come back out. Zero, negative or
  // NaN inches give 0, which selects the default diagonal there.
  const float dots_per_inch = inches > 0.0f ? std::sqrt(w * w + h * h) / inches : 0.0f;
  return ScreenForWindow(width_pixels, height_pixels, dots_per_inch, true);
}

}  // namespace engine::viewer
