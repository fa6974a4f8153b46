#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/components.h"

// The narration of the practice (map 0): every 8 s a line is shown and
// spoken, from the above-water list while the player is above the water and
// from the under-water list otherwise. Each list goes on where it stopped and
// starts again after its sixth line; an under-water line stands near the top
// of the view instead of the bottom. Outside the practice it removes itself.
class Tutorial : public engine::Behaviour {
 public:
  static constexpr int kLinesPerList = 6;
  static constexpr float kFirstLineDelay = 2.0f;
  static constexpr float kLineShown = 6.0f;
  static constexpr float kLineGap = 2.0f;

  std::int32_t up_num = 0;
  std::int32_t under_num = 0;
  engine::Object* player = nullptr;
  // Clips 0 to 5 speak the above-water lines, 6 to 11 the under-water ones
  // (set in the scene).
  std::vector<std::string> voices;

  void OnSceneStart() override;

  void UpdateText();
  void StartFade();
  std::vector<std::string> GetUpWaterScripts() const;
  std::vector<std::string> GetUnderWaterScripts() const;

 private:
  engine::Sequence TutorialSequence();
  void Show(const char* list, int line, const std::string& text, int voice);

  engine::Label* label_ = nullptr;
  engine::SoundSource* audio_ = nullptr;
  // Where the line stands above the water (near the bottom of the view).
  engine::UiRect* rect_ = nullptr;
  glm::vec2 below_anchor_{0.5f, 0.0f};
  glm::vec2 below_place_{0.0f};
};
