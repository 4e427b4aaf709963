// Work that spans frames, written as a coroutine and started with Component::StartRoutine.
// Take arguments by value, and never write one as a capturing lambda: it outlives the call.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/time.h"

namespace Engine {

// What a routine can co_await.
struct NextFrame {};
struct EndOfFrame {};  // Of this frame, unless it has been reached already.
struct Seconds {       // Of game time; at least until the next frame.
  float duration;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
    std::suspend_always await_transform(Seconds wait) {
      atEndOfFrame = false;
      notBeforeFrame = Time::frameCount() + 1;
      notBeforeTime = Time::preciseTime() + wait.duration;
      return {};
    }
    std::suspend_always await_transform(EndOfFrame) {
      atEndOfFrame = true;
      return {};
    }

    bool atEndOfFrame = false;
    int64_t notBeforeFrame = 0;
    double notBeforeTime = 0;
    std::exception_ptr error;
  };

  // A routine with nothing to do.
  Routine() = default;
  Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(mCoroutine, other.mCoroutine);
    return *this;
  }
  ~Routine() {
    if (mCoroutine) mCoroutine.destroy();
  }

 private:
  friend class Routines;
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : mCoroutine(coroutine) {}

  std::coroutine_handle<promise_type> mCoroutine;
};

// Names one started routine. The default names none.
enum class RoutineId : uint64_t {};

}  // namespace Engine
