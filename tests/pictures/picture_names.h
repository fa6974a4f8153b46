#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace picture_names {

// A picture path and where it was found ("game/menu/MenuScene.cpp:67").
struct Named {
  std::string path;
  std::string where;
};

struct Scan {
  std::vector<Named> names;
  // Names put together in code whose endings are not known.
  std::vector<std::string> problems;
};

// The endings of the picture names that code puts together from a literal
// prefix ("Pictures/Answer/wall_" + colour).
using Endings = std::map<std::string, std::vector<std::string>>;
const Endings& ComposedEndings();

// The "Pictures/..." string literals of one source text. A literal that ends
// in '/' or '_' is a prefix: it gives one name per known ending.
void ScanText(const std::string& text, const std::string& file, const Endings& endings, Scan& scan);
// Every .cpp and .h file under `dir`.
Scan ScanSources(const std::filesystem::path& dir, const Endings& endings);

// One row of the picture list: "| `Pictures/Menu/page_dot` | 22x22 | ...".
struct Listed {
  std::string path;
  int width = 0;
  int height = 0;
};
std::vector<Listed> ReadPictureList(const std::string& text);

}  // namespace picture_names
