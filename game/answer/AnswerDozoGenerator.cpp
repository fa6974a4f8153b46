/*
 * Copies the seed three times when the scene starts, sets each copy up by its id and stands them
 * in a row. Messages then regroup them or start a flight. The flight is shared work: the sequence
 * only sets flags on a timer, and OnFrame moves the creatures whose flag is set.
 */
#include "game/answer/AnswerDozoGenerator.h"

#include "engine/world.h"
#include "game/creatures/DozoDozoGenerator.h"

void AnswerDozoGenerator::OnSceneStart() {
  const glm::vec3 here = object()->Position();
  for (int id = 0; id < kDozoCount; ++id) {
    engine::Object* dozo = world().Copy(seed, here, object()->Rotation());
    if (auto* generator = dozo->Get<DozoDozoGenerator>()) {
      generator->SetUp(dozo->Position() + glm::vec3(-1.0f, 0.0f, 0.0f), id, false);
    } else {
      world().Log("AnswerDozoGenerator: the seed '" + seed + "' has no DozoDozoGenerator");
    }
    dozo->SetParent(object(), true);
    dozo_list[id] = dozo;
  }
  MakeDozoLine();
}

void AnswerDozoGenerator::OnFrame() {
  if (!is_flying_sequence) return;
  const float dt = world().delta_time();
  for (int i = 0; i < kDozoCount; ++i) {
    if (!is_flying_list[i] || !dozo_list[i]) continue;
    dozo_list[i]->Translate(glm::vec3(0.0f, kFlySpeed * dt, 0.0f), engine::Space::Self);
    dozo_list[i]->Rotate(glm::vec3(0.0f, kFlyTurnSpeed * dt, 0.0f), engine::Space::Self);
  }
}

const engine::MessageTable* AnswerDozoGenerator::Messages() const {
  static const engine::MessageTable table = {
      {"MakeDozoFormation", engine::Handler(&AnswerDozoGenerator::MakeDozoFormation)},
      {"FlyAsOrder", engine::Handler(&AnswerDozoGenerator::FlyAsOrder)},
  };
  return &table;
}

void AnswerDozoGenerator::MakeDozoLine() {
  for (int i = 0; i < kDozoCount; ++i)
    Place(i, glm::vec3(0.0f, 0.0f, kLineSpacing * static_cast<float>(i)));
}

void AnswerDozoGenerator::MakeDozoFormation() {
  Place(2, glm::vec3(0.0f));
  Place(1, glm::vec3(5.0f, 0.0f, -4.0f));
  Place(0, glm::vec3(5.0f, 0.0f, 4.0f));
}

void AnswerDozoGenerator::FlyAsOrder() {
  // Raised before the sequence starts, because OnFrame moves nothing while it is false.
  is_flying_sequence = true;
  StartSequence(FlyAsOrderSequence());
}

engine::Sequence AnswerDozoGenerator::FlyAsOrderSequence() {
  for (int i = 0; i < kDozoCount; ++i) {
    is_flying_list[i] = true;
    co_await engine::Seconds{kTakeOffInterval};
  }
  // With take-offs at 0, 1 and 2 seconds, the loop ends at 3 and this wait at 4, so creature 2
  // gets about two seconds of flight. Clearing the flag then stops all three at once.
  co_await engine::Seconds{kTakeOffInterval};
  is_flying_sequence = false;
}

void AnswerDozoGenerator::Place(int id, glm::vec3 offset) {
  if (dozo_list[id]) dozo_list[id]->SetPosition(object()->Position() + offset);
}
