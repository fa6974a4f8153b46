/*
 * Runs the kit tool from its arguments to the finished PDF: it parses the options, checks paper,
 * language and font, counts the pieces the maps need, lays them out and renders them. Each step
 * returns its problem as a value, and RunKitTool alone prints it and picks the exit code. The
 * output folder is checked and the old file looked for before rendering starts, because the
 * cleanup after a failure depends on what was there.
 */
#include "kit_cli.h"

#include <filesystem>
#include <optional>

#include "game/core/Condition.h"
#include "kit_document.h"
#include "kit_needs.h"
#include "kit_texts.h"
#include "layout.h"
#include "paper.h"
#include "text_painter.h"

namespace tuvrel::kit {
namespace {

constexpr const char* kUsage =
    "usage: tuvrel-kit --out FILE [--paper a4|letter] [--lang CODE] [--maps DIR]\n"
    "  Draws the play kit (tiles, creature pieces, markers, hint and challenge cards and the\n"
    "  rules sheet) as a PDF, with as many pieces as the most demanding stage needs.\n"
    "  --out FILE    the PDF to write\n"
    "  --paper NAME  a4 (default) or letter\n"
    "  --lang CODE   ja, en (default), nl, zh-CN, zh-TW or ko\n"
    "  --maps DIR    the stage maps to count the pieces from (default: the shipped maps)\n";

// The defaults hold for each option that is not given; out has none and must be named.
struct Options {
  std::string out;
  std::string paper = "a4";
  std::string lang = "en";
  std::string maps = ShippedMapDir();
  bool help = false;
};

std::optional<GameDefine::LANG> LangFromCode(const std::string& code) {
  // Walks the enum by number, so it relies on the languages running without gaps from 0 to KO. The
  // code must match exactly, including case.
  for (int i = 0; i <= static_cast<int>(GameDefine::LANG::KO); ++i) {
    const auto lang = static_cast<GameDefine::LANG>(i);
    if (code == GameDefine::LangCode(lang)) return lang;
  }
  return std::nullopt;
}

// Empty on success, else what is wrong.
std::string Parse(const std::vector<std::string>& args, Options& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after a help request, so a wrong option later in the line is still
      // reported.
      options.help = true;
      continue;
    }
    // Points at the field the next argument will fill; null afterwards means that the option is
    // unknown.
    std::string* target = nullptr;
    if (arg == "--out") target = &options.out;
    if (arg == "--paper") target = &options.paper;
    if (arg == "--lang") target = &options.lang;
    if (arg == "--maps") target = &options.maps;
    if (target == nullptr) return "unknown option \"" + arg + "\"";
    // An empty value counts as a missing one.
    if (i + 1 == args.size() || args[i + 1].empty()) return arg + " needs a value";
    *target = args[++i];
  }
  // Asking for help lifts the need for --out.
  if (options.help) return "";
  if (options.out.empty()) return "--out FILE is missing";
  return "";
}

// Only 1 takes the singular: "1 map", but "0 maps" and "2 maps".
std::string Plural(int count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The PDF's folder must be there: the PDF library only says that it
// cannot write.
std::string CheckOutputFolder(const std::string& out) {
  std::filesystem::path folder = std::filesystem::path(out).parent_path();
  // A bare file name has no parent and goes to the current folder.
  if (folder.empty()) return "";
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return "";
  // Tells a path taken by something else, such as a file, from one that does not exist.
  if (std::filesystem::exists(folder, ec))
    return "--out " + out + ": \"" + folder.string() + "\" is not a folder";
  return "--out " + out + ": there is no folder \"" + folder.string() + "\"";
}

}  // namespace

// Returns 0 for a written kit or a help text, 2 for arguments that cannot be used, and 1 when a
// later step fails.
int RunKitTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  const std::string problem = Parse(args, options);
  // Help is shown only if the rest of the line was in order; otherwise the problem comes first, on
  // the error stream.
  if (options.help && problem.empty()) {
    out << kUsage;
    return 0;
  }
  if (!problem.empty()) {
    err << "tuvrel-kit: " << problem << "\n" << kUsage;
    return 2;
  }
  const std::optional<Paper> paper = PaperByName(options.paper);
  if (!paper) {
    err << "tuvrel-kit: --paper needs a4 or letter, not \"" << options.paper << "\"\n";
    return 2;
  }
  const std::optional<GameDefine::LANG> lang = LangFromCode(options.lang);
  if (!lang) {
    err << "tuvrel-kit: --lang needs one of ja, en, nl, zh-CN, zh-TW, ko, not \"" << options.lang
        << "\"\n";
    return 2;
  }
  // The choice goes into a shared static, so it is set before the kit is laid out and drawn.
  Condition::selected_lang = *lang;
  const std::string font_problem = CheckFontFor(*lang);
  if (!font_problem.empty()) {
    err << "tuvrel-kit: " << font_problem << "\n";
    return 1;
  }

  const NeedsResult needs = ReadKitNeeds(options.maps);
  if (!needs.needs) {
    // Reading the maps can give several errors, and each gets its own line.
    for (const std::string& line : needs.errors) err << "tuvrel-kit: " << line << "\n";
    return 1;
  }
  const PieceCounts& counts = needs.needs->counts;
  // This is the same list that ChallengeCard picks its orders from, so the count follows the
  // texts.
  const int challenges = static_cast<int>(ChallengeOrders().size());
  const LayoutResult layout = LayOutKit(counts, challenges, *paper);
  if (!layout.layout) {
    err << "tuvrel-kit: " << layout.error << "\n";
    return 1;
  }
  const std::string folder_problem = CheckOutputFolder(options.out);
  if (!folder_problem.empty()) {
    err << "tuvrel-kit: " << folder_problem << "\n";
    return 1;
  }
  std::error_code ec;
  // Must be asked before rendering, which may create the file and make the answer useless for the
  // cleanup below.
  const bool was_there = std::filesystem::exists(options.out, ec);
  const RenderResult rendered = RenderKit(*layout.layout, options.out);
  if (!rendered.error.empty()) {
    err << "tuvrel-kit: " << rendered.error << "\n";
    // No half-written kit is left behind (a file the PDF library could not
    // open at all is the player's, and stays).
    if (!was_there) std::filesystem::remove(options.out, ec);
    return 1;
  }
  // The number of hint cards equals the number of land tiles: 3 straights, 4 curves and 2 dead
  // ends make 9. Water tiles do not count.
  const int land = counts.straight_tiles + counts.curve_tiles + counts.dead_end_tiles;
  out << options.out << ": " << layout.layout->pages.size() << " pages (" << paper->name << ", "
      << options.lang << ") for " << Plural(needs.needs->maps_read, "map", "maps") << ": "
      << Plural(counts.water_tiles, "water tile", "water tiles") << ", "
      << Plural(counts.straight_tiles, "straight", "straights") << ", "
      << Plural(counts.curve_tiles, "curve", "curves") << ", "
      << Plural(counts.dead_end_tiles, "dead end", "dead ends") << ", "
      << Plural(counts.creatures, "creature piece", "creature pieces") << ", 1 goal marker, "
      << Plural(counts.view_points, "view point marker", "view point markers") << ", "
      << Plural(land, "hint card", "hint cards") << ", "
      << Plural(challenges, "challenge card", "challenge cards") << "\n";
  return 0;
}

}  // namespace tuvrel::kit
