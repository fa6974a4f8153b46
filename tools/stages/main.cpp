// Writes the stage maps and checks map files against the stage rules.
#include <exception>
#include <iostream>

#include "stages_cli.h"

int main(int argc, char** argv) {
  try {
    return tuvrel::stages::RunStagesTool({argv + 1, argv + argc}, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "tuvrel-stages: " << e.what() << "\n";
    return 1;
  }
}
