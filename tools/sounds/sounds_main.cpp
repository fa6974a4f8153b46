// tuvrel-sounds: writes the game's sound effects and music as WAV files.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "clips.h"
#include "levels.h"

namespace {

constexpr const char* kUsage =
    "usage: tuvrel-sounds --out DIR [NAME...]  write DIR/NAME.wav for each named clip, or for\n"
    "                                          every clip when no name is given\n"
    "       tuvrel-sounds --list               print every clip: name, loop or once, seconds\n";

// Returns the exit code: 0 when everything asked for is done, 1 when a clip cannot be written or
// renamed, 2 when the arguments are wrong. Clips are rendered and written one at a time, so a
// failure midway keeps those already renamed into place.
int Run(const std::vector<std::string>& args) {
  using namespace tuvrel::sounds;
  if (args.size() == 1 && args[0] == "--list") {
    for (const ClipRecipe& recipe : AllClips())
      std::cout << recipe.name << (recipe.loop ? " loop" : " once") << "\n";
    return 0;
  }
  // --out DIR alone passes this test; it leaves `wanted` empty, which selects every clip further
  // down.
  if (args.size() < 2 || args[0] != "--out") {
    std::cerr << kUsage;
    return 2;
  }
  const std::filesystem::path dir = args[1];
  // All names are looked up before the first render, so one unknown name ends the run with nothing
  // written. These pointers need the recipes to stay alive and in place until the last render.
  std::vector<const ClipRecipe*> wanted;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const ClipRecipe* recipe = FindClip(args[i]);
    if (!recipe) {
      std::cerr << "tuvrel-sounds: no clip named \"" << args[i] << "\" (--list shows them)\n";
      return 2;
    }
    wanted.push_back(recipe);
  }
  if (wanted.empty())
    for (const ClipRecipe& recipe : AllClips()) wanted.push_back(&recipe);
  std::error_code ec;
  for (const ClipRecipe* recipe : wanted) {
    const Clip clip = RenderClip(*recipe);
    // Written beside and renamed, so that a stopped run leaves no half file.
    const std::filesystem::path file = dir / (std::string(recipe->name) + ".wav");
    const std::filesystem::path part = dir / (std::string(recipe->name) + ".wav.part");
    // The folder comes from the file, not from `dir`, so a name such as a/b gets DIR/a made first.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!WriteWav(part, clip, &error)) {
      std::cerr << "tuvrel-sounds: " << error << "\n";
      return 1;
    }
    std::filesystem::rename(part, file, ec);
    if (ec) {
      std::cerr << "tuvrel-sounds: cannot rename \"" << part.string() << "\": " << ec.message()
                << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return Run({argv + 1, argv + argc});
}
