#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Ref.h"
#include "level/GamePlayManager.h"
#include "math/Types.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Walks its object straight from waypoint to waypoint, the children of `path` in order: once
// through and then it stays at the last one, backwards round and round with `reverse`, or to a
// random one each time with `rand`.
class MyWayPoint : public Component {
 public:
  Ref<GameObject> path;
  std::vector<Ref<GameObject>> waypoints;  // only its length counts, for `rand`
  int num = 0;
  float minDistance = 0;
  float speed = 0;
  bool rand = false;
  bool reverse = false;
  bool go = true;
  Ref<GamePlayManager> gpm;

  static void reflect(ClassBuilder& c);
  void start() override;
  void update() override;

  void Move();

 private:
  // The waypoints the walker can reach: the children of `path`.
  int waypointCount() const;
  Vec3 waypoint(int index) const;
  int randomCount() const;
};

}  // namespace vigil::game
