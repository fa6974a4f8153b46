#pragma once

#include <string>

#include "app/options.h"

namespace autoplay {
class AutoPlayer;
}
namespace engine {
class World;
}

namespace app {

// What every platform does before the game boots, as the options say: the
// language, the random seed, the event log, the asset folders and the
// statistics' folder. False (with the message written) when one of them is
// refused.
bool SetUpWorld(engine::World& world, const Options& options);

// The developer options that shape the game before it boots; false (with
// the message written) for a bad field or value.
bool ApplyGameOptions(const Options& options);

// Writes the scene as it stands as JSON; false (with the message written)
// when the file cannot be written.
bool DumpScene(const engine::World& world, const std::string& path);

// The player's summary line, or why it did not finish; the exit code.
int ReportAutoplay(const autoplay::AutoPlayer& player, int code);

}  // namespace app
