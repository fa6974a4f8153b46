#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/desktop/cardboard.h"
#include "engine/desktop/fonts.h"
#include "engine/desktop/gl_framebuffer.h"
#include "engine/desktop/gl_impostors.h"
#include "engine/desktop/gl_instances.h"
#include "engine/desktop/gl_mesh_cache.h"
#include "engine/desktop/gl_mesh_programs.h"
#include "engine/desktop/gl_overlay_batch.h"
#include "engine/desktop/gl_program.h"
#include "engine/desktop/gl_textures.h"
#include "engine/desktop/particles.h"
#include "engine/desktop/render_scale.h"
#include "engine/desktop/scene_draw_list.h"
#include "engine/desktop/ui_draw_list.h"
#include "engine/desktop/view_batches.h"
#include "engine/render_environment.h"
#include "engine/servers.h"
#include "engine/viewer/lens_tiles.h"

namespace engine::desktop {

// Draws what the scene holds with OpenGL: the cameras' views of the meshes,
// texts and particles (with fog and tint under water), the cameras that
// render into pictures, the overlay, and the screen fade on top; in viewer
// mode the cardboard scenes are drawn once for each eye, through the lens
// distortion. The frame is drawn into the window's back buffer: a
// screenshot is read from there after Draw and before the window shows it.
class GlRenderer : public RenderServer {
 public:
  // The last frame's pixels, rows from the bottom, 4 bytes (RGBA) a pixel.
  struct Pixels {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
    glm::ivec4 At(int x, int y) const;  // y from the bottom; x, y must be inside
  };

  explicit GlRenderer(FontLibrary* fonts);
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;
  ~GlRenderer() override;

  // Needs the device's context to be current; false with `error` set when
  // the shaders cannot be built.
  bool Init(GlDialect dialect, std::string* error);

  void set_window_size(glm::ivec2 size) { window_ = size; }
  glm::ivec2 window_size() const { return window_; }
  void set_viewer_mode(bool on) { viewer_mode_ = on; }
  bool viewer_mode() const { return viewer_mode_; }
  // The viewer's eyes on this window, laid out by the platform.
  // The viewer's layout for the window, and the lens tiles of its eyes.
  void set_viewer_layout(const viewer::ViewerLayout& layout);
  const viewer::ViewerLayout& viewer_layout() const { return layout_; }
  // How far the head turned after the frame's step read it (the viewer's
  // cameras follow the head): drawn with the newest pose.
  void set_late_head_turn(const glm::quat& turn) { late_head_turn_ = turn; }
  // The three-dimensional views drawn at `scale` of the window's resolution
  // on each axis (kMinRenderScale to 1), or at the scale that holds the frame
  // rate (nullopt). 1 unless told.
  void set_render_scale(std::optional<float> scale);
  float render_scale() const;
  // How long the last frame took, of a budget of `budget` seconds: what the
  // automatic render scale goes by.
  void FrameTook(double seconds, double budget);
  // Lines drawn in a panel at the bottom left of the window; "" draws none.
  void set_help_text(std::string text) { help_text_ = std::move(text); }
  // Whether the window can show a part of its back buffer without swapping
  // the buffers (so that the back buffer keeps what it holds); false unless
  // told.
  void set_window_shows_parts(bool can) { window_shows_parts_ = can; }
  bool window_shows_parts() const { return window_shows_parts_; }
  // Whether the back buffer still holds, whole, the frame Draw left in it
  // last; false unless told.
  void set_window_kept(bool kept) { window_kept_ = kept; }
  // After Draw: the part of the window the frame changed, when the window
  // can show that part alone to show the frame (the whole window when all
  // was drawn anew; empty when nothing changed); nullopt when the buffers
  // must be swapped.
  const std::optional<PixelRegion>& changed_part() const { return changed_part_; }

  void Draw(World& world) override;
  // Both read the frame that Draw left in the window's back buffer: call
  // them before the buffers are swapped.
  bool SaveScreenshot(const std::string& path, std::string* error) override;
  Pixels ReadPixels() const;
  // Into `pixels`, reusing its storage.
  void ReadPixels(Pixels& pixels) const;
  // The draw calls of the last frame, all cameras and both eyes together.
  int draw_calls() const { return draw_calls_; }

 private:
  struct View {
    glm::mat4 view_projection{1.0f};
    glm::vec3 eye{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool underwater = false;
    const RenderEnvironment* environment = nullptr;
    float time = 0.0f;
    long long serial = 0;  // a number of its own for each view drawn
  };
  // What lies under and over the overlay in a bare frame (a plain colour, the overlay, the fade):
  // when all of it is as in the last frame and the window kept that, only what the overlay and the
  // help changed is drawn.
  struct BareFrame {
    glm::ivec2 size{0};
    glm::vec4 base{0.0f};
    glm::vec4 fade{0.0f};
    bool operator==(const BareFrame&) const = default;
  };
  // What places an opaque page under the lens: when all of it is as in the
  // last frame and the window kept that, only the lens tiles that show what
  // the page changed are drawn.
  struct LensPage {
    glm::ivec2 window{0};
    glm::ivec2 layer_size{0};
    glm::ivec2 margin{0};
    std::array<glm::ivec2, 2> shifts{};
    int layout = 0;  // layouts_ when it was drawn
    bool operator==(const LensPage&) const = default;
  };

  // The program of each kind of sprite (shaders::SpriteKind).
  bool BuildSprites(GlDialect dialect, std::string* error);
  // `kept_bare`: what lay under and over the overlay of the last frame, when
  // that was a bare frame and the window kept it.
  void DrawFlat(World& world, bool faded_out, const std::optional<BareFrame>& kept_bare);
  // A flat frame of the overlay over a plain `base` colour: drawn into the
  // window only where it changed when the window kept the last one, else
  // copied from the layer (brought up to date where it changed) or drawn
  // anew.
  void DrawBareFrame(World& world, glm::vec4 base, const std::optional<BareFrame>& kept);
  // `kept_lens`: what placed the last frame's page under the lens, when the
  // window kept that frame.
  void DrawCardboard(World& world, bool faded_out, const std::optional<LensPage>& kept_lens);
  void BindWindow();
  // Turns the scissor test on, to `rect`.
  static void Scissor(const PixelRect& rect);
  // What the screen cameras show when they have nothing to draw but their
  // background (a menu over a plain colour); nullopt when they have.
  std::optional<glm::vec4> BareBackground(const World& world) const;
  // The overlay's first `quads` drawn over `base` into layer_ of `size`,
  // moved by `shift`, unless the layer holds just that already (where it
  // holds the whole overlay, only the pixels that changed since are drawn
  // again); its texture, 0 if it cannot be made.
  GLuint UpdateLayer(glm::ivec2 size, glm::vec4 base, glm::ivec2 shift, int quads);
  glm::ivec2 ScaledSize(glm::ivec2 size) const;
  void RenderCameras(World& world, glm::ivec2 size, int eye);
  // The flat view's cameras at the render scale: straight into the window
  // (returning 0) when it is drawn at the full size and the window has a
  // depth buffer, else into scaled_frame_, whose texture it returns.
  GLuint RenderFlatScene(World& world);
  // `texture` over the whole target, opaque, with the overlay's `layer`
  // over it unless that is 0.
  void DrawCopy(GLuint texture, GLuint layer);
  // The tiles of the window that show some of the overlay's first `quads`,
  // in tile_quads_; false when they are most of the window (a pass reading
  // the layer in every pixel costs less then).
  bool AddWindowLayerTiles(int quads);
  // The window's layer over those tiles.
  void DrawWindowLayerTiles(GLuint layer);
  void RenderView(World& world, const CameraDraw& camera, glm::vec3 eye, glm::ivec2 size,
                  bool clear_colour, const viewer::EyeLayout* lens = nullptr);
  void SetFog(GlProgram& program, const View& view);
  // Which impostors `view` sees as their pictures (pictured_), and their quads.
  void PickPictures(const View& view, const Frustum& frustum);
  void DrawPictures(const View& view);
  // Uploads the frame's meshes where needed and measures their bounds.
  void PrepareMeshes(World& world, std::vector<MeshDraw>& draws);
  void DrawMeshes(const std::vector<MeshDraw>& draws, const DrawBatches& batches, const View& view);
  // Picks the program for `draw`'s surface, in use and set up for `view`.
  GlMeshPrograms::Program& UseMeshProgram(const MeshDraw& draw, float lowest, const View& view);
  void DrawDepth(const std::vector<MeshDraw>& draws, const DrawBatches& batches, const View& view);
  void DrawTexts(const View& view);
  void DrawParticles(const View& view);
  void DrawSurfaceWash(const View& view, glm::ivec2 size);
  // The overlay laid out in `ui_` as quads for a picture of `size`, where it
  // will be drawn moved by each of `shifts` (one an eye), and drawn.
  void BuildOverlay(World& world, glm::ivec2 size, std::span<const glm::ivec2> shifts);
  // From its quad `first` on.
  void DrawOverlay(glm::vec2 shift = glm::vec2(0.0f), int first = 0);
  // A rectangle of plain colour; ui_program_ in use.
  void DrawRect(glm::vec2 min, glm::vec2 size, glm::vec4 colour, glm::ivec2 screen);
  void DrawFade(World& world, glm::ivec2 size);
  void DrawLens(World& world, GLuint layer, const glm::ivec2 shifts[2], glm::ivec2 margin);
  // The window's pixels whose lens tiles show some of the page's changed
  // region, in either eye, with the help panel's change.
  PixelRegion LensPageChange(const glm::ivec2 shifts[2]) const;
  // Appends to tile_quads_ the tiles of eye `eye` that show some of the
  // overlay, which that eye sees moved by `shift`.
  void AddLayerTiles(int eye, glm::ivec2 shift);
  // `program` in use for eye `eye`, reading a texture that holds the eye's
  // picture at `offset`, spanning `scale` of it.
  void UseLensProgram(GlProgram& program, int eye, glm::vec2 scale, glm::vec2 offset);
  // The help panel's quads laid out (none without a help text), then drawn.
  void BuildHelp(World& world);
  void DrawHelp();
  void OpenFonts(World& world);

  FontLibrary* fonts_;
  GlTextures textures_;
  GlMeshCache meshes_;
  GlInstances instances_;
  GlImpostors impostors_;
  ParticleSimulator particles_;
  GlMeshPrograms mesh_programs_;
  GlMeshPrograms::Program* mesh_program_ = nullptr;  // the one in use
  long long views_ = 0;
  GlProgram depth_program_;
  GlProgram sprite_programs_[shaders::kSpriteKinds];
  GlProgram ui_program_;  // plain rectangles: the fade, the water's wash
  GlProgram lens_program_;
  GlProgram lens_layer_program_;
  GlProgram lens_view_layer_program_;
  // Each eye's rectangle in tiles, and what the tiles were made for.
  std::vector<viewer::LensTile> lens_tiles_[2];
  int layouts_ = 0;  // viewer layouts set so far
  // The rectangles that the lens pass and the window's layer tiles draw,
  // two triangles each (window pixels).
  std::vector<float> tile_quads_;
  GLuint tile_vao_ = 0;
  GLuint tile_vbo_ = 0;
  GlProgram copy_program_;
  GlProgram copy_layer_program_;
  GlProgram layer_tile_program_;
  std::vector<bool> layer_tiles_;
  GlOverlayBatch overlay_;
  GlOverlayBatch help_;
  glm::ivec2 overlay_screen_{0};
  bool overlay_hides_scene_ = false;  // an opaque page of it covers the whole view
  // Its first quads that are as they were in the last two frames (a
  // camera's picture, drawn anew each frame, never is).
  int still_quads_ = 0;
  int last_same_quads_ = 0;
  // The overlay's first quads drawn once into a picture of their own, kept
  // while they do not change: how many, over what base colour and moved by
  // what shift.
  GlFramebuffer layer_;
  bool layer_valid_ = false;
  int layer_quads_ = 0;
  glm::vec4 layer_base_{0.0f};
  glm::ivec2 layer_shift_{0};
  // The layer held the whole overlay when drawn; where that changed since
  // (in the overlay's pixels, before the shift).
  bool layer_whole_ = false;
  PixelRegion layer_stale_;
  // Where the overlay may show differently from the last frame: its changed
  // quads and the cameras' pictures in it.
  PixelRegion overlay_changed_;
  std::optional<BareFrame> window_bare_;
  std::optional<LensPage> window_lens_;
  bool layer_drawn_whole_ = false;  // by this frame's UpdateLayer
  bool window_shows_parts_ = false;
  bool window_kept_ = false;
  std::optional<PixelRegion> changed_part_;
  bool help_drawn_ = false;  // this frame's, by its bare frame
  bool window_has_depth_ = false;
  bool blit_to_window_ = false;
  GLuint blank_texture_ = 0;  // black, for an eye whose view is hidden
  GLuint quad_vao_ = 0;
  GLuint quad_vbo_ = 0;
  GLuint particle_vao_ = 0;
  GLuint particle_vbo_ = 0;
  GLuint particle_texture_ = 0;
  GLuint stone_texture_ = 0;  // stone_pattern::Stone

  // The three-dimensional views at the render scale (the flat one only
  // when it cannot be drawn straight into the window).
  GlFramebuffer scaled_frame_;
  GlFramebuffer scaled_eyes_[2];
  GLuint eye_pictures_[2] = {0, 0};
  std::optional<float> fixed_scale_ = 1.0f;
  RenderScaleGovernor governor_;
  glm::ivec2 window_{1280, 720};
  bool viewer_mode_ = false;
  bool drew_cardboard_ = false;  // the last frame was the cardboard view
  viewer::ViewerLayout layout_;
  glm::quat late_head_turn_{1.0f, 0.0f, 0.0f, 0.0f};
  std::string help_text_;
  std::string tried_language_;
  bool ready_ = false;

  SceneDrawList scene_;
  std::vector<std::uint32_t> visible_;  // what a view's frustum holds
  std::vector<std::uint32_t> shown_;
  // By impostor of the scene: drawn as its picture in the view, and in
  // every view of the frame so far.
  std::vector<std::uint8_t> pictured_;
  std::vector<std::uint8_t> pictured_in_all_;
  // The objects of the impostors drawn only as their pictures in the last
  // frame, sorted: this frame gathers nothing else of them.
  std::vector<int> only_pictures_;
  std::vector<GlImpostors::Quad> impostor_quads_;
  DrawBatches batches_;
  std::vector<UiDraw> ui_;
  std::vector<Billboard> billboards_;
  std::vector<float> particle_vertices_;
  long long frames_ = 0;
  int draw_calls_ = 0;
};

}  // namespace engine::desktop
