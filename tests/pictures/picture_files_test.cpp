// Every picture the game's code names is listed in docs/PICTURES.md, and the
// build has made every listed picture: a PNG of the listed size that is not
// blank. Nothing is made that the list does not know.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "picture_names.h"

namespace {

namespace fs = std::filesystem;
using picture_names::Listed;

// A list that cannot be opened reads as empty text and gives no rows, which the tests below turn
// into failures.
std::vector<Listed> PictureList() {
  std::ifstream in(TUVREL_PICTURE_LIST);
  std::stringstream text;
  text << in.rdbuf();
  return picture_names::ReadPictureList(text.str());
}

// Appends the ending to the listed path, so "Pictures/Menu/page_dot" becomes
// "Pictures/Menu/page_dot.png" under the folder of made pictures.
fs::path MadeFile(const std::string& path) {
  return fs::path(TUVREL_MADE_PICTURES_DIR) / (path + ".png");
}

// Why a made picture is wrong, or "" when it is right.
std::string CheckPicture(const Listed& listed) {
  const fs::path file = MadeFile(listed.path);
  if (!fs::exists(file)) return "not made (" + file.string() + ")";
  // Cairo returns a surface object even when reading fails. Its status must be asked before its
  // size or pixels, and it is destroyed at the end in either case.
  cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
  std::string problem;
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    problem =
        std::string("not a readable PNG: ") + cairo_status_to_string(cairo_surface_status(surface));
  } else {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    if (w != listed.width || h != listed.height) {
      problem = "is " + std::to_string(w) + "x" + std::to_string(h) + ", listed as " +
                std::to_string(listed.width) + "x" + std::to_string(listed.height);
    } else {
      // Not blank: some pixels are seen, and not all of them alike.
      cairo_surface_flush(surface);
      const unsigned char* data = cairo_image_surface_get_data(surface);
      const int stride = cairo_image_surface_get_stride(surface);
      const cairo_format_t format = cairo_image_surface_get_format(surface);
      std::set<uint32_t> colours;
      long seen = 0;
      for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may be larger than four times the width, so the row is found
        // by bytes before the cast to 32-bit pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
          // The top byte is alpha in ARGB32 but unused in RGB24. Such pixels count as seen, and
          // their top byte is filled so that stray bits there cannot pass for a second colour.
          const bool opaque_format = format == CAIRO_FORMAT_RGB24;
          if (opaque_format || (row[x] >> 24) != 0) ++seen;
          // Two colours already prove the picture is not plain, so the set stops growing there.
          if (colours.size() < 2) colours.insert(opaque_format ? row[x] | 0xff000000u : row[x]);
        }
      }
      // At least a twentieth of the pixels must be seen. For 22x22 that is 484 / 20 = 24, so 23
      // seen pixels are too few. When both checks fail, the message about the single colour is the
      // one kept.
      if (seen < static_cast<long>(w) * h / 20) problem = "is almost all transparent";
      if (colours.size() < 2) problem = "is a single colour";
    }
  }
  cairo_surface_destroy(surface);
  return problem;
}

TEST(PictureFiles, EveryPictureTheGameNamesIsListed) {
  const picture_names::Scan scan =
      picture_names::ScanSources(TUVREL_GAME_SOURCE_DIR, picture_names::ComposedEndings());
  // Prefixes with unknown endings are all reported without stopping, so one run shows every one of
  // them.
  for (const std::string& problem : scan.problems) ADD_FAILURE() << problem;
  // With no names the loop below would check nothing and the test would pass.
  ASSERT_FALSE(scan.names.empty()) << "no picture names found under " << TUVREL_GAME_SOURCE_DIR;

  std::set<std::string> listed;
  for (const Listed& l : PictureList()) listed.insert(l.path);
  for (const auto& named : scan.names)
    EXPECT_TRUE(listed.count(named.path))
        << named.where << " names \"" << named.path << "\", which docs/PICTURES.md does not list";
}

TEST(PictureFiles, EveryListedPictureIsMadeAtItsSizeAndNotBlank) {
  const std::vector<Listed> list = PictureList();
  ASSERT_FALSE(list.empty()) << TUVREL_PICTURE_LIST << " lists no pictures";
  std::set<std::string> seen;
  for (const Listed& listed : list) {
    // insert gives false in second when the path is already there, which shows a row listed twice.
    EXPECT_TRUE(seen.insert(listed.path).second) << listed.path << " is listed twice";
    const std::string problem = CheckPicture(listed);
    EXPECT_EQ(problem, "") << listed.path;
  }
}

TEST(PictureFiles, EveryMadePictureIsListed) {
  std::set<std::string> listed;
  for (const Listed& l : PictureList()) listed.insert(l.path);
  const fs::path root(TUVREL_MADE_PICTURES_DIR);
  // Walking a folder that does not exist would throw, so this stops the test first with a clear
  // message.
  ASSERT_TRUE(fs::is_directory(root / "Pictures")) << "no pictures made under " << root;
  for (const auto& entry : fs::recursive_directory_iterator(root / "Pictures")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
    // Turns the file back into the form of the list: relative to the root, without ".png". This is
    // the reverse of MadeFile.
    const std::string path = fs::relative(entry.path(), root).replace_extension().string();
    EXPECT_TRUE(listed.count(path)) << entry.path() << " is made but not listed";
  }
}

}  // namespace
