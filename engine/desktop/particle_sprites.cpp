#include "engine/desktop/particle_sprites.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop::particle_sprites {

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 2;

struct Texel {
  glm::vec3 colour{1.0f};
  float alpha = 0.0f;
};

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// A cheap value noise of the plane, the same on every machine.
float Hash(int x, int y) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}
float Noise(float x, float y) {
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const float fx = Smooth(0.0f, 1.0f, x - ix);
  const float fy = Smooth(0.0f, 1.0f, y - iy);
  const float top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * fx;
  const float bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * fx;
  return top + (bottom - top) * fy;
}

// The picture's point (x right, y up, both -1 to 1 across the cell).
Texel Dot(glm::vec2 p) {
  const float a = std::clamp(1.0f - glm::length(p) / 0.92f, 0.0f, 1.0f);
  return {glm::vec3(1.0f), std::pow(a, 0.8f)};
}

// Heat from 0 (the tips) to 1 (the core) as the flame's colour.
glm::vec3 FlameColour(float heat) {
  const glm::vec3 stops[] = {
      {0.55f, 0.06f, 0.01f}, {0.95f, 0.30f, 0.05f}, {1.0f, 0.66f, 0.18f}, {1.0f, 0.96f, 0.80f}};
  const float at = std::clamp(heat, 0.0f, 1.0f) * 3.0f;
  const int k = std::min(2, static_cast<int>(at));
  return glm::mix(stops[k], stops[k + 1], at - static_cast<float>(k));
}

struct Lick {
  float cover = 0.0f;
  float heat = 0.0f;
};

// One tongue of flame standing at `foot` (x across, y its lowest point)
// `height` tall: round at its foot, narrowing to a tip that sways by `sway`,
// its edges broken by the noise at `seed`.
Lick Tongue(glm::vec2 p, glm::vec2 foot, float height, float width, float sway, float phase,
            float seed) {
  const float h = (p.y - foot.y) / height;  // 0 at the foot, 1 at the tip
  if (h <= 0.0f || h >= 1.0f) return {};
  constexpr float kBulge = 0.28f;  // where the round foot is widest
  float half = h < kBulge ? std::sqrt(std::max(0.0f, 1.0f - std::pow((kBulge - h) / kBulge, 2.0f)))
                          : std::pow((1.0f - h) / (1.0f - kBulge), 1.3f);
  half *= width * (0.8f + 0.4f * Noise(p.x * 2.5f + seed, h * 4.0f - seed));
  if (half <= 1e-3f) return {};
  const float centre = foot.x + sway * std::sin(h * 5.0f + phase) * std::pow(h, 1.3f);
  const float across = std::fabs(p.x - centre) / half;  // 0 in the middle, 1 at the edge
  Lick lick;
  lick.cover =
      Smooth(1.0f, 0.45f, across) * (1.0f - Smooth(0.5f, 1.0f, h)) * Smooth(0.0f, 0.12f, h);
  lick.heat = std::pow(std::max(0.0f, 1.0f - across), 0.6f) * (1.0f - Smooth(0.2f, 0.95f, h)) *
              Smooth(0.0f, 0.2f, h) * 1.2f;
  return lick;
}

// A flame: its main tongue licking to one side or the other, and in every
// other frame a smaller one beside it.
Texel Flame(glm::vec2 p, int frame) {
  const float f = static_cast<float>(frame);
  const float sway = frame % 2 == 0 ? 0.16f : -0.12f;
  Lick main = Tongue(p, {0.0f, -0.94f}, 1.88f - 0.12f * static_cast<float>(frame % 3), 0.6f, sway,
                     1.7f * f, 9.0f * f);
  if (frame % 2 == 1) {
    const Lick side =
        Tongue(p, {frame == 1 ? 0.28f : -0.3f, -0.7f}, 1.15f, 0.3f, 0.1f, 2.0f * f, 5.0f + f);
    main.cover = std::max(main.cover, side.cover);
    main.heat = std::max(main.heat, side.heat * 0.8f);
  }
  return {FlameColour(main.heat), main.cover * std::clamp(0.3f + main.heat, 0.0f, 1.0f)};
}

// A bubble: a thin bright ring, nearly clear inside, with a highlight at its
// upper left and a fainter one across from it.
Texel Bubble(glm::vec2 p) {
  const float r = glm::length(p);
  const float ring = std::exp(-std::pow((r - 0.78f) / 0.09f, 2.0f));
  const float inside = 0.12f * Smooth(0.82f, 0.7f, r);
  const float light = Smooth(0.22f, 0.06f, glm::length(p - glm::vec2(-0.32f, 0.34f)));
  const float glint = 0.5f * Smooth(0.12f, 0.03f, glm::length(p - glm::vec2(0.34f, -0.40f)));
  const float highlight = std::max(light, glint);
  const float alpha = std::max({ring * 0.85f, inside, highlight});
  return {glm::vec3(0.78f + 0.22f * std::max(highlight, ring * 0.5f)), alpha};
}

// A droplet flying toward the picture's top: a round head with a glint and
// a tail thinning behind it.
Texel Droplet(glm::vec2 p) {
  const glm::vec2 head(0.0f, 0.32f);
  const float r = glm::length(p - head) / 0.5f;
  const float round = Smooth(1.0f, 0.7f, r);
  const float behind = std::clamp((head.y - p.y) / 1.2f, 0.0f, 1.0f);  // 0 at the head
  const float width = 0.5f * (1.0f - behind);
  const float tail = p.y < head.y && width > 1e-3f
                         ? Smooth(1.0f, 0.6f, std::fabs(p.x) / width) * (1.0f - behind) * 0.7f
                         : 0.0f;
  const float glint = Smooth(0.2f, 0.05f, glm::length(p - glm::vec2(-0.14f, 0.46f)));
  return {glm::vec3(0.8f + 0.2f * glint), std::max(round, tail)};
}

Texel Draw(ParticleShape shape, int frame, glm::vec2 p) {
  switch (shape) {
    case ParticleShape::Flame:
      return Flame(p, frame);
    case ParticleShape::Bubble:
      return Bubble(p);
    case ParticleShape::Droplet:
      return Droplet(p);
    case ParticleShape::Dot:
      break;
  }
  return Dot(p);
}

glm::ivec2 CellOf(ParticleShape shape, int frame) {
  switch (shape) {
    case ParticleShape::Flame:
      return {((frame % kFlameFrames) + kFlameFrames) % kFlameFrames, 1};
    case ParticleShape::Bubble:
      return {1, 0};
    case ParticleShape::Droplet:
      return {2, 0};
    case ParticleShape::Dot:
      break;
  }
  return {0, 0};
}

}  // namespace

Atlas Bake() {
  Atlas atlas;
  atlas.size = {kColumns * kCell, kRows * kCell};
  atlas.rgba.assign(static_cast<std::size_t>(atlas.size.x) * atlas.size.y * 4, 0);
  // White where nothing is drawn, so that filtering at a picture's edge
  // does not darken it.
  for (std::size_t i = 0; i < atlas.rgba.size(); i += 4)
    atlas.rgba[i] = atlas.rgba[i + 1] = atlas.rgba[i + 2] = 255;
  auto paint = [&](ParticleShape shape, int frame) {
    const glm::ivec2 cell = CellOf(shape, frame) * kCell;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        const glm::vec2 p((x + 0.5f) / kCell * 2.0f - 1.0f, 1.0f - (y + 0.5f) / kCell * 2.0f);
        const Texel t = Draw(shape, frame, p);
        std::uint8_t* out =
            &atlas.rgba[(static_cast<std::size_t>(cell.y + y) * atlas.size.x + cell.x + x) * 4];
        const glm::vec3 c = glm::clamp(t.colour, 0.0f, 1.0f) * 255.0f;
        out[0] = static_cast<std::uint8_t>(std::lround(c.r));
        out[1] = static_cast<std::uint8_t>(std::lround(c.g));
        out[2] = static_cast<std::uint8_t>(std::lround(c.b));
        out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(t.alpha, 0.0f, 1.0f) * 255.0f));
      }
  };
  paint(ParticleShape::Dot, 0);
  paint(ParticleShape::Bubble, 0);
  paint(ParticleShape::Droplet, 0);
  for (int frame = 0; frame < kFlameFrames; ++frame) paint(ParticleShape::Flame, frame);
  return atlas;
}

glm::vec4 Cell(ParticleShape shape, int frame) {
  const glm::vec2 size(kColumns * kCell, kRows * kCell);
  const glm::vec2 min = glm::vec2(CellOf(shape, frame) * kCell) + 0.5f;
  const glm::vec2 max = min + glm::vec2(kCell - 1);
  return {min.x / size.x, min.y / size.y, max.x / size.x, max.y / size.y};
}

}  // namespace engine::desktop::particle_sprites
