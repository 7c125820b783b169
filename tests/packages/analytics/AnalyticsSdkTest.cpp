/*
 * Sends events through the analytics SDK into a temporary directory and reads the file back as
 * JSON, one object a line. The clock is a function the test supplies, so the time stamps can be
 * compared exactly. Log capture covers what never reaches the file: events sent too early and
 * writes that fail.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "analytics/AnalyticsSdk.h"
#include "core/Log.h"

namespace vigil::analytics {
namespace {

// A malformed line makes the parser throw, which fails the case. A file that cannot be opened
// gives an empty list, which the caller's size check catches.
std::vector<nlohmann::json> linesOf(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(AnalyticsSdk, EachEventIsOneJsonLineOnceInitialised) {
  // Declared before the SDK, so the directory is removed after the SDK has gone.
  test::TempDir dir;
  double now = 1.5;
  AnalyticsSdk sdk(dir.path() / "analytics.jsonl", [&now] { return now; });
  LogCapture log;
  sdk.addDesignEvent("Early:Event");
  EXPECT_TRUE(log.contains("design event Early:Event before initialising; dropped"));

  sdk.initialize();
  sdk.addDesignEvent("Level:Start:3");
  sdk.addDesignEvent("Score", 2.5);
  sdk.addProgressionEvent(ProgressionStatus::Start, "LevelStartCarMode", "LevelNO", "", 3);
  sdk.addAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, "RewardedVideo:2xCoins", "4");
  now = 2;
  sdk.endSession();

  const auto lines = linesOf(sdk.file());
  // The early event leaves no line: the six are the initialisation, two design events, one
  // progression event, one ad event and the session's end.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], (nlohmann::json{{"time_ms", 1500}, {"event", "initialize"}}));
  EXPECT_EQ(lines[1],
            (nlohmann::json{{"time_ms", 1500}, {"event", "design"}, {"id", "Level:Start:3"}}));
  EXPECT_EQ(lines[2]["value"], 2.5);
  // The empty third part is left out of the list, not written as an empty string. A time of 1.5
  // seconds becomes 1500 ms.
  EXPECT_EQ(lines[3], (nlohmann::json{{"time_ms", 1500},
                                      {"event", "progression"},
                                      {"status", "start"},
                                      {"progression", {"LevelStartCarMode", "LevelNO"}},
                                      {"score", 3}}));
  EXPECT_EQ(lines[4], (nlohmann::json{{"time_ms", 1500},
                                      {"event", "ad"},
                                      {"action", "reward_received"},
                                      {"type", "rewarded_video"},
                                      {"sdk", "RewardedVideo:2xCoins"},
                                      {"placement", "4"}}));
  EXPECT_EQ(lines[5], (nlohmann::json{{"time_ms", 2000}, {"event", "end_session"}}));
}

TEST(AnalyticsSdk, AnUnwritableFileIsReportedOnce) {
  test::TempDir dir;
  // The test does not create the parent directory, so the file cannot be opened. Initialising and
  // two events still give a single message.
  AnalyticsSdk sdk(dir.path() / "missing" / "analytics.jsonl", [] { return 0.0; });
  LogCapture log;
  sdk.initialize();
  sdk.addDesignEvent("A");
  sdk.addDesignEvent("B");
  EXPECT_EQ(log.count("cannot write events to"), 1);
}

}  // namespace
}  // namespace vigil::analytics
