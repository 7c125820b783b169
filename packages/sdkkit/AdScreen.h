#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "math/Color.h"
#include "math/Types.h"
#include "ui/Rect.h"

namespace vigil::sdk {

// The part of the screen the stand-in ad SDKs draw on: at most one full-screen ad over
// everything, and banners and rectangles at their places. Coordinates are reference units of a
// 1920 × 1080 screen, y down, as the UI canvas lays out; the renderer scales them like the
// canvas (AdScreenLayout). It also plays the viewer: a full-screen ad closes itself `closeAfter`
// seconds after it opened (never when negative), as a player would press its close button, but
// not before the ad lets its close button be pressed.
class AdScreen {
 public:
  static constexpr float width = 1920;
  static constexpr float height = 1080;
  // Reference units per density-independent unit of the SDKs' ad sizes.
  static constexpr float unitsPerDp = 2;

  // What a full-screen ad shows, for the renderer to draw and the input to press.
  struct Overlay {
    std::string sdk;
    std::string network;  // the ad network that served it, for its card
    std::string format;
    Rect closeButton;
    // Seconds before the close button can be pressed; 0 once it can.
    float closeSecondsLeft = 0;
    // Rewarded ads: seconds still to watch before the reward is earned (0 once it is).
    std::optional<float> rewardSecondsLeft;
  };
  // A banner or rectangle; the renderer draws it when it is visible and has an ad.
  struct Slot {
    std::string sdk;
    std::string format;
    Rect rect;
    Vec2 anchor{0, 0};  // where `rect` sits on the screen, as `place` was given it
    Color background = Color::white();
    bool visible = false;
    bool filled = false;
  };
  // What an SDK hands over when it shows a full-screen ad. Callbacks run on the main thread.
  struct FullScreenAd {
    std::string sdk;
    std::string network;
    std::string format;
    double rewardAfter = -1;      // seconds of watching that earn the reward; negative: no reward
    double closeButtonDelay = 0;  // seconds before the close button can be pressed
    std::function<void()> onEarned;
    std::function<void(bool earned)> onClosed;
    std::function<void()> onClicked;
  };

  explicit AdScreen(double closeAfter) : closeAfter_(closeAfter) {}

  // --- for drawing and input -----------------------------------------------------------------
  std::optional<Overlay> overlay() const;
  std::vector<Slot> slots() const;
  bool overlayOpen() const { return open_.has_value(); }
  // A press at a point: the close button closes the ad once it can be pressed (before that it
  // does nothing), the rest of the ad counts as a click. Returns whether a full-screen ad took
  // the press.
  bool press(Vec2 point);
  // The close button, pressed whether or not the ad shows it yet.
  void close();

  // --- for the SDKs --------------------------------------------------------------------------
  // Main thread, once per frame: earns rewards and lets the viewer close the ad.
  void advance(double now);
  // False (and nothing shown) while another full-screen ad is open.
  bool open(FullScreenAd ad);
  // A slot of `sizeDp` placed by `anchor`: (0, 0) puts it in the top-left corner, (1, 1) in the
  // bottom-right one, (0.5, 0) at the top centre. Hidden and empty until told otherwise.
  int place(std::string sdk, std::string format, Vec2 sizeDp, Vec2 anchor);
  void setVisible(int slot, bool visible);
  void setFilled(int slot, bool filled);
  void setBackground(int slot, Color colour);
  void remove(int slot);

  static Rect closeButtonRect();

 private:
  struct Open {
    FullScreenAd ad;
    double openedAt;
    bool earned = false;
  };

  // When the open ad's close button can be pressed.
  double closableAt() const;

  double closeAfter_;
  double now_ = 0;
  std::optional<Open> open_;
  std::map<int, Slot> slots_;
  int lastSlot_ = 0;
};

}  // namespace vigil::sdk
