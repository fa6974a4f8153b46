#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/behaviour.h"
#include "engine/sequence.h"
#include "game/world/Map.h"

class AnswerUiManager;
class GuideBoard;
class MaterializeMap;
namespace engine {
class SoundSource;
}

// Leads the players through the answer: one creature after the other, step
// by step over the tiles on the table, with a goal marker on the ruin and the
// guide texts, pictures and voices; then the judgment, the rescue or the
// plain end, and the buttons that leave the scene. It records the play and
// its settings, and a first success, in the lifetime statistics.
//
// It sits on the object of the ruin builder, whose map it walks.
class AnswerSceneManager : public engine::Behaviour {
 public:
  // The manager's sound sources.
  static constexpr int kSuccessSound = 0;
  static constexpr int kFailureSound = 1;
  static constexpr int kFlySound = 2;
  static constexpr int kStopSound = 3;
  static constexpr int kBackToMenuSound = 4;
  static constexpr int kGameClearSound = 5;
  static constexpr int kSoundCount = 6;
  // The goal marker's height over the tiles.
  static constexpr float kLapaHeight = 2.0f;
  static constexpr float kStopWait = 3.0f;
  static constexpr const char* kGoalTemplate = "Answer/goal";
  static constexpr const char* kRepeatMarkerTemplate = "Answer/DozoDozo";

  // The creature being guided, as an index into the map's monsters; -1
  // until the first creature is shown.
  int dozo_number = -1;

  engine::Object* start_button = nullptr;
  engine::Object* back_to_menu_button = nullptr;
  engine::Object* repeat_button = nullptr;
  engine::Object* reset_button = nullptr;
  engine::Object* next_lapa_button = nullptr;
  engine::Object* play_again_button = nullptr;
  // The guide label, with GuideBoard.
  engine::Object* guide_board = nullptr;
  // The screen overlay, with AnswerUiManager.
  engine::Object* canvas = nullptr;
  // The creature line-up, with AnswerDozoGenerator.
  engine::Object* dozo_generator = nullptr;
  // The label with the number of the next creature.
  engine::Object* dozo_id_text = nullptr;
  // Shown while the piece passes through a land tile.
  engine::Object* jump_guide = nullptr;
  engine::Object* text_game_clear = nullptr;
  engine::Object* ufo = nullptr;
  engine::Object* ufo_beam = nullptr;
  // The goal marker, made on first use and kept for the scene.
  engine::Object* lapa_icon = nullptr;
  // A walk runs; there is only ever one.
  bool is_walking = false;
  // The players have answered YES or NO in this visit of the scene; the
  // answer stands until the scene is left.
  bool is_judged = false;

  void OnSceneStart() override;
  const engine::MessageTable* Messages() const override;

  // The operations of the scene's controls.
  void ReadyNextLapa();
  void ShowNextLapa();
  void StartAnswer();
  void RepeatAnswer();
  void Success();
  void Failure();
  void BackToMenu();
  void ResetThisScene();
  void PlaySameLevel();

  // The walk of creature `monster_number`.
  engine::Sequence AnswerDemo(int monster_number);
  void TakeFirstStep(const std::vector<Block>& blocks, const std::vector<int>& steps);
  // Puts the goal marker over the tile at map coordinates `original_pos`.
  void MoveLapalapa(glm::vec2 original_pos);
  void ShowWallInfo(int step, const Block& block, int id);
  void ShowJudment();
  engine::Sequence WaitForFlyingEnd();
  void ShowAnswerButton();
  void ShowEndButton();
  void HideAllUI();
  void SetCamera();
  void SavePlayedLevel();
  // Ends a running walk where it is and puts its pictures away.
  void StopWalk();

  // Seconds to wait after the marker moved onto `next_step`.
  static float GetWaitingTime(const Block& next_step);
  // The side of `current_step` that faces `next_step`, named on a water tile
  // only; no value on land.
  static std::optional<int> GetWallIndex(const Block& current_step, const Block& next_step);
  // The side a step of (dx, dy) in map coordinates leaves through.
  static int GetDirectionIndex(glm::vec2 direction);

 private:
  const Map& GetMap() const;
  // Why creature `monster_number` cannot walk its path, or "" when it can.
  std::string WalkFault(int monster_number) const;
  AnswerUiManager* Ui() const;
  GuideBoard* Guide() const;
  void PlaySound(int index);
  void Report(const std::string& op, nlohmann::json fields = nlohmann::json::object());

  MaterializeMap* materialize_map_ = nullptr;
  engine::SequenceId walk_ = 0;
  std::vector<engine::SoundSource*> sounds_;
};
