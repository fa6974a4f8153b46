#include "engine/desktop/gl_shaders.h"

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
uniform mat4 u_view_projection;
uniform mat4 u_model;
uniform mat3 u_normal;
out vec3 v_world;
out vec3 v_normal;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normal * a_normal;
  gl_Position = u_view_projection * world;
}
)";

const char* const kMeshFragment = TUVREL_FOG_UNIFORMS TUVREL_FOG_FUNCTION R"(
uniform vec4 u_colour;
uniform int u_unlit;
uniform vec3 u_light;  // toward the light
in vec3 v_world;
in vec3 v_normal;
out vec4 o_colour;
void main() {
  vec3 colour = u_colour.rgb;
  if (u_unlit == 0) {
    vec3 n = normalize(v_normal);
    // Faces are lit from whichever side the viewer sees.
    if (dot(n, u_eye - v_world) < 0.0) n = -n;
    float diffuse = max(dot(n, u_light), 0.0);
    float sky = 0.5 + 0.5 * n.y;
    colour *= 0.30 + 0.20 * sky + 0.62 * diffuse;
  }
  o_colour = vec4(Fogged(colour, v_world), u_colour.a);
}
)";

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

const char* const kSpriteFragment = TUVREL_FOG_UNIFORMS TUVREL_FOG_FUNCTION R"(
uniform sampler2D u_texture;
uniform vec4 u_colour;
in vec3 v_world;
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;
void main() {
  vec4 c = u_colour * v_colour;
  float alpha = texture(u_texture, v_uv).a * c.a;
  o_colour = vec4(Fogged(c.rgb, v_world), alpha);
}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
uniform vec2 u_screen;
uniform vec4 u_rect;  // min x, min y, width, height in pixels
uniform vec4 u_uv;    // offset and scale of the picture coordinates
out vec2 v_uv;
void main() {
  vec2 pixel = u_rect.xy + (a_position.xy + 0.5) * u_rect.zw;
  v_uv = u_uv.xy + a_uv * u_uv.zw;
  gl_Position = vec4(pixel / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
uniform sampler2D u_texture;
uniform vec4 u_colour;
uniform int u_mode;  // 0: plain colour, 1: picture, 2: text (the picture's alpha)
in vec2 v_uv;
out vec4 o_colour;
void main() {
  if (u_mode == 0) {
    o_colour = u_colour;
  } else if (u_mode == 1) {
    o_colour = texture(u_texture, v_uv) * u_colour;
  } else {
    o_colour = vec4(u_colour.rgb, u_colour.a * texture(u_texture, v_uv).a);
  }
}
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

// The lens pass: a pixel of the screen lies at p (tan-angle units from the
// lens axis); through the lens the eye sees it at p (1 + k1 r^2 + k2 r^4 +
// ...), r = |p|, so it shows what the eye's picture holds there.
const char* const kLensFragment = R"(
uniform sampler2D u_texture;
uniform vec4 u_k;
uniform vec2 u_lens_centre;     // window pixels
uniform vec2 u_pixels_per_tan;
uniform vec4 u_tan;             // the picture's left, right, bottom, top
in vec2 v_uv;
out vec4 o_colour;
void main() {
  vec2 p = (gl_FragCoord.xy - u_lens_centre) / u_pixels_per_tan;
  float r2 = dot(p, p);
  float factor = 1.0 + r2 * (u_k.x + r2 * (u_k.y + r2 * (u_k.z + r2 * u_k.w)));
  vec2 q = p * factor;
  vec2 uv = (q - u_tan.xz) / (u_tan.yw - u_tan.xz);
  if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) {
    o_colour = vec4(0.0, 0.0, 0.0, 1.0);
  } else {
    o_colour = vec4(texture(u_texture, uv).rgb, 1.0);
  }
}
)";

}  // namespace engine::desktop::shaders
