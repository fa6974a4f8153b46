#pragma once

#include <optional>
#include <string>

#include "app/options.h"

namespace autoplay {
class AutoPlayer;
}
namespace engine {
class SettingsStore;
class World;
}  // namespace engine

namespace app {

// What every platform does before the game boots, as the options say: the
// language, the random seed, the event log, the asset folders and the
// statistics' folder. False (with the message written) when one of them is
// refused.
bool SetUpWorld(engine::World& world, const Options& options);

// The developer options that shape the game before it boots; false (with
// the message written) for a bad field or value.
bool ApplyGameOptions(const Options& options);

// The render scale to draw at (nullopt: the automatic one). The command
// line's choice is kept in `store` for the next time; without one, the kept
// choice, else the automatic scale where `automatic_by_default` and the full
// resolution elsewhere. Fixed frames (--fast) and screenshots are drawn at
// the full resolution unless the command line says otherwise, so that their
// pictures do not depend on the machine's speed.
std::optional<float> ChooseRenderScale(const Options& options, engine::SettingsStore& store,
                                       bool automatic_by_default);

// Writes the scene as it stands as JSON; false (with the message written)
// when the file cannot be written.
bool DumpScene(const engine::World& world, const std::string& path);

// The player's summary line, or why it did not finish; the exit code.
int ReportAutoplay(const autoplay::AutoPlayer& player, int code);

}  // namespace app
