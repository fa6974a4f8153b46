#include "engine/desktop/gl_shaders.h"

#include <string>

#include "engine/desktop/stone_pattern.h"
#include "engine/render_environment.h"

namespace engine::desktop::shaders {

// Fog and tint, shared by the scene's shaders: the water's colour closes in
// with distance, and everything takes on the tint.
#define TUVREL_FOG_UNIFORMS        \
  "uniform vec3 u_eye;\n"          \
  "uniform vec3 u_fog_colour;\n"   \
  "uniform float u_fog_density;\n" \
  "uniform vec3 u_tint;\n"
#define TUVREL_FOG_FUNCTION                                            \
  "vec3 Fogged(vec3 colour, vec3 world) {\n"                           \
  "  float d = length(world - u_eye);\n"                               \
  "  float f = 1.0 - exp(-u_fog_density * d);\n"                       \
  "  return mix(colour, u_fog_colour, clamp(f, 0.0, 1.0)) * u_tint;\n" \
  "}\n"

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
// Each copy's placement (GlInstances): its model matrix and its normals'.
layout(location = 2) in vec4 a_model0;
layout(location = 3) in vec4 a_model1;
layout(location = 4) in vec4 a_model2;
layout(location = 5) in vec4 a_model3;
layout(location = 6) in vec3 a_normal0;
layout(location = 7) in vec3 a_normal1;
layout(location = 8) in vec3 a_normal2;
uniform mat4 u_view_projection;
out vec3 v_world;
out vec3 v_normal;
out vec3 v_local;
void main() {
  mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
  vec4 world = model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = mat3(a_normal0, a_normal1, a_normal2) * a_normal;
  v_local = a_position;
  gl_Position = u_view_projection * world;
}
)";

// The depth pass computes the position with the same operations as the mesh
// shader, so that the colour pass meets exactly the depth it laid down.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_model0;
layout(location = 3) in vec4 a_model1;
layout(location = 4) in vec4 a_model2;
layout(location = 5) in vec4 a_model3;
uniform mat4 u_view_projection;
void main() {
  mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
  vec4 world = model * vec4(a_position, 1.0);
  gl_Position = u_view_projection * world;
}
)";

const char* const kDepthFragment = R"(
out vec4 o_colour;
void main() { o_colour = vec4(0.0); }
)";

// One source for every solid and see-through mesh: a key light, light from
// everywhere, one flame whose light falls off with distance, and the surface
// kinds of engine::Surface worked out from the world position alone, so that
// no mesh needs texture coordinates. It is compiled once for each kind that
// is drawn (kMeshVariants names the switches), so that a pixel runs only its
// own surface's code.
const char* const kMeshFragment =
    "precision highp float;\n" TUVREL_FOG_UNIFORMS TUVREL_FOG_FUNCTION R"(
uniform vec4 u_colour;
uniform vec3 u_light;   // toward the key light
uniform float u_key;
uniform vec2 u_ambient;  // from everywhere, and more from above
uniform vec3 u_lamp_position;
uniform vec3 u_lamp_colour;
uniform float u_lamp_inverse_range2;  // 1 / (range * range)
uniform float u_time;
uniform float u_water_height;
uniform float u_waves;
// The stone's pattern (stone_pattern::Stone), repeating.
uniform mediump sampler2D u_stone;
in vec3 v_world;
in vec3 v_normal;
in vec3 v_local;
out vec4 o_colour;

// Whole powers by multiplication: a software rasteriser works pow() out
// with a logarithm and an exponential, ten times the cost.
float Pow5(float x) {
  float x2 = x * x;
  return x2 * x2 * x;
}
float Pow8(float x) {
  float x2 = x * x;
  float x4 = x2 * x2;
  return x4 * x4;
}

// A cheap hash without trigonometry: noise costs a few multiplications. (A
// software rasteriser works these out faster than it reads a texture.)
float Hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
float Noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x),
             mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), f.x), f.y);
}

// Light cast through moving water onto what lies below it.
float Caustics(vec2 p) {
  vec2 q = p * 0.45;
  float a = Noise(q + vec2(u_time * 0.35, u_time * 0.21));
  float b = Noise(q * 1.6 - vec2(u_time * 0.27, -u_time * 0.33) + 5.0);
  float c = 1.0 - abs(a - b) * 4.0;
  return Pow5(clamp(c, 0.0, 1.0));
}

// Light reaching a point with normal n: from everywhere, the key light and
// the lamp.
vec3 Light(vec3 n, vec3 world, float occlusion) {
  float sky = 0.5 + 0.5 * n.y;
  vec3 light = vec3((u_ambient.x + u_ambient.y * sky) * occlusion);
  light += vec3(u_key * max(dot(n, u_light), 0.0));
#ifdef HAS_LAMP
  // Without a square root or a second division: a software rasteriser
  // pays for each in every pixel.
  vec3 to_lamp = u_lamp_position - world;
  float d2 = dot(to_lamp, to_lamp);
  float falloff = 1.0 / (1.0 + d2 * u_lamp_inverse_range2);
  float facing = 0.35 + 0.65 * max(dot(n, to_lamp) * inversesqrt(max(d2, 1e-6)), 0.0);
  light += u_lamp_colour * (falloff * facing);
#endif
  return light;
}

// Blocks in courses on walls, flagstones on floors and ceilings; joints,
// wear, and the dark wet band with moss where the water meets the wall. The
// pattern's picture holds each block's tone, its joints and its wear; one
// look-up a pixel, whichever way the face is turned.
vec3 Stone(vec3 base, vec3 n, out float occlusion) {
  bool level = abs(n.y) > 0.7;
  vec2 along = normalize(vec2(-n.z, n.x) + vec2(1e-5, 0.0));
  vec2 wall = vec2(dot(v_world.xz, along), v_world.y) / WALL_PERIOD;
  vec4 texel = texture(u_stone, level ? v_world.xz / FLOOR_PERIOD : wall);
  vec2 pattern = level ? texel.ba : texel.rg;
  float wear = pattern.y;
  vec3 colour = base * (pattern.x * STONE_SHADE_RANGE);
  // Corners are darker: the foot of a wall and the wall next to a floor.
  occlusion = mix(0.55, 1.0, smoothstep(0.0, 2.2, v_local.y));
#ifdef HAS_WATER
  float h = v_world.y - u_water_height;
  float wet = 1.0 - smoothstep(-0.2, WATER_MARK_REACH, h);
  float moss = (1.0 - smoothstep(0.0, 1.2, abs(h - 0.25))) * smoothstep(0.3, 0.75, wear);
  colour *= mix(1.0, 0.62, wet);
  colour = mix(colour, vec3(0.16, 0.3, 0.12), moss * 0.8);
  if (h < -2.0) colour = mix(colour, colour * vec3(0.55, 0.85, 0.8), 0.5);
#endif
  return colour;
}

// A cosine within a hundredth, from the phase's place in its turn: a few
// multiplications where cos() costs a software rasteriser a long polynomial.
float Wave(float x) {
  float s = 4.0 * abs(fract(x * 0.15915494) - 0.5) - 1.0;
  return s * (1.5707963 - 0.5707963 * s * s);
}

// Ripples: travelling waves tilt the normal; clear when looked down into, a
// mirror at grazing angles, the lamp glinting on it. Its own light and fog
// share the distances they need.
vec4 Water(vec3 colour, float alpha) {
  vec2 p = v_world.xz;
  float t = u_time;
  vec2 slope = vec2(Wave(p.x * 0.9 + t * 1.3) + 0.6 * Wave((p.x + p.y) * 1.7 - t * 1.9),
                    Wave(p.y * 1.1 - t * 1.1) + 0.6 * Wave((p.x - p.y) * 1.5 + t * 1.6));
  // Two short waves across the long ones break up their regular pattern.
  slope += 0.25 * vec2(Wave(dot(p, vec2(2.3, 1.4)) + t * 2.3),
                       Wave(dot(p, vec2(-1.2, 2.5)) - t * 2.1));
  vec3 wn = normalize(vec3(-slope.x * u_waves, 1.0, -slope.y * u_waves));
  vec3 to_eye = u_eye - v_world;
  float distance = length(to_eye);
  vec3 view = to_eye / max(distance, 1e-6);
  float facing = dot(wn, view);
  if (facing < 0.0) {
    wn = -wn;
    facing = -facing;
  }
  float fresnel = 0.04 + 0.96 * Pow5(1.0 - facing);
  float sky = 0.5 + 0.5 * wn.y;
  vec3 light = vec3(u_ambient.x + u_ambient.y * sky + u_key * max(dot(wn, u_light), 0.0));
  float shine = 0.0;
#ifdef HAS_LAMP
  vec3 to_lamp = u_lamp_position - v_world;
  float d2 = dot(to_lamp, to_lamp);
  vec3 l = to_lamp * inversesqrt(max(d2, 1e-6));
  float lit = dot(wn, l);
  float falloff = 1.0 / (1.0 + d2 * u_lamp_inverse_range2);
  light += u_lamp_colour * (falloff * (0.35 + 0.65 * max(lit, 0.0)));
  // The lamp mirrored in the tilted surface, reflect(-l, wn) . view, to the
  // power of 90 (64 + 16 + 8 + 2).
  float s = max(2.0 * lit * facing - dot(l, view), 0.0);
  float s2 = s * s;
  float s8 = Pow8(s);
  float s16 = s8 * s8;
  shine = s16 * s16 * s16 * s16 * s16 * s8 * s2 * 2.5;
#endif
  vec3 reflected = mix(u_fog_colour * 1.6, u_lamp_colour * 0.35, 0.5);
  colour = mix(colour * light, reflected, fresnel) + u_lamp_colour * shine;
  alpha = clamp(mix(alpha, 0.92, fresnel) + shine * length(u_lamp_colour) * 0.3, 0.0, 1.0);
  float fog = clamp(1.0 - exp(-u_fog_density * distance), 0.0, 1.0);
  return vec4(mix(colour, u_fog_colour, fog) * u_tint, alpha);
}

void main() {
  vec3 colour = u_colour.rgb;
  float alpha = u_colour.a;
#ifdef UNLIT
  o_colour = vec4(Fogged(colour, v_world), alpha);
#else
#if SURFACE == 2
  o_colour = Water(colour, alpha);
#else
  vec3 n = normalize(v_normal);
  vec3 to_eye = u_eye - v_world;
  // Faces are lit from whichever side the viewer sees.
  if (dot(n, to_eye) < 0.0) n = -n;
  vec3 view = normalize(to_eye);
  float occlusion = 1.0;
#if SURFACE == 1
  colour = Stone(colour, n, occlusion);
#endif
  vec3 light = Light(n, v_world, occlusion);
#if defined(HAS_WATER) && SURFACE != 3
  if (v_world.y < u_water_height) {
    float depth = u_water_height - v_world.y;
    light += vec3(0.55, 0.8, 0.85) * Caustics(v_world.xz + v_world.y * 0.3) *
             max(n.y, 0.35) * exp(-depth * 0.07);
  }
#endif
#if SURFACE == 4
  // Paint stays bright and keeps most of its colour through the water's
  // fog and tint, so that it reads from across a room.
  vec3 painted = colour * max(light, vec3(0.9));
  o_colour = vec4(mix(Fogged(painted, v_world), painted, 0.7), alpha);
#else
  colour *= light;
#if SURFACE == 3
  // A bright rim where the surface turns away, and a soft highlight.
  float turned = clamp(1.0 - dot(n, view), 0.0, 1.0);
  float rim = turned * turned * sqrt(turned);
  colour += vec3(1.0, 0.95, 0.75) * rim * 0.55;
  vec3 h = normalize(u_light + view);
  float d = max(dot(n, h), 0.0);
  float d8 = Pow8(d);
  float d32 = Pow8(d * d * d * d);
  colour += vec3(d32 * d8 * 0.35);
#endif
  o_colour = vec4(Fogged(colour, v_world), alpha);
#endif
#endif
#endif
}
)";

MeshVariant MeshVariant::For(bool unlit, int surface, bool lamp, bool water) {
  MeshVariant variant;
  if (unlit) {
    variant.unlit = true;
    return variant;
  }
  variant.surface = surface;
  variant.lamp = lamp;
  // The water surface itself has no caustics and no wet stone.
  variant.water = water && surface != 2;
  return variant;
}

namespace {

std::string Vec2(glm::vec2 v) {
  return "vec2(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

}  // namespace

std::string MeshVariantDefines(const MeshVariant& variant) {
  namespace pattern = stone_pattern;
  std::string defines = "#define WALL_PERIOD " + Vec2(pattern::kWallPeriod) + "\n" +
                        "#define FLOOR_PERIOD " + Vec2(pattern::kFloorPeriod) + "\n" +
                        "#define STONE_SHADE_RANGE " + std::to_string(pattern::kShadeRange) + "\n" +
                        "#define WATER_MARK_REACH " + std::to_string(kWaterMarkReach) + "\n";
  if (variant.unlit) return defines + "#define UNLIT\n";
  defines += "#define SURFACE " + std::to_string(variant.surface) + "\n";
  if (variant.lamp) defines += "#define HAS_LAMP\n";
  if (variant.water) defines += "#define HAS_WATER\n";
  return defines;
}

const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_view_projection;
uniform mat4 u_model;
out vec3 v_world;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_uv = a_uv;
  v_colour = a_colour;
  gl_Position = u_view_projection * world;
}
)";

// Compiled once for each kind of sprite (SPRITE_KIND, a SpriteKind), so that
// a pixel runs only its own kind's code: 0 a text (the picture's alpha only),
// 1 a particle coloured by its picture, 2 a glowing particle, whose light the
// fog swallows with distance.
const char* const kSpriteFragment = TUVREL_FOG_UNIFORMS TUVREL_FOG_FUNCTION R"(
uniform sampler2D u_texture;
uniform vec4 u_colour;
in vec3 v_world;
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;
void main() {
  vec4 c = u_colour * v_colour;
#if SPRITE_KIND == 0
  // A text reads a copy half a size sharper than the one its size on the
  // screen asks for: the halved copies are averages, and a stroke seen
  // between two of them would turn grey.
  vec4 picture = texture(u_texture, v_uv, -0.5);
  o_colour = vec4(Fogged(c.rgb, v_world), picture.a * c.a);
#elif SPRITE_KIND == 1
  vec4 picture = texture(u_texture, v_uv);
  o_colour = vec4(Fogged(c.rgb * picture.rgb, v_world), picture.a * c.a);
#else
  vec4 picture = texture(u_texture, v_uv);
  float near = exp(-u_fog_density * length(v_world - u_eye));
  o_colour = vec4(c.rgb * picture.rgb * near * u_tint, picture.a * c.a);
#endif
}
)";

const char* const kImpostorVertex = R"(
layout(location = 0) in vec2 a_corner;  // -1 to 1 on each axis
// Each quad's centre, half its width and height, and its tile in the page.
layout(location = 1) in vec3 a_centre;
layout(location = 2) in vec2 a_half;
layout(location = 3) in vec4 a_tile;  // lowest corner and size, 0 to 1
// What of the tile is drawn: lowest and highest corner, -1 to 1 across it.
layout(location = 4) in vec4 a_covered;
uniform mat4 u_view_projection;
uniform vec3 u_eye;
uniform float u_fog_density;
out vec2 v_uv;
out float v_fog;
void main() {
  // Square to the line of sight, upright: as the picture was taken, so that
  // at the edge of a wide view it is drawn out as the meshes would be.
  vec3 forward = normalize(a_centre - u_eye);
  vec3 right = cross(vec3(0.0, 1.0, 0.0), forward);
  right = dot(right, right) > 1e-6 ? normalize(right) : vec3(1.0, 0.0, 0.0);
  vec3 up = cross(forward, right);
  vec2 at = mix(a_covered.xy, a_covered.zw, a_corner * 0.5 + 0.5);
  vec3 world = a_centre + right * (at.x * a_half.x) + up * (at.y * a_half.y);
  v_uv = a_tile.xy + (at * 0.5 + 0.5) * a_tile.zw;
  // The fog of a small far quad varies too little across it to be worked
  // out per pixel.
  v_fog = clamp(1.0 - exp(-u_fog_density * length(world - u_eye)), 0.0, 1.0);
  gl_Position = u_view_projection * vec4(world, 1.0);
}
)";

// The picture is read at its nearest texels, each wholly covered or empty.
const char* const kImpostorFragment = R"(
uniform sampler2D u_texture;
uniform vec3 u_fog_colour;
uniform vec3 u_tint;
in vec2 v_uv;
in float v_fog;
out vec4 o_colour;
void main() {
  vec4 picture = texture(u_texture, v_uv);
  if (picture.a < 0.5) discard;
  o_colour = vec4(mix(picture.rgb, u_fog_colour, v_fog) * u_tint, 1.0);
}
)";

std::string SpriteDefines(SpriteKind kind) {
  return "#define SPRITE_KIND " + std::to_string(static_cast<int>(kind)) + "\n";
}

const char* const kUiVertex = R"(
layout(location = 0) in vec3 a_position;
uniform vec2 u_screen;
uniform vec4 u_rect;  // min x, min y, width, height in pixels
void main() {
  vec2 pixel = u_rect.xy + (a_position.xy + 0.5) * u_rect.zw;
  gl_Position = vec4(pixel / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kOverlayVertex = R"(
layout(location = 0) in vec4 a_position_uv;  // pixels, picture coordinates
layout(location = 1) in vec4 a_colour;
layout(location = 2) in vec4 a_kind;  // letter, picture weight, coverage rule
uniform vec2 u_screen;
uniform vec2 u_shift;  // pixels the whole overlay moves
out vec2 v_uv;
// The same at every corner of a quad: nothing to interpolate.
flat out vec4 v_colour;
flat out vec4 v_kind;
void main() {
  v_uv = a_position_uv.zw;
  v_colour = a_colour;
  v_kind = a_kind;
  gl_Position = vec4((a_position_uv.xy + u_shift) / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One texture read a pixel: software rasterisers pay for every read of every
// branch. A letter's coverage comes from the atlas's distance (in alpha) at
// this pixel, exactly as the texts drawn on the processor have it.
const char* const kOverlayFragment = R"(
precision highp float;
uniform sampler2D u_picture;
in vec2 v_uv;
flat in vec4 v_colour;
flat in vec4 v_kind;
out vec4 o_colour;
void main() {
  vec4 texel = texture(u_picture, v_uv);
  float coverage = clamp(texel.a * v_kind.z + v_kind.w, 0.0, 1.0);
  vec4 shape = v_kind.x > 0.5 ? vec4(1.0, 1.0, 1.0, coverage) : mix(vec4(1.0), texel, v_kind.y);
  o_colour = v_colour * shape;
}
)";

const char* const kOverlayPlainFragment = R"(
in vec2 v_uv;
flat in vec4 v_colour;
flat in vec4 v_kind;
out vec4 o_colour;
void main() { o_colour = v_colour; }
)";

const char* const kPlainFragment = R"(
uniform vec4 u_colour;
out vec4 o_colour;
void main() { o_colour = u_colour; }
)";

const char* const kLensVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
out vec2 v_uv;
void main() {
  v_uv = a_position.xy + 0.5;
  gl_Position = vec4(a_position.xy * 2.0, 0.0, 1.0);
}
)";

const char* const kCopyFragment = R"(
uniform sampler2D u_texture;
#ifdef WITH_LAYER
uniform sampler2D u_layer;
#endif
in vec2 v_uv;
out vec4 o_colour;
void main() {
  vec3 colour = texture(u_texture, v_uv).rgb;
#ifdef WITH_LAYER
  // The overlay's layer, a pixel for each of the target's, holds its
  // colours already weighed by their cover.
  vec4 layer = texelFetch(u_layer, ivec2(gl_FragCoord.xy), 0);
  colour = layer.rgb + (1.0 - layer.a) * colour;
#endif
  o_colour = vec4(colour, 1.0);
}
)";

// The overlay's layer of the window's size, a pixel for each of the
// window's, to be blended over the view: its colours are weighed by their
// cover already.
const char* const kLayerTileFragment = R"(
uniform sampler2D u_layer;
out vec4 o_colour;
void main() {
  o_colour = texelFetch(u_layer, ivec2(gl_FragCoord.xy), 0);
}
)";

// Rectangles in window pixels: an eye's, or tiles of it.
const char* const kLensTileVertex = R"(
layout(location = 0) in vec2 a_position;
uniform vec2 u_screen;
void main() {
  gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The lens pass of one eye: a pixel of the screen in the eye's rectangle
// lies at p (tan-angle units from its lens axis); through the lens the eye
// sees it at p (1 + k1 r^2 + k2 r^4 + ...), r = |p|, so it shows what the
// eye's picture holds there: its three-dimensional view (at the render
// scale) or an opaque page of the overlay's layer, under the fade. What the
// picture does not reach stays black. With WITH_LAYER the overlay's layer
// (one for both eyes, each reading it where that eye sees the overlay) over
// the view in the same pass; with LAYER only the layer, to be blended over
// the view drawn before (nothing outside the picture).
const char* const kLensFragment = R"(
uniform sampler2D u_picture;
uniform vec4 u_fade;          // its colour, and how much it covers
uniform vec4 u_k;
uniform vec2 u_tan_per_pixel; // from window pixels to the lens axis's tan-angles
uniform vec2 u_tan_origin;
// From tan-angles to where the texture holds the picture, whose edges lie
// at u_inside there.
uniform vec2 u_uv_scale;
uniform vec2 u_uv_offset;
uniform vec4 u_inside;
#ifdef WITH_LAYER
uniform sampler2D u_layer;
uniform vec2 u_layer_scale;   // the eye's picture in the layer
uniform vec2 u_layer_offset;
#endif
out vec4 o_colour;
void main() {
  vec2 p = gl_FragCoord.xy * u_tan_per_pixel + u_tan_origin;
  float r2 = dot(p, p);
  float factor = 1.0 + r2 * (u_k.x + r2 * (u_k.y + r2 * (u_k.z + r2 * u_k.w)));
  vec2 uv = p * (factor * u_uv_scale) + u_uv_offset;
  if (uv.x < u_inside.x || uv.x > u_inside.z || uv.y < u_inside.y || uv.y > u_inside.w) {
#ifdef LAYER
    o_colour = vec4(0.0);
#else
    o_colour = vec4(0.0, 0.0, 0.0, 1.0);
#endif
    return;
  }
#ifdef LAYER
  // Its colours already weighed by their cover.
  o_colour = texture(u_picture, uv);
#else
  vec3 colour = texture(u_picture, uv).rgb;
#ifdef WITH_LAYER
  vec4 layer = texture(u_layer, uv * u_layer_scale + u_layer_offset);
  colour = layer.rgb + (1.0 - layer.a) * colour;
#endif
  o_colour = vec4(mix(colour, u_fade.rgb, u_fade.a), 1.0);
#endif
}
)";

}  // namespace engine::desktop::shaders
