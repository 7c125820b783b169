#pragma once

#include <string>

#include "adnetwork/AdNetwork.h"
#include "analytics/AnalyticsSdk.h"
#include "core/EngineSystem.h"
#include "eventlog/EventLog.h"
#include "mediation/AdMediation.h"
#include "sdkkit/AdScreen.h"
#include "sdkkit/SdkSettings.h"

namespace vigil {
class Application;
class Engine;
}  // namespace vigil

namespace vigil::game {

// The platform's ad and analytics SDKs for this run, kept by the application: it moves them on
// once per frame, also while a full-screen ad holds the game's frames, which it does while one
// is open. Their ads are drawn over the picture (the screen overlay's "Ads" painter), and a
// press in a held frame goes to the open ad. Their settings come from one file, the --ads
// flag's or ads.json in the settings folder.
class AdServices : public EngineSystem {
 public:
  AdServices(Application& app, sdk::SdkSettings settings);
  ~AdServices() override;
  AdServices(const AdServices&) = delete;
  AdServices& operator=(const AdServices&) = delete;

  // Puts the SDKs into the application, once per run; a second call keeps the first.
  static AdServices& install(Application& app, sdk::SdkSettings settings);
  // The same with the settings file's settings. A file that cannot be read or is wrong gives
  // one error naming it and the problem, and the SDKs run on their defaults.
  static AdServices& install(Application& app);
  // The SDKs of the running application, installed from the settings file if nobody has yet.
  static AdServices& current();

  mediation::AdMediation& mediation() { return mediation_; }
  adnetwork::AdNetwork& adNetwork() { return adNetwork_; }
  analytics::AnalyticsSdk& analytics() { return analytics_; }
  eventlog::EventLog& eventLog() { return eventLog_; }
  sdk::AdScreen& screen() { return screen_; }
  const sdk::SdkSettings& settings() const { return settings_; }
  // An ad unit identifier of the settings by its name; empty when the settings have none.
  std::string unit(const std::string& name) const;

  void beginFrame() override { advance(false); }
  void heldFrame() override { advance(true); }
  bool holdsFrames() const override { return screen_.overlayOpen(); }

 private:
  // In a held frame, a press that begins goes to the open ad.
  void advance(bool held);

  sdk::SdkSettings settings_;
  sdk::AdScreen screen_;
  mediation::AdMediation mediation_;
  adnetwork::AdNetwork adNetwork_;
  analytics::AnalyticsSdk analytics_;
  eventlog::EventLog eventLog_;
  Engine& engine_;
};

}  // namespace vigil::game
