#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// A scene is code that makes its objects and wires their references, as a
// saved scene would.
using SceneBuilder = std::function<void(World&)>;

// The scenes by number and name, the active one, and the load that was asked
// for. The world carries a requested load out at the end of the frame (after
// every behaviour, sequence and click of the frame has run), so that a load
// never pulls the scene out from under the code that asked for it.
class SceneLoading {
 public:
  struct Scene {
    int number;
    std::string name;
    SceneBuilder builder;
  };

  // Registering a number again replaces its scene.
  void Register(int number, std::string name, SceneBuilder builder);
  const Scene* Find(int number) const;
  // The registered name, or the number as text.
  std::string Name(int number) const;
  std::optional<int> Number(std::string_view name) const;

  int active() const { return active_; }
  void set_active(int number) { active_ = number; }

  // A later request replaces an earlier one that was not carried out yet.
  void Request(int number) { requested_ = number; }
  std::optional<int> requested() const { return requested_; }
  // The request, which is cleared.
  std::optional<int> TakeRequest();

 private:
  std::vector<Scene> scenes_;
  int active_ = -1;
  std::optional<int> requested_;
};

}  // namespace engine
