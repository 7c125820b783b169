// The animation pass for a crowd of walking figures against sampling the same keyframe curves
// in a plain loop: what the pass adds is the state machine, writing the bones' transforms,
// looking for event and IK listeners.
#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Ratios.h"
#include "anim/Animation.h"
#include "anim/AnimationContent.h"
#include "anim/Animator.h"
#include "anim/RigBody.h"
#include "core/Engine.h"
#include "scene_io/ContentFolder.h"

namespace vigil::bench {
namespace {

constexpr int kFigures = 500;
constexpr float kDt = 1.0f / 60.0f;

// The assets both benchmarks work from, so that each samples the same walk clip. A failed load
// leaves a null pointer and aborts the process, as timings without the clip would mean nothing.
struct Content {
  AnimationContent folder{ContentFolder::locate() / "anim"};
  std::shared_ptr<const Rig> rig;
  std::shared_ptr<const AnimatorController> controller;
  std::shared_ptr<const AnimationClip> walk;
  Content() {
    std::string error;
    rig = folder.rig("humanoid", error);
    controller = folder.controller("hero", error);
    walk = folder.clip("walk", error);
    if (!rig || !controller || !walk) std::abort();
  }
};

void BM_AnimatedFigures_Engine(benchmark::State& state) {
  // Declared before the engine so that it is destroyed after it: the scene builder below holds a
  // reference to it.
  const Content content;
  Engine engine;
  Animation animation;
  engine.addSystem(animation);
  engine.registerScene("Crowd", [&content](Scene& s) {
    for (int i = 0; i < kFigures; ++i) {
      GameObject& figure = s.createObject("figure");
      figure.addComponent<RigBody>().setRig(AssetRef<Rig>(content.rig));
      figure.addComponent<Animator>().setController(
          AssetRef<AnimatorController>(content.controller));
    }
  });
  engine.loadScene("Crowd");
  // Activates the loaded scene outside the timed loop, before its animators are looked up.
  engine.frame(kDt);
  int i = 0;
  for (Animator* a : engine.findObjectsOfType<Animator>()) {
    a->setBool("movement", true);
    a->play("walk");
    // Offsets repeat after 60 figures: number 59 starts at 59/60 s, number 60 at 0 again. The
    // plain loop spreads its times the same way.
    a->animate(static_cast<float>(i++ % 60) * kDt);  // every figure at its own step
  }
  for (auto _ : state) engine.frame(kDt);
}
BENCHMARK(BM_AnimatedFigures_Engine)->Unit(benchmark::kMicrosecond);

// The walk's curves of every figure, sampled by a linear search for the segment and written
// into an array of poses.
template <class T, class Mix>
T sampled(const Curve<T>& curve, float t, const Mix& mix) {
  const auto& keys = curve.keys();
  // Needs at least one key, which the callers check. Times up to the first key hold its value, so
  // the loop below starts with t past keys[0].
  if (t <= keys.front().time) return keys.front().value;
  // Relies on ascending key times. With keys at 0, 0.5 and 1, t = 0.6 stops at k = 2 with f = 0.2.
  // Two keys at the same time never divide by zero, since t cannot lie between them.
  for (size_t k = 1; k < keys.size(); ++k) {
    if (t < keys[k].time) {
      const float f = (t - keys[k - 1].time) / (keys[k].time - keys[k - 1].time);
      return mix(keys[k - 1].value, keys[k].value, f);
    }
  }
  return keys.back().value;
}

void BM_AnimatedFigures_PlainCurves(benchmark::State& state) {
  const Content content;
  const AnimationClip& walk = *content.walk;
  const size_t channels = walk.channels().size();
  std::vector<float> times(kFigures);
  for (int i = 0; i < kFigures; ++i)
    times[static_cast<size_t>(i)] = static_cast<float>(i % 60) * kDt;
  // One flat array, figure by figure: with 20 channels, channel 3 of figure 2 is at 2 * 20 + 3 =
  // 43.
  std::vector<BonePose> poses(kFigures * channels);
  const auto slerp = [](const Quat& a, const Quat& b, float f) { return glm::slerp(a, b, f); };
  const auto lerp = [](const Vec3& a, const Vec3& b, float f) { return a + (b - a) * f; };
  for (auto _ : state) {
    for (size_t i = 0; i < times.size(); ++i) {
      // Wraps at the clip's end and keeps the remainder, so the walk loops without a jump: with a
      // length of 1 s, 0.99 goes to about 0.007.
      times[i] = std::fmod(times[i] + kDt, walk.length());
      for (size_t c = 0; c < channels; ++c) {
        const AnimationClip::Channel& channel = walk.channels()[c];
        BonePose& pose = poses[i * channels + c];
        if (!channel.rotation.empty()) pose.rotation = sampled(channel.rotation, times[i], slerp);
        if (!channel.position.empty()) pose.position = sampled(channel.position, times[i], lerp);
      }
    }
    // Together these two make the compiler treat the poses as read, so it cannot drop the writes
    // being timed.
    benchmark::DoNotOptimize(poses.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AnimatedFigures_PlainCurves)->Unit(benchmark::kMicrosecond);

// The names must match the benchmarks' own, or main skips the ratio. Both report in microseconds,
// so dividing the times gives a plain factor.
const RegisterRatio figures("animated_figures", "BM_AnimatedFigures_Engine",
                            "BM_AnimatedFigures_PlainCurves", 2.0);

}  // namespace
}  // namespace vigil::bench
