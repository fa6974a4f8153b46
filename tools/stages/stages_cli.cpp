/*
 * Runs the command line of the stage tool: writing maps, checking map files or printing figures
 * about them. RunStagesTool looks at the first argument to choose the job; checking and figures
 * first expand folders into file lists, then read and check one file at a time. Results go to
 * `out` and usage or file system errors to `err`. The exit code is 0 for success, 1 for a failed
 * job or a broken map and 2 for a wrong command line.
 */
#include "stages_cli.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "generator.h"
#include "stage_map.h"
#include "stage_size.h"
#include "stage_stats.h"
#include "validator.h"

namespace tuvrel::stages {
namespace {

constexpr const char* kUsage =
    "usage: tuvrel-stages --out DIR [--seed N] [--from A --to B] | --check FILE|DIR... | "
    "--stats FILE|DIR... | --help";

constexpr const char* kHelp =
    "tuvrel-stages: writes the game's stage maps and checks map files.\n"
    "  --out DIR [--seed N] [--from A] [--to B]\n"
    "        write maps A to B (default 1 to 999) from the seed N into DIR\n"
    "  --check FILE|DIR...\n"
    "        check map files, or the mapNNNNN.json files of a folder, against the\n"
    "        map format and the stage rules (docs/STAGES.md); exit 1 if one is broken\n"
    "  --stats FILE|DIR...\n"
    "        figures per stage size of maps that pass --check\n"
    "  --help\n"
    "        this text\n";

int BadUsage(std::ostream& err, const std::string& why) {
  err << "tuvrel-stages: " << why << " (" << kUsage << ")\n";
  return 2;
}

std::optional<unsigned long long> WholeNumber(const std::string& text) {
  // Nineteen digits always fit into 64 bits, so stoull can't throw for a number too large. The
  // digit test also refuses a minus sign, which stoull would accept and wrap round.
  if (text.empty() || text.size() > 19 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoull(text);
}

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // Only a real read error counts as failure; an empty file gives an empty text, which is left to
  // the map reader to judge.
  if (in.bad()) return std::nullopt;
  return text.str();
}

// The files named, with every folder replaced by its mapNNNNN.json files in
// number order.
bool ListMapFiles(const std::vector<std::string>& args, std::vector<std::string>& files,
                  std::string& error) {
  for (const std::string& arg : args) {
    std::error_code ec;
    // A path that does not exist is no folder either, so it is listed as a file and reported
    // later, when it can't be read.
    if (!std::filesystem::is_directory(arg, ec)) {
      files.push_back(arg);
      continue;
    }
    // Folders list their entries in no set order, so the map sorts them by number. If two names
    // give the same number, the first one met is kept.
    std::map<int, std::string> maps;
    for (const auto& entry : std::filesystem::directory_iterator(arg, ec)) {
      const std::optional<int> number = MapNumberFromPath(entry.path().string());
      if (number && entry.is_regular_file()) maps.emplace(*number, entry.path().string());
    }
    // Tested before the empty case, so that a folder that can't be opened is not reported as one
    // without maps.
    if (ec) {
      error = arg + ": " + ec.message();
      return false;
    }
    if (maps.empty()) {
      error = arg + ": no map files (mapNNNNN.json) in the folder";
      return false;
    }
    for (const auto& [number, path] : maps) files.push_back(path);
  }
  return true;
}

int WriteStages(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<std::string> dir;
  unsigned long long seed = kDefaultSeed;
  int from = 1;
  int to = kLastMapNumber;
  // Options come in pairs of name and value, in any order. A repeated option takes its last value.
  for (size_t i = 0; i < args.size(); i += 2) {
    const std::string& key = args[i];
    if (key != "--out" && key != "--seed" && key != "--from" && key != "--to") {
      return BadUsage(err, "unknown option " + key);
    }
    if (i + 1 >= args.size()) return BadUsage(err, key + " needs a value");
    const std::string& value = args[i + 1];
    if (key == "--out") {
      dir = value;
      continue;
    }
    const auto number = WholeNumber(value);
    if (!number) return BadUsage(err, key + " needs a whole number, not " + value);
    if (key == "--seed") {
      seed = *number;
    } else if (*number < 1 || *number > kLastMapNumber) {
      return BadUsage(err, key + " needs a map number from 1 to 999, not " + value);
    } else {
      (key == "--from" ? from : to) = static_cast<int>(*number);
    }
  }
  // The whole command line is checked by here, before a folder is made or a file written.
  if (!dir) return BadUsage(err, "--out DIR is needed");
  if (from > to) return BadUsage(err, "--from is after --to");
  std::error_code failure;
  std::filesystem::create_directories(*dir, failure);
  if (failure) {
    err << "tuvrel-stages: cannot make folder " << *dir << ": " << failure.message() << "\n";
    return 1;
  }
  // Each map is drawn from the seed and its own number, so a part such as 5 to 9 gives the same
  // files as a full run. When one map fails, those already written stay in the folder.
  for (int n = from; n <= to; ++n) {
    const std::filesystem::path path = std::filesystem::path(*dir) / MapFileName(n);
    std::ofstream file(path, std::ios::binary);
    file << WriteMap(GenerateStage(seed, n));
    // One test covers opening, writing and flushing: a stream that failed to open ignores the
    // write and still reports failure here.
    if (!file.flush()) {
      err << "tuvrel-stages: cannot write " << path.string() << "\n";
      return 1;
    }
  }
  out << "wrote maps " << from << " to " << to << " (seed " << seed << ") to " << *dir << "\n";
  return 0;
}

// Goes through all files even after a broken one, so that one run reports everything. A file
// counts as broken once, however many findings it has.
int CheckFiles(const std::vector<std::string>& files, std::ostream& out) {
  int broken = 0;
  std::map<std::string, std::string> seen;  // stage key -> first file
  for (const std::string& file : files) {
    const auto text = ReadText(file);
    if (!text) {
      out << file << ": cannot be read\n";
      ++broken;
      continue;
    }
    const MapFormat::Reading read = MapFormat::ReadMapText(*text);
    for (const std::string& error : read.errors) out << file << ": format: " << error << "\n";
    if (!read.map) {
      ++broken;
      continue;
    }
    const auto number = MapNumberFromPath(file);
    if (!number) {
      out << file << ": note: the name is not mapNNNNN.json, so the tile and view counts"
          << " of a size and the practice rules are not checked\n";
    }
    std::vector<Finding> findings = CheckMap(*read.map, number);
    // emplace leaves an existing entry alone, so every later copy is compared with, and names, the
    // first file that had the stage. The order of the arguments therefore decides which file is
    // called the duplicate.
    auto [it, fresh] = seen.emplace(StageKey(*read.map), file);
    if (!fresh) findings.push_back({13, "map", "the same stage as " + it->second});
    for (const Finding& f : findings) out << DescribeFinding(file, f) << "\n";
    broken += findings.empty() ? 0 : 1;
  }
  out << "checked " << files.size() << " files: " << broken << " broken\n";
  return broken > 0 ? 1 : 0;
}

// Smallest and largest of one figure over the maps of one size.
struct Span {
  // The limits start the wrong way round, so that the first Add sets both. Text makes sense only
  // after an Add.
  int lo = 1 << 20;
  int hi = -(1 << 20);
  void Add(int v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  std::string Text() const { return std::to_string(lo) + "-" + std::to_string(hi); }
};

struct SizeFigures {
  int maps = 0;
  Span tiles, land, path, path_land, land_steps, tunnels, walk;
};

int PrintStats(const std::vector<std::string>& files, std::ostream& out) {
  // Keyed by name, so the sizes print in the order of their characters: EASY, HARD, NORMAL,
  // practice, unnumbered.
  std::map<std::string, SizeFigures> sizes;
  int broken = 0;
  for (const std::string& file : files) {
    const auto text = ReadText(file);
    const MapFormat::Reading read = text ? MapFormat::ReadMapText(*text) : MapFormat::Reading{};
    const auto number = MapNumberFromPath(file);
    // ComputeStats expects a map that passes the rules, so others are left out of the figures and
    // make the exit code 1. Equal stages are not looked for here; each copy counts.
    if (!read.map || !CheckMap(*read.map, number).empty()) {
      out << file << ": skipped, it does not pass --check\n";
      ++broken;
      continue;
    }
    const auto size = number ? SizeOfMap(*number) : std::nullopt;
    // The entry is made only for a map that goes on to fill every span, so no span is printed with
    // its starting limits.
    SizeFigures& f = sizes[size ? SizeName(*size) : "unnumbered"];
    const StageStats s = ComputeStats(*read.map);
    ++f.maps;
    f.tiles.Add(s.tiles);
    f.land.Add(s.land);
    f.path.Add(s.shortest_path);
    // Both ends go into the same span, which thus covers the paths of all creatures and not just
    // one per map.
    f.path.Add(s.longest_path);
    f.path_land.Add(s.path_land);
    f.land_steps.Add(s.land_steps);
    f.tunnels.Add(s.tunnels);
    f.walk.Add(s.longest_walk);
  }
  for (const auto& [name, f] : sizes) {
    out << name << ": " << f.maps << " maps, tiles " << f.tiles.Text() << ", land " << f.land.Text()
        << ", path length " << f.path.Text() << ", land tiles on paths " << f.path_land.Text()
        << ", land steps " << f.land_steps.Text() << ", tunnels " << f.tunnels.Text()
        << ", longest walk underground " << f.walk.Text() << "\n";
  }
  return broken > 0 ? 1 : 0;
}

}  // namespace

int RunStagesTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return BadUsage(err, "nothing to do");
  // Help and the two reading jobs are recognised only as the first argument.
  if (args[0] == "--help" || args[0] == "-h") {
    out << kHelp;
    return 0;
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "--check" || args[0] == "--stats") {
    if (rest.empty()) return BadUsage(err, args[0] + " needs at least one file or folder");
    for (const std::string& arg : rest) {
      // Stops a mixed command such as --check --out DIR from treating the option as a file name.
      if (arg.rfind("--", 0) == 0)
        return BadUsage(err, args[0] + " takes files and folders, not the option " + arg);
    }
    std::vector<std::string> files;
    std::string error;
    if (!ListMapFiles(rest, files, error)) {
      err << "tuvrel-stages: " << error << "\n";
      return 1;
    }
    return args[0] == "--check" ? CheckFiles(files, out) : PrintStats(files, out);
  }
  // Passes on all arguments, the first included, because --out may stand anywhere among the
  // options. An unknown first word is refused there as well.
  return WriteStages(args, out, err);
}

}  // namespace tuvrel::stages
