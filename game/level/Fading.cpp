/*
 * Two routines hand over to each other: rise raises one alpha until the image is opaque, then
 * starts sink, which lowers the other until the image is transparent, resets both and starts rise
 * again. A step that falls short of its end starts a fresh routine of its own phase and finishes.
 */
#include "level/Fading.h"

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "ui/Image.h"

namespace vigil::game {
namespace {

constexpr float stepSeconds = 0.1f;
constexpr float riseRate = 10;
constexpr float sinkRate = 2;

}  // namespace

void Fading::reflect(ClassBuilder& c) {
  c.field("fadeImg", &Fading::fadeImg)
      .field("tranparancy", &Fading::tranparancy)
      .field("tranparancy1", &Fading::tranparancy1)
      .method("start_fading", &Fading::start_fading);
}

void Fading::start() {
  start_fading();
}

void Fading::start_fading() {
  startRoutine(rise());
}

float Fading::setAlpha(float alpha) {
  Image* image = fadeImg ? fadeImg->getComponent<Image>() : nullptr;
  // Without an image the requested alpha comes back, so both phases still reach their ends.
  if (!image) return alpha;
  image->setAlpha(alpha);
  return image->alpha();
}

Routine Fading::rise() {
  if (fadeImg) fadeImg->setActive(true);
  co_await WaitForSeconds{stepSeconds};
  tranparancy += riseRate * Time::deltaTime();
  if (setAlpha(tranparancy) < 1) {
    startRoutine(rise());
    co_return;
  }
  co_await WaitForSeconds{stepSeconds};
  startRoutine(sink());
}

Routine Fading::sink() {
  co_await WaitForSeconds{stepSeconds};
  tranparancy1 -= sinkRate * Time::deltaTime();
  if (setAlpha(tranparancy1) > 0) {
    startRoutine(sink());
    co_return;
  }
  // Each phase moves only its own alpha, so both must return to their starting values before the
  // next round.
  tranparancy = 0;
  tranparancy1 = 1;
  startRoutine(rise());
}

}  // namespace vigil::game
