#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "core/FramePool.h"
#include "core/ObjectId.h"

namespace vigil {

// Waits a routine can co_await.
struct WaitForSeconds {
  float seconds;  // scaled game time: stands still while the time scale is 0
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};

enum class WaitKind { NextFrame, Seconds, RealtimeSeconds };

// The return type of a routine: a coroutine the engine resumes between frames.
//   Routine Fader::fade() { while (alpha < 1) { alpha += 0.1f; co_await WaitForSeconds{0.1f}; } }
//   startRoutine(fade());
class Routine {
 public:
  struct promise_type {
    // Read on every resume: kept first, in the frame's first cache line beside its resume
    // pointer. The runner's bookkeeping lives here, in memory it touches anyway.
    uint64_t checkedAt = 0;  // ObjectTable::changes() when the owner was last known live
    uint64_t frame = 0;      // frame in which it last suspended
    uint64_t seq = 0;
    WaitKind wait = WaitKind::NextFrame;
    uint32_t epoch = 0;
    ObjectId owner;
    uint64_t id = 0;
    double seconds = 0;
    double due = 0;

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
      seconds = static_cast<double>(w.seconds);
      return {};
    }
    std::suspend_always await_transform(WaitForSecondsRealtime w) {
      wait = WaitKind::RealtimeSeconds;
      seconds = static_cast<double>(w.seconds);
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
