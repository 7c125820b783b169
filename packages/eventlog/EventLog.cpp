/*
 * Times the dependency check through the courier and writes each event to the file as it is
 * logged.
 */
#include "eventlog/EventLog.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vigil::eventlog {

void EventLog::checkAndFixDependenciesAsync(Continuation continuation) {
  courier_.at(clock_() + settings_.checkLatency,
              [this, then = std::move(continuation), status = settings_.dependencyStatus] {
                courier_.deliver([then, status] { then(status); });
              });
}

void EventLog::logEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  if (!collecting_) return;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const EventParameter& p : parameters) {
    // Keeps the value's own JSON type; a repeated name overwrites the earlier value in place.
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  const nlohmann::ordered_json line{
      {"time_ms", std::llround(clock_() * 1000)}, {"event", name}, {"params", params}};
  // Invalid UTF-8 is written as replacement characters; the default handler would throw.
  file_.append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace vigil::eventlog
