#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "eventlog/EventParameter.h"
#include "sdkkit/Courier.h"
#include "sdkkit/DependencyStatus.h"
#include "sdkkit/EventFile.h"
#include "sdkkit/SdkSettings.h"

namespace vigil::eventlog {

using DependencyStatus = sdk::DependencyStatus;

// The event-logging analytics service, standing in for the platform's: its dependency check
// completes on its worker thread after a latency, with the status the settings give, and
// events with typed parameters are appended to its event file as one JSON line each while
// analytics collection is on. Collection starts off.
class EventLog {
 public:
  using Clock = std::function<double()>;  // real seconds of the engine's clock
  using Continuation = std::function<void(DependencyStatus)>;

  EventLog(sdk::SdkSettings::EventLog settings, std::filesystem::path file, Clock clock)
      : settings_(settings), file_(std::move(file)), clock_(std::move(clock)) {}

  // Main thread, once per frame.
  void poll() { courier_.poll(clock_()); }

  // The continuation runs on the worker thread.
  void checkAndFixDependenciesAsync(Continuation continuation);
  // Any thread.
  void setAnalyticsCollectionEnabled(bool enabled) { collecting_ = enabled; }
  bool analyticsCollectionEnabled() const { return collecting_; }

  // Main thread. Parameters keep their order.
  void logEvent(const std::string& name, const std::vector<EventParameter>& parameters);

  const std::filesystem::path& file() const { return file_.path(); }

 private:
  sdk::SdkSettings::EventLog settings_;
  sdk::EventFile file_;
  Clock clock_;
  std::atomic<bool> collecting_ = false;
  sdk::Courier courier_;
};

}  // namespace vigil::eventlog
