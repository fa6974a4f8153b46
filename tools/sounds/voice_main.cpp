// tuvrel-voice: says one line of the voice script with the speech
// synthesizer and writes it as a game clip: trimmed, faded at the edges and
// brought to the voices' level.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "clips.h"
#include "levels.h"
#include "synth.h"
#include "voice_script.h"
#include "wav.h"

// POSIX leaves this declaration to the program; through it the synthesizer inherits this process's
// environment.
extern char** environ;

namespace {

using tuvrel::sounds::SpokenLine;

// Runs the synthesizer without a shell, so that no text can be taken for a
// command. False with `error` set when it cannot be run or fails.
bool Speak(const std::string& espeak, const SpokenLine& line, const std::string& wav,
           std::string* error) {
  // Each value is an argument of its own, so spaces and quotes need no escaping. The "--" ends the
  // options, so a text that starts with a dash is still spoken.
  std::vector<std::string> args = {espeak,
                                   "-v",
                                   line.voice,
                                   "-s",
                                   std::to_string(line.speed),
                                   "-p",
                                   std::to_string(line.pitch),
                                   "-g",
                                   std::to_string(line.word_gap),
                                   "-w",
                                   wav,
                                   "--",
                                   line.text};
  // These pointers reach into the strings of `args`, which must stay unchanged until the spawn.
  // The list has to end with a null pointer.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // Looks the program up on the PATH when the name has no slash, and returns the error number
  // itself instead of setting errno.
  if (posix_spawnp(&pid, espeak.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    *error = "cannot run \"" + espeak + "\" (is espeak-ng installed?)";
    return false;
  }
  int status = 0;
  // Waiting also ensures that the synthesizer has ended before the caller reads its file. A child
  // killed by a signal counts as a failure, just as a nonzero exit code does.
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    *error = "\"" + espeak + "\" failed on voice \"" + line.voice + "\"";
    return false;
  }
  return true;
}

int Fail(const std::string& where, const std::string& message) {
  std::cerr << "tuvrel-voice: " << where << ": " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tuvrel::sounds;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string espeak = "espeak-ng";
  // The option is taken only in first place and with exactly four arguments; anything else falls
  // through to the usage check, which wants the two file names alone.
  if (args.size() == 4 && args[0] == "--espeak") {
    espeak = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 2) {
    std::cerr << "usage: tuvrel-voice [--espeak PROGRAM] LINE_FILE OUT.wav\n";
    return 2;
  }
  const std::filesystem::path line_file = args[0], out = args[1];
  std::ifstream in(line_file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto line = ParseLineFile(text, &error);
  if (!in || !line)
    return Fail("\"" + line_file.string() + "\"", error.empty() ? "unreadable" : error);
  const std::string where = "voice \"" + line->name + "\" (" + line->lang + ")";

  std::error_code ec;
  std::filesystem::create_directories(out.parent_path(), ec);
  const std::string raw = out.string() + ".raw.wav";
  if (!Speak(espeak, *line, raw, &error)) return Fail(where, error);
  auto clip = ReadWav(raw, &error);
  // Removed before the result of the read is checked, so a file that cannot be parsed does not
  // stay behind.
  std::filesystem::remove(raw, ec);
  if (!clip) return Fail(where, error);
  // Nothing below converts between sample rates, so a mismatch ends the run.
  if (clip->sample_rate != kSampleRate)
    return Fail(where, "the synthesizer wrote " + std::to_string(clip->sample_rate) +
                           " Hz; the voices are " + std::to_string(kSampleRate) + " Hz");
  // Done before trimming and fading, so that their times hold for the clip as it will be played. A
  // rate of 1.25 leaves four fifths of the length.
  if (line->rate != 1.0f) clip->samples = Resample(clip->samples, line->rate);
  TrimSilence(clip->samples, clip->sample_rate, -50.0f, 0.02f, 0.15f);
  FadeEdges(clip->samples, clip->sample_rate, 0.005f, 0.03f);
  // A clip without audible speech stops here, before any output file is made.
  if (ActiveRmsDb(clip->samples, clip->sample_rate) <= kSilentDb)
    return Fail(where, "the synthesizer said nothing for \"" + line->text + "\"");
  Normalise(clip->samples, clip->sample_rate, kVoiceLevelDb, kPeakLimitDb);
  // The finished file gets its real name only after a complete write, so a failed write leaves no
  // partial clip under `out`.
  const std::string part = out.string() + ".part";
  if (!WriteWav(part, *clip, &error)) return Fail(where, error);
  std::filesystem::rename(part, out, ec);
  if (ec) return Fail(where, "cannot rename \"" + part + "\": " + ec.message());
  return 0;
}
