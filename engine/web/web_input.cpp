/*
 * Turns browser events into the game's pointer, head and motion input. Listen registers the
 * callbacks, which pass each event to the WebInput given as user data; its handlers store the
 * latest state. Advance then settles the head's attitude and rotation rate from that state, and
 * Poll hands them to the game with the pointer and acceleration. Once a usable orientation event
 * has come, the sensor steers the head and the mouse and arrow keys no longer do.
 */
#include "engine/web/web_input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/math.h"
#include "engine/web/device_sensors.h"

namespace engine::web {

namespace {

WebInput* Self(void* user_data) {
  return static_cast<WebInput*>(user_data);
}

// Bit 2 of `buttons` is the right button being held during a move, while `button` names the one
// that changed. Returning true suppresses the browser's default action.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user_data) {
  WebInput* input = Self(user_data);
  const float x = static_cast<float>(e->targetX), y = static_cast<float>(e->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0) input->PointerDown(x, y);
  if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0) input->PointerUp(x, y);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
    input->PointerMove(x, y, static_cast<float>(e->movementX), static_cast<float>(e->movementY),
                       (e->buttons & 2) != 0);
  // The right button turns the head: no menu of the browser's.
  return e->button == 2 ? EM_TRUE : EM_FALSE;
}

// The first finger is the pointer; the touch's own mouse events are not
// wanted, so the touches are taken (true).
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user_data) {
  // Identifier of the finger acting as pointer, -1 for none. If a second finger lands while the
  // first is down it is ignored, and it stays ignored after the first lifts; only a new touch
  // start can take over.
  static long finger = -1;
  WebInput* input = Self(user_data);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const float x = static_cast<float>(t.targetX), y = static_cast<float>(t.targetY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && finger < 0) {
      finger = t.identifier;
      input->PointerDown(x, y);
    } else if (t.identifier == finger && type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      input->PointerMove(x, y, 0.0f, 0.0f, false);
    } else if (t.identifier == finger &&
               (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL)) {
      finger = -1;
      input->PointerUp(x, y);
    }
  }
  return EM_TRUE;
}

// Keys go by their physical place, whatever the layout. Auto-repeat must not trigger an action
// again, but is still reported as handled so the page does not scroll on Space. Arrows need no
// such test, as they only set a held state.
EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user_data) {
  WebInput* input = Self(user_data);
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  const std::string code = e->code;
  if (code == "Space") {
    if (down && !e->repeat) input->Space();
    return EM_TRUE;
  }
  if (code == "KeyJ") {
    if (down && !e->repeat) input->Jump();
    return EM_TRUE;
  }
  if (code == "KeyR") {
    if (down && !e->repeat) input->Recentre();
    return EM_TRUE;
  }
  if (code == "ArrowLeft")
    input->ArrowKey(-1, 0, down);
  else if (code == "ArrowRight")
    input->ArrowKey(1, 0, down);
  else if (code == "ArrowUp")
    input->ArrowKey(0, -1, down);
  else if (code == "ArrowDown")
    input->ArrowKey(0, 1, down);
  else
    return EM_FALSE;
  return EM_TRUE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user_data) {
  Self(user_data)->LostFocus();
  return EM_FALSE;
}

// Without a known orientation the screen counts as unturned.
double ScreenAngle() {
  EmscriptenOrientationChangeEvent status;
  if (emscripten_get_orientation_status(&status) != EMSCRIPTEN_RESULT_SUCCESS) return 0.0;
  return static_cast<double>(status.orientationAngle);
}

EM_BOOL OnOrientation(int, const EmscriptenDeviceOrientationEvent* e, void* user_data) {
  Self(user_data)->Orientation(e->alpha, e->beta, e->gamma, ScreenAngle());
  return EM_FALSE;
}

EM_BOOL OnMotion(int, const EmscriptenDeviceMotionEvent* e, void* user_data) {
  // The browser library fills the values but leaves supportedFields as it
  // found the memory: a field the browser lacks arrives as NaN instead, and
  // Motion keeps only finite readings.
  Self(user_data)->Motion(e->accelerationIncludingGravityX, e->accelerationIncludingGravityY,
                          e->accelerationIncludingGravityZ, e->rotationRateAlpha,
                          e->rotationRateBeta, e->rotationRateGamma);
  return EM_FALSE;
}

// The rotation rate (radians per second, in the attitude's own frame) that
// turns `from` into `to` in `dt` seconds.
glm::vec3 RateBetween(const glm::quat& from, const glm::quat& to, float dt) {
  // No time has passed, so there is no rate, and the division below is avoided.
  if (dt <= 0.0f) return glm::vec3(0.0f);
  glm::quat delta = glm::inverse(from) * to;
  // A quaternion and its negative are the same rotation; the one with positive w gives the shorter
  // way round.
  if (delta.w < 0.0f) delta = -delta;
  // Rounding can push w just past 1, where acos would return NaN.
  const float angle = 2.0f * std::acos(std::clamp(delta.w, -1.0f, 1.0f));
  const glm::vec3 axis(delta.x, delta.y, delta.z);
  const float length = glm::length(axis);
  // A turn of 1 degree (0.01745 rad) in 0.02 s gives about 0.87 rad/s along the axis. With almost
  // no turn the axis has no usable direction, so the rate is zero.
  return length > 1e-7f ? axis / length * (angle / dt) : glm::vec3(0.0f);
}

}  // namespace

// Both attitudes start equal, so the first Advance does not see a jump from an unset value.
WebInput::WebInput() : attitude_(head_.Attitude()), last_attitude_(head_.Attitude()) {}

WebInput::~WebInput() {
  if (!listening_) return;
  // The callbacks hold this object's address, so they must be gone before it is.
  emscripten_html5_remove_all_event_listeners();
}

// The object must stay at its address from here on. Mouse releases are heard on the window so that
// a drag ending outside the canvas still ends, and keys so that the canvas needs no focus.
void WebInput::Listen(const char* canvas) {
  listening_ = true;
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(canvas, this, EM_TRUE, OnMouse);
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnBlur);
  emscripten_set_deviceorientation_callback(this, EM_TRUE, OnOrientation);
  emscripten_set_devicemotion_callback(this, EM_TRUE, OnMotion);
}

// Goes from CSS pixels, counted from the top, to device pixels, counted from the bottom. In the
// viewer both halves fold onto one eye: with ratio 2, height 720 and eye width 640, CSS (500, 100)
// becomes (1000, 520) and then (360, 520).
glm::vec2 WebInput::ToScreen(float css_x, float css_y) const {
  glm::vec2 p(css_x * pixel_ratio_, static_cast<float>(height_) - css_y * pixel_ratio_);
  if (cardboard_ && eye_width_ > 0) p.x = std::fmod(p.x, static_cast<float>(eye_width_));
  return p;
}

void WebInput::PointerDown(float css_x, float css_y) {
  device_.PointerDown(ToScreen(css_x, css_y));
  // In the viewer without an accelerometer, a tap starts the jump that Poll mixes into the
  // acceleration.
  if (cardboard_ && !has_accelerometer_) jump_.Start();
}

void WebInput::PointerUp(float css_x, float css_y) {
  device_.PointerUp(ToScreen(css_x, css_y));
}

void WebInput::PointerMove(float css_x, float css_y, float css_dx, float css_dy, bool right_held) {
  device_.PointerMove(ToScreen(css_x, css_y), css_dx * pixel_ratio_ * kAxisPerPixel);
  // Touch moves arrive with zero deltas and no right button, so only the mouse turns the head
  // here.
  if (right_held && !has_orientation_)
    head_.Turn(css_dx * pixel_ratio_ * kHeadDegreesPerPixel,
               css_dy * pixel_ratio_ * kHeadDegreesPerPixel);
}

// Slot 0 is left or up, slot 1 right or down. Advance takes their difference, so opposite keys
// held together cancel out.
void WebInput::ArrowKey(int yaw, int pitch, bool down) {
  if (yaw != 0) yaw_keys_[yaw > 0 ? 1 : 0] = down ? 1 : 0;
  if (pitch != 0) pitch_keys_[pitch > 0 ? 1 : 0] = down ? 1 : 0;
}

void WebInput::LostFocus() {
  // A key released while the window lacks focus sends no event here, so it would stay held and
  // keep turning the head.
  yaw_keys_[0] = yaw_keys_[1] = pitch_keys_[0] = pitch_keys_[1] = 0;
  device_.LetGo();
}

void WebInput::Orientation(double alpha, double beta, double gamma, double screen_angle) {
  // A desktop browser may send one event without angles.
  if (!std::isfinite(alpha) || !std::isfinite(beta) || !std::isfinite(gamma)) return;
  const glm::quat raw =
      desktop::DeviceAttitude(HeadFromDeviceOrientation(alpha, beta, gamma, screen_angle));
  const double now = emscripten_get_now();
  // The first event has no predecessor and counts as 0 s. Later gaps are capped: after a 3 s pause
  // the tracker is told 0.1 s.
  const float dt = orientation_at_ms_ < 0.0
                       ? 0.0f
                       : std::min(0.1f, static_cast<float>((now - orientation_at_ms_) / 1000.0));
  orientation_at_ms_ = now;
  tracker_.SetAttitude(raw, dt);
  if (!has_orientation_) {
    // The view starts ahead, wherever the player faces.
    has_orientation_ = true;
    // Must follow SetAttitude, so that the tracker has a real attitude to centre on.
    tracker_.Recentre();
  }
}

void WebInput::Recentre() {
  if (has_orientation_) {
    tracker_.Recentre();
  } else {
    head_.Recentre();
  }
}

// The identity rotation means no correction when no sensor drives the view.
glm::quat WebInput::LateHeadTurn() const {
  return has_orientation_ ? tracker_.LateTurn() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void WebInput::Motion(double ax, double ay, double az, double rate_alpha, double rate_beta,
                      double rate_gamma) {
  // Acceleration and rate are judged separately, since a device may have only one. A single bad
  // component drops its whole group, and the earlier reading stays.
  if (std::isfinite(ax) && std::isfinite(ay) && std::isfinite(az)) {
    rest_acceleration_ = AccelerationFromDeviceMotion(ax, ay, az);
    has_accelerometer_ = true;
  }
  if (std::isfinite(rate_alpha) && std::isfinite(rate_beta) && std::isfinite(rate_gamma)) {
    sensed_rate_ = RotationRateFromDeviceMotion(rate_alpha, rate_beta, rate_gamma);
    has_rate_ = true;
  }
}

void WebInput::Advance(float dt) {
  if (has_orientation_) {
    attitude_ = tracker_.attitude();
  } else {
    const float yaw = static_cast<float>(yaw_keys_[1] - yaw_keys_[0]);
    const float pitch = static_cast<float>(pitch_keys_[1] - pitch_keys_[0]);
    head_.Turn(yaw * kHeadKeyYawSpeed * dt, pitch * kHeadKeyPitchSpeed * dt);
    attitude_ = head_.Attitude();
  }
  // A gyroscope's reading is preferred; otherwise the rate comes from the change since the last
  // Advance, so last_attitude_ may only be updated afterwards.
  rotation_rate_ = has_rate_ ? sensed_rate_ : RateBetween(last_attitude_, attitude_, dt);
  last_attitude_ = attitude_;
  // attitude_ is already set for this call, so a recentring by long touch shows from the next
  // Advance.
  if (cardboard_ && long_touch_.Update(device_.held(), device_.position(), dt)) Recentre();
}

void WebInput::Poll(InputState& state, long long) {
  // Hands over what the latest Advance settled; the acceleration is the last reading, or its
  // initial value, passed through jump_.
  device_.HandOver(state, {jump_.Next(rest_acceleration_), attitude_, rotation_rate_});
  tracker_.MarkStep();
}

}  // namespace engine::web
