/*
 * Looks up the name a rig's object must carry to count as a given human bone.
 */
#include "anim/HumanBone.h"

#include <array>

namespace vigil {
namespace {

// Indexed by the enum's value, so both lists must keep the same order.
constexpr std::array<std::string_view, kHumanBoneCount> kNames = {
    "hips",     "spine",         "chest",         "head",      "leftUpperArm", "leftLowerArm",
    "leftHand", "rightUpperArm", "rightLowerArm", "rightHand", "leftUpperLeg", "leftLowerLeg",
    "leftFoot", "rightUpperLeg", "rightLowerLeg", "rightFoot",
};

}  // namespace

std::string_view humanBoneName(HumanBone bone) {
  return kNames[static_cast<size_t>(bone)];
}

}  // namespace vigil
