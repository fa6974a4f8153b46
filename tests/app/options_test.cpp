/*
 * Feeds argument lists to app::ParseOptions and checks the ParseResult it returns. An empty error
 * means the options can be read, so the good cases assert that before looking at any value. For
 * bad input the error has to name the option at fault and fit on one line, whatever the argument
 * contained.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(OptionsTest, ReadsEveryKindOfOption) {
  // Both spellings are mixed on purpose: the value as the next argument and the value after an
  // equals sign.
  app::ParseResult r = app::ParseOptions({"--headless", "--frames", "40", "--seed=7", "--set",
                                          "selected_level=7", "--set=view_count=3", "--lang",
                                          "zh-TW", "--start", "GAME", "--dump-scene", "out.json"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 40);
  EXPECT_EQ(r.options.seed, 7u);
  // Asserted, because the next lines index the list. The pairs keep their command-line order, so
  // [1] is the view_count one.
  ASSERT_EQ(r.options.set_fields.size(), 2u);
  EXPECT_EQ(r.options.set_fields[1].first, "view_count");
  EXPECT_EQ(r.options.set_fields[1].second, "3");
  EXPECT_EQ(r.options.lang, "zh-TW");
  EXPECT_EQ(r.options.start_scene, "GAME");
  EXPECT_EQ(r.options.dump_scene_file, "out.json");
}

// The render scale in per cent, or the automatic one.
TEST(OptionsTest, ReadsTheRenderScale) {
  // The parser stores whole per cent: "0.75" gives 75, and ".8" without a leading digit gives 80.
  const std::pair<const char*, int> cases[] = {{"0.5", 50},  {"0.75", 75},
                                               {".8", 80},   {"1", 100},
                                               {"1.0", 100}, {"auto", app::kRenderScaleAuto}};
  for (const auto& [value, percent] : cases) {
    app::ParseResult r = app::ParseOptions({"--render-scale", value});
    ASSERT_EQ(r.error, "") << value;
    EXPECT_EQ(r.options.render_scale, percent) << value;
  }
}

TEST(OptionsTest, BadInputNamesTheOption) {
  // The second member is text the error must contain. It need not be an option given:
  // --frame-stats without --fast is answered by naming --fast.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--fly"}, "--fly"},
      {{"--frames"}, "--frames"},
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "10x"}, "--frames"},
      {{"--seed", "abc"}, "--seed"},
      {{"--lang", "fr"}, "--lang"},
      {{"--start", "BOOT"}, "--start"},
      {{"--set", "=3"}, "--set"},
      {{"--headless=yes"}, "--headless"},
      // What the player typed is quoted on the message's one line.
      {{"--frames", "4\n2"}, "not \"4\\x0a2\""},
      {{"--autoplay", "games=\n8"}, "--autoplay: games"},
      {{"--lang\r"}, "--lang\\x0d"},
      {{"--frame-stats", "f.csv"}, "--fast"},
      {{"--fast", "--frame-stats="}, "--frame-stats"},
      {{"--render-scale", "0.4"}, "--render-scale"},
      {{"--render-scale", "1.5"}, "--render-scale"},
      {{"--render-scale", "half"}, "--render-scale"},
      {{"--render-scale", "0.6.1"}, "--render-scale"},
      {{"--render-scale", "."}, "--render-scale"},
  };
  for (const auto& [args, name] : cases) {
    app::ParseResult r = app::ParseOptions(args);
    EXPECT_NE(r.error.find(name), std::string::npos) << args[0] << ": " << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

}  // namespace
