#pragma once

#include "engine/behaviour.h"

namespace engine {
class Text3D;
}

// Makes a three-dimensional text pulse: white, its opacity swinging between
// 0.6 and 1.0 once every 31.4 frames, so the pulse follows the frame rate.
class TextBlinking : public engine::Behaviour {
 public:
  // The text on this object, taken when it starts.
  engine::Text3D* text_mesh = nullptr;

  void OnSceneStart() override;
  void OnFrame() override;

  // The opacity at frame `frame` since the game started.
  static float Alpha(long long frame);
};
