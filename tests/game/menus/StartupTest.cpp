#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "TestApp.h"
#include "ads/AdComponents.h"
#include "ads/AdServices.h"
#include "ads/MediationSdk.h"
#include "menus/Loading.h"
#include "menus/MenuComponents.h"
#include "render/RenderSystem.h"
#include "scene_io/ComponentRegistry.h"
#include "scene_io/ContentFolder.h"

namespace vigil::test {
namespace {

constexpr double dt = 0.1;

// The game's start-up scene from its content, over SDKs with short latencies, up to the main
// menu (an empty stand-in here: the menu is a screen of its own). Times are seconds since the
// start-up scene was created.
class Startup : public ::testing::Test {
 protected:
  static sdk::SdkSettings settings() {
    sdk::SdkSettings s;
    s.units = {{"AppOpenID", "open-unit"}};
    s.mediation.initLatency = 2;
    s.mediation.appOpen.loadLatency = 0.5;
    s.viewer.closeAfter = 1;
    return s;
  }

  void start(AppOptions options, const sdk::SdkSettings& s) {
    app = std::make_unique<TestApp>(options);
    ComponentRegistry& registry = ComponentRegistry::global();
    RenderSystem::registerComponents(registry);
    game::AdComponents::registerComponents(registry);
    game::MenuComponents::registerComponents(registry);
    ContentFolder::open(ContentFolder::locate(), app->engine())->registerScenes();
    app->engine().registerScene("MainMenu", [](Scene&) {});
    game::AdServices::install(app->app(), s);
    app->loadScene("Startup");
    ASSERT_EQ(app->engine().activeSceneName(), "Startup");
    createdAt = app->engine().clock().time;
    realCreatedAt = app->engine().clock().unscaledTime;
  }

  double now() const { return app->engine().clock().time - createdAt; }
  double realNow() const { return app->engine().clock().unscaledTime - realCreatedAt; }

  // Steps until the main menu is on screen (or `limit` seconds of real time have passed),
  // noting when an ad first covered the screen and when the scene change was made.
  void runToMainMenu(double limit = 30) {
    while (app->engine().activeSceneName() != "MainMenu" && realNow() < limit) {
      app->step();
      if (!adOpenedAt && game::AdServices::current().screen().overlayOpen()) adOpenedAt = now();
    }
    // The change is made in a frame and shows in the next.
    if (app->engine().activeSceneName() == "MainMenu") changedAt = now() - dt;
  }

  static AppOptions online(double after = 0) {
    AppOptions o = TestApp::headlessOptions(dt);
    o.onlineAfter = after;
    return o;
  }

  std::unique_ptr<TestApp> app;
  double createdAt = 0;
  double realCreatedAt = 0;
  std::optional<double> adOpenedAt;
  std::optional<double> changedAt;
};

TEST_F(Startup, WithTheNetworkTheAppOpenAdIsTriedFourSecondsAfterTheReport) {
  start(online(), settings());
  runToMainMenu();
  ASSERT_TRUE(adOpenedAt);
  EXPECT_NEAR(*adOpenedAt, 2 + 4, 1e-6);
  ASSERT_TRUE(changedAt);
  EXPECT_NEAR(*changedAt, 2 + 6, 1e-6);
  // The ad service came along; the loading screen ended with its scene.
  EXPECT_NE(game::MediationSdk::instance(), nullptr);
  EXPECT_EQ(app->engine().findObjectOfType<game::Loading>(), nullptr);
}

TEST_F(Startup, WithoutTheNetworkTheMainMenuComesAfterSixSeconds) {
  AppOptions offline = TestApp::headlessOptions(dt);
  offline.offline = true;
  start(offline, settings());
  runToMainMenu();
  ASSERT_TRUE(changedAt);
  EXPECT_NEAR(*changedAt, 6, 1e-6);
  EXPECT_FALSE(adOpenedAt);
  EXPECT_FALSE(app->log().contains("MAX SDK Initialized"));
}

TEST_F(Startup, ANetworkAtTheFirstRetryShowsNoAppOpenAdDuringStartUp) {
  // The retry starts the SDK 5 s in; its report comes before the main menu or after it.
  for (const double latency : {0.5, 2.0}) {
    SCOPED_TRACE(latency);
    sdk::SdkSettings s = settings();
    s.mediation.initLatency = latency;
    start(online(3), s);
    runToMainMenu();
    ASSERT_TRUE(changedAt);
    EXPECT_NEAR(*changedAt, 6, 1e-6);
    app->stepSeconds(5);
    EXPECT_FALSE(adOpenedAt);
    EXPECT_TRUE(app->log().contains("MAX SDK Initialized"));
    app.reset();
    adOpenedAt.reset();
    changedAt.reset();
  }
}

TEST_F(Startup, ASilentSdkGivesUpAfterFourSeconds) {
  sdk::SdkSettings s = settings();
  s.mediation.neverInitialises = true;
  start(online(), s);
  runToMainMenu();
  ASSERT_TRUE(changedAt);
  EXPECT_NEAR(*changedAt, 4 + 6, 1e-6);
  EXPECT_FALSE(adOpenedAt);
  EXPECT_TRUE(app->log().contains(LogLevel::Warning, "MAX SDK has not reported"));
}

TEST_F(Startup, AReportAfterTheTimeOutIsStillHandled) {
  sdk::SdkSettings s = settings();
  s.mediation.initLatency = 5;
  start(online(), s);
  runToMainMenu();
  // The time-out's scene change at 10 s comes first; the report's app-open try at 9 s stays.
  ASSERT_TRUE(adOpenedAt);
  EXPECT_NEAR(*adOpenedAt, 5 + 4, 1e-6);
  ASSERT_TRUE(changedAt);
  EXPECT_NEAR(*changedAt, 4 + 6, 1e-6);
}

TEST_F(Startup, OfflineRetriesComeEveryFiveRealSecondsOneAtATime) {
  sdk::SdkSettings s = settings();
  s.mediation.initLatency = 0.5;
  // Offline through the retries at 5, 10 and 15 s; online for the one at 20 s.
  start(online(16), s);
  runToMainMenu();
  game::MediationSdk* service = game::MediationSdk::instance();
  ASSERT_NE(service, nullptr);
  // Retries keep real time in a paused game.
  Time::setTimeScale(0);
  std::optional<double> initialisedAt;
  bool askedAgain = false;
  while (!initialisedAt && realNow() < 30) {
    if (!askedAgain && realNow() >= 7) {
      // A start asked for while a retry waits adds no second wait.
      service->InitializeMaxAds();
      askedAgain = true;
    }
    EXPECT_LE(app->engine().routines().waitingCount(), 1u) << "at " << realNow();
    app->step();
    if (app->log().contains("MAX SDK Initialized")) initialisedAt = realNow();
  }
  ASSERT_TRUE(initialisedAt);
  EXPECT_NEAR(*initialisedAt, 20 + 0.5, 1e-6);
}

}  // namespace
}  // namespace vigil::test
