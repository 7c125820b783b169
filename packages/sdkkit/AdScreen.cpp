/*
 * Keeps at most one open full-screen ad and a map of numbered slots, all timed by the clock value
 * last passed to advance. open stamps the ad with that time, and overlay works out both countdowns
 * from the stamp. advance grants the reward before it considers closing, so an ad that reaches
 * both in one frame closes as earned. The ad's callbacks run directly inside press, advance and
 * close.
 */
#include "sdkkit/AdScreen.h"

#include <algorithm>

namespace vigil::sdk {

// In reference units this is x 1816 to 1896 and y 24 to 104.
Rect AdScreen::closeButtonRect() {
  constexpr float margin = 24;
  constexpr float side = 80;
  return {{width - margin - side, margin}, {width - margin, margin + side}};
}

std::optional<AdScreen::Overlay> AdScreen::overlay() const {
  if (!open_) return std::nullopt;
  Overlay view;
  view.sdk = open_->ad.sdk;
  view.network = open_->ad.network;
  view.format = open_->ad.format;
  view.closeButton = closeButtonRect();
  view.closeSecondsLeft = static_cast<float>(std::max(closableAt() - now_, 0.0));
  if (open_->ad.rewardAfter >= 0) {
    const double left = open_->openedAt + open_->ad.rewardAfter - now_;
    view.rewardSecondsLeft = open_->earned ? 0.0f : static_cast<float>(std::max(left, 0.0));
  }
  return view;
}

std::vector<AdScreen::Slot> AdScreen::slots() const {
  std::vector<Slot> out;
  out.reserve(slots_.size());
  for (const auto& [id, slot] : slots_) out.push_back(slot);
  return out;
}

bool AdScreen::press(Vec2 point) {
  if (!open_) return false;
  if (closeButtonRect().contains(point)) {
    if (now_ >= closableAt()) close();
  } else if (open_->ad.onClicked) {
    open_->ad.onClicked();
  }
  return true;
}

double AdScreen::closableAt() const {
  return open_ ? open_->openedAt + std::max(open_->ad.closeButtonDelay, 0.0) : now_;
}

void AdScreen::close() {
  if (!open_) return;
  // Taken out first: the callback may open the next ad.
  Open closing = std::move(*open_);
  open_.reset();
  if (closing.ad.onClosed) closing.ad.onClosed(closing.earned);
}

void AdScreen::advance(double now) {
  now_ = now;
  if (!open_) return;
  if (!open_->earned && open_->ad.rewardAfter >= 0 &&
      now >= open_->openedAt + open_->ad.rewardAfter) {
    open_->earned = true;
    if (open_->ad.onEarned) open_->ad.onEarned();
  }
  // open_ is tested again because onEarned may have closed the ad. The later limit wins: opened at
  // 100 with closeAfter 6 and a delay of 10, the ad closes at 110.
  if (open_ && closeAfter_ >= 0 && now >= std::max(open_->openedAt + closeAfter_, closableAt())) {
    close();
  }
}

bool AdScreen::open(FullScreenAd ad) {
  if (open_) return false;
  open_ = Open{std::move(ad), now_};
  return true;
}

int AdScreen::place(std::string sdk, std::string format, Vec2 sizeDp, Vec2 anchor) {
  const Vec2 size = sizeDp * unitsPerDp;
  // The anchor shares out the free space: 320 × 50 dp is 640 × 100 units, so anchor (0.5, 1) gives
  // min (640, 980).
  const Vec2 min{anchor.x * (width - size.x), anchor.y * (height - size.y)};
  slots_[++lastSlot_] = Slot{std::move(sdk), std::move(format), {min, min + size}, anchor};
  return lastSlot_;
}

void AdScreen::setVisible(int slot, bool visible) {
  if (auto it = slots_.find(slot); it != slots_.end()) it->second.visible = visible;
}
void AdScreen::setFilled(int slot, bool filled) {
  if (auto it = slots_.find(slot); it != slots_.end()) it->second.filled = filled;
}
void AdScreen::setBackground(int slot, Color colour) {
  if (auto it = slots_.find(slot); it != slots_.end()) it->second.background = colour;
}
void AdScreen::remove(int slot) {
  slots_.erase(slot);
}

}  // namespace vigil::sdk
