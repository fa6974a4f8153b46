#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
class AnswerSceneManager;
class AnswerUiManager;

// The answer scene's screen overlay, in parts. Each builder makes its part
// and wires it into the manager of the walkthrough (on `manager.object()`)
// and the picture display on the canvas.
namespace answer_overlay {

// The picture the creature camera renders into and the creature panel shows.
inline constexpr const char* kDozoPicture = "Render/AnswerDozoCamera";

// The canvas with the picture display; `dozo_camera` films the creature picture.
AnswerUiManager& BuildCanvas(engine::World& world, AnswerSceneManager& manager,
                             engine::Object* dozo_camera);
// The left column: the creature picture, the buttons that lead from one
// creature to the next, the judgment panel and the saucer.
void BuildCreatureColumn(engine::World& world, AnswerSceneManager& manager, AnswerUiManager& ui);
// The right column: the step pictures, the guide text, the jump guide and
// the end buttons.
void BuildStepColumn(engine::World& world, AnswerSceneManager& manager, AnswerUiManager& ui);
// In the middle: the opening panel and the success title.
void BuildCentre(engine::World& world, AnswerSceneManager& manager);

}  // namespace answer_overlay
