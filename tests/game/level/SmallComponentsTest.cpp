/*
 * Tests small independent scene components, each in a scene built in code with just the objects
 * that component needs. The shared fixture supplies a headless app with a fixed frame of 1/60 s,
 * so timings can be checked to the frame. Each test builds its scene through a callback, keeps
 * pointers to the objects it made, steps the engine and reads the result from the objects or the
 * log. Those pointers belong to the loaded scene, so a test that loads again has to fetch them
 * anew unless the object lives in the persistent scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestApp.h"
#include "anim/AnimationContent.h"
#include "anim/Animator.h"
#include "audio/AudioSource.h"
#include "level/BgSoundController.h"
#include "level/Fading.h"
#include "level/GamePlayManager.h"
#include "level/MyScreenFader.h"
#include "level/MyTest.h"
#include "level/RotateAround.h"
#include "level/ScalingObject.h"
#include "level/SirenScript.h"
#include "scene_io/ContentFolder.h"
#include "ui/Image.h"

namespace vigil::test {
namespace {

class Small : public ::testing::Test {
 protected:
  void load(const std::function<void(Scene&)>& build) { t.loadScene("S", build); }
  // Engine time in seconds, which moves only as the app is stepped.
  double now() { return t.engine().clock().time; }

  TestApp t{TestApp::headlessOptions(1.0 / 60.0)};
};

// Records each distinct alpha and the times of the first peak and the first return to clear, then
// checks the speeds from those. The image's object starts inactive, so the component also has to
// switch it on.
TEST_F(Small, FadingRisesFastSinksSlowlyAndStartsSinkingFromOpaque) {
  Image* image = nullptr;
  load([&image](Scene& s) {
    GameObject& pulse = s.createObject("Pulse");
    GameObject& img = s.createObject("Glow", &pulse);
    img.setActive(false);
    image = &img.addComponent<Image>();
    image->setAlpha(0);
    pulse.addComponent<game::Fading>().fadeImg = &img;
  });
  // At 60 frames a second each 0.1 s step adds 1/6 while rising and takes 1/30 while sinking.
  std::vector<float> seen;
  // No alpha is negative, so the first frame's value is recorded too.
  float last = -1;
  double opaqueAt = -1, clearAt = -1;
  const double start = now();
  // One pulse takes about 0.6 + 3.1 = 3.7 s, which puts the second peak near 4.3 s, so 8 s is
  // enough to see it.
  while (now() - start < 8) {
    t.step();
    const float alpha = image->alpha();
    if (alpha != last) seen.push_back(alpha);
    if (opaqueAt < 0 && alpha >= 1) opaqueAt = now() - start;
    // Clear counts only after the peak, because the image also starts at alpha 0.
    if (opaqueAt > 0 && clearAt < 0 && alpha <= 0) clearAt = now() - start;
    last = alpha;
  }
  EXPECT_TRUE(image->gameObject().activeSelf());
  // Six steps of 1/6 at 0.1 s each reach opaque after 0.6 s.
  EXPECT_NEAR(opaqueAt, 0.6, 0.05);
  // Thirty steps of 1/30 take 3 s; the tolerance accepts 3.0 to 3.2 s, so one 0.1 s step more or
  // less at the turn does not matter.
  EXPECT_NEAR(clearAt - opaqueAt, 3.1, 0.1);
  // The first value after the peak is the sinking phase's first step down from exactly 1.
  const auto peak = std::find_if(seen.begin(), seen.end(), [](float a) { return a >= 1; });
  ASSERT_NE(peak, seen.end());
  // If the rise overshot 1 and the excess were kept, this value would lie above 0.9667.
  EXPECT_NEAR(*(peak + 1), 1 - 2.0f / 60, 1e-4f);
  // It pulses again.
  EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](float a) { return a >= 1; }), 1);
}

TEST_F(Small, ScreenFaderCoversAndRevealsAfterItsTransitionTime) {
  Animator* animator = nullptr;
  GameObject* cover = nullptr;
  load([&](Scene& s) {
    GameObject& o = s.createObject("Transition");
    std::string error;
    animator = &o.addComponent<Animator>();
    animator->setController(AssetRef(
        AnimationContent(ContentFolder::locate() / "anim").controller("screen_fader", error)));
    o.addComponent<game::MyScreenFader>();
    cover = &s.createObject("Cover", &o);
    cover->setActive(false);
  });
  auto& fader = *animator->gameObject().getComponent<game::MyScreenFader>();
  // The cover and both animator flags are checked straight after this call, with no step between,
  // so they must change inside it.
  fader.startFade();
  EXPECT_TRUE(cover->activeSelf());
  EXPECT_TRUE(animator->getBool("start"));
  EXPECT_FALSE(animator->getBool("resume"));
  // Stops one frame short of 2.5 s, so the single step below is the one that completes the
  // transition time.
  t.stepSeconds(2.5 - 1.0 / 60);
  EXPECT_TRUE(animator->getBool("start"));
  t.step();
  EXPECT_FALSE(animator->getBool("start"));
  EXPECT_TRUE(animator->getBool("resume"));
}

TEST_F(Small, ScalingObjectPulsesBetweenItsLimits) {
  struct Case {
    float maxSize;
    float smallest, largest;  // after the first shrink from its start size
  };
  // The upper limit is the smaller of maxSize and 2: a maxSize of 6 still peaks at 2, while 1.5
  // holds the pulse at 1.5.
  for (const Case& c : {Case{6, 1, 2}, Case{1.5f, 1, 1.5f}}) {
    SCOPED_TRACE(c.maxSize);
    game::ScalingObject* scaling = nullptr;
    load([&](Scene& s) {
      GameObject& o = s.createObject("Badge");
      o.transform().setLocalScale({2, 2, 2});
      scaling = &o.addComponent<game::ScalingObject>();
      scaling->maxSize = c.maxSize;
    });
    Transform& badge = scaling->transform();
    // It starts at three times its size.
    EXPECT_FLOAT_EQ(badge.localScale().x, 6);
    // Down from three times its size to its own.
    t.stepSeconds(3);
    // Both start outside the range the factor can take, so the first frame replaces them.
    float smallest = 100, largest = 0;
    // 600 frames are 10 s, time for the pulse to touch both of its limits.
    for (int frame = 0; frame < 600; ++frame) {
      t.step();
      // The object was built at scale 2, so dividing by 2 gives the factor relative to its own
      // size.
      const float factor = badge.localScale().x / 2;
      smallest = std::min(smallest, factor);
      largest = std::max(largest, factor);
      EXPECT_EQ(badge.localScale().x, badge.localScale().y);
    }
    EXPECT_NEAR(smallest, c.smallest, 1e-4f);
    EXPECT_NEAR(largest, c.largest, 1e-4f);
  }
}

TEST_F(Small, MyTestLogsShownAndHidden) {
  load([](Scene& s) { s.createObject("Screen").addComponent<game::MyTest>(); });
  EXPECT_EQ(t.log().count("Screen Enabled"), 1);
  // The log line is expected at once, without a step after the object is switched off.
  t.engine().find("Screen")->setActive(false);
  EXPECT_EQ(t.log().count("Screen Disabled"), 1);
}

// Loads the same scene twice. The second load builds a second music object, and only the first may
// remain, still playing the part of the instance.
TEST_F(Small, OneMusicObjectPlaysOnAcrossSceneLoads) {
  const auto withMusic = [](Scene& s) {
    GameObject& music = s.createObject("Music");
    music.setTag("Music");
    music.addComponent<AudioSource>();
    music.addComponent<game::BgSoundController>();
    // The gameplay manager turns the music down at its creation.
    s.createObject("GamePlayManager").addComponent<game::GamePlayManager>();
  };
  // Registered by name so that the second load runs the same builder again.
  t.engine().registerScene("A", withMusic);
  t.loadScene("A");
  game::BgSoundController* kept = game::BgSoundController::Instance();
  ASSERT_NE(kept, nullptr);
  // Living in the persistent scene is what lets the object outlast the load below.
  EXPECT_EQ(&kept->gameObject().scene(), &t.engine().persistentScene());
  EXPECT_FLOAT_EQ(kept->gameObject().getComponent<AudioSource>()->volume, 0.1f);
  // Raised to full so that the 0.1 at the end can come only from the second load's manager
  // reaching the kept object.
  kept->gameObject().getComponent<AudioSource>()->setVolume(1);
  t.loadScene("A");
  t.step();
  EXPECT_EQ(game::BgSoundController::Instance(), kept);
  EXPECT_EQ(t.engine().findAllWithTag("Music").size(), 1u);
  EXPECT_FLOAT_EQ(kept->gameObject().getComponent<AudioSource>()->volume, 0.1f);
}

TEST_F(Small, RotateAroundCirclesItsPointAtTwoHundredDegreesASecond) {
  GameObject* moon = nullptr;
  load([&moon](Scene& s) {
    GameObject& centre = s.createObject("Centre");
    centre.transform().setPosition({0, 0, 5});
    moon = &s.createObject("Moon");
    moon->addComponent<game::RotateAround>().target = &centre;
  });
  // Both vectors are taken from the centre, so their lengths are the radius and the angle between
  // them is the turn.
  const Vec3 from = moon->transform().position() - Vec3(0, 0, 5);
  // 0.45 s at 200 degrees a second is a quarter turn of 90 degrees, well inside the 0 to 180 that
  // acos can tell apart. The angle says nothing about the direction of the turn.
  t.stepSeconds(0.45);
  const Vec3 to = moon->transform().position() - Vec3(0, 0, 5);
  EXPECT_NEAR(glm::length(to), glm::length(from), 1e-4f);
  const float turned = glm::degrees(std::acos(glm::dot(glm::normalize(from), glm::normalize(to))));
  EXPECT_NEAR(turned, 200 * 0.45f, 0.5f);
  // It faces the point it circles.
  EXPECT_LT(glm::length(moon->transform().forward() - glm::normalize(-to)), 1e-3f);
}

TEST_F(Small, SirenLightsFollowTheirPattern) {
  std::vector<GameObject*> lights;
  load([&lights](Scene& s) {
    auto& siren = s.createObject("Siren").addComponent<game::SirenScript>();
    for (int i = 0; i < 4; ++i) {
      lights.push_back(&s.createObject("Light" + std::to_string(i)));
      siren.siren.emplace_back(lights.back());
    }
  });
  // One character per light in the order they were added, so "0010" means only the third is on.
  const auto pattern = [&lights] {
    std::string on;
    for (GameObject* l : lights) on += l->activeSelf() ? '1' : '0';
    return on;
  };
  // The first pattern is read before any step. Four patterns make the cycle, and the last two
  // entries check that it starts over.
  for (const char* expected : {"1000", "1100", "0010", "0011", "1000", "1100"}) {
    EXPECT_EQ(pattern(), expected);
    t.stepSeconds(0.1);
  }
}

}  // namespace
}  // namespace vigil::test
