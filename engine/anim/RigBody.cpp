/*
 * Turns the flat bone list of a rig into a tree of child objects. build() goes through the list
 * once, finds or creates each bone's object and notes it by index, so later bones can hang below
 * it. It can run again on a built figure, since bones are matched by name under their parent.
 */
#include "anim/RigBody.h"

#include <utility>
#include <vector>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"

namespace vigil {
namespace {

GameObject* childNamed(GameObject& parent, const std::string& name) {
  for (size_t i = 0; i < parent.childCount(); ++i) {
    if (parent.child(i).name() == name) return &parent.child(i);
  }
  return nullptr;
}

}  // namespace

void RigBody::reflect(ClassBuilder& c) {
  c.field("rig", &RigBody::rig_).field("look", &RigBody::look_);
}

void RigBody::build() {
  if (!rig_) {
    Log::error("RigBody on '" + gameObject().path() + "' has no rig");
    return;
  }
  const Rig::Look* look = look_.empty() ? nullptr : rig_->findLook(look_);
  if (!look_.empty() && !look) {
    Log::error("RigBody on '" + gameObject().path() + "': rig '" + rig_->name() +
               "' has no look '" + look_ + "'");
  }
  const auto& bones = rig_->bones();
  std::vector<GameObject*> made(bones.size(), nullptr);
  for (size_t i = 0; i < bones.size(); ++i) {
    const Rig::Bone& bone = bones[i];
    // A parent's index is lower than its child's, so its entry in `made` is already filled.
    GameObject& parent = bone.parent < 0 ? gameObject() : *made[static_cast<size_t>(bone.parent)];
    GameObject* object = childNamed(parent, bone.name);
    if (!object) {
      object = &parent.scene().createObject(bone.name, &parent);
      object->transform().setLocalPose(bone.position, bone.rotation);
    }
    auto* shape = object->getComponent<BoneShape>();
    if (!shape) shape = &object->addComponent<BoneShape>();
    // The slot name also stands in for a slot the chosen look leaves out.
    std::string material = bone.slot;
    if (look) {
      if (const auto it = look->find(bone.slot); it != look->end()) material = it->second;
    }
    shape->set(bone.shape, bone.size, bone.offset, std::move(material));
    made[i] = object;
  }
}

}  // namespace vigil
