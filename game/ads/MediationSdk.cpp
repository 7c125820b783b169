/*
 * Runs two ad SDKs from one component. awake copies the ad unit ids from the settings and starts
 * both; SDK callbacks go through inbox_, which update drains. The mediation SDK's initialization
 * report leads to InitializeRequests, which subscribes the handlers and makes the first load of
 * each of its formats; the handlers for hidden and failed full-screen ads then request
 * replacements. The second SDK's callback sets initSuccess, which must be true before its
 * interstitial and banners are requested. The loading screen is released by that report, by a
 * timeout or by a missing network.
 */
#include "ads/MediationSdk.h"

#include "ads/AdServices.h"
#include "ads/LoadingScreen.h"
#include "app/Application.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "math/Color.h"
#include "state/GameConstants.h"

namespace vigil::game {

// Filled by awake, or by instance() if a caller asks earlier. A Ref tests false once its object is
// destroyed, so the next instance() call searches again.
Ref<MediationSdk> MediationSdk::_instance;
// Static, so its subscribers outlast this component: onDestroy does not remove them, and each has
// to unsubscribe itself.
sdk::Event<> MediationSdk::OnRewardedVideoCompletedEvent;

namespace {

// Searched for at each use instead of being kept, because the retry and the late SDK report can
// come after the loading screen has gone. Callers must check for null.
LoadingScreen* findLoadingScreen() {
  return Engine::current().findObjectOfType<LoadingScreen>();
}

}  // namespace

void MediationSdk::reflect(ClassBuilder& c) {
  // One name table serves all three position fields, so they offer the same seven choices. A new
  // position has to be added here to be selectable.
  const std::initializer_list<std::pair<const char*, adnetwork::AdPosition>> positions = {
      {"Top", adnetwork::AdPosition::Top},
      {"Bottom", adnetwork::AdPosition::Bottom},
      {"TopLeft", adnetwork::AdPosition::TopLeft},
      {"TopRight", adnetwork::AdPosition::TopRight},
      {"BottomLeft", adnetwork::AdPosition::BottomLeft},
      {"BottomRight", adnetwork::AdPosition::BottomRight},
      {"Center", adnetwork::AdPosition::Center},
  };
  // The ad unit ids and the SDK key are left out on purpose of this list: awake fills them from
  // the settings.
  c.field("moreFunURL", &MediationSdk::moreFunURL)
      .field("rectPosition", &MediationSdk::rectPosition, positions, "ad position")
      .field("width", &MediationSdk::width)
      .field("height", &MediationSdk::height)
      .field("bannerPosition", &MediationSdk::bannerPosition, positions, "ad position")
      .field("bannerPosition2", &MediationSdk::bannerPosition2, positions, "ad position")
      .field("twoBanner", &MediationSdk::twoBanner)
      .field("TestAds", &MediationSdk::TestAds);
  // RequestInterstitial and RequestRewarded must stay registered under these names, since the
  // load-failure handlers pass the same strings to invoke for their delayed retries.
  c.method("RequestInterstitial", &MediationSdk::RequestInterstitial)
      .method("RequestRewarded", &MediationSdk::RequestRewarded)
      .method("ShowInterstitial", &MediationSdk::ShowInterstitial)
      .method("ShowLoading", &MediationSdk::ShowLoading)
      .method("ShowOpenAdIfReady", &MediationSdk::ShowOpenAdIfReady)
      .method("ShowMaxBanner", &MediationSdk::ShowMaxBanner)
      .method("HideMaxBanner", &MediationSdk::HideMaxBanner)
      .method("ShowMaxMREC", &MediationSdk::ShowMaxMREC)
      .method("HideMaxMREC", &MediationSdk::HideMaxMREC)
      .method("ShowBanner", &MediationSdk::ShowBanner)
      .method("HideBanner", &MediationSdk::HideBanner)
      .method("ShowBannerLeft", &MediationSdk::ShowBannerLeft)
      .method("HideBannerLeft", &MediationSdk::HideBannerLeft)
      .method("ShowRectBanner", &MediationSdk::ShowRectBanner)
      .method("HideRectBanner", &MediationSdk::HideRectBanner)
      .method("RateUs", &MediationSdk::RateUs)
      .method("MoreFun", &MediationSdk::MoreFun);
}

// Finds the service on demand, so it can be used before awake has run. The object found is kept
// across scene changes right away. A failed search is not remembered: the result is null and the
// next call searches again.
MediationSdk* MediationSdk::instance() {
  if (!_instance) {
    _instance = Engine::current().findObjectOfType<MediationSdk>();
    if (_instance) Engine::current().dontDestroyOnLoad(_instance->gameObject());
  }
  return _instance.get();
}

AdServices& MediationSdk::services() const {
  return AdServices::current();
}

// --- start-up --------------------------------------------------------------------------------

void MediationSdk::awake() {
  // The comparison with this matters: if instance() has already stored this very object, it is no
  // duplicate and has to go on with the start-up below.
  if (_instance && _instance.get() != this) {
    // A second service would start the SDKs again and double every handler: it goes at once.
    duplicate_ = true;
    setEnabled(false);
    engine().destroy(gameObject());
    return;
  }
  _instance = this;
  engine().dontDestroyOnLoad(gameObject());

  AdServices& s = services();
  maxSdkKey = s.settings().mediation.sdkKey;
  // Each string is the name under which the settings hold the unit, paired with the member that
  // receives it. A new unit needs an entry here, or its member stays empty.
  for (auto [name, field] :
       {std::pair{"RectID", &RectID}, std::pair{"BannerID", &BannerID},
        std::pair{"BannerID2", &BannerID2}, std::pair{"LoadingID", &LoadingID},
        std::pair{"maxBannerID", &maxBannerID}, std::pair{"maxMrecID", &maxMrecID},
        std::pair{"AppOpenID", &AppOpenID}, std::pair{"InterstitialID", &InterstitialID},
        std::pair{"RewardedID", &RewardedID}}) {
    *field = s.unit(name);
  }
  // Has to follow the loop, which would otherwise overwrite the test units, and precede
  // initialize, whose callback requests LoadingID. Only the second SDK's units are replaced; the
  // mediation ids stay as configured.
  if (TestAds) {
    LoadingID = adnetwork::AdNetwork::testInterstitialUnit;
    BannerID = BannerID2 = RectID = adnetwork::AdNetwork::testBannerUnit;
  }

  s.adNetwork().initialize(inbox_.forward<>([this] {
    Log::info("Mobile Ads Initialized");
    // Set before the request, because RequestLoadingInterstitial returns at once while this is
    // false.
    initSuccess = true;
    RequestLoadingInterstitial();
  }));
  // Does not wait for the second SDK: the two start independently, and each has its own flag for
  // having finished.
  InitializeMaxAds();
}

void MediationSdk::start() {
  // The callback captures the service by reference and not this component, so it does not depend
  // on the component still existing, but the service must outlive the check.
  eventlog::EventLog& eventLog = services().eventLog();
  // Runs on the service's worker thread; it touches nothing but the service and the log.
  eventLog.checkAndFixDependenciesAsync([&eventLog](eventlog::DependencyStatus status) {
    if (status == eventlog::DependencyStatus::Available) {
      eventLog.setAnalyticsCollectionEnabled(true);
    } else {
      Log::error("Could not resolve all event log dependencies: " +
                 std::string(sdk::toString(status)));
    }
  });
}

void MediationSdk::update() {
  // Handlers passed to inbox_ get their turn here. Without this call neither SDK's initialization
  // would be noticed, and no reward would be paid.
  inbox_.drain();
}

void MediationSdk::onDestroy() {
  // The handlers capture this, so they must be removed before the component goes. A duplicate left
  // awake before subscribing to anything and has nothing to remove.
  if (!duplicate_) inbox_.unsubscribeAll();
}

// Called by awake and again by each retry. With a network it starts the SDK and a timeout; without
// one it schedules the next try and lets the loading screen go on meanwhile.
void MediationSdk::InitializeMaxAds() {
  if (Application::internetReachability() != Reachability::NotReachable) {
    mediation::AdMediation& max = services().mediation();
    // Subscribed before initializeSdk, so that even an immediate report is heard.
    inbox_.subscribe(max.onSdkInitialized, [this] {
      // Tells WaitForInitialization that the report has come, so its timeout does nothing.
      maxInitialized_ = true;
      Log::info("MAX SDK Initialized");
      InitializeRequests();
    });
    // The key has to be in place before the SDK is initialized.
    max.setSdkKey(maxSdkKey);
    max.initializeSdk();
    startRoutine(WaitForInitialization());
    return;
  }
  // If the network is missing at 0 and 5 seconds and back at 10, the first two calls end here and
  // the third starts the SDK. The loading screen is released at the first call, not at the end of
  // the retries.
  startRoutine(InitializeWithTimeDelay());
  if (LoadingScreen* loading = findLoadingScreen()) loading->StartWithoutOpenAd();
}

Routine MediationSdk::InitializeWithTimeDelay() {
  // The flag allows one countdown at a time; a second call during the wait ends here.
  if (initializedCalled) co_return;
  initializedCalled = true;
  co_await WaitForSecondsRealtime{5};
  // Cleared before the retry: if there is still no network, InitializeMaxAds starts this routine
  // again, and a flag left set would end the chain after one attempt.
  initializedCalled = false;
  InitializeMaxAds();
}

Routine MediationSdk::WaitForInitialization() {
  co_await WaitForSecondsRealtime{initializationTimeout};
  // A report after 2 seconds ends the routine here at the 4-second mark. One after 6 seconds finds
  // the screen already released, but InitializeRequests still runs and the ads are loaded.
  if (maxInitialized_) co_return;
  // A silent SDK must not keep the player on the loading screen; a later report still counts.
  Log::warning("MAX SDK has not reported its initialization; starting without the app-open ad");
  if (LoadingScreen* loading = findLoadingScreen()) loading->StartWithoutOpenAd();
}

// Runs once the mediation SDK has reported. For each format the handlers are subscribed before the
// first load, so that a quick result is not lost.
void MediationSdk::InitializeRequests() {
  mediation::AdMediation& max = services().mediation();
  // One handler serves all five formats, because the AdInfo it receives already carries the
  // network, unit, format and amount.
  const auto revenue = [this](const std::string& unit, const mediation::AdInfo& info) {
    OnAdRevenuePaidEvent(unit, info);
  };
  inbox_.subscribe(
      max.appOpen.onAdHidden,
      [this](const std::string& u, const mediation::AdInfo& i) { OnAppOpenDismissedEvent(u, i); });
  inbox_.subscribe(max.appOpen.onAdRevenuePaid, revenue);
  max.loadAppOpenAd(AppOpenID);

  // A failed load is tried again after a delay, while a closed ad or a failed display requests a
  // replacement at once.
  inbox_.subscribe(max.interstitial.onAdLoadFailed,
                   [this](const std::string& u, const mediation::ErrorInfo& e) {
                     OnInterstitialLoadFailedEvent(u, e);
                   });
  inbox_.subscribe(max.interstitial.onAdHidden,
                   [this](const std::string& u, const mediation::AdInfo& i) {
                     OnInterstitialHiddenEvent(u, i);
                   });
  inbox_.subscribe(
      max.interstitial.onAdDisplayFailed,
      [this](const std::string& u, const mediation::ErrorInfo& e, const mediation::AdInfo& i) {
        OnInterstitialAdFailedToDisplayEvent(u, e, i);
      });
  inbox_.subscribe(max.interstitial.onAdRevenuePaid, revenue);
  RequestInterstitial();

  inbox_.subscribe(max.rewarded.onAdLoadFailed,
                   [this](const std::string& u, const mediation::ErrorInfo& e) {
                     OnRewardedAdLoadFailedEvent(u, e);
                   });
  inbox_.subscribe(
      max.rewarded.onAdHidden,
      [this](const std::string& u, const mediation::AdInfo& i) { OnRewardedAdHiddenEvent(u, i); });
  inbox_.subscribe(
      max.rewarded.onAdDisplayFailed,
      [this](const std::string& u, const mediation::ErrorInfo& e, const mediation::AdInfo& i) {
        OnRewardedAdFailedToDisplayEvent(u, e, i);
      });
  // The reward has its own event, separate from the ad being hidden; only this one pays.
  inbox_.subscribe(
      max.rewarded.onAdReceivedReward,
      [this](const std::string& u, const mediation::Reward& r, const mediation::AdInfo& i) {
        OnRewardedAdReceivedRewardEvent(u, r, i);
      });
  inbox_.subscribe(max.rewarded.onAdRevenuePaid, revenue);
  RequestRewarded();

  inbox_.subscribe(max.banner.onAdLoaded, [this](const std::string& u, const mediation::AdInfo& i) {
    OnBannerAdLoadedEvent(u, i);
  });
  inbox_.subscribe(
      max.banner.onAdLoadFailed,
      [this](const std::string& u, const mediation::ErrorInfo& e) { OnBannerAdFailedEvent(u, e); });
  inbox_.subscribe(max.banner.onAdRevenuePaid, revenue);
  LoadBanner();

  inbox_.subscribe(max.mrec.onAdLoaded, [this](const std::string& u, const mediation::AdInfo& i) {
    OnMRecAdLoadedEvent(u, i);
  });
  inbox_.subscribe(
      max.mrec.onAdLoadFailed,
      [this](const std::string& u, const mediation::ErrorInfo& e) { OnMRecAdFailedEvent(u, e); });
  inbox_.subscribe(max.mrec.onAdRevenuePaid, revenue);
  LoadMREC();

  // Comes last, when the loads have been requested but need not have finished. ShowOpenAdIfReady
  // therefore checks readiness itself.
  if (LoadingScreen* loading = findLoadingScreen()) loading->StartOpenAd();
}

// --- app-open ad and revenue -----------------------------------------------------------------

void MediationSdk::ShowOpenAdIfReady() {
  mediation::AdMediation& max = services().mediation();
  if (max.isAppOpenAdReady(AppOpenID)) {
    max.showAppOpenAd(AppOpenID);
  } else {
    max.loadAppOpenAd(AppOpenID);
  }
}

void MediationSdk::onApplicationPause(bool paused) {
  // Acts on the return to the app, not on leaving it.
  if (!paused) ShowOpenAdIfReady();
}

void MediationSdk::OnAppOpenDismissedEvent(const std::string& /*adUnitId*/,
                                           const mediation::AdInfo& /*adInfo*/) {
  // The ad just closed is used up, so the next one is loaded now to be ready for the next return
  // to the app.
  services().mediation().loadAppOpenAd(AppOpenID);
}

void MediationSdk::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/,
                                        const mediation::AdInfo& adInfo) {
  // Reports revenue for the mediation formats only; the second SDK's interstitial just logs its
  // paid event.
  services().eventLog().logEvent("ad_impression", {
                                                      {"ad_platform", std::string("AppLovin")},
                                                      {"ad_source", adInfo.networkName},
                                                      {"ad_unit_name", adInfo.adUnitIdentifier},
                                                      {"ad_format", adInfo.adFormat},
                                                      {"value", adInfo.revenue},
                                                      {"currency", std::string("USD")},
                                                  });
}

// --- store links -----------------------------------------------------------------------------

void MediationSdk::RateUs() {
  Application::openURL(GameConstants::rateUsLink);
}

void MediationSdk::MoreFun() {
  Application::openURL(moreFunURL);
}

// --- mediation interstitial ------------------------------------------------------------------

void MediationSdk::RequestInterstitial() {
  services().mediation().loadInterstitial(InterstitialID);
}

void MediationSdk::ShowInterstitial() {
  mediation::AdMediation& max = services().mediation();
  // When no ad is ready nothing happens and the caller is not told, so game flow must not wait for
  // an ad to close. The replacement is requested by the hidden handler, not here.
  if (max.isInterstitialReady(InterstitialID)) max.showInterstitial(InterstitialID);
}

void MediationSdk::OnInterstitialLoadFailedEvent(const std::string& /*adUnitId*/,
                                                 const mediation::ErrorInfo& /*errorInfo*/) {
  // The 3-second delay keeps repeated failures, for example without a network, from becoming a
  // tight loop of requests. The method is named by string, so renaming it means changing this and
  // reflect together.
  invoke("RequestInterstitial", 3);
}

void MediationSdk::OnInterstitialAdFailedToDisplayEvent(const std::string& /*adUnitId*/,
                                                        const mediation::ErrorInfo& /*errorInfo*/,
                                                        const mediation::AdInfo& /*adInfo*/) {
  // No delay here: a display is attempted only when ShowInterstitial is called, so this cannot
  // loop by itself.
  RequestInterstitial();
}

void MediationSdk::OnInterstitialHiddenEvent(const std::string& /*adUnitId*/,
                                             const mediation::AdInfo& /*adInfo*/) {
  RequestInterstitial();
}

// --- mediation rewarded ad -------------------------------------------------------------------

void MediationSdk::RequestRewarded() {
  services().mediation().loadRewardedAd(RewardedID);
}

// Stores both callbacks, replacing those of the previous call, and shows the ad if one is loaded.
// Success runs later, when the reward is reported; with no ad ready, Fail runs before this method
// returns. Either callback may be empty.
void MediationSdk::ShowRewarded(CompleteRewarded Success, CompleteRewarded Fail) {
  successAction = std::move(Success);
  failAction = std::move(Fail);
  // Cleared first, so that when no new ad is ready, a late report from an earlier ad cannot run
  // the Success just stored.
  rewardPending_ = false;
  if (isRewardedAvailable()) {
    // Set before the ad is shown, so its reward report finds the claim open however soon it comes.
    rewardPending_ = true;
    services().mediation().showRewardedAd(RewardedID);
    Log::info("Rewarded Ad Shown...");
  } else {
    if (failAction) failAction();
    Log::info("Rewarded Ad Not Ready...");
  }
}

bool MediationSdk::isRewardedAvailable() const {
  return services().mediation().isRewardedAdReady(RewardedID);
}

void MediationSdk::OnRewardedAdLoadFailedEvent(const std::string& /*adUnitId*/,
                                               const mediation::ErrorInfo& /*errorInfo*/) {
  // Same delayed retry as for the interstitial, and likewise tied to the name registered in
  // reflect.
  invoke("RequestRewarded", 3);
}

void MediationSdk::OnRewardedAdFailedToDisplayEvent(const std::string& /*adUnitId*/,
                                                    const mediation::ErrorInfo& /*errorInfo*/,
                                                    const mediation::AdInfo& /*adInfo*/) {
  // An ad that was not displayed must not pay, so its claim is withdrawn before the next one is
  // loaded.
  rewardPending_ = false;
  RequestRewarded();
}

void MediationSdk::OnRewardedAdHiddenEvent(const std::string& /*adUnitId*/,
                                           const mediation::AdInfo& /*adInfo*/) {
  // rewardPending_ is left alone: the reward report may come after the ad is hidden and must still
  // pay.
  RequestRewarded();
}

void MediationSdk::OnRewardedAdReceivedRewardEvent(const std::string& /*adUnitId*/,
                                                   const mediation::Reward& /*reward*/,
                                                   const mediation::AdInfo& /*adInfo*/) {
  // The first report finds true, clears it and pays; a second one for the same ad finds false and
  // stops here.
  if (!rewardPending_) {
    Log::warning("a rewarded ad reported its reward again; it was paid once");
    return;
  }
  // Cleared before the callbacks run. If a subscriber of the event shows another rewarded ad,
  // ShowRewarded sets the flag again, and clearing it afterwards would lose that ad's reward.
  rewardPending_ = false;
  if (successAction) successAction();
  if (!OnRewardedVideoCompletedEvent.empty()) OnRewardedVideoCompletedEvent.raise();
}

// --- mediation top banner and medium rectangle -----------------------------------------------

void MediationSdk::LoadBanner() {
  mediation::AdMediation& max = services().mediation();
  // The banner is created once under this id, and the colour, show and hide calls refer to it by
  // the same id. The clear background leaves no coloured bar around the ad.
  max.createBanner(maxBannerID, mediation::BannerPosition::TopCenter);
  max.setBannerBackgroundColor(maxBannerID, Color::clear());
}

void MediationSdk::ShowMaxBanner() {
  services().mediation().showBanner(maxBannerID);
}

void MediationSdk::HideMaxBanner() {
  // The banner is only hidden and can be shown again, unlike HideBanner, which destroys its view.
  services().mediation().hideBanner(maxBannerID);
}

void MediationSdk::OnBannerAdLoadedEvent(const std::string& /*adUnitId*/,
                                         const mediation::AdInfo& /*adInfo*/) {
  // Banner and rectangle results are only logged; these handlers neither show nor request
  // anything.
  Log::info("AppLovin Banner Ad Loaded");
}

void MediationSdk::OnBannerAdFailedEvent(const std::string& /*adUnitId*/,
                                         const mediation::ErrorInfo& /*errorInfo*/) {
  Log::info("AppLovin Banner Ad failed");
}

void MediationSdk::LoadMREC() {
  services().mediation().createMRec(maxMrecID, mediation::BannerPosition::BottomLeft);
}

void MediationSdk::ShowMaxMREC() {
  services().mediation().showMRec(maxMrecID);
}

void MediationSdk::HideMaxMREC() {
  services().mediation().hideMRec(maxMrecID);
}

void MediationSdk::OnMRecAdLoadedEvent(const std::string& /*adUnitId*/,
                                       const mediation::AdInfo& /*adInfo*/) {
  Log::info("AppLovin MREC Ad Loaded");
}

void MediationSdk::OnMRecAdFailedEvent(const std::string& /*adUnitId*/,
                                       const mediation::ErrorInfo& /*errorInfo*/) {
  Log::info("AppLovin MREC Ad failed");
}

// --- second SDK loading interstitial ---------------------------------------------------------

void MediationSdk::RequestLoadingInterstitial() {
  if (!initSuccess) {
    Log::info("Mobile Ads Initialization Failed");
    return;
  }
  // The previous ad is released before the next load, so the service holds at most one.
  if (loadingIntAd) {
    loadingIntAd->destroy();
    loadingIntAd.reset();
  }
  Log::info("Loading Interstitial");
  services().adNetwork().loadInterstitial(
      LoadingID, adnetwork::AdRequest{},
      inbox_.forward<std::shared_ptr<adnetwork::InterstitialAd>, std::optional<adnetwork::AdError>>(
          [this](std::shared_ptr<adnetwork::InterstitialAd> ad,
                 std::optional<adnetwork::AdError> error) {
            onLoadingInterstitial(std::move(ad), std::move(error));
          }));
}

void MediationSdk::onLoadingInterstitial(std::shared_ptr<adnetwork::InterstitialAd> ad,
                                         std::optional<adnetwork::AdError> error) {
  // A missing ad counts as a failure even without an error; the message is then empty.
  // loadingIntAd stays empty, and ShowLoading reports that nothing is ready.
  if (!ad || error) {
    Log::error("nterstitial Failed To Load Ad With Error : " + (error ? error->message : ""));
    return;
  }
  Log::info("Interstitial Loaded With Response : " + ad->responseInfo());
  loadingIntAd = ad;
  RegisterEventHandlersInterstitial(ad);
}

void MediationSdk::RegisterEventHandlersInterstitial(
    const std::shared_ptr<adnetwork::InterstitialAd>& ad) {
  // These die with the ad, so they are not kept for unsubscribing.
  ad->onAdPaid.subscribe(inbox_.forward<adnetwork::AdValue>([](adnetwork::AdValue value) {
    Log::info("Interstitial Paid " + std::to_string(value.valueMicros) + " " + value.currencyCode +
              ".");
  }));
  ad->onAdImpressionRecorded.subscribe(
      inbox_.forward<>([] { Log::info("Interstitial Recorded Impression."); }));
  ad->onAdClicked.subscribe(inbox_.forward<>([] { Log::info("Interstitial Was Clicked."); }));
  ad->onAdFullScreenContentOpened.subscribe(
      inbox_.forward<>([] { Log::info("Interstitial Full Ccreen Content Opened."); }));
  // Closing the ad starts the next load, which replaces loadingIntAd and registers these handlers
  // on the new ad. The failure handler below continues the cycle in the same way.
  ad->onAdFullScreenContentClosed.subscribe(inbox_.forward<>([this] {
    Log::info("Interstitial Full Screen Content Closed.");
    RequestLoadingInterstitial();
  }));
  ad->onAdFullScreenContentFailed.subscribe(
      inbox_.forward<adnetwork::AdError>([this](adnetwork::AdError error) {
        Log::error("Interstitial Failed To Open Full Screen Content With Error : " + error.message);
        RequestLoadingInterstitial();
      }));
}

void MediationSdk::ShowLoading() {
  // Having an ad is not enough, since it may no longer be showable. The call then just logs and
  // returns.
  if (!loadingIntAd || !loadingIntAd->canShowAd()) {
    Log::error("Interstitial Not Ready Yet");
    return;
  }
  Log::info("Showing Interstitial");
  loadingIntAd->show();
}

// --- second SDK banners ----------------------------------------------------------------------

void MediationSdk::ShowBanner() {
  if (!initSuccess) {
    Log::info("Mobile Ads Initialization Failed");
    return;
  }
  RequestBanner1();
  if (twoBanner) RequestBanner2();
}

// Shared by both banners. The request is started but its result is not awaited, and the caller has
// to keep the returned view, because later show, hide and destroy calls go through it.
std::shared_ptr<adnetwork::BannerView> MediationSdk::requestBanner(const std::string& unit,
                                                                   adnetwork::AdPosition position) {
  auto view = services().adNetwork().createBannerView(unit, adnetwork::AdSize::banner(), position);
  view->loadAd(adnetwork::AdRequest{});
  return view;
}

void MediationSdk::RequestBanner1() {
  Log::info("Banner Ad 1 Req");
  bannerView = requestBanner(BannerID, bannerPosition);
}

void MediationSdk::RequestBanner2() {
  Log::info("Banner Ad 2 Req");
  bannerView2 = requestBanner(BannerID2, bannerPosition2);
}

void MediationSdk::HideBanner() {
  // The view may already have been destroyed while the pointer is still set, so both are checked
  // before it is used.
  if (!bannerView || bannerView->destroyed()) return;
  bannerView->hide();
  bannerView->destroy();
  // With the pointer empty, ShowBannerLeft shows nothing until ShowBanner has requested a new
  // view.
  bannerView.reset();
}

void MediationSdk::ShowBannerLeft() {
  // The flag is set even when there is no view, so it records what was asked for and not what is
  // on screen.
  GameConstants::showBanner = true;
  if (bannerView) bannerView->show();
}

void MediationSdk::HideBannerLeft() {
  GameConstants::showBanner = false;
  // The view is kept, so ShowBannerLeft can bring it back without a new request.
  if (bannerView) bannerView->hide();
}

void MediationSdk::ShowRectBanner() {
  if (!initSuccess) {
    Log::info("Mobile Ads Initialization Failed");
    return;
  }
  // A second call keeps the existing rectangle and makes no new request. Changed size or position
  // settings take effect only after HideRectBanner.
  if (rectBannerView) return;
  rectBannerView = services().adNetwork().createBannerView(RectID, adnetwork::AdSize{width, height},
                                                           rectPosition);
  rectBannerView->loadAd(adnetwork::AdRequest{});
  rectBannerView->show();
}

void MediationSdk::HideRectBanner() {
  if (!rectBannerView) return;
  rectBannerView->destroy();
  // ShowRectBanner tests this pointer, so without the reset the rectangle could not be shown
  // again.
  rectBannerView.reset();
}

}  // namespace vigil::game
