#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "analytics/AnalyticsTypes.h"
#include "sdkkit/EventFile.h"

namespace vigil::analytics {

// The analytics SDK, standing in for the platform's: design, progression and ad events, the
// end of a session, each sent as one JSON line to its event file. Like the real one it must be
// initialised first; events before that are dropped, with a line in the log. Main thread only.
class AnalyticsSdk {
 public:
  using Clock = std::function<double()>;  // real seconds of the engine's clock

  AnalyticsSdk(std::filesystem::path file, Clock clock)
      : file_(std::move(file)), clock_(std::move(clock)) {}

  void initialize();
  bool initialized() const { return initialized_; }

  // `eventId` is colon-separated, "Category:Name:Detail".
  void addDesignEvent(const std::string& eventId, std::optional<double> value = std::nullopt);
  void addProgressionEvent(ProgressionStatus status, const std::string& progression1,
                           const std::string& progression2 = "",
                           const std::string& progression3 = "",
                           std::optional<int> score = std::nullopt);
  void addAdEvent(AdAction action, AdType type, const std::string& adSdkName,
                  const std::string& placement);
  void endSession();

  const std::filesystem::path& file() const { return file_.path(); }

 private:
  bool accepts(const std::string& what);

  sdk::EventFile file_;
  Clock clock_;
  bool initialized_ = false;
};

}  // namespace vigil::analytics
