/*
 * Passes ad requests to the shared service through withInstance, so a call does nothing while no
 * service exists. The five interstitial placements end in the same call, which shows an ad only if
 * one is loaded. RunOnStart has to run first for the exit to be reported, because it installs the
 * listener that calls Quit.
 */
#include "ads/NRVAdHandler.h"

#include <memory>

#include "ads/Analytics.h"
#include "ads/MediationSdk.h"
#include "app/Application.h"
#include "core/Engine.h"
#include "core/EngineSystem.h"
#include "state/GameConstants.h"

namespace vigil::game {
namespace {

// Hears the application's quitting notification for the facade.
class QuitListener : public EngineSystem {
 public:
  void applicationQuit() override { NRVAdHandler::Quit(); }
};

}  // namespace

void NRVAdHandler::initializeSDK(bool /*consent*/) {
  // Accepting and declining start the same things, once per run.
  if (GameConstants::firstTimeCheck) return;
  // Set before the work, so later calls neither initialize analytics again nor show the banner,
  // even if the consent value differs.
  GameConstants::firstTimeCheck = true;
  Analytics::initialize(true);
  showBanner();
}

void NRVAdHandler::showBanner() {
  MediationSdk::withInstance([](MediationSdk& s) { s.ShowMaxBanner(); });
}

void NRVAdHandler::hideBanner() {
  MediationSdk::withInstance([](MediationSdk& s) { s.HideMaxBanner(); });
}

void NRVAdHandler::showInterstitial() {
  MediationSdk::withInstance([](MediationSdk& s) { s.ShowInterstitial(); });
}

void NRVAdHandler::showPlayButtonInterstitial() {
  showInterstitial();
}
void NRVAdHandler::showExitInterstitial() {
  showInterstitial();
}
void NRVAdHandler::showSuccessInterstitial() {
  showInterstitial();
}
void NRVAdHandler::showFailureInterstitial() {
  showInterstitial();
}
void NRVAdHandler::showPauseInterstitial() {
  showInterstitial();
}

void NRVAdHandler::showMREC() {
  MediationSdk::withInstance([](MediationSdk& s) { s.ShowMaxMREC(); });
}

void NRVAdHandler::hideMREC() {
  MediationSdk::withInstance([](MediationSdk& s) { s.HideMaxMREC(); });
}

void NRVAdHandler::RunOnStart() {
  // Ownership passes to the application, which keeps the listener for its quitting notification.
  Application::current().adoptSystem(std::make_unique<QuitListener>());
}

void NRVAdHandler::Quit() {
  // The active scene's name is sent as the event name, so exits can be told apart by scene.
  Analytics::LogEvent("GameExitted", Engine::current().activeSceneName(), 1);
}

}  // namespace vigil::game
