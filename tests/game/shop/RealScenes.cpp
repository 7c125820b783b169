/*
 * Each case starts from reset constants, with the game's content installed before the ad service
 * loads its start-up scene; a lookup that finds nothing throws instead of returning null.
 */
#include "RealScenes.h"

#include <stdexcept>

#include "GameContent.h"
#include "anim/BoneShape.h"
#include "state/GameConstants.h"

namespace vigil::test {

void RealScenes::SetUp() {
  game::GameConstants::reset();
  installGameContent(t.engine());
  stage.startAdService();
}

GameObject& RealScenes::object(const std::string& path) {
  GameObject* found = t.engine().find(path);
  if (!found) throw std::runtime_error("no object " + path);
  return *found;
}

double RealScenes::stepUntil(const std::function<bool()>& done, double limit) {
  const double from = now();
  while (!done()) {
    // The limit is tested before the step, so with a limit of 10 a wait that ends at 10.1 still
    // counts.
    if (now() - from > limit) return -1;
    t.step();
  }
  return now() - from;
}

std::string RealScenes::heroLook(const std::string& model) {
  std::string out;
  for (const char* bone : {"hips/spine", "hips/spine/chest/leftUpperArm", "hips"}) {
    out +=
        (out.empty() ? "" : " ") + object(model + "/" + bone).getComponent<BoneShape>()->material();
  }
  return out;
}

}  // namespace vigil::test
