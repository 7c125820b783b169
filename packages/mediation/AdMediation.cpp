/*
 * Runs initialisation and ad loads as timed steps: a call schedules a step on the courier, poll
 * lets the due ones run, and the step updates the unit's state and hands its event over for
 * delivery. Full-screen ads go from loading to ready to shown, and showing uses the ad up. Placed
 * ads take a screen slot once, then load by themselves and retry after a failure. State is kept
 * per format and ad unit, so one identifier can serve two formats. No load succeeds before
 * initialisation has finished.
 */
#include "mediation/AdMediation.h"

#include "core/Log.h"

namespace vigil::mediation {
namespace {

constexpr const char* sdkName = "mediation";

// x runs from 0 at the left to 1 at the right, y from 0 at the top to 1 at the bottom.
Vec2 anchorOf(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopLeft:
      return {0, 0};
    case BannerPosition::TopCenter:
      return {0.5f, 0};
    case BannerPosition::TopRight:
      return {1, 0};
    case BannerPosition::Centered:
      return {0.5f, 0.5f};
    case BannerPosition::CenterLeft:
      return {0, 0.5f};
    case BannerPosition::CenterRight:
      return {1, 0.5f};
    case BannerPosition::BottomLeft:
      return {0, 1};
    case BannerPosition::BottomCenter:
      return {0.5f, 1};
    case BannerPosition::BottomRight:
      return {1, 1};
  }
  return {0.5f, 0};
}

}  // namespace

AdMediation::AdMediation(sdk::SdkSettings::Mediation settings, sdk::AdScreen& screen, Clock clock,
                         uint64_t seed)
    : settings_(std::move(settings)), screen_(screen), clock_(std::move(clock)), random_(seed) {}

void AdMediation::poll() {
  courier_.poll(now());
}

void AdMediation::initializeSdk() {
  if (initializing_) return;
  if (sdkKey_.empty()) {
    Log::error("mediation: no SDK key was set before initialising; the SDK stays off");
    return;
  }
  // Set only once a key is there, so a refused call can be repeated after setSdkKey, while a
  // second accepted one does nothing.
  initializing_ = true;
  // initializing_ stays set, so later calls return early and every load fails as not initialised.
  if (settings_.neverInitialises) return;
  courier_.at(now() + settings_.initLatency, [this] {
    // Set before the event goes out, so whoever is told of it finds the SDK initialised.
    initialized_ = true;
    courier_.deliver([this] { onSdkInitialized.raise(); });
  });
}

AdEvents& AdMediation::events(Format format) {
  switch (format) {
    case Format::AppOpen:
      return appOpen;
    case Format::Interstitial:
      return interstitial;
    case Format::Rewarded:
      return rewarded;
    case Format::Banner:
      return banner;
    case Format::MRec:
      return mrec;
  }
  return interstitial;
}

const sdk::SdkSettings::Format& AdMediation::settingsOf(Format format) const {
  switch (format) {
    case Format::AppOpen:
      return settings_.appOpen;
    case Format::Interstitial:
      return settings_.interstitial;
    case Format::Rewarded:
      return settings_.rewarded;
    case Format::Banner:
      return settings_.banner;
    case Format::MRec:
      return settings_.mrec;
  }
  return settings_.interstitial;
}

AdInfo AdMediation::info(Format format, const std::string& unit,
                         const std::string& placement) const {
  static constexpr const char* names[] = {"app_open", "interstitial", "rewarded", "banner", "mrec"};
  return {unit, names[static_cast<int>(format)], settings_.networkName, placement,
          settingsOf(format).revenue};
}

bool AdMediation::fills(Format format) {
  const double rate = settingsOf(format).fillRate;
  // A rate of 1 or more draws no random number. A rate of 0.25 fills when the draw is below
  // 1073741824, and a rate of 0 never fills.
  return rate >= 1 || static_cast<double>(random_.next()) < rate * 4294967296.0;
}

// --- full-screen ads -------------------------------------------------------------------------

void AdMediation::load(Format format, const std::string& unit) {
  Unit& u = units_[{format, unit}];
  // A repeated request raises no event of its own; the unit keeps its pending load or its unshown
  // ad.
  if (u.loading || u.ready) return;
  AdEvents& e = events(format);
  if (!initialized_) {
    courier_.at(now(), [this, &e, unit] {
      courier_.deliver([&e, unit] { e.onAdLoadFailed.raise(unit, {-1, "SDK not initialised"}); });
    });
    return;
  }
  u.loading = true;
  courier_.at(now() + settingsOf(format).loadLatency, [this, format, &e, unit] {
    Unit& loaded = units_[{format, unit}];
    // Cleared on failure too, or the unit could never be requested again.
    loaded.loading = false;
    if (!fills(format)) {
      courier_.deliver([&e, unit] { e.onAdLoadFailed.raise(unit, {204, "No fill"}); });
      return;
    }
    loaded.ready = true;
    courier_.deliver([&e, unit, i = info(format, unit)] { e.onAdLoaded.raise(unit, i); });
  });
}

bool AdMediation::ready(Format format, const std::string& unit) const {
  const auto it = units_.find({format, unit});
  return it != units_.end() && it->second.ready;
}

void AdMediation::show(Format format, const std::string& unit, const std::string& placement) {
  AdEvents& e = events(format);
  const AdInfo i = info(format, unit, placement);
  const auto failed = [this, &e, unit, i](int code, const char* message) {
    courier_.at(now(), [this, &e, unit, i, code, message] {
      courier_.deliver([&e, unit, i, code, message] {
        e.onAdDisplayFailed.raise(unit, {code, message}, i);
      });
    });
  };
  if (!ready(format, unit)) {
    failed(-24, "No ad is ready to show");
    return;
  }
  // The ad is used up before either failure below, so after those it must be loaded again.
  units_[{format, unit}].ready = false;
  if (settingsOf(format).displayFails) {
    failed(-23, "The ad failed to display");
    return;
  }
  sdk::AdScreen::FullScreenAd ad;
  ad.sdk = sdkName;
  ad.network = i.networkName;
  ad.format = i.adFormat;
  ad.closeButtonDelay = settings_.closeButtonDelay;
  ad.onClicked = [this, &e, unit, i] {
    courier_.deliver([&e, unit, i] { e.onAdClicked.raise(unit, i); });
  };
  const Reward reward{"reward", 1};
  const auto grant = [this, &e, unit, i, reward] {
    courier_.deliver([&e, unit, i, reward] { e.onAdReceivedReward.raise(unit, reward, i); });
  };
  if (format == Format::Rewarded) {
    ad.rewardAfter = settings_.rewardSeconds;
    ad.onEarned = [this, grant] {
      // With rewardAfterClose the reward waits for onClosed, which grants it after the hidden
      // event; otherwise it is granted here, as soon as it is earned. duplicateReward grants it
      // twice in both cases.
      if (settings_.rewardAfterClose) return;
      grant();
      if (settings_.duplicateReward) grant();
    };
  }
  ad.onClosed = [this, &e, unit, i, grant](bool earned) {
    courier_.deliver([&e, unit, i] { e.onAdHidden.raise(unit, i); });
    if (earned && settings_.rewardAfterClose) {
      grant();
      if (settings_.duplicateReward) grant();
    }
  };
  if (!screen_.open(std::move(ad))) {
    failed(-25, "Another ad is showing");
    return;
  }
  opened(format, unit, i);
}

void AdMediation::opened(Format format, const std::string& unit, const AdInfo& i) {
  AdEvents& e = events(format);
  // One delivery for both keeps displayed ahead of revenue.
  courier_.deliver([&e, unit, i] {
    e.onAdDisplayed.raise(unit, i);
    e.onAdRevenuePaid.raise(unit, i);
  });
}

// --- banners and rectangles ------------------------------------------------------------------

void AdMediation::place(Format format, const std::string& unit, BannerPosition position) {
  Unit& u = units_[{format, unit}];
  // A second create for the unit leaves the first position in force and starts no second load
  // loop.
  if (u.slot >= 0) return;
  const Vec2 size = format == Format::Banner ? Vec2{320, 50} : Vec2{300, 250};
  u.slot = screen_.place(sdkName, info(format, unit).adFormat, size, anchorOf(position));
  loadPlaced(format, unit);
}

void AdMediation::loadPlaced(Format format, const std::string& unit) {
  AdEvents& e = events(format);
  const double latency = initialized_ ? settingsOf(format).loadLatency : 0;
  courier_.at(now() + latency, [this, format, &e, unit] {
    Unit& u = units_[{format, unit}];
    // Initialisation is checked again when the step runs. An ad created too early fails and waits
    // placedRetrySeconds, so one created at 0 s is tried again about 10 s later, then with the
    // format's load latency if the SDK is up.
    if (!initialized_ || !fills(format)) {
      const ErrorInfo error =
          initialized_ ? ErrorInfo{204, "No fill"} : ErrorInfo{-1, "SDK not initialised"};
      courier_.deliver([&e, unit, error] { e.onAdLoadFailed.raise(unit, error); });
      courier_.at(now() + placedRetrySeconds, [this, format, unit] { loadPlaced(format, unit); });
      return;
    }
    u.filled = true;
    screen_.setFilled(u.slot, true);
    courier_.deliver([&e, unit, i = info(format, unit)] { e.onAdLoaded.raise(unit, i); });
    // An ad shown before it had filled earns its impression now; one filled first earns it in
    // setVisible.
    if (u.visible) impression(format, unit, info(format, unit));
  });
}

void AdMediation::setVisible(Format format, const std::string& unit, bool visible) {
  const auto it = units_.find({format, unit});
  // A unit never placed is left alone, and find adds no empty entry for it to the map.
  if (it == units_.end() || it->second.slot < 0) return;
  Unit& u = it->second;
  // Only a change from hidden to visible counts, so showing twice pays once, while hiding and
  // showing again pays again.
  const bool shown = visible && !u.visible;
  u.visible = visible;
  screen_.setVisible(u.slot, visible);
  if (shown && u.filled) impression(format, unit, info(format, unit));
}

void AdMediation::setBannerBackgroundColor(const std::string& unit, Color colour) {
  const auto it = units_.find({Format::Banner, unit});
  if (it != units_.end() && it->second.slot >= 0) screen_.setBackground(it->second.slot, colour);
}

void AdMediation::impression(Format format, const std::string& unit, const AdInfo& i) {
  AdEvents& e = events(format);
  courier_.deliver([&e, unit, i] { e.onAdRevenuePaid.raise(unit, i); });
}

}  // namespace vigil::mediation
