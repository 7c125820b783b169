#pragma once

#include <string_view>

namespace vigil {

// The bones of a humanoid rig. Each is a descendant object of the animator with the name
// humanBoneName gives, so any rig that uses these names is a humanoid.
enum class HumanBone {
  Hips,
  Spine,
  Chest,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::RightFoot) + 1;

// "hips", "leftUpperArm", "rightFoot", ...
std::string_view humanBoneName(HumanBone bone);

}  // namespace vigil
