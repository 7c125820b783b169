#pragma once

namespace vigil {

class GameObject;
class Scene;

// A part of the engine that takes a place in the frame (input, physics, animation, navigation,
// rendering, audio). Systems run in the order they were added within each stage.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;

  virtual void beginFrame() {}                  // platform events and input
  virtual void fixedStep(float /*dt*/) {}       // after every fixedUpdate of one fixed step
  virtual void afterUpdate(float /*dt*/) {}     // after every update
  virtual void animate(float /*dt*/) {}         // after delayed calls and routines
  virtual void render() {}                      // after every lateUpdate
  virtual void endFrame() {}                    // after pending destroys
  virtual void objectDestroyed(GameObject&) {}  // before the object is freed
  virtual void sceneActivated(Scene&) {}
  virtual void applicationPause(bool /*paused*/) {}
  virtual void applicationQuit() {}
  // True while something outside the game covers the screen (a full-screen ad): the game's
  // frames stand still, as on a phone, without pause or resume notifications. Such a frame
  // calls heldFrame instead of every other stage but render, so nothing reaches the game; the
  // input system applies the frame's events there, for whatever holds the frames to read.
  virtual bool holdsFrames() const { return false; }
  virtual void heldFrame() {}
};

}  // namespace vigil
