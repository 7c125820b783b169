#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Ref.h"
#include "math/Types.h"

namespace vigil {
class Component;
class Engine;
class GameObject;
class Slider;
}  // namespace vigil

namespace vigil::game {

class LaneGraph;
class LineOfSight;

// The level as a player sees it: the hero or the vehicle in play, the triggers on show (the
// waypoints and passengers first, then the crime scene, then the finish), the enemies still on
// their feet, the camera's heading, and the city's traffic lanes to plan a drive along.
class SceneView {
 public:
  explicit SceneView(Engine& engine);
  ~SceneView();

  // Looks the scene over again now and then: what a level shows can appear at any time.
  void refresh(double realTime);
  // Forgets the scene it looked at (another one has come).
  void forget();

  // The hero on foot, when he is in play.
  GameObject* hero() const;
  // The car or bike in play, when the hero is not on foot.
  GameObject* vehicle() const;
  // Where to go for the trigger next: the nearest of the first kind on show.
  std::optional<Vec3> nextTrigger(Vec3 from) const;
  // The nearest enemy still standing: tagged "Enemy", with a health bar that is not empty.
  std::optional<Vec3> nearestEnemy(Vec3 from) const;
  // How far ahead of the vehicle, within `range` metres, the nearest traffic (tagged "Vehicle")
  // stands in its path.
  std::optional<float> trafficAhead(const GameObject& vehicle, float range) const;
  // The heading of the camera the player looks through, in degrees about the vertical.
  float cameraYaw() const;
  // The lanes under the city's traffic, joined into a graph the first time they are asked for.
  const LaneGraph& lanes(const LineOfSight& sight);

 private:
  struct Trigger {
    Ref<Component> component;
    int rank;  // lower goes first
  };
  struct Enemy {
    Ref<GameObject> object;
    Ref<Slider> bar;
  };

  // The point of a trigger's box nearest to `from`, on its floor, a little way in.
  static Vec3 nearestInside(const GameObject& trigger, Vec3 from);
  void scan(GameObject& object);
  void scanTrigger(GameObject& object);
  void scanEnemy(GameObject& object);

  Engine& engine_;
  double nextScan_ = -1;
  std::vector<Ref<GameObject>> players_;
  std::vector<Trigger> triggers_;
  std::vector<Ref<GameObject>> traffic_;
  std::vector<Enemy> enemies_;
  std::unique_ptr<LaneGraph> lanes_;
};

}  // namespace vigil::game
