#pragma once

#include <memory>
#include <string>

#include "core/AsyncLoad.h"
#include "core/Ref.h"
#include "core/Routine.h"

namespace vigil {
class GameObject;
class Slider;
}  // namespace vigil

namespace vigil::game {

// Shows the loading overlay and starts loading `scene` asynchronously, allowed to take over as
// soon as it is built. Null when there is no such scene (the engine has said so).
std::shared_ptr<AsyncLoad> startSceneLoad(const std::string& scene, const Ref<GameObject>& overlay);

// Follows an asynchronous scene load once a frame, from the frame it is started in: the bar
// comes up and shows the load's progress, and the log gets the menus' progress lines
// ("slider: P", "1", and one more "1" while the load waits at 0.9 for activation, which is
// allowed again). It ends when the new scene has taken over; when there is no load or the
// scene cannot be built (the engine has said why) it hides the overlay again, so the player is
// not left on a loading screen that never ends.
Routine followSceneLoad(std::shared_ptr<AsyncLoad> load, Ref<Slider> bar, Ref<GameObject> overlay);

}  // namespace vigil::game
