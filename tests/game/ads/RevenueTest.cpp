/*
 * Checks that paid impressions of the mediation SDK reach the event log as ad_impression events,
 * by showing a rewarded ad and a banner and parsing the log file afterwards.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace vigil::test {
namespace {

TEST_F(AdsFixture, EveryPaidImpressionIsAnAdImpressionEvent) {
  sdk::SdkSettings settings = quickSettings();
  settings.mediation.networkName = "Exchange Nine";
  // Must come out unchanged as the event's value.
  settings.mediation.rewarded.revenue = 0.0125;
  startReady(settings);
  service->ShowRewarded({}, {});
  screen().close();
  service->ShowMaxBanner();
  t.stepSeconds(0.2);

  const auto events = eventsIn(services().eventLog().file());
  ASSERT_EQ(events.size(), 2u);
  const nlohmann::ordered_json rewarded = {{"ad_platform", "AppLovin"},
                                           {"ad_source", "Exchange Nine"},
                                           {"ad_unit_name", "reward-unit"},
                                           {"ad_format", "rewarded"},
                                           {"value", 0.0125},
                                           {"currency", "USD"}};
  EXPECT_EQ(events[0]["event"], "ad_impression");
  // Compared as text, so the order of the keys counts as well as their values.
  EXPECT_EQ(events[0]["params"].dump(), rewarded.dump());
  EXPECT_EQ(events[1]["params"]["ad_format"], "banner");
  EXPECT_EQ(events[1]["params"]["ad_unit_name"], "top-unit");
}

}  // namespace
}  // namespace vigil::test
