/*
 * The wait runs in a coroutine handed to startRoutine, so start returns immediately.
 */
#include "ads/Splash.h"

#include "core/Engine.h"

namespace vigil::game {

void Splash::start() {
  startRoutine(openTestScreen());
}

Routine Splash::openTestScreen() {
  co_await WaitForSeconds{5};
  engine().loadScene("SampleScene");
}

}  // namespace vigil::game
