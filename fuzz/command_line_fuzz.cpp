// The command line of tuvrel: the input's lines are the arguments.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.h"

// Parses the arguments once and aborts if the error message contains a line break, or if an
// error-free result has a window size beyond 7680 by 4320.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Starting with one empty string keeps back() valid for the first byte; "a\n" gives "a" and "",
  // and empty input still gives one string.
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      args.emplace_back();
    } else {
      args.back().push_back(static_cast<char>(data[i]));
    }
  }
  app::ParseResult result = app::ParseOptions(args);
  if (result.error.find('\n') != std::string::npos) std::abort();
  if (result.error.empty() && result.options.window_size &&
      (result.options.window_size->first > 7680 || result.options.window_size->second > 4320))
    std::abort();
  return 0;
}
