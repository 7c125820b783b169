/*
 * Builds scenes from two prefab files, Enemy and Squad, where Squad nests two Enemy instances. The
 * tests follow a template from its file into copies: overrides and additions change a copy,
 * references inside it point to the copy's own objects, and the template stays unchanged in the
 * engine's limbo scene. The last test takes the template from an asset field and copies it with
 * Engine::instantiate instead of through a scene file.
 */
#include <gtest/gtest.h>

#include "SceneIoFixture.h"

namespace vigil::test {
namespace {

class Prefabs : public SceneIoTest {
 protected:
  void SetUp() override {
    // Paths inside a prefab start at its root's name, so the gun is "Enemy/Gun" whatever an
    // instance is called later.
    write("prefabs/Enemy.json", R"({"object": {
      "name": "Enemy", "tag": "Enemy",
      "components": [{"class": "Stats", "hp": 30},
                     {"class": "Follower", "target": "Enemy/Gun", "stats": "Enemy"}],
      "children": [{"name": "Gun", "components": [{"class": "Stats", "title": "gun"}]}]}})");
    // Bravo's override key still begins with "Enemy", the template's root name, although the
    // instance is renamed.
    write("prefabs/Squad.json", R"({"object": {"name": "Squad", "children": [
      {"prefab": "Enemy", "name": "Alpha"},
      {"prefab": "Enemy", "name": "Bravo",
       "overrides": {"Enemy/Gun": {"components": [{"class": "Stats", "title": "rifle"}]}}}]}})");
  }
};

TEST_F(Prefabs, InstancesCopyTheTemplateWithOverridesAndAdditions) {
  // E2 uses both ways to touch components: "overrides" edits the Stats the template already has,
  // while the instance's own "components" list adds a second one.
  write("scenes/S.json", R"({"objects": [
    {"name": "Enemies", "children": [
      {"prefab": "Enemy", "name": "E1", "position": [1, 0, 0]},
      {"prefab": "Enemy", "name": "E2", "tag": "Boss",
       "overrides": {
         "Enemy": {"components": [{"class": "Stats", "hp": 300}]},
         "Enemy/Gun": {"name": "BigGun", "active": false,
                       "components": [{"class": "Stats", "title": "cannon"}]}},
       "components": [{"class": "Stats", "hp": 1}],
       "children": [{"name": "Hat"}]}]}
  ]})");
  ASSERT_TRUE(load("S"));

  GameObject& e1 = find("Enemies/E1");
  EXPECT_EQ(e1.tag(), "Enemy");
  EXPECT_EQ(e1.transform().localPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(e1.getComponent<Stats>()->hp, 30);
  EXPECT_EQ(component<Stats>("Enemies/E1/Gun").title, "gun");
  EXPECT_EQ(e1.getComponent<Follower>()->target.get(), &find("Enemies/E1/Gun"))
      << "references inside the prefab point into this copy";
  // The file says "Enemy", yet the reference reaches this root, now named E1.
  EXPECT_EQ(e1.getComponent<Follower>()->stats.get(), e1.getComponent<Stats>());

  GameObject& e2 = find("Enemies/E2");
  EXPECT_EQ(e2.tag(), "Boss");
  const auto stats = e2.getComponents<Stats>();
  ASSERT_EQ(stats.size(), 2u);
  // The template's component comes first with the overridden 300, then the added one with 1.
  EXPECT_EQ(stats[0]->hp, 300);
  EXPECT_EQ(stats[1]->hp, 1);
  EXPECT_EQ(t.engine().find("Enemies/E2/Gun"), nullptr);
  GameObject& bigGun = find("Enemies/E2/BigGun");
  EXPECT_FALSE(bigGun.activeSelf());
  EXPECT_EQ(bigGun.getComponent<Stats>()->title, "cannon");
  // The reference was written as "Enemy/Gun" and survives the override that renames that object to
  // BigGun.
  EXPECT_EQ(e2.getComponent<Follower>()->target.get(), &bigGun);
  ASSERT_EQ(e2.childCount(), 2u);
  // Added children come after the template's own: BigGun is child 0 and Hat is child 1.
  EXPECT_EQ(e2.child(1).name(), "Hat");

  std::string unused;
  const auto enemy = folder().assets().find<Prefab>("Enemy", unused);
  ASSERT_TRUE(enemy && enemy->root());
  EXPECT_EQ(&enemy->root()->scene(), &t.engine().limbo());
  EXPECT_EQ(enemy->root()->getComponent<Stats>()->hp, 30) << "overrides leave the template alone";
  // Enemy and Gun only; the Hat added to E2 doesn't count towards the template.
  EXPECT_EQ(enemy->objectCount(), 2u);
}

TEST_F(Prefabs, NestedInstancesTakeOverridesThroughTheOuterPrefabsPaths) {
  // From outside, the nested instance goes by its name within Squad, so the key is
  // "Squad/Alpha/Gun" and not "Squad/Enemy/Gun". Bravo keeps the "rifle" that Squad itself set.
  write("scenes/S.json", R"({"objects": [
    {"prefab": "Squad", "overrides": {"Squad/Alpha/Gun": {"components": [
      {"class": "Stats", "title": "sniper"}]}}}
  ]})");
  ASSERT_TRUE(load("S"));
  EXPECT_EQ(component<Stats>("Squad/Alpha/Gun").title, "sniper");
  EXPECT_EQ(component<Stats>("Squad/Bravo/Gun").title, "rifle");
  EXPECT_EQ(component<Follower>("Squad/Bravo").target.get(), &find("Squad/Bravo/Gun"));
}

TEST_F(Prefabs, AnAssetFieldHandsOutTheTemplateForEngineInstantiate) {
  write("scenes/S.json", R"({"objects": [
    {"name": "Spawner", "components": [{"class": "Follower", "spawn": "Enemy"}]}
  ]})");
  ASSERT_TRUE(load("S"));
  const Prefab* enemy = component<Follower>("Spawner").spawn.get();
  ASSERT_TRUE(enemy && enemy->root());

  GameObject& copy = t.engine().instantiate(*enemy->root(), Vec3(0, 0, 5), Quat(1, 0, 0, 0));
  EXPECT_EQ(&copy.scene(), &t.engine().activeScene());
  // Instantiating in code redirects inner references just as loading from a scene file does.
  EXPECT_EQ(copy.getComponent<Follower>()->target.get(), &copy.transform().child(0).gameObject());
  EXPECT_EQ(&enemy->root()->scene(), &t.engine().limbo());
  // Template and copy carry the same tag, so a search that included limbo could return the wrong
  // one.
  EXPECT_EQ(t.engine().findWithTag("Enemy"), &copy) << "the template itself is not in the world";
}

}  // namespace
}  // namespace vigil::test
