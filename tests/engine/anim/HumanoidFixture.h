#pragma once

#include <gtest/gtest.h>

#include <string>

#include "AnimKit.h"
#include "TestApp.h"
#include "anim/AnimationContent.h"
#include "anim/Animator.h"
#include "anim/RigBody.h"
#include "core/Engine.h"

namespace vigil::test {

// Figures of the game's humanoid rig with controllers from the game's content, stepped at
// 1/60 s.
class HumanoidFixture : public ::testing::Test {
 protected:
  // A figure named `name` at `position`, its animator playing `controller` from the next frame.
  Animator& figure(const std::string& name, const std::string& controller,
                   Vec3 position = {0, 0, 0}) {
    std::string error;
    auto rig = content.rig("humanoid", error);
    EXPECT_TRUE(rig) << error;
    auto c = content.controller(controller, error);
    EXPECT_TRUE(c) << error;
    // Set up while inactive, as a scene file would before the figure wakes.
    GameObject& model = t.engine().createObject(name);
    model.setActive(false);
    model.transform().setPosition(position);
    model.addComponent<RigBody>().setRig(AssetRef<Rig>(rig));
    auto& animator = model.addComponent<Animator>();
    animator.setController(AssetRef<AnimatorController>(c));
    model.setActive(true);
    return animator;
  }
  // A bone's position in its figure's own frame.
  static Vec3 local(Animator& a, HumanBone bone) {
    return a.transform().inverseTransformPoint(a.boneTransform(bone)->position());
  }

  TestApp t;
  AnimationContent content{contentDir() / "anim"};
};

}  // namespace vigil::test
