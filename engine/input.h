#pragma once

#include <functional>

#include "engine/math.h"

namespace engine {

// What the player does in one frame.
struct InputState {
  // The primary pointer: a touch or the left mouse button. Position in
  // screen pixels, origin at the bottom left.
  bool pointer_pressed = false;   // went down this frame
  bool pointer_released = false;  // went up this frame
  bool pointer_held = false;      // is down
  glm::vec2 pointer_position{0.0f};
  // Horizontal pointer movement this frame (a drag), in pointer units.
  float pointer_axis_x = 0.0f;
  bool space_pressed = false;  // the space key went down this frame
  // Accelerometer in units of gravity; lying still it reads 1 g.
  glm::vec3 acceleration{0.0f, -1.0f, 0.0f};
  // Gyroscope: the device's attitude and its rotation rate (radians/s).
  bool gyro_available = false;
  glm::quat attitude{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 rotation_rate{0.0f};
};

// Where input comes from: a scripted source in tests, devices on a desktop.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Fills `state` for frame `frame`. The one-frame flags were cleared before.
  virtual void Poll(InputState& state, long long frame) = 0;
};

// Input set by a script: a function called every frame.
class ScriptedInput : public InputSource {
 public:
  using Script = std::function<void(InputState&, long long frame)>;
  explicit ScriptedInput(Script script = nullptr) : script_(std::move(script)) {}
  void set_script(Script script) { script_ = std::move(script); }
  void Poll(InputState& state, long long frame) override {
    if (script_) script_(state, frame);
  }

 private:
  Script script_;
};

class Input {
 public:
  const InputState& state() const { return state_; }
  // Tests and drivers may change the state directly between frames.
  InputState& mutable_state() { return state_; }
  void set_source(InputSource* source) { source_ = source; }

  // The game switches the gyroscope on; it stays on.
  bool gyro_enabled() const { return gyro_enabled_; }
  void set_gyro_enabled(bool enabled) { gyro_enabled_ = enabled; }

  void BeginFrame(long long frame) {
    state_.pointer_pressed = false;
    state_.pointer_released = false;
    state_.pointer_axis_x = 0.0f;
    state_.space_pressed = false;
    if (source_) source_->Poll(state_, frame);
  }

 private:
  InputState state_;
  InputSource* source_ = nullptr;
  bool gyro_enabled_ = false;
};

}  // namespace engine
