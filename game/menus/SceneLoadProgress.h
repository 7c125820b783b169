#pragma once

#include <memory>

#include "core/AsyncLoad.h"
#include "core/Ref.h"
#include "core/Routine.h"

namespace vigil {
class GameObject;
class Slider;
}  // namespace vigil

namespace vigil::game {

// Follows an asynchronous scene load once a frame, from the frame it is started in: the bar
// shows the load's progress and the log gets the menus' progress lines ("slider: P", "1", and
// one more "1" while the load waits at 0.9 for activation, which is allowed again). It ends
// when the new scene has taken over; when the scene cannot be built (the engine has said why)
// it hides the overlay again, so the player is not left on a loading screen that never ends.
Routine followSceneLoad(std::shared_ptr<AsyncLoad> load, Ref<Slider> bar, Ref<GameObject> overlay);

}  // namespace vigil::game
