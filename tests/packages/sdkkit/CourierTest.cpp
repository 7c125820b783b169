/*
 * Exercises a Courier through two entrances: at, which schedules a step for a time, and deliver,
 * which hands over a notification. Neither runs anything by itself; both wait for poll, which
 * takes the current time as an argument, so the tests need no real clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "sdkkit/Courier.h"

namespace vigil::sdk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Courier, RunsStepsWhenDueInOrderOfTimeThenOfScheduling) {
  Courier courier;
  std::vector<std::string> ran;
  courier.at(2.0, [&] { ran.push_back("late"); });
  courier.at(1.0, [&] { ran.push_back("first"); });
  courier.at(1.0, [&] { ran.push_back("second"); });
  courier.poll(0.9);
  EXPECT_THAT(ran, IsEmpty());
  courier.poll(2.5);
  EXPECT_THAT(ran, ElementsAre("first", "second", "late"));
}

TEST(Courier, StepsScheduledWhilePollingWaitForTheNextPoll) {
  Courier courier;
  int runs = 0;
  courier.at(1.0, [&] {
    ++runs;
    // The inner step is already due at 1.0, yet it must wait for the second poll at the same time.
    // Otherwise a step that reschedules itself for now could keep one poll going forever.
    courier.at(1.0, [&] { ++runs; });
  });
  courier.poll(1.0);
  EXPECT_EQ(runs, 1);
  courier.poll(1.0);
  EXPECT_EQ(runs, 2);
}

TEST(Courier, DeliversOnItsWorkerThreadAndEverythingBeforePollReturns) {
  Courier courier;
  const auto main = std::this_thread::get_id();
  std::vector<std::thread::id> threads;
  courier.at(1.0, [&] {
    courier.deliver([&] {
      // The vector needs no lock here: the worker writes it only during poll, and the test reads
      // it once poll has returned.
      threads.push_back(std::this_thread::get_id());
      // Handed over during a delivery: goes out in the same one.
      courier.deliver([&] { threads.push_back(std::this_thread::get_id()); });
    });
  });
  courier.poll(0.5);
  EXPECT_THAT(threads, IsEmpty());
  courier.poll(1.0);
  ASSERT_EQ(threads.size(), 2u);
  EXPECT_NE(threads[0], main);
  EXPECT_EQ(threads[0], threads[1]);
}

TEST(Courier, NotificationsHandedOverBetweenPollsGoOutAtTheNext) {
  Courier courier;
  int delivered = 0;
  courier.deliver([&] { ++delivered; });
  EXPECT_EQ(delivered, 0);
  courier.poll(0);
  EXPECT_EQ(delivered, 1);
}

}  // namespace
}  // namespace vigil::sdk
