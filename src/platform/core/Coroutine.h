#pragma once
// Timed sequences as C++20 coroutines.
//
//   Coroutine Intro() {
//     co_await WaitForSeconds{0.5f};   // game time; stalls while time is stopped
//     PlaySound("splash_pro");
//     co_await WaitForSecondsRealtime{3};
//     co_await NextFrame{};
//     co_await WaitUntil{[this] { return ready; }};
//   }
//   StartCoroutine(Intro());
//
// A started sequence runs at once up to its first wait, then resumes once per
// frame after every Update once its wait is over. It stops with its component
// (destroyed, or its object deactivated) or by StopCoroutine/StopAllCoroutines.
#include <coroutine>
#include <functional>
#include <memory>

namespace pl {

struct NextFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};

// Shared state of one running sequence, readable after it ended.
struct CoroutineState {
  enum class Wait { None, Frame, GameTime, RealTime, Until };
  Wait wait = Wait::None;
  double until = 0;  // seconds on the clock named by `wait`
  std::function<bool()> predicate;
  bool done = false;
  bool stopped = false;
};

class Coroutine {
 public:
  struct promise_type {
    std::shared_ptr<CoroutineState> state = std::make_shared<CoroutineState>();
    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(WaitUntil w);
    // Waits for another running sequence (from StartCoroutine) to finish.
    std::suspend_always await_transform(std::shared_ptr<CoroutineState> other);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Coroutine& operator=(Coroutine&& o) noexcept;
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine();

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// What StartCoroutine returns: a handle to stop the sequence or to wait for it.
using CoroutineRef = std::shared_ptr<CoroutineState>;

}  // namespace pl
