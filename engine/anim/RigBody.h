#pragma once

#include <string>

#include "anim/Rig.h"
#include "core/Asset.h"
#include "core/ClassBuilder.h"
#include "core/Component.h"

namespace vigil {

// Gives its object the bones of a rig as child objects, each with its BoneShape in the
// materials of the chosen look. Bones that are already there (a copy of a built figure) keep
// their pose and only get their shapes refreshed.
class RigBody : public Component {
 public:
  static void reflect(ClassBuilder& c);

  void awake() override { build(); }

  const AssetRef<Rig>& rig() const { return rig_; }
  void setRig(AssetRef<Rig> rig) { rig_ = std::move(rig); }
  const std::string& look() const { return look_; }
  void setLook(std::string look) { look_ = std::move(look); }

  // Makes the missing bones and sets every bone's shape; an empty look uses the slot names as
  // material names, an unknown one logs an error and does the same.
  void build();

 private:
  AssetRef<Rig> rig_;
  std::string look_;
};

}  // namespace vigil
