#pragma once

namespace vigil {

// How a force given to a Rigidbody acts: Force and Acceleration spread over the next step (an
// acceleration ignores the mass), Impulse and VelocityChange act at once (a velocity change
// ignores the mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace vigil
