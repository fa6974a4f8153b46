#include "game/room/RoomScene.h"

#include "engine/world.h"

void BuildRoomScene(engine::World& world) {
  world.CreateObject("Main Camera")->Add<engine::Camera>();
  engine::Object* canvas = world.CreateObject("RoomCanvas");
  canvas->Add<engine::Canvas>();
  canvas->Add<engine::TapDispatcher>();
}
