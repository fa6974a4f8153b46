#include "game/answer/AnswerOverlay.h"

#include "engine/world.h"
#include "game/answer/AnswerSceneManager.h"
#include "game/answer/AnswerUiManager.h"
#include "game/answer/AnswerWidgets.h"
#include "game/effects/FlashingAnimation.h"
#include "game/effects/SpreadingEffect.h"
#include "game/effects/UfoAnimation.h"
#include "game/effects/UfoBeamAnimation.h"

namespace answer_overlay {

namespace {

using engine::Object;
using engine::World;
using Kind = GameText::kind;
namespace w = answer_widgets;

// The picture below its caption at the column's top; the caption has room
// for three lines of the readable size of a tall phone (52 layout pixels).
constexpr glm::vec2 kPictureAt{0.0f, 210.0f};
constexpr float kPictureSide = 300.0f;
// The saucer comes to rest in the sky of the creature picture, below its
// caption, its beam over the creatures down to the picture's lower edge.
constexpr glm::vec2 kUfoSize{280.0f, 105.0f};
constexpr float kUfoRestY = kPictureAt.y + kPictureSide * 0.5f - kUfoSize.y * 0.5f - 2.0f;
// UfoAnimation flies the saucer in from this far below its resting place.
constexpr float kUfoFlight = 600.0f;
constexpr glm::vec2 kUfoHolderAt{0.0f, kUfoRestY - kUfoFlight};
constexpr float kBeamFromUfo = -35.0f;
constexpr float kBeamLength = 480.0f;
// The share of the beam's picture that hangs below the resting saucer.
constexpr float kBeamReach =
    (kUfoRestY + kBeamFromUfo - (kPictureAt.y - kPictureSide * 0.5f)) / kBeamLength;

// The picture the creature camera films, with its caption and number badge.
Object* BuildDozoDisplay(World& world, Object* column, AnswerUiManager& ui) {
  Object* display = w::MakeImage(world, "DozoDisplay", column, kPictureAt, glm::vec2(kPictureSide),
                                 kDozoPicture, w::kWhite);
  display->Add<SpreadingEffect>();
  w::MakeText(world, "DozoDisplay_Caption", display, {0.0f, 240.0f}, {470.0f, 180.0f},
              Kind::DOZO_GUIDE, {44.0f, w::kWhite, true});
  Object* badge = w::MakeImage(world, "DozoDisplay_Badge", display, {-110.0f, 105.0f},
                               {90.0f, 90.0f}, "Pictures/Answer/number_badge", w::kGold);
  ui.dozo_badge = badge;
  ui.dozo_id_text = w::MakePlainText(world, "DozoDisplay_IdText", badge, {0.0f, 0.0f},
                                     {80.0f, 80.0f}, {60.0f, w::kInk, true});
  return display;
}

// The next button: "[n] is the Next" over "START".
Object* BuildNextButton(World& world, Object* column, AnswerSceneManager& manager) {
  Object* button = w::MakeButton(world, "NextLapaButton", column, {0.0f, -320.0f}, {440.0f, 240.0f},
                                 w::kButtonPicture, w::kWhite, manager.object(), "ShowNextLapa");
  button->Add<FlashingAnimation>();
  button->Add<SpreadingEffect>();
  Object* badge = w::MakeImage(world, "NextDozo_Badge", button, {-130.0f, 50.0f}, {120.0f, 120.0f},
                               "Pictures/Answer/number_badge", w::kGold);
  manager.dozo_id_text = w::MakePlainText(world, "NextDozo_IdText", badge, {0.0f, 0.0f},
                                          {110.0f, 110.0f}, {80.0f, w::kInk, true});
  w::MakeText(world, "NextDozo_Caption", button, {70.0f, 52.0f}, {270.0f, 124.0f}, Kind::DOZO_ID,
              {36.0f, w::kInk, true, engine::TextAlign::Left});
  w::MakeText(world, "NextLapaButton_Caption", button, {0.0f, -65.0f}, {420.0f, 90.0f},
              Kind::NEXT_DOZO, {64.0f, w::kInk, true});
  return button;
}

// The judgment: the question, YES and NO one above the other (their notes
// are too long for half the column at the readable size), and the third
// creature's walk again.
Object* BuildJudgment(World& world, Object* column, AnswerSceneManager& manager,
                      AnswerUiManager& ui) {
  // Every text at least 44 layout pixels, 3 mm on a six-inch phone, with
  // room for the 52 of a tall one: the question in three lines.
  Object* panel = w::MakeImage(world, "StepJudgment", column, {0.0f, -240.0f}, {470.0f, 590.0f},
                               "Pictures/Answer/judgment_panel", w::kCream);
  panel->Add<SpreadingEffect>();
  w::MakeText(world, "StepJudgment_Question", panel, {0.0f, 188.0f}, {450.0f, 190.0f},
              Kind::COLLECTED_DOZO, {44.0f, w::kInk, true});
  struct Answer {
    const char* name;
    float y;
    glm::vec4 colour;
    const char* message;
    Kind caption;
    Kind note;
  };
  const Answer answers[] = {
      {"BtnYes", 24.0f, w::kGreen, "Success", Kind::YES, Kind::BTN_GAME_CLEAR},
      {"BtnNo", -120.0f, w::kRed, "Failure", Kind::NO, Kind::BTN_GAME_NOT_CLEAR},
  };
  Object* made[2] = {};
  for (int i = 0; i < 2; ++i) {
    const Answer& a = answers[i];
    made[i] = w::MakeButton(world, a.name, panel, {0.0f, a.y}, {450.0f, 138.0f}, w::kButtonPicture,
                            a.colour, manager.object(), a.message);
    w::MakeText(world, std::string(a.name) + "_Caption", made[i], {0.0f, 33.0f}, {430.0f, 66.0f},
                a.caption, {56.0f, w::kWhite, true});
    w::MakeText(world, std::string(a.name) + "_Note", made[i], {0.0f, -32.0f}, {430.0f, 60.0f},
                a.note, {44.0f, w::kWhite});
  }
  ui.btn_yes = made[0];
  ui.btn_no = made[1];
  ui.btn_last_repeat = w::MakeCaptionedButton(
      world, "BtnLastRepeat", panel, {0.0f, -240.0f}, {430.0f, 88.0f}, w::kTeal, manager.object(),
      "RepeatAnswer", Kind::REPEAT, {44.0f, w::kWhite, true});
  return panel;
}

// The saucer, below the screen until it flies in, with its beam hanging down
// over the creature picture.
void BuildUfo(World& world, Object* column, AnswerSceneManager& manager) {
  Object* holder = w::MakeUi(world, "UfoHolder", column, kUfoHolderAt);
  Object* ufo = w::MakeUi(world, "Ufo", holder, {0.0f, -kUfoFlight}, kUfoSize);
  Object* beam = w::MakeImage(world, "UfoBeam", ufo, {0.0f, kBeamFromUfo}, {130.0f, kBeamLength},
                              "Pictures/Answer/ufo_beam", {1.0f, 0.95f, 0.6f, 0.45f});
  beam->Get<engine::UiRect>()->pivot = glm::vec2(0.5f, 1.0f);
  // It reaches from the saucer down to the picture's lower edge, no further.
  beam->SetLocalScale(glm::vec3(0.0f, kBeamReach, 1.0f));
  beam->Add<UfoBeamAnimation>();
  beam->SetActive(false);
  w::MakeImage(world, "UfoSaucer", ufo, {0.0f, 0.0f}, kUfoSize, "Pictures/Answer/ufo",
               glm::vec4(1.0f));
  ufo->Add<UfoAnimation>();
  ufo->SetActive(false);
  manager.ufo = ufo;
  manager.ufo_beam = beam;
}

}  // namespace

AnswerUiManager& BuildCanvas(World& world, AnswerSceneManager& manager, Object* dozo_camera) {
  Object* canvas = w::MakeCanvas(world, "AnswerCanvas");
  auto* ui = canvas->Add<AnswerUiManager>();
  ui->dozo_camera = dozo_camera;
  manager.canvas = canvas;
  return *ui;
}

void BuildCreatureColumn(World& world, AnswerSceneManager& manager, AnswerUiManager& ui) {
  Object* column = w::MakeColumn(world, "CreatureColumn", manager.canvas, false);
  ui.dozo_display = BuildDozoDisplay(world, column, ui);
  manager.repeat_button = w::MakeCaptionedButton(
      world, "RepeatButton", column, {0.0f, 120.0f}, {440.0f, 130.0f}, w::kTeal, manager.object(),
      "RepeatAnswer", Kind::REPEAT, {48.0f, w::kWhite, true});
  manager.repeat_button->Add<SpreadingEffect>();
  manager.next_lapa_button = BuildNextButton(world, column, manager);
  manager.start_button = w::MakeCaptionedButton(world, "StartButton", column, {0.0f, -320.0f},
                                                {440.0f, 170.0f}, w::kWhite, manager.object(),
                                                "StartAnswer", Kind::OPEN, {72.0f, w::kInk, true});
  manager.start_button->Add<FlashingAnimation>();
  manager.start_button->Add<SpreadingEffect>();
  ui.step_judgment = BuildJudgment(world, column, manager, ui);
  BuildUfo(world, column, manager);
}

}  // namespace answer_overlay
