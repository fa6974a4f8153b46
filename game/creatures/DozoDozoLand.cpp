/*
 * Fills a grid with copies of one creature template and has each copy's generator assemble it,
 * stopping with a log line if the template or generator is missing.
 */
#include "game/creatures/DozoDozoLand.h"

#include "engine/world.h"
#include "game/creatures/DozoDozoGenerator.h"

namespace {

constexpr int kCreatures = 1000;
constexpr int kRow = 20;
constexpr float kSpacing = 5.0f;

}  // namespace

void DozoDozoLand::OnSceneStart() {
  if (!engine::Resources::FindTemplate(dizuradu)) {
    world().Log("ERROR: DozoDozoLand: missing creature template \"" + dizuradu + "\"");
    return;
  }
  for (int i = 0; i < kCreatures; ++i) {
    // Creature 45 gets row 2 and column 5, so it stands at x 15, z 25.
    const int row = i / kRow, column = i % kRow;
    const glm::vec3 position(kSpacing * static_cast<float>(row + 1), 0.0f,
                             kSpacing * static_cast<float>(column));
    engine::Object* copy = world().Copy(dizuradu, position);
    auto* generator = copy->Get<DozoDozoGenerator>();
    if (!generator) {
      world().Log("ERROR: DozoDozoLand: \"" + dizuradu + "\" has no DozoDozoGenerator");
      world().Destroy(copy);
      return;
    }
    // The target one unit ahead makes each creature face +z.
    generator->SetUp(copy->Position() + glm::vec3(0.0f, 0.0f, 1.0f), i, true);
  }
}
