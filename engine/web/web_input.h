#pragma once

#include "engine/desktop/emulated_sensors.h"
#include "engine/device_input.h"
#include "engine/input.h"
#include "engine/viewer/head_tracker.h"

namespace engine::web {

// The browser's devices as the game's input: the mouse or the first finger
// as the primary pointer, the keyboard, and the phone's motion sensors from
// the device orientation and motion events. Until the first orientation
// event the head is emulated as on the desktop (right-button drag, arrow
// keys); until the first motion event with gravity, J (or a tap in the
// cardboard view) jumps. R, or a long touch in the cardboard view, recentres
// the view.
class WebInput : public InputSource {
 public:
  static constexpr float kAxisPerPixel = 0.1f;
  static constexpr float kHeadDegreesPerPixel = 0.25f;
  static constexpr float kHeadKeyYawSpeed = 90.0f;
  static constexpr float kHeadKeyPitchSpeed = 60.0f;

  WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;
  ~WebInput() override;

  // Listens to the canvas (a CSS selector such as "#canvas") and the window.
  void Listen(const char* canvas);

  // Canvas pixels per CSS pixel, and the canvas's height in pixels, to turn
  // the browser's top-left CSS positions into the game's bottom-left ones.
  void set_canvas(float pixels_per_css_pixel, int height) {
    pixel_ratio_ = pixels_per_css_pixel;
    height_ = height;
  }
  // In the cardboard view pointer positions are taken within the eye.
  void set_cardboard_view(bool on, int eye_width) {
    cardboard_ = on;
    eye_width_ = eye_width;
  }

  // The browser's events (CSS pixels from the canvas's top left).
  void PointerDown(float css_x, float css_y);
  void PointerUp(float css_x, float css_y);
  void PointerMove(float css_x, float css_y, float css_dx, float css_dy, bool right_held);
  void Space() { device_.SpacePressed(); }
  void Jump() { jump_.Start(); }
  void ArrowKey(int yaw, int pitch, bool down);
  void LostFocus();
  void Recentre();
  void Orientation(double alpha, double beta, double gamma, double screen_angle);
  void Motion(double ax, double ay, double az, double rate_alpha, double rate_beta,
              double rate_gamma);

  bool has_orientation() const { return has_orientation_; }
  bool has_accelerometer() const { return has_accelerometer_; }

  // Once a frame before the world steps: held keys turn the head and the
  // rotation rate is worked out.
  void Advance(float dt);
  void Poll(InputState& state, long long frame) override;
  // Just before drawing: the turn of the head since the frame's step read it.
  glm::quat LateHeadTurn() const;

 private:
  glm::vec2 ToScreen(float css_x, float css_y) const;

  float pixel_ratio_ = 1.0f;
  int height_ = 720;
  bool cardboard_ = false;
  int eye_width_ = 640;

  DeviceInput device_;
  int yaw_keys_[2] = {0, 0};    // left, right held
  int pitch_keys_[2] = {0, 0};  // up, down held

  desktop::EmulatedHead head_;
  desktop::EmulatedJump jump_;
  bool has_orientation_ = false;
  bool has_accelerometer_ = false;
  bool has_rate_ = false;
  viewer::HeadTracker tracker_;
  viewer::LongTouch long_touch_;
  double orientation_at_ms_ = -1.0;
  glm::vec3 rest_acceleration_{0.0f, -1.0f, 0.0f};
  glm::quat attitude_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 rotation_rate_{0.0f};
  glm::vec3 sensed_rate_{0.0f};
  glm::quat last_attitude_{1.0f, 0.0f, 0.0f, 0.0f};
  bool listening_ = false;
};

}  // namespace engine::web
