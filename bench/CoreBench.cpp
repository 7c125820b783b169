// The cost of the engine's frame machinery against the plainest code doing the same work.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <queue>
#include <vector>

#include "Ratios.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"

namespace vigil::bench {
namespace {

constexpr int kUpdaters = 10000;
constexpr int kCalls = 100000;
constexpr int kRoutines = 10000;

// --- (a) frame dispatch ---------------------------------------------------------------------

int sink = 0;

class Ticker : public Component {
 public:
  void update() override { benchmark::DoNotOptimize(++sink); }
};
// Overrides nothing, so the engine's figure includes whatever a frame spends on components without
// an update of their own.
class Idle : public Component {};

// Shared by both dispatch benchmarks so that their objects are created in the same order. The
// frame at the end keeps the scene's activation out of the timed loops.
void buildDispatchScene(Engine& engine) {
  engine.registerScene("S", [](Scene& s) {
    for (int i = 0; i < kUpdaters; ++i) {
      GameObject& o = s.createObject("o");
      o.addComponent<Ticker>();
      o.addComponent<Idle>();
    }
  });
  engine.loadScene("S");
  engine.frame(1.0 / 60.0);
}

void BM_FrameDispatch_Engine(benchmark::State& state) {
  Engine engine;
  buildDispatchScene(engine);
  for (auto _ : state) engine.frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameDispatch_Engine);

// The same 10,000 components called through a plain vector: what is left is the frame's own
// cost, not where the objects happen to sit in memory.
void BM_FrameDispatch_VirtualLoop(benchmark::State& state) {
  Engine engine;
  buildDispatchScene(engine);
  std::vector<Component*> objects;
  // Held as Component pointers, so the loop calls update through the base class.
  for (Ticker* t : engine.findObjectsOfType<Ticker>()) objects.push_back(t);
  for (auto _ : state) {
    for (Component* o : objects) o->update();
  }
}
BENCHMARK(BM_FrameDispatch_VirtualLoop);

const RegisterRatio dispatch("frame_dispatch", "BM_FrameDispatch_Engine",
                             "BM_FrameDispatch_VirtualLoop", 1.5);

// --- (b) delayed calls ----------------------------------------------------------------------

class Callee : public Component {
 public:
  // Registers the name that invoke is given below; the two strings must stay equal.
  static void reflect(ClassBuilder& c) { c.method("Tick", &Callee::tick); }
  void tick() { benchmark::DoNotOptimize(++sink); }
};

// Scatters the delays over 0 to 0.999 s: i = 1 gives 0.919, i = 2 gives 0.838. As 7919 and 1000
// share no factor, 1000 consecutive calls take every millisecond once. The product fits an int up
// to i = 271181, well above kCalls.
float delayOf(int i) {
  return static_cast<float>((i * 7919) % 1000) / 1000.0f;
}

void BM_DelayedCalls_Engine(benchmark::State& state) {
  Engine engine;
  engine.registerScene("S", [](Scene& s) { s.createObject("o").addComponent<Callee>(); });
  engine.loadScene("S");
  engine.frame(0);
  Callee* callee = engine.findObjectOfType<Callee>();
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) callee->invoke("Tick", delayOf(i));
    // Every delay is under a second, so a limit two seconds ahead covers all the calls queued in
    // this iteration and none pile up for the next.
    engine.delayedCalls().run(engine.clock().time + 2.0);
  }
}
BENCHMARK(BM_DelayedCalls_Engine)->Unit(benchmark::kMillisecond);

void BM_DelayedCalls_PriorityQueue(benchmark::State& state) {
  struct Call {
    double due;
    uint64_t seq;
    Callee* target;
    void (Callee::*method)();
    // Reversed, because priority_queue puts the largest element on top: a call due at 0.2 must
    // rank above one due at 0.5. The sequence number keeps calls with equal delays in the order
    // they were queued; each delay occurs 100 times.
    bool operator<(const Call& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  Engine engine;
  engine.registerScene("S", [](Scene& s) { s.createObject("o").addComponent<Callee>(); });
  engine.loadScene("S");
  engine.frame(0);
  Callee* callee = engine.findObjectOfType<Callee>();
  for (auto _ : state) {
    std::priority_queue<Call> queue;
    uint64_t seq = 0;
    for (int i = 0; i < kCalls; ++i) queue.push({delayOf(i), seq++, callee, &Callee::tick});
    while (!queue.empty()) {
      // Copied before the pop, which would leave a reference to the top element dangling.
      const Call c = queue.top();
      queue.pop();
      (c.target->*c.method)();
    }
  }
}
BENCHMARK(BM_DelayedCalls_PriorityQueue)->Unit(benchmark::kMillisecond);

const RegisterRatio calls("delayed_calls", "BM_DelayedCalls_Engine",
                          "BM_DelayedCalls_PriorityQueue", 2.0);

// --- (c) routines ---------------------------------------------------------------------------

class Looper : public Component {
 public:
  Routine loop() {
    for (;;) {
      benchmark::DoNotOptimize(++sink);
      co_await NextFrame{};
    }
  }
  void start() override { startRoutine(loop()); }
};

void BM_Routines_Engine(benchmark::State& state) {
  Engine engine;
  engine.registerScene("S", [](Scene& s) {
    for (int i = 0; i < kRoutines; ++i) s.createObject("o").addComponent<Looper>();
  });
  engine.loadScene("S");
  // Starts the routines outside the timed loop, which then measures resuming them.
  engine.frame(1.0 / 60.0);
  for (auto _ : state) engine.frame(1.0 / 60.0);
}
BENCHMARK(BM_Routines_Engine);

// The least a coroutine type needs. It holds a raw handle and has no destructor, so whoever keeps
// the handle must destroy it.
struct Bare {
  struct promise_type {
    Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    // Creating the coroutine runs none of its body; the first resume enters the loop.
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

Bare bareLoop() {
  for (;;) {
    benchmark::DoNotOptimize(++sink);
    co_await std::suspend_always{};
  }
}

void BM_Routines_DirectResume(benchmark::State& state) {
  std::vector<std::coroutine_handle<Bare::promise_type>> handles;
  // The temporary Bare goes away at once, but the coroutine's frame lives on through the stored
  // handle.
  for (int i = 0; i < kRoutines; ++i) handles.push_back(bareLoop().handle);
  for (auto _ : state) {
    for (auto h : handles) h.resume();
  }
  // The loop never finishes, so each frame has to be freed here, while it is suspended.
  for (auto h : handles) h.destroy();
}
BENCHMARK(BM_Routines_DirectResume);

const RegisterRatio routines("routines", "BM_Routines_Engine", "BM_Routines_DirectResume", 2.0);

}  // namespace
}  // namespace vigil::bench
