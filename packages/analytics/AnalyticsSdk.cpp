/*
 * Turns each analytics call into one JSON object and appends it to the event file, stamped with
 * the injected clock in whole milliseconds. initialize() has to come first: the event methods ask
 * accepts() before they build anything, and it turns them away until then. The ordered JSON type
 * keeps the keys in the order they are written here.
 */
#include "analytics/AnalyticsSdk.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace vigil::analytics {
namespace {

using nlohmann::ordered_json;

// These overloads give the words that go into the event file, so changing one changes the recorded
// data. A value outside the enum falls through to the word for the first enumerator.
const char* nameOf(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  return "start";
}

const char* nameOf(AdAction action) {
  switch (action) {
    case AdAction::Show:
      return "show";
    case AdAction::FailedShow:
      return "failed_show";
    case AdAction::RewardReceived:
      return "reward_received";
    case AdAction::Clicked:
      return "clicked";
  }
  return "show";
}

const char* nameOf(AdType type) {
  switch (type) {
    case AdType::Interstitial:
      return "interstitial";
    case AdType::RewardedVideo:
      return "rewarded_video";
    case AdType::Banner:
      return "banner";
  }
  return "interstitial";
}

}  // namespace

void AnalyticsSdk::initialize() {
  // Repeated calls write nothing, so one object records a single initialize line.
  if (initialized_) return;
  initialized_ = true;
  // The clock gives seconds: 2.0006 is recorded as 2001 ms, rounded and not cut off.
  file_.append(
      ordered_json{{"time_ms", std::llround(clock_() * 1000)}, {"event", "initialize"}}.dump());
}

// Logs and refuses in one step, so callers need only return on false. `what` is used for the log
// line alone.
bool AnalyticsSdk::accepts(const std::string& what) {
  if (!initialized_) Log::info("analytics: " + what + " before initialising; dropped");
  return initialized_;
}

void AnalyticsSdk::addDesignEvent(const std::string& eventId, std::optional<double> value) {
  if (!accepts("design event " + eventId)) return;
  ordered_json line{
      {"time_ms", std::llround(clock_() * 1000)}, {"event", "design"}, {"id", eventId}};
  // Without a value the key is left out, not written as null; an explicit 0 is still recorded.
  if (value) line["value"] = *value;
  // The indent of -1 keeps the object on one line. With the replace handler, invalid UTF-8 in the
  // id turns into replacement characters, where the default handler would throw.
  file_.append(line.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

void AnalyticsSdk::addProgressionEvent(ProgressionStatus status, const std::string& progression1,
                                       const std::string& progression2,
                                       const std::string& progression3, std::optional<int> score) {
  if (!accepts("progression event " + progression1)) return;
  ordered_json names = ordered_json::array({progression1});
  // Empty levels are skipped and not kept as blanks, so "world1", "", "boss" is written as
  // ["world1","boss"]. The first level is written even when empty.
  if (!progression2.empty()) names.push_back(progression2);
  if (!progression3.empty()) names.push_back(progression3);
  ordered_json line{{"time_ms", std::llround(clock_() * 1000)},
                    {"event", "progression"},
                    {"status", nameOf(status)},
                    {"progression", names}};
  if (score) line["score"] = *score;
  file_.append(line.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

void AnalyticsSdk::addAdEvent(AdAction action, AdType type, const std::string& adSdkName,
                              const std::string& placement) {
  if (!accepts("ad event " + adSdkName)) return;
  const ordered_json line{{"time_ms", std::llround(clock_() * 1000)},
                          {"event", "ad"},
                          {"action", nameOf(action)},
                          {"type", nameOf(type)},
                          {"sdk", adSdkName},
                          {"placement", placement}};
  file_.append(line.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

// Only writes the line: initialized_ stays true, so later events are still accepted.
void AnalyticsSdk::endSession() {
  if (!accepts("end of session")) return;
  file_.append(
      ordered_json{{"time_ms", std::llround(clock_() * 1000)}, {"event", "end_session"}}.dump());
}

}  // namespace vigil::analytics
