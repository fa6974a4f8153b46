/*
 * Turns the selected stage's map into hint cards each time the object is enabled. GenerateCards
 * copies and sets up a card per land block, centres the row by message, then settles the final
 * places in one row or two, and last starts the timer that brings up the button. The steps depend
 * on this order: both layouts overwrite positions that the earlier steps set.
 */
#include "game/room/HintCardsGenerateManager.h"

#include <algorithm>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/SceneLoader.h"
#include "game/room/HintCardSeedManager.h"
#include "game/world/HexGrid.h"
#include "game/world/MapLoader.h"
#include "game/world/StageFaultNotice.h"

void HintCardsGenerateManager::OnEnable() {
  GenerateCards();
}

void HintCardsGenerateManager::OnSceneStart() {
  if (button) button->SetActive(false);
}

engine::Sequence HintCardsGenerateManager::OpeningHintsSequence(float wait_time) {
  co_await engine::Seconds{wait_time};
  if (button) button->SetActive(true);
}

GameDefine::LANDTYPE HintCardsGenerateManager::GetLandTypeByGates(const std::vector<bool>& gates) {
  return HexGrid::GetLandTypeByGates(gates, world());
}

int HintCardsGenerateManager::GetLandNumber(const std::vector<bool>& flags) const {
  return HexGrid::GetLandNumber(flags);
}

void HintCardsGenerateManager::GenerateCards() {
  auto* loader = object()->Get<MapLoader>();
  if (!loader) {
    world().Log("HintCardsGenerateManager on '" + object()->name() + "': no MapLoader beside it");
    return;
  }
  Map map;
  std::string error;
  if (!loader->TryGetMapDataByLevel(Condition::selected_level, map, error)) {
    GiveUp(error);
    return;
  }
  // On an area 1920 pixels wide, cards stand about 305 pixels apart.
  const float w = static_cast<float>(world().overlay_area().size.x) / kCardsPerScreen;
  int id = 0;
  for (const Block& block : map.blocks) {
    // Water takes no number, so neither the row nor the turning order has gaps.
    if (block.isWater) continue;
    engine::Object* card = world().Copy(hint_card_seed, page);
    ++id;
    auto* seed = card->Get<HintCardSeedManager>();
    if (!seed) {
      world().Log("HintCardsGenerateManager: the card template '" + hint_card_seed +
                  "' has no HintCardSeedManager");
      continue;
    }
    seed->SetUp(GetLandTypeByGates(block.gates), id, w);
  }
  // The cards stand at w, 2w and so on, with their middle at (id + 1) * w / 2. Three cards are
  // moved by 2w and end at -w, 0 and w.
  const float shift = w * 0.5f + w * static_cast<float>(id) * 0.5f;
  for (engine::Object* card : world().FindAllWithTag("HintCard"))
    card->SendMessage("MoveLeft", shift);
  if (id > kMaxCardsInRow)
    PlaceInTwoRows(w);
  else
    FitRowInBand();
  // Card `id` turns up after `id` seconds, so five cards bring the button after six.
  StartSequence(OpeningHintsSequence(static_cast<float>(id + 1)));
}

// Keeps only the tagged cards directly under `page`, in the order the world returns them;
// PlaceInTwoRows deals out its places in that order.
std::vector<engine::Object*> HintCardsGenerateManager::Cards() const {
  std::vector<engine::Object*> cards;
  for (engine::Object* card : world().FindAllWithTag("HintCard"))
    if (card->Parent() == page) cards.push_back(card);
  return cards;
}

void HintCardsGenerateManager::PlaceInTwoRows(float w) {
  // One row of this many cards w apart runs past both screen edges: the
  // cards go into two smaller rows, the first half on top, in the same order.
  const std::vector<engine::Object*> cards = Cards();
  const int n = static_cast<int>(cards.size());
  if (n == 0) return;
  // An odd card goes to the top row: nine cards make five and four.
  const int top = (n + 1) / 2;
  // The width limit takes over from eight cards in the top row: 5.6 / 8 = 0.7, below the cap of
  // 0.75.
  float fit = std::min(kTwoRowScale, kTwoRowWidth / static_cast<float>(top));
  float centre = HintCardSeedManager::kRowHeight + w * kTwoRowDrop;
  if (band_top > band_bottom) {
    // The pair of rows, from the top row's top to the lower row's foot.
    const auto* rect = cards[0]->Get<engine::UiRect>();
    const float card_height = rect ? rect->size.y : 0.0f;
    // Full-size height of the pair: the distance between row centres plus half a card at each end.
    // Both parts shrink with `fit`, so dividing the band by this gives the largest scale that
    // fits; a pair of 600 in a band of 300 gives 0.5.
    const float pair = w * kTwoRowPitch + card_height * HintCardSeedManager::kCardScale;
    fit = std::min(fit, (band_top - band_bottom) / pair);
    centre = (band_top + band_bottom) * 0.5f;
  }
  const float pitch = w * fit;
  for (int k = 0; k < n; ++k) {
    const bool upper = k < top;
    const int in_row = upper ? top : n - top;
    const int j = upper ? k : k - top;
    // Centres each row by its own count: five cards run from -2 to 2 pitches, four from -1.5 to
    // 1.5.
    const float x = pitch * (static_cast<float>(j) - static_cast<float>(in_row - 1) * 0.5f);
    const float y = centre + (upper ? 0.5f : -0.5f) * kTwoRowPitch * pitch;
    cards[k]->SetLocalPosition(glm::vec3(x, y, 0.0f));
    const float scale = HintCardSeedManager::kCardScale * fit;
    cards[k]->SetLocalScale(glm::vec3(scale, scale, 0.0f));
  }
}

void HintCardsGenerateManager::FitRowInBand() {
  if (band_top <= band_bottom) return;
  const float centre = (band_top + band_bottom) * 0.5f;
  for (engine::Object* card : Cards()) {
    const auto* rect = card->Get<engine::UiRect>();
    // A card without a height keeps its place and size; the division below needs a positive one.
    if (!rect || rect->size.y <= 0.0f) continue;
    const float height = rect->size.y;
    const float scale =
        std::min(HintCardSeedManager::kCardScale, (band_top - band_bottom) / height);
    const glm::vec3 at = card->LocalPosition();
    // Only the height changes, so the centring done by MoveLeft stays.
    card->SetLocalPosition(glm::vec3(at.x, centre, at.z));
    card->SetLocalScale(glm::vec3(scale, scale, 0.0f));
  }
}

void HintCardsGenerateManager::GiveUp(const std::string& error) {
  world().Log("ERROR!! cannot lay out the hint cards: " + error);
  StageFaultNotice::Show(world());
  // Without a SceneLoader the notice is still shown, but the scene does not change.
  if (SceneLoader* loader = SceneLoader::Find())
    loader->ChangeScene(GameDefine::SCENE::MENU, GameDefine::TRANSITION::BASIC);
}
