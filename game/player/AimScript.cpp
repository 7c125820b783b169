/*
 * Finds the forearm bone once at start, then re-aims it after each frame's animation.
 */
#include "player/AimScript.h"

#include "anim/HumanBone.h"
#include "core/ClassBuilder.h"
#include "core/Transform.h"
#include "math/Rotation.h"

namespace vigil::game {

void AimScript::reflect(ClassBuilder& c) {
  c.field("Target", &AimScript::Target).field("Offset", &AimScript::Offset);
}

void AimScript::start() {
  anim = gameObject().getComponent<Animator>();
  // Without an animator or that bone, chest stays null and lateUpdate does nothing.
  const Transform* bone = anim ? anim->boneTransform(HumanBone::RightLowerArm) : nullptr;
  chest = bone ? &bone->gameObject() : nullptr;
}

void AimScript::lateUpdate() {
  if (!Target || !chest) return;
  Transform& bone = chest->transform();
  // The look-at replaces the rotation, so Offset is applied afresh each frame and never builds up.
  bone.lookAt(Target->transform().position());
  bone.setRotation(bone.rotation() * Rotation::fromEuler(Offset));
}

}  // namespace vigil::game
