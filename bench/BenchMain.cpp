// Runs the benchmarks, then prints one line per ratio: "ratio: NAME VALUE target T".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "Ratios.h"
#include "core/Log.h"

namespace vigil::bench {

std::vector<Ratio>& ratios() {
  static std::vector<Ratio> all;
  return all;
}

namespace {

// The time per iteration of each benchmark; with repetitions, their median, which one
// disturbed repetition on a busy machine does not move.
class Collector : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> timePerIteration;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        timePerIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        timePerIteration[run.run_name.str()] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace
}  // namespace vigil::bench

int main(int argc, char** argv) {
  using namespace vigil::bench;
  vigil::Log::setConsoleEnabled(false);
  benchmark::Initialize(&argc, argv);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  for (const Ratio& r : ratios()) {
    const auto m = collector.timePerIteration.find(r.measured);
    const auto b = collector.timePerIteration.find(r.baseline);
    if (m == collector.timePerIteration.end() || b == collector.timePerIteration.end()) continue;
    const double value = m->second / b->second;
    if (r.target > 0) {
      std::printf("ratio: %s %.3f target %.2f\n", r.name.c_str(), value, r.target);
    } else {
      std::printf("ratio: %s %.3f target -\n", r.name.c_str(), value);
    }
  }
  benchmark::Shutdown();
  return 0;
}
