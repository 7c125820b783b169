#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "math/Color.h"
#include "math/Random.h"
#include "mediation/AdEvents.h"
#include "mediation/MediationTypes.h"
#include "sdkkit/AdScreen.h"
#include "sdkkit/Courier.h"
#include "sdkkit/Event.h"
#include "sdkkit/SdkSettings.h"

namespace vigil::mediation {

// The ad mediation SDK the app is built against, standing in for the platform's: it
// initialises with the app's key after a latency, loads app-open, interstitial and rewarded ads
// per ad unit (filling or failing by the settings), shows them as a full-screen overlay,
// places banners and medium rectangles on the screen, and reports everything through the
// format's AdEvents on its worker thread. Calls come from the main thread.
class AdMediation {
 public:
  using Clock = std::function<double()>;  // real seconds of the engine's clock

  AdMediation(sdk::SdkSettings::Mediation settings, sdk::AdScreen& screen, Clock clock,
              uint64_t seed);

  // Main thread, once per frame.
  void poll();

  sdk::Event<> onSdkInitialized;
  void setSdkKey(std::string key) { sdkKey_ = std::move(key); }
  void initializeSdk();
  bool isInitialized() const { return initialized_; }

  AdEvents appOpen;
  AdEvents interstitial;
  AdEvents rewarded;
  AdEvents banner;
  AdEvents mrec;

  void loadAppOpenAd(const std::string& unit) { load(Format::AppOpen, unit); }
  bool isAppOpenAdReady(const std::string& unit) const { return ready(Format::AppOpen, unit); }
  void showAppOpenAd(const std::string& unit, const std::string& placement = "") {
    show(Format::AppOpen, unit, placement);
  }
  void loadInterstitial(const std::string& unit) { load(Format::Interstitial, unit); }
  bool isInterstitialReady(const std::string& unit) const {
    return ready(Format::Interstitial, unit);
  }
  void showInterstitial(const std::string& unit, const std::string& placement = "") {
    show(Format::Interstitial, unit, placement);
  }
  void loadRewardedAd(const std::string& unit) { load(Format::Rewarded, unit); }
  bool isRewardedAdReady(const std::string& unit) const { return ready(Format::Rewarded, unit); }
  void showRewardedAd(const std::string& unit, const std::string& placement = "") {
    show(Format::Rewarded, unit, placement);
  }

  // A banner is created once per unit, loads by itself (and again after a failure) and stays
  // hidden until shown.
  void createBanner(const std::string& unit, BannerPosition position) {
    place(Format::Banner, unit, position);
  }
  void setBannerBackgroundColor(const std::string& unit, Color colour);
  void showBanner(const std::string& unit) { setVisible(Format::Banner, unit, true); }
  void hideBanner(const std::string& unit) { setVisible(Format::Banner, unit, false); }
  void createMRec(const std::string& unit, BannerPosition position) {
    place(Format::MRec, unit, position);
  }
  void showMRec(const std::string& unit) { setVisible(Format::MRec, unit, true); }
  void hideMRec(const std::string& unit) { setVisible(Format::MRec, unit, false); }

  // How long a placed ad waits before loading again after a failed load.
  static constexpr double placedRetrySeconds = 10;

 private:
  enum class Format { AppOpen, Interstitial, Rewarded, Banner, MRec };
  struct Unit {
    bool loading = false;
    bool ready = false;  // full-screen: loaded and not shown yet
    int slot = -1;       // banners and rectangles: their place on the screen
    bool visible = false;
    bool filled = false;
  };

  void load(Format format, const std::string& unit);
  bool ready(Format format, const std::string& unit) const;
  void show(Format format, const std::string& unit, const std::string& placement);
  void opened(Format format, const std::string& unit, const AdInfo& info);
  void place(Format format, const std::string& unit, BannerPosition position);
  void loadPlaced(Format format, const std::string& unit);
  void setVisible(Format format, const std::string& unit, bool visible);
  void impression(Format format, const std::string& unit, const AdInfo& info);

  AdEvents& events(Format format);
  const sdk::SdkSettings::Format& settingsOf(Format format) const;
  AdInfo info(Format format, const std::string& unit, const std::string& placement = "") const;
  bool fills(Format format);
  double now() const { return clock_(); }

  sdk::SdkSettings::Mediation settings_;
  sdk::AdScreen& screen_;
  Clock clock_;
  Random random_;
  sdk::Courier courier_;
  std::string sdkKey_;
  bool initializing_ = false;
  bool initialized_ = false;
  std::map<std::pair<Format, std::string>, Unit> units_;
};

}  // namespace vigil::mediation
