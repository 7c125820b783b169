/*
 * Checks that log lines written by four threads at once are neither lost nor mixed into each
 * other.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/Log.h"

namespace vigil {
namespace {

TEST(Log, LinesFromManyThreadsArriveWhole) {
  Log::setConsoleEnabled(false);
  LogCapture capture;
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w) {
    writers.emplace_back([w] {
      for (int i = 0; i < 500; ++i) Log::info("writer " + std::to_string(w) + " line");
    });
  }
  // Counting has to wait until the writers finish; 4 x 500 lines make 2000.
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(capture.entries().size(), 2000u);
  for (int w = 0; w < 4; ++w)
    EXPECT_EQ(capture.count("writer " + std::to_string(w) + " line"), 500);
}

}  // namespace
}  // namespace vigil
