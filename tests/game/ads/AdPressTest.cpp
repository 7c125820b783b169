/*
 * Checks that a full-screen ad keeps pointer presses from the game beneath it. A game button is
 * laid under the place of the ad's close button, and taps go in through the input driver while the
 * ad refuses, counts or obeys them. Two counters on the button's object then tell whether a press
 * leaked through.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "AdsFixture.h"
#include "InputDriver.h"
#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "input/Input.h"
#include "sdkkit/AdScreenLayout.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace vigil::test {
namespace {

// The game under the ad: a button where the ad's close button will be, and a watch on what the
// game's frames see of the pointer.
class Underneath : public Component {
 public:
  // The button is bound to "Tapped" by name, so the method has to be registered under that name.
  static void reflect(ClassBuilder& c) { c.method("Tapped", &Underneath::tapped); }
  void tapped() { ++taps; }
  void update() override {
    const Pointer& p = Input::pointer();
    // Counts frames with any pointer activity, which also catches a lone press or release that
    // would make no tap.
    if (p.down || p.held || p.up) ++touches;
  }
  int taps = 0;
  int touches = 0;
};

class AdPress : public AdsFixture {
 protected:
  // A button filling the top-right corner of a 1280 x 720 picture.
  Underneath& buildUnderneath() {
    // Must match the size given to AdScreenLayout in the test, or the close button would not lie
    // over the game's button.
    input.push(InputEvent::screenSize(1280, 720));
    GameObject& canvas = t.engine().createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& corner = t.engine().createObject("Corner", &canvas);
    auto& rect = corner.addComponent<RectTransform>();
    rect.setAnchors(Vec2(1, 0), Vec2(1, 0));
    rect.setPivot(Vec2(1, 0));
    // Covers x from 880 to 1280 and y from 0 to 400, y running down from the top.
    rect.setSize(Vec2(400, 400));
    corner.addComponent<Image>();
    auto& under = corner.addComponent<Underneath>();
    corner.addComponent<Button>().bind(corner, "Underneath", "Tapped");
    t.step();
    return under;
  }

  InputDriver input{t};
};

TEST_F(AdPress, TheCloseButtonTakesThePressOnceAllowedAndTheGameNeverSeesIt) {
  sdk::SdkSettings settings = quickSettings();
  settings.mediation.closeButtonDelay = 1;
  startReady(settings);
  Underneath& under = buildUnderneath();
  std::atomic<int> clicks = 0;
  const int listener = services().mediation().interstitial.onAdClicked.subscribe(
      [&clicks](const std::string&, const mediation::AdInfo&) { ++clicks; });

  service->ShowInterstitial();
  t.step();
  ASSERT_TRUE(screen().overlayOpen());
  const double gameTime = t.engine().clock().time;
  const Vec2 close = sdk::AdScreenLayout({1280, 720}).closeButton(*screen().overlay()).center();
  input.tap(close);
  EXPECT_TRUE(screen().overlayOpen()) << "the ad does not let itself be closed yet";
  input.tap({640, 400});
  EXPECT_EQ(clicks, 1) << "a press on the ad is a click on it";
  t.stepSeconds(1);

  input.push(InputEvent::pointerDown(close));
  t.step();
  EXPECT_FALSE(screen().overlayOpen());
  EXPECT_EQ(t.engine().clock().time, gameTime) << "the game's time stood still";
  // The ad is already gone when the finger lifts, so this release is the one most likely to reach
  // the game.
  input.push(InputEvent::pointerUp(close));
  t.step(3);
  EXPECT_GT(t.engine().clock().time, gameTime) << "the game's frames go on";
  EXPECT_EQ(under.taps, 0);
  EXPECT_EQ(under.touches, 0);

  // The game's own press there reaches it.
  input.tap(close);
  // Shows that the button can be hit, so the zeros above are due to the ad.
  EXPECT_EQ(under.taps, 1);
  // The listener refers to the local counter and must not outlive it.
  services().mediation().interstitial.onAdClicked.unsubscribe(listener);
}

}  // namespace
}  // namespace vigil::test
