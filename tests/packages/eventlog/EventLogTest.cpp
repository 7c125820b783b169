/*
 * Runs the event log on a clock the test controls. The dependency check has to report its
 * configured status once its latency has passed, from a thread other than the caller's. Logged
 * events have to reach the file as JSON lines, and only while collecting is switched on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "TempDir.h"
#include "eventlog/EventLog.h"

namespace vigil::eventlog {
namespace {

// A file that cannot be opened reads as empty too.
std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EventLog, TheDependencyCheckCompletesOnTheWorkerWithTheSetStatus) {
  for (const DependencyStatus status : {DependencyStatus::Available, DependencyStatus::Outdated}) {
    test::TempDir dir;
    double now = 0;
    sdk::SdkSettings::EventLog settings;
    settings.dependencyStatus = status;
    settings.checkLatency = 2;
    EventLog log(settings, dir.path() / "events.jsonl", [&now] { return now; });
    std::optional<DependencyStatus> got;
    std::thread::id thread;
    log.checkAndFixDependenciesAsync([&](DependencyStatus s) {
      got = s;
      thread = std::this_thread::get_id();
    });
    now = 1.9;
    log.poll();
    EXPECT_FALSE(got);
    now = 2;
    log.poll();
    // Reading the result here relies on the callback having finished by the time poll() returns.
    EXPECT_EQ(got, status);
    EXPECT_NE(thread, std::this_thread::get_id());
  }
}

TEST(EventLog, EventsKeepTheirParametersInOrderWhileCollecting) {
  test::TempDir dir;
  EventLog log({}, dir.path() / "events.jsonl", [] { return 3.25; });
  log.logEvent("dropped", {{"a", int64_t{1}}});
  EXPECT_EQ(contentOf(log.file()), "");
  log.setAnalyticsCollectionEnabled(true);
  // The keys are deliberately not in alphabetical order, so sorting them would change the expected
  // line.
  log.logEvent("ad_impression",
               {{"z_text", std::string("x")}, {"a_number", 0.5}, {"m_whole", int64_t{7}}});
  EXPECT_EQ(
      contentOf(log.file()),
      R"({"time_ms":3250,"event":"ad_impression","params":{"z_text":"x","a_number":0.5,"m_whole":7}})"
      "\n");
}

}  // namespace
}  // namespace vigil::eventlog
