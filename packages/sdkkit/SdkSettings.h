#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sdkkit/DependencyStatus.h"

namespace vigil::sdk {

// How the stand-in SDKs behave, so that every path of the app can be played and tested. Read
// from one file (SdkSettingsReader); what the file leaves out keeps these values. Times are
// seconds of real time.
struct SdkSettings {
  // One ad format of an SDK.
  struct Format {
    double fillRate = 1;        // chance that a load brings an ad, 0 to 1
    double loadLatency = 1;     // from a load to its result
    bool displayFails = false;  // every show fails to display
    double revenue = 0.001;     // paid per impression, in US dollars
  };

  struct Mediation {
    // The app's account key, passed back by the app at start-up; never logged. The stand-in
    // takes any key that is not empty.
    std::string sdkKey = "stand-in-key";
    double initLatency = 1;
    bool neverInitialises = false;
    std::string networkName = "Stand-in Exchange";
    double rewardSeconds = 5;       // watching that earns a rewarded ad's reward
    double closeButtonDelay = 0;    // from a full-screen ad's start until it may be closed
    bool duplicateReward = false;   // fault of some networks: the reward is reported twice
    bool rewardAfterClose = false;  // fault of some networks: the reward comes after the close
    Format appOpen, interstitial, rewarded, banner, mrec;
  };

  struct AdNetwork {
    double startLatency = 0.5;
    double closeButtonDelay = 0;  // from an interstitial's start until it may be closed
    Format interstitial, banner;
  };

  struct EventLog {
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    double checkLatency = 0.5;
  };

  struct Viewer {
    double closeAfter = 6;  // a full-screen ad closes itself after this; negative: only a press
  };

  uint64_t seed = 1;  // of the fill decisions
  // The app's ad unit identifiers by the names it looks them up with; never logged.
  std::map<std::string, std::string> units;
  Mediation mediation;
  AdNetwork adNetwork;
  EventLog eventLog;
  Viewer viewer;
};

}  // namespace vigil::sdk
