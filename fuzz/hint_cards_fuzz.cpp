// The room's hint page reading the stage's map and dealing one card per
// land tile.
#include "engine/world.h"
#include "fuzz_world.h"
#include "game/room/HintCardsGenerateManager.h"
#include "game/room/RoomTemplates.h"
#include "game/world/MapLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterRoomTemplates();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Folder().Write(data, size);
  engine::World world;
  fuzz::SetUp(world);
  engine::Object* row = world.CreateObject("CardRow");
  engine::Object* button = world.CreateObject("HintNextButton");
  engine::Object* cards = world.CreateObject("HintCards");
  cards->SetActive(false);
  cards->Add<MapLoader>();
  auto* generator = cards->Add<HintCardsGenerateManager>();
  generator->hint_card_seed = room_templates::kHintCardSeed;
  generator->page = row;
  generator->button = button;
  cards->SetActive(true);  // the page is shown: the cards are dealt
  for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 60.0f);
  return 0;
}
