#include "engine/desktop/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/desktop/gl_shaders.h"
#include "engine/desktop/particle_sprites.h"
#include "engine/desktop/picture_file.h"
#include "engine/desktop/stone_pattern.h"
#include "engine/label_layout.h"
#include "engine/world.h"

namespace engine::desktop {

namespace {

constexpr const char* kWithLayer = "#define WITH_LAYER 1\n";
// Pixels of a line of three-dimensional text's texture.
constexpr int kText3DPixels = 128;
// How far, in those pixels, the shadow of a text drawn in front lies.
constexpr float kText3DShadow = 5.0f;
constexpr int kHelpPixels = 20;
constexpr int kPurgeEveryFrames = 300;
// Stone meshes at least this large (the farthest vertex from their origin,
// in world units) have their depth drawn before the colours. The other
// surfaces shade cheaply enough that a depth pass of theirs costs more
// than it saves.
constexpr float kOccluderRadius = 4.0f;
// In the goggle a late frame shows as the world juddering with the head:
// the automatic render scale keeps its frames to this share of the budget.
constexpr double kViewerBudget = 0.85;
// Window pixels a side of the lens's tiles: the overlay's layer is read
// through the lens only in the tiles that show some of it.
constexpr int kLensTilePixels = 32;
// How much of the view the water's colour covers with the eye at the surface.
constexpr float kSurfaceWashOpacity = 0.8f;

// Where the help panel of `size` goes: the first corner or edge of the
// window where it covers no button and the fewest texts (the one that covers
// the least of the buttons, else).
glm::vec2 HelpPlace(const World& world, glm::vec2 size, glm::ivec2 window) {
  std::vector<World::ScreenRect> buttons;
  std::vector<World::ScreenRect> texts;
  for (const auto& o : world.objects()) {
    if (!o->ActiveInHierarchy()) continue;
    const Button* button = o->Get<Button>();
    if (button != nullptr && !button->removed() && button->interactable)
      if (auto rect = world.UiScreenRect(*o)) buttons.push_back(*rect);
    const Label* label = o->Get<Label>();
    if (label != nullptr && !label->removed() && !label->text.empty())
      if (auto rect = world.UiScreenRect(*o)) texts.push_back(*rect);
  }
  auto covered = [&](glm::vec2 p, const std::vector<World::ScreenRect>& rects) {
    float area = 0.0f;
    for (const World::ScreenRect& r : rects) {
      const glm::vec2 lo = glm::max(p, r.min);
      const glm::vec2 hi = glm::min(p + size, r.min + r.size);
      if (hi.x > lo.x && hi.y > lo.y) area += (hi.x - lo.x) * (hi.y - lo.y);
    }
    return area;
  };
  const glm::vec2 w(window);
  const float m = 6.0f;
  const glm::vec2 places[] = {{m, m},
                              {w.x - size.x - m, m},
                              {m, w.y - size.y - m},
                              {w.x - size.x - m, w.y - size.y - m},
                              {(w.x - size.x) * 0.5f, m},
                              {(w.x - size.x) * 0.5f, w.y - size.y - m}};
  glm::vec2 best = places[0];
  float best_buttons = -1.0f, best_texts = 0.0f;
  for (const glm::vec2& p : places) {
    const float on_buttons = covered(p, buttons);
    const float on_texts = covered(p, texts);
    if (best_buttons < 0.0f || on_buttons < best_buttons ||
        (on_buttons == best_buttons && on_texts < best_texts)) {
      best = p;
      best_buttons = on_buttons;
      best_texts = on_texts;
    }
  }
  return best;
}

// The particles' pictures, all in one texture.
GLuint MakeParticleTexture() {
  const particle_sprites::Atlas atlas = particle_sprites::Bake();
  return MakeRgbaTexture(atlas.size, atlas.rgba.data(), GL_LINEAR, GL_CLAMP_TO_EDGE);
}

// What a camera's view shows where nothing is drawn.
glm::vec4 ClearColour(const Camera& camera, const RenderEnvironment& environment, bool underwater) {
  // Far away everything ends in the fog: its colour is the background.
  if (underwater) return glm::vec4(environment.water_fog_colour * environment.water_tint, 1.0f);
  if (environment.fog_density > 0.0f) return glm::vec4(environment.fog_colour, 1.0f);
  return glm::vec4(glm::vec3(camera.clear_colour), 1.0f);
}

// Pixels a side of the stone's pattern: about 45 a world unit, so that a
// joint is two or three wide and a block's edge stays sharp up close.
constexpr int kStonePixels = 1024;
constexpr GLint kStoneUnit = 2;  // units 0 and 1 are the lens's and the copy's pictures

// The stone's pattern, repeating. Looked up at the nearest pixel, as the
// pattern worked out per pixel was: a software rasteriser pays for every
// texel it filters, and the pattern needs no filtering to look the same.
GLuint MakeStoneTexture() {
  const stone_pattern::Picture pattern = stone_pattern::Stone(kStonePixels);
  return MakeRgbaTexture(glm::ivec2(pattern.size), pattern.data.data(), GL_NEAREST, GL_REPEAT);
}

// The lowest point in the world of the box from `low` to `high` placed by
// `model`.
float LowestOf(const glm::mat4& model, glm::vec3 low, glm::vec3 high) {
  float y = model[3].y;
  for (int axis = 0; axis < 3; ++axis)
    y += std::min(model[axis].y * low[axis], model[axis].y * high[axis]);
  return y;
}

// The mesh that the view draws for the run starting at `first`.
const std::shared_ptr<const Mesh>& ShownMesh(const std::vector<MeshDraw>& draws,
                                             const DrawBatches& batches, std::uint32_t first) {
  const std::uint32_t i = batches.order[first];
  const MeshRenderer& renderer = *draws[i].renderer;
  return batches.far[i] == 2   ? renderer.farthest_mesh
         : batches.far[i] == 1 ? renderer.far_mesh
                               : renderer.mesh;
}

// The rectangle `r` (x, y, width, height) as two triangles.
void AddQuad(glm::ivec4 r, std::vector<float>& vertices) {
  const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
  const float x1 = static_cast<float>(r.x + r.z), y1 = static_cast<float>(r.y + r.w);
  vertices.insert(vertices.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
}

void SetAttributes(bool with_colour) {
  const GLsizei stride = (with_colour ? 9 : 5) * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  if (with_colour) {
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(5 * sizeof(float)));
  }
}

}  // namespace

glm::ivec4 GlRenderer::Pixels::At(int x, int y) const {
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size.x + x) * 4];
  return glm::ivec4(p[0], p[1], p[2], p[3]);
}

GlRenderer::GlRenderer(FontLibrary* fonts) : fonts_(fonts), textures_(fonts) {}

GlRenderer::~GlRenderer() {
  if (!ready_) return;
  glDeleteTextures(1, &particle_texture_);
  glDeleteTextures(1, &blank_texture_);
  glDeleteTextures(1, &stone_texture_);
  glDeleteBuffers(1, &quad_vbo_);
  glDeleteVertexArrays(1, &quad_vao_);
  glDeleteBuffers(1, &particle_vbo_);
  glDeleteVertexArrays(1, &particle_vao_);
  glDeleteBuffers(1, &tile_vbo_);
  glDeleteVertexArrays(1, &tile_vao_);
}

bool GlRenderer::BuildSprites(GlDialect dialect, std::string* error) {
  const char* const names[] = {"text", "particle", "glowing particle"};
  for (int kind = 0; kind < shaders::kSpriteKinds; ++kind) {
    const auto k = static_cast<shaders::SpriteKind>(kind);
    if (!sprite_programs_[kind].Build(names[kind], dialect, shaders::kSpriteVertex,
                                      shaders::kSpriteFragment, error, shaders::SpriteDefines(k)))
      return false;
  }
  return true;
}

bool GlRenderer::Init(GlDialect dialect, std::string* error) {
  if (!mesh_programs_.Build(dialect, error) ||
      !depth_program_.Build("depth", dialect, shaders::kDepthVertex, shaders::kDepthFragment,
                            error) ||
      !BuildSprites(dialect, error) ||
      !ui_program_.Build("plain", dialect, shaders::kUiVertex, shaders::kPlainFragment, error) ||
      !lens_program_.Build("lens", dialect, shaders::kLensTileVertex, shaders::kLensFragment,
                           error) ||
      !lens_layer_program_.Build("lens of the overlay", dialect, shaders::kLensTileVertex,
                                 shaders::kLensFragment, error, "#define LAYER 1\n") ||
      !lens_view_layer_program_.Build("lens with the overlay", dialect, shaders::kLensTileVertex,
                                      shaders::kLensFragment, error, kWithLayer) ||
      !copy_program_.Build("copy", dialect, shaders::kLensVertex, shaders::kCopyFragment, error) ||
      !copy_layer_program_.Build("copy with the overlay", dialect, shaders::kLensVertex,
                                 shaders::kCopyFragment, error, kWithLayer) ||
      !layer_tile_program_.Build("the overlay's layer", dialect, shaders::kLensTileVertex,
                                 shaders::kLayerTileFragment, error) ||
      !overlay_.Init(dialect, error) || !help_.Init(dialect, error))
    return false;

  // A unit quad in the x-y plane; the picture's top row at the top.
  const float quad[] = {-0.5f, -0.5f, 0.0f, 0.0f, 1.0f, 0.5f,  -0.5f, 0.0f, 1.0f, 1.0f,
                        0.5f,  0.5f,  0.0f, 1.0f, 0.0f, -0.5f, -0.5f, 0.0f, 0.0f, 1.0f,
                        0.5f,  0.5f,  0.0f, 1.0f, 0.0f, -0.5f, 0.5f,  0.0f, 0.0f, 0.0f};
  glGenVertexArrays(1, &quad_vao_);
  glBindVertexArray(quad_vao_);
  glGenBuffers(1, &quad_vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
  SetAttributes(false);
  glGenVertexArrays(1, &particle_vao_);
  glBindVertexArray(particle_vao_);
  glGenBuffers(1, &particle_vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, particle_vbo_);
  SetAttributes(true);
  glGenVertexArrays(1, &tile_vao_);
  glBindVertexArray(tile_vao_);
  glGenBuffers(1, &tile_vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, tile_vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  particle_texture_ = MakeParticleTexture();
  const std::uint8_t black[4] = {0, 0, 0, 255};
  blank_texture_ = MakeRgbaTexture(glm::ivec2(1), black, GL_NEAREST, GL_CLAMP_TO_EDGE);
  copy_program_.Use();
  copy_program_.Set("u_texture", 0);
  copy_layer_program_.Use();
  copy_layer_program_.Set("u_texture", 0);
  copy_layer_program_.Set("u_layer", 1);
  // A window without a depth buffer of its own has its full-size views
  // drawn off-screen and copied in.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint depth_kind = GL_NONE, depth_bits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                        GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depth_kind);
  if (depth_kind != GL_NONE)
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth_bits);
  while (glGetError() != GL_NO_ERROR) {
  }
  window_has_depth_ = depth_bits >= 24;
  // The browser's canvas shows nothing of a blit into it (its drawing buffer
  // is the browser's own): there the copy is drawn.
  blit_to_window_ = dialect == GlDialect::Desktop33;
  stone_texture_ = MakeStoneTexture();
  instances_.Init();
  if (!impostors_.Init(dialect, error)) return false;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  ready_ = true;
  return true;
}

// ---------------------------------------------------------------- frame

void GlRenderer::Draw(World& world) {
  if (!ready_) return;
  draw_calls_ = 0;
  changed_part_.reset();
  help_drawn_ = false;
  // A bare frame is drawn over the last one only where the window kept that.
  if (!window_kept_) {
    window_bare_.reset();
    window_lens_.reset();
  }
  const std::optional<BareFrame> kept_bare = std::exchange(window_bare_, std::nullopt);
  const std::optional<LensPage> kept_lens = std::exchange(window_lens_, std::nullopt);
  if (window_.x <= 0 || window_.y <= 0) return;
  OpenFonts(world);
  const long long views_at_start = views_;
  BuildSceneDrawList(world, scene_, only_pictures_);
  pictured_in_all_.assign(scene_.impostors.size(), 1);
  PrepareMeshes(world, scene_.opaque);
  PrepareMeshes(world, scene_.transparent);
  if (!scene_.impostors.empty() && !scene_.screen_cameras.empty()) {
    const CameraDraw& camera = scene_.screen_cameras.front();
    impostors_.TakePictures(scene_, camera.position, {&world.render_environment(), camera.rotation},
                            meshes_, mesh_programs_, instances_, frames_, draw_calls_);
  }
  particles_.Update(scene_.emitters, world.delta_time());
  particles_.Collect(billboards_);

  for (const CameraDraw& camera : scene_.picture_cameras) {
    GlFramebuffer* target = textures_.CameraTarget(camera.camera->target_picture);
    if (target->framebuffer() == 0) continue;
    target->Bind();
    RenderView(world, camera, camera.position, target->size(), true);
  }

  // While the fade covers the screen wholly, nothing below it shows.
  const bool faded_out = world.fade().cover() >= 1.0f && world.fade().colour().a >= 1.0f;
  BuildHelp(world);
  drew_cardboard_ = CardboardActive(world, viewer_mode_) && layout_.problem.empty();
  if (drew_cardboard_)
    DrawCardboard(world, faded_out, kept_lens);
  else
    DrawFlat(world, faded_out, kept_bare);
  if (!help_drawn_) DrawHelp();
  only_pictures_.clear();
  for (std::size_t g = 0; g < scene_.impostors.size(); ++g)
    if (pictured_in_all_[g] != 0 && views_ > views_at_start)
      only_pictures_.push_back(scene_.impostors[g].object_id);
  std::sort(only_pictures_.begin(), only_pictures_.end());
  textures_.EndFrame();
  if (++frames_ % kPurgeEveryFrames == 0) {
    meshes_.Purge();
    impostors_.Forget(frames_ - kPurgeEveryFrames);
  }
}

void GlRenderer::DrawFlat(World& world, bool faded_out, const std::optional<BareFrame>& kept_bare) {
  const glm::ivec2 no_shift[1] = {glm::ivec2(0)};
  BuildUiDrawList(world, glm::vec2(window_), ui_);
  BuildOverlay(world, window_, no_shift);
  if (faded_out) {
    BindWindow();
    DrawFade(world, window_);
    return;
  }
  // Cameras that draw nothing but their background (the menu's).
  const std::optional<glm::vec4> bare =
      overlay_hides_scene_ ? glm::vec4(0.0f) : BareBackground(world);
  if (bare) {
    DrawBareFrame(world, *bare, kept_bare);
    return;
  }
  // The quads drawn from the layer: those it holds while they stay as they
  // were, else those that stayed so for two frames; a changing rest is
  // drawn over them every frame.
  const int quads = overlay_.quads();
  const int kept = layer_valid_ && still_quads_ < quads ? layer_quads_ : still_quads_;
  GLuint scene = 0;
  if (overlay_hides_scene_)
    BindWindow();
  else
    scene = RenderFlatScene(world);
  if (scene != 0) {
    // Brought up to the window with the layer over it.
    const GLuint layer = kept > 0 ? UpdateLayer(window_, glm::vec4(0.0f), glm::ivec2(0), kept) : 0;
    BindWindow();
    // The layer read only where it holds some of the overlay, unless that
    // is most of the window.
    const bool tiles = layer != 0 && AddWindowLayerTiles(kept);
    DrawCopy(scene, tiles ? 0 : layer);
    if (tiles) DrawWindowLayerTiles(layer);
    DrawOverlay(glm::vec2(0.0f), layer != 0 ? kept : 0);
  } else {
    DrawOverlay();
  }
  DrawFade(world, window_);
}

void GlRenderer::DrawCardboard(World& world, bool faded_out,
                               const std::optional<LensPage>& kept_lens) {
  const glm::ivec2 eye_size = layout_.picture_size;
  // Both eyes show the same overlay: it is laid out once, and each eye
  // reads it where a panel ahead at a comfortable depth would be for that
  // eye, so that the two copies fuse into one.
  const glm::ivec2 shifts[2] = {
      glm::ivec2(glm::round(layout_.OverlayShift(0, viewer::kOverlayDepth))),
      glm::ivec2(glm::round(layout_.OverlayShift(1, viewer::kOverlayDepth)))};
  BuildUiDrawList(world, glm::vec2(eye_size), ui_);
  BuildOverlay(world, eye_size, shifts);
  GLuint layer = 0;
  // The layer has room around the eye's picture for the shifts, so that
  // what either eye sees of the overlay is in it.
  const glm::ivec2 margin = glm::max(glm::abs(shifts[0]), glm::abs(shifts[1]));
  if (!faded_out && !overlay_.empty())
    layer = UpdateLayer(eye_size + 2 * margin, glm::vec4(0.0f), margin, overlay_.quads());
  for (int eye = 0; eye < 2; ++eye) {
    eye_pictures_[eye] = blank_texture_;
    if (faded_out || overlay_hides_scene_) continue;
    const glm::ivec2 reduced = ScaledSize(eye_size);
    if (!scaled_eyes_[eye].Resize(reduced)) continue;
    scaled_eyes_[eye].Bind();
    // The cameras are told the full size: the picture's shape stays the same.
    RenderCameras(world, eye_size, eye);
    eye_pictures_[eye] = scaled_eyes_[eye].texture();
  }
  BindWindow();
  // An opaque page alone under the lens, with no fade over it: where the
  // window kept the last such frame, only the tiles that show what changed
  // are drawn again.
  const bool page = layer != 0 && overlay_hides_scene_ && world.fade().cover() <= 0.0f;
  if (window_shows_parts_ && page) {
    LensPage frame{window_, layer_.size(), margin, {shifts[0], shifts[1]}, layouts_};
    const bool same = kept_lens && !layer_drawn_whole_ && *kept_lens == frame;
    window_lens_ = frame;
    if (same) {
      const PixelRegion part = LensPageChange(shifts);
      changed_part_ = part;
      for (const PixelRect& rect : part.rects()) {
        Scissor(rect);
        DrawLens(world, layer, shifts, margin);
        DrawHelp();
      }
      glDisable(GL_SCISSOR_TEST);
      help_drawn_ = true;
      return;
    }
    changed_part_ = PixelRegion(PixelRect{glm::ivec2(0), window_});
  }
  DrawLens(world, layer, shifts, margin);
}

PixelRegion GlRenderer::LensPageChange(const glm::ivec2 shifts[2]) const {
  PixelRegion part = help_.changed_region().Within(window_);
  for (int eye = 0; eye < 2; ++eye) {
    const glm::vec2 s(shifts[eye]);
    for (const viewer::LensTile& tile : lens_tiles_[eye]) {
      // The overlay's part the tile shows, unshifted, a pixel larger: the
      // filtered read of the layer reaches that far.
      const PixelRect shows{
          glm::ivec2(glm::floor(glm::vec2(tile.picture.x, tile.picture.y) - s)) - 1,
          glm::ivec2(glm::ceil(glm::vec2(tile.picture.z, tile.picture.w) - s)) + 1};
      const bool changed =
          std::any_of(overlay_changed_.rects().begin(), overlay_changed_.rects().end(),
                      [&](const PixelRect& r) { return r.Overlaps(shows); });
      if (changed)
        part.Add(
            PixelRect{glm::ivec2(tile.screen.x, tile.screen.y),
                      glm::ivec2(tile.screen.x + tile.screen.z, tile.screen.y + tile.screen.w)});
    }
  }
  return part.Within(window_);
}

void GlRenderer::DrawBareFrame(World& world, glm::vec4 base, const std::optional<BareFrame>& kept) {
  const float cover = std::clamp(world.fade().cover(), 0.0f, 1.0f);
  const glm::vec4 fade =
      cover > 0.0f ? world.fade().colour() * glm::vec4(1.0f, 1.0f, 1.0f, cover) : glm::vec4(0.0f);
  const BareFrame frame{window_, base, fade};
  const PixelRegion whole(PixelRect{glm::ivec2(0), window_});
  if (window_shows_parts_) {
    window_bare_ = frame;
    // The window's buffer holds the last frame: what did not change stays.
    if (kept == frame) {
      PixelRegion part = overlay_changed_.Within(window_);
      part.Add(help_.changed_region().Within(window_));
      changed_part_ = part;
      BindWindow();
      for (const PixelRect& rect : part.rects()) {
        Scissor(rect);
        glClearColor(base.r, base.g, base.b, base.a);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawOverlay();
        DrawFade(world, window_);
        DrawHelp();
      }
      glDisable(GL_SCISSOR_TEST);
      help_drawn_ = true;
      return;
    }
    changed_part_ = whole;
  }
  BindWindow();
  // A frame whose overlay changed little is a copy of the layer (brought up
  // to date where it changed) with the fade over it.
  const bool little = 2 * overlay_changed_.Within(window_).area() <= window_.x * window_.y;
  const GLuint layer =
      little && !overlay_.empty() ? UpdateLayer(window_, base, glm::ivec2(0), overlay_.quads()) : 0;
  if (layer != 0 && blit_to_window_) {
    // A copy without drawing: on a software rasteriser the cheapest.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layer_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, window_.x, window_.y, 0, 0, window_.x, window_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    BindWindow();
  } else if (layer != 0) {
    BindWindow();
    DrawCopy(layer, 0);
  } else {
    glClearColor(base.r, base.g, base.b, base.a);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawOverlay();
  }
  DrawFade(world, window_);
}

std::optional<glm::vec4> GlRenderer::BareBackground(const World& world) const {
  if (!scene_.opaque.empty() || !scene_.transparent.empty() || !scene_.texts.empty() ||
      !billboards_.empty())
    return std::nullopt;
  if (scene_.screen_cameras.empty()) return glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  const CameraDraw& camera = scene_.screen_cameras.front();
  const RenderEnvironment& e = world.render_environment();
  // The water's wash could cover the view.
  if (e.has_water) return std::nullopt;
  return ClearColour(*camera.camera, e, false);
}

GLuint GlRenderer::UpdateLayer(glm::ivec2 size, glm::vec4 base, glm::ivec2 shift, int quads) {
  layer_drawn_whole_ = false;
  const bool whole = quads == overlay_.quads();
  std::optional<PixelRegion> stale;  // nullopt: all of it
  if (layer_valid_ && layer_.size() == size && layer_base_ == base && layer_shift_ == shift) {
    if (layer_whole_ && whole)
      stale = layer_stale_.Moved(shift).Within(size);
    else if (!layer_whole_ && layer_quads_ == quads)
      return layer_.texture();
  }
  if (stale && stale->empty()) return layer_.texture();
  if (!layer_.Resize(size, false)) return 0;
  layer_drawn_whole_ = !stale;
  layer_.Bind();
  const PixelRegion parts = stale ? *stale : PixelRegion(PixelRect{glm::ivec2(0), size});
  for (const PixelRect& part : parts.rects()) {
    // Every quad is drawn, but only where the pixels may have changed.
    if (stale) Scissor(part);
    glClearColor(base.r, base.g, base.b, base.a);
    glClear(GL_COLOR_BUFFER_BIT);
    // Blended as onto the view, the layer holds the overlay's colours weighed
    // by their cover and, in alpha, how much of what is below they hide.
    if (!overlay_.empty()) {
      glDisable(GL_DEPTH_TEST);
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      draw_calls_ += overlay_.Draw(size, glm::vec2(shift), 0, quads);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  layer_valid_ = true;
  layer_quads_ = quads;
  layer_whole_ = whole;
  layer_stale_.Clear();
  layer_base_ = base;
  layer_shift_ = shift;
  return layer_.texture();
}

void GlRenderer::Scissor(const PixelRect& rect) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(rect.min.x, rect.min.y, rect.size().x, rect.size().y);
}

void GlRenderer::BindWindow() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, window_.x, window_.y);
}

void GlRenderer::set_render_scale(std::optional<float> scale) {
  fixed_scale_ = scale;
  if (fixed_scale_) fixed_scale_ = std::clamp(*fixed_scale_, kMinRenderScale, kMaxRenderScale);
}

float GlRenderer::render_scale() const {
  return fixed_scale_ ? *fixed_scale_ : governor_.scale();
}

void GlRenderer::FrameTook(double seconds, double budget) {
  if (!fixed_scale_) governor_.Frame(seconds, drew_cardboard_ ? budget * kViewerBudget : budget);
}

glm::ivec2 GlRenderer::ScaledSize(glm::ivec2 size) const {
  return glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(size) * render_scale())));
}

GLuint GlRenderer::RenderFlatScene(World& world) {
  const glm::ivec2 reduced = ScaledSize(window_);
  // The cameras are told the full size: the picture's shape stays the same.
  if ((reduced == window_ && window_has_depth_) || !scaled_frame_.Resize(reduced)) {
    BindWindow();
    RenderCameras(world, window_, -1);
    return 0;
  }
  scaled_frame_.Bind();
  RenderCameras(world, window_, -1);
  return scaled_frame_.texture();
}

void GlRenderer::DrawCopy(GLuint texture, GLuint layer) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  GlProgram& program = layer != 0 ? copy_layer_program_ : copy_program_;
  program.Use();
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, layer);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(quad_vao_);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  ++draw_calls_;
  glBindVertexArray(0);
}

void GlRenderer::RenderCameras(World& world, glm::ivec2 size, int eye) {
  if (scene_.screen_cameras.empty()) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  bool first = true;
  for (const CameraDraw& camera : scene_.screen_cameras) {
    if (eye >= 0 && camera.camera->stereo_capable) {
      const viewer::EyeLayout& lens = layout_.eyes[eye];
      CameraDraw head = camera;
      head.rotation = glm::normalize(camera.rotation * late_head_turn_);
      RenderView(world, head, EyePosition(head.position, head.rotation, lens.offset), size, first,
                 &lens);
    } else {
      RenderView(world, camera, camera.position, size, first);
    }
    first = false;
  }
}

void GlRenderer::RenderView(World& world, const CameraDraw& camera, glm::vec3 eye, glm::ivec2 size,
                            bool clear_colour, const viewer::EyeLayout* lens) {
  View view;
  view.serial = ++views_;
  view.eye = eye;
  view.rotation = camera.rotation;
  const RenderEnvironment& environment = world.render_environment();
  view.environment = &environment;
  view.time = static_cast<float>(world.time());
  view.underwater = environment.has_water && eye.y < environment.water_height;
  const Camera& c = *camera.camera;
  const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(1, size.y));
  // Through a viewer's lens the lens decides what the eye sees.
  const glm::mat4 projection =
      lens != nullptr ? lens->Projection(std::max(c.near_plane, 1e-4f),
                                         std::max(c.far_plane, c.near_plane + 1e-3f))
                      : ProjectionMatrix(c.field_of_view, aspect, c.near_plane, c.far_plane);
  view.view_projection = projection * ViewMatrix(eye, camera.rotation);
  if (clear_colour) {
    const glm::vec4 clear = ClearColour(c, environment, view.underwater);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // Near first, so that hidden stone is not shaded at all; and the large
  // stone meshes' depth before any colour, since one merged ruin has no near
  // and far of its own. Small meshes are not worth a draw call of their own.
  const Frustum frustum(view.view_projection);
  PickPictures(view, frustum);
  ShownIn(frustum, eye, scene_.opaque, pictured_, visible_);
  shown_.clear();
  for (const std::uint32_t i : visible_) {
    const MeshDraw& d = scene_.opaque[i];
    if (d.depth_only ||
        (d.radius >= kOccluderRadius && d.own_depth && d.surface == Surface::Stone && !d.unlit))
      shown_.push_back(i);
  }
  BatchSolid(scene_.opaque, shown_, eye, Grouping::Mesh, batches_);
  DrawDepth(scene_.opaque, batches_, view);
  shown_.clear();
  for (const std::uint32_t i : visible_)
    if (!scene_.opaque[i].depth_only) shown_.push_back(i);
  BatchSolid(scene_.opaque, shown_, eye, Grouping::Look, batches_);
  // The pictures before the meshes: what lies behind them (the ground) is
  // not shaded where they cover it, while they cover little of each other.
  DrawPictures(view);
  DrawMeshes(scene_.opaque, batches_, view);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  ShownIn(frustum, eye, scene_.transparent, shown_);
  BatchSeeThrough(scene_.transparent, shown_, eye, batches_);
  DrawMeshes(scene_.transparent, batches_, view);
  // Texts after the see-through meshes, so that a board in front of the
  // water's surface is not washed over by it.
  DrawTexts(view);
  DrawParticles(view);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  DrawSurfaceWash(view, size);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The eye passing through the water's surface: the water's colour over the
// whole view, never quite opaque, so the world stays in sight through it.
void GlRenderer::DrawSurfaceWash(const View& view, glm::ivec2 size) {
  const RenderEnvironment& e = *view.environment;
  const float wash = SurfaceWash(e, view.eye.y);
  if (wash <= 0.0f) return;
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  ui_program_.Use();
  glBindVertexArray(quad_vao_);
  const glm::vec3 water = e.water_fog_colour * e.water_tint;
  DrawRect(glm::vec2(0.0f), glm::vec2(size), glm::vec4(water, kSurfaceWashOpacity * wash), size);
  glBindVertexArray(0);
}

void GlRenderer::PickPictures(const View& view, const Frustum& frustum) {
  pictured_.assign(scene_.impostors.size(), 0);
  impostor_quads_.clear();
  for (std::size_t g = 0; g < scene_.impostors.size(); ++g) {
    const ImpostorDraw& impostor = scene_.impostors[g];
    const GlImpostors::Picture* picture = impostors_.Find(impostor.object_id);
    if (picture == nullptr) {
      pictured_in_all_[g] = 0;
      continue;
    }
    const glm::mat4& model = impostor.model;
    const glm::vec3 centre = glm::vec3(model * glm::vec4(picture->pivot, 1.0f));
    const glm::vec3 d = centre - view.eye;
    const float from = impostor.impostor->from_distance;
    // Nothing else of one left out of the walk can be drawn: it comes
    // nearer a frame late.
    if (impostor.gathered && glm::dot(d, d) <= from * from) {
      pictured_in_all_[g] = 0;
      continue;
    }
    pictured_[g] = 1;
    const glm::vec3 scale(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                          glm::length(glm::vec3(model[2])));
    const float reach = picture->radius * std::max({scale.x, scale.y, scale.z});
    if (!frustum.Sees(centre, reach)) continue;
    const float across = GlImpostors::kTileReach * picture->radius;
    const int side = GlImpostors::SideSeen(model, centre, view.eye);
    impostor_quads_.push_back({picture->page, picture->strip * GlImpostors::kSides + side, centre,
                               glm::vec2(across * std::max(scale.x, scale.z), across * scale.y),
                               picture->covered[side]});
  }
}

void GlRenderer::DrawPictures(const View& view) {
  if (impostor_quads_.empty()) return;
  GlProgram& program = impostors_.program();
  program.Use();
  SetFog(program, view);
  impostors_.Draw(impostor_quads_, draw_calls_);
}

void GlRenderer::SetFog(GlProgram& program, const View& view) {
  program.Set("u_view_projection", view.view_projection);
  program.Set("u_eye", view.eye);
  const RenderEnvironment& e = *view.environment;
  program.Set("u_fog_colour", view.underwater ? e.water_fog_colour : e.fog_colour);
  program.Set("u_fog_density", view.underwater ? e.water_fog_density : e.fog_density);
  program.Set("u_tint", view.underwater ? e.water_tint : glm::vec3(1.0f));
}

GlMeshPrograms::Program& GlRenderer::UseMeshProgram(const MeshDraw& draw, float lowest,
                                                    const View& view) {
  const RenderEnvironment& e = *view.environment;
  // What lies wholly above the water's marks is shaded without the water's
  // code (the caustics, the wet band), which a software rasteriser would
  // otherwise run in each of its pixels. A thousandth below, for the
  // rounding of the merged ruin's cut.
  const bool wet = e.has_water && lowest < e.water_height + kWaterMarkReach - 1e-3f;
  GlMeshPrograms::Program& program = mesh_programs_.Get(
      shaders::MeshVariant::For(draw.unlit, static_cast<int>(draw.surface), scene_.has_light, wet));
  if (mesh_program_ != &program) {
    program.gl.Use();
    mesh_program_ = &program;
  }
  if (program.prepared_for == view.serial) return program;
  program.prepared_for = view.serial;
  GlProgram& gl = program.gl;
  SetFog(gl, view);
  gl.Set("u_light", glm::normalize(e.key_direction));
  gl.Set("u_key", e.key_strength);
  gl.Set("u_ambient", glm::vec2(e.ambient, e.sky));
  gl.Set("u_lamp_position", scene_.light.position);
  gl.Set("u_lamp_colour", scene_.light.colour);
  const float range = std::max(scene_.light.range, 1e-3f);
  gl.Set("u_lamp_inverse_range2", 1.0f / (range * range));
  gl.Set("u_time", view.time);
  gl.Set("u_water_height", e.water_height);
  gl.Set("u_waves", e.wave_strength);
  gl.Set("u_stone", kStoneUnit);
  return program;
}

void GlRenderer::PrepareMeshes(World& world, std::vector<MeshDraw>& draws) {
  for (MeshDraw& draw : draws) {
    std::string problem;
    const GlMeshCache::Entry& entry = meshes_.Get(draw.renderer->mesh, &problem);
    if (!problem.empty())
      world.Log("mesh of \"" + draw.renderer->object()->name() + "\": " + problem);
    const float scale =
        std::max({glm::length(glm::vec3(draw.model[0])), glm::length(glm::vec3(draw.model[1])),
                  glm::length(glm::vec3(draw.model[2]))});
    float reach = entry.radius;
    draw.lowest = LowestOf(draw.model, entry.low, entry.high);
    // A coarse mesh's corners may stand out a little beyond the fine one's.
    for (const auto* step : {&draw.renderer->far_mesh, &draw.renderer->farthest_mesh}) {
      if (*step == nullptr) continue;
      const GlMeshCache::Entry& coarse = meshes_.Get(*step, &problem);
      if (!problem.empty())
        world.Log("far mesh of \"" + draw.renderer->object()->name() + "\": " + problem);
      reach = std::max(reach, coarse.radius);
      draw.lowest = std::min(draw.lowest, LowestOf(draw.model, coarse.low, coarse.high));
    }
    draw.radius = entry.valid ? reach * scale : -1.0f;
  }
}

void GlRenderer::DrawMeshes(const std::vector<MeshDraw>& draws, const DrawBatches& batches,
                            const View& view) {
  if (batches.runs.empty()) return;
  mesh_program_ = nullptr;
  glActiveTexture(GL_TEXTURE0 + kStoneUnit);
  glBindTexture(GL_TEXTURE_2D, stone_texture_);
  glActiveTexture(GL_TEXTURE0);
  instances_.Upload(draws, batches.order);
  bool culling = false;
  // The view matrix turns the world's z round (ViewMatrix), so a triangle
  // counter-clockwise in the world shows clockwise on the screen.
  glFrontFace(GL_CW);
  for (const DrawRun& run : batches.runs) {
    const MeshDraw& draw = draws[batches.order[run.first]];
    const GlMeshCache::Entry& entry = meshes_.Get(ShownMesh(draws, batches, run.first), nullptr);
    if (!entry.valid) continue;
    float lowest = draw.lowest;
    for (std::uint32_t k = 1; k < run.count; ++k)
      lowest = std::min(lowest, draws[batches.order[run.first + k]].lowest);
    const GlMeshPrograms::Program& program = UseMeshProgram(draw, lowest, view);
    // A closed solid's far side is hidden by its near one: culling it spares
    // the vertex stage half of its triangles' setting up.
    if (draw.closed != culling) {
      culling = draw.closed;
      culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
    glUniform4f(program.colour, draw.colour.r, draw.colour.g, draw.colour.b, draw.colour.a);
    instances_.Draw(entry, run.first, run.count);
    ++draw_calls_;
  }
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

void GlRenderer::DrawDepth(const std::vector<MeshDraw>& draws, const DrawBatches& batches,
                           const View& view) {
  if (batches.runs.empty()) return;
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  depth_program_.Use();
  depth_program_.Set("u_view_projection", view.view_projection);
  instances_.Upload(draws, batches.order);
  bool culling = false;
  glFrontFace(GL_CW);
  for (const DrawRun& run : batches.runs) {
    const GlMeshCache::Entry& entry = meshes_.Get(ShownMesh(draws, batches, run.first), nullptr);
    if (!entry.valid) continue;
    // The faces turned away are hidden, or seen from behind lay down their
    // depth in the colour pass.
    const bool closed = draws[batches.order[run.first]].closed;
    if (closed != culling) {
      culling = closed;
      culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
    instances_.Draw(entry, run.first, run.count);
    ++draw_calls_;
  }
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlRenderer::DrawTexts(const View& view) {
  if (scene_.texts.empty()) return;
  GlProgram& program = sprite_programs_[shaders::kTextSprite];
  program.Use();
  SetFog(program, view);
  program.Set("u_texture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(quad_vao_);
  glVertexAttrib4f(2, 1.0f, 1.0f, 1.0f, 1.0f);
  for (const TextDraw& draw : scene_.texts) {
    TextStyle style;
    style.pixel_size = kText3DPixels;
    style.spacing = draw.letter_spacing;
    const GlTexture* texture = textures_.Text(draw.text->text, style);
    if (texture == nullptr) continue;
    // The text faces along the forward axis: read from there, its letters
    // run toward the object's -x.
    const float per_pixel = draw.text->character_size / static_cast<float>(kText3DPixels);
    const glm::mat4 quad(glm::vec4(-texture->size.x * per_pixel, 0, 0, 0),
                         glm::vec4(0, texture->size.y * per_pixel, 0, 0), glm::vec4(0, 0, 1, 0),
                         glm::vec4(0, 0, 0, 1));
    const glm::mat4 model = draw.model * quad;
    glBindTexture(GL_TEXTURE_2D, texture->id);
    if (draw.text->in_front) {
      // Over whatever comes nearer, however bright: first a dark copy a few
      // pixels down and along the line, so that the letters stand apart.
      glDisable(GL_DEPTH_TEST);
      const glm::vec3 shadow(-kText3DShadow * per_pixel, -kText3DShadow * per_pixel, 0.0f);
      program.Set("u_model", glm::translate(draw.model, shadow) * quad);
      program.Set("u_colour", glm::vec4(0.0f, 0.0f, 0.0f, 0.8f * draw.text->colour.a));
      glDrawArrays(GL_TRIANGLES, 0, 6);
      ++draw_calls_;
    }
    program.Set("u_model", model);
    program.Set("u_colour", draw.text->colour);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    if (draw.text->in_front) glEnable(GL_DEPTH_TEST);
    ++draw_calls_;
  }
  glBindVertexArray(0);
}

void GlRenderer::DrawParticles(const View& view) {
  if (billboards_.empty()) return;
  const glm::vec3 right = view.rotation * kRight;
  const glm::vec3 up = view.rotation * kUp;
  const glm::vec3 forward = view.rotation * kForward;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, particle_texture_);
  glBindVertexArray(particle_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, particle_vbo_);
  for (bool additive : {false, true}) {
    particle_vertices_.clear();
    for (const Billboard& b : billboards_) {
      if (b.additive != additive) continue;
      const std::array<glm::vec3, 4> corners = Corners(b, right, up, forward);
      glm::vec4 cell = particle_sprites::Cell(b.shape, b.frame);
      if (b.mirrored) std::swap(cell.x, cell.z);
      const glm::vec2 uvs[4] = {
          {cell.x, cell.w}, {cell.z, cell.w}, {cell.z, cell.y}, {cell.x, cell.y}};
      for (int k : {0, 1, 2, 0, 2, 3}) {
        const glm::vec3& p = corners[k];
        particle_vertices_.insert(
            particle_vertices_.end(),
            {p.x, p.y, p.z, uvs[k].x, uvs[k].y, b.colour.r, b.colour.g, b.colour.b, b.colour.a});
      }
    }
    if (particle_vertices_.empty()) continue;
    // Glowing particles add their light, which the fog swallows with
    // distance instead of turning it into the fog's colour.
    GlProgram& program =
        sprite_programs_[additive ? shaders::kGlowSprite : shaders::kParticleSprite];
    program.Use();
    SetFog(program, view);
    program.Set("u_texture", 0);
    program.Set("u_model", glm::mat4(1.0f));
    program.Set("u_colour", glm::vec4(1.0f));
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(particle_vertices_.size() * sizeof(float)),
                 particle_vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particle_vertices_.size() / 9));
    ++draw_calls_;
  }
  glBindVertexArray(0);
}

// ---------------------------------------------------------------- overlay

void GlRenderer::DrawRect(glm::vec2 min, glm::vec2 size, glm::vec4 colour, glm::ivec2 screen) {
  ui_program_.Set("u_screen", glm::vec2(screen));
  ui_program_.Set("u_rect", glm::vec4(min, size));
  ui_program_.Set("u_colour", colour);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  ++draw_calls_;
}

void GlRenderer::BuildOverlay(World& world, glm::ivec2 size, std::span<const glm::ivec2> shifts) {
  overlay_.Clear();
  overlay_screen_ = size;
  overlay_hides_scene_ = false;
  int live_from = std::numeric_limits<int>::max();
  PixelRegion pictures;  // where the cameras' pictures are
  // Quads that no eye sees are left out: the menu's figures walking beyond
  // the screen's edge do not change the overlay.
  glm::ivec2 reach(0);
  for (const glm::ivec2& shift : shifts) reach = glm::max(reach, glm::abs(shift));
  overlay_.set_bounds(-glm::vec2(reach), glm::vec2(size + reach));
  for (const UiDraw& item : ui_) {
    if (item.image != nullptr) {
      // A picture that cannot be found still shows as a rectangle of its
      // colour, so that the layout stays visible.
      const GlTexture* texture = textures_.Picture(world, item.image->picture);
      // A camera's picture changes with every frame it is drawn.
      const bool live = texture != nullptr && texture->bottom_up;
      if (live) {
        live_from = std::min(live_from, overlay_.quads());
        pictures.Add(PixelRect{glm::ivec2(glm::floor(item.min)),
                               glm::ivec2(glm::ceil(item.min + item.size))});
      }
      overlay_.AddRect(item.min, item.size, item.image->colour, texture);
      // An opaque page over the whole view (the room's notices, a loading
      // page): neither the scene nor the overlay below it need drawing.
      const bool covers = std::all_of(shifts.begin(), shifts.end(), [&](glm::ivec2 shift) {
        return overlay_.LastCovers(size, glm::vec2(shift));
      });
      if (covers) {
        overlay_.KeepOnlyLast();
        overlay_hides_scene_ = true;
        live_from = live ? 0 : std::numeric_limits<int>::max();
      }
      continue;
    }
    const Label& label = *item.label;
    // Sized by the same rule as every headless check of the labels.
    const LabelLayout layout = LabelStyle(label, nullptr, item.font_scale, item.readable);
    TextStyle style;
    style.pixel_size = layout.style.font_size;
    style.bold = label.bold;
    style.spacing = item.spacing;
    style.align = label.align;
    style.box = item.size;
    style.fit = layout.fit;
    const TextQuads* text = textures_.Glyphs(label.text, style);
    const GlTexture* glyphs = textures_.GlyphAtlas();
    if (text == nullptr || glyphs == nullptr) continue;
    const float pad = static_cast<float>(text->padding);
    // The block centred in the box's height, placed by the alignment.
    glm::vec2 at(item.min.x, item.min.y + (item.size.y - text->block.y) * 0.5f);
    if (label.align == TextAlign::Center) at.x += (item.size.x - text->block.x) * 0.5f;
    if (label.align == TextAlign::Right) at.x += item.size.x - text->block.x;
    // On whole pixels, as a picture of the text would be.
    const glm::vec2 bottom_left = glm::round(at - glm::vec2(pad));
    overlay_.AddText(*text, *glyphs,
                     bottom_left + glm::vec2(0.0f, static_cast<float>(text->size.y)), label.colour);
  }
  overlay_.Upload();
  overlay_changed_ = overlay_.changed_region();
  overlay_changed_.Add(pictures);
  layer_stale_.Add(overlay_changed_);
  const int same = std::min(overlay_.first_changed(), live_from);
  still_quads_ = std::min(same, last_same_quads_);
  last_same_quads_ = same;
  // A layer of the whole overlay is brought up to date where it is stale.
  if (layer_quads_ > same && !layer_whole_) layer_valid_ = false;
}

void GlRenderer::DrawOverlay(glm::vec2 shift, int first) {
  if (overlay_.empty() || first >= overlay_.quads()) return;
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  draw_calls_ += overlay_.Draw(overlay_screen_, shift, first);
}

void GlRenderer::DrawFade(World& world, glm::ivec2 size) {
  const float cover = std::clamp(world.fade().cover(), 0.0f, 1.0f);
  if (cover <= 0.0f) return;
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  ui_program_.Use();
  glBindVertexArray(quad_vao_);
  glm::vec4 colour = world.fade().colour();
  colour.a *= cover;
  DrawRect(glm::vec2(0.0f), glm::vec2(size), colour, size);
  glBindVertexArray(0);
}

// The black of the window, and each eye drawn through its lens over its
// own rectangle: its view (or an opaque page of the overlay), the overlay's
// layer over the tiles that show some of it, and the fade.
void GlRenderer::DrawLens(World& world, GLuint layer, const glm::ivec2 shifts[2],
                          glm::ivec2 margin) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glm::vec4 fade = world.fade().colour();
  fade.a *= std::clamp(world.fade().cover(), 0.0f, 1.0f);
  const bool page = layer != 0 && overlay_hides_scene_;
  // Each eye's rectangle first, then the tiles of its overlay.
  tile_quads_.clear();
  for (const viewer::EyeLayout& eye : layout_.eyes) AddQuad(eye.viewport, tile_quads_);
  int tiles_from[3] = {2, 2, 2};  // quads
  // An overlay over most of the view (a cover fading out) is read in the
  // pass of the view: that costs less than a second pass over it. So is one
  // under the fade, which goes over both.
  bool with_layer[2] = {false, false};
  for (int eye = 0; eye < 2; ++eye) {
    if (layer != 0 && !page) {
      AddLayerTiles(eye, shifts[eye]);
      const std::size_t tiles = tile_quads_.size() / 12 - tiles_from[eye];
      if (fade.a > 0.0f || tiles > lens_tiles_[eye].size() / 2) {
        with_layer[eye] = true;
        tile_quads_.resize(static_cast<std::size_t>(tiles_from[eye]) * 12);
      }
    }
    tiles_from[eye + 1] = static_cast<int>(tile_quads_.size() / 12);
  }
  glBindVertexArray(tile_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, tile_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(tile_quads_.size() * sizeof(float)),
               tile_quads_.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  const glm::vec2 layer_size(glm::max(layer_.size(), glm::ivec2(1)));
  const glm::vec2 layer_scale = glm::vec2(layout_.picture_size) / layer_size;
  for (int eye = 0; eye < 2; ++eye) {
    const glm::ivec4 viewport = layout_.eyes[eye].viewport;
    if (viewport.z <= 0 || viewport.w <= 0) continue;
    // The eye's pixel p shows the overlay's p - shift, which the layer holds
    // at p - shift + margin.
    const glm::vec2 layer_offset = glm::vec2(margin - shifts[eye]) / layer_size;
    glDisable(GL_BLEND);
    GlProgram& program = with_layer[eye] ? lens_view_layer_program_ : lens_program_;
    UseLensProgram(program, eye, page ? layer_scale : glm::vec2(1.0f),
                   page ? layer_offset : glm::vec2(0.0f));
    program.Set("u_fade", fade);
    if (with_layer[eye]) {
      program.Set("u_layer", 1);
      program.Set("u_layer_scale", layer_scale);
      program.Set("u_layer_offset", layer_offset);
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, layer);
      glActiveTexture(GL_TEXTURE0);
    }
    // Under a fade that hides it, the eye's picture is a blank one.
    glBindTexture(GL_TEXTURE_2D, page ? layer : eye_pictures_[eye]);
    glDrawArrays(GL_TRIANGLES, eye * 6, 6);
    ++draw_calls_;
    if (const int tiles = tiles_from[eye + 1] - tiles_from[eye]; tiles > 0) {
      // The window's alpha stays opaque.
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
      UseLensProgram(lens_layer_program_, eye, layer_scale, layer_offset);
      glBindTexture(GL_TEXTURE_2D, layer);
      glDrawArrays(GL_TRIANGLES, tiles_from[eye] * 6, tiles * 6);
      ++draw_calls_;
    }
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

bool GlRenderer::AddWindowLayerTiles(int quads) {
  const glm::ivec2 tiles = (window_ + kLensTilePixels - 1) / kLensTilePixels;
  layer_tiles_.assign(static_cast<std::size_t>(tiles.x) * tiles.y, false);
  for (int q = 0; q < quads; ++q) {
    const glm::vec4 r = overlay_.QuadRect(q);
    const glm::ivec2 from =
        glm::max(glm::ivec2(glm::floor(glm::vec2(r.x, r.y) / static_cast<float>(kLensTilePixels))),
                 glm::ivec2(0));
    const glm::ivec2 to = glm::min(
        glm::ivec2(glm::ceil(glm::vec2(r.z, r.w) / static_cast<float>(kLensTilePixels))), tiles);
    for (int y = from.y; y < to.y; ++y)
      for (int x = from.x; x < to.x; ++x)
        layer_tiles_[static_cast<std::size_t>(y) * tiles.x + x] = true;
  }
  tile_quads_.clear();
  std::size_t marked = 0;
  for (int y = 0; y < tiles.y; ++y)
    for (int x = 0; x < tiles.x; ++x) {
      if (!layer_tiles_[static_cast<std::size_t>(y) * tiles.x + x]) continue;
      ++marked;
      const glm::ivec2 at = glm::ivec2(x, y) * kLensTilePixels;
      AddQuad(glm::ivec4(at, glm::min(glm::ivec2(kLensTilePixels), window_ - at)), tile_quads_);
    }
  return marked * 2 <= layer_tiles_.size();
}

void GlRenderer::DrawWindowLayerTiles(GLuint layer) {
  if (tile_quads_.empty()) return;
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  layer_tile_program_.Use();
  layer_tile_program_.Set("u_layer", 0);
  layer_tile_program_.Set("u_screen", glm::vec2(window_));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, layer);
  glBindVertexArray(tile_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, tile_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(tile_quads_.size() * sizeof(float)),
               tile_quads_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(tile_quads_.size() / 2));
  ++draw_calls_;
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::UseLensProgram(GlProgram& program, int eye, glm::vec2 scale, glm::vec2 offset) {
  const viewer::EyeLayout& lens = layout_.eyes[eye];
  program.Use();
  program.Set("u_picture", 0);
  program.Set("u_screen", glm::vec2(window_));
  glm::vec4 k(0.0f);
  const std::vector<float>& coefficients = layout_.lens.coefficients();
  for (std::size_t i = 0; i < coefficients.size() && i < 4; ++i)
    k[static_cast<int>(i)] = coefficients[i];
  program.Set("u_k", k);
  program.Set("u_tan_per_pixel", 1.0f / lens.pixels_per_tan);
  program.Set("u_tan_origin", -lens.lens_centre / lens.pixels_per_tan);
  // The picture spans its tan-angles from (left, bottom) to (right, top).
  const glm::vec2 low(lens.left, lens.bottom);
  const glm::vec2 span = glm::vec2(lens.right, lens.top) - low;
  program.Set("u_uv_scale", scale / span);
  program.Set("u_uv_offset", offset - low / span * scale);
  program.Set("u_inside", glm::vec4(offset, offset + scale));
}

void GlRenderer::set_viewer_layout(const viewer::ViewerLayout& layout) {
  layout_ = layout;
  ++layouts_;
  for (int eye = 0; eye < 2; ++eye)
    lens_tiles_[eye] = layout_.problem.empty() ? viewer::LensTiles(layout_, eye, kLensTilePixels)
                                               : std::vector<viewer::LensTile>();
}

void GlRenderer::AddLayerTiles(int eye, glm::ivec2 shift) {
  const glm::vec2 s(shift);
  for (const viewer::LensTile& tile : lens_tiles_[eye]) {
    // The overlay's part the tile shows, unshifted.
    const glm::vec4 part(tile.picture.x - s.x, tile.picture.y - s.y, tile.picture.z - s.x,
                         tile.picture.w - s.y);
    for (int q = 0; q < overlay_.quads(); ++q) {
      // A pixel more on each side: the filtered read of the layer reaches
      // that far beyond a quad's edge.
      const glm::vec4 r = overlay_.QuadRect(q);
      if (r.z + 1.0f <= part.x || r.w + 1.0f <= part.y || r.x - 1.0f >= part.z ||
          r.y - 1.0f >= part.w)
        continue;
      AddQuad(tile.screen, tile_quads_);
      break;
    }
  }
}

void GlRenderer::OpenFonts(World& world) {
  if (fonts_ == nullptr) return;
  const std::string& language = world.platform_texts().language;
  if (tried_language_ == language) return;
  tried_language_ = language;
  std::string problem;
  fonts_->Open(world.resources(), language, &problem);
  if (!problem.empty()) world.Log(problem);
  textures_.ForgetTexts();
}

void GlRenderer::BuildHelp(World& world) {
  help_.Clear();
  TextStyle style;
  style.pixel_size = kHelpPixels;
  style.align = TextAlign::Left;
  const TextQuads* text = help_text_.empty() ? nullptr : textures_.Glyphs(help_text_, style);
  const GlTexture* glyphs = text != nullptr ? textures_.GlyphAtlas() : nullptr;
  if (glyphs != nullptr) {
    const glm::vec2 size(text->size);
    const glm::vec2 at =
        glm::round(HelpPlace(world, size + glm::vec2(20.0f), window_) + glm::vec2(10.0f));
    help_.AddRect(at - glm::vec2(10.0f), size + glm::vec2(20.0f), glm::vec4(0.0f, 0.0f, 0.0f, 0.7f),
                  nullptr);
    help_.AddText(*text, *glyphs, at + glm::vec2(0.0f, size.y), glm::vec4(1.0f));
  }
  // Sent even when empty, so that the panel's going shows in changed_region().
  help_.Upload();
}

void GlRenderer::DrawHelp() {
  if (help_.empty()) return;
  glViewport(0, 0, window_.x, window_.y);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  draw_calls_ += help_.Draw(window_);
}

// ---------------------------------------------------------------- output

GlRenderer::Pixels GlRenderer::ReadPixels() const {
  Pixels pixels;
  ReadPixels(pixels);
  return pixels;
}

void GlRenderer::ReadPixels(Pixels& pixels) const {
  if (frames_ == 0) {
    pixels.size = glm::ivec2(0);
    pixels.rgba.clear();
    return;
  }
  pixels.size = window_;
  pixels.rgba.resize(static_cast<std::size_t>(pixels.size.x) * pixels.size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
}

bool GlRenderer::SaveScreenshot(const std::string& path, std::string* error) {
  const Pixels pixels = ReadPixels();
  if (pixels.rgba.empty()) {
    if (error) *error = "cannot write screenshot \"" + path + "\": no frame has been drawn yet";
    return false;
  }
  // Rows from the top, and the screen has no see-through.
  RgbaPicture picture;
  picture.size = pixels.size;
  picture.rgba.resize(pixels.rgba.size());
  const std::size_t row = static_cast<std::size_t>(pixels.size.x) * 4;
  for (int y = 0; y < pixels.size.y; ++y) {
    std::uint8_t* to = &picture.rgba[y * row];
    const std::uint8_t* from = &pixels.rgba[(pixels.size.y - 1 - y) * row];
    std::copy(from, from + row, to);
    for (std::size_t x = 3; x < row; x += 4) to[x] = 255;
  }
  std::string problem;
  const bool ok = WritePngFile(path, picture, &problem);
  if (!ok && error) *error = "cannot write screenshot: " + problem;
  return ok;
}

}  // namespace engine::desktop
