// Plays the game with `tuvrel --autoplay PLAN` and checks its event log
// against the road the plan must take.
//
//   road_check --tuvrel PATH --work DIR --plan PLAN [--window] [--seed N]
//              [--expect-exit N --expect-error TEXT] [--memory-growth KB]
//              [--tuvrel-arg ARG]...
//
// Exit 0 when everything holds; otherwise every fault is printed.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/plan.h"
#include "event_log.h"
#include "road.h"

namespace {

// The most frames in a row that one and the same event may come in: a few
// frames of a settling state, never a state written every frame.
constexpr int kLongestRun = 10;

// The command line as read, with defaults for what is left out. An unset memory_growth_kb means no
// memory check, while 0 asks for a peak that does not grow.
struct Args {
  std::string tuvrel;
  std::string work;
  std::string plan;
  bool window = false;
  std::string seed = "1";
  int expect_exit = 0;
  std::string expect_error;
  std::optional<long> memory_growth_kb;
  std::vector<std::string> tuvrel_args;
};

// Returns false once it has printed the reason, and main then exits with 2, apart from the 1 that
// stands for faults found. An option without its value exits with 2 at once, from inside the
// lambda.
bool ParseArgs(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "road_check: %s needs a value\n", arg.c_str());
        std::exit(2);
      }
      // Moves the loop past the value too. A value that begins with dashes is taken as it stands,
      // which --tuvrel-arg needs to pass options on.
      return argv[++i];
    };
    if (arg == "--tuvrel")
      a.tuvrel = value();
    else if (arg == "--work")
      a.work = value();
    else if (arg == "--plan")
      a.plan = value();
    else if (arg == "--window")
      a.window = true;
    else if (arg == "--seed")
      a.seed = value();
    else if (arg == "--expect-exit")
      a.expect_exit = std::atoi(value().c_str());
    else if (arg == "--expect-error")
      a.expect_error = value();
    else if (arg == "--memory-growth")
      a.memory_growth_kb = std::atol(value().c_str());
    else if (arg == "--tuvrel-arg")
      a.tuvrel_args.push_back(value());
    else {
      std::fprintf(stderr, "road_check: unknown argument \"%s\"\n", arg.c_str());
      return false;
    }
  }
  if (a.tuvrel.empty() || a.work.empty()) {
    std::fprintf(stderr, "road_check: needs --tuvrel PATH and --work DIR\n");
    return false;
  }
  return true;
}

// Makes one shell word of any text. Within single quotes only the quote itself is special, so it
// is closed, written escaped and opened again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A file that cannot be opened reads as an empty string, so a missing output shows up later as a
// mismatch.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs tuvrel; returns its exit code (-1 when it did not exit normally).
int RunGame(const Args& a, const std::filesystem::path& work) {
  std::vector<std::string> words = {a.tuvrel};
  if (a.window) {
    words.insert(words.end(), {"--fast", "--size", "160x90"});
  } else {
    words.push_back("--headless");
  }
  words.push_back("--autoplay");
  // An empty plan is left out, so that an option follows --autoplay and the plan keeps its
  // defaults.
  if (!a.plan.empty()) words.push_back(a.plan);
  words.insert(words.end(), {"--seed", a.seed, "--events", (work / "events.jsonl").string(),
                             "--data-dir", (work / "data").string()});
  words.insert(words.end(), a.tuvrel_args.begin(), a.tuvrel_args.end());
  std::string command;
  for (const std::string& word : words) {
    command += Quote(word);
    command += ' ';
  }
  // The redirection sign stays outside the quotes; within them the game would get it as an
  // argument.
  command += ">" + Quote((work / "stdout.txt").string());
  command += " 2>" + Quote((work / "stderr.txt").string());
  const int status = std::system(command.c_str());
  // system returns a wait status, not the exit code: on Linux a code of 1 comes back as 256 until
  // the macro takes it out.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The peak memory after the second game and after the last must not differ
// by more than `growth_kb`.
void CheckMemory(const e2e::EventLog& log, long growth_kb, std::vector<std::string>& faults) {
  const auto games = log.Notes("game");
  // Growth is measured from the second game, which leaves the first to load what stays loaded.
  // With only two games the second would be compared with itself.
  if (games.size() < 3) {
    faults.push_back("memory: needs at least 3 games, has " + std::to_string(games.size()));
    return;
  }
  const long second = (*games[1]).value("peak_kb", 0L);
  const long last = (*games.back()).value("peak_kb", 0L);
  std::printf("memory: peak %ld KB after game 1, %ld KB after game 2, %ld KB after game %zu\n",
              (*games[0]).value("peak_kb", 0L), second, last, games.size());
  // A missing peak_kb reads as 0 and is a fault in the second game. With 1000 KB allowed, 50000 to
  // 51000 passes and 51001 does not.
  if (second <= 0 || last - second > growth_kb)
    faults.push_back("memory: the peak grew from " + std::to_string(second) + " KB to " +
                     std::to_string(last) + " KB, more than " + std::to_string(growth_kb) + " KB");
}

}  // namespace

// Runs the game once, then checks its exit code and either its error output or its event log.
// Faults are gathered and printed together at the end. The result is 0 without faults, 1 with
// some, and 2 for bad arguments or a bad plan.
int main(int argc, char** argv) {
  Args args;
  if (!ParseArgs(argc, argv, args)) return 2;
  const std::filesystem::path work = args.work;
  // Output left by an earlier run could pass for this one's if the game wrote nothing. All else in
  // the directory goes too, so --work must name one that can be lost.
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);

  const int code = RunGame(args, work);
  const std::string out = ReadFile(work / "stdout.txt");
  const std::string err = ReadFile(work / "stderr.txt");
  std::vector<std::string> faults;
  if (code != args.expect_exit)
    faults.push_back("tuvrel exited with " + std::to_string(code) + ", expected " +
                     std::to_string(args.expect_exit) + "; stderr: " + err);
  // A run that is meant to fail is judged by its exit code and its first error line; its log and
  // its standard output are not looked at.
  if (args.expect_exit != 0) {
    // The first line says what went wrong.
    if (err.substr(0, err.find('\n')).find(args.expect_error) == std::string::npos)
      faults.push_back("stderr should begin with a line naming \"" + args.expect_error +
                       "\", is: " + err);
  } else {
    // The plan is parsed again with the parser from the game's code, so the road is worked out
    // from the same settings.
    autoplay::PlanResult plan = autoplay::ParsePlan(args.plan);
    if (!plan.error.empty()) {
      std::fprintf(stderr, "road_check: %s\n", plan.error.c_str());
      return 2;
    }
    e2e::EventLog log;
    std::string error;
    if (!log.Read((work / "events.jsonl").string(), &error)) {
      faults.push_back(error);
    } else {
      e2e::Expected expected;
      for (std::string& f : e2e::CheckRoad(log, plan.plan, &expected)) faults.push_back(f);
      const std::string summary = e2e::SummaryLine(expected);
      // The summary must be the whole output, so a stray line printed by the game is a fault as
      // well.
      if (out != summary + "\n")
        faults.push_back("stdout should be \"" + summary + "\", is \"" + out + "\"");
      if (args.memory_growth_kb) CheckMemory(log, *args.memory_growth_kb, faults);
      for (std::string& f : log.RepeatedEveryFrame(kLongestRun)) faults.push_back(f);
      std::printf("%zu events; %s\n", log.events.size(), summary.c_str());
    }
  }
  for (const std::string& f : faults) std::printf("FAULT %s\n", f.c_str());
  if (!faults.empty()) std::printf("(tuvrel's output is in %s)\n", work.c_str());
  return faults.empty() ? 0 : 1;
}
