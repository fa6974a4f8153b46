/*
 * Plays the guidance as timed sequences: StartDemo picks one, and each shows a page, waits, and
 * makes its change while the screen is black. The challenge and hint pages have no timer here; a
 * message named in Messages moves them on. VisoroSequence is the last stage and deletes the pages.
 * Pages and Source give null for a missing part, and the step that needed it is skipped.
 */
#include "game/room/RoomSceneManager.h"

#include <string>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/SceneLoader.h"
#include "game/room/PageController.h"

using GameDefine::GUIDANCE;

namespace {

// These follow the order in which BuildRoomScene adds the two sources; swapping the additions
// would swap the sounds.
constexpr int kGuidanceSound = 0;
constexpr int kAdditionalSound = 1;

}  // namespace

void RoomSceneManager::OnSceneStart() {
  audio_sources = object()->GetAll<engine::SoundSource>();
  if (audio_sources.size() < 2) {
    world().Log("RoomSceneManager on '" + object()->name() + "': needs 2 sound sources, has " +
                std::to_string(audio_sources.size()));
  }
  // Stays off during the guidance; VisoroSequence switches it on after deleting the pages.
  Condition::is_low_frame_allowed = false;
  if (Condition::view_count == 0) StartDemo();
  if (IsStartedAddtionalAttempt()) {
    if (engine::SoundSource* greeting = Source(kAdditionalSound))
      greeting->PlayDelayed(kAdditionalGreetingDelay);
  }
}

const engine::MessageTable* RoomSceneManager::Messages() const {
  // Built once, on the first call, so the returned pointer stays valid.
  static const engine::MessageTable table = {
      {"StartDemo", engine::Handler(&RoomSceneManager::StartDemo)},
      {"MoveToChallenge", engine::Handler(&RoomSceneManager::MoveToChallenge)},
      {"MoveToHint", engine::Handler(&RoomSceneManager::MoveToHint)},
      {"MoveToVisoro", engine::Handler(&RoomSceneManager::MoveToVisoro)},
      {"EndThisGame", engine::Handler(&RoomSceneManager::EndThisGame)},
  };
  return &table;
}

void RoomSceneManager::StartDemo() {
  if (engine::SoundSource* music = Source(kGuidanceSound)) music->Play();
  // Level 0 skips the generating page and waits 10 seconds on the goggle page instead of 6.
  if (Condition::selected_level != 0) {
    StartSequence(GeneratingSequence());
  } else {
    StartSequence(VisoroSequence(kPracticeVisoroTime));
  }
}

bool RoomSceneManager::IsStartedAddtionalAttempt() const {
  // Equality limits the greeting to one visit: with 4 stage views, a view_count of 4 passes and 5
  // does not.
  return Condition::view_count == Condition::StageViewCount();
}

void RoomSceneManager::MoveToChallenge() {
  ShowPage(GUIDANCE::CHALLENGE);
}

void RoomSceneManager::MoveToHint() {
  if (Condition::is_used_full_hint) {
    ShowPage(GUIDANCE::HINT);
  } else {
    MoveToVisoro();
  }
}

void RoomSceneManager::MoveToVisoro() {
  StartSequence(VisoroSequence(kVisoroTime));
}

void RoomSceneManager::EndThisGame() {
  if (SceneLoader* loader = SceneLoader::Find()) {
    loader->ChangeScene(GameDefine::SCENE::MENU, GameDefine::TRANSITION::BASIC);
  } else {
    world().Log("RoomSceneManager.EndThisGame: no scene loader on the object tagged GAME_ROOT");
  }
}

engine::Sequence RoomSceneManager::GeneratingSequence() {
  ShowPage(GUIDANCE::GENERATING);
  co_await engine::Seconds{kGeneratingTime};
  // Cover ends after 0.5 seconds and hold after 1.0, so the 0.75 second wait lands mid-hold and
  // the page change is unseen.
  StartScreenFade(0.5f, 0.5f, 1.0f);
  co_await engine::Seconds{0.75f};  // the screen is covered now
  if (Condition::is_used_challenge) {
    MoveToChallenge();
  } else if (Condition::is_used_full_hint) {
    MoveToHint();
  } else {
    MoveToVisoro();
  }
}

engine::Sequence RoomSceneManager::VisoroSequence(float waiting_time) {
  ShowPage(GUIDANCE::VISORO);
  co_await engine::Seconds{waiting_time};
  // The screen is black from 2.0 to 2.5 seconds, and the 2.25 second wait falls between. After
  // GeneratingSequence the earlier fade still needs 1.25 seconds, so a shorter waiting_time would
  // queue this one behind it and upset the timing.
  StartScreenFade(2.0f, 0.5f, 2.0f);
  co_await engine::Seconds{2.25f};  // the screen is covered now
  if (engine::SoundSource* music = Source(kGuidanceSound)) music->Stop();
  DeleteAllPages();
  Condition::is_low_frame_allowed = true;
}

void RoomSceneManager::ShowPage(GUIDANCE page_type) {
  if (PageController* pages = Pages()) pages->ShowPage(page_type);
}

void RoomSceneManager::DeleteAllPages() {
  if (PageController* pages = Pages()) pages->DeleteAllPages();
}

PageController* RoomSceneManager::Pages() {
  PageController* pages = canvas ? canvas->Get<PageController>() : nullptr;
  if (!pages)
    world().Log("RoomSceneManager on '" + object()->name() + "': no PageController on canvas");
  return pages;
}

void RoomSceneManager::StartScreenFade(float cover, float hold, float uncover) {
  using Kind = engine::ScreenFade::Kind;
  engine::ScreenFade& fade = world().fade();
  fade.set_colour(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  // The steps run in queue order and this method does not wait for them, so callers time the black
  // themselves.
  fade.Queue({Kind::Cover, cover, 0});
  fade.Queue({Kind::Hold, hold, 0});
  fade.Queue({Kind::Uncover, uncover, 0});
}

engine::SoundSource* RoomSceneManager::Source(int index) const {
  if (index < static_cast<int>(audio_sources.size())) return audio_sources[index];
  return nullptr;
}
