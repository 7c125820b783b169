#pragma once

#include <memory>
#include <string>

#include "adnetwork/AdNetworkTypes.h"
#include "sdkkit/Event.h"

namespace vigil::adnetwork {

class AdNetwork;

// A banner of the second ad SDK at its place on the screen. It shows its ad as soon as one has
// loaded unless it was hidden; destroying it takes it off the screen for good. It lives no
// longer than the SDK that made it.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(AdNetwork& network, std::string unit, int slot)
      : network_(network), unit_(std::move(unit)), slot_(slot) {}

  void loadAd(const AdRequest& request);
  void show();
  void hide();
  void destroy();
  bool destroyed() const { return destroyed_; }

  sdk::Event<> onBannerAdLoaded;
  sdk::Event<AdError> onBannerAdLoadFailed;
  sdk::Event<AdValue> onAdPaid;

 private:
  friend class AdNetwork;

  AdNetwork& network_;
  std::string unit_;
  int slot_;
  bool visible_ = true;
  bool filled_ = false;
  bool destroyed_ = false;
};

}  // namespace vigil::adnetwork
