/*
 * Turns pointer strokes and button messages into page slides, and leaves the menu for a game, the
 * credits or a local page. MoveRright and MoveLeft check the target page, start the slide, play
 * the sound, and then change current_page and tell the arrows. OnFrame first does a pending
 * summary refresh, then looks for a changed screen size, then for a flick. A reload for a new size
 * hands the current page to the next manager through the static resume_page_.
 */
#include "game/menu/MenuSceneManager.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/SceneLoader.h"

using GameDefine::SCENE;
using GameDefine::TRANSITION;

namespace {

// Indices into audio_sources, which must match the order in which BuildMenuScene adds the sound
// sources.
constexpr int kPageForward = 1;
constexpr int kPageBack = 2;
constexpr int kGameStart = 3;

}  // namespace

void MenuSceneManager::OnSceneStart() {
  // Without this the first OnFrame would see a change from 0x0 and load the scene again.
  laid_out_for_ = world().screen_size();
  SetUpLogo();
  ResetConditionParams();
  audio_sources = object()->GetAll<engine::SoundSource>();
  if (audio_sources.size() < 4) {
    world().Log("MenuSceneManager on '" + object()->name() + "': needs 4 sound sources, has " +
                std::to_string(audio_sources.size()));
  }
  // Taking the page also resets it to -1, so a later ordinary load opens on the first page. Page 0
  // needs no move and takes the same path as a fresh start.
  const int resume = std::exchange(resume_page_, -1);
  if (resume > 0 && IsExistNextPage(resume)) {
    current_page = resume;
    const glm::vec3 p = page_controller->LocalPosition();
    // The container jumps there without a slide: page 3 at a spacing of 1920 puts it at x -5760.
    page_controller->SetLocalPosition({static_cast<float>(resume) * -page_spacing, p.y, p.z});
    // The summary's rows are ready from the first frame on.
    refresh_summary_ = current_page == page_controller->ChildCount() - 1;
    BounceArrows();
  } else if (arrow_right) {
    arrow_right->SendMessage("Bounce", true);
  }
}

void MenuSceneManager::OnFrame() {
  if (std::exchange(refresh_summary_, false) && summary) summary->BroadcastMessage("UpdateSummary");
  LayOutAgainIfTurned();
  Flick();
}

void MenuSceneManager::LayOutAgainIfTurned() {
  if (world().screen_size() == laid_out_for_) return;
  // Stored before the load is asked for, so that the same change does not ask again on a following
  // frame.
  laid_out_for_ = world().screen_size();
  resume_page_ = current_page;
  world().LoadScene(static_cast<int>(SCENE::MENU));
}

const engine::MessageTable* MenuSceneManager::Messages() const {
  static const engine::MessageTable table = {
      {"StartGame", engine::Handler(&MenuSceneManager::StartGame)},
      {"MoveRright", engine::Handler(&MenuSceneManager::MoveRright)},
      {"MoveLeft", engine::Handler(&MenuSceneManager::MoveLeft)},
      {"MoveToCredit", engine::Handler(&MenuSceneManager::MoveToCredit)},
      {"OpenBrowserGamePlay", engine::Handler(&MenuSceneManager::OpenBrowserGamePlay)},
      {"OpenBrowserVisoro", engine::Handler(&MenuSceneManager::OpenBrowserVisoro)},
      {"OpenBrowserPrivacy", engine::Handler(&MenuSceneManager::OpenBrowserPrivacy)},
  };
  return &table;
}

void MenuSceneManager::SetUpLogo() {
  engine::Object* logo = Condition::selected_lang == GameDefine::LANG::JA ? logo_jp : logo_en;
  if (logo) logo->SetActive(true);
}

void MenuSceneManager::ResetConditionParams() {
  Condition::view_count = 0;
  Condition::is_judgment_selected = false;
  Condition::is_low_frame_allowed = false;
}

void MenuSceneManager::Flick() {
  const engine::InputState& in = world().input().state();
  if (in.pointer_pressed) touchStartPos = glm::vec3(in.pointer_position, 0.0f);
  if (!in.pointer_released) return;
  touchEndPos = glm::vec3(in.pointer_position, 0.0f);
  switch (GetDirection(touchStartPos, touchEndPos)) {
    case Direction::Right:
      MoveLeft();  // the previous page comes in from the left
      break;
    case Direction::Left:
      MoveRright();
      break;
    case Direction::None:
      break;
  }
}

MenuSceneManager::Direction MenuSceneManager::GetDirection(glm::vec3 start, glm::vec3 end) {
  const float dx = end.x - start.x;
  const float dy = end.y - start.y;
  // The negated test also turns away an exact diagonal. A stroke of (40, 10) is Right, (50, 60) is
  // None for being steeper than wide, and (30, 0) is None because the limit itself does not count.
  if (!(std::abs(dy) < std::abs(dx))) return Direction::None;
  if (dx > kFlickPixels) return Direction::Right;
  if (dx < -kFlickPixels) return Direction::Left;
  return Direction::None;
}

bool MenuSceneManager::IsFlickRelease() const {
  const engine::InputState& in = world().input().state();
  // A button's action may run before Flick has stored this frame's positions, so the end is read
  // straight from the input. A press in the same frame is refused because touchStartPos could
  // still belong to the stroke before.
  if (!in.pointer_released || in.pointer_pressed) return false;
  return GetDirection(touchStartPos, glm::vec3(in.pointer_position, 0.0f)) != Direction::None;
}

std::function<void()> MenuSceneManager::Tap(std::function<void()> action) {
  return [this, action = std::move(action)] {
    if (!IsFlickRelease()) action();
  };
}

void MenuSceneManager::MoveRright() {
  if (!IsExistNextPage(current_page + 1)) return;
  MovePagesObject(current_page + 1);
  PlaySound(kPageForward);
  ++current_page;
  // current_page is already the new page here: going from 5 to 6 of seven pages refreshes the
  // summary's rows as it slides in.
  if (current_page == page_controller->ChildCount() - 1 && summary)
    summary->BroadcastMessage("UpdateSummary");
  BounceArrows();
  StartSequence(Wait());
}

void MenuSceneManager::MoveLeft() {
  // No summary refresh is needed, as a step back cannot end on the last page.
  if (!IsExistNextPage(current_page - 1)) return;
  MovePagesObject(current_page - 1);
  PlaySound(kPageBack);
  --current_page;
  BounceArrows();
  StartSequence(Wait());
}

// Also the null check for page_controller: MoveRright and OnSceneStart use the pointer only after
// this has returned true.
bool MenuSceneManager::IsExistNextPage(int next_page_num) const {
  return page_controller && next_page_num >= 0 && next_page_num < page_controller->ChildCount();
}

void MenuSceneManager::MovePagesObject(int target_page_num) {
  engine::TweenSpec slide;
  slide.property = engine::TweenProperty::LocalX;
  // The target is an absolute place and not a step, so a move begun during a slide still aims at
  // the page's exact position: page 2 at a spacing of 1920 is -3840.
  slide.to = static_cast<float>(target_page_num) * -page_spacing;
  slide.duration = kSlideSeconds;
  slide.ease = engine::Ease::OutCirc;
  world().Animate(page_controller, slide);
}

void MenuSceneManager::BounceArrows() {
  const int last = page_controller ? page_controller->ChildCount() - 1 : 0;
  if (arrow_right) arrow_right->SendMessage("Bounce", current_page < last);
  if (arrow_left) arrow_left->SendMessage("Bounce", current_page > 0);
}

engine::Sequence MenuSceneManager::Wait() {
  is_ready_to_moving = false;
  co_await engine::Seconds{0.2f};
  is_ready_to_moving = true;
}

void MenuSceneManager::StartGame(bool is_tutorial) {
  if (is_tutorial) {
    Condition::selected_level = 0;
    Condition::normal_game_time = 999;
  }
  // Comes after the practice's values so that it halves the time the game will use: 90 gives 45.
  Condition::additional_game_time = Condition::normal_game_time / 2;
  MoveToNextScene();
}

void MenuSceneManager::MoveToNextScene() {
  PlaySound(kGameStart);
  ChangeScene(SCENE::ROOM, TRANSITION::LONG);
}

void MenuSceneManager::MoveToCredit() {
  PlaySound(kPageForward);
  ChangeScene(SCENE::CREDIT, TRANSITION::BASIC);
}

void MenuSceneManager::OpenBrowserGamePlay() {
  OpenGamePage("rules.html");
}
void MenuSceneManager::OpenBrowserVisoro() {
  OpenGamePage("goggle.html");
}
void MenuSceneManager::OpenBrowserPrivacy() {
  OpenGamePage("privacy.html");
}

std::string MenuSceneManager::GamePageUrl(const std::string& file) const {
  const auto& roots = world().resources().roots();
  if (roots.empty()) {
    world().Log("ERROR: no asset folder, so no docs/" + file + " to open");
    return "";
  }
  std::error_code ec;
  std::filesystem::path assets = std::filesystem::absolute(roots.back(), ec);
  if (ec) assets = roots.back();
  assets = assets.lexically_normal();
  // "/game/assets/" has an empty last part, and its parent_path is "/game/assets"; without this
  // step docs would be looked for inside the asset folder.
  if (assets.filename().empty()) assets = assets.parent_path();  // "assets/" names the folder
  const std::filesystem::path page = assets.parent_path() / "docs" / file;
  if (!std::filesystem::is_regular_file(page, ec)) {
    world().Log("ERROR: game page not found: " + page.string() + " (docs/ is looked for beside " +
                assets.string() + ")");
    return "";
  }
  return "file://" + page.string();
}

void MenuSceneManager::OpenGamePage(const std::string& file) {
  const std::string url = GamePageUrl(file);
  if (!url.empty()) world().OpenUrl(url);
}

void MenuSceneManager::PlaySound(int source) {
  if (source < static_cast<int>(audio_sources.size())) {
    audio_sources[source]->Play();
  } else {
    world().Log("MenuSceneManager: no sound source " + std::to_string(source));
  }
}

void MenuSceneManager::ChangeScene(SCENE scene, TRANSITION transition) {
  if (SceneLoader* loader = SceneLoader::Find()) {
    loader->ChangeScene(scene, transition);
  } else {
    world().Log("MenuSceneManager: no SceneLoader on the object tagged GAME_ROOT");
  }
}
