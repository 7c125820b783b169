#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// The signals of one junction. Its two directions take turns: north-south green for
// `greenTime`, all red for `clearanceTime`, east-west green, all red again. Each pole lists
// under its direction and has the children "Red" and "Green" (its lamps) and "StopLine" (a
// trigger tagged "Action" across its approach, on while the pole shows red, so traffic waits
// there). `phase` is how far into its cycle the junction starts, so neighbouring junctions
// change at different times. The cycle runs on game time.
class JunctionSignals : public Component {
 public:
  std::vector<Ref<GameObject>> northSouth;
  std::vector<Ref<GameObject>> eastWest;
  float greenTime = 14;
  float clearanceTime = 3;
  float phase = 0;

  static void reflect(ClassBuilder& c);
  void start() override;
  void update() override;

 private:
  struct Pole {
    Ref<GameObject> red, green, stopLine;
  };

  // Which direction has green now: 0 north-south, 1 east-west, -1 neither (clearance).
  int greenDirection() const;
  void show(int direction);
  static void show(const Pole& pole, bool green);
  bool collectPoles(const std::string& where);

  std::vector<Pole> poles_[2];
  double clock_ = 0;
  int shown_ = -2;
};

}  // namespace vigil::game
