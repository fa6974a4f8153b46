#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Button;
class EventLog;
class Object;
class TapDispatcher;
class UiLayout;
struct InputState;

// Taps on the overlay: a press and a release over the same button click it,
// while the scene's tap dispatcher is enabled. Clicks happen only in Route,
// the frame's tap step.
class TapRouter {
 public:
  // Called inside the catch block when a click throws, with who failed.
  using FailureReporter = std::function<void(const std::string& where)>;

  TapRouter(const std::vector<std::unique_ptr<Object>>& objects, const UiLayout& layout,
            EventLog& events, FailureReporter report);

  // The tap dispatcher of the current scene: the first active object's.
  TapDispatcher* dispatcher() const;
  void Route(const InputState& input);
  // The button goes away (or, with nullptr, every button: a scene load).
  void Forget(const Button* button);

 private:
  const std::vector<std::unique_ptr<Object>>& objects_;
  const UiLayout& layout_;
  EventLog& events_;
  FailureReporter report_;
  Button* pressed_ = nullptr;
};

}  // namespace engine
