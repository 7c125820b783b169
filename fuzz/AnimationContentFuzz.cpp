// Feeds arbitrary bytes to the animation content readers as a clip, a controller and a rig
// file. Reading must never crash, and whatever reads must also play: a controller that reads
// is run for a while with every parameter switched on, a clip is sampled across its length.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "anim/ClipReader.h"
#include "anim/ControllerReader.h"
#include "anim/RigReader.h"
#include "anim/StateMachine.h"

namespace {

using vigil::AnimationClip;
using vigil::BonePose;

void play(const AnimationClip& clip) {
  std::vector<int> slots(clip.channels().size(), 0);
  std::vector<BonePose> pose(1);
  int events = 0;
  for (int i = 0; i <= 8; ++i) {
    const double at = static_cast<double>(clip.length()) * i / 4.0;
    clip.sample(clip.clipTime(at), slots, pose);
    clip.eventsBetween(at - 0.5, at, [&events](const auto&) { ++events; });
  }
}

void run(std::shared_ptr<const vigil::AnimatorController> controller) {
  vigil::StateMachine machine;
  machine.reset(controller);
  for (size_t p = 0; p < controller->parameters().size(); ++p)
    machine.setValue(static_cast<int>(p), 1);
  const std::vector<BonePose> rest(controller->bones().size());
  std::vector<BonePose> pose(rest.size());
  std::vector<BonePose> scratch;
  std::vector<vigil::StateMachine::FiredEvent> fired;
  for (int frame = 0; frame < 50; ++frame) {
    machine.step(0.05, fired);
    machine.pose(rest, pose, scratch);
    fired.clear();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (const auto clip = vigil::ClipReader::read("fuzz", text, "fuzz.json", error)) play(*clip);

  std::string unused;
  const auto known = vigil::ClipReader::read(
      "known", R"({"length": 1, "loop": true, "bones": {"a": {"rotation": [[0, 0, 90, 0]]}},
                   "events": [[0.5, "Step"]]})",
      "known.json", unused);
  const vigil::ControllerReader::ClipSource clips = [&known](const std::string&, std::string&) {
    return known;
  };
  if (const auto controller =
          vigil::ControllerReader::read("fuzz", text, "fuzz.json", clips, error)) {
    run(controller);
  }
  vigil::RigReader::read("fuzz", text, "fuzz.json", error);
  return 0;
}
