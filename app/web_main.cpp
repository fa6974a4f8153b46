// The game in a browser tab. The page (web/) loads the game's files and
// calls main() with the page's address; main() reads the address options,
// fetches the voices of the player's language, mounts the statistics and
// boots the game on the browser's animation frames.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <emscripten.h>

#include "app/address_options.h"
#include "app/autoplay/auto_player.h"
#include "app/autoplay/plan.h"
#include "app/options.h"
#include "app/setup.h"
#include "engine/viewer/viewer_choice.h"
#include "engine/web/web_platform.h"
#include "engine/web/web_storage.h"
#include "engine/web/web_system.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/core/GameScenes.h"
#include "game/core/LangSelector.h"
#include "game/text/GameText.h"

namespace {

constexpr const char* kDataFolder = "/data";
constexpr const char* kEventsFile = "/tmp/events.jsonl";

// clang-format off
EM_JS(char*, tuvrel_page_query, (), {
  var text = location.search || "";
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

// A phone or a tablet: a touch screen as the main pointer.
EM_JS(int, tuvrel_page_is_phone, (), {
  return (globalThis.matchMedia && matchMedia("(pointer: coarse)").matches) ? 1 : 0;
});

// The page's loader fetches the pack of one language's voices into the file
// system (web/tuvrel-page.js).
EM_JS(void, tuvrel_page_load_voices, (const char* code), {
  var name = "voices-" + UTF8ToString(code) + ".pack";
  var load = globalThis.tuvrelPage ? globalThis.tuvrelPage.loadPack(name) : Promise.reject("no page");
  load.then(function() { _tuvrel_voices_loaded(1); },
            function(error) {
              console.error("tuvrel: the voices (" + name + ") could not be loaded: " + error);
              _tuvrel_voices_loaded(0);
            });
});

// The tab shows the game's title, and the page knows the game's language.
EM_JS(void, tuvrel_page_language, (const char* code, const char* title), {
  document.title = UTF8ToString(title);
  if (globalThis.tuvrelPage) globalThis.tuvrelPage.language = UTF8ToString(code);
});

// What the game's goggle page keeps in the browser: the goggle chosen, the
// screen's diagonal.
EM_JS(char*, tuvrel_page_viewer_choice, (const char* key), {
  var text = "";
  try { text = localStorage.getItem(UTF8ToString(key)) || ""; } catch (e) {}
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

EM_JS(void, tuvrel_page_state, (const char* state, int code), {
  if (globalThis.tuvrelPage) globalThis.tuvrelPage.setState(UTF8ToString(state), code);
});
// clang-format on

// Everything that lives while the tab plays: main() returns at once, and
// the browser calls back.
struct WebGame {
  app::Options options;
  int steps_per_frame = 1;
  std::string address;
  engine::World world;
  std::unique_ptr<engine::web::WebPlatform> platform;
  std::unique_ptr<autoplay::AutoPlayer> player;
  // Whether the browser keeps the statistics' folder beyond this visit.
  bool statistics_kept = true;
};
WebGame* game = nullptr;

void Fail(const std::string& message, int code) {
  std::fprintf(stderr, "tuvrel: %s\n", message.c_str());
  tuvrel_page_state(("error:" + message).c_str(), code);
}

void Finished() {
  int code = 0;
  if (game->player) {
    game->world.input().set_source(nullptr);
    code = app::ReportAutoplay(*game->player, code);
  }
  game->world.events().Flush();
  game->platform.reset();
  game->world.events().Close();
  std::fflush(stdout);
  tuvrel_page_state("finished", code);
}

void Boot() {
  const app::Options& options = game->options;
  if (!app::SetUpWorld(game->world, options)) return Fail("the set-up failed", 1);
  if (!app::ApplyGameOptions(options)) return Fail("a game option was refused", 2);
  // The player hears of it on screen, as of a store that cannot be written.
  if (!game->statistics_kept)
    game->world.store().ReportFailedWrite(
        "this browser cannot keep the statistics: they are kept for this visit only");
  engine::web::WebOptions web;
  web.viewer_mode = options.vr;
  web.phone = tuvrel_page_is_phone() != 0;
  char* kept = tuvrel_page_viewer_choice(engine::viewer::kWebStorageKey);
  const engine::viewer::ViewerChoice viewer = engine::viewer::PickViewerForPage(
      game->address, kept != nullptr ? kept : "", &game->world.store());
  std::free(kept);
  if (!viewer.error.empty()) std::fprintf(stderr, "tuvrel: %s\n", viewer.error.c_str());
  web.viewer_profile = viewer.profile;
  char* inches = tuvrel_page_viewer_choice("tuvrel.screen_inches");
  const float screen_inches = inches != nullptr ? std::strtof(inches, nullptr) : 0.0f;
  std::free(inches);
  // A phone's diagonal, from a tiny one to a small tablet.
  if (screen_inches >= 3.0f && screen_inches <= 10.0f) web.screen_inches = screen_inches;
  web.language = options.lang;
  web.fast = options.fast;
  // A browser on a phone or a weak computer: the frame rate is held.
  web.render_scale = app::ChooseRenderScale(options, game->world.store(), true);
  web.steps_per_frame = game->steps_per_frame;
  web.store_file = game->world.store().file_path().string();
  if (!options.events_file.empty()) web.echo_events_file = options.events_file;
  game->platform = std::make_unique<engine::web::WebPlatform>(web);
  std::string error;
  if (!game->platform->Open(game->world, &error)) return Fail(error, 1);
  if (options.autoplay) {
    game->player = std::make_unique<autoplay::AutoPlayer>(
        game->world, autoplay::ParsePlan(options.autoplay_plan).plan);
    game->world.input().set_source(game->player.get());
  }
  InstallGame(game->world);
  game->world.LoadScene(static_cast<int>(GameDefine::SCENE::BOOT));
  // The boot scene has chosen the language.
  tuvrel_page_language(GameDefine::LangCode(Condition::selected_lang),
                       GameText::GetText(GameText::kind::TITLE).c_str());
  tuvrel_page_state("playing", 0);
  game->platform->Run(Finished);
}

void MountStatistics() {
  engine::web::WebStorage::Mount(kDataFolder, [](bool ok) {
    game->statistics_kept = ok;
    Boot();
  });
}

}  // namespace

// The voices' pack arrived (or could not be had: the game then goes on
// without them, timed as without sound).
extern "C" EMSCRIPTEN_KEEPALIVE void tuvrel_voices_loaded(int) {
  MountStatistics();
}

// The page's switch between the flat view and the cardboard view.
extern "C" EMSCRIPTEN_KEEPALIVE void tuvrel_set_viewer_mode(int on) {
  if (game != nullptr && game->platform) game->platform->set_viewer_mode(on != 0);
}

int main() {
  char* query = tuvrel_page_query();
  const std::string address = query != nullptr ? query : "";
  std::free(query);
  app::AddressArgs address_args =
      app::ArgsFromAddress(address, tuvrel_page_is_phone() != 0, kEventsFile);
  if (!address_args.error.empty()) {
    Fail(address_args.error, 2);
    return 0;
  }
  app::ParseResult parsed = app::ParseOptions(address_args.args);
  if (!parsed.error.empty()) {
    Fail(parsed.error, 2);
    return 0;
  }
  game = new WebGame;
  game->options = parsed.options;
  game->steps_per_frame = address_args.steps_per_frame;
  game->address = address;
  game->options.data_dir = kDataFolder;
  // The language the game will choose, through its own table.
  const std::string system_language =
      game->options.lang.empty() ? engine::web::WebSystem::BrowserLanguage() : game->options.lang;
  const GameDefine::LANG lang = LangSelector::LangFromSystemLanguage(system_language);
  tuvrel_page_load_voices(GameDefine::LangCode(lang));
  return 0;
}
