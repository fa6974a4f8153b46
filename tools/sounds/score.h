#pragma once

#include <vector>

#include "synth.h"

// Music written as notes on beats and rendered into a loop.
namespace tuvrel::sounds {

enum class Voice { kMarimba, kKalimba, kBell, kPad, kBass, kTick, kWoodBlock, kKick };

struct Note {
  float beat;      // start, in beats from the top of the loop
  float beats;     // length
  int note;        // note number (69: the A at 440 Hz); unused by the drums
  float velocity;  // 0 to 1
};

struct Part {
  Voice voice;
  float gain;
  std::vector<Note> notes;
};

struct Piece {
  float bpm;
  int beats;  // the length of the loop
  std::vector<Part> parts;
  float room_decay = 0.8f;  // reverb feedback
  float room_wet = 0.3f;
};

// A chord held for `beats`: its note numbers.
struct Chord {
  std::vector<int> notes;
  int bass;
};

float PieceSeconds(const Piece& piece);
// Renders every part into one loop: tails that pass the end come in again at
// the start, and the reverb runs round the seam.
Samples RenderPiece(const Piece& piece);

// Helpers that write the usual parts over a chord progression, one chord a bar
// of four beats.
Part HeldChords(const std::vector<Chord>& bars, Voice voice, float gain, float velocity);
Part BassLine(const std::vector<Chord>& bars, float gain, float beats_per_note);
// Eighth notes over the chord, up and down through `pattern` (indices into
// the chord notes; 3 and up climb by octaves).
Part Arpeggio(const std::vector<Chord>& bars, Voice voice, float gain,
              const std::vector<int>& pattern, int octave_shift);

}  // namespace tuvrel::sounds
