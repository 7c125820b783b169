/*
 * Checks that the fader moves the alpha of an image on the same object towards one or zero in real
 * time, and that it switches the image off once it is clear. The fixture builds the scene, then
 * each test flips the reveal flag and steps the app.
 */
#include <gtest/gtest.h>

#include "TestApp.h"
#include "core/FrameClock.h"
#include "fader/ScreenFader.h"
#include "ui/Image.h"

namespace vigil::test {
namespace {

class Fader : public ::testing::Test {
 protected:
  void SetUp() override {
    t.loadScene("S", [this](Scene& s) {
      GameObject& cover = s.createObject("Cover");
      image = &cover.addComponent<Image>();
      image->setColor({0, 0, 0, 0});
      fader = &cover.addComponent<ScreenFader>();
      fader->image = image;
      // Two units of alpha a second: 0.25 s moves it by 0.5, and 0.5 s makes a full fade.
      fader->speed = 2;
    });
  }

  TestApp t{TestApp::headlessOptions(0.05)};
  Image* image = nullptr;
  ScreenFader* fader = nullptr;
};

TEST_F(Fader, DarkensWhileOffAndClearsAndSwitchesTheImageOffWhileOn) {
  fader->reveal = false;
  t.stepSeconds(0.25);
  EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
  EXPECT_TRUE(image->enabled());
  t.stepSeconds(0.5);
  EXPECT_FLOAT_EQ(image->alpha(), 1);

  fader->reveal = true;
  t.stepSeconds(0.25);
  EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
  EXPECT_TRUE(image->enabled());
  t.stepSeconds(0.25);
  EXPECT_FLOAT_EQ(image->alpha(), 0);
  EXPECT_FALSE(image->enabled());
  // The colour stays as the scene gave it.
  EXPECT_EQ(image->color().r, 0);

  // Off again brings the image back.
  fader->reveal = false;
  t.step();
  EXPECT_TRUE(image->enabled());
  EXPECT_GT(image->alpha(), 0);
}

TEST_F(Fader, KeepsFadingOverAPausedGame) {
  // With game time stopped, the fade can only advance on unscaled time.
  Time::setTimeScale(0);
  fader->reveal = false;
  t.stepSeconds(0.5);
  EXPECT_FLOAT_EQ(image->alpha(), 1);
}

}  // namespace
}  // namespace vigil::test
