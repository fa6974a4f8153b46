#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tuvrel::kit {

// The play kit tool; `args` without the program name. Returns the exit code:
// 0 written, 1 the maps or the output failed, 2 bad usage.
//   --out FILE [--paper a4|letter] [--lang CODE] [--maps DIR]
int RunKitTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tuvrel::kit
