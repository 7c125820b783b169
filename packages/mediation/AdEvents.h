#pragma once

#include <string>

#include "mediation/MediationTypes.h"
#include "sdkkit/Event.h"

namespace vigil::mediation {

// The notifications of one ad format, raised on the SDK's worker thread with the ad unit
// identifier first. Banners and rectangles are never hidden by the viewer and never reward;
// only rewarded ads raise onAdReceivedReward.
struct AdEvents {
  sdk::Event<std::string, AdInfo> onAdLoaded;
  sdk::Event<std::string, ErrorInfo> onAdLoadFailed;
  sdk::Event<std::string, AdInfo> onAdDisplayed;
  sdk::Event<std::string, ErrorInfo, AdInfo> onAdDisplayFailed;
  sdk::Event<std::string, AdInfo> onAdClicked;
  sdk::Event<std::string, AdInfo> onAdHidden;
  sdk::Event<std::string, AdInfo> onAdRevenuePaid;
  sdk::Event<std::string, Reward, AdInfo> onAdReceivedReward;
};

}  // namespace vigil::mediation
