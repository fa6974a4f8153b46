#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "stage_map.h"

namespace tuvrel::stages::testing {

// A good practice-sized stage, nine tiles around the meeting tile 0:
//   tile 2 straight (sides 1, 4) between rooms 1 and 0,
//   tile 6 curve (sides 0, 2) between rooms 7 and 5,
//   tile 8 dead end (side 3) into room 0.
// Creature 0 starts in the straight and walks 2 1 3 4 0; creatures 1 and 2
// cross the curve in opposite directions.
inline constexpr const char* kGoodStage = R"({
  "monsters": [
    {"steps": [2, 1, 3, 4, 0]},
    {"steps": [7, 6, 5, 0]},
    {"steps": [5, 6, 7, 0]}
  ],
  "blocks": [
    {"isWater": true, "x": 0.0000, "y": 0.0000, "colors": [0, 1, 2, 3, 4, 5], "viewNo": -1, "gates": [false, false, false, false, false, false]},
    {"isWater": true, "x": 0.0000, "y": 3.5000, "colors": [4, 5, 0, 1, 2, 3], "viewNo": 0, "gates": [false, false, false, false, false, false]},
    {"isWater": false, "x": 0.0000, "y": 1.7500, "colors": [-1, -1, -1, -1, -1, -1], "viewNo": -1, "gates": [false, true, false, false, true, false]},
    {"isWater": true, "x": 1.5155, "y": 2.6250, "colors": [2, 3, 4, 5, 0, 1], "viewNo": -1, "gates": [false, false, false, false, false, false]},
    {"isWater": true, "x": 1.5155, "y": 0.8750, "colors": [5, 0, 1, 2, 3, 4], "viewNo": 3, "gates": [false, false, false, false, false, false]},
    {"isWater": true, "x": 1.5155, "y": -0.8750, "colors": [3, 4, 5, 0, 1, 2], "viewNo": 2, "gates": [false, false, false, false, false, false]},
    {"isWater": false, "x": 0.0000, "y": -1.7500, "colors": [-1, -1, -1, -1, -1, -1], "viewNo": -1, "gates": [true, false, true, false, false, false]},
    {"isWater": true, "x": -1.5155, "y": -0.8750, "colors": [1, 2, 3, 4, 5, 0], "viewNo": 1, "gates": [false, false, false, false, false, false]},
    {"isWater": false, "x": -1.5155, "y": 0.8750, "colors": [-1, -1, -1, -1, -1, -1], "viewNo": -1, "gates": [false, false, false, true, false, false]}
  ]
}
)";

inline Map GoodStage() {
  MapFormat::Reading read = MapFormat::ReadMapText(kGoodStage);
  EXPECT_TRUE(read.map.has_value());
  return read.map.value_or(Map{});
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder under the system's temp folder, removed with the object.
class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("tuvrel_stages_" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tuvrel::stages::testing
