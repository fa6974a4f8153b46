#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/sequence.h"

// The guide text of the answer walkthrough: "One step forward", "To the red
// wall", "Stop there!" on the label it sits on, each emptied again after a
// while. Every text starts its own clearing timer; a timer empties the label
// whatever it shows by then, and no timer is ever cancelled.
class GuideBoard : public engine::Behaviour {
 public:
  static constexpr float kOneStepShowTime = 4.5f;
  static constexpr float kWallColorShowTime = 3.5f;
  static constexpr float kStopShowTime = 2.5f;

  void OnSceneStart() override;
  void OnDisable() override;

  void ShowOneStepInfo();
  // `color` is a GameDefine::COLOR value; any other value shows "NOT_SET".
  void ShowWallColorInfo(int color);
  void ShowStopInfo();

  // The text that names the wall of `color`; starts its clearing timer.
  std::string GetMessage(int color);
  // Waits `waiting_time` seconds, then empties the label.
  engine::Sequence ResetText(float waiting_time);

 private:
  void Write(const std::string& text);
};
