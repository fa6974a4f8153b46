#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct AddressArgs {
  // The command line that the address stands for (for ParseOptions).
  std::vector<std::string> args;
  // With fast=1: world steps a drawn frame (steps=N, 1 to 60; for tests
  // that play whole games).
  int steps_per_frame = 1;
  // Empty when the address is good; otherwise one line naming the key or
  // value at fault.
  std::string error;
};

// The options of the game's web address ("?lang=ja&seed=3&autoplay=..."):
// lang, seed, autoplay (a plan, or nothing for the default one), fast=1,
// events=console, vr=0|1, and a developer's start=SCENE (the scene that
// the boot changes to) and set=FIELD=VALUE (a field of the game state), steps=N (with fast=1);
// viewer=NAME|LINK is left to the viewer's choice (PickViewerForPage). Without vr the cardboard
// view is on when `phone`. Values are percent-decoded. The event log of events=console is written
// to `events_file` (and echoed by the page).
AddressArgs ArgsFromAddress(std::string_view query, bool phone, const std::string& events_file);

}  // namespace app
