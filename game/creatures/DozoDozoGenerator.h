#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/behaviour.h"
#include "game/core/DozoDozo.h"

class ShadowManager;

// Assembles a creature from its parts on the creature root it sits on: legs,
// a body, a face, two arms and horns, as its genome says, then its shadow
// and its motion.
class DozoDozoGenerator : public engine::Behaviour {
 public:
  int dozo_id = -1;

  // Builds creature `id` here and turns it to face the world point
  // `direction`. The genome is drawn anew on the first look of a game and
  // taken from the shared store on later looks (drawn and stored after all
  // when the store has none for `id`). `is_jump_anim` starts the hopping;
  // otherwise the creature only breathes.
  void SetUp(glm::vec3 direction, int id, bool is_jump_anim);

  // Draws a new genome for `dozo_id` and stores it.
  void SetDozoCharacter();
  // The genome draw itself, in its fixed order.
  static DozoDozo DrawGenome();
  // A kind from 0 to max − 1; an even kind survives a draw with odds 49/100.
  static int GetRandomByOddFilter(int max);

  // Places the legs; returns the offset from the root to where the body goes.
  glm::vec3 CreateLegs();
  engine::Object* CreateBody(glm::vec3 pos);
  void CreateFace(engine::Object* body);
  void CreateArms(engine::Object* body);
  void CreateHorns(engine::Object* body);
  // Copies part `parts_name` of kind `id` ("dizuradu/<part>/<kind>") to a
  // world position, unturned.
  engine::Object* GetFbxById(const std::string& parts_name, glm::vec3 pos, int id);

  // The genome this creature was built from.
  const DozoDozo& genome() const { return genome_; }
  ShadowManager* shadow() const { return shadow_; }

  void OnDestroy() override;
  // The shadow tells its creature when it goes.
  void ForgetShadow(const ShadowManager* shadow);

 private:
  engine::Object* CopyPart(const std::string& path, glm::vec3 pos, glm::quat rotation);
  // The part's direct child of that name; the part itself (and a log line)
  // when it has none.
  engine::Object* Locator(engine::Object* part, std::string_view name);
  bool HasStoreSlot() const;
  void MakeShadow();
  void LogError(const std::string& what);

  DozoDozo genome_;
  ShadowManager* shadow_ = nullptr;
};
