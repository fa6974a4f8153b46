/*
 * Drives the platform layer with synthetic SDL events: clicks and key presses go into SDL's queue,
 * one Frame call takes them in, and the tests then read the click count, the help flag, the saved
 * screenshot or the world's quit request. Each test calls Open and then Show before it pushes
 * input, and nothing is checked until a Frame has run.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <SDL.h>

#include "desktop_fixture.h"

namespace desktop_test {
namespace {

// Press and release are queued together, so a single Frame sees the whole click. SDL counts y from
// the top of the window.
void PushClick(int x, int y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
}

void PushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

// A click travels from SDL's events through the input to the button under
// it; not to one beside it, and not while the scene's dispatcher is off.
TEST_F(DesktopTest, TapReachesTheButtonUnderItUnlessDispatchingIsOff) {
  Open();
  int clicks = 0;
  engine::TapDispatcher* dispatcher = nullptr;
  Show(1, [&](engine::World& w) {
    engine::Object* canvas = w.CreateObject("canvas");
    canvas->Add<engine::Canvas>();
    dispatcher = canvas->Add<engine::TapDispatcher>();
    engine::Object* button = w.CreateObject("button", canvas);
    auto* rect = button->Add<engine::UiRect>();
    rect->anchor = rect->pivot = {0, 0};
    rect->size = {100, 60};
    rect->SetAnchoredPosition({20, 20});  // x 20 to 120, y 20 to 80 from the bottom
    button->Add<engine::Button>()->on_click = [&clicks] { ++clicks; };
  });
  const float dt = 1.0f / 60.0f;
  // The button is laid out from the bottom: kHeight - 50 is 50 up, inside 20 to 80, and x 70 is
  // inside 20 to 120.
  PushClick(70, kHeight - 50);
  platform_->Frame(world_, dt);
  EXPECT_EQ(clicks, 1);
  PushClick(250, kHeight - 50);
  platform_->Frame(world_, dt);
  EXPECT_EQ(clicks, 1);
  dispatcher->enabled = false;
  // The same point as the first click, so only the disabled dispatcher can keep the count at 1.
  PushClick(70, kHeight - 50);
  platform_->Frame(world_, dt);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopTest, KeysOfThePlatformAndScreenshots) {
  Open();
  Show(1, [](engine::World& w) { AddCamera(w, {0, 0, -10}, {0, 0, 0}); });
  PushKey(SDLK_F1);
  platform_->Frame(world_, 1.0f / 60.0f);
  EXPECT_TRUE(platform_->help_visible());

  const auto path = std::filesystem::temp_directory_path() / "tuvrel-desktop-shot.png";
  std::string error;
  ASSERT_TRUE(platform_->renderer().SaveScreenshot(path.string(), &error)) << error;
  // A PNG file starts with a non-ASCII byte and then the letters PNG, hence the comparison from
  // index 1. The zeroed array makes a short read fail the check.
  char signature[4] = {};
  std::ifstream(path, std::ios::binary).read(signature, 4);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  std::filesystem::remove(path);
  EXPECT_FALSE(platform_->renderer().SaveScreenshot("/no/such/folder/shot.png", &error));
  EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos);

  PushKey(SDLK_ESCAPE);
  platform_->Frame(world_, 1.0f / 60.0f);
  EXPECT_TRUE(world_.quit_requested());
}

}  // namespace
}  // namespace desktop_test
