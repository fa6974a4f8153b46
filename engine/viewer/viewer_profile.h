#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine::viewer {

// Where the phone sits in the viewer, up and down: the lenses' centres are
// `tray_to_lens_distance` above the tray its bottom edge rests on, below the
// top edge it is pressed against, or at the screen's middle.
enum class VerticalAlignment { Bottom = 0, Centre = 1, Top = 2 };

// A cardboard viewer's optics. Lengths in metres, angles in degrees.
struct ViewerProfile {
  std::string name;
  float inter_lens_distance = 0.060f;
  float screen_to_lens_distance = 0.042f;
  float tray_to_lens_distance = 0.035f;
  VerticalAlignment vertical_alignment = VerticalAlignment::Bottom;
  // What the left lens lets the eye see, from its axis: outer (left), inner
  // (right), bottom and top. The right eye's is its mirror image.
  std::array<float, 4> field_of_view{40.0f, 40.0f, 40.0f, 40.0f};
  // k1, k2, ... of the radial lens model (RadialLens).
  std::vector<float> distortion{0.441f, 0.156f};
};

// The lens pass takes this many distortion coefficients.
inline constexpr std::size_t kMaxDistortionCoefficients = 4;

// The phone's screen as it lies in the viewer (landscape): its size in
// metres and pixels, and the bezel between the tray and the screen's edge.
struct PhoneScreen {
  float width = 0.133f;
  float height = 0.075f;
  float border = 0.003f;
  int width_pixels = 1280;
  int height_pixels = 720;
};

// The viewers the game knows by name: "first-generation" (the default) and
// "second-generation" (docs/VIEWERS.md gives where their numbers come from).
const std::vector<ViewerProfile>& BuiltInProfiles();
const ViewerProfile& DefaultProfile();
// nullptr for a name that is not built in.
const ViewerProfile* FindBuiltInProfile(const std::string& name);

// "" when the profile can be drawn; otherwise what is wrong with it, naming
// the field and its value.
std::string CheckProfile(const ViewerProfile& profile);

// The phone's screen for a window of `pixels`. A platform that knows the
// pixel density (`dots_per_inch` > 0) and whose window fills a screen of a
// size that goes into a viewer (a phone's) gets that size; any other window
// (a desktop's, or no density known) stands for a six-inch phone of the
// window's shape.
PhoneScreen ScreenForWindow(int width_pixels, int height_pixels, float dots_per_inch,
                            bool fills_display);

// The phone's screen for a window that fills a display of `inches` across
// its diagonal (what the player told the goggle page); a size that does not
// go into a viewer gives the six-inch phone as above.
PhoneScreen ScreenForDiagonal(int width_pixels, int height_pixels, float inches);

// The largest screen diagonal (metres) that still goes into a viewer.
inline constexpr float kLargestPhoneDiagonal = 0.19f;
inline constexpr float kDefaultPhoneDiagonal = 6.0f * 0.0254f;

}  // namespace engine::viewer
