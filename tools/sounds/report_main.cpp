// tuvrel-sound-report: levels, length and a waveform outline of WAV files,
// for checking what the generator and the voices made.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "levels.h"
#include "wav.h"

namespace {

// One character per slice of the clip: its peak on a scale of eight steps.
std::string Outline(const std::vector<float>& s, int width) {
  static const char* kSteps[] = {" ", ".", ":", "-", "=", "+", "*", "#", "@"};
  std::string line;
  if (s.empty()) return line;
  for (int c = 0; c < width; ++c) {
    const std::size_t from = s.size() * c / width, to = s.size() * (c + 1) / width;
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i]));
    // -48 dBFS and below is blank; full scale is the top step.
    const float db = tuvrel::sounds::ToDb(peak);
    line += kSteps[std::clamp(static_cast<int>(std::lround((db + 48.0f) / 6.0f)), 0, 8)];
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tuvrel::sounds;
  if (argc < 2) {
    std::fputs("usage: tuvrel-sound-report FILE.wav...\n", stderr);
    return 2;
  }
  int failed = 0;
  std::printf("%-28s %7s %8s %8s %6s  %s\n", "clip", "seconds", "peak dB", "level dB", "seam",
              "outline (peak, 6 dB a step)");
  for (int i = 1; i < argc; ++i) {
    std::string error;
    auto clip = ReadWav(argv[i], &error);
    if (!clip) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failed;
      continue;
    }
    std::string name = argv[i];
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) {
      auto parent = name.find_last_of('/', slash - 1);
      name = name.substr(parent == std::string::npos ? 0 : parent + 1);
    }
    // The seam is how a loop runs on into its start: 1 or less is smooth.
    std::printf("%-28s %7.2f %8.1f %8.1f %6.2f  |%s|\n", name.c_str(), clip->Seconds(),
                ToDb(Peak(clip->samples)), ActiveRmsDb(clip->samples, clip->sample_rate),
                SeamJump(clip->samples, clip->sample_rate), Outline(clip->samples, 48).c_str());
  }
  return failed == 0 ? 0 : 1;
}
