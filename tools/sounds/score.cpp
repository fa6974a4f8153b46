/*
 * Turns a piece, given as parts made of notes timed in beats, into one looping buffer. HeldChords,
 * BassLine and Arpeggio write parts from a list of chords, one per four-beat bar. RenderPiece
 * renders each note through RenderNote, mixes it in at its time and then adds the room to the
 * finished mix.
 */
#include "score.h"

#include <algorithm>

#include "instruments.h"

namespace tuvrel::sounds {

namespace {

Samples RenderNote(Voice voice, const Note& n, float seconds, Rng& rng) {
  using namespace instruments;
  const float hz = NoteHz(n.note);
  switch (voice) {
    case Voice::kMarimba:
      // Marimba, kalimba and bell get a minimum length so that short notes still ring out; the
      // tails may overlap later notes.
      return Marimba(hz, std::max(seconds, 0.9f), n.velocity);
    case Voice::kKalimba:
      return Kalimba(hz, std::max(seconds, 1.2f), n.velocity);
    case Voice::kBell:
      return Bell(hz, std::max(seconds, 2.5f), n.velocity);
    case Voice::kPad:
      // For a pad the velocity sets brightness, so its loudness comes from the part's gain.
      return Pad(hz, seconds, n.velocity);
    case Voice::kBass:
      return Bass(hz, seconds, n.velocity);
    case Voice::kTick:
      return Tick(rng, n.velocity);
    case Voice::kWoodBlock:
      return WoodBlock(hz, n.velocity);
    case Voice::kKick:
      return SoftKick(n.velocity);
  }
  return {};
}

// Indexes past the chord climb by octaves: in {62, 65, 69} index 3 gives 74 and index 4 gives 77.
// The index must not be negative, nor the chord empty.
int NoteOf(const Chord& chord, int index) {
  const int size = static_cast<int>(chord.notes.size());
  return chord.notes[static_cast<std::size_t>(index % size)] + 12 * (index / size);
}

}  // namespace

float PieceSeconds(const Piece& piece) {
  return static_cast<float>(piece.beats) * 60.0f / piece.bpm;
}

Samples RenderPiece(const Piece& piece) {
  Rng rng("score");
  const float beat_seconds = 60.0f / piece.bpm;
  Samples out(SampleCount(PieceSeconds(piece)));
  for (const Part& part : piece.parts) {
    for (const Note& note : part.notes) {
      // Wrapping carries a tail that passes the end into the start, so the loop closes without
      // cutting notes.
      MixAt(out, RenderNote(part.voice, note, note.beats * beat_seconds, rng),
            note.beat * beat_seconds, part.gain, true);
    }
  }
  Reverb room(piece.room_decay, 0.35f);
  ProcessLooped(out, [&](float x) { return x + piece.room_wet * room.Process(x); });
  return out;
}

Part HeldChords(const std::vector<Chord>& bars, Voice voice, float gain, float velocity) {
  Part part{voice, gain, {}};
  for (std::size_t bar = 0; bar < bars.size(); ++bar)
    for (int note : bars[bar].notes)
      part.notes.push_back({4.0f * static_cast<float>(bar), 4.0f, note, velocity});
  return part;
}

Part BassLine(const std::vector<Chord>& bars, float gain, float beats_per_note) {
  Part part{Voice::kBass, gain, {}};
  for (std::size_t bar = 0; bar < bars.size(); ++bar)
    for (float beat = 0.0f; beat < 4.0f; beat += beats_per_note)
      part.notes.push_back({4.0f * static_cast<float>(bar) + beat, beats_per_note * 0.95f,
                            bars[bar].bass, beat == 0.0f ? 1.0f : 0.75f});
  return part;
}

Part Arpeggio(const std::vector<Chord>& bars, Voice voice, float gain,
              const std::vector<int>& pattern, int octave_shift) {
  Part part{voice, gain, {}};
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    for (int step = 0; step < 8; ++step) {
      // A pattern shorter than eight steps repeats within the bar; an empty one would divide by
      // zero.
      const int index = pattern[static_cast<std::size_t>(step) % pattern.size()];
      // Steps 0 and 4 are loudest, 2 and 6 get 0.8, and the odd ones 0.6.
      const float accent = step % 4 == 0 ? 1.0f : (step % 2 == 0 ? 0.8f : 0.6f);
      part.notes.push_back({4.0f * static_cast<float>(bar) + 0.5f * static_cast<float>(step), 0.5f,
                            NoteOf(bars[bar], index) + 12 * octave_shift, accent});
    }
  }
  return part;
}

}  // namespace tuvrel::sounds
