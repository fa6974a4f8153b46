/*
 * Builds one column of the overlay and stores what it makes in the two managers, which show, hide
 * and fill these widgets later. The pictures go to the AnswerUiManager, while the guide text, the
 * jump guide and the end buttons go to the AnswerSceneManager. BuildCanvas has to run first, since
 * the column hangs on manager.canvas.
 */
#include <string>

#include "engine/world.h"
#include "game/answer/AnswerOverlay.h"
#include "game/answer/AnswerSceneManager.h"
#include "game/answer/AnswerUiManager.h"
#include "game/answer/AnswerWidgets.h"
#include "game/answer/GuideBoard.h"
#include "game/effects/SpreadingEffect.h"

namespace answer_overlay {

namespace {

using engine::Object;
using engine::World;
using Kind = GameText::kind;
namespace w = answer_widgets;

// Shared by the wall pictures and the go-ahead picture, which lie on the same spot, so one has to
// be hidden for another to be seen.
constexpr glm::vec2 kPictureAt{0.0f, 90.0f};
constexpr glm::vec2 kPictureSize{360.0f, 360.0f};

// In the order of GameDefine::COLOR. The pictures carry their own colours.
const char* const kWallNames[] = {"black", "blue", "green", "red", "white", "yellow"};

void AddVoice(Object* object, const std::string& line) {
  object->Add<engine::SoundSource>()->clip = VoiceClip(line);
}

void BuildWallPictures(World& world, Object* column, AnswerUiManager& ui) {
  Object* holder = w::MakeUi(world, "WallPictures", column, kPictureAt, kPictureSize);
  // The length comes from ui.walls but the names from kWallNames, so ui.walls may not grow beyond
  // six entries unless the names grow too.
  for (std::size_t i = 0; i < ui.walls.size(); ++i) {
    const std::string name = kWallNames[i];
    Object* wall = w::MakeImage(world, "WallPicture_" + name, holder, {0.0f, 0.0f}, kPictureSize,
                                "Pictures/Answer/wall_" + name, glm::vec4(1.0f));
    // Each wall carries two voices, the "_first" line added before the plain one. Keep this order
    // for code that picks a source by its number.
    AddVoice(wall, "wall_" + name + "_first");
    AddVoice(wall, "wall_" + name);
    ui.walls[i] = wall;
  }
}

// Shown while the piece passes through a land tile.
Object* BuildJumpGuide(World& world, Object* column) {
  // Room for three lines of the readable size of a tall phone (52 layout
  // pixels).
  Object* guide = w::MakeImage(world, "JumpGuide", column, {0.0f, -400.0f}, {460.0f, 270.0f},
                               "Pictures/Answer/jump_guide", w::kOrange);
  w::MakeText(world, "JumpGuide_Title", guide, {0.0f, 92.0f}, {440.0f, 70.0f}, Kind::SKIP,
              {52.0f, w::kWhite, true});
  w::MakeText(world, "JumpGuide_Text", guide, {0.0f, -38.0f}, {440.0f, 186.0f},
              Kind::ANSWER_DOZO_JUMP, {44.0f, w::kWhite});
  return guide;
}

// Each caption has room for three lines of a tall phone's readable size.
void BuildEndButtons(World& world, Object* column, AnswerSceneManager& manager) {
  struct End {
    const char* name;
    float y;
    glm::vec4 colour;
    const char* message;
    Kind caption;
    // Points at the manager's member for this button, so that the loop can fill a different member
    // on each pass.
    Object** field;
  };
  // The centres lie 215 apart and the buttons are 205 high, which leaves a gap of 10. Each message
  // must be a key in AnswerSceneManager::Messages.
  const End ends[] = {
      {"PlayAgainButton", 255.0f, w::kGreen, "PlaySameLevel", Kind::PLAY_AGAIN,
       &manager.play_again_button},
      {"ResetButton", 40.0f, w::kTeal, "ResetThisScene", Kind::RESET, &manager.reset_button},
      {"BackToMenuButton", -175.0f, w::kBlue, "BackToMenu", Kind::BACK_TO_MENU,
       &manager.back_to_menu_button},
  };
  for (const End& e : ends) {
    Object* button =
        w::MakeCaptionedButton(world, e.name, column, {0.0f, e.y}, {460.0f, 205.0f}, e.colour,
                               manager.object(), e.message, e.caption, {44.0f, w::kWhite, true});
    button->Add<SpreadingEffect>();
    *e.field = button;
  }
}

}  // namespace

void BuildStepColumn(World& world, AnswerSceneManager& manager, AnswerUiManager& ui) {
  Object* column = w::MakeColumn(world, "StepColumn", manager.canvas, true);
  ui.bg = w::MakeImage(world, "StepBackground", column, {0.0f, 0.0f}, w::kColumnSize,
                       "Pictures/Answer/step_bg", w::kSlate);
  ui.step_normal = w::MakeText(world, "StepNormal", column, {0.0f, 412.0f}, {460.0f, 250.0f},
                               Kind::ANSWER_DESCRIPTION, {44.0f, w::kCream, true});
  BuildWallPictures(world, column, ui);
  ui.go_ahead = w::MakeImage(world, "GoAheadPicture", column, kPictureAt, kPictureSize,
                             "Pictures/Answer/go_ahead", glm::vec4(1.0f));
  AddVoice(ui.go_ahead, "go_ahead");
  Object* guide = w::MakePlainText(world, "GuideBoard", column, {0.0f, -180.0f}, {460.0f, 150.0f},
                                   {58.0f, w::kWhite, true});
  guide->Add<GuideBoard>();
  // AnswerSceneManager::Guide looks for the GuideBoard component on this very object.
  manager.guide_board = guide;
  manager.jump_guide = BuildJumpGuide(world, column);
  BuildEndButtons(world, column, manager);
}

}  // namespace answer_overlay
