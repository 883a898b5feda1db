#include "platform/core/Coroutine.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace pl {

void Coroutine::promise_type::unhandled_exception() {
  // No exception crosses a lifecycle step: the sequence ends with a log line.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Write(std::string("timed sequence stopped by an error: ") + e.what());
  } catch (...) {
    Log::Write("timed sequence stopped by an error");
  }
  state->done = true;
}

// The wait is recorded relative to now; the world turns it into a clock
// reading when the sequence suspends.
std::suspend_always Coroutine::promise_type::await_transform(NextFrame) {
  state->wait = CoroutineState::Wait::Frame;
  return {};
}
std::suspend_always Coroutine::promise_type::await_transform(WaitForSeconds w) {
  state->wait = CoroutineState::Wait::GameTime;
  state->until = w.seconds;
  return {};
}
std::suspend_always Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
  state->wait = CoroutineState::Wait::RealTime;
  state->until = w.seconds;
  return {};
}
std::suspend_always Coroutine::promise_type::await_transform(WaitUntil w) {
  state->wait = CoroutineState::Wait::Until;
  state->predicate = std::move(w.predicate);
  return {};
}
std::suspend_always Coroutine::promise_type::await_transform(std::shared_ptr<CoroutineState> other) {
  state->wait = CoroutineState::Wait::Until;
  state->predicate = [other] { return !other || other->done || other->stopped; };
  return {};
}

Coroutine& Coroutine::operator=(Coroutine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

}  // namespace pl
