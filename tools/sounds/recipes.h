#pragma once

#include "synth.h"

// The generator's clips, one function each.
namespace tuvrel::sounds::recipes {

// Water.
Samples WaterIn();
Samples WaterOut();
Samples Bubbles();
Samples Splash();
// Loops of the room and the ruin.
Samples FireLoop();
Samples FireBurst();
Samples ExitCall();
// Menu clicks.
Samples MenuSelect();
Samples MenuDeselect();
Samples MenuPageForward();
Samples MenuPageBack();
Samples MenuGameStart();
Samples BackClick();
// The end of the answer.
Samples AnswerSuccess();
Samples AnswerFailure();
Samples UfoFly();
Samples GameClear();
// Music.
Samples MusicAboveWater();
Samples MusicUnderWater();
Samples MusicGuidance();
Samples MusicExtraLook();

}  // namespace tuvrel::sounds::recipes
