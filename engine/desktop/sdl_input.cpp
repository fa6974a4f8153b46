/*
 * Turns SDL events, held keys and sensor readings into the state that the game polls. HandleEvent
 * passes pointer and key presses to device_ as they arrive; Advance then works out the head's
 * attitude and rotation rate, from the gyroscope if one is open and otherwise from the emulated
 * head. Poll hands all of it over for a step and marks the tracker, and LateHeadTurn measures the
 * turn since that mark just before drawing. A frame therefore runs events, Advance, Poll,
 * LateHeadTurn.
 */
#include "engine/desktop/sdl_input.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {

SdlInput::~SdlInput() {
  if (accelerometer_) SDL_SensorClose(accelerometer_);
  if (gyroscope_) SDL_SensorClose(gyroscope_);
}

void SdlInput::OpenSensors() {
  if (SDL_WasInit(SDL_INIT_SENSOR) == 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    const SDL_SensorType type = SDL_SensorGetDeviceType(i);
    // The first sensor of each kind that opens is kept; a failed open leaves the pointer null, so
    // a later one of that kind is tried.
    if (type == SDL_SENSOR_ACCEL && accelerometer_ == nullptr) accelerometer_ = SDL_SensorOpen(i);
    if (type == SDL_SENSOR_GYRO && gyroscope_ == nullptr) gyroscope_ = SDL_SensorOpen(i);
  }
}

glm::vec2 SdlInput::ToScreen(float x, float y) const {
  // SDL counts y downwards: on a screen 720 high, 100 from the top becomes 620 from the bottom.
  glm::vec2 p(x, static_cast<float>(screen_.y) - y);
  // While the layout reports a problem the position stays the plain screen point.
  if (cardboard_ && layout_.problem.empty()) p = layout_.OverlayAt(p, viewer::kOverlayDepth);
  return p;
}

void SdlInput::PointerDown(glm::vec2 position) {
  device_.PointerDown(position);
  // The press still reaches the game as a pointer press; the jump comes on top of it.
  if (cardboard_ && accelerometer_ == nullptr) jump_.Start();
}

bool SdlInput::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // the finger events have it
      if (e.button.button == SDL_BUTTON_LEFT)
        PointerDown(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      if (e.button.button == SDL_BUTTON_RIGHT) right_held_ = true;
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      if (e.button.button == SDL_BUTTON_LEFT)
        device_.PointerUp(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      if (e.button.button == SDL_BUTTON_RIGHT) right_held_ = false;
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      device_.PointerMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                          static_cast<float>(e.motion.xrel) * kAxisPerPixel);
      // With a gyroscope Advance takes nothing from head_, so a drag would have no effect. Without
      // one, 40 pixels turn the head by 10 degrees.
      if (right_held_ && gyroscope_ == nullptr)
        head_.Turn(static_cast<float>(e.motion.xrel) * kHeadDegreesPerPixel,
                   static_cast<float>(e.motion.yrel) * kHeadDegreesPerPixel);
      return true;
    case SDL_FINGERDOWN:
      // One finger is the pointer until it lifts; others are swallowed, and the id check below
      // keeps their moves and lifts from disturbing it.
      if (finger_down_) return true;
      finger_down_ = true;
      finger_ = e.tfinger.fingerId;
      // Finger positions are fractions of the window: x = 0.5 on a width of 1280 is pixel 640.
      PointerDown(ToScreen(e.tfinger.x * screen_.x, e.tfinger.y * screen_.y));
      return true;
    case SDL_FINGERUP:
      if (!finger_down_ || e.tfinger.fingerId != finger_) return true;
      finger_down_ = false;
      device_.PointerUp(ToScreen(e.tfinger.x * screen_.x, e.tfinger.y * screen_.y));
      return true;
    case SDL_FINGERMOTION:
      if (!finger_down_ || e.tfinger.fingerId != finger_) return true;
      device_.PointerMove(ToScreen(e.tfinger.x * screen_.x, e.tfinger.y * screen_.y),
                          e.tfinger.dx * screen_.x * kAxisPerPixel);
      return true;
    case SDL_KEYDOWN:
      // Repeats of the keys used here are claimed but do nothing, so holding one down counts as a
      // single press.
      if (e.key.repeat)
        return e.key.keysym.sym == SDLK_SPACE || e.key.keysym.sym == SDLK_j ||
               e.key.keysym.sym == SDLK_r;
      if (e.key.keysym.sym == SDLK_SPACE) {
        device_.SpacePressed();
        return true;
      }
      if (e.key.keysym.sym == SDLK_j) {
        jump_.Start();
        return true;
      }
      if (e.key.keysym.sym == SDLK_r) {
        Recentre();
        return true;
      }
      return false;
    case SDL_WINDOWEVENT:
      // The button's release may go to another window, so what is held is let go now; otherwise
      // the head would go on turning with the mouse. False is returned because this is not an
      // input event.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        right_held_ = false;
        device_.LetGo();
      }
      return false;
    default:
      return false;
  }
}

void SdlInput::Advance(float dt) {
  if (gyroscope_ == nullptr) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    if (keys != nullptr) {
      // Each key reads 0 or 1, so opposite keys cancel out. The right arrow held for a 1/60 s
      // frame turns the head 1.5 degrees.
      const float yaw = static_cast<float>(keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]);
      const float pitch = static_cast<float>(keys[SDL_SCANCODE_DOWN] - keys[SDL_SCANCODE_UP]);
      head_.Turn(yaw * kHeadKeyYawSpeed * dt, pitch * kHeadKeyPitchSpeed * dt);
    }
    attitude_ = head_.Attitude();
    // Read after the key turn above, so that the rate can cover this frame's turning by both mouse
    // and keys.
    rotation_rate_ = head_.RotationRate(dt);
  } else {
    ReadGyroscope();
    attitude_ = tracker_.attitude();
  }
  // Comes after attitude_ is set, because Recentre writes it again and the coming step should see
  // the recentred one.
  if (cardboard_ && long_touch_.Update(device_.held(), device_.position(), dt)) Recentre();
  if (accelerometer_ != nullptr) {
    float a[3] = {0.0f, 0.0f, 0.0f};
    // SDL gives metres per second squared; divided by standard gravity, a device at rest reads a
    // vector about 1 long. A failed read keeps the last value.
    if (SDL_SensorGetData(accelerometer_, a, 3) == 0)
      rest_acceleration_ = glm::vec3(a[0], a[1], a[2]) / SDL_STANDARD_GRAVITY;
  }
}

void SdlInput::ReadGyroscope() {
  // SDL reports the rate only: the attitude is its sum over time, starting
  // from looking ahead.
  const Uint64 now = SDL_GetPerformanceCounter();
  // The first reading has no earlier one to measure from, so it adds no turn.
  const float seconds =
      gyro_read_at_ == 0 ? 0.0f
                         : static_cast<float>(static_cast<double>(now - gyro_read_at_) /
                                              static_cast<double>(SDL_GetPerformanceFrequency()));
  gyro_read_at_ = now;
  float rate[3] = {0.0f, 0.0f, 0.0f};
  // When the read fails the last known rate is summed on.
  if (SDL_SensorGetData(gyroscope_, rate, 3) == 0)
    rotation_rate_ = glm::vec3(rate[0], rate[1], rate[2]);
  // A stall (the window dragged, a breakpoint) is not a turn.
  tracker_.AddRate(rotation_rate_, std::min(seconds, 0.1f));
}

void SdlInput::Recentre() {
  if (gyroscope_ != nullptr) {
    tracker_.Recentre();
    // Refreshed at once, so a Poll before the next Advance already gets the recentred attitude.
    attitude_ = tracker_.attitude();
  } else {
    head_.Recentre();
    attitude_ = head_.Attitude();
  }
}

glm::quat SdlInput::LateHeadTurn() {
  if (gyroscope_ == nullptr) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // Fetches fresh sensor values without waiting for the next round of events. ReadGyroscope moves
  // gyro_read_at_ on, so the next Advance sums only the time after this and nothing counts twice.
  SDL_SensorUpdate();
  ReadGyroscope();
  return tracker_.LateTurn();
}

void SdlInput::Poll(InputState& state, long long) {
  device_.HandOver(state, {jump_.Next(rest_acceleration_), attitude_, rotation_rate_});
  // Marked after the hand-over, so that LateTurn is measured from the attitude this step was
  // given.
  tracker_.MarkStep();
}

}  // namespace engine::desktop
