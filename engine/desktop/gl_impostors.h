#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/desktop/gl_api.h"
#include "engine/desktop/gl_framebuffer.h"
#include "engine/desktop/gl_instances.h"
#include "engine/desktop/gl_mesh_cache.h"
#include "engine/desktop/gl_mesh_programs.h"
#include "engine/desktop/gl_program.h"
#include "engine/desktop/scene_draw_list.h"
#include "engine/render_environment.h"

namespace engine::desktop {

// The pictures of the objects drawn as impostors (engine::Impostor): each
// object's meshes seen from kSides sides round its up axis, taken once into
// square tiles of large pictures (pages), and drawn far away as quads that
// face the eye, one call a page.
class GlImpostors {
 public:
  static constexpr int kSides = 8;
  static constexpr int kTilePixels = 32;
  static constexpr int kPagePixels = 2048;
  // A tile's half width over the radius of the sphere it shows.
  static constexpr float kTileReach = 1.0f / 0.94f;

  // Where one object's tiles are, and what of it they show: the sphere
  // about `pivot` (in the object's own space) with `radius`.
  struct Picture {
    int page = 0;
    int strip = 0;  // its kSides tiles side by side
    glm::vec3 pivot{0.0f};
    float radius = 1.0f;
    // What each side's tile covers: its lowest and highest corner, -1 to 1
    // across the tile.
    glm::vec4 covered[kSides] = {};
    long long last_used = 0;
  };

  // One quad to draw: of `page`'s tile `tile`, centred on `centre`, `half`
  // wide and high (world units), square to the line of sight and upright,
  // the part `covered`.
  struct Quad {
    int page = 0;
    int tile = 0;
    glm::vec3 centre{0.0f};
    glm::vec2 half{0.0f};
    glm::vec4 covered{-1.0f, -1.0f, 1.0f, 1.0f};  // of the tile, as Picture::covered
  };

  // What the pictures are lit by: the view's light without the lamp and
  // without the water (far away neither shows).
  struct Light {
    const RenderEnvironment* environment = nullptr;
    glm::quat eye_rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  GlImpostors() = default;
  GlImpostors(const GlImpostors&) = delete;
  GlImpostors& operator=(const GlImpostors&) = delete;
  ~GlImpostors();

  // Needs the device's context to be current; false with `error` set.
  bool Init(GlDialect dialect, std::string* error);

  // Takes the pictures of the scene's impostors that have none yet and may
  // need one, seen from `eye` turned by `light.eye_rotation` (so that the
  // pictures are lit as that eye sees the light). Leaves the window's
  // framebuffer bound; counts its calls in `draw_calls`.
  void TakePictures(const SceneDrawList& scene, glm::vec3 eye, const Light& light,
                    GlMeshCache& meshes, GlMeshPrograms& programs, GlInstances& instances,
                    long long frame, int& draw_calls);
  // The picture of the impostor of object `object_id`, or none yet.
  const Picture* Find(int object_id) const;
  // Which side's tile shows an object placed by `model` seen from `eye`.
  static int SideSeen(const glm::mat4& model, glm::vec3 centre, glm::vec3 eye);

  // Draws `quads` (reordered) in the depth-tested colour pass; the
  // program's fog and view are set by the caller through `program()`.
  GlProgram& program() { return program_; }
  void Draw(std::vector<Quad>& quads, int& draw_calls);

  // Lets go of the pictures of objects not seen since `frame`.
  void Forget(long long frame);

 private:
  struct Piece {
    std::uint32_t draw = 0;  // into the scene's solid draws
    int group = 0;
  };
  void NewPage();
  // A free strip, on a new page when none is left.
  bool Place(Picture& picture);
  glm::mat4 TileMatrix(const Picture& picture, int side) const;

  GlProgram program_;
  GLuint quad_vao_ = 0;
  GLuint corner_buffer_ = 0;
  GLuint instance_buffer_ = 0;
  std::vector<std::unique_ptr<GlFramebuffer>> pages_;
  std::vector<std::vector<int>> free_strips_;  // by page
  bool pages_refused_ = false;                 // the device made no more
  std::unordered_map<int, Picture> pictures_;  // by object id
  // Kept from frame to frame.
  std::vector<int> waiting_;  // groups of the scene to take
  std::vector<std::uint8_t> taking_;
  std::vector<Piece> parts_;
  std::vector<MeshDraw> in_object_;  // one object's parts in its own space
  std::vector<int> object_steps_;
  std::vector<glm::vec3> points_;  // its shown meshes' corners, about its pivot
  // The parts placed in their tiles (each one's group: its page) and the
  // distance step of the mesh each shows.
  std::vector<MeshDraw> sitting_;
  std::vector<int> steps_;
  std::vector<std::uint32_t> order_;
  std::vector<float> instance_data_;
};

}  // namespace engine::desktop
