#pragma once

#include <array>

#include "engine/behaviour.h"

// The pictures and panels of the answer walkthrough on the screen overlay:
// the wall to head for, the one-step-forward sign, the creature picture
// filmed by the creature camera, and the switch between the step panel and
// the judgment panel. It plays the voices that go with the pictures and
// decides nothing about the walk.
//
// Showing or hiding a picture switches only its picture, so that its object
// stays active and its voices can still play; a panel is switched as a whole.
class AnswerUiManager : public engine::Behaviour {
 public:
  // Where a wall picture slides in from, in local x.
  static constexpr float kSlideInFromX = 1000.0f;
  static constexpr float kSlideInTime = 1.0f;
  // The voices of a wall picture: right after the first step, and later.
  static constexpr int kFirstColorVoice = 0;
  static constexpr int kLaterColorVoice = 1;

  // By GameDefine::COLOR: BLACK, BLUE, GREEN, RED, WHITE, YELLOW. Each has a
  // picture and the two voices above.
  std::array<engine::Object*, 6> walls{};
  // The creature picture panel, rendered by dozo_camera.
  engine::Object* dozo_display = nullptr;
  // The background picture of the step display.
  engine::Object* bg = nullptr;
  // The one-step-forward picture, with its voice.
  engine::Object* go_ahead = nullptr;
  // The camera that films the creature line-up (AnswerDozoCameraManager).
  engine::Object* dozo_camera = nullptr;
  engine::Object* step_normal = nullptr;
  engine::Object* step_judgment = nullptr;
  engine::Object* btn_yes = nullptr;
  engine::Object* btn_no = nullptr;
  engine::Object* btn_last_repeat = nullptr;
  // The number badge on the creature picture, and its label. The badge
  // gives way to the saucer in the rescue.
  engine::Object* dozo_badge = nullptr;
  engine::Object* dozo_id_text = nullptr;
  // The creature last shown on the picture; -1 at start.
  int previous_dozo_number = -1;

  void OnSceneStart() override;
  const engine::MessageTable* Messages() const override;

  void HideAllPictures();
  void HideWallPictures();
  void HideAllPicturesAndBg();
  void ShowWallPicture(int color, bool is_first_color);
  void ShowGoAheadPicture();
  void ShowDozoDozoPicture(int dizuradu_number);
  void SwitchStepJudgment(bool is_enabled);
  void MoveDozoCameraForJudgment();
  void HideAllJudgmentButtons();

  // Shows or hides the picture of `object` (the object stays as it is).
  static void SetPictureShown(engine::Object* object, bool shown);
  static bool IsPictureShown(const engine::Object* object);

 private:
  void HideWalls();
  void PlayVoice(engine::Object* object, int index);
  // The resting local x of each wall picture, taken when the scene starts.
  std::array<float, 6> wall_rest_x_{};
};
