/*
 * Checks the services the application offers to game code: reachability, links, display settings
 * and saved preferences. TestApp runs the application headless with a fixed frame length, so
 * waiting means stepping frames. Application's settings are read through static calls, which need
 * a live TestApp behind them.
 */
#include <gtest/gtest.h>

#include "TestApp.h"

namespace vigil::test {
namespace {

TEST(Services, ReachabilityFollowsTheSetting) {
  AppOptions later = TestApp::headlessOptions(0.1);
  later.onlineAfter = 1.0;
  TestApp t(later);
  EXPECT_EQ(Application::internetReachability(), Reachability::NotReachable);
  // Ten frames of 0.1 s reach the 1.0 s set in onlineAfter.
  t.step(10);
  EXPECT_EQ(Application::internetReachability(), Reachability::ReachableViaLocalAreaNetwork);
}

TEST(Services, OfflineIsNeverReachable) {
  AppOptions offline = TestApp::headlessOptions(0.1);
  offline.offline = true;
  TestApp t(offline);
  t.step(100);
  EXPECT_EQ(Application::internetReachability(), Reachability::NotReachable);
}

TEST(Services, PauseAndQuitSaveThePreferenceStore) {
  TestApp t;
  const auto file = t.dataDir().path() / "data" / "progress.db";
  t.prefs().setInt("paused", 1);
  t.app().pause(true);
  // A second store opened on the same file sees only what has been written to disk, not values
  // still held in memory.
  EXPECT_EQ(Preferences(file).getInt("paused"), 1);
  t.prefs().setInt("quit", 2);
  t.app().shutDown();
  EXPECT_EQ(Preferences(file).getInt("quit"), 2);
}

TEST(Services, HeadlessRunsLogLinksInsteadOfOpeningThem) {
  TestApp t;
  Application::openURL("https://example.com/page");
  EXPECT_TRUE(t.log().contains("link not opened in a headless run: https://example.com/page"));
}

TEST(Services, FrameRateVsyncAndOrientationAreKept) {
  TestApp t;
  Application::setTargetFrameRate(60);
  Application::setVSyncCount(0);
  Application::setScreenOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_EQ(Application::vSyncCount(), 0);
  EXPECT_EQ(Application::screenOrientation(), ScreenOrientation::LandscapeLeft);
  Application::quit();
  EXPECT_TRUE(t.app().quitRequested());
}

TEST(Services, TheStateHashCoversThePreferenceStore) {
  TestApp t;
  const uint64_t before = t.engine().stateHash();
  t.prefs().setFloat("currency", 500);
  EXPECT_NE(t.engine().stateHash(), before);
  // The readable state text shows which entry changed the hash.
  EXPECT_NE(t.engine().stateText().find("pref currency=500"), std::string::npos);
}

}  // namespace
}  // namespace vigil::test
