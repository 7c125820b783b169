#pragma once

#include <sys/types.h>

#include <string>

namespace vigil::test {

// A private virtual X server for tests and benchmarks that need a window: started on a display
// number it picks itself (-displayfd), with DISPLAY pointed at it, and stopped again. Mesa draws
// with its software renderer there, so no graphics card is needed.
class XvfbDisplay {
 public:
  explicit XvfbDisplay(int width = 1280, int height = 720);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // Whether Xvfb is installed; when not, `problem` says so and nothing was started.
  bool installed() const { return installed_; }
  // Whether the server runs; when not, `problem` says why.
  bool running() const { return pid_ > 0; }
  const std::string& problem() const { return problem_; }

 private:
  pid_t pid_ = -1;
  bool installed_ = false;
  std::string problem_;
};

}  // namespace vigil::test
