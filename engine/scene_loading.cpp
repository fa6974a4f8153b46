/*
 * Keeps the scene list and hands over a pending load once; lookups are linear, and the first scene
 * registered under a shared name wins.
 */
#include "engine/scene_loading.h"

#include <utility>

namespace engine {

void SceneLoading::Register(int number, std::string name, SceneBuilder builder) {
  for (auto& s : scenes_)
    if (s.number == number) {
      s.name = std::move(name);
      s.builder = std::move(builder);
      return;
    }
  // Appending may move the list, so pointers from an earlier `Find` do not survive registering a
  // new number.
  scenes_.push_back({number, std::move(name), std::move(builder)});
}

const SceneLoading::Scene* SceneLoading::Find(int number) const {
  for (auto& s : scenes_)
    if (s.number == number) return &s;
  return nullptr;
}

std::string SceneLoading::Name(int number) const {
  const Scene* scene = Find(number);
  return scene ? scene->name : std::to_string(number);
}

std::optional<int> SceneLoading::Number(std::string_view name) const {
  for (auto& s : scenes_)
    if (s.name == name) return s.number;
  return std::nullopt;
}

std::optional<int> SceneLoading::TakeRequest() {
  return std::exchange(requested_, std::nullopt);
}

}  // namespace engine
