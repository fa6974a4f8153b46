/*
 * Collects picture names from C++ sources and reads the table they are compared with, both by
 * regular expressions. ScanSources walks a folder and passes each source text to ScanText, which
 * adds to one shared Scan. A whole name is taken as it is, a prefix is joined with its known
 * endings, and an unknown prefix becomes a problem. ReadPictureList stands apart and turns table
 * rows into paths and sizes.
 */
#include "picture_names.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace picture_names {

// A key has to equal the literal in the code exactly, with its closing '/' or '_', because it is
// looked up whole.
const Endings& ComposedEndings() {
  static const Endings endings = {
      {"Pictures/Menu/", {"logo_jp", "logo_en", "arrow_left", "arrow_right"}},
      {"Pictures/Answer/wall_", {"black", "blue", "green", "red", "white", "yellow"}},
      {"Pictures/Answer/icon_", {"go_ahead", "wall", "jump"}},
  };
  return endings;
}

void ScanText(const std::string& text, const std::string& file, const Endings& endings,
              Scan& scan) {
  static const std::regex literal("\"(Pictures/[^\"\\\\]*)\"");
  int line = 1;
  std::size_t counted = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), literal);
       it != std::sregex_iterator(); ++it) {
    const std::size_t at = static_cast<std::size_t>(it->position(0));
    // Matches come in text order, so the count goes on from the previous one and each newline is
    // counted once.
    for (; counted < at; ++counted)
      if (text[counted] == '\n') ++line;
    const std::string path = (*it)[1];
    const std::string where = file + ":" + std::to_string(line);
    // The pattern requires "Pictures/", so the path has a last character.
    const char last = path.back();
    if (last != '/' && last != '_') {
      scan.names.push_back({path, where});
      continue;
    }
    auto known = endings.find(path);
    if (known == endings.end()) {
      scan.problems.push_back(where + ": the picture name \"" + path +
                              "...\" is put together in code; list its endings");
      continue;
    }
    for (const std::string& ending : known->second) scan.names.push_back({path + ending, where});
  }
}

Scan ScanSources(const std::filesystem::path& dir, const Endings& endings) {
  Scan scan;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    // Taken relative to the parent, so that the scanned folder's own name stays in front.
    const std::string file = std::filesystem::relative(entry.path(), dir.parent_path()).string();
    ScanText(text.str(), file, endings, scan);
  }
  return scan;
}

std::vector<Listed> ReadPictureList(const std::string& text) {
  // Only a line that begins with the table bar, then a path in backticks and a size such as 22x22,
  // counts as a row. Headings and prose give nothing.
  static const std::regex row(R"(^\|\s*`(Pictures/[^`]+)`\s*\|\s*(\d+)x(\d+)\s*\|)");
  std::vector<Listed> listed;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch m;
    if (std::regex_search(line, m, row))
      listed.push_back({m[1], std::stoi(m[2].str()), std::stoi(m[3].str())});
  }
  return listed;
}

}  // namespace picture_names
