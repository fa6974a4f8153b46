#pragma once

#include <vector>

#include "engine/behaviour.h"

namespace engine {
class Image;
}
class MenuSceneManager;

// A row of dots under the menu pages: the dot of the page shown is lit.
class PageIndicator : public engine::Behaviour {
 public:
  MenuSceneManager* manager = nullptr;
  std::vector<engine::Image*> dots;

  void OnFrame() override;
};
