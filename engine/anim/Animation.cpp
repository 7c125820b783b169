/*
 * Keeps the list of registered animators and steps them once per animate call. Each animator
 * stores its system and its list index, so remove needs no search and only blanks the slot. The
 * next animate closes the blanks before it starts, which keeps indices steady while animators come
 * and go during a pass.
 */
#include "anim/Animation.h"

#include "anim/Animator.h"
#include "anim/BoneShape.h"
#include "anim/RigBody.h"
#include "core/Log.h"
#include "scene_io/ComponentRegistry.h"

namespace vigil {
namespace {

Animation* currentAnimation = nullptr;

}  // namespace

Animation::Animation() {
  if (currentAnimation) Log::error("a second animation system was created while one exists");
  currentAnimation = this;
}

Animation::~Animation() {
  // An animator may outlive the system; with its pointer cleared it can be added to another one.
  for (Animator* a : animators_) {
    if (a) a->system_ = nullptr;
  }
  // A newer system may have taken over as current and must stay so.
  if (currentAnimation == this) currentAnimation = nullptr;
}

Animation* Animation::current() {
  return currentAnimation;
}

void Animation::registerComponents(ComponentRegistry& registry) {
  registry.add<Animator>("Animator");
  registry.add<RigBody>("RigBody");
  registry.add<BoneShape>("BoneShape");
}

void Animation::add(Animator& animator) {
  if (animator.system_) return;
  animator.system_ = this;
  animator.slot_ = animators_.size();
  animators_.push_back(&animator);
}

void Animation::remove(Animator& animator) {
  if (animator.system_ != this) return;
  animators_[animator.slot_] = nullptr;
  animator.system_ = nullptr;
  holes_ = true;
}

void Animation::closeHoles() {
  std::erase(animators_, nullptr);
  for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->slot_ = i;
  holes_ = false;
}

void Animation::animate(float dt) {
  if (holes_) closeHoles();
  // Animators enabled by an event wait for the next frame.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    if (Animator* a = animators_[i]) a->animate(dt);
  }
}

}  // namespace vigil
