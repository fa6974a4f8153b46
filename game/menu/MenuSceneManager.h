#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "game/core/GameDefine.h"

namespace engine {
class SoundSource;
}

// Runs the menu: prepares the shared game state for a new game, follows
// flicks and the arrows through the row of pages, and leaves for a game, the
// practice, the credits or one of the game's own web pages.
class MenuSceneManager : public engine::Behaviour {
 public:
  static constexpr float kSlideSeconds = 0.4f;
  // A stroke must run further than this, mainly sideways, to turn a page.
  static constexpr float kFlickPixels = 30.0f;
  enum class Direction { None, Right, Left };

  // Set in the scene. The pages stand `page_spacing` apart in the page
  // controller; the last one has the summary and the start buttons.
  float page_spacing = 1500.0f;
  engine::Object* page_controller = nullptr;
  engine::Object* summary = nullptr;
  engine::Object* arrow_right = nullptr;
  engine::Object* arrow_left = nullptr;
  engine::Object* logo_jp = nullptr;
  engine::Object* logo_en = nullptr;

  // Source 1 page forward and credits, 2 page back, 3 game start.
  std::vector<engine::SoundSource*> audio_sources;
  std::int32_t current_page = 0;
  bool is_ready_to_moving = true;
  glm::vec3 touchStartPos{0.0f};
  glm::vec3 touchEndPos{0.0f};

  void OnSceneStart() override;
  void OnFrame() override;
  const engine::MessageTable* Messages() const override;

  void StartGame(bool is_tutorial);
  void MoveRright();
  void MoveLeft();
  void MoveToCredit();
  void OpenBrowserGamePlay();
  void OpenBrowserVisoro();
  void OpenBrowserPrivacy();

  // The direction of a stroke: a flick to the right or left when it runs more
  // than 30 pixels and more sideways than up or down.
  static Direction GetDirection(glm::vec3 start, glm::vec3 end);

  // True in the frame the pointer is lifted at the end of a flick. The menu's
  // buttons ignore such a release, so that swiping over a button turns the
  // page without also choosing the button.
  bool IsFlickRelease() const;
  // A button action that does nothing at the end of a flick.
  std::function<void()> Tap(std::function<void()> action);

  // The address of one of the game's pages in docs/ beside the built-in
  // asset folder ("rules.html"), or empty with the reason logged.
  std::string GamePageUrl(const std::string& file) const;

 private:
  // When the screen turns or changes its size, the menu is built again for
  // it and opens on the page it showed.
  void LayOutAgainIfTurned();
  void SetUpLogo();
  void ResetConditionParams();
  void Flick();
  void MoveToNextScene();
  void MovePagesObject(int target_page_num);
  bool IsExistNextPage(int next_page_num) const;
  void BounceArrows();
  engine::Sequence Wait();
  void PlaySound(int source);
  void ChangeScene(GameDefine::SCENE scene, GameDefine::TRANSITION transition);
  void OpenGamePage(const std::string& file);

  glm::ivec2 laid_out_for_{0};
  bool refresh_summary_ = false;
  // The page to open on after the menu was built again; -1: the first.
  static inline int resume_page_ = -1;
};
