#pragma once

#include <cstdint>
#include <optional>

#include "math/Types.h"
#include "physics/QueryFilter.h"
#include "physics/RaycastHit.h"

class btConvexShape;

namespace vigil {

class PhysicsWorld;

// One collide-and-slide move of an upright shape through the world on sweep tests: lift by
// the step height, slide across (walls and slopes steeper than the limit block, gentler slopes
// are climbed), then come down by the lift plus any fall. Stepping is undone when it comes down
// on a steep surface higher than a step could be: a wall or a slope the lift carried it onto.
class CharacterMotion {
 public:
  enum Collided : uint32_t { None = 0, Sides = 1u << 0, Above = 1u << 1, Below = 1u << 2 };

  struct Settings {
    float skinWidth;
    float slopeLimit;  // degrees
    float stepOffset;
  };
  struct Result {
    Vec3 position;
    uint32_t flags;
  };

  CharacterMotion(PhysicsWorld& world, const btConvexShape& shape, const QueryFilter& filter,
                  const Settings& settings);

  // `from` and the result are the shape's centre.
  Result move(Vec3 from, Vec3 motion);

 private:
  struct Attempt {
    Result result;
    bool landedOnSteep;
  };

  Attempt attempt(Vec3 from, Vec3 across, float rise, float fall, float step);
  Vec3 slide(Vec3 from, Vec3 motion, uint32_t& flags);
  // Pushes the shape out of whatever it starts in.
  Vec3 depenetrate(Vec3 at);
  // How far the shape can go along a unit direction before coming within the skin of
  // something; `met` is what it met within `distance` and the skin, if anything.
  float freeDistance(Vec3 from, Vec3 direction, float distance, std::optional<RaycastHit>& met);
  bool walkable(Vec3 normal) const { return normal.y >= minWalkableY_; }
  // Whether the ground just past an edge the shape came down on can be walked on.
  bool walkableBehind(const RaycastHit& edge);

  PhysicsWorld& world_;
  const btConvexShape& shape_;
  QueryFilter filter_;
  Settings settings_;
  float minWalkableY_;
  float depthBelowCentre_;
};

}  // namespace vigil
