/*
 * Pictures are switched by the alpha of their image, panels by activating the whole object, and
 * voices play from the sound sources on a picture's object. OnSceneStart has to run before the
 * first wall is shown, because it records the x each slide ends at. Showing a wall first clears
 * the other walls and the forward sign, while showing the forward sign clears nothing.
 */
#include "game/answer/AnswerUiManager.h"

#include <string>
#include <vector>

#include "engine/world.h"

namespace {

void SetActive(engine::Object* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void AnswerUiManager::OnSceneStart() {
  // Read before any slide runs, since a slide moves the same local x and would spoil the value. A
  // missing wall keeps 0.
  for (std::size_t i = 0; i < walls.size(); ++i)
    wall_rest_x_[i] = walls[i] ? walls[i]->LocalPosition().x : 0.0f;
  HideAllPictures();
  SwitchStepJudgment(false);
  // The opening panel says it first; the column repeats it from the first
  // creature on.
  SetActive(step_normal, false);
}

const engine::MessageTable* AnswerUiManager::Messages() const {
  // Static, so the returned pointer stays valid after the call.
  static const engine::MessageTable table = {
      {"HideAllJudgmentButtons", engine::Handler(&AnswerUiManager::HideAllJudgmentButtons)},
  };
  return &table;
}

void AnswerUiManager::HideAllPictures() {
  HideWalls();
  SetActive(dozo_display, false);
  SetPictureShown(go_ahead, false);
}

void AnswerUiManager::HideWallPictures() {
  HideWalls();
  SetPictureShown(go_ahead, false);
}

void AnswerUiManager::HideAllPicturesAndBg() {
  HideWalls();
  SetActive(dozo_display, false);
  SetPictureShown(bg, false);
}

void AnswerUiManager::ShowWallPicture(int color, bool is_first_color) {
  HideWallPictures();
  // The old pictures are already hidden here, so an unknown colour leaves no wall on the screen.
  if (color < 0 || color >= static_cast<int>(walls.size()) || !walls[color]) {
    world().Log("AnswerUiManager: no wall picture for colour " + std::to_string(color));
    return;
  }
  engine::Object* wall = walls[color];
  SetPictureShown(wall, true);
  engine::TweenSpec slide;
  slide.property = engine::TweenProperty::LocalX;
  slide.from = kSlideInFromX;
  slide.to = wall_rest_x_[color];
  slide.duration = kSlideInTime;
  slide.ease = engine::Ease::OutCubic;
  world().Animate(wall, slide);
  PlayVoice(wall, is_first_color ? kFirstColorVoice : kLaterColorVoice);
}

void AnswerUiManager::ShowGoAheadPicture() {
  PlayVoice(go_ahead, 0);
  SetPictureShown(go_ahead, true);
}

void AnswerUiManager::ShowDozoDozoPicture(int dizuradu_number) {
  SetActive(dozo_display, true);
  // The panel is switched on even for a repeated creature, but the camera and number stay put. At
  // start the previous number is -1, so creature 0 passes and its label reads "1".
  if (dizuradu_number == previous_dozo_number) return;
  if (dozo_camera) dozo_camera->SendMessage("SetDozoPosition", static_cast<float>(dizuradu_number));
  previous_dozo_number = dizuradu_number;
  // The creature's own number, counted from 1.
  if (auto* label = dozo_id_text ? dozo_id_text->Get<engine::Label>() : nullptr)
    label->text = std::to_string(dizuradu_number + 1);
}

void AnswerUiManager::SwitchStepJudgment(bool is_enabled) {
  SetActive(step_normal, !is_enabled);
  SetActive(step_judgment, is_enabled);
}

void AnswerUiManager::MoveDozoCameraForJudgment() {
  if (dozo_camera) dozo_camera->SendMessage("MoveDozoClearPosition");
}

void AnswerUiManager::HideAllJudgmentButtons() {
  SetActive(btn_yes, false);
  SetActive(btn_no, false);
  SetActive(btn_last_repeat, false);
}

void AnswerUiManager::SetPictureShown(engine::Object* object, bool shown) {
  // Writes full or zero alpha, so a half-transparent picture does not get its own alpha back.
  // Objects without an image are ignored.
  if (auto* image = object ? object->Get<engine::Image>() : nullptr)
    image->colour.a = shown ? 1.0f : 0.0f;
}

bool AnswerUiManager::IsPictureShown(const engine::Object* object) {
  const auto* image = object ? object->Get<engine::Image>() : nullptr;
  return image && image->colour.a > 0.0f;
}

void AnswerUiManager::HideWalls() {
  for (engine::Object* wall : walls) SetPictureShown(wall, false);
}

// The index counts the sound sources on the object in the order GetAll returns them, so that order
// decides which voice is heard.
void AnswerUiManager::PlayVoice(engine::Object* object, int index) {
  if (!object) return;
  const std::vector<engine::SoundSource*> voices = object->GetAll<engine::SoundSource>();
  if (index < 0 || index >= static_cast<int>(voices.size())) {
    world().Log("AnswerUiManager: '" + object->name() + "' has no voice " + std::to_string(index));
    return;
  }
  voices[static_cast<std::size_t>(index)]->Play();
}
