#pragma once

#include <string>
#include <vector>

namespace vigil::bench {

// A ratio the benchmark program prints after the run: the time of `measured` over the time of
// `baseline`, both benchmarks of the same run, against a target (0 for none).
struct Ratio {
  std::string name;
  std::string measured;
  std::string baseline;
  double target;
};

std::vector<Ratio>& ratios();

struct RegisterRatio {
  RegisterRatio(std::string name, std::string measured, std::string baseline, double target) {
    ratios().push_back({std::move(name), std::move(measured), std::move(baseline), target});
  }
};

}  // namespace vigil::bench
