/*
 * Splits a scene change behind an overlay into two parts: one starts the load, the other is a
 * coroutine that reports on it each frame. The shared load object carries progress, failure and
 * completion between the engine and the coroutine.
 */
#include "menus/SceneLoadProgress.h"

#include "core/Engine.h"
#include "core/Log.h"
#include "math/Format.h"
#include "menus/SetActive.h"
#include "ui/Slider.h"

namespace vigil::game {

std::shared_ptr<AsyncLoad> startSceneLoad(const std::string& scene,
                                          const Ref<GameObject>& overlay) {
  setActive(overlay, true);
  std::shared_ptr<AsyncLoad> load = Engine::current().loadSceneAsync(scene);
  if (load) load->allowSceneActivation = true;
  return load;
}

// The arguments are taken by value because the coroutine outlives the call that made it;
// references could dangle after the first wait.
Routine followSceneLoad(std::shared_ptr<AsyncLoad> load, Ref<Slider> bar, Ref<GameObject> overlay) {
  // The bar is up only while there is a load to follow; a synchronous change shows none.
  const auto showBar = [&bar](bool shown) {
    if (bar) bar->gameObject().setActive(shown);
  };
  showBar(load && !load->failed);
  // A null load enters the loop too, so it reaches the clean-up branch and ends without waiting a
  // frame.
  while (!load || !load->isDone) {
    if (!load || load->failed) {
      showBar(false);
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
