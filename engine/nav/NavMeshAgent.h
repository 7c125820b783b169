#pragma once

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "math/Types.h"
#include "nav/NavAgentSettings.h"

namespace vigil {

class NavigationSystem;

// Walks its object over the navigation mesh of the active scene toward a destination, steering
// around other agents, and keeps it on the mesh's surface. While enabled it is one of the
// scene's crowd; disabled it leaves the crowd and stays where it is, and enabled again it joins
// at the place its object is then and walks on to the destination it had.
class NavMeshAgent : public Component {
 public:
  static void reflect(ClassBuilder& c);

  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent&) = default;  // the settings, not the place in the crowd
  ~NavMeshAgent() override;

  float speed() const { return speed_; }
  float acceleration() const { return acceleration_; }
  float angularSpeed() const { return angularSpeed_; }
  float stoppingDistance() const { return stoppingDistance_; }
  float radius() const { return radius_; }
  float height() const { return height_; }
  void setSpeed(float v) { changeSetting(speed_, v); }
  void setAcceleration(float v) { changeSetting(acceleration_, v); }
  void setAngularSpeed(float v) { changeSetting(angularSpeed_, v); }
  void setStoppingDistance(float v) { changeSetting(stoppingDistance_, v); }
  void setRadius(float v) { changeSetting(radius_, v); }
  void setHeight(float v) { changeSetting(height_, v); }
  NavAgentSettings settings() const;

  // Heads for the point of the mesh nearest to `point`, or, when that cannot be reached, for
  // the reachable point closest to it. Works while disabled too: the agent sets off when
  // enabled.
  void setDestination(Vec3 point);
  bool hasDestination() const { return crowd_.hasDestination; }
  Vec3 destination() const { return crowd_.destination; }
  // A path to the destination has been found (it may end short of an unreachable destination)
  // and is being walked, or has been walked to within the stopping distance.
  bool hasPath() const;
  // Along the path, to its end; infinite while there is none.
  float remainingDistance() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class NavigationSystem;

  // The agent's place in a crowd. A copy of an agent is a new walker: it starts outside any
  // crowd and without a destination.
  struct CrowdState {
    CrowdState() = default;
    CrowdState(const CrowdState&) {}
    CrowdState& operator=(const CrowdState&) = delete;

    NavigationSystem* system = nullptr;  // while enabled
    int index = -1;                      // in the crowd, -1 while waiting to join
    bool settingsChanged = false;
    bool hasDestination = false;
    bool destinationChanged = false;
    bool pathFound = false;
    bool arrived = false;
    bool warnedFull = false;
    Vec3 destination{0, 0, 0};
  };

  void changeSetting(float& setting, float value);

  float speed_ = NavAgentSettings{}.speed;
  float acceleration_ = NavAgentSettings{}.acceleration;
  float angularSpeed_ = NavAgentSettings{}.angularSpeed;
  float stoppingDistance_ = NavAgentSettings{}.stoppingDistance;
  float radius_ = NavAgentSettings{}.radius;
  float height_ = NavAgentSettings{}.height;
  CrowdState crowd_;
};

}  // namespace vigil
