/*
 * Runs the walkthrough of the answer scene as a chain of button messages and timed sequences.
 * ReadyNextLapa announces a creature, ShowNextLapa selects it, and StartAnswer walks a marker over
 * its tiles in AnswerDemo, which then announces the next creature or, after the last, asks for the
 * judgment. Success and Failure both end at the end buttons. The steps share dozo_number,
 * is_walking and is_judged, which decide what a tap may still do.
 */
#include "game/answer/AnswerSceneManager.h"

#include "engine/world.h"
#include "game/answer/AnswerCameraController.h"
#include "game/answer/AnswerUiManager.h"
#include "game/answer/GuideBoard.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/core/SceneLoader.h"
#include "game/world/MaterializeMap.h"

namespace {

using GameDefine::SCENE;
using GameDefine::TRANSITION;

// Where the saucer flies off to, above its resting place: beyond the top of
// the screen, held upright or not.
constexpr float kUfoGoneY = 2600.0f;

// Accepts null, so a widget that was never wired is simply skipped.
void SetActive(engine::Object* object, bool active) {
  if (object) object->SetActive(active);
}

void ChangeScene(engine::World& world, SCENE scene, TRANSITION transition) {
  if (SceneLoader* loader = SceneLoader::Find()) {
    loader->ChangeScene(scene, transition);
    return;
  }
  world.Log(std::string("AnswerSceneManager: no scene loader to change to ") +
            GameDefine::SceneName(scene));
}

}  // namespace

void AnswerSceneManager::OnSceneStart() {
  // Fetched before SetCamera, which fits the view to GetMap; without it GetMap would hand out an
  // empty map.
  materialize_map_ = object()->Get<MaterializeMap>();
  sounds_ = object()->GetAll<engine::SoundSource>();
  Condition::is_low_frame_allowed = true;
  HideAllUI();
  SetCamera();
  SetActive(jump_guide, false);
  // Success sets this flag, so while it stays set, reloading the scene does not count the same
  // play again.
  if (!Condition::is_judgment_selected) SavePlayedLevel();
}

const engine::MessageTable* AnswerSceneManager::Messages() const {
  using M = AnswerSceneManager;
  static const engine::MessageTable table = {
      {"ReadyNextLapa", engine::Handler(&M::ReadyNextLapa)},
      {"ShowNextLapa", engine::Handler(&M::ShowNextLapa)},
      {"StartAnswer", engine::Handler(&M::StartAnswer)},
      {"RepeatAnswer", engine::Handler(&M::RepeatAnswer)},
      {"Success", engine::Handler(&M::Success)},
      {"Failure", engine::Handler(&M::Failure)},
      {"BackToMenu", engine::Handler(&M::BackToMenu)},
      {"ResetThisScene", engine::Handler(&M::ResetThisScene)},
      {"PlaySameLevel", engine::Handler(&M::PlaySameLevel)},
  };
  return &table;
}

// ---------------------------------------------------------------- controls

void AnswerSceneManager::ReadyNextLapa() {
  SetActive(next_lapa_button, true);
  if (AnswerUiManager* ui = Ui()) {
    ui->HideAllPictures();
    SetActive(ui->step_normal, true);
  }
  // While dozo_number is -1 no creature has walked yet, so there is nothing to repeat.
  SetActive(repeat_button, dozo_number != -1);
  // The label shows the coming creature counted from 1: dozo_number -1 gives "1", and 0 gives "2".
  if (auto* label = dozo_id_text ? dozo_id_text->Get<engine::Label>() : nullptr)
    label->text = std::to_string(dozo_number + 2);
  Report("announce", {{"next", dozo_number + 1}});
}

void AnswerSceneManager::ShowNextLapa() {
  Condition::is_low_frame_allowed = false;
  // Advanced first, because the picture below and the later walk both use the new number.
  dozo_number += 1;
  if (AnswerUiManager* ui = Ui()) ui->ShowDozoDozoPicture(dozo_number);
  SetActive(repeat_button, false);
  ShowAnswerButton();
  Report("show", {{"dozo", dozo_number}});
}

void AnswerSceneManager::StartAnswer() {
  if (is_walking) return;
  // The marker is copied once and then reused by later walks; MoveLapalapa only changes its
  // position.
  if (!lapa_icon) lapa_icon = world().Copy(kGoalTemplate);
  // The handle is kept so that StopWalk can end this walk early.
  walk_ = StartSequence(AnswerDemo(dozo_number));
  SetActive(start_button, false);
}

void AnswerSceneManager::RepeatAnswer() {
  // The judgment's repeat button stays on screen while the third creature
  // walks again: a tap then, or after the answer, does nothing.
  if (is_walking || is_judged) return;
  if (!lapa_icon) lapa_icon = world().Copy(kRepeatMarkerTemplate);
  HideAllUI();
  if (AnswerUiManager* ui = Ui()) ui->ShowDozoDozoPicture(dozo_number);
  walk_ = StartSequence(AnswerDemo(dozo_number));
}

// YES and NO stay on screen during a repeated walk from the judgment: the
// first answer ends that walk and stands for the rest of the visit.
void AnswerSceneManager::Success() {
  if (is_judged) return;
  // Set before anything else, so that a second tap on either answer returns at once and
  // RepeatAnswer refuses to start.
  is_judged = true;
  StopWalk();
  Report("success");
  // The success is counted only if no judgment was recorded before; the flag is set right after
  // this check, so the order matters.
  if (!Condition::is_judgment_selected) {
    if (engine::Object* root = world().FindWithTag("GAME_ROOT"))
      root->SendMessage("IncrementSuccess");
  }
  Condition::is_judgment_selected = true;
  SetActive(ufo, true);
  PlaySound(kSuccessSound);
  // The rest of the ending runs on a timer and brings up the end buttons itself, whereas Failure
  // shows them immediately.
  StartSequence(WaitForFlyingEnd());
  if (canvas) canvas->SendMessage("HideAllJudgmentButtons");
  // The question's panel goes with its buttons, and the number with them:
  // the rescue has the screen.
  if (AnswerUiManager* ui = Ui()) {
    SetActive(ui->step_judgment, false);
    SetActive(ui->dozo_badge, false);
  }
}

void AnswerSceneManager::Failure() {
  if (is_judged) return;
  is_judged = true;
  StopWalk();
  Report("failure");
  PlaySound(kFailureSound);
  if (AnswerUiManager* ui = Ui()) ui->SwitchStepJudgment(false);
  ShowEndButton();
}

void AnswerSceneManager::BackToMenu() {
  PlaySound(kBackToMenuSound);
  ChangeScene(world(), SCENE::MENU, TRANSITION::BASIC);
}

void AnswerSceneManager::ResetThisScene() {
  ChangeScene(world(), SCENE::ANSWER, TRANSITION::LONG);
}

void AnswerSceneManager::PlaySameLevel() {
  // The replay starts with a view count of zero; the other two scene changes leave the count
  // alone.
  Condition::view_count = 0;
  ChangeScene(world(), SCENE::ROOM, TRANSITION::LONG);
}

// ---------------------------------------------------------------- the walk

engine::Sequence AnswerSceneManager::AnswerDemo(int monster_number) {
  is_walking = true;
  // A faulty map is only logged. The code after the branch still runs, so the visit moves on to
  // the next creature or the judgment instead of getting stuck.
  if (const std::string fault = WalkFault(monster_number); !fault.empty()) {
    world().Log("ERROR: AnswerDemo: " + fault);
  } else {
    Report("walk", {{"dozo", monster_number}});
    // Copies: the walk outlives the call that starts it.
    const std::vector<Block> blocks = GetMap().blocks;
    const std::vector<int> steps =
        GetMap().monsters[static_cast<std::size_t>(monster_number)].steps;
    auto block = [&](std::size_t i) -> const Block& {
      return blocks[static_cast<std::size_t>(steps[i])];
    };
    // Puts the marker on steps[1], which is why the loop below starts at 1.
    TakeFirstStep(blocks, steps);
    co_await engine::Seconds{GameDefine::ANSWER_FIRST_STEP_INTERVAL};
    // Each pass explains how to leave tile i and then moves to tile i + 1. With five steps, i runs
    // over 1, 2 and 3 and the marker reaches steps[4]; with two steps the loop does not run.
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
      const Block& current = block(i);
      const Block& next = block(i + 1);
      const std::optional<int> side = GetWallIndex(current, next);
      // No side means that the current tile is not water and has no wall to show, so the jump
      // guide appears for this step instead.
      SetActive(jump_guide, !side.has_value());
      if (side) {
        ShowWallInfo(static_cast<int>(i), current, *side);
      } else {
        world().Log("skip");
      }
      MoveLapalapa(glm::vec2(next.x, next.y));
      // The wait depends on the tile just entered, not on the one left.
      co_await engine::Seconds{GetWaitingTime(next)};
      SetActive(jump_guide, false);
    }
    if (AnswerUiManager* ui = Ui()) ui->HideWallPictures();
    if (GuideBoard* guide = Guide()) guide->ShowStopInfo();
    PlaySound(kStopSound);
    Report("stop", {{"dozo", monster_number}});
    co_await engine::Seconds{kStopWait};
  }
  // Cleared after a fault as well, since StartAnswer and RepeatAnswer do nothing while it is set.
  is_walking = false;
  // Creature 2 is the last of the three; the others lead on to the next announcement.
  if (monster_number != 2) {
    HideAllUI();
    ReadyNextLapa();
  } else if (!is_judged) {
    ShowJudment();
  }
}

void AnswerSceneManager::TakeFirstStep(const std::vector<Block>& blocks,
                                       const std::vector<int>& steps) {
  // Both moves happen without a wait between them, so the marker comes to rest on the second tile,
  // though each move is reported. WalkFault has already made sure that two steps exist.
  for (std::size_t i = 0; i < 2; ++i) {
    const Block& b = blocks[static_cast<std::size_t>(steps[i])];
    MoveLapalapa(glm::vec2(b.x, b.y));
  }
  if (GuideBoard* guide = Guide()) guide->ShowOneStepInfo();
  if (AnswerUiManager* ui = Ui()) ui->ShowGoAheadPicture();
}

void AnswerSceneManager::MoveLapalapa(glm::vec2 original_pos) {
  if (!lapa_icon) return;
  const float hex = static_cast<float>(GameDefine::HEX_SIZE);
  // Map coordinates are scaled by the hex size, and map y becomes world z. The report below keeps
  // the unscaled map coordinates.
  lapa_icon->SetPosition(glm::vec3(original_pos.x * hex, kLapaHeight, original_pos.y * hex));
  Report("marker", {{"x", original_pos.x}, {"y", original_pos.y}});
}

void AnswerSceneManager::ShowWallInfo(int step, const Block& block, int id) {
  // A side without an entry in the tile's colours becomes -1, which is handed on to the guide and
  // the picture.
  const int color =
      id >= 0 && static_cast<std::size_t>(id) < block.colors.size() ? block.colors[id] : -1;
  if (GuideBoard* guide = Guide()) guide->ShowWallColorInfo(color);
  // Step 1 is the first tile left in the loop, so the flag marks the first wall of the walk.
  if (AnswerUiManager* ui = Ui()) ui->ShowWallPicture(color, step == 1);
}

float AnswerSceneManager::GetWaitingTime(const Block& next_step) {
  return next_step.isWater ? GameDefine::ANSWER_STEP_INTERVAL
                           : GameDefine::ANSWER_DISPLAY_INTERVAL_TO_FADE;
}

std::optional<int> AnswerSceneManager::GetWallIndex(const Block& current_step,
                                                    const Block& next_step) {
  // Only water tiles have a wall to name; AnswerDemo takes the empty result as a jump.
  if (!current_step.isWater) return std::nullopt;
  return GetDirectionIndex(glm::vec2(next_step.x - current_step.x, next_step.y - current_step.y));
}

int AnswerSceneManager::GetDirectionIndex(glm::vec2 direction) {
  const float dx = direction.x;
  // Numbers the six sides clockwise from the upper left, using signs only: 0, 1, 2 across the top,
  // then 3, 4, 5 from lower right to lower left. A direction of (1, 0.5) gives 2 and (0, -1) gives
  // 4. A y of exactly zero counts as the lower half.
  if (direction.y > 0.0f) return dx < 0.0f ? 0 : dx == 0.0f ? 1 : 2;
  return dx > 0.0f ? 3 : dx == 0.0f ? 4 : 5;
}

// ---------------------------------------------------------------- the end

void AnswerSceneManager::ShowJudment() {
  Report("judgment");
  // The creatures regroup as the camera moves to its fixed place, so the picture shows the
  // formation and not the row.
  if (dozo_generator) dozo_generator->SendMessage("MakeDozoFormation");
  if (AnswerUiManager* ui = Ui()) {
    ui->SwitchStepJudgment(true);
    ui->MoveDozoCameraForJudgment();
  }
}

engine::Sequence AnswerSceneManager::WaitForFlyingEnd() {
  // Counted from the answer, the beam appears at 0.7 seconds, the creatures start at 1.3, the
  // title shows at 4.3 and the end buttons come at 7.3.
  co_await engine::Seconds{0.7f};
  SetActive(ufo_beam, true);
  co_await engine::Seconds{0.6f};
  if (dozo_generator) dozo_generator->SendMessage("FlyAsOrder");
  PlaySound(kFlySound);
  // Take-offs are a second apart, so the last creature has flown for about one second when its
  // picture is hidden.
  co_await engine::Seconds{3.0f};
  // The creatures are aboard: their picture goes, the beam goes out and the
  // saucer flies off over the top of the screen.
  if (AnswerUiManager* ui = Ui()) {
    ui->SwitchStepJudgment(false);
    SetActive(ui->dozo_display, false);
  }
  SetActive(text_game_clear, true);
  PlaySound(kGameClearSound);
  SetActive(ufo_beam, false);
  if (ufo) {
    engine::TweenSpec away;
    away.property = engine::TweenProperty::LocalY;
    away.to = kUfoGoneY;
    away.duration = 1.0f;
    away.ease = engine::Ease::InQuad;
    world().Animate(ufo, away);
  }
  // Longer than the saucer's one-second flight, so it is gone from view before ShowEndButton
  // switches it off.
  co_await engine::Seconds{3.0f};
  SetActive(text_game_clear, false);
  ShowEndButton();
}

void AnswerSceneManager::StopWalk() {
  if (!is_walking) return;
  // A stopped sequence never reaches its own closing lines, so the flag, the jump guide and the
  // wall pictures are reset here.
  StopSequence(walk_);
  is_walking = false;
  SetActive(jump_guide, false);
  if (AnswerUiManager* ui = Ui()) ui->HideWallPictures();
  Report("walk_stopped", {{"dozo", dozo_number}});
}

void AnswerSceneManager::ShowAnswerButton() {
  SetActive(next_lapa_button, false);
  SetActive(back_to_menu_button, false);
  SetActive(start_button, true);
}

void AnswerSceneManager::ShowEndButton() {
  if (AnswerUiManager* ui = Ui()) {
    ui->HideAllPicturesAndBg();
    // The guidance is over: only the end buttons stay.
    SetActive(ui->step_normal, false);
  }
  // After a failure the saucer was never shown, and switching it off again changes nothing.
  SetActive(ufo, false);
  SetActive(ufo_beam, false);
  SetActive(back_to_menu_button, true);
  SetActive(reset_button, true);
  SetActive(play_again_button, true);
  Report("end");
}

// Covers the six buttons only; pictures and panels are switched through the AnswerUiManager.
void AnswerSceneManager::HideAllUI() {
  for (engine::Object* button : {start_button, repeat_button, back_to_menu_button, next_lapa_button,
                                 reset_button, play_again_button})
    SetActive(button, false);
}

void AnswerSceneManager::SetCamera() {
  engine::Object* camera = world().FindWithTag("MainCamera");
  auto* controller = camera ? camera->Get<AnswerCameraController>() : nullptr;
  // Without the controller the camera stays where the scene builder put it, and the walkthrough
  // goes on.
  if (!controller) {
    world().Log("AnswerSceneManager: no main camera with an AnswerCameraController");
    return;
  }
  controller->GotoMapCenter(GetMap());
}

void AnswerSceneManager::SavePlayedLevel() {
  engine::Object* root = world().FindWithTag("GAME_ROOT");
  if (!root) {
    world().Log("AnswerSceneManager: no GAME_ROOT; the play is not counted");
    return;
  }
  root->SendMessage("ApplySelectedParam");
  root->SendMessage("IncrementPlayCount");
}

// ---------------------------------------------------------------- helpers

const Map& AnswerSceneManager::GetMap() const {
  // Static, so that the returned reference stays valid. A missing map then looks like one with no
  // creatures, which WalkFault reports.
  static const Map kNoMap;
  return materialize_map_ ? materialize_map_->map : kNoMap;
}

// Returns the first fault found, or an empty text when the walk can run. AnswerDemo indexes
// creatures, steps and tiles without checks of its own and relies on this one.
std::string AnswerSceneManager::WalkFault(int monster_number) const {
  const Map& map = GetMap();
  if (monster_number < 0 || static_cast<std::size_t>(monster_number) >= map.monsters.size())
    return "the map has no creature " + std::to_string(monster_number) + " (it has " +
           std::to_string(map.monsters.size()) + ")";
  const std::string where = "monsters[" + std::to_string(monster_number) + "].steps";
  const std::vector<int>& steps = map.monsters[static_cast<std::size_t>(monster_number)].steps;
  if (steps.size() < 2)
    return where + ": " + std::to_string(steps.size()) + " tiles, a walk needs at least 2";
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (steps[i] < 0 || static_cast<std::size_t>(steps[i]) >= map.blocks.size())
      return where + "[" + std::to_string(i) + "]: no tile " + std::to_string(steps[i]);
  return "";
}

AnswerUiManager* AnswerSceneManager::Ui() const {
  return canvas ? canvas->Get<AnswerUiManager>() : nullptr;
}

GuideBoard* AnswerSceneManager::Guide() const {
  return guide_board ? guide_board->Get<GuideBoard>() : nullptr;
}

void AnswerSceneManager::PlaySound(int index) {
  // The index follows the order in which AddManagerSounds adds the sources, so that list and the
  // sound constants must change together.
  if (index < 0 || index >= static_cast<int>(sounds_.size())) {
    world().Log("AnswerSceneManager on '" + object()->name() + "': no sound source " +
                std::to_string(index));
    return;
  }
  sounds_[static_cast<std::size_t>(index)]->Play();
}

void AnswerSceneManager::Report(const std::string& op, nlohmann::json fields) {
  // The fields are this function's own copy; "op" is written last and replaces a field of that
  // name.
  fields["op"] = op;
  world().events().Emit("answer", fields);
}
