#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::web {

// The browser's motion sensors in the game's terms. The browser reports in
// the device's frame (x to the right of the screen held upright, y up along
// it, z out of the screen) and the earth's (east, north, up).

// The camera rotation of a head that holds the phone in the viewer: it looks
// out of the back of the phone with the top of the screen up. `alpha`,
// `beta` and `gamma` are the DeviceOrientationEvent's angles in degrees,
// `screen_angle` the screen's turn (screen.orientation.angle: 90 in
// landscape). North is the game's forward, east its right.
glm::quat HeadFromDeviceOrientation(double alpha, double beta, double gamma, double screen_angle);

// DeviceMotionEvent.rotationRate (degrees per second about the device's z,
// x and y) as radians per second about x, y and z.
glm::vec3 RotationRateFromDeviceMotion(double alpha, double beta, double gamma);

// DeviceMotionEvent.accelerationIncludingGravity (m/s², the reaction to
// gravity pointing up) in units of g with gravity pointing down, as the
// game reads an accelerometer: held upright it reads (0, -1, 0).
glm::vec3 AccelerationFromDeviceMotion(double x, double y, double z);

}  // namespace engine::web
