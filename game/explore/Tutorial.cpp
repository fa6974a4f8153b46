/*
 * Runs the spoken narration as an endless timed loop. OnSceneStart starts TutorialSequence, which
 * alternates UpdateText with StartFade; UpdateText picks a list by the player's height, and Show
 * fills and places the label, emits a "tutorial" event and plays the clip. up_num and under_num
 * carry the progress of the two lists from one call to the next. A missing label, rectangle or
 * sound source drops only its own part of the output.
 */
#include "game/explore/Tutorial.h"

#include <string_view>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/text/GameText.h"

namespace {

using Kind = GameText::kind;

// A line's position here is also the index of its clip in voices, so reordering these means
// reordering clips 0 to 5 as well.
const Kind kUpWater[Tutorial::kLinesPerList] = {
    Kind::TUTORIAL_LOOK_AROUND, Kind::TUTORIAL_ROOM_FORM, Kind::TUTORIAL_DIZURADU,
    Kind::TUTORIAL_TUNNEL,      Kind::TUTORIAL_JUMP,      Kind::TUTORIAL_EXIT,
};
// Entry i goes with clip i + 6: TUTORIAL_ROAD at index 4 is spoken by voices[10].
const Kind kUnderWater[Tutorial::kLinesPerList] = {
    Kind::TUTORIAL_WATER,       Kind::TUTORIAL_RELIEF, Kind::TUTORIAL_RELIEF_KIND,
    Kind::TUTORIAL_RELIEF_RULE, Kind::TUTORIAL_ROAD,   Kind::TUTORIAL_JUMP_RETURN,
};

std::vector<std::string> Texts(const Kind (&keys)[Tutorial::kLinesPerList]) {
  std::vector<std::string> out;
  for (Kind key : keys) out.push_back(GameText::GetText(key));
  return out;
}

}  // namespace

void Tutorial::OnSceneStart() {
  // The function runs on after this call, so the label is still cleared outside the practice; the
  // removed() check below then skips the error messages.
  if (Condition::selected_level != 0) world().Destroy(this);
  StartSequence(TutorialSequence());
  player = world().FindWithTag("Player");
  label_ = object()->Get<engine::Label>();
  audio_ = object()->Get<engine::SoundSource>();
  rect_ = object()->Get<engine::UiRect>();
  if (rect_) {
    // Read before the first line is shown, because Show moves the rectangle and derives both of
    // its placements from these values.
    below_anchor_ = rect_->anchor;
    below_place_ = rect_->AnchoredPosition();
  }
  if (label_) label_->text.clear();
  if (removed()) return;
  const std::string who = "Tutorial on '" + object()->name() + "': ";
  if (!player) world().Log("ERROR: " + who + "no object tagged \"Player\"");
  if (!label_) world().Log("ERROR: " + who + "no label");
  if (!audio_) world().Log("ERROR: " + who + "no sound source");
  // A wrong count is only reported: a line without a clip is still shown as text.
  if (static_cast<int>(voices.size()) != 2 * kLinesPerList) {
    world().Log("ERROR: " + who + std::to_string(voices.size()) + " voices (12 expected)");
  }
}

void Tutorial::UpdateText() {
  // A height of exactly 0 counts as under water, and so does a missing player.
  if (player && player->Position().y > 0.0f) {
    const int line = up_num % kLinesPerList;
    Show("up", line, GetUpWaterScripts()[line], line);
    up_num += 1;
  } else {
    const int line = under_num % kLinesPerList;
    Show("under", line, GetUnderWaterScripts()[line], line + kLinesPerList);
    under_num += 1;
  }
}

void Tutorial::StartFade() {
  if (label_) label_->text.clear();
}

std::vector<std::string> Tutorial::GetUpWaterScripts() const {
  return Texts(kUpWater);
}

std::vector<std::string> Tutorial::GetUnderWaterScripts() const {
  return Texts(kUnderWater);
}

engine::Sequence Tutorial::TutorialSequence() {
  // Lines appear 2, 10, 18 seconds after the start and so on, each cleared 6 seconds later. The
  // loop has no exit of its own.
  co_await engine::Seconds{kFirstLineDelay};
  while (true) {
    UpdateText();
    co_await engine::Seconds{kLineShown};
    StartFade();
    co_await engine::Seconds{kLineGap};
  }
}

void Tutorial::Show(const char* list, int line, const std::string& text, int voice) {
  if (label_) label_->text = text;
  // Under the water the reliefs and the time board fill the middle and the
  // lower part of the view: the line goes as far from the top as it was from
  // the bottom.
  if (rect_) {
    const bool under = std::string_view(list) == "under";
    // Both the anchor and the offset are mirrored: anchor y 0 with offset 120 becomes anchor y 1
    // with offset -120, the same distance from the opposite edge.
    rect_->anchor = under ? glm::vec2(below_anchor_.x, 1.0f - below_anchor_.y) : below_anchor_;
    rect_->SetAnchoredPosition(under ? glm::vec2(below_place_.x, -below_place_.y) : below_place_);
  }
  world().events().Emit("tutorial", {{"list", list}, {"line", line}, {"text", text}});
  if (audio_ && voice < static_cast<int>(voices.size())) audio_->PlayOneShot(voices[voice]);
}
