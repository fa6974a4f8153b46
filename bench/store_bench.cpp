// The statistics store's write at the end of a frame in which a game is
// counted: five counters (play, size, time, extra looks, hint) in one
// read-modify-write under the lock, with its fsyncs. Run in the folder that
// the game's data would be in (TMPDIR chooses it).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/settings_store.h"

namespace {

void BM_CommitOneGame(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tuvrel-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  {
    engine::SettingsStore store;
    store.Open(pattern, nullptr);
    for (auto _ : state) {
      for (const char* key : {"total_play_count", "total_normal", "total_time_60",
                              "total_additional_2", "total_hint"})
        store.AddInt(key, 1);
      if (!store.Commit()) state.SkipWithError("the store cannot be written");
    }
  }
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_CommitOneGame)->Unit(benchmark::kMillisecond);

}  // namespace
