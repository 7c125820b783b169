#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace vigil {

// The off-screen picture a frame is drawn into: multisampled when asked, resolved into a plain
// colour buffer that is shown, saved as a screenshot and kept until the next frame.
class FrameTarget {
 public:
  explicit FrameTarget(int samples) : samples_(samples) {}
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Binds the target for drawing at this size, reallocating when the size changed.
  void begin(int width, int height);
  // Makes the drawn picture readable (resolves the samples).
  void finish();
  // Copies the picture into the current window's framebuffer at (x, y), the rest black.
  void present(int windowWidth, int windowHeight, int x, int y) const;
  // The last finished picture, RGBA rows from the top.
  std::vector<uint8_t> readPixels() const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void release();
  void allocate();

  int samples_;
  int width_ = 0;
  int height_ = 0;
  GLuint drawFramebuffer_ = 0;  // the multisampled one, or the resolved one itself
  GLuint readFramebuffer_ = 0;
  GLuint renderbuffers_[3] = {0, 0, 0};
};

}  // namespace vigil
