// tuvrel-pictures: draws the game's pictures into PNG files.
//
//   tuvrel-pictures --out DIR [PATH...]   writes DIR/<path>.png for every
//                                         picture, or only the ones named
//   tuvrel-pictures --out DIR --prune     writes every picture and removes the
//                                         other PNG files under DIR/Pictures
//   tuvrel-pictures --list                prints every picture with its size
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "catalogue.h"
#include "writer.h"

// Fontconfig, under Cairo's text calls, keeps its caches until the process
// ends; in a sanitizer build that must not count as our leak.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libcairo\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

namespace {

int Usage(const std::string& problem) {
  std::cerr << "tuvrel-pictures: " << problem << "\n"
            << "usage: tuvrel-pictures --out DIR [--prune | Pictures/...]\n"
            << "       tuvrel-pictures --list\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using tuvrel::pictures::Picture;
  std::string out;
  bool list = false;
  bool prune = false;
  std::vector<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out") {
      if (i + 1 >= argc) return Usage("--out needs a folder");
      out = argv[++i];
    } else if (arg == "--list") {
      list = true;
    } else if (arg == "--prune") {
      prune = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage("unknown option \"" + arg + "\"");
    } else {
      wanted.push_back(arg);
    }
  }

  const tuvrel::pictures::Catalogue pictures = tuvrel::pictures::AllPictures();
  if (list) {
    for (const Picture& p : pictures)
      std::cout << p.path << " " << p.width << "x" << p.height << "\n";
    return 0;
  }
  if (out.empty()) return Usage("no --out folder given");
  if (prune && !wanted.empty()) return Usage("--prune writes every picture; name none");

  std::set<std::string> known;
  for (const Picture& p : pictures) known.insert(p.path);
  for (const std::string& name : wanted)
    if (known.count(name) == 0) return Usage("no picture is called \"" + name + "\"");

  const std::set<std::string> only(wanted.begin(), wanted.end());
  int failures = 0;
  for (const Picture& p : pictures) {
    if (!only.empty() && only.count(p.path) == 0) continue;
    const std::string problem = tuvrel::pictures::WritePicture(p, out);
    if (!problem.empty()) {
      std::cerr << "tuvrel-pictures: " << problem << "\n";
      ++failures;
    }
  }
  if (prune) {
    const std::string problem = tuvrel::pictures::RemoveOtherPictures(pictures, out);
    if (!problem.empty()) {
      std::cerr << "tuvrel-pictures: " << problem << "\n";
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
