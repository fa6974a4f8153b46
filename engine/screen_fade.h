#pragma once

#include <deque>
#include <functional>

#include <glm/glm.hpp>

namespace engine {

// The screen-fade facility: queued steps that cover the screen with a colour,
// load a scene, hold and uncover. Steps run one after another, once a frame,
// each starting in the frame after the one before ended; a load runs in the
// same frame as the cover that ends before it.
class ScreenFade {
 public:
  enum class Kind { Cover, Load, Hold, Uncover };
  struct Step {
    Kind kind;
    float seconds = 0.0f;  // cover, hold, uncover
    int scene = 0;         // load
  };

  void Queue(const Step& step) { steps_.push_back(step); }
  void set_colour(glm::vec4 colour) { colour_ = colour; }
  // 0: the screen is clear; 1: fully covered.
  float cover() const { return cover_; }
  glm::vec4 colour() const { return colour_; }
  bool busy() const { return !steps_.empty(); }
  void Clear() {
    steps_.clear();
    held_ = 0.0f;
  }

  // Runs this frame's part of the steps; `load` loads a scene.
  void Tick(float delta_time, const std::function<void(int scene)>& load);

 private:
  std::deque<Step> steps_;
  float cover_ = 0.0f;
  float held_ = 0.0f;
  glm::vec4 colour_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
