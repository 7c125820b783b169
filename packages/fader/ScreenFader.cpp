/*
 * Each update moves the image's alpha one step toward 1 or 0, depending on reveal, so flipping the
 * toggle midway turns the fade round from where it stands.
 */
#include "fader/ScreenFader.h"

#include "core/FrameClock.h"
#include "math/Mathf.h"
#include "ui/Image.h"

namespace vigil {
namespace {

// Below this the image counts as gone.
constexpr float nearlyClear = 0.01f;

}  // namespace

void ScreenFader::reflect(ClassBuilder& c) {
  c.field("image", &ScreenFader::image)
      .field("reveal", &ScreenFader::reveal)
      .field("speed", &ScreenFader::speed);
}

void ScreenFader::update() {
  Image* shown = image.get();
  if (!shown) return;
  // At speed 2 and 0.1 s a frame the step is 0.2, a full fade in five frames.
  const float step = speed * Time::unscaledDeltaTime();
  if (!reveal) {
    shown->setEnabled(true);
    shown->setAlpha(Mathf::moveTowards(shown->alpha(), 1, step));
    return;
  }
  if (!shown->enabled()) return;
  const float alpha = Mathf::moveTowards(shown->alpha(), 0, step);
  shown->setAlpha(alpha);
  if (alpha < nearlyClear) {
    shown->setAlpha(0);
    shown->setEnabled(false);
  }
}

}  // namespace vigil
