#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line of tuvrel asks for.
struct Options {
  bool headless = false;
  std::optional<long long> frames;
  std::optional<unsigned long long> seed;
  std::string data_dir;
  std::string assets_dir;
  std::string events_file;
  bool help = false;
  bool verbose = false;
};

struct ParseResult {
  Options options;
  // Empty when the command line is good; otherwise one line naming the
  // option or value at fault.
  std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);

// The text of --help.
std::string Usage();

}  // namespace app
