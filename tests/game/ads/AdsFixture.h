#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestApp.h"
#include "ads/AdServices.h"
#include "ads/MediationSdk.h"
#include "core/Engine.h"
#include "sdkkit/SdkSettings.h"

namespace vigil::test {

// The ad service on an object of its own scene, over SDKs with short latencies, stepped at
// 0.1 s a frame. Full-screen ads stay open until a test closes them.
class AdsFixture : public ::testing::Test {
 protected:
  static sdk::SdkSettings quickSettings() {
    sdk::SdkSettings s;
    s.units = {{"AppOpenID", "open-unit"},    {"InterstitialID", "inter-unit"},
               {"RewardedID", "reward-unit"}, {"maxBannerID", "top-unit"},
               {"maxMrecID", "mrec-unit"},    {"LoadingID", "loading-unit"},
               {"BannerID", "banner-unit"},   {"BannerID2", "banner2-unit"},
               {"RectID", "rect-unit"}};
    s.mediation.sdkKey = "secret-key";
    s.mediation.initLatency = 0.5;
    s.mediation.rewardSeconds = 2;
    for (auto* f :
         {&s.mediation.appOpen, &s.mediation.interstitial, &s.mediation.rewarded,
          &s.mediation.banner, &s.mediation.mrec, &s.adNetwork.interstitial, &s.adNetwork.banner}) {
      f->loadLatency = 0.2;
    }
    s.adNetwork.startLatency = 0.3;
    s.eventLog.checkLatency = 0.1;
    s.viewer.closeAfter = -1;
    return s;
  }

  // Installs the SDKs and loads a scene holding the ad service, set up by `configure` before it
  // wakes.
  void start(sdk::SdkSettings settings = quickSettings(),
             const std::function<void(game::MediationSdk&)>& configure = {}) {
    game::AdServices::install(t.app(), std::move(settings));
    t.loadScene("Ads", [configure](Scene& scene) {
      auto& made = scene.createObject("Ad Service").addComponent<game::MediationSdk>();
      if (configure) configure(made);
    });
    service = game::MediationSdk::instance();
    ASSERT_NE(service, nullptr);
  }
  // Until both SDKs have started and the first ads have loaded.
  void startReady(sdk::SdkSettings settings = quickSettings()) {
    start(std::move(settings));
    t.stepSeconds(1.5);
  }

  game::AdServices& services() { return game::AdServices::current(); }
  sdk::AdScreen& screen() { return services().screen(); }
  // Steps until the engine's game clock has reached `time`.
  void stepUntil(double time) {
    while (t.engine().clock().time + FrameClock::tolerance < time) t.step();
  }

  // The events an analytics stand-in has written, one JSON object a line; `ordered` keeps the
  // order of the keys.
  static std::vector<nlohmann::ordered_json> eventsIn(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      out.push_back(nlohmann::ordered_json::parse(line));
    }
    return out;
  }

  TestApp t{TestApp::headlessOptions(0.1)};
  game::MediationSdk* service = nullptr;
};

}  // namespace vigil::test
