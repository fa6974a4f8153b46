// Draws the printable play kit as a PDF.
#include <exception>
#include <iostream>

#include "kit_cli.h"
#include "text_painter.h"

// Cairo's subsetting of the CJK fonts keeps a little memory to the end of the
// process. The leak check of a sanitizer build reads these two; other builds
// never call them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libcairo\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

int main(int argc, char** argv) {
  int code = 1;
  try {
    code = tuvrel::kit::RunKitTool({argv + 1, argv + argc}, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "tuvrel-kit: " << e.what() << "\n";
  }
  tuvrel::kit::ReleaseFonts();
  return code;
}
