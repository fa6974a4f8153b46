#pragma once

#include <string>

// The renderer's shader sources, without their version line: the program
// adds the one of the device (OpenGL 3.3 core or OpenGL ES 3.0).
namespace engine::desktop::shaders {

// Lit meshes with material colour, fog and tint.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

// What one compiled program of kMeshFragment shades: unlit meshes (their
// own colour), or one engine::Surface lit, with or without the scene's lamp
// and water. The scene's lamp and water are the same for a whole frame, so
// that no pixel pays for a branch it never takes.
struct MeshVariant {
  bool unlit = false;
  int surface = 0;  // engine::Surface
  bool lamp = false;
  bool water = false;

  // The variant that shades a mesh so; what its code does not use is left
  // out, so that equal code is one variant.
  static MeshVariant For(bool unlit, int surface, bool lamp, bool water);
  // A number of its own for each variant, below kMeshVariantKeys.
  int Key() const { return unlit ? 0 : 1 + surface * 4 + (lamp ? 2 : 0) + (water ? 1 : 0); }
};
inline constexpr int kMeshSurfaces = 5;
inline constexpr int kMeshVariantKeys = 1 + kMeshSurfaces * 4;
// The preprocessor lines that select `variant`'s code in kMeshFragment.
std::string MeshVariantDefines(const MeshVariant& variant);
// Only the depth of solid meshes, placed exactly as kMeshVertex places them.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// Textured quads in the scene: three-dimensional text and particles. The
// fragment shader is compiled once for each kind, by SpriteDefines.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
// The pictures of far objects (GlImpostors): quads facing the eye, each a
// tile of a page, fogged as the meshes they stand for.
extern const char* const kImpostorVertex;
extern const char* const kImpostorFragment;

enum SpriteKind { kTextSprite, kParticleSprite, kGlowSprite, kSpriteKinds };
std::string SpriteDefines(SpriteKind kind);
// A rectangle in pixels (with kPlainFragment).
extern const char* const kUiVertex;
// A rectangle of plain colour, placed as kUiVertex places it.
extern const char* const kPlainFragment;
// The overlay batched: quads of plain colour, of a picture and of letters
// from the glyph atlas, told apart by their vertices.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;
extern const char* const kOverlayPlainFragment;
// A picture over the whole target, filtered as its texture is (the
// three-dimensional view drawn at a lower resolution, brought up to the
// window's), opaque; with WITH_LAYER defined, the overlay's layer (of the
// target's size, read pixel for pixel) over it. It uses kLensVertex.
extern const char* const kCopyFragment;
// Over tiles of the window (kLensTileVertex): the overlay's layer, of the
// window's size, to be blended over the view.
extern const char* const kLayerTileFragment;
// A quad over the whole target, for kCopyFragment.
extern const char* const kLensVertex;
// The cardboard view's lens distortion of one eye's picture (or of an
// opaque page of the overlay's layer, which hides the view) under the fade,
// over rectangles of window pixels; with WITH_LAYER the overlay's layer
// over it in the same pass, with LAYER only the layer, to be blended over it.
extern const char* const kLensTileVertex;
extern const char* const kLensFragment;

}  // namespace engine::desktop::shaders
