#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Hook.h"
#include "physics/ContactEvent.h"
#include "physics/ContactTracker.h"

namespace vigil {

class Collider;

// Hands one contact event to both sides: to each collider's object and to its attached body's
// object (when that is another one), on components that are enabled on active objects and
// override the hook. A trigger hook hears the other collider; a collision hook hears a
// Collision seen from its own side.
class ContactDelivery {
 public:
  // `step` counts the steps, for the once-per-step listener lookup; events sent outside a step
  // (exits of a collider leaving) look at every component.
  static void send(const ContactEvent& event, const std::vector<ContactTracker::Point>& points,
                   std::optional<uint64_t> step);

 private:
  static bool mayHear(const Collider& c, Hook hook, std::optional<uint64_t> step);
};

}  // namespace vigil
