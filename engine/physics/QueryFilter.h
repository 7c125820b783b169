#pragma once

#include <cstdint>

#include "physics/LayerMask.h"

namespace vigil {

class Object;

enum class QueryTriggers { UseGlobal, Ignore, Collide };

// What a query may hit: colliders on the layers of the mask, triggers as asked (by default as
// the world's queriesHitTriggers setting says), and nothing of `ignore` (a Collider, or a
// Rigidbody with every collider attached to it).
struct QueryFilter {
  uint32_t layerMask = AllLayers;
  QueryTriggers triggers = QueryTriggers::UseGlobal;
  const Object* ignore = nullptr;
};

}  // namespace vigil
