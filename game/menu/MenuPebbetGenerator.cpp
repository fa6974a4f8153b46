/*
 * Fills a row of figures when the scene starts, each drawn from one picture at a random scale with
 * a shade to match. OnSceneStart spaces them in screen pixels and calls CreatePebbet, which asks
 * FigureSize for the picture's size, looked up once for the whole row. RowY is static so that
 * FrameFor can put the page dots above the figures before the generator exists.
 */
#include "game/menu/MenuPebbetGenerator.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/world.h"
#include "game/menu/MenuWidgets.h"

namespace {

// Drawn at this size while the figure's picture is missing.
constexpr glm::vec2 kStandInSize{72.0f, 96.0f};

}  // namespace

float MenuPebbetGenerator::RowY(glm::vec2 screen) {
  const float short_side = std::min(screen.x, screen.y);
  return kRowY * std::min(1.0f, short_side / 720.0f);
}

void MenuPebbetGenerator::OnSceneStart() {
  if (!pebbet_base || !pebbet_base->Parent()) {
    world().Log("MenuPebbetGenerator on '" + object()->name() +
                "': pebbet_base is missing or has no parent; no figures");
    return;
  }
  // The steps are a ninth of the screen: 1920 pixels give 213, so the first figure stands at 2133
  // and the last at 1920 + 45 * 213 = 11505.
  const int width = world().screen_size().x;
  const int step = width / 9;
  for (int i = 0; i < kFigureCount; ++i) {
    CreatePebbet(glm::vec2(static_cast<float>(width + step + i * step),
                           RowY(glm::vec2(world().screen_size()))));
  }
}

void MenuPebbetGenerator::CreatePebbet(glm::vec2 pos) {
  engine::Object* parent = pebbet_base ? pebbet_base->Parent() : nullptr;
  if (!parent) return;
  engine::Object* figure = world().CreateObject("Pebbet", parent);
  auto* rect = figure->Add<engine::UiRect>();
  rect->size = FigureSize();
  rect->pivot = glm::vec2(0.5f, 0.0f);  // the figure stands on the row
  auto* image = figure->Add<engine::Image>();
  image->picture = seed_sprite;

  const float r = engine::Random::Range(0.4f, 1.1f);
  figure->SetLocalScale(glm::vec3(r, r, 0.0f));
  menu_widgets::PlaceAtScreenPoint(*figure, pos);
  // Small figures come out darker; the renderer clips shades above 1.
  image->colour = glm::vec4(r + 0.3f, r + 0.3f, r + 0.3f, 1.0f);
}

glm::vec2 MenuPebbetGenerator::FigureSize() {
  // The flag is set before the lookup, so a missing picture is logged once and not for each
  // figure.
  if (size_known_) return size_;
  size_known_ = true;
  if (auto size = world().resources().PictureSize(seed_sprite)) {
    size_ = glm::vec2(*size);
  } else {
    size_ = kStandInSize;
    world().Log("MenuPebbetGenerator: picture \"" + seed_sprite +
                "\" not found; figures drawn as 72x96 stand-ins");
  }
  return size_;
}
