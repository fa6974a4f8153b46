/*
 * Turns a genome into a creature under one root object. SetUp draws or recalls the genome, then
 * places the legs, whose locator gives the height of the body; the body's own locators in turn
 * place the face, arms and horns, which become its children. The root is turned only when the
 * parts hang on it, and the shadow and motion come last. A missing template or locator is logged
 * and replaced by a fallback, so assembly carries on.
 */
#include "game/creatures/DozoDozoGenerator.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/random.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/creatures/DozoAnimManager.h"
#include "game/creatures/ShadowManager.h"

namespace {

const char* const kShadowTemplate = "Game/shadow";
// An even kind is kept when this draw (0..99) reaches it: odds 49/100.
constexpr int kEvenKeptFrom = 51;

// A ring of `n` points of radius `radius`, starting half a step from the
// forward axis.
glm::vec3 RingPoint(int i, int n, float radius, float height) {
  // Four points are 90 degrees apart and start at 45, so the first lies at about (0.71 r, height,
  // 0.71 r). No point falls on +z itself, which leaves the front open.
  const float step = glm::two_pi<float>() / static_cast<float>(n);
  const float angle = step / 2.0f + step * static_cast<float>(i);
  return glm::vec3(radius * std::sin(angle), height, radius * std::cos(angle));
}

}  // namespace

// Meant for one call per root: it adds parts, a shadow and a motion component without removing
// earlier ones.
void DozoDozoGenerator::SetUp(glm::vec3 direction, int id, bool is_jump_anim) {
  dozo_id = id;
  if (!HasStoreSlot()) {
    LogError("creature number " + std::to_string(id) + " is outside 0.." +
             std::to_string(Condition::dozo_storage.size() - 1) + "; its genome is not kept");
  }
  // At view count 0 even a stored genome is replaced. The slot test must come before the indexing,
  // which is valid only for ids inside the store.
  if (Condition::view_count == 0 || !HasStoreSlot() || !Condition::dozo_storage[id]) {
    SetDozoCharacter();
  } else {
    genome_ = *Condition::dozo_storage[id];
  }
  object()->set_name("dizuradu_" + std::to_string(id));

  // The parts are placed with offsets along the world axes, so the root must still be unturned
  // here.
  const glm::vec3 body_offset = CreateLegs();
  engine::Object* body = CreateBody(object()->Position() + body_offset);
  CreateFace(body);
  CreateArms(body);
  CreateHorns(body);
  // Each part keeps its kind's shared mesh: the renderer draws every copy of
  // a part, over all the creatures in sight, in one call.

  object()->LookAt(direction);
  // Comes after the turn because the shadow's copy takes the root's rotation.
  MakeShadow();

  auto* anim = object()->Add<DozoAnimManager>();
  if (is_jump_anim) anim->StartJumpAnimation();
}

void DozoDozoGenerator::SetDozoCharacter() {
  genome_ = DrawGenome();
  if (HasStoreSlot()) Condition::dozo_storage[dozo_id] = genome_;
}

DozoDozo DozoDozoGenerator::DrawGenome() {
  DozoDozo g;
  g.leg = GetRandomByOddFilter(GameDefine::DOZO_LEG_KIND);
  // Gives 2 to 5 legs, and the horns below 2 to 7. Both counts are drawn even when an even kind
  // leaves them unused; dropping a draw would shift the random numbers that follow.
  g.leg_num = engine::Random::Range(2, 6);
  g.body = engine::Random::Range(0, GameDefine::DOZO_BODY_KIND);
  g.arm = engine::Random::Range(0, GameDefine::DOZO_ARM_KIND);
  g.horn = GetRandomByOddFilter(GameDefine::DOZO_HORN_KIND);
  g.horn_num = engine::Random::Range(2, 8);
  return g;
}

int DozoDozoGenerator::GetRandomByOddFilter(int max) {
  for (;;) {
    // Rejected even kinds are drawn again from the whole range. With two kinds the weights are 1
    // for odd and 0.49 for even, so the odd one comes up about 67 times in 100.
    const int a = engine::Random::Range(0, max);
    if (a % 2 != 0) return a;
    if (engine::Random::Range(0, 100) >= kEvenKeptFrom) return a;
  }
}

glm::vec3 DozoDozoGenerator::CreateLegs() {
  engine::Object* root = object();
  const glm::vec3 origin = root->Position();
  const int kind = genome_.leg;
  if (kind % 2 != 0) {
    const int n = genome_.leg_num;
    if (n < 1) LogError("a ring of " + std::to_string(n) + " legs has no leg to place");
    for (int i = 0; i < n; ++i) {
      engine::Object* leg =
          GetFbxById("leg", origin + RingPoint(i, n, GameDefine::DOZO_LEG_INTERVAL, 0.0f), kind);
      leg->SetParent(root);
      // Odd legs are modelled leaning toward +z, so facing the centre tilts them in under the
      // body.
      leg->LookAt(origin);
    }
  } else {
    GetFbxById("leg", origin, kind)->SetParent(root);
  }
  // A fresh copy at the origin tells where the body stands on this leg.
  engine::Object* probe = GetFbxById("leg", glm::vec3(0.0f), kind);
  // The probe stands unturned at zero, so the locator's world position is the offset itself: a leg
  // with its top at 1.0 gives (0, 1, 0). Without a locator the probe's own position, zero, is used
  // and the body stands at the feet.
  const glm::vec3 offset = Locator(probe, "Locator_leg")->Position();
  probe->SetActive(false);
  world().Destroy(probe);
  return offset;
}

engine::Object* DozoDozoGenerator::CreateBody(glm::vec3 pos) {
  engine::Object* body = GetFbxById("body", pos, genome_.body);
  body->SetParent(object());
  return body;
}

void DozoDozoGenerator::CreateFace(engine::Object* body) {
  GetFbxById("face", Locator(body, "Locator_face")->Position(), 0)->SetParent(body);
}

void DozoDozoGenerator::CreateArms(engine::Object* body) {
  const std::string path = "dizuradu/arm/" + std::to_string(genome_.arm);
  // These names must match the locators registered with the body template exactly, or the arm
  // lands on the body's own origin.
  for (const char* name : {"Locator_arm_righit", "Locator_arm_left"}) {
    engine::Object* locator = Locator(body, name);
    // The locator's rotation carries both the droop and the half turn that sends the left arm the
    // other way.
    CopyPart(path, locator->Position(), locator->Rotation())->SetParent(body);
  }
}

void DozoDozoGenerator::CreateHorns(engine::Object* body) {
  const int kind = genome_.horn;
  if (kind % 2 == 0) {
    GetFbxById("horn", Locator(body, "Locator_horn")->Position(), kind)->SetParent(body);
    return;
  }
  const int n = genome_.horn_num;
  if (n < 1) LogError("a ring of " + std::to_string(n) + " horns has no horn to place");
  // This locator holds numbers, not a place on the body: x is the ring's radius and y its height
  // above the root. Local (0.5, 2.5, 0) puts the horns 0.5 from the axis, 2.5 up.
  const glm::vec3 p = Locator(body, "Locator_horn_alt")->LocalPosition();
  const glm::vec3 origin = object()->Position();
  for (int i = 0; i < n; ++i) {
    engine::Object* horn = GetFbxById("horn", origin + RingPoint(i, n, p.x, p.y), kind);
    horn->SetParent(body);
    // The target is at the horn's own height, so the horn turns without tipping and its modelled
    // lean toward −z points outward.
    horn->LookAt(origin + glm::vec3(0.0f, p.y, 0.0f));
  }
}

engine::Object* DozoDozoGenerator::GetFbxById(const std::string& parts_name, glm::vec3 pos,
                                              int id) {
  return CopyPart("dizuradu/" + parts_name + "/" + std::to_string(id), pos,
                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

engine::Object* DozoDozoGenerator::CopyPart(const std::string& path, glm::vec3 pos,
                                            glm::quat rotation) {
  if (!engine::Resources::FindTemplate(path)) {
    // An empty stand-in keeps the rest of the creature in one piece.
    LogError("missing part template \"" + path + "\"");
    engine::Object* stand_in = world().CreateObject(path.substr(path.rfind('/') + 1));
    stand_in->SetPosition(pos);
    stand_in->SetRotation(rotation);
    return stand_in;
  }
  return world().Copy(path, pos, rotation);
}

engine::Object* DozoDozoGenerator::Locator(engine::Object* part, std::string_view name) {
  if (engine::Object* locator = part->FindChild(name)) return locator;
  const std::string& path = part->template_path();
  LogError("part \"" + (path.empty() ? part->name() : path) + "\" has no locator \"" +
           std::string(name) + "\"");
  return part;
}

// The default id of −1 has no slot either.
bool DozoDozoGenerator::HasStoreSlot() const {
  return dozo_id >= 0 && dozo_id < static_cast<int>(Condition::dozo_storage.size());
}

void DozoDozoGenerator::MakeShadow() {
  if (!engine::Resources::FindTemplate(kShadowTemplate)) {
    LogError("missing shadow template \"" + std::string(kShadowTemplate) + "\"");
    return;
  }
  engine::Object* copy = world().Copy(kShadowTemplate, object()->Position(), object()->Rotation());
  shadow_ = copy->Get<ShadowManager>();
  if (!shadow_) {
    LogError("the shadow \"" + std::string(kShadowTemplate) + "\" has no ShadowManager");
    return;
  }
  shadow_->set_owner(this);
  shadow_->Follow(object());
}

void DozoDozoGenerator::LogError(const std::string& what) {
  world().Log("ERROR: dizuradu_" + std::to_string(dozo_id) + ": " + what);
}

// The shadow is a separate object, not a child of the root, so it has to be destroyed here. Its
// links to the creature are cut first; a null pointer means there is none left to remove.
void DozoDozoGenerator::OnDestroy() {
  if (!shadow_) return;
  // A creature that goes takes its shadow along.
  shadow_->set_owner(nullptr);
  shadow_->Follow(nullptr);
  world().Destroy(shadow_->object());
  shadow_ = nullptr;
}

// The comparison keeps word from some other shadow from clearing the current one.
void DozoDozoGenerator::ForgetShadow(const ShadowManager* shadow) {
  if (shadow_ == shadow) shadow_ = nullptr;
}
