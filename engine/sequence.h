#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace engine {

// A timed sequence: a coroutine that runs across frames. Its first step runs
// at once, inside the call that makes it; `co_await Seconds{s}` or
// `co_await NextFrame{}` waits between steps. Hand it to
// Behaviour::StartSequence, which ties it to the behaviour's object: it ends
// with its last step, or when the object is destroyed or deactivated.
// Write sequences as member functions taking their arguments by value.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    enum class Wait { None, Seconds, Frame, Until };
    Wait wait = Wait::None;
    float seconds = 0.0f;
    std::function<bool()> until;
    std::exception_ptr error;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Wait this many seconds of game time (at least until the next frame).
struct Seconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = Sequence::promise_type::Wait::Seconds;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

// Wait for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = Sequence::promise_type::Wait::Frame;
  }
  void await_resume() const noexcept {}
};

// Wait until `condition` holds, checked once a frame from the next frame on.
struct Until {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    h.promise().wait = Sequence::promise_type::Wait::Until;
    h.promise().until = condition;
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
