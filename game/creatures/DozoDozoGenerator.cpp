#include "game/creatures/DozoDozoGenerator.h"

#include <string>

void DozoDozoGenerator::SetUp(glm::vec3 direction, int id, bool) {
  dozo_id = id;
  object()->set_name("dizuradu_" + std::to_string(id));
  object()->LookAt(glm::vec3(direction.x, object()->Position().y, direction.z));
}
