#include <gtest/gtest.h>

#include "engine/settings_store.h"
#include "engine/viewer/viewer_choice.h"
#include "engine/viewer/viewer_link.h"

namespace {

using engine::viewer::ChooseViewer;
using engine::viewer::PickViewer;
using engine::viewer::PickViewerForPage;

// The record of link_test.cpp: "Acme Fold 2", 39 mm, 64 mm, 50/45/55/60
// degrees, 35 mm, k 0.34 0.55, centred.
const std::string kLink =
    "https://viewer.example/cfg?p="
    "CgRBY21lEgZGb2xkIDIdd74fPSVvEoM9KhAAAEhCAAA0QgAAXEIAAHBCNSlcDz06CHsUrj7NzAw_UABYAWAC";

TEST(ViewerChoiceTest, ANameOrALinkChoosesTheViewer) {
  EXPECT_EQ(ChooseViewer("second-generation").profile.inter_lens_distance, 0.064f);
  EXPECT_EQ(ChooseViewer(kLink).profile.name, "Acme Fold 2");
  const auto unknown = ChooseViewer("third-generation");
  EXPECT_NE(unknown.error.find("no viewer is called \"third-generation\"; the viewers are "
                               "first-generation, second-generation, or a viewer's link"),
            std::string::npos)
      << unknown.error;
  EXPECT_EQ(unknown.profile.name, "first-generation");
}

// The choice is kept in the settings store and read back at the next start;
// a bad choice keeps what was kept.
TEST(ViewerChoiceTest, TheChoiceIsKeptInTheSettingsStore) {
  engine::SettingsStore store;
  store.OpenInMemory();
  EXPECT_EQ(PickViewer("", &store).profile.name, "first-generation") << "nothing kept yet";

  PickViewer("second-generation", &store);
  EXPECT_EQ(PickViewer("", &store).profile.name, "second-generation");

  PickViewer(kLink, &store);
  const auto own = PickViewer("", &store).profile;
  EXPECT_FLOAT_EQ(own.screen_to_lens_distance, 0.039f);
  EXPECT_FLOAT_EQ(own.inter_lens_distance, 0.064f);
  EXPECT_FLOAT_EQ(own.tray_to_lens_distance, 0.035f);
  EXPECT_EQ(own.field_of_view, (std::array<float, 4>{50.0f, 45.0f, 55.0f, 60.0f}));
  ASSERT_EQ(own.distortion.size(), 2u);
  EXPECT_FLOAT_EQ(own.distortion[1], 0.55f);
  EXPECT_EQ(own.vertical_alignment, engine::viewer::VerticalAlignment::Centre);

  const auto bad = PickViewer("https://short.example/x", &store);
  EXPECT_FALSE(bad.error.empty());
  EXPECT_FLOAT_EQ(bad.profile.screen_to_lens_distance, 0.039f) << "the kept one is used";
  EXPECT_FLOAT_EQ(PickViewer("", &store).profile.screen_to_lens_distance, 0.039f);

  // A link that calls itself by a built-in name is kept by its own numbers.
  ASSERT_TRUE(engine::viewer::ProfileFromLink(kLink).profile);
  auto named = *engine::viewer::ProfileFromLink(kLink).profile;
  named.name = "second-generation";
  engine::viewer::SaveViewer(store, named);
  EXPECT_FLOAT_EQ(PickViewer("", &store).profile.field_of_view[1], 45.0f);

  // A damaged own viewer (no lenses apart) falls back to the default.
  store.SetInt("viewer_inter_lens_um", 0);
  EXPECT_EQ(PickViewer("", &store).profile.name, "first-generation");
  store.SetInt("viewer_choice", 77);
  EXPECT_EQ(PickViewer("", &store).profile.name, "first-generation");
}

TEST(ViewerChoiceTest, OnTheWebTheAddressWinsOverTheGogglePage) {
  engine::SettingsStore store;
  store.OpenInMemory();
  EXPECT_EQ(PickViewerForPage("?lang=en&viewer=second-generation", "first-generation", &store)
                .profile.name,
            "second-generation");
  EXPECT_EQ(PickViewerForPage("?lang=en", kLink, &store).profile.name, "Acme Fold 2");
  EXPECT_EQ(PickViewerForPage("?viewer=", "", &store).profile.name, "own viewer")
      << "nothing asked: the kept one";
}

}  // namespace
