#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "adnetwork/AdNetworkTypes.h"
#include "adnetwork/BannerView.h"
#include "adnetwork/InterstitialAd.h"
#include "ads/SdkInbox.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "mediation/MediationTypes.h"
#include "sdkkit/Event.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

class AdServices;

// The game's one ad service, on an object of the start-up scene that survives every scene
// change. It starts both ad SDKs (retrying the mediation SDK every 5 real-time seconds while no
// network is reachable), tells the loading screen how to go on, and requests, shows and hides
// every ad format. SDK notifications reach it on the SDKs' threads and are handled here on the
// main thread, in the frame after they came at the latest.
class MediationSdk : public Component {
 public:
  using CompleteRewarded = std::function<void()>;

  static void reflect(ClassBuilder& c);

  // The shared instance; null while no ad service exists.
  static MediationSdk* instance();
  // Runs `call` on the shared instance; callers without an ad service skip their ad.
  template <class Call>
  static void withInstance(Call&& call) {
    if (MediationSdk* service = instance()) call(*service);
  }
  // Raised after every granted reward.
  static sdk::Event<> OnRewardedVideoCompletedEvent;

  // Scene settings.
  std::string moreFunURL;
  adnetwork::AdPosition rectPosition = adnetwork::AdPosition::BottomLeft;
  int width = 300;
  int height = 250;
  adnetwork::AdPosition bannerPosition = adnetwork::AdPosition::Top;
  adnetwork::AdPosition bannerPosition2 = adnetwork::AdPosition::Bottom;
  bool twoBanner = false;
  bool TestAds = false;
  // Account identifiers: taken from the ad settings file when the service starts, never from
  // the scene, and never logged.
  std::string RectID;
  std::string BannerID;
  std::string BannerID2;
  std::string LoadingID;
  std::string maxSdkKey;
  std::string maxBannerID;
  std::string maxMrecID;
  std::string AppOpenID;
  std::string InterstitialID;
  std::string RewardedID;

  // State.
  std::shared_ptr<adnetwork::BannerView> bannerView;
  std::shared_ptr<adnetwork::BannerView> bannerView2;
  std::shared_ptr<adnetwork::BannerView> rectBannerView;
  std::shared_ptr<adnetwork::InterstitialAd> loadingIntAd;
  bool initSuccess = false;
  CompleteRewarded successAction;
  CompleteRewarded failAction;
  bool initializedCalled = false;

  void awake() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onDestroy() override;

  // Start-up.
  void InitializeMaxAds();
  Routine InitializeWithTimeDelay();
  void InitializeRequests();
  void ShowOpenAdIfReady();
  void OnAppOpenDismissedEvent(const std::string& adUnitId, const mediation::AdInfo& adInfo);
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const mediation::AdInfo& adInfo);

  // Store links.
  void RateUs();
  void MoreFun();

  // Mediation interstitial.
  void RequestInterstitial();
  void ShowInterstitial();
  void OnInterstitialLoadFailedEvent(const std::string& adUnitId,
                                     const mediation::ErrorInfo& errorInfo);
  void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                            const mediation::ErrorInfo& errorInfo,
                                            const mediation::AdInfo& adInfo);
  void OnInterstitialHiddenEvent(const std::string& adUnitId, const mediation::AdInfo& adInfo);

  // Mediation rewarded ad.
  void RequestRewarded();
  void ShowRewarded(CompleteRewarded Success, CompleteRewarded Fail);
  bool isRewardedAvailable() const;
  void OnRewardedAdLoadFailedEvent(const std::string& adUnitId,
                                   const mediation::ErrorInfo& errorInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId,
                                        const mediation::ErrorInfo& errorInfo,
                                        const mediation::AdInfo& adInfo);
  void OnRewardedAdHiddenEvent(const std::string& adUnitId, const mediation::AdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const mediation::Reward& reward,
                                       const mediation::AdInfo& adInfo);

  // Mediation top banner and medium rectangle.
  void LoadBanner();
  void ShowMaxBanner();
  void HideMaxBanner();
  void OnBannerAdLoadedEvent(const std::string& adUnitId, const mediation::AdInfo& adInfo);
  void OnBannerAdFailedEvent(const std::string& adUnitId, const mediation::ErrorInfo& errorInfo);
  void LoadMREC();
  void ShowMaxMREC();
  void HideMaxMREC();
  void OnMRecAdLoadedEvent(const std::string& adUnitId, const mediation::AdInfo& adInfo);
  void OnMRecAdFailedEvent(const std::string& adUnitId, const mediation::ErrorInfo& errorInfo);

  // Second SDK loading interstitial.
  void RequestLoadingInterstitial();
  void RegisterEventHandlersInterstitial(const std::shared_ptr<adnetwork::InterstitialAd>& ad);
  void ShowLoading();

  // Second SDK banners.
  void ShowBanner();
  void RequestBanner1();
  void RequestBanner2();
  void HideBanner();
  void ShowBannerLeft();
  void HideBannerLeft();
  void ShowRectBanner();
  void HideRectBanner();

  // How long start-up waits for the mediation SDK's report before going on without it.
  static constexpr float initializationTimeout = 4;

 private:
  AdServices& services() const;
  void onLoadingInterstitial(std::shared_ptr<adnetwork::InterstitialAd> ad,
                             std::optional<adnetwork::AdError> error);
  Routine WaitForInitialization();
  std::shared_ptr<adnetwork::BannerView> requestBanner(const std::string& unit,
                                                       adnetwork::AdPosition position);

  static Ref<MediationSdk> _instance;

  SdkInbox inbox_;
  bool duplicate_ = false;
  bool maxInitialized_ = false;
  // A shown rewarded ad pays once, however often or late its network reports the reward.
  bool rewardPending_ = false;
};

}  // namespace vigil::game
