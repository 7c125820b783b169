/*
 * Fits the fill box to the Slider's share and then copies the camera's rotation, in lateUpdate so
 * that it follows the frame's ordinary updates.
 */
#include "actors/WorldHealthBar.h"

#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "render/Camera.h"

namespace vigil::game {

void WorldHealthBar::reflect(ClassBuilder& c) {
  c.field("fill", &WorldHealthBar::fill).field("width", &WorldHealthBar::width);
}

void WorldHealthBar::lateUpdate() {
  const Slider* bar = gameObject().getComponent<Slider>();
  if (MeshRenderer* box = fill.get(); box && bar) {
    const float share = bar->normalizedValue();
    box->size.x = width * share;
    // Shifting the centre keeps the left edge at -width / 2: with width 1 and share 0.25 the
    // centre is -0.375 and the edge -0.5.
    box->center.x = -width * (1 - share) / 2;
  }
  const Camera* camera = Camera::main();
  if (!camera) {
    // Without a main camera the last one in draw order is faced.
    const auto cameras = Camera::drawOrder();
    camera = cameras.empty() ? nullptr : cameras.back();
  }
  if (camera) transform().setRotation(camera->transform().rotation());
}

}  // namespace vigil::game
