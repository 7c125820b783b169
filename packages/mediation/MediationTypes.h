#pragma once

#include <string>

namespace vigil::mediation {

// What the SDK tells about an ad with each notification.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "app_open", "interstitial", "rewarded", "banner" or "mrec"
  std::string networkName;
  std::string placement;
  double revenue = 0;  // US dollars paid for the impression
};

struct ErrorInfo {
  int code = 0;
  std::string message;
};

struct Reward {
  std::string label;
  int amount = 0;
};

// Where a banner or medium rectangle sits on the screen.
enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

}  // namespace vigil::mediation
