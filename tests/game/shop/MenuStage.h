#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "TestApp.h"
#include "ads/AdServices.h"
#include "ads/MediationSdk.h"
#include "core/Engine.h"
#include "sdkkit/AdScreen.h"
#include "sdkkit/SdkSettings.h"

namespace vigil::test {

// What the menu screens stand on in a test: the start-up scene's ad service (kept across
// scene loads, its medium rectangle and loading interstitial filled quickly, full-screen ads
// closing themselves after a second) and empty scenes under the names the screens move on to.
class MenuStage {
 public:
  explicit MenuStage(TestApp& t) : t_(t) {}

  static sdk::SdkSettings adSettings() {
    sdk::SdkSettings s;
    s.units = {{"maxMrecID", "mrec-unit"}, {"LoadingID", "loading-unit"}};
    s.mediation.initLatency = 0.2;
    s.mediation.mrec.loadLatency = 0.2;
    s.adNetwork.startLatency = 0.2;
    s.adNetwork.interstitial.loadLatency = 0.2;
    s.viewer.closeAfter = 1;
    return s;
  }

  void startAdService() {
    game::AdServices::install(t_.app(), adSettings());
    t_.loadScene("Startup",
                 [](Scene& s) { s.createObject("Ads").addComponent<game::MediationSdk>(); });
    t_.stepSeconds(1.5);
    ASSERT_NE(game::MediationSdk::instance(), nullptr);
  }

  void emptyScenes(std::initializer_list<const char*> names) {
    for (const char* name : names) t_.engine().registerScene(name, [](Scene&) {});
  }

  static bool mrecShown() {
    for (const sdk::AdScreen::Slot& slot : game::AdServices::current().screen().slots()) {
      if (slot.format == "mrec" && slot.visible) return true;
    }
    return false;
  }

  static bool adCoversScreen() { return game::AdServices::current().screen().overlayOpen(); }

 private:
  TestApp& t_;
};

}  // namespace vigil::test
