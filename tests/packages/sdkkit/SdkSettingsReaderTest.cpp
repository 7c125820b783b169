/*
 * Checks how the ad settings are turned from JSON text into an SdkSettings value, first from a
 * string and then from a file on disk. Both routes return a result holding the settings and an
 * error text, where an empty error means success. The tests pin the accepted values, the wording
 * of each complaint and the defaults that stand when a setting is left out or refused.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempDir.h"
#include "sdkkit/SdkSettingsReader.h"

namespace vigil::sdk {
namespace {

TEST(SdkSettingsReader, ReadsEverySettingAndKeepsDefaultsForTheRest) {
  const auto r = SdkSettingsReader::parse(R"({
    "seed": 7,
    "units": {"InterstitialID": "inter-1"},
    "mediation": {"sdkKey": "k", "initLatency": 2, "neverInitialises": true,
                  "networkName": "Net", "rewardSeconds": 3, "duplicateReward": true,
                  "rewardAfterClose": true, "closeButtonDelay": 4,
                  "rewarded": {"fillRate": 0.5, "loadLatency": 0.25, "displayFails": true,
                               "revenue": 0.02}},
    "adnetwork": {"startLatency": 0.1, "closeButtonDelay": 2, "banner": {"fillRate": 0}},
    "eventlog": {"dependencyStatus": "Missing", "checkLatency": 1.5},
    "viewer": {"closeAfter": -1}})",
                                          "ads.json");
  // Stops here on failure, since the lookup in units below would throw if the text had not been
  // read.
  ASSERT_EQ(r.error, "");
  const SdkSettings& s = r.settings;
  EXPECT_EQ(s.seed, 7u);
  EXPECT_EQ(s.units.at("InterstitialID"), "inter-1");
  EXPECT_EQ(s.mediation.sdkKey, "k");
  EXPECT_EQ(s.mediation.initLatency, 2);
  EXPECT_TRUE(s.mediation.neverInitialises);
  EXPECT_EQ(s.mediation.networkName, "Net");
  EXPECT_EQ(s.mediation.rewardSeconds, 3);
  EXPECT_TRUE(s.mediation.duplicateReward);
  EXPECT_TRUE(s.mediation.rewardAfterClose);
  EXPECT_EQ(s.mediation.closeButtonDelay, 4);
  EXPECT_EQ(s.mediation.rewarded.fillRate, 0.5);
  EXPECT_EQ(s.mediation.rewarded.loadLatency, 0.25);
  EXPECT_TRUE(s.mediation.rewarded.displayFails);
  EXPECT_EQ(s.mediation.rewarded.revenue, 0.02);
  // The text says nothing about interstitials, so the value is compared with a freshly built
  // Format; the test stays right if the default changes.
  EXPECT_EQ(s.mediation.interstitial.fillRate, SdkSettings::Format{}.fillRate);
  // 0.1 has no exact binary form, so this exact comparison also shows that the value is kept in
  // double precision.
  EXPECT_EQ(s.adNetwork.startLatency, 0.1);
  EXPECT_EQ(s.adNetwork.closeButtonDelay, 2);
  // Zero is the lower end of the permitted 0 to 1 range and has to be accepted.
  EXPECT_EQ(s.adNetwork.banner.fillRate, 0);
  EXPECT_EQ(s.eventLog.dependencyStatus, DependencyStatus::Missing);
  EXPECT_EQ(s.eventLog.checkLatency, 1.5);
  // -1 is accepted although it is negative, while the next test shows -2 being refused.
  EXPECT_EQ(s.viewer.closeAfter, -1);
}

// Each message gives the file, then the dotted path of the setting, then the problem. Text that is
// not JSON has no setting to name, so it gets a line and column instead: "oops" follows two spaces
// on the third line, hence 3:3. Misspelt names are errors too, even when only the case differs, as
// in fillrate.
TEST(SdkSettingsReader, NamesTheFileTheSettingAndTheProblem) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {
           Case{"{\n  \"seed\": 1,\n  oops}", "ads.json:3:3: not JSON: syntax error"},
           Case{"[1, 2]", "ads.json: the settings must be one JSON object"},
           Case{R"({"mediaton": {}})", "ads.json: mediaton: is not a setting here"},
           Case{R"({"mediation": {"rewarded": {"fillrate": 1}}})",
                "ads.json: mediation.rewarded.fillrate: is not a setting here"},
           Case{R"({"mediation": {"rewarded": {"fillRate": 1.5}}})",
                "ads.json: mediation.rewarded.fillRate: must be a number from 0 to 1, got 1.5"},
           Case{R"({"mediation": {"initLatency": "soon"}})",
                "ads.json: mediation.initLatency: must be a number of seconds"},
           Case{R"({"mediation": {"neverInitialises": 1}})",
                "ads.json: mediation.neverInitialises: must be true or false, got 1"},
           Case{R"({"mediation": {"interstitial": 3}})",
                "ads.json: mediation.interstitial: must be an object"},
           Case{R"({"eventlog": {"dependencyStatus": "Fine"}})",
                "ads.json: eventlog.dependencyStatus: must be one of Available, Missing"},
           Case{R"({"units": {"BannerID": 5}})", "ads.json: units.BannerID: must be a text"},
           Case{R"({"seed": -3})", "ads.json: seed: must be a whole number"},
           Case{R"({"viewer": {"closeAfter": -2}})", "ads.json: viewer.closeAfter: must be"},
       }) {
    const auto r = SdkSettingsReader::parse(c.text, "ads.json");
    // rfind from position 0 can match only at the very start, so this is a prefix test. It lets a
    // case such as closeAfter leave the rest of the message open.
    EXPECT_EQ(r.error.rfind(c.message, 0), 0u) << c.text << "\n  gave: " << r.error;
    // A refused value must not leak into the settings: after the 1.5 case the fill rate is still
    // the default.
    EXPECT_EQ(r.settings.mediation.rewarded.fillRate, SdkSettings::Format{}.fillRate);
  }
}

TEST(SdkSettingsReader, ReadsFilesAndSaysWhichOneCannotBeRead) {
  test::TempDir dir;
  const auto file = dir.path() / "ads.json";
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // readFile opens it.
  std::ofstream(file) << R"({"mediation": {"initLatency": 3}})";
  const auto good = SdkSettingsReader::readFile(file);
  EXPECT_EQ(good.error, "");
  EXPECT_EQ(good.settings.mediation.initLatency, 3);

  const auto missing = SdkSettingsReader::readFile(dir.path() / "none.json");
  EXPECT_NE(
      missing.error.find("cannot read the ad settings " + (dir.path() / "none.json").string()),
      std::string::npos)
      << missing.error;

  // One byte over the limit, replacing the earlier content. Spaces alone are not JSON either, so
  // the expected message shows that the size is judged before the text is parsed.
  std::ofstream(file) << std::string(SdkSettingsReader::maxFileSize + 1, ' ');
  EXPECT_NE(SdkSettingsReader::readFile(file).error.find("larger than"), std::string::npos);
}

}  // namespace
}  // namespace vigil::sdk
