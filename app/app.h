#pragma once

#include "app/options.h"

namespace app {

// Sets the platform up as the options say, boots the game and runs frames
// until the game quits or the frame count is reached. Returns the exit code.
int Run(const Options& options);

}  // namespace app
