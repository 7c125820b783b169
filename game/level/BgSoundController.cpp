#include "level/BgSoundController.h"

#include "core/Engine.h"
#include "core/GameObject.h"

namespace vigil::game {

Ref<BgSoundController> BgSoundController::instance;

BgSoundController* BgSoundController::Instance() {
  return instance.get();
}

void BgSoundController::awake() {
  if (instance && instance.get() != this) {
    // Switched off at once: it plays nothing and is not found as the music object while it
    // waits for the end of the frame to go.
    gameObject().setActive(false);
    engine().destroy(gameObject());
    return;
  }
  instance = this;
  engine().dontDestroyOnLoad(gameObject());
}

}  // namespace vigil::game
