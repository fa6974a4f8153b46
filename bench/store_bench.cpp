// The statistics store's write at the end of a frame in which a game is
// counted: five counters (play, size, time, extra looks, hint) in one
// read-modify-write under the lock, with its fsyncs, against five writes. Run in the folder that
// the game's data would be in (TMPDIR chooses it).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/settings_store.h"

namespace {

constexpr const char* kGameKeys[] = {"total_play_count", "total_normal", "total_time_60",
                                     "total_additional_2", "total_hint"};

// range(0): 1 commits the five counters together (as the frame loop does),
// 0 commits each on its own (five locked writes).
void BM_CommitOneGame(benchmark::State& state) {
  const bool together = state.range(0) == 1;
  std::string pattern = (std::filesystem::temp_directory_path() / "tuvrel-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  {
    engine::SettingsStore store;
    store.Open(pattern, nullptr);
    for (auto _ : state) {
      bool written = true;
      for (const char* key : kGameKeys) {
        store.AddInt(key, 1);
        if (!together) written = store.Commit() && written;
      }
      if (together) written = store.Commit();
      if (!written) state.SkipWithError("the store cannot be written");
    }
  }
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_CommitOneGame)->ArgName("together")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
