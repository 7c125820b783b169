/*
 * Builds the ad and analytics SDKs from one set of settings and drives them from the application's
 * frames. install creates the single instance and gives it to the application, while the installed
 * pointer lets current find it from anywhere. Each frame, advance moves the ad screen's time on,
 * passes on a press if the frame is held, and then polls the SDKs.
 */
#include "ads/AdServices.h"

#include <functional>
#include <memory>

#include "app/Application.h"
#include "core/Log.h"
#include "input/InputSystem.h"
#include "render/ScreenOverlay.h"
#include "sdkkit/AdScreenLayout.h"
#include "sdkkit/AdScreenPainter.h"
#include "sdkkit/SdkSettingsReader.h"

namespace vigil::game {
namespace {

// Does not own the instance; the application does, and the destructor clears this pointer.
AdServices* installed = nullptr;
constexpr const char* painterName = "Ads";

// The SDKs time their work on the engine's real-time clock, which tests step.
std::function<double()> realTimeOf(Engine& engine) {
  // Captures the engine by reference, so the engine must outlive every SDK that holds this clock.
  return [&engine] { return engine.clock().unscaledTime; };
}

sdk::SdkSettings settingsOf(const Application& app) {
  const bool named = !app.options().adsSettings.empty();
  const std::filesystem::path file =
      named ? std::filesystem::path(app.options().adsSettings) : app.paths().config / "ads.json";
  std::error_code ec;
  // A missing default file is normal and gives default settings silently. A file named in the
  // options goes on to the reader even if it does not exist, so that its absence can be reported.
  if (!named && !std::filesystem::exists(file, ec)) return {};
  sdk::SdkSettingsReader::Result read = sdk::SdkSettingsReader::readFile(file);
  if (!read.error.empty()) {
    Log::error(read.error + "; the ad and analytics SDKs run on their defaults");
  }
  return std::move(read.settings);
}

}  // namespace

// The settings parameter is moved from first, so the later members must read settings_, which has
// to stay declared ahead of them. The ad network's seed is one higher, giving the two ad SDKs
// different seeds.
AdServices::AdServices(Application& app, sdk::SdkSettings settings)
    : settings_(std::move(settings)),
      screen_(settings_.viewer.closeAfter),
      mediation_(settings_.mediation, screen_, realTimeOf(app.engine()), settings_.seed),
      adNetwork_(settings_.adNetwork, screen_, realTimeOf(app.engine()), settings_.seed + 1),
      analytics_(app.paths().state / "analytics.jsonl", realTimeOf(app.engine())),
      eventLog_(settings_.eventLog, app.paths().state / "eventlog.jsonl", realTimeOf(app.engine())),
      engine_(app.engine()) {
  // The painter holds this object's address, so the destructor must remove it before the object is
  // gone.
  ScreenOverlay::global().addPainter(painterName, [this](ScreenOverlay& overlay) {
    sdk::AdScreenPainter::paint(screen_, overlay);
  });
}

AdServices::~AdServices() {
  ScreenOverlay::global().removePainter(painterName);
  if (installed == this) installed = nullptr;
}

AdServices& AdServices::install(Application& app, sdk::SdkSettings settings) {
  if (installed) {
    Log::error("the ad SDKs were installed twice; the first installation stays");
    return *installed;
  }
  auto services = std::make_unique<AdServices>(app, std::move(settings));
  // The pointer is taken before ownership moves to the application, because services is empty
  // afterwards.
  installed = services.get();
  app.adoptSystem(std::move(services));
  return *installed;
}

AdServices& AdServices::install(Application& app) {
  return install(app, settingsOf(app));
}

AdServices& AdServices::current() {
  return installed ? *installed : install(Application::current());
}

std::string AdServices::unit(const std::string& name) const {
  const auto it = settings_.units.find(name);
  return it == settings_.units.end() ? std::string() : it->second;
}

void AdServices::advance(bool held) {
  screen_.advance(engine_.clock().unscaledTime);
  // The input system came first in this frame, so the press is this frame's. Its pointer is in
  // the picture's pixels.
  if (const InputSystem* input = InputSystem::currentOrNull();
      held && input && input->pointer().down) {
    // The pointer position is converted from picture pixels to the overlay's own coordinates,
    // which depend on the screen size.
    const sdk::AdScreenLayout layout(input->screenSize());
    screen_.press(layout.overlayPoint(input->pointer().position));
  }
  mediation_.poll();
  adNetwork_.poll();
  eventLog_.poll();
}

}  // namespace vigil::game
