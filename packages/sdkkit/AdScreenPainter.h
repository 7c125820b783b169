#pragma once

#include <string>

#include "render/ScreenOverlay.h"
#include "sdkkit/AdScreen.h"

namespace vigil::sdk {

// Draws what the stand-in SDKs show, the way test ads look: banners and rectangles that are
// visible and have an ad as cards at their places, and an open full-screen ad as a card over
// the whole picture with its network and format, the reward countdown of a rewarded ad, and
// its close button, a cross once it can be pressed and the seconds until then before.
class AdScreenPainter {
 public:
  static void paint(const AdScreen& screen, ScreenOverlay& overlay);

  // "Interstitial", "Rewarded video", "Banner", ...: what a test ad calls its format.
  static std::string formatTitle(const std::string& format);
};

}  // namespace vigil::sdk
