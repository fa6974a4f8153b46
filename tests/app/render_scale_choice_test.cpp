#include <optional>

#include <gtest/gtest.h>

#include "app/options.h"
#include "app/setup.h"
#include "engine/settings_store.h"

namespace {

// What the command line says wins and is kept; without it, the kept choice;
// without that, the platform's default. Fixed frames and screenshots are at
// the full resolution unless the command line says.
TEST(RenderScaleChoiceTest, CommandLineThenKeptThenDefault) {
  const std::optional<float> automatic;
  struct Run {
    const char* what;
    std::optional<int> told;
    bool fast;
    bool automatic_by_default;
    std::optional<float> expected;
  };
  const Run runs[] = {
      {"nothing kept: the platform's default", std::nullopt, false, true, automatic},
      {"nothing kept, flat desktop", std::nullopt, false, false, 1.0f},
      {"told 0.7", 70, false, false, 0.7f},
      {"kept 0.7", std::nullopt, false, true, 0.7f},
      {"kept, but fixed frames", std::nullopt, true, true, 1.0f},
      {"told in fixed frames", 60, true, false, 0.6f},
      {"told auto", app::kRenderScaleAuto, false, false, automatic},
      {"kept auto", std::nullopt, false, false, automatic},
  };
  engine::SettingsStore store;
  store.OpenInMemory();
  for (const Run& run : runs) {
    SCOPED_TRACE(run.what);
    app::Options options;
    options.render_scale = run.told;
    options.fast = run.fast;
    const std::optional<float> scale =
        app::ChooseRenderScale(options, store, run.automatic_by_default);
    ASSERT_EQ(scale.has_value(), run.expected.has_value());
    if (scale) {
      EXPECT_FLOAT_EQ(*scale, *run.expected);
    }
  }
}

TEST(RenderScaleChoiceTest, AScreenshotIsAtTheFullResolution) {
  engine::SettingsStore store;
  store.OpenInMemory();
  app::Options options;
  options.screenshot_file = "shot.png";
  EXPECT_EQ(app::ChooseRenderScale(options, store, true), std::optional<float>(1.0f));
}

// A kept value that is no scale is reported and the default is used.
TEST(RenderScaleChoiceTest, ADamagedKeptValueFallsBackToTheDefault) {
  engine::SettingsStore store;
  store.OpenInMemory();
  for (int damaged : {7, 101, -3}) {
    store.SetInt("render_scale", damaged);
    testing::internal::CaptureStderr();
    const std::optional<float> scale = app::ChooseRenderScale(app::Options{}, store, false);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(scale, std::optional<float>(1.0f)) << damaged;
    EXPECT_NE(said.find("render scale " + std::to_string(damaged)), std::string::npos) << said;
  }
}

}  // namespace
