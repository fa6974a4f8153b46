/*
 * Gathers pointer and key events between steps and hands them over as one state. The event methods
 * set flags and add up moves; HandOver copies them out, then clears what lasts one step, while
 * `held_` and `position_` carry over.
 */
#include "engine/device_input.h"

namespace engine {

void DeviceInput::PointerDown(glm::vec2 position) {
  held_ = true;
  pressed_ = true;
  position_ = position;
}

void DeviceInput::PointerUp(glm::vec2 position) {
  // This also drops the real release that follows a LetGo.
  if (!held_) return;
  held_ = false;
  released_ = true;
  position_ = position;
}

void DeviceInput::PointerMove(glm::vec2 position, float axis) {
  position_ = position;
  axis_x_ += axis;
}

void DeviceInput::LetGo() {
  PointerUp(position_);
}

void DeviceInput::HandOver(InputState& state, const Readings& readings) {
  state.pointer_pressed = pressed_;
  state.pointer_released = released_;
  state.pointer_held = held_;
  state.pointer_position = position_;
  state.pointer_axis_x = axis_x_;
  state.space_pressed = space_;
  state.acceleration = readings.acceleration;
  // Every platform gives an attitude: a gyroscope's or the emulated head's.
  state.gyro_available = true;
  state.attitude = readings.attitude;
  state.rotation_rate = readings.rotation_rate;
  pressed_ = false;
  released_ = false;
  axis_x_ = 0.0f;
  space_ = false;
}

}  // namespace engine
