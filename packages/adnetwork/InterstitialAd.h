#pragma once

#include <memory>
#include <string>

#include "adnetwork/AdNetworkTypes.h"
#include "sdkkit/Event.h"

namespace vigil::adnetwork {

class AdNetwork;

// A loaded interstitial of the second ad SDK: shown once, then spent. Its notifications come on
// the SDK's worker thread. It lives no longer than the SDK that loaded it.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
 public:
  InterstitialAd(AdNetwork& network, std::string responseInfo)
      : network_(network), responseInfo_(std::move(responseInfo)) {}

  bool canShowAd() const { return !shown_ && !destroyed_; }
  void show();
  void destroy() { destroyed_ = true; }
  const std::string& responseInfo() const { return responseInfo_; }

  sdk::Event<AdValue> onAdPaid;
  sdk::Event<> onAdImpressionRecorded;
  sdk::Event<> onAdClicked;
  sdk::Event<> onAdFullScreenContentOpened;
  sdk::Event<> onAdFullScreenContentClosed;
  sdk::Event<AdError> onAdFullScreenContentFailed;

 private:
  friend class AdNetwork;

  AdNetwork& network_;
  std::string responseInfo_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace vigil::adnetwork
