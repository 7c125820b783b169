/*
 * Loads small scenes and checks what a DrawList picks from them for one camera or shadow pass.
 * Renderers are first gathered with addMeshRenderers or addRigs, and select then fills the
 * fixture's pass with instance data and with runs that point into it. The tests read that pass for
 * grouping, culling, order, placement and colour. Gathering has to come after the scene is loaded
 * and before select, because the list is filled from the objects alive at that moment.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "TestApp.h"
#include "anim/BoneShape.h"
#include "render/Camera.h"
#include "render/DrawList.h"
#include "render/MaterialNames.h"
#include "render/MeshRenderer.h"
#include "render/RigRenderer.h"

namespace vigil {
namespace {

std::shared_ptr<Material> material(Color color, TexturePattern pattern = TexturePattern::None,
                                   bool transparent = false) {
  auto m = std::make_shared<Material>();
  m->color = color;
  m->pattern = pattern;
  m->transparent = transparent;
  return m;
}

// Returns the new component so that a test can go on to change its size, layer or shadow setting.
// Material i goes into slot i, and an empty list leaves the slots as the component made them.
// Names may repeat, as the tests never look these objects up by name.
MeshRenderer& shape(Scene& s, const char* name, MeshShape mesh, Vec3 position,
                    std::vector<std::shared_ptr<Material>> materials) {
  GameObject& o = s.createObject(name);
  o.transform().setPosition(position);
  auto& r = o.addComponent<MeshRenderer>();
  r.mesh = mesh;
  for (size_t i = 0; i < materials.size(); ++i) r.setMaterial(i, materials[i]);
  return r;
}

// Everything in front of a camera at the origin looking along +z.
Frustum view() {
  // glm::perspective looks down -z, so the scale by -1 flips z first: a point at z = 10 becomes
  // -10 and is in view, while one at z = -10 ends up behind the camera.
  const Mat4 projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 500.0f);
  return Frustum(projection * glm::scale(Mat4(1.0f), Vec3(1, 1, -1)));
}

// The list is built from the mesh library, so meshes has to stay declared before it. One pass is
// reused by repeated select calls within a test.
class DrawListTest : public testing::Test {
 protected:
  test::TestApp app;
  MeshLibrary meshes;
  DrawList list{meshes};
  DrawList::Pass pass;
};

TEST_F(DrawListTest, ShapesSharingMeshAndPatternDrawAsOneInstancedRun) {
  const auto red = material({1, 0, 0, 1}), green = material({0, 1, 0, 1});
  const auto bricks = material({1, 1, 1, 1}, TexturePattern::Bricks);
  app.loadScene("City", [&](Scene& s) {
    for (int i = 0; i < 300; ++i) {
      shape(s, "b", MeshShape::Box, Vec3(i % 20, i / 20, 50), {i % 2 ? red : green});
    }
    for (int i = 0; i < 10; ++i) shape(s, "w", MeshShape::Box, Vec3(i, 0, 40), {bricks});
    for (int i = 0; i < 5; ++i) shape(s, "s", MeshShape::Sphere, Vec3(i, 2, 30), {red});
    // Sides red, top and bottom in bricks: two runs of the box's index list.
    shape(s, "two", MeshShape::Box, Vec3(0, 0, 20), {red, bricks});
  });
  list.addMeshRenderers();
  list.select(view(), -1, Vec3(0), false, pass);

  // The box with two materials counts twice, once for each part of its index list, which makes 317
  // instances from 316 objects.
  ASSERT_EQ(pass.instances.size(), 300u + 10u + 5u + 2u);
  std::map<std::pair<MeshShape, TexturePattern>, uint32_t> perKind;
  // Runs are summed by shape and pattern, without regard to which part of the mesh they draw. The
  // 300 plain boxes and the red sides of the last box therefore make 301, and the 10 brick boxes
  // and its brick top and bottom make 11.
  for (const DrawRun& run : pass.runs)
    perKind[{run.key.mesh.shape, run.key.pattern}] += run.instanceCount;
  EXPECT_EQ(pass.runs.size(),
            5u);  // plain boxes, whole; boxes' sides; brick boxes; brick tops; spheres
  EXPECT_EQ((perKind[{MeshShape::Box, TexturePattern::None}]), 301u);
  EXPECT_EQ((perKind[{MeshShape::Box, TexturePattern::Bricks}]), 11u);
  EXPECT_EQ((perKind[{MeshShape::Sphere, TexturePattern::None}]), 5u);
  // The colours ride along with the instances, so both colours share the plain boxes' run.
  int reds = 0;
  for (const InstanceData& i : pass.instances) reds += i.color == Vec4(1, 0, 0, 1);
  // Odd values of i gave 150 red boxes; the five spheres and the sides of the two-material box add
  // six more.
  EXPECT_EQ(reds, 150 + 5 + 1);
}

TEST_F(DrawListTest, PassesLeaveOutWhatTheyCannotSeeOrShouldNotCast) {
  app.loadScene("S", [&](Scene& s) {
    shape(s, "front", MeshShape::Box, Vec3(0, 0, 10), {});
    shape(s, "behind", MeshShape::Box, Vec3(0, 0, -10), {});
    shape(s, "layered", MeshShape::Box, Vec3(1, 0, 10), {}).gameObject().setLayer(5);
    shape(s, "noShadow", MeshShape::Box, Vec3(2, 0, 10), {}).castShadows = false;
    shape(s, "glass", MeshShape::Box, Vec3(3, 0, 10), {material({1, 1, 1, 0.5f}, {}, true)});
  });
  list.addMeshRenderers();
  // Each call selects again from the same gathered list into the same pass, so the falling counts
  // also show that select replaces the earlier result instead of adding to it.
  const auto count = [&](int mask, bool casters) {
    list.select(view(), mask, Vec3(0), casters, pass);
    return pass.instances.size();
  };
  // Of the five boxes, the one behind the camera drops out. Clearing bit 5 of the mask then
  // removes the one on layer 5. With every layer back and casters asked for, the one with
  // castShadows off and the glass one go, leaving two.
  EXPECT_EQ(count(-1, false), 4u);
  EXPECT_EQ(count(~(1 << 5), false), 3u);
  EXPECT_EQ(count(-1, true), 2u);
}

// The solid box lies between the glass shapes in depth, so sorting everything by distance alone
// would fail here. The glass sphere lies between two glass boxes, so gathering transparent shapes
// by mesh would fail too.
TEST_F(DrawListTest, TransparentShapesComeLastFarthestFirst) {
  const auto glass = material({0.5f, 0.8f, 1, 0.4f}, {}, true);
  app.loadScene("S", [&](Scene& s) {
    shape(s, "near", MeshShape::Box, Vec3(0, 0, 5), {glass});
    shape(s, "solid", MeshShape::Box, Vec3(0, 0, 30), {});
    shape(s, "far", MeshShape::Box, Vec3(0, 0, 40), {glass});
    shape(s, "middle", MeshShape::Sphere, Vec3(0, 0, 20), {glass});
  });
  list.addMeshRenderers();
  list.select(view(), -1, Vec3(0), false, pass);
  ASSERT_EQ(pass.instances.size(), 4u);
  EXPECT_FALSE(pass.instances[0].color.a < 1);
  std::vector<float> depths;
  // Column 3 of the model matrix is the translation, and with the eye at the origin looking along
  // +z its z is the distance in view.
  for (size_t i = 1; i < 4; ++i) depths.push_back(pass.instances[i].model[3].z);
  EXPECT_EQ(depths, (std::vector<float>{40, 20, 5}));
  // The one opaque instance holds index 0, so a run that starts later must be transparent, and the
  // run that starts there must not be.
  for (const DrawRun& run : pass.runs) EXPECT_EQ(run.key.transparent, run.firstInstance > 0);
}

TEST_F(DrawListTest, InstancesPlaceTheSizedShapeOnItsObject) {
  app.loadScene("S", [&](Scene& s) {
    MeshRenderer& r = shape(s, "b", MeshShape::Box, Vec3(3, 1, 20), {});
    r.size = Vec3(2, 4, 6);
    r.center = Vec3(0, 2, 0);
    r.transform().setEulerAngles(Vec3(0, 90, 0));
    r.transform().setLocalScale(Vec3(2));
  });
  list.addMeshRenderers();
  list.select(view(), -1, Vec3(0), false, pass);
  ASSERT_EQ(pass.instances.size(), 1u);
  const Mat4& m = pass.instances[0].model;
  // The unit box's +x+y+z corner: size (1, 2, 3) off the centre, which sits 2 up, all doubled
  // by the object's scale and turned a quarter about y (+x goes to -z, +z to +x).
  const Vec3 corner(m * Vec4(0.5f, 0.5f, 0.5f, 1));
  // In numbers, the corner is (1, 4, 3) with the centre added, (2, 8, 6) after scaling and (6, 8,
  // -2) after the turn. Adding the object's position (3, 1, 20) gives (9, 9, 18).
  EXPECT_NEAR(corner.x, 3 + 6, 1e-4f);
  EXPECT_NEAR(corner.y, 1 + 4 + 4, 1e-4f);
  EXPECT_NEAR(corner.z, 20 - 2, 1e-4f);
}

TEST_F(DrawListTest, RigsDrawEachBoneShapeInItsNamedOrOverridingMaterial) {
  const auto skin = material({0.9f, 0.7f, 0.6f, 1}), flash = material({1, 1, 1, 1});
  // The source answers for one name. For others it returns null and fills in the error, which is
  // how the arm below comes to be drawn in the fallback material.
  MaterialNames::setSource([&](const std::string& name, std::string& error) {
    if (name == "skin") return std::shared_ptr<const Material>(skin);
    error = "unknown";
    return std::shared_ptr<const Material>();
  });
  RigRenderer* rig = nullptr;
  app.loadScene("S", [&](Scene& s) {
    GameObject& root = s.createObject("Figure");
    root.transform().setPosition(Vec3(0, 0, 10));
    rig = &root.addComponent<RigRenderer>();
    GameObject& hips = s.createObject("hips", &root);
    hips.addComponent<BoneShape>().set(ShapeKind::Box, Vec3(0.3f, 0.2f, 0.2f), Vec3(0), "skin");
    GameObject& head = s.createObject("head", &hips);
    head.transform().setLocalPosition(Vec3(0, 0.6f, 0));
    head.addComponent<BoneShape>().set(ShapeKind::Sphere, Vec3(0.25f), Vec3(0, 0.1f, 0), "skin");
    GameObject& arm = s.createObject("arm", &hips);
    arm.addComponent<BoneShape>().set(ShapeKind::Capsule, Vec3(0.1f, 0.6f, 0), Vec3(0), "nope");
  });
  list.addRigs();
  list.select(view(), -1, Vec3(0), false, pass);
  ASSERT_EQ(pass.instances.size(), 3u);
  // One instance per shape is enough here, since the three bones use three different shapes. The
  // pointers lead into pass.instances, so they must not be used after the next select.
  std::map<MeshShape, const InstanceData*> byShape;
  for (const DrawRun& run : pass.runs)
    byShape[run.key.mesh.shape] = &pass.instances[run.firstInstance];
  EXPECT_EQ(byShape[MeshShape::Sphere]->color, Vec4(0.9f, 0.7f, 0.6f, 1));
  // The head sits 0.6 above the hips and its sphere another 0.1 above the head, with root and hips
  // at height 0.
  EXPECT_NEAR(byShape[MeshShape::Sphere]->model[3].y, 0.7f, 1e-5f);
  const Color fallback = Material::fallback().color;
  EXPECT_EQ(byShape[MeshShape::Capsule]->color, Vec4(fallback.r, fallback.g, fallback.b, 1));
  EXPECT_TRUE(app.log().contains(LogLevel::Error, "cannot draw in material 'nope'"));

  rig->overrideMaterial = AssetRef<Material>(flash);
  // The list is emptied before the rig is gathered again, so its bones are not listed twice. The
  // override replaces both the named skin and the fallback on the arm.
  list.clear();
  list.addRigs();
  list.select(view(), -1, Vec3(0), false, pass);
  for (const InstanceData& i : pass.instances) EXPECT_EQ(i.color, Vec4(1));
}

}  // namespace
}  // namespace vigil
