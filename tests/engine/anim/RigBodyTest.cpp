/*
 * Builds the humanoid rig in a scene through RigBody and compares the resulting objects with the
 * rig's data. SetUp loads the rig, gives it to a component with the look "hero" and keeps the
 * model object; the tests then search its children by bone name, copy it, or change its look and
 * build again.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "HumanoidFixture.h"
#include "anim/BoneShape.h"

namespace vigil::test {
namespace {

class RigBodies : public HumanoidFixture {
 protected:
  void SetUp() override {
    std::string error;
    rig = content.rig("humanoid", error);
    ASSERT_TRUE(rig) << error;
    t.loadScene("S", [this](Scene& s) {
      auto& body = s.createObject("model").addComponent<RigBody>();
      body.setRig(AssetRef<Rig>(rig));
      body.setLook("hero");
    });
    model = t.engine().find("model");
  }
  // Every object of that name at or below root, depth first.
  static std::vector<GameObject*> named(GameObject& root, const std::string& name) {
    std::vector<GameObject*> out;
    if (root.name() == name) out.push_back(&root);
    for (size_t i = 0; i < root.childCount(); ++i) {
      for (GameObject* g : named(root.child(i), name)) out.push_back(g);
    }
    return out;
  }

  std::shared_ptr<const Rig> rig;
  GameObject* model = nullptr;
};

TEST_F(RigBodies, BuildEveryBoneWithItsShapeAndTheLooksMaterial) {
  const Rig::Look& hero = *rig->findLook("hero");
  for (const Rig::Bone& bone : rig->bones()) {
    SCOPED_TRACE(bone.name);
    const auto found = named(*model, bone.name);
    ASSERT_EQ(found.size(), 1u);
    const GameObject& object = *found[0];
    // A negative parent index marks a root bone, which hangs directly on the model object.
    const std::string parent =
        bone.parent < 0 ? "model" : rig->bones()[static_cast<size_t>(bone.parent)].name;
    EXPECT_EQ(object.parent()->name(), parent);
    EXPECT_EQ(object.transform().localPosition(), bone.position);
    const auto* shape = object.getComponent<BoneShape>();
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->shape(), bone.shape);
    EXPECT_EQ(shape->size(), bone.size);
    EXPECT_EQ(shape->offset(), bone.offset);
    EXPECT_EQ(shape->material(), hero.at(bone.slot));
  }
}

// The copy brings along the bones already built under the model. Building them a second time would
// give two objects named leftFoot, and sharing them would give the same pointer.
TEST_F(RigBodies, ACopyOfABuiltFigureHasOneSetOfBonesOfItsOwn) {
  GameObject& copy = t.engine().instantiate(*model);
  t.step();
  EXPECT_EQ(named(copy, "leftFoot").size(), 1u);
  EXPECT_NE(named(copy, "leftFoot")[0], named(*model, "leftFoot")[0]);
}

TEST_F(RigBodies, AnotherLookChangesOnlyTheMaterials) {
  auto* body = model->getComponent<RigBody>();
  const Vec3 before = named(*model, "head")[0]->transform().localPosition();
  body->setLook("gunman");
  body->build();
  // This pointer is read again after the next build, so a rebuild has to update the existing
  // shapes and not replace them.
  const auto* head = named(*model, "head")[0]->getComponent<BoneShape>();
  EXPECT_EQ(head->material(), rig->findLook("gunman")->at("skin"));
  EXPECT_EQ(named(*model, "head")[0]->transform().localPosition(), before);

  // An unknown look is logged, and the build still goes on, with the slot name "skin" as the
  // material.
  body->setLook("clown");
  body->build();
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "has no look 'clown'"));
  EXPECT_EQ(head->material(), "skin") << "without a look the slot names the material";
}

}  // namespace
}  // namespace vigil::test
