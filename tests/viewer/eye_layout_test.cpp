#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/viewer/eye_layout.h"

namespace {

using engine::viewer::LayOutViewer;
using engine::viewer::PhoneScreen;
using engine::viewer::ViewerProfile;

// A phone of 110 x 62 mm with a 4 mm bezel, 1920 x 1080 pixels. In the
// first-generation viewer (lenses 60 mm apart, 42 mm from the screen, 35 mm
// above the tray, 40 degrees each way, k1 0.441, k2 0.156) the lens centres
// sit at the screen's middle height (35 - 4 - 31 = 0 mm) and 30 mm either
// side of its middle.
PhoneScreen HandWorkedPhone() {
  PhoneScreen screen;
  screen.width = 0.110f;
  screen.height = 0.062f;
  screen.border = 0.004f;
  screen.width_pixels = 1920;
  screen.height_pixels = 1080;
  return screen;
}

TEST(EyeLayoutTest, FirstGenerationEyesMatchTheNumbersWorkedOutByHand) {
  const auto layout =
      LayOutViewer(*engine::viewer::FindBuiltInProfile("first-generation"), HandWorkedPhone());
  ASSERT_TRUE(layout.problem.empty()) << layout.problem;
  const auto& left = layout.eyes[0];
  // Left: the screen's edge, 25 mm out: 25/42 = 0.595238 through the lens
  // 0.595238 (1 + 0.441 * 0.354308 + 0.156 * 0.125534) = 0.699901, nearer
  // than tan 40 = 0.839100. Right (30/42 -> 0.904006), bottom and top
  // (31/42 -> 0.949596) are all beyond the lens's 40 degrees.
  EXPECT_NEAR(left.left, -0.699901f, 1e-5f);
  EXPECT_NEAR(left.right, 0.839100f, 1e-5f);
  EXPECT_NEAR(left.bottom, -0.839100f, 1e-5f);
  EXPECT_NEAR(left.top, 0.839100f, 1e-5f);
  EXPECT_FLOAT_EQ(left.offset, -0.030f);

  // The frustum: 2 / (r - l), (r + l) / (r - l), 2 / (t - b).
  const glm::mat4 p = left.Projection(0.1f, 100.0f);
  EXPECT_NEAR(p[0][0], 1.299545f, 1e-5f);
  EXPECT_NEAR(p[2][0], 0.090448f, 1e-5f);
  EXPECT_NEAR(p[1][1], 1.191754f, 1e-5f);
  EXPECT_NEAR(p[2][1], 0.0f, 1e-5f);
  const glm::mat4 q = layout.eyes[1].Projection(0.1f, 100.0f);
  EXPECT_NEAR(q[0][0], p[0][0], 1e-6f);
  EXPECT_NEAR(q[2][0], -p[2][0], 1e-6f) << "the right eye is the left one's mirror image";

  // On the screen: 1920 / 0.110 * 0.042 = 733.09 pixels per tan-angle
  // across; the lens axis at (55 - 30) mm = 436.36 px, 540 px. The inverse
  // lens puts the 40-degree edge 0.678736 out: 436.36 + 497.58 = 933.94 px;
  // up and down 0.678736 * 731.61 = 496.57 px from the middle.
  EXPECT_NEAR(left.pixels_per_tan.x, 733.09f, 0.01f);
  EXPECT_NEAR(left.lens_centre.x, 436.36f, 0.01f);
  EXPECT_NEAR(left.lens_centre.y, 540.0f, 0.01f);
  EXPECT_EQ(left.viewport, glm::ivec4(0, 43, 934, 1037 - 43));
  EXPECT_EQ(layout.eyes[1].viewport, glm::ivec4(1920 - 934, 43, 934, 994));
  EXPECT_NEAR(layout.eyes[1].lens_centre.x, 1920.0f - 436.36f, 0.01f);
  // The picture: 1.539001 x 1.678199 tan-angles at 733.09 x 731.61.
  EXPECT_EQ(layout.picture_size, glm::ivec2(1128, 1228));
}

// The overlay is put where a panel 2.5 m ahead of the head would be: the
// left eye sees it 30/2500 = 0.012 to the right of its axis, the right eye
// as far to the left, and the two copies lie symmetric about the lens axes.
TEST(EyeLayoutTest, OverlaySitsAtTheDepthOfAPanelAhead) {
  const auto layout =
      LayOutViewer(*engine::viewer::FindBuiltInProfile("first-generation"), HandWorkedPhone());
  const glm::vec2 size(layout.picture_size);
  for (int eye = 0; eye < 2; ++eye) {
    SCOPED_TRACE(eye);
    const auto& e = layout.eyes[eye];
    const glm::vec2 middle = size * 0.5f + layout.OverlayShift(eye, 2.5f);
    const float tan_x = e.left + middle.x / size.x * (e.right - e.left);
    const float tan_y = e.bottom + middle.y / size.y * (e.top - e.bottom);
    EXPECT_NEAR(tan_x, eye == 0 ? 0.012f : -0.012f, 1e-5f);
    EXPECT_NEAR(tan_y, 0.0f, 1e-5f);
  }
}

// A touch on the screen finds the overlay's point that the lens shows there:
// an overlay point taken to the screen through the inverse lens comes back.
TEST(EyeLayoutTest, ATouchFindsTheOverlaysPointTheLensShowsThere) {
  for (const auto& profile : engine::viewer::BuiltInProfiles()) {
    SCOPED_TRACE(profile.name);
    const auto layout = LayOutViewer(profile, HandWorkedPhone());
    ASSERT_TRUE(layout.problem.empty()) << layout.problem;
    const glm::vec2 size(layout.picture_size);
    for (int eye = 0; eye < 2; ++eye) {
      const auto& e = layout.eyes[eye];
      for (glm::vec2 point :
           {size * 0.5f, size * glm::vec2(0.2f, 0.7f), size * glm::vec2(0.9f, 0.1f)}) {
        SCOPED_TRACE(testing::Message() << eye << ": " << point.x << "," << point.y);
        const glm::vec2 in_picture = point + layout.OverlayShift(eye, 2.5f);
        const glm::vec2 tan(e.left + in_picture.x / size.x * (e.right - e.left),
                            e.bottom + in_picture.y / size.y * (e.top - e.bottom));
        const glm::vec2 screen = e.lens_centre + layout.lens.Undistort(tan) * e.pixels_per_tan;
        const glm::vec2 back = layout.OverlayAt(screen, 2.5f);
        EXPECT_NEAR(back.x, point.x, 0.01f);
        EXPECT_NEAR(back.y, point.y, 0.01f);
      }
    }
  }
}

// The overlay's field is what both eyes see whole: every point of its edges,
// put into each eye's picture and through the inverse lens, lands inside
// that eye's viewport; it keeps most of the picture and its middle is the
// overlay's, seen straight ahead.
TEST(EyeLayoutTest, TheOverlaysFieldIsSeenWholeByBothEyes) {
  PhoneScreen six_inch;  // 133 x 75 mm, 1280 x 720
  for (const PhoneScreen& phone : {HandWorkedPhone(), six_inch})
    for (const auto& profile : engine::viewer::BuiltInProfiles()) {
      SCOPED_TRACE(profile.name + " on " + std::to_string(phone.width_pixels));
      const auto layout = LayOutViewer(profile, phone);
      ASSERT_TRUE(layout.problem.empty()) << layout.problem;
      const glm::vec4 field = layout.OverlayField(2.5f);
      const glm::vec2 lo(field.x, field.y), hi(field.z, field.w);
      const glm::vec2 size(layout.picture_size);
      EXPECT_GT(hi.x - lo.x, 0.5f * size.x);
      EXPECT_GT(hi.y - lo.y, 0.5f * size.y);
      EXPECT_NEAR((lo.x + hi.x) * 0.5f, size.x * 0.5f, 0.5f);
      EXPECT_NEAR((lo.y + hi.y) * 0.5f, size.y * 0.5f, 0.5f);
      for (int eye = 0; eye < 2; ++eye) {
        const auto& e = layout.eyes[eye];
        const glm::vec4 view(e.viewport);
        for (float t = 0.0f; t <= 1.0f; t += 0.125f)
          for (glm::vec2 point :
               {glm::mix(lo, glm::vec2(hi.x, lo.y), t), glm::mix(glm::vec2(lo.x, hi.y), hi, t),
                glm::mix(lo, glm::vec2(lo.x, hi.y), t), glm::mix(glm::vec2(hi.x, lo.y), hi, t)}) {
            SCOPED_TRACE(testing::Message() << eye << ": " << point.x << "," << point.y);
            const glm::vec2 q = (point + layout.OverlayShift(eye, 2.5f)) / size;
            const glm::vec2 tan(e.left + q.x * (e.right - e.left),
                                e.bottom + q.y * (e.top - e.bottom));
            const glm::vec2 at = e.lens_centre + layout.lens.Undistort(tan) * e.pixels_per_tan;
            EXPECT_GE(at.x, view.x - 1.5f);
            EXPECT_GE(at.y, view.y - 1.5f);
            EXPECT_LE(at.x, view.x + view.z + 1.5f);
            EXPECT_LE(at.y, view.y + view.w + 1.5f);
          }
      }
    }
}

// The second-generation viewer sees 1.912 x 2.282 tan-angles on the phone
// above (0.699 out, 1.213 in, 1.141 up and down; 680.7 px per tan): 1301 x
// 1553 pixels at the screen's resolution would be 2.0 million, more than
// 1.5 times the 960 x 1080 of the eye's half (1.555 million). The picture
// keeps its shape within that.
TEST(EyeLayoutTest, AWideViewersPictureStaysWithinItsBudget) {
  const auto layout =
      LayOutViewer(*engine::viewer::FindBuiltInProfile("second-generation"), HandWorkedPhone());
  ASSERT_TRUE(layout.problem.empty()) << layout.problem;
  const glm::vec2 size(layout.picture_size);
  EXPECT_LE(size.x * size.y, 1.5f * 960.0f * 1080.0f);
  EXPECT_GT(size.x * size.y, 0.99f * 1.5f * 960.0f * 1080.0f);
  EXPECT_NEAR(size.x / size.y, 1.912f / 2.282f, 0.005f);
}

TEST(EyeLayoutTest, VerticalAlignmentPutsTheLensesAboveTheTrayOrBelowTheTop) {
  // A phone 70 mm tall: 35 mm above the tray is 31 mm above the screen's
  // bottom edge (or below its top edge).
  PhoneScreen phone = HandWorkedPhone();
  phone.height = 0.070f;
  const float from_edge = 31.0f / 70.0f * 1080.0f;
  struct Case {
    engine::viewer::VerticalAlignment alignment;
    float lens_y_pixels;  // from the screen's bottom
  } cases[] = {
      {engine::viewer::VerticalAlignment::Bottom, from_edge},
      {engine::viewer::VerticalAlignment::Centre, 540.0f},
      {engine::viewer::VerticalAlignment::Top, 1080.0f - from_edge},
  };
  ViewerProfile profile = *engine::viewer::FindBuiltInProfile("second-generation");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    profile.vertical_alignment = c.alignment;
    const auto layout = LayOutViewer(profile, phone);
    ASSERT_TRUE(layout.problem.empty()) << layout.problem;
    EXPECT_NEAR(layout.eyes[0].lens_centre.y, c.lens_y_pixels, 0.05f);
    EXPECT_NEAR(layout.eyes[1].lens_centre.y, c.lens_y_pixels, 0.05f);
  }
}

TEST(EyeLayoutTest, AViewerThatCannotSeeTheScreenIsReported) {
  ViewerProfile profile = *engine::viewer::FindBuiltInProfile("first-generation");
  PhoneScreen phone = HandWorkedPhone();
  profile.inter_lens_distance = 0.19f;  // both lenses beyond the screen's sides
  profile.field_of_view = {10.0f, 10.0f, 10.0f, 10.0f};
  const auto layout = LayOutViewer(profile, phone);
  EXPECT_NE(layout.problem.find("see nothing of this screen (110 x 62 mm)"), std::string::npos)
      << layout.problem;

  profile = *engine::viewer::FindBuiltInProfile("first-generation");
  profile.distortion = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
  EXPECT_NE(LayOutViewer(profile, phone).problem.find("at most 4"), std::string::npos);
}

TEST(PhoneScreenTest, TheScreensSizeComesFromTheDisplayOnlyWhenItIsAPhone) {
  struct Case {
    const char* what;
    int w, h;
    float dpi;
    bool fills;
    float width_mm;
  } cases[] = {
      // 2340 px at 400 dpi: 148.6 mm.
      {"a phone", 2340, 1080, 400.0f, true, 2340.0f / 400.0f * 25.4f},
      // A desktop window stands for a six-inch phone of its shape:
      // 152.4 mm * 16 / sqrt(16^2 + 9^2).
      {"a window", 1280, 720, 96.0f, false, 152.4f * 16.0f / std::sqrt(337.0f)},
      {"a monitor's full screen", 1920, 1080, 96.0f, true, 152.4f * 16.0f / std::sqrt(337.0f)},
      {"no density known", 1920, 1080, 0.0f, true, 152.4f * 16.0f / std::sqrt(337.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PhoneScreen screen = engine::viewer::ScreenForWindow(c.w, c.h, c.dpi, c.fills);
    EXPECT_NEAR(screen.width * 1000.0f, c.width_mm, 0.01f);
    EXPECT_NEAR(screen.height / screen.width, static_cast<float>(c.h) / c.w, 1e-5f);
    EXPECT_EQ(screen.width_pixels, c.w);
  }
  // Told by the player: 6.5 inches of a 2400 x 1080 screen.
  const PhoneScreen told = engine::viewer::ScreenForDiagonal(2400, 1080, 6.5f);
  EXPECT_NEAR(told.width * 1000.0f, 6.5f * 25.4f * 2400.0f / std::hypot(2400.0f, 1080.0f), 0.01f);
  EXPECT_NEAR(engine::viewer::ScreenForDiagonal(2400, 1080, 0.0f).width * 1000.0f,
              152.4f * 2400.0f / std::hypot(2400.0f, 1080.0f), 0.01f)
      << "not told: the six-inch phone";
}

}  // namespace
