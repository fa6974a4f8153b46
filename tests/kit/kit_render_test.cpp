// The tool writes a whole kit in every language; the PDF has the pages the
// layout plans, its texts are real text, and a rendered tile page shows each
// relief colour on its own side.
#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/core/Condition.h"
#include "kit_needs.h"
#include "kit_texts.h"
#include "layout.h"
#include "palette.h"
#include "water_tile.h"

namespace tuvrel::kit {
namespace {

namespace fs = std::filesystem;

// Runs a command; its exit code and what it printed.
std::pair<int, std::string> RunCommand(const std::string& command) {
  std::string output;
  // The added 2>&1 puts error output into the same pipe, so a failed command's own message appears
  // in the test report.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {-1, "cannot run " + command};
  std::array<char, 4096> buffer;
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
  // Called only after the pipe has been read to its end. It waits for the command and returns a
  // wait status, from which WEXITSTATUS takes the exit code.
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), output};
}

// Gives each test an empty folder and the piece counts of the shipped maps. The tests run the real
// tool as a separate process and compare its PDF with the layout that Plan works out here.
class KitRender : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tuvrel_kit_render_" + std::to_string(getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const NeedsResult needs = ReadKitNeeds(TUVREL_MAP_DIR);
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on counts_
    // being filled.
    ASSERT_TRUE(needs.needs.has_value());
    counts_ = needs.needs->counts;
  }
  void TearDown() override {
    fs::remove_all(dir_);
    // The language test changes the selected language, which is global.
    Condition::Reset();
  }

  // Repeats the layout step in this process. The name must be one that PaperByName knows and the
  // pieces must fit on that paper, because both results are dereferenced directly.
  KitLayout Plan(const std::string& paper) const {
    const int challenges = static_cast<int>(ChallengeOrders().size());
    return *LayOutKit(counts_, challenges, *PaperByName(paper)).layout;
  }

  fs::path dir_;
  PieceCounts counts_;
};

TEST_F(KitRender, EveryLanguageMakesTheWholeKit) {
  // The papers alternate, so each of the two sizes is used with three languages.
  const std::pair<GameDefine::LANG, const char*> runs[] = {
      {GameDefine::LANG::JA, "a4"},    {GameDefine::LANG::EN, "letter"},
      {GameDefine::LANG::NL, "a4"},    {GameDefine::LANG::ZH_CN, "letter"},
      {GameDefine::LANG::ZH_TW, "a4"}, {GameDefine::LANG::KO, "letter"},
  };
  for (auto [lang, paper] : runs) {
    const std::string code = GameDefine::LangCode(lang);
    const fs::path pdf = dir_ / ("kit-" + code + ".pdf");
    const auto [exit_code, output] =
        RunCommand(std::string(TUVREL_KIT_TOOL) + " --out " + pdf.string() + " --paper " + paper +
                   " --lang " + code);
    ASSERT_EQ(exit_code, 0) << output;

    const size_t pages = Plan(paper).pages.size();
    const auto [info_code, info] = RunCommand("pdfinfo " + pdf.string());
    ASSERT_EQ(info_code, 0) << info;
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    // Skips the six characters of "Pages:". stoul passes over the blanks that follow and stops
    // after the digits.
    EXPECT_EQ(std::stoul(info.substr(at + 6)), pages) << code;

    // The rules sheet's title is text in the chosen language, not shapes.
    const auto [text_code, text] = RunCommand("pdftotext -f 1 -l 1 " + pdf.string() + " -");
    ASSERT_EQ(text_code, 0) << text;
    // The tool ran in its own process, so the language has to be selected here too before Text can
    // give the title to look for.
    Condition::selected_lang = lang;
    EXPECT_NE(text.find(Text(GameText::kind::KIT_RULES_TITLE)), std::string::npos) << code;
  }
}

TEST_F(KitRender, TilePageShowsEachReliefOnItsOwnSide) {
  const fs::path pdf = dir_ / "kit.pdf";
  const auto [exit_code, output] =
      RunCommand(std::string(TUVREL_KIT_TOOL) + " --out " + pdf.string());
  ASSERT_EQ(exit_code, 0) << output;

  const KitLayout layout = Plan("a4");
  // Stays -1 until a water tile is found. The break below leaves only the inner loop, and the test
  // on page then ends the outer one.
  int page = -1;
  Cell tile;
  for (size_t p = 0; p < layout.pages.size() && page < 0; ++p) {
    for (const Cell& cell : layout.pages[p].cells) {
      if (cell.piece != Piece::kWaterTile) continue;
      // Pages are counted from 1 on the command line of pdftoppm, but from 0 in the layout.
      page = static_cast<int>(p) + 1;
      tile = cell;
      break;
    }
  }
  ASSERT_GT(page, 0);
  // Must be the same number as in the -r option below, or the sample points land on the wrong
  // pixels.
  const double dpi = 50.0;
  // Has no ending, because pdftoppm adds .png itself. With -singlefile it adds no page number
  // either.
  const fs::path png = dir_ / "tiles";
  const auto [render_code, render] =
      RunCommand("pdftoppm -r 50 -png -singlefile -f " + std::to_string(page) + " -l " +
                 std::to_string(page) + " " + pdf.string() + " " + png.string());
  ASSERT_EQ(render_code, 0) << render;

  cairo_surface_t* image = cairo_image_surface_create_from_png((png.string() + ".png").c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  // The pixel reading below depends on this format: 32 bits for each pixel, with red, green and
  // blue in the lower 24.
  ASSERT_EQ(cairo_image_surface_get_format(image), CAIRO_FORMAT_RGB24);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);

  // Every colour the page could show there; the pixel must be nearest its own.
  std::vector<Rgb> palette(ReliefColours().begin(), ReliefColours().end());
  // Added after the relief colours, so an index below kReliefCount is still the number of a
  // relief.
  palette.push_back(ink::kWater);
  palette.push_back(ink::kRock);
  // Rebuilds the tile from its cell, with the centre in the middle and half the width as its size,
  // so that it can say where each relief lies on the page.
  const WaterTile water({tile.x + tile.w / 2.0, tile.y + tile.h / 2.0}, tile.w / 2.0);
  for (int colour = 0; colour < kReliefCount; ++colour) {
    const Point at = water.ReliefSample(colour);
    // From millimetres to pixels: 25.4 mm are one inch and so 50 pixels, which puts a point at 127
    // mm on pixel 250.
    const int px = static_cast<int>(at.x / 25.4 * dpi);
    const int py = static_cast<int>(at.y / 25.4 * dpi);
    ASSERT_TRUE(px >= 0 && py >= 0 && px < width && py < height) << colour;
    // Rows are stride bytes apart, which may be more than width * 4, so the row offset must not be
    // worked out from the width.
    const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + py * stride + px * 4);
    const double r = ((pixel >> 16) & 0xff) / 255.0;
    const double g = ((pixel >> 8) & 0xff) / 255.0;
    const double b = (pixel & 0xff) / 255.0;
    size_t nearest = 0;
    double best = 1e9;
    for (size_t k = 0; k < palette.size(); ++k) {
      // The squared distance between two colours. It is enough for finding the nearest, so no root
      // is taken.
      const double d = (palette[k].r - r) * (palette[k].r - r) +
                       (palette[k].g - g) * (palette[k].g - g) +
                       (palette[k].b - b) * (palette[k].b - b);
      if (d < best) {
        best = d;
        nearest = k;
      }
    }
    EXPECT_EQ(nearest, static_cast<size_t>(colour)) << "side " << colour;
    // The limit is squared as well: 0.01 means a distance below 0.1 on a scale where each channel
    // runs from 0 to 1.
    EXPECT_LT(best, 0.01) << "side " << colour << " is far from its colour";
  }
  // Also frees the pixels behind data, so it has to come after the last read.
  cairo_surface_destroy(image);
}

}  // namespace
}  // namespace tuvrel::kit
