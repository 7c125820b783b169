#pragma once

namespace vigil::game {

// The ad placements the menus and the gameplay scene show ads at, without knowing the ad
// service; all go to MediationSdk's shared instance and are skipped while there is none. It
// also starts analytics at the first consent decision of a run and reports the exit.
class NRVAdHandler {
 public:
  static void initializeSDK(bool consent);
  static void showBanner();
  static void hideBanner();
  static void showPlayButtonInterstitial();
  static void showExitInterstitial();
  static void showSuccessInterstitial();
  static void showFailureInterstitial();
  static void showPauseInterstitial();
  static void showMREC();
  static void hideMREC();

  // Once when the application starts: the exit is reported when it quits.
  static void RunOnStart();
  static void Quit();

 private:
  static void showInterstitial();
};

}  // namespace vigil::game
