#include "game/room/RoomOverlay.h"

#include <algorithm>
#include <string>

#include "engine/world.h"
#include "game/core/UiBuilder.h"
#include "game/room/HintCardsGenerateManager.h"
#include "game/room/PageController.h"
#include "game/room/RoomLook.h"
#include "game/room/RoomTemplates.h"
#include "game/world/MapLoader.h"

namespace room_overlay {
namespace {

using engine::Object;
using engine::World;

// The overlay's part of the screen: all of it, or in the cardboard view
// what both eyes see through the lenses.
glm::vec2 ScreenSize(const World& w) {
  return w.overlay_area().size;
}

// Layout pixels of a 1920x1080 screen are scaled by this to the screen.
float LayoutScale(const World& w) {
  const glm::vec2 screen = ScreenSize(w);
  return std::min(screen.x / 1920.0f, screen.y / 1080.0f);
}

Object* Ui(World& w, const std::string& name, Object* parent, glm::vec2 position, glm::vec2 size) {
  return ui::MakeUi(w, name, parent, position, size);
}

Object* Picture(World& w, const std::string& name, Object* parent, glm::vec2 position,
                glm::vec2 size, const char* picture, glm::vec4 colour) {
  return ui::MakeImage(w, name, parent, position, size, picture, colour);
}

Object* Text(World& w, const std::string& name, Object* parent, glm::vec2 position, glm::vec2 size,
             GameText::kind key, float font_size, glm::vec4 colour) {
  return ui::MakeText(w, name, parent, position, size, key, ui::TextStyle{font_size, colour});
}

Object* Button(World& w, const std::string& name, Object* parent, glm::vec2 position,
               glm::vec2 size, const char* picture, glm::vec4 colour, Object* manager,
               const char* operation) {
  return ui::MakeMessageButton(w, name, parent, position, size, picture, colour, manager,
                               operation);
}

// What covers the whole screen from the overlay's middle, also where the
// overlay's part is off the screen's middle (the cardboard view).
glm::vec2 CoverSize(const World& w) {
  return glm::vec2(w.screen_size()) * 2.0f;
}

// A full-screen page, hidden until the PageController shows it.
Object* Page(World& w, const std::string& name, Object* canvas) {
  Object* page = Picture(w, name, canvas, glm::vec2(0.0f), CoverSize(w), room_look::kPanelPicture,
                         room_look::kPageBack);
  page->SetActive(false);
  return page;
}

struct Layout {
  float s;       // layout scale
  glm::vec2 sz;  // screen size
  float r;       // the readable em, screen pixels
  float TextWidth() const { return sz.x * 0.9f; }
  // The give-up button in the top left corner, at least 7 mm high (the
  // readable em is 3 mm).
  glm::vec2 GiveUpSize() const {
    return glm::max(glm::vec2(300, 80) * s, glm::vec2(9.0f, 7.0f / 3.0f) * r);
  }
  float Margin() const { return 24 * s; }
  // A page's round "next" button: at least 7 mm across for a fingertip (the
  // readable em is 3 mm).
  glm::vec2 NextButtonSize() const { return glm::vec2(std::max(160 * s, r * 7.0f / 3.0f)); }
  // A page's title row: at its place, beside the give-up button on a wide
  // screen, below it where the screen is about as tall as it is wide (the
  // goggle's viewer).
  float TitleY(float y, glm::vec2 box) const {
    if (sz.x > 1.5f * sz.y) return Y(y);
    return std::min(Y(y), sz.y * 0.5f - GiveUpSize().y - 2.0f * Margin() - box.y * 0.5f);
  }
  // A height of the layout's 1080: upright screens spread the page's rows
  // over their height, the pictures keep the width's scale.
  float Y(float y) const { return y * sz.y / 1080.0f; }
  // A font of `size` layout pixels, where the body's 48 is at least the
  // readable size and larger ones keep their proportion to it.
  float Font(float size) const { return std::max(size * s, size / 48.0f * r); }
  // A text box of the screen's text width, `height` layout pixels high or
  // room for `lines` lines of Font(`font`).
  glm::vec2 TextBox(float height, int lines, float font) const {
    const float line_count = static_cast<float>(lines - 1);
    return {TextWidth(), std::max(height * s, (1.1f + 1.2f * line_count) * Font(font))};
  }
};

Object* BuildGeneratingPage(World& w, Object* canvas, const Layout& l) {
  Object* page = Page(w, "PageGenerating", canvas);
  Text(w, "Text", page, glm::vec2(0.0f), l.TextBox(200, 3, 64), GameText::kind::GENERATEING_SATAGE,
       l.Font(64), room_look::kPageText);
  return page;
}

Object* BuildChallengePage(World& w, Object* canvas, Object* manager, const Layout& l) {
  Object* page = Page(w, "PageChallenge", canvas);
  const glm::vec2 title = l.TextBox(120, 1, 72);
  Text(w, "Title", page, glm::vec2(0.0f, l.TitleY(400, title)), title,
       GameText::kind::CHALLENGE_CARD, l.Font(72), room_look::kPageTitle);
  Picture(w, "Cards", page, glm::vec2(0.0f, l.Y(80)), glm::vec2(900, 420) * l.s,
          room_look::kChallengeCardsPicture, glm::vec4(1.0f));
  // Two sentences, each of two lines on a tall phone.
  Text(w, "Text", page, glm::vec2(0.0f, l.Y(-245)), l.TextBox(160, 4, 48),
       GameText::kind::USE_CHALLENGE, l.Font(48), room_look::kPageText);
  Button(w, "ChallengeNextButton", page, glm::vec2(0.0f, l.Y(-420)), l.NextButtonSize(),
         room_look::kNextButtonPicture, room_look::kButton, manager, "MoveToHint");
  return page;
}

Object* BuildHintPage(World& w, Object* canvas, Object* manager, const Layout& l) {
  Object* page = Page(w, "PageHint", canvas);
  const glm::vec2 title = l.TextBox(120, 1, 72);
  const float title_y = l.TitleY(420, title);
  Text(w, "Title", page, glm::vec2(0.0f, title_y), title, GameText::kind::HINT_CARD, l.Font(72),
       room_look::kPageTitle);
  const glm::vec2 text = l.TextBox(120, 3, 48);
  const float text_y = std::min(l.Y(300), title_y - (title.y + text.y) * 0.5f);
  Text(w, "Text", page, glm::vec2(0.0f, text_y), text, GameText::kind::USE_HINT, l.Font(48),
       room_look::kPageText);
  // The cards stand in a row centred on this point.
  const float row_y = l.Y(-40);
  Object* row = Ui(w, "CardRow", page, glm::vec2(0.0f, row_y), glm::vec2(0.0f));
  const glm::vec2 button_size = l.NextButtonSize();
  const float button_y = l.Y(-420);
  Object* button =
      Button(w, "HintNextButton", page, glm::vec2(0.0f, button_y), button_size,
             room_look::kNextButtonPicture, room_look::kButton, manager, "MoveToVisoro");
  button->SetActive(false);
  Object* cards = w.CreateObject("HintCards", page);
  cards->Add<MapLoader>();
  auto* generator = cards->Add<HintCardsGenerateManager>();
  generator->hint_card_seed = room_templates::kHintCardSeed;
  generator->page = row;
  generator->button = button;
  // Between the text's box (room for all its lines) and the button, so that
  // two rows of a large stage never cover the text.
  generator->band_top = text_y - text.y * 0.5f - l.Margin() - row_y;
  generator->band_bottom = button_y + button_size.y * 0.5f + l.Margin() - row_y;
  return page;
}

Object* BuildVisoroPage(World& w, Object* canvas, const Layout& l) {
  Object* page = Page(w, "PageVisoro", canvas);
  Picture(w, "Goggle", page, glm::vec2(0.0f, l.Y(100)), glm::vec2(900, 510) * l.s,
          room_look::kGogglePicture, glm::vec4(1.0f));
  Text(w, "Text", page, glm::vec2(0.0f, l.Y(-300)), l.TextBox(160, 3, 56), GameText::kind::VISORO,
       l.Font(56), room_look::kPageText);
  return page;
}

}  // namespace

Object* BuildGuidanceCanvas(World& world, Object* manager) {
  const Layout l{LayoutScale(world), ScreenSize(world), world.readable_font_size()};
  Object* canvas = world.CreateObject("RoomCanvas");
  canvas->Add<engine::Canvas>();
  canvas->Add<engine::TapDispatcher>();
  auto* pages = canvas->Add<PageController>();
  pages->page_generating = BuildGeneratingPage(world, canvas, l);
  pages->page_challenge = BuildChallengePage(world, canvas, manager, l);
  pages->page_hint = BuildHintPage(world, canvas, manager, l);
  pages->page_visoro = BuildVisoroPage(world, canvas, l);

  // Giving up is always possible, also on later visits without pages.
  const glm::vec2 size = l.GiveUpSize();
  const glm::vec2 corner(-l.sz.x / 2 + size.x / 2 + l.Margin(),
                         l.sz.y / 2 - size.y / 2 - l.Margin());
  Object* give_up = Button(world, "EndGameButton", canvas, corner, size, room_look::kButtonPicture,
                           room_look::kGiveUpButton, manager, "EndThisGame");
  Text(world, "Text", give_up, glm::vec2(0.0f), size, GameText::kind::BACK_TO_MENU, l.Font(32),
       room_look::kPageText);
  return canvas;
}

Hud BuildHud(World& world) {
  const float s = LayoutScale(world);
  Object* hud = world.CreateObject("RoomHud");
  hud->Add<engine::Canvas>()->sort_order = 1;
  Hud parts;
  parts.white_panel = Picture(world, "WhitePanel", hud, glm::vec2(0.0f), CoverSize(world),
                              room_look::kPanelPicture, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  parts.reticle = Picture(world, "Reticle", hud, glm::vec2(0.0f), glm::vec2(36) * s,
                          room_look::kReticlePicture, glm::vec4(1.0f));
  return parts;
}

}  // namespace room_overlay
