#include "game/room/RoomTemplates.h"

#include <memory>

#include "engine/world.h"
#include "game/effects/ParticleLooks.h"
#include "game/room/HintCardSeedManager.h"
#include "game/room/HintCardsGenerateManager.h"
#include "game/room/RoomLook.h"
#include "game/room/ShimmeringNumber.h"
#include "game/room/WindowManager.h"
#include "game/text/TextHolder.h"

namespace {

using engine::Object;
using engine::World;

constexpr float kGazeTargetRadius = 2.8f;
constexpr float kWindowNumberSize = 3.0f;
constexpr float kSignTextSize = 0.35f;
constexpr float kCardHeightPerWidth = 1.4f;

void Show(Object* object, std::shared_ptr<const engine::Mesh> mesh, glm::vec4 colour,
          bool unlit = false) {
  auto* renderer = object->Add<engine::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->colour = colour;
  renderer->unlit = unlit;
}

// An eye that opens in a big fire: a white ball with a pupil toward the room.
Object* MakeEye(World& w, const char* name, Object* window, float x) {
  Object* eye = w.CreateObject(name, window);
  eye->SetLocalPosition(glm::vec3(x, 0.6f, 1.2f));
  Show(eye, engine::shapes::Sphere(0.45f), room_look::kEyeWhite, true);
  Object* pupil = w.CreateObject("pupil", eye);
  pupil->SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.3f));
  Show(pupil, engine::shapes::Sphere(0.2f), room_look::kEyePupil, true);
  eye->SetActive(false);
  return eye;
}

// The window's forward axis points at the room centre once it has started;
// its children stand on the centre's side of it.
Object* MakeWindowSeed(World& w) {
  Object* root = w.CreateObject("window");
  root->set_tag("ViewTarget");
  root->Add<engine::SphereCollider>()->radius = kGazeTargetRadius;
  auto* sound = root->Add<engine::SoundSource>();
  sound->clip = room_look::kWindowFire;

  Object* fire = w.CreateObject("fire", root);
  fire->SetLocalPosition(glm::vec3(0.0f, -1.8f, 0.8f));
  auto* particles = fire->Add<engine::ParticleSystem>();
  particle_looks::Fire(*particles);
  // As wide as the window's opening once it has grown.
  particles->spread = 0.6f;
  particles->start_colour = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
  particles->start_size = 0.0f;
  particles->emission_rate = 0.0f;

  Object* number = w.CreateObject("number", root);
  number->SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.3f));
  auto* label = number->Add<engine::Text3D>();
  label->character_size = kWindowNumberSize;
  number->Add<ShimmeringNumber>();

  auto* manager = root->Add<WindowManager>();
  manager->fire = fire;
  manager->right_eye = MakeEye(w, "right_eye", root, 1.0f);
  manager->left_eye = MakeEye(w, "left_eye", root, -1.0f);
  manager->se_fire = sound;
  manager->text = number;
  return root;
}

// A face-down card. Its size follows the screen: the cards stand a sixth of
// the screen width apart.
Object* MakeHintCardSeed(World& w) {
  Object* root = w.CreateObject("HintCard");
  root->set_tag("HintCard");
  const float width =
      static_cast<float>(w.overlay_area().size.x) / HintCardsGenerateManager::kCardsPerScreen;
  root->Add<engine::UiRect>()->size = glm::vec2(width, width * kCardHeightPerWidth);
  root->Add<engine::Image>()->picture = room_look::kCardBackPicture;
  auto* seed = root->Add<HintCardSeedManager>();
  seed->hint_card_back = room_look::kCardBackPicture;
  seed->hint_card_straight = room_look::kCardStraightPicture;
  seed->hint_card_curve = room_look::kCardCurvePicture;
  seed->hint_card_dead_end = room_look::kCardDeadEndPicture;
  return root;
}

// A board with a text. The root's forward axis points away from the reader;
// the text faces the other way, toward the reader.
Object* MakeSign(World& w, const char* name, GameText::kind text, glm::vec4 board) {
  Object* root = w.CreateObject(name);
  Show(root, engine::shapes::Box(glm::vec3(9.0f, 1.3f, 0.1f)), board, true);
  Object* label = w.CreateObject("text", root);
  label->SetLocalPosition(glm::vec3(0.0f, 0.0f, -0.08f));
  label->SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
  auto* text3d = label->Add<engine::Text3D>();
  text3d->character_size = kSignTextSize;
  text3d->colour = room_look::kSignText;
  label->Add<TextHolder>()->request_text = text;
  return root;
}

}  // namespace

void RegisterRoomTemplates() {
  using engine::Resources;
  Resources::RegisterTemplate(room_templates::kWindowSeed, MakeWindowSeed);
  Resources::RegisterTemplate(room_templates::kHintCardSeed, MakeHintCardSeed);
  Resources::RegisterTemplate(room_templates::kLookUpInfo, [](World& w) {
    return MakeSign(w, "look_up_info", GameText::kind::LOOK_UP, room_look::kSignBoard);
  });
  Resources::RegisterTemplate(room_templates::kLookUpInfoAddtional, [](World& w) {
    return MakeSign(w, "look_up_info_addtional", GameText::kind::LOOK_UP_ADDTIONAL,
                    room_look::kSignBoardAdditional);
  });
}
