#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/mesh.h"
#include "engine/object.h"
#include "engine/text/text_layout.h"

// The models of what the servers draw and play. Headless, null servers
// record them; the desktop servers draw and play them.
namespace engine {

// A sound source: addressed by its order among its object's sound sources.
class SoundSource : public Component {
 public:
  std::string clip;
  float volume = 1.0f;
  bool loop = false;

  void Play();
  void PlayDelayed(float delay);
  void PlayOneShot(const std::string& one_shot_clip, float one_shot_volume = 1.0f);
  void Stop();
  bool IsPlaying() const;
  // Its index among the sound sources of its object.
  int Index() const;
};

// A camera: its vertical field of view in degrees; renders to the screen, or
// into the picture named by `target_picture`.
class Camera : public Component {
 public:
  float field_of_view = 60.0f;
  float near_plane = 0.1f;
  float far_plane = 2000.0f;
  glm::vec4 clear_colour{0.0f, 0.0f, 0.0f, 1.0f};
  int depth = 0;
  std::string target_picture;
  // Cameras of the cardboard view render twice, once for each eye.
  bool stereo_capable = false;
};

// A mesh drawn with a material colour (alpha below 1 is see-through).
// How a mesh's faces are shaded besides its colour.
enum class Surface {
  Plain,
  // Dressed stone: blocks and joints, wear, darker and mossy near the water.
  Stone,
  // A water surface: ripples, the light's glint, clear when seen from above.
  Water,
  // Smooth and bright with a light rim, so that it reads against stone.
  RimLit,
  // Paint that keeps its colour under water's tint (signs, reliefs).
  Paint,
};

class MeshRenderer : public Component {
 public:
  std::shared_ptr<const Mesh> mesh;
  glm::vec4 colour{1.0f};
  // Lit by the scene's light, or drawn in its own colour (fire, signs).
  bool unlit = false;
  Surface surface = Surface::Plain;
  // Fewer triangles for when the mesh shows small: beyond `far_distance`
  // from the eye (0: never) `far_mesh` is drawn instead, or nothing when it
  // is empty.
  std::shared_ptr<const Mesh> far_mesh;
  float far_distance = 0.0f;
  // A further step down, beyond `farthest_distance` (0: never; greater than
  // `far_distance`): `farthest_mesh`, or nothing when it is empty.
  std::shared_ptr<const Mesh> farthest_mesh;
  float farthest_distance = 0.0f;
  // Drawn only into the depth laid down before the colours: it stands for
  // the depth of meshes that lay down none of their own (`own_depth` off).
  bool depth_only = false;
  bool own_depth = true;
  // A closed solid whose triangles face along their normals
  // (FaceAlongNormals): its back faces are never seen and are not drawn.
  // On a depth-only mesh: its back faces are left out of the depth (what
  // they hide lies behind a front face, or draws its own depth).
  bool closed = false;
};

// A light that falls off with distance from its object, such as a flame:
// full at its position, half as bright `range` away. A scene is lit by its
// first active one.
class PointLight : public Component {
 public:
  glm::vec3 colour{1.0f};
  float range = 30.0f;
};

// Three-dimensional text in the scene, facing its forward axis.
class Text3D : public Component {
 public:
  std::string text;
  glm::vec4 colour{1.0f};
  float character_size = 1.0f;
  // Drawn over whatever is nearer in its place (a board that turns with the
  // head and must stay readable); otherwise hidden by it.
  bool in_front = false;
};

// The picture a particle is drawn with: a soft dot, a tongue of flame
// (flickering between its frames, warm at the core), a bubble's ring with a
// highlight, or a droplet.
enum class ParticleShape { Dot, Flame, Bubble, Droplet };

// Billboard particles.
class ParticleSystem : public Component {
 public:
  glm::vec4 start_colour{1.0f};
  float start_size = 1.0f;
  float emission_rate = 10.0f;
  bool playing = true;

  // How the particles fly and fade; the game's templates fill these.
  // Lengths are in start sizes, so that a system grown bigger keeps its
  // shape. Emitted from a disc of radius `spread` across their direction,
  // which is up or, with `along_forward`, the emitter's forward axis; with
  // `from_rim`, from near its edge only (a ring).
  bool along_forward = false;
  float spread = 0.35f;
  bool from_rim = false;
  // Speed along the direction and away from the disc's centre (negative:
  // toward the middle), per second.
  glm::vec2 speed{1.2f, 2.2f};
  glm::vec2 sideways_speed{-0.3f, -0.3f};
  // Falling speed gained per second, and a sway across the direction.
  float gravity = 0.0f;
  float wobble = 0.0f;
  // Seconds a particle lives, and its size as a share of `start_size`.
  glm::vec2 lifetime{0.5f, 0.9f};
  glm::vec2 size{0.6f, 1.0f};
  // At the end of its life: its size as a share of its first, and its colour
  // (the alpha falls to 0 on the way, faster with a larger `fade_power`).
  float end_size = 0.3f;
  glm::vec4 end_colour{1.0f, 0.25f, 0.05f, 1.0f};
  float fade_power = 1.0f;
  // Glowing particles add their light (fire); others are see-through.
  bool additive = true;
  // Above 0: the whole emission comes within these first seconds (a burst).
  float burst_seconds = 0.0f;
  ParticleShape shape = ParticleShape::Dot;
  // The particle's length over its width: a flame stands upright, other
  // shapes lie along their flight (a droplet's streak).
  float stretch = 1.0f;
  // Particles that rise above `ceiling` or fall below `floor` (world
  // heights) are gone: bubbles and droplets at the water's surface.
  float ceiling = 1e30f;
  float floor = -1e30f;
};

class Collider : public Component {
 public:
  bool enabled = true;
  glm::vec3 center{0.0f};
};
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
};
class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};
};

// User interface. A Canvas roots an overlay in screen pixels (origin at the
// bottom left, y up). Below it, every object with a UiRect is placed at its
// parent's rectangle's anchor point plus its own local position in pixels
// (the anchored position), scaled by the local scales on the way.
class Canvas : public Component {
 public:
  // Pixels of the layout; the overlay is scaled to fit the screen's height
  // (or width when `match_width`). 0: screen pixels as they are.
  float reference_width = 0.0f;
  float reference_height = 0.0f;
  bool match_width = false;
  int sort_order = 0;
  // Whether its texts are kept at the screen's readable size or larger
  // (World::layout().readable_font_size()); an overlay whose layout has no
  // room for that yet keeps its texts at their laid-out sizes.
  bool readable_text = true;

  // Screen pixels per layout pixel on a screen of `screen` pixels.
  float ScaleFactor(glm::vec2 screen) const {
    if (reference_height > 0.0f && !match_width) return screen.y / reference_height;
    if (reference_width > 0.0f && match_width) return screen.x / reference_width;
    return 1.0f;
  }
};

class UiRect : public Component {
 public:
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 size{100.0f, 100.0f};

  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 p);
};

// A screen picture.
class Image : public Component {
 public:
  std::string picture;
  glm::vec4 colour{1.0f};
  // The picture's own size in pixels becomes the UiRect's size.
  void SetNativeSize();
};

enum class TextAlign { Left, Center, Right };

// A text label on the overlay.
class Label : public Component {
 public:
  std::string text;
  float font_size = 32.0f;
  glm::vec4 colour{1.0f};
  TextAlign align = TextAlign::Center;
  bool bold = false;
  // How the text fits the label's rectangle: shrink, wrap, grow, cut.
  text::TextFit fit;
};

// Extra space between the letters of the Label or Text3D on the same object.
class LetterSpacing : public Component {
 public:
  float spacing = 0.0f;
};

// Something to tap. The scene's TapDispatcher sends it a click when the
// pointer is pressed and released over its rectangle.
class Button : public Component {
 public:
  bool interactable = true;
  std::function<void()> on_click;
};

// Dispatches taps to the buttons of its scene; a scene change disables it.
class TapDispatcher : public Component {
 public:
  bool enabled = true;
};

}  // namespace engine
