#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tuvrel::stages {

// The stage tool; `args` without the program name. Returns the exit code:
// 0 done (or every file good), 1 a broken rule or a failed write, 2 bad usage.
//   --out DIR [--seed N] [--from A] [--to B]   write maps A..B (default 1..999)
//   --check FILE|DIR...                        check files (a folder: its map files)
//   --stats FILE|DIR...                        figures per stage size
//   --help                                     what the options do
int RunStagesTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tuvrel::stages
