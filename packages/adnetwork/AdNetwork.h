#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adnetwork/AdNetworkTypes.h"
#include "adnetwork/BannerView.h"
#include "adnetwork/InterstitialAd.h"
#include "math/Random.h"
#include "sdkkit/AdScreen.h"
#include "sdkkit/Courier.h"
#include "sdkkit/SdkSettings.h"

namespace vigil::adnetwork {

// The second ad SDK, standing in for the platform's: it starts with a completion handler,
// loads interstitials with a completion that brings the ad or an error, and makes banner views
// of standard or custom size at a position. Nothing loads before the start has completed.
// Completions and notifications come on its worker thread; calls come from the main thread.
class AdNetwork {
 public:
  using Clock = std::function<double()>;  // real seconds of the engine's clock
  using LoadCompletion =
      std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;

  // The SDK's published test units: they always fill, whatever the account's settings say.
  static constexpr const char* testInterstitialUnit = "stand-in/test/interstitial";
  static constexpr const char* testBannerUnit = "stand-in/test/banner";

  AdNetwork(sdk::SdkSettings::AdNetwork settings, sdk::AdScreen& screen, Clock clock,
            uint64_t seed);

  // Main thread, once per frame.
  void poll();

  void initialize(std::function<void()> onComplete);
  bool initialized() const { return initialized_; }

  void loadInterstitial(const std::string& unit, const AdRequest& request,
                        LoadCompletion completion);
  std::shared_ptr<BannerView> createBannerView(const std::string& unit, AdSize size,
                                               AdPosition position);

 private:
  friend class BannerView;
  friend class InterstitialAd;

  void show(const std::shared_ptr<InterstitialAd>& ad);
  void load(const std::shared_ptr<BannerView>& view);
  void paid(const std::shared_ptr<BannerView>& view);
  void forget(BannerView& view);
  bool fills(const std::string& unit, const sdk::SdkSettings::Format& format);
  AdValue value(const sdk::SdkSettings::Format& format) const;
  double now() const { return clock_(); }

  sdk::SdkSettings::AdNetwork settings_;
  sdk::AdScreen& screen_;
  Clock clock_;
  Random random_;
  sdk::Courier courier_;
  bool starting_ = false;
  bool initialized_ = false;
  int responses_ = 0;
  // Views stay on screen until destroyed, also when the app lets go of them.
  std::vector<std::shared_ptr<BannerView>> views_;
};

}  // namespace vigil::adnetwork
