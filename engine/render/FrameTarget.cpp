/*
 * Manages the OpenGL framebuffers behind an off-screen picture. begin() binds the drawing side,
 * finish() resolves it into the reading side, and present() and readPixels() use only the reading
 * side, so they must come after finish(). Without multisampling both sides are the same
 * framebuffer and finish() has nothing to do. A GL context must be current for all of this,
 * including destruction.
 */
#include "render/FrameTarget.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace vigil {
namespace {

// Leaves the new renderbuffer bound; the caller attaches it and owns it.
GLuint storage(GLenum format, int samples, int width, int height) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  if (samples > 1) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  }
  return buffer;
}

// Tests whichever framebuffer is bound now, so it must run before another one is bound.
void check(const char* what) {
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(std::string("the ") + what + " frame buffer is incomplete (status " +
                             std::to_string(status) + ")");
  }
}

}  // namespace

FrameTarget::~FrameTarget() {
  release();
}

void FrameTarget::release() {
  // Without multisampling both names are equal, and the single framebuffer is deleted by the next
  // line alone.
  if (drawFramebuffer_ != readFramebuffer_) glDeleteFramebuffers(1, &drawFramebuffer_);
  glDeleteFramebuffers(1, &readFramebuffer_);
  glDeleteRenderbuffers(3, renderbuffers_);
  // Zeroed names make a repeated release harmless, since GL ignores name 0 when deleting, and they
  // make begin() allocate again.
  drawFramebuffer_ = readFramebuffer_ = 0;
  std::memset(renderbuffers_, 0, sizeof(renderbuffers_));
}

void FrameTarget::allocate() {
  const bool multisampled = samples_ > 1;
  glGenFramebuffers(1, &readFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, readFramebuffer_);
  renderbuffers_[0] = storage(GL_RGBA8, 1, width_, height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                            renderbuffers_[0]);
  if (multisampled) {
    // Checked here because the multisampled framebuffer is bound next.
    check("resolved");
    glGenFramebuffers(1, &drawFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    renderbuffers_[1] = storage(GL_RGBA8, samples_, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              renderbuffers_[1]);
  } else {
    drawFramebuffer_ = readFramebuffer_;
  }
  // Depth goes to the framebuffer bound last, which is the one drawn into. The resolved one needs
  // none, as finish() copies colour only.
  renderbuffers_[2] = storage(GL_DEPTH_COMPONENT24, samples_, width_, height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                            renderbuffers_[2]);
  check(multisampled ? "multisampled" : "frame");
}

void FrameTarget::begin(int width, int height) {
  if (width != width_ || height != height_ || !readFramebuffer_) {
    release();
    width_ = width;
    height_ = height;
    allocate();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  glViewport(0, 0, width_, height_);
}

void FrameTarget::finish() {
  if (drawFramebuffer_ == readFramebuffer_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, readFramebuffer_);
  // Source and target rectangles have the same size, as GL requires when resolving samples.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void FrameTarget::present(int windowWidth, int windowHeight, int x, int y) const {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  // A scissor left on would clip both the clear and the copy.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
  glBlitFramebuffer(0, 0, width_, height_, x, y, x + width_, y + height_, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> FrameTarget::readPixels() const {
  const auto row = static_cast<size_t>(width_) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height_));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> topDown(bottomUp.size());
  for (size_t y = 0; y < static_cast<size_t>(height_); ++y) {
    // GL returns the bottom row first, so rows are swapped: with a height of 3, output row 0 comes
    // from row 2.
    std::memcpy(&topDown[y * row], &bottomUp[(static_cast<size_t>(height_) - 1 - y) * row], row);
  }
  return topDown;
}

}  // namespace vigil
