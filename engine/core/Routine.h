#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "core/FramePool.h"

namespace vigil {

// Waits a routine can co_await.
struct WaitForSeconds {
  float seconds;  // scaled game time: stands still while the time scale is 0
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};

enum class WaitKind : uint8_t { NextFrame, Seconds, RealtimeSeconds };

// The return type of a routine: a coroutine the engine resumes between frames.
//   Routine Fader::fade() { while (alpha < 1) { alpha += 0.1f; co_await WaitForSeconds{0.1f}; } }
//   startRoutine(fade());
class Routine {
 public:
  struct promise_type {
    // Everything the runner reads on a resume, kept small so that a routine with few locals fits
    // one cache line with its resume pointer and state. Ids and order live in the runner's lists.
    uint64_t checkedAt = 0;  // ObjectTable::changes() when the owner was last known live
    uint32_t ownerSlot = 0;
    uint32_t epoch = 0;  // the owner slot's epoch when the routine started
    float seconds = 0;
    WaitKind wait = WaitKind::NextFrame;

    static void* operator new(size_t size) { return FramePool::allocate(size); }
    static void operator delete(void* frame, size_t size) { FramePool::release(frame, size); }

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w) {
      wait = WaitKind::Seconds;
      seconds = w.seconds;
      return {};
    }
    std::suspend_always await_transform(WaitForSecondsRealtime w) {
      wait = WaitKind::RealtimeSeconds;
      seconds = w.seconds;
      return {};
    }
    std::suspend_always await_transform(NextFrame) {
      wait = WaitKind::NextFrame;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  // Hands the coroutine over to whoever runs it.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Names a started routine so it can be stopped.
struct RoutineHandle {
  uint64_t id = 0;
  bool valid() const { return id != 0; }
};

}  // namespace vigil
