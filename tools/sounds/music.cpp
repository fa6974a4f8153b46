// The music: above the water, under it, in the room's guidance and during an
// extra look. Each piece is an eight-bar loop.
#include <cmath>

#include "instruments.h"
#include "recipes.h"
#include "score.h"

namespace tuvrel::sounds::recipes {

namespace {

// The ruin: D minor, slow, marimba over a soft pad with a bell melody.
Piece RuinPiece() {
  const std::vector<Chord> bars = {{{62, 65, 69}, 38}, {{58, 62, 65}, 34}, {{60, 64, 67}, 36},
                                   {{57, 60, 64}, 33}, {{62, 65, 69}, 38}, {{58, 62, 65}, 34},
                                   {{55, 58, 62}, 31}, {{57, 61, 64}, 33}};
  Part melody{Voice::kBell,
              0.22f,
              {{0, 3, 74, 0.8f},
               {3, 1, 76, 0.6f},
               {4, 2, 77, 0.7f},
               {6, 2, 74, 0.6f},
               {8, 3, 76, 0.8f},
               {11, 1, 79, 0.6f},
               {12, 4, 76, 0.7f},
               {16, 3, 81, 0.8f},
               {19, 1, 79, 0.6f},
               {20, 2, 77, 0.7f},
               {22, 2, 74, 0.6f},
               {24, 3, 74, 0.8f},
               {27, 1, 70, 0.6f},
               {28, 4, 73, 0.7f}}};
  return {84.0f,
          32,
          {HeldChords(bars, Voice::kPad, 0.09f, 0.3f), BassLine(bars, 0.35f, 4.0f),
           Arpeggio(bars, Voice::kMarimba, 0.28f, {0, 1, 2, 3, 4, 3, 2, 1}, 0), melody},
          0.82f,
          0.35f};
}

}  // namespace

Samples MusicAboveWater() {
  return RenderPiece(RuinPiece());
}

Samples MusicUnderWater() {
  // The same music heard from under the surface: dull, far and swaying, with
  // the water's own low hum; it has the same length, so the two can follow
  // each other at any point.
  Piece piece = RuinPiece();
  piece.room_decay = 0.88f;
  piece.room_wet = 0.6f;
  Samples out = RenderPiece(piece);
  Biquad low1 = Biquad::LowPass(420.0f, 0.7f);
  Biquad low2 = Biquad::LowPass(520.0f, 0.6f);
  const float seconds = PieceSeconds(piece);
  std::size_t i = 0;
  ProcessLooped(out, [&](float x) {
    const float t = Seconds(i++ % out.size());
    // Eight slow swells a loop.
    const float sway = 1.0f + 0.15f * std::sin(kTwoPi * 8.0f * t / seconds);
    return sway * low2.Process(low1.Process(x));
  });
  Rng rng("bgm_water_in");
  Samples hum(out.size());
  for (float& s : hum) s = rng.Noise();
  Biquad deep = Biquad::LowPass(120.0f, 0.8f);
  ProcessLooped(hum, [&](float x) { return deep.Process(x); });
  MixInto(out, hum, 0, 0.25f);
  for (int k = 0; k < 10; ++k)
    MixAt(out, instruments::Bubble(rng.Range(300.0f, 700.0f), rng.Range(0.05f, 0.09f)),
          rng.Range(0.0f, seconds), 0.02f, true);
  return out;
}

Samples MusicGuidance() {
  // The room before the first look: F major, light, kalimba and bells.
  const std::vector<Chord> bars = {{{65, 69, 72}, 41}, {{60, 64, 67}, 40}, {{62, 65, 69}, 38},
                                   {{58, 62, 65}, 34}, {{65, 69, 72}, 41}, {{60, 64, 67}, 36},
                                   {{58, 62, 65}, 34}, {{60, 64, 67}, 36}};
  Part melody{Voice::kBell,
              0.2f,
              {{0, 1.5f, 77, 0.8f},
               {1.5f, 0.5f, 76, 0.5f},
               {2, 2, 72, 0.6f},
               {4, 1.5f, 76, 0.7f},
               {5.5f, 0.5f, 74, 0.5f},
               {6, 2, 72, 0.6f},
               {8, 1.5f, 74, 0.7f},
               {9.5f, 0.5f, 76, 0.5f},
               {10, 2, 77, 0.6f},
               {12, 4, 74, 0.7f},
               {16, 1.5f, 81, 0.8f},
               {17.5f, 0.5f, 79, 0.5f},
               {18, 2, 77, 0.6f},
               {20, 1.5f, 79, 0.7f},
               {21.5f, 0.5f, 77, 0.5f},
               {22, 2, 76, 0.6f},
               {24, 2, 74, 0.7f},
               {26, 2, 77, 0.6f},
               {28, 4, 79, 0.8f}}};
  return RenderPiece({100.0f,
                      32,
                      {HeldChords(bars, Voice::kPad, 0.08f, 0.4f), BassLine(bars, 0.3f, 2.0f),
                       Arpeggio(bars, Voice::kKalimba, 0.3f, {0, 1, 2, 1, 3, 2, 1, 2}, 0), melody},
                      0.8f,
                      0.3f});
}

Samples MusicExtraLook() {
  // A second chance against the clock: E minor, a ticking pulse.
  const std::vector<Chord> bars = {{{64, 67, 71}, 40}, {{64, 67, 71}, 40}, {{60, 64, 67}, 36},
                                   {{62, 66, 69}, 38}, {{64, 67, 71}, 40}, {{64, 67, 71}, 40},
                                   {{60, 64, 67}, 36}, {{59, 63, 66}, 35}};
  Part ticks{Voice::kTick, 0.35f, {}};
  Part blocks{Voice::kWoodBlock, 0.25f, {}};
  Part kicks{Voice::kKick, 0.6f, {}};
  for (int beat = 0; beat < 32; ++beat) {
    ticks.notes.push_back({static_cast<float>(beat), 0.25f, 0, 0.9f});
    ticks.notes.push_back({beat + 0.5f, 0.25f, 0, 0.5f});
    if (beat % 2 == 1) blocks.notes.push_back({static_cast<float>(beat), 0.25f, 88, 0.7f});
    if (beat % 2 == 0) kicks.notes.push_back({static_cast<float>(beat), 0.5f, 0, 0.8f});
  }
  return RenderPiece(
      {120.0f,
       32,
       {HeldChords(bars, Voice::kPad, 0.06f, 0.2f), BassLine(bars, 0.32f, 0.5f),
        Arpeggio(bars, Voice::kMarimba, 0.26f, {0, 2, 3, 2, 1, 2, 3, 4}, 0), ticks, blocks, kicks},
       0.7f,
       0.2f});
}

}  // namespace tuvrel::sounds::recipes
