#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/world.h"
#include "game/core/Condition.h"

namespace fuzz {

// A folder of its own for the map under test, removed when the run ends.
class MapFolder {
 public:
  MapFolder() {
    dir_ = std::filesystem::temp_directory_path() / ("tuvrel-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "MapData");
  }
  ~MapFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& path() const { return dir_; }

  // The input becomes map 1.
  void Write(const std::uint8_t* data, std::size_t size) const {
    std::ofstream(dir_ / "MapData" / "map00001.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

 private:
  std::filesystem::path dir_;
};

inline const MapFolder& Folder() {
  static const MapFolder folder;
  return folder;
}

// A quiet world whose resources come from the map folder first and the
// shipped assets second, playing map 1.
inline void SetUp(engine::World& world) {
  Condition::Reset();
  Condition::selected_level = 1;
  world.resources().AddRoot(Folder().path());
  world.resources().AddRoot(TUVREL_ASSET_DIR);
  world.set_log_observer([](const std::string&) {});
}

}  // namespace fuzz
