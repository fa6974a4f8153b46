#pragma once

// The renderer's shader sources, without their version line: the program
// adds the one of the device (OpenGL 3.3 core or OpenGL ES 3.0).
namespace engine::desktop::shaders {

// Lit meshes with material colour, fog and tint.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Only the depth of solid meshes, placed exactly as kMeshVertex places them.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// Textured quads in the scene: three-dimensional text and particles.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
// A rectangle in pixels (with kPlainFragment).
extern const char* const kUiVertex;
// The overlay batched: quads of plain colour, of a picture and of letters
// from the glyph atlas, told apart by their vertices.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;
extern const char* const kOverlayPlainFragment;
// A rectangle of plain colour, placed as kUiVertex places it.
extern const char* const kPlainFragment;
// The cardboard view's lens distortion of one eye's picture.
extern const char* const kLensVertex;
extern const char* const kLensFragment;

}  // namespace engine::desktop::shaders
