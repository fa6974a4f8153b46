#pragma once

#include <SDL.h>

#include "engine/desktop/emulated_sensors.h"
#include "engine/device_input.h"
#include "engine/input.h"
#include "engine/viewer/eye_layout.h"
#include "engine/viewer/head_tracker.h"

namespace engine::desktop {

// The devices of a desktop or a phone as the game's input: the mouse or the
// first finger as the primary pointer, the keyboard, and the accelerometer
// and gyroscope where the device has them. Without a gyroscope the head is
// turned with the right mouse button held or the arrow keys; without an
// accelerometer the J key (or a tap in the cardboard view) jumps. The R key,
// or a long touch in the cardboard view, recentres the head: the view looks
// ahead again, its tilt kept.
class SdlInput : public InputSource {
 public:
  // Pointer units per pixel of the horizontal pointer axis.
  static constexpr float kAxisPerPixel = 0.1f;
  // Head turning: degrees per pixel of a right-button drag, and degrees per
  // second while an arrow key is held.
  static constexpr float kHeadDegreesPerPixel = 0.25f;
  static constexpr float kHeadKeyYawSpeed = 90.0f;
  static constexpr float kHeadKeyPitchSpeed = 60.0f;

  SdlInput() : attitude_(head_.Attitude()) {}
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;
  ~SdlInput() override;

  // Opens the accelerometer and gyroscope if there are any (SDL's sensor
  // subsystem must be up; without it the emulations are used).
  void OpenSensors();
  bool has_accelerometer() const { return accelerometer_ != nullptr; }
  bool has_gyroscope() const { return gyroscope_ != nullptr; }

  // The window's size in pixels, to turn SDL's top-left positions into the
  // game's bottom-left ones.
  void set_screen_size(glm::ivec2 size) { screen_ = size; }
  // In the cardboard view the overlay is drawn once per eye, through its
  // lens: a touch is taken to the overlay's point that it shows.
  void set_cardboard_view(bool on) { cardboard_ = on; }
  void set_viewer_layout(const viewer::ViewerLayout& layout) { layout_ = layout; }

  // Takes one event; true when it was an input event used here.
  bool HandleEvent(const SDL_Event& event);
  // Once a frame before the world steps: held keys turn the head, the
  // sensors are read, the rotation rate is worked out.
  void Advance(float dt);
  void Poll(InputState& state, long long frame) override;
  // Turns the head's heading back to straight ahead.
  void Recentre();
  // Just before drawing: reads the gyroscope again and gives the turn of
  // the head since the frame's step read it (none without a gyroscope).
  glm::quat LateHeadTurn();

  EmulatedHead& head() { return head_; }
  EmulatedJump& jump() { return jump_; }

 private:
  glm::vec2 ToScreen(float x, float y) const;
  void PointerDown(glm::vec2 position);
  // Sums the gyroscope's newest rate over the time since the last reading.
  void ReadGyroscope();

  glm::ivec2 screen_{1280, 720};
  bool cardboard_ = false;
  viewer::ViewerLayout layout_;

  DeviceInput device_;
  SDL_FingerID finger_ = 0;
  bool finger_down_ = false;
  bool right_held_ = false;

  EmulatedHead head_;
  EmulatedJump jump_;
  glm::vec3 rest_acceleration_{0.0f, -1.0f, 0.0f};
  glm::quat attitude_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 rotation_rate_{0.0f};
  viewer::HeadTracker tracker_;
  viewer::LongTouch long_touch_;
  // When the gyroscope's rate was last summed (SDL's performance counter).
  Uint64 gyro_read_at_ = 0;

  SDL_Sensor* accelerometer_ = nullptr;
  SDL_Sensor* gyroscope_ = nullptr;
};

}  // namespace engine::desktop
