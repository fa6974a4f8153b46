/*
 * Runs one timed look. The scene start chooses the time allowance and starts ReduceTime, which
 * ticks once a second and ends the look through SelectScene when nothing is left; the exit message
 * or the space key can end it sooner. Every ending leaves through ChangeScene, but only
 * SelectScene raises Condition::view_count.
 */
#include "game/explore/GameSceneManager.h"

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/SceneLoader.h"

namespace {

constexpr std::int32_t kNoTimeLimit = 999;
constexpr std::int32_t kCountDownFrom = 5;

}  // namespace

void GameSceneManager::OnSceneStart() {
  const auto sources = object()->GetAll<engine::SoundSource>();
  additional_sound_ = sources.size() > 0 ? sources[0] : nullptr;
  voice_ = sources.size() > 1 ? sources[1] : nullptr;
  // A short list is logged and the look still runs: the missing pointers stay null and are tested
  // before each use.
  if (sources.size() < 2) {
    world().Log("ERROR: GameSceneManager on '" + object()->name() +
                "': " + std::to_string(sources.size()) + " sound sources (2 expected)");
  }

  Condition::is_low_frame_allowed = false;
  if (IsAddtionalAttempt() && additional_sound_) additional_sound_->Play();
  game_rest_time =
      IsAddtionalAttempt() ? Condition::additional_game_time : Condition::normal_game_time;
  StartSequence(ReduceTime());
}

void GameSceneManager::OnFrame() {
  if (!world().input().state().space_pressed) return;
  world().events().Emit("look_end", {{"by", "key"}, {"view_count", Condition::view_count}});
  ChangeScene(GameDefine::SCENE::ROOM, GameDefine::TRANSITION::LONG);
}

const engine::MessageTable* GameSceneManager::Messages() const {
  static const engine::MessageTable table = {
      {"SelectSceneFormExit", engine::Handler(&GameSceneManager::SelectSceneFormExit)},
  };
  return &table;
}

bool GameSceneManager::IsAddtionalAttempt() const {
  return Condition::IsExtraLookPhase();
}

bool GameSceneManager::IsEndAttempts() const {
  return Condition::AllLooksUsed();
}

// The count goes up first, so the event reports it with this look included; IsEndAttempts is asked
// only afterwards.
void GameSceneManager::SelectScene(bool is_form_exit) {
  Condition::view_count += 1;
  world().events().Emit(
      "look_end", {{"by", is_form_exit ? "exit" : "time"}, {"view_count", Condition::view_count}});
  if (IsEndAttempts()) {
    ChangeScene(GameDefine::SCENE::ANSWER, GameDefine::TRANSITION::BASIC);
  } else {
    ChangeScene(GameDefine::SCENE::ROOM, is_form_exit ? GameDefine::TRANSITION::WHITE_TO_BLACK
                                                      : GameDefine::TRANSITION::END_LONG);
  }
  // Stops the countdown: the look is counted once.
  object()->SetActive(false);
}

// With selected_level 0 the exit leads to the menu and the look is not counted.
void GameSceneManager::SelectSceneFormExit() {
  if (Condition::selected_level != 0) {
    SelectScene(true);
    return;
  }
  world().events().Emit("look_end", {{"by", "exit"}, {"view_count", Condition::view_count}});
  ChangeScene(GameDefine::SCENE::MENU, GameDefine::TRANSITION::WHITE_TO_BLACK);
}

void GameSceneManager::PlayCoundDownVoice(int id) {
  if (id < 0 || id >= static_cast<int>(count_down_voices.size()) || !voice_) return;
  voice_->clip = count_down_voices[id];
  voice_->Play();
}

// The wait comes before the test, so the value reached at one tick is judged at the next. From 6,
// the first tick gives 5 and plays clip 4; at 1 it plays clip 0; at 0 the id is -1, which
// PlayCoundDownVoice ignores, and the following tick ends the look.
engine::Sequence GameSceneManager::ReduceTime() {
  while (true) {
    co_await engine::Seconds{1.0f};
    if (game_rest_time <= 0) {
      SelectScene(false);
      co_return;
    }
    if (Condition::normal_game_time != kNoTimeLimit) {
      game_rest_time -= 1;
      world().events().Emit("rest_time", {{"seconds", game_rest_time}});
    }
    if (game_rest_time <= kCountDownFrom) PlayCoundDownVoice(game_rest_time - 1);
  }
}

void GameSceneManager::ChangeScene(GameDefine::SCENE scene, GameDefine::TRANSITION transition) {
  SceneLoader* loader = SceneLoader::Find();
  if (!loader) {
    world().Log(
        "ERROR: GameSceneManager: no SceneLoader on an object tagged \"GAME_ROOT\"; "
        "the scene stays");
    return;
  }
  loader->ChangeScene(scene, transition);
}
