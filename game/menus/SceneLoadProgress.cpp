#include "menus/SceneLoadProgress.h"

#include "core/Log.h"
#include "math/Format.h"
#include "menus/SetActive.h"
#include "ui/Slider.h"

namespace vigil::game {

Routine followSceneLoad(std::shared_ptr<AsyncLoad> load, Ref<Slider> bar, Ref<GameObject> overlay) {
  while (!load->isDone) {
    if (load->failed) {
      setActive(overlay, false);
      co_return;
    }
    if (bar) bar->setValue(load->progress);
    Log::info("slider: " + Format::shortest(load->progress));
    Log::info("1");
    if (load->progress == 0.9f) {
      load->allowSceneActivation = true;
      Log::info("1");
    }
    co_await NextFrame{};
  }
}

}  // namespace vigil::game
