/*
 * Each guide text goes onto the label of the object itself and is paired with a sequence that
 * empties it later. All changes pass through Write, which also reports them as "guide" events.
 */
#include "game/answer/GuideBoard.h"

#include "engine/world.h"
#include "game/core/GameDefine.h"
#include "game/text/GameText.h"

namespace {

using Kind = GameText::kind;

// In the order of GameDefine::COLOR.
constexpr Kind kWallTexts[] = {Kind::GO_BLACK, Kind::GO_BLUE,  Kind::GO_GREEN,
                               Kind::GO_RED,   Kind::GO_WHITE, Kind::GO_YELLOW};

}  // namespace

void GuideBoard::OnSceneStart() {
  Write("");
}

void GuideBoard::OnDisable() {
  Write("");
}

void GuideBoard::ShowOneStepInfo() {
  StartSequence(ResetText(kOneStepShowTime));
  Write(GameText::GetText(Kind::GO_AHEAD));
}

void GuideBoard::ShowWallColorInfo(int color) {
  Write(GetMessage(color));
}

void GuideBoard::ShowStopInfo() {
  StartSequence(ResetText(kStopShowTime));
  Write(GameText::GetText(Kind::STOP));
}

// Starts the timer before the colour is checked, so "NOT_SET" is cleared after 3.5 seconds too.
std::string GuideBoard::GetMessage(int color) {
  StartSequence(ResetText(kWallColorShowTime));
  if (color < 0 || color > 5) return "NOT_SET";
  return GameText::GetText(kWallTexts[color]);
}

// A forward text at 0 s clears the label at 4.5 s, so a wall text written at 3 s goes then, before
// its own timer ends at 6.5 s.
engine::Sequence GuideBoard::ResetText(float waiting_time) {
  co_await engine::Seconds{waiting_time};
  Write("");
}

void GuideBoard::Write(const std::string& text) {
  auto* label = object()->Get<engine::Label>();
  if (!label) {
    world().Log("GuideBoard on '" + object()->name() + "': no label to write \"" + text + "\" on");
    return;
  }
  // Clearing an empty label is no news for the event log.
  if (text.empty() && label->text.empty()) return;
  label->text = text;
  world().events().Emit("guide", {{"text", text}});
}
