/*
 * Derives the lamps from a running clock instead of stepping through states. start checks the
 * times and gathers the lamps into poles_, then sets the clock to the phase and shows the first
 * state. After that update advances the clock and touches the lamps only when greenDirection gives
 * a new answer. If the settings or poles are faulty, the component disables itself before it has
 * changed a lamp.
 */
#include "actors/JunctionSignals.h"

#include <cmath>
#include <string>

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "core/Log.h"

namespace vigil::game {
namespace {

GameObject* childNamed(const GameObject& parent, const std::string& name) {
  for (size_t i = 0; i < parent.childCount(); ++i) {
    if (parent.child(i).name() == name) return &parent.child(i);
  }
  return nullptr;
}

}  // namespace

void JunctionSignals::reflect(ClassBuilder& c) {
  c.field("northSouth", &JunctionSignals::northSouth)
      .field("eastWest", &JunctionSignals::eastWest)
      .field("greenTime", &JunctionSignals::greenTime)
      .field("clearanceTime", &JunctionSignals::clearanceTime)
      .field("phase", &JunctionSignals::phase);
}

void JunctionSignals::start() {
  const std::string where = "JunctionSignals " + gameObject().path() + ": ";
  // Written as negated comparisons so that a NaN time is refused too. A positive green time also
  // keeps the cycle length above zero for the fmod in greenDirection.
  if (!(greenTime > 0) || !(clearanceTime >= 0)) {
    Log::error(where +
               "greenTime must be above 0 and clearanceTime 0 or more; the lamps stay as "
               "they are");
    setEnabled(false);
    return;
  }
  if (!collectPoles(where)) {
    setEnabled(false);
    return;
  }
  clock_ = phase;
  show(greenDirection());
}

bool JunctionSignals::collectPoles(const std::string& where) {
  // A fault only clears this flag and the loop goes on, so one run reports all missing poles and
  // children.
  bool complete = true;
  const std::vector<Ref<GameObject>>* lists[2] = {&northSouth, &eastWest};
  for (int d = 0; d < 2; ++d) {
    poles_[d].clear();
    for (const Ref<GameObject>& ref : *lists[d]) {
      const GameObject* pole = ref.get();
      if (!pole) {
        Log::error(where + "a pole of " + (d == 0 ? "northSouth" : "eastWest") + " is missing");
        complete = false;
        continue;
      }
      Pole p{childNamed(*pole, "Red"), childNamed(*pole, "Green"), childNamed(*pole, "StopLine")};
      for (const auto& [part, name] : {std::pair{&p.red, "Red"}, std::pair{&p.green, "Green"},
                                       std::pair{&p.stopLine, "StopLine"}}) {
        if (*part) continue;
        Log::error(where + "the pole " + pole->path() + " has no child \"" + name + "\"");
        complete = false;
      }
      poles_[d].push_back(p);
    }
  }
  if (!complete) Log::error(where + "its signals stay as they are");
  return complete;
}

// With 14 s green and 3 s clearance, half a cycle is 17 s and the whole 34 s. At 15 s the first
// half is past its 14 s, giving -1; at 20 s the second half is 3 s old, giving 1.
int JunctionSignals::greenDirection() const {
  const double green = greenTime;
  const double half = green + static_cast<double>(clearanceTime);
  double t = std::fmod(clock_, 2 * half);
  // fmod keeps the sign of the clock, so a negative phase needs lifting into the cycle: -5 becomes
  // 29 in a 34 s cycle.
  if (t < 0) t += 2 * half;
  const int direction = t < half ? 0 : 1;
  return t - direction * half < green ? direction : -1;
}

void JunctionSignals::update() {
  clock_ += static_cast<double>(Time::deltaTime());
  if (const int direction = greenDirection(); direction != shown_) show(direction);
}

void JunctionSignals::show(int direction) {
  shown_ = direction;
  for (int d = 0; d < 2; ++d) {
    // Direction -1 matches neither index, which turns both directions red.
    for (const Pole& pole : poles_[d]) show(pole, d == direction);
  }
}

void JunctionSignals::show(const Pole& pole, bool green) {
  if (GameObject* lamp = pole.green.get()) lamp->setActive(green);
  if (GameObject* lamp = pole.red.get()) lamp->setActive(!green);
  if (GameObject* line = pole.stopLine.get()) line->setActive(!green);
}

}  // namespace vigil::game
