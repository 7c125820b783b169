/*
 * Serves interstitials and banners through timed jobs. A request queues work on the courier with
 * the engine time at which it falls due, and poll() hands the courier the current time. When a job
 * runs, it settles the outcome from the settings and a random draw, updates the ad or the screen,
 * and passes the app's callback on through deliver(). initialize() has to complete first, because
 * a load job that runs before that ends in an error.
 */
#include "adnetwork/AdNetwork.h"

#include <cmath>
#include <string_view>

namespace vigil::adnetwork {
namespace {

constexpr const char* sdkName = "adnetwork";
// Its ads come from its own network.
constexpr const char* networkName = "Stand-in Network";

// Anchors are fractions of the screen with y growing downwards, so BottomRight is {1, 1}. The
// return after the switch places a value outside the enum like Top.
Vec2 anchorOf(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return {0.5f, 0};
    case AdPosition::Bottom:
      return {0.5f, 1};
    case AdPosition::TopLeft:
      return {0, 0};
    case AdPosition::TopRight:
      return {1, 0};
    case AdPosition::BottomLeft:
      return {0, 1};
    case AdPosition::BottomRight:
      return {1, 1};
    case AdPosition::Center:
      return {0.5f, 0.5f};
  }
  return {0.5f, 0};
}

// Both load paths choose between these two by the value of initialized_ when the job runs, not
// when the load was requested.
const AdError notStarted{1, "The SDK has not finished starting"};
const AdError noFill{3, "No fill"};

}  // namespace

AdNetwork::AdNetwork(sdk::SdkSettings::AdNetwork settings, sdk::AdScreen& screen, Clock clock,
                     uint64_t seed)
    : settings_(std::move(settings)), screen_(screen), clock_(std::move(clock)), random_(seed) {}

void AdNetwork::poll() {
  courier_.poll(now());
}

// starting_ is set at once but initialized_ only when the job runs, so a second call during or
// after the start is ignored and its completion is dropped.
void AdNetwork::initialize(std::function<void()> onComplete) {
  if (starting_) return;
  starting_ = true;
  courier_.at(now() + settings_.startLatency, [this, done = std::move(onComplete)] {
    // Set before the completion is handed over, so a load requested from it already finds the SDK
    // started.
    initialized_ = true;
    if (done) courier_.deliver(done);
  });
}

bool AdNetwork::fills(const std::string& unit, const sdk::SdkSettings::Format& format) {
  if (unit == testInterstitialUnit || unit == testBannerUnit) return true;
  // The rate is scaled to the 32-bit range of the draw: 0.25 gives a threshold of 1073741824, and
  // a lower draw fills. Test units and rates of 1 or more take no draw, so they leave the random
  // sequence where it was.
  return format.fillRate >= 1 ||
         static_cast<double>(random_.next()) < format.fillRate * 4294967296.0;
}

AdValue AdNetwork::value(const sdk::SdkSettings::Format& format) const {
  // A revenue of 0.0125 becomes 12500 micros. Rounding matters because the floating-point product
  // can land just below the whole number, which a plain cast would cut down by one.
  return {static_cast<int64_t>(std::llround(format.revenue * 1e6)), "USD"};
}

void AdNetwork::loadInterstitial(const std::string& unit, const AdRequest& /*request*/,
                                 LoadCompletion completion) {
  const double latency = initialized_ ? settings_.interstitial.loadLatency : 0;
  courier_.at(now() + latency, [this, unit, done = std::move(completion)] {
    // The start may have completed since the request, so the flag is read again here. While it is
    // false, fills() is not called and no random draw is used up.
    if (!initialized_ || !fills(unit, settings_.interstitial)) {
      const AdError error = initialized_ ? noFill : notStarted;
      courier_.deliver([done, error] { done(nullptr, error); });
      return;
    }
    auto ad = std::make_shared<InterstitialAd>(
        *this, "stand-in response #" + std::to_string(++responses_));
    courier_.deliver([done, ad] { done(ad, std::nullopt); });
  });
}

void AdNetwork::show(const std::shared_ptr<InterstitialAd>& ad) {
  const auto failed = [this, ad](AdError error) {
    // Failures take the courier's route instead of being raised inside show(). The captured
    // pointer keeps the ad alive until its handlers have run, even if the app lets go of it.
    courier_.at(now(), [this, ad, error] {
      courier_.deliver([ad, error] { ad->onAdFullScreenContentFailed.raise(error); });
    });
  };
  if (!ad->canShowAd()) {
    failed({0, "The ad cannot be shown"});
    return;
  }
  // Marked as shown before the display is tried, so an ad that fails below is spent as well:
  // canShowAd() stays false and another load is needed.
  ad->shown_ = true;
  if (settings_.interstitial.displayFails) {
    failed({0, "The ad failed to show"});
    return;
  }
  sdk::AdScreen::FullScreenAd overlay;
  overlay.sdk = sdkName;
  overlay.network = networkName;
  overlay.format = "interstitial";
  overlay.closeButtonDelay = settings_.closeButtonDelay;
  overlay.onClicked = [this, ad] { courier_.deliver([ad] { ad->onAdClicked.raise(); }); };
  overlay.onClosed = [this, ad](bool) {
    courier_.deliver([ad] { ad->onAdFullScreenContentClosed.raise(); });
  };
  if (!screen_.open(std::move(overlay))) {
    failed({0, "Another ad is showing"});
    return;
  }
  // One delivery raises all three, which fixes their order: opened, impression, paid. The value is
  // worked out here, before the hand-over, so the delivered job does not touch the settings.
  courier_.deliver([ad, paid = value(settings_.interstitial)] {
    ad->onAdFullScreenContentOpened.raise();
    ad->onAdImpressionRecorded.raise();
    ad->onAdPaid.raise(paid);
  });
}

std::shared_ptr<BannerView> AdNetwork::createBannerView(const std::string& unit, AdSize size,
                                                        AdPosition position) {
  const Vec2 dp{static_cast<float>(size.width), static_cast<float>(size.height)};
  const int slot = screen_.place(sdkName, "banner", dp, anchorOf(position));
  // The slot is made visible while still empty, to match the view's initial visible_ = true;
  // load() marks it filled later.
  screen_.setVisible(slot, true);
  auto view = std::make_shared<BannerView>(*this, unit, slot);
  views_.push_back(view);
  return view;
}

void AdNetwork::load(const std::shared_ptr<BannerView>& view) {
  const double latency = initialized_ ? settings_.banner.loadLatency : 0;
  courier_.at(now() + latency, [this, view] {
    // The job holds the view, so it can run after destroy() has given up the slot. Stopping here
    // keeps it from touching that slot, and neither load event is raised.
    if (view->destroyed_) return;
    if (!initialized_ || !fills(view->unit_, settings_.banner)) {
      const AdError error = initialized_ ? noFill : notStarted;
      courier_.deliver([view, error] { view->onBannerAdLoadFailed.raise(error); });
      return;
    }
    view->filled_ = true;
    screen_.setFilled(view->slot_, true);
    courier_.deliver([view] { view->onBannerAdLoaded.raise(); });
    // A banner that fills while hidden reports no payment yet; BannerView::show() does so when it
    // becomes visible.
    if (view->visible_) paid(view);
  });
}

void AdNetwork::paid(const std::shared_ptr<BannerView>& view) {
  courier_.deliver([view, v = value(settings_.banner)] { view->onAdPaid.raise(v); });
}

void AdNetwork::forget(BannerView& view) {
  // The slot is read before the erase, which drops the SDK's reference to the view. The caller
  // must hold another one, as BannerView::destroy() does.
  screen_.remove(view.slot_);
  std::erase_if(views_, [&view](const auto& v) { return v.get() == &view; });
}

}  // namespace vigil::adnetwork
