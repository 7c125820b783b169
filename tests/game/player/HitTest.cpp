/*
 * Checks a strike from contact to consequence. A sphere with AttackUniversal looks for a collider
 * on its layer; on contact it spawns a spark, hurts the victim's HealthScript and switches its own
 * object off. The health script lowers the bar, sets a reaction trigger on the model's animator
 * and, on death, updates the counters in GameConstants. Those counters are static and outlive a
 * test, so SetUp resets them. Tests place fighters and spheres, run a step and read health,
 * triggers, sparks and counters; loops destroy their objects between cases so that no case meets
 * the leftovers of another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FighterFixture.h"
#include "math/Rotation.h"
#include "physics/CapsuleCollider.h"
#include "physics/LayerMask.h"
#include "player/AttackUniversal.h"
#include "player/BrawlerController.h"
#include "player/HealthScript.h"
#include "scene_io/Prefab.h"
#include "state/GameConstants.h"
#include "ui/Slider.h"

namespace vigil::test {
namespace {

using game::GameConstants;

// These are layer numbers, as setLayer takes them; sphere() turns them into the bit mask that a
// strike searches with.
constexpr int enemyLayer = 9;
constexpr int playerLayer = 8;

// Adds nothing to its base; it is put on an enemy to see whether the hero's death disables it.
struct Brawler : game::BrawlerController {};

class Hits : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    GameConstants::reset();
    // The spark's template lives in limbo, where the search by tag in sparks() does not find it,
    // so that search counts spawned copies alone.
    GameObject& tpl = t.engine().limbo().createObject("Spark");
    tpl.setTag("Spark");
    spark = std::make_shared<Prefab>("Spark");
    spark->setRoot(tpl, 1);
  }

  // Pointers to components owned by the scene; they must not be used once the fighter is
  // destroyed. The bar sits on an object of its own and is not destroyed with the fighter.
  struct Fighter {
    game::HealthScript* health;
    game::CharacterAnimation* anim;
    Slider* bar;
  };
  // A fighter standing at `at` facing `facing` with a health bar of 0 to 100.
  Fighter fighter(const std::string& name, Vec3 at, float health = 100, bool player = false,
                  Vec3 facing = {0, 0, 1}) {
    GameObject& root = object(name, at);
    // Layer, tag, health, side and bar are set while the fighter is inactive, so its scripts wake
    // with their final values.
    root.setActive(false);
    root.setLayer(player ? playerLayer : enemyLayer);
    root.setTag(player ? "Player" : "Enemy");
    root.transform().setRotation(Rotation::lookRotation(facing));
    auto& capsule = root.addComponent<CapsuleCollider>();
    capsule.setRadius(0.35f);
    capsule.setHeight(1.8f);
    // Centred at half its height, the capsule stands on the origin and reaches from y = 0 to 1.8,
    // so strikes at y = 1.2 meet its straight part.
    capsule.setCenter({0, 0.9f, 0});
    auto& anim = probeModel(root);
    auto& bar = object(name + " bar").addComponent<Slider>();
    bar.setRange(0, 100);
    bar.setValue(health);
    auto& h = root.addComponent<game::HealthScript>();
    h.health = health;
    h.is_Player = player;
    h.healthSlider = &bar;
    root.setActive(true);
    return {&h, &anim, &bar};
  }
  // A strike's sphere at `at` looking for victims on `layer`, switched on from the next frame.
  game::AttackUniversal& sphere(Vec3 at, int layer, bool isPlayer, bool isEnemy,
                                const std::string& tag = "Untagged") {
    GameObject& o = object("sphere", at);
    o.setTag(tag);
    auto& a = o.addComponent<game::AttackUniversal>();
    a.collisionLayer = static_cast<int>(layerBit(layer));
    // With the capsule's radius of 0.35 this gives a reach of 0.85 from a fighter's axis: an enemy
    // 0.6 away is hit, one 5 away is not.
    a.radius = 0.5f;
    a.isPlayer = isPlayer;
    a.isEnemy = isEnemy;
    a.hit_FX = AssetRef<Prefab>(spark);
    return a;
  }
  game::AttackUniversal& heroFist(Vec3 at, const std::string& tag = "Untagged") {
    return sphere(at, enemyLayer, true, false, tag);
  }
  std::vector<GameObject*> sparks() { return t.engine().findAllWithTag("Spark"); }

  std::shared_ptr<Prefab> spark;
};

// Both enemies are within reach and either may be found first, so the test checks the sums: one
// blow of 5 and one spark between them.
TEST_F(Hits, AStrikeHurtsTheFirstVictimOnceAndGoesOff) {
  auto a = fighter("a", {0, 0, 1});
  auto b = fighter("b", {0.3f, 0, 1});
  auto& fist = heroFist({0.15f, 1.2f, 0.8f});
  t.step();
  EXPECT_FLOAT_EQ(a.health->health + b.health->health, 200 - 5);
  EXPECT_FLOAT_EQ(a.bar->value() + b.bar->value(), 200 - 5) << "the bar loses the same";
  EXPECT_FALSE(fist.gameObject().activeSelf());
  EXPECT_EQ(sparks().size(), 1u);
}

TEST_F(Hits, ASphereWithNoVictimInReachStaysOnUntilOneComes) {
  auto& fist = heroFist({0, 1.2f, 0});
  t.step(5);
  EXPECT_TRUE(fist.gameObject().activeSelf());
  auto enemy = fighter("enemy", {0, 0, 0.6f});
  t.step();
  EXPECT_FLOAT_EQ(enemy.health->health, 95);
  EXPECT_FALSE(fist.gameObject().activeSelf());
}

TEST_F(Hits, TheSparkFliesBesideTheVictimByItsFacingAndGoesAfterTwoSeconds) {
  struct Case {
    Vec3 facing;
    float dx;
  };
  // The first facing is slightly off the x axis, yet the full 0.3 is expected: the side follows
  // the sign of the facing's x and is not scaled by it.
  for (const Case c : {Case{{1, 0, 0.2f}, 0.3f}, Case{{-1, 0, 0}, -0.3f}, Case{{0, 0, -1}, 0}}) {
    auto victim = fighter("victim", {2, 0, 3}, 100, false, c.facing);
    heroFist({2, 1.2f, 3});
    t.step();
    const auto found = sparks();
    ASSERT_EQ(found.size(), 1u);
    const Vec3 at = found[0]->transform().position();
    EXPECT_NEAR(at.x, 2 + c.dx, 1e-5f);
    EXPECT_NEAR(at.y, 1.3f, 1e-5f);
    EXPECT_NEAR(at.z, 3, 1e-5f);
    t.stepSeconds(1.9);
    EXPECT_EQ(sparks().size(), 1u);
    t.stepSeconds(0.2);
    EXPECT_TRUE(sparks().empty());
    // The strike has already switched itself off, so removing the victim is enough to clear the
    // spot for the next case.
    t.engine().destroy(victim.health->gameObject());
    t.step();
  }
}

TEST_F(Hits, TheReactionDependsOnTheVictimTheLimbAndWhatIsLeft) {
  struct Case {
    const char* name;
    bool player;
    const char* tag;
    float health;
    std::vector<std::string> reaction;
  };
  const std::vector<Case> cases = {
      {"enemy, plain limb", false, "Untagged", 100, {"hit"}},
      {"player, tagged limb", true, "LeftArm", 100, {"hit"}},
      {"enemy at 5, tagged limb", false, "LeftLeg", 5, {"death"}},
      {"player at 5", true, "Untagged", 5, {"death"}},
  };
  for (const Case& c : cases) {
    auto f = fighter(c.name, {0, 0, 0}, c.health, c.player);
    // The strike is on the player's side in all four cases, so the outcome varies only with the
    // victim, the limb's tag and the health left.
    auto& limb = sphere({0, 1.2f, 0}, c.player ? playerLayer : enemyLayer, true, false, c.tag);
    t.step();
    EXPECT_EQ(takeTriggers(*f.anim), c.reaction) << c.name;
    t.engine().destroy(f.health->gameObject());
    t.engine().destroy(limb.gameObject());
    t.step();
  }
}

TEST_F(Hits, ATaggedLimbKnocksAnEnemyDownOneTimeInTwo) {
  // 400 strikes of 5 take 2000 health, far too little to kill this enemy, so no death trigger
  // mixes with the knockdowns.
  auto enemy = fighter("enemy", {0, 0, 0}, 1e6f);
  int knockdowns = 0;
  constexpr int strikes = 400;
  for (int i = 0; i < strikes; ++i) {
    heroFist({0, 1.2f, 0}, i % 2 ? "LeftArm" : "LeftLeg");
    t.step();
    const auto reaction = takeTriggers(*enemy.anim);
    // A tagged limb that does not knock the enemy down sets no trigger at all, not even "hit".
    ASSERT_TRUE(reaction.empty() || reaction == std::vector<std::string>{"knockdown"});
    knockdowns += static_cast<int>(reaction.size());
  }
  // With even odds 200 knockdowns are expected, with a standard deviation of 10. The bounds of 160
  // and 240 lie four deviations out, so chance alone rarely fails the test.
  EXPECT_GT(knockdowns, strikes * 2 / 5);
  EXPECT_LT(knockdowns, strikes * 3 / 5);
}

TEST_F(Hits, AFighterDiesOnceAndIgnoresEveryLaterBlow) {
  auto enemy = fighter("enemy", {0, 0, 0}, 10);
  for (int i = 0; i < 2; ++i) {
    heroFist({0, 1.2f, 0});
    t.step();
  }
  // Both blows are read in one look: 10 to 5 gives "hit", 5 to 0 gives "death". The list follows
  // triggerNames(), not the order in which they were set.
  EXPECT_EQ(takeTriggers(*enemy.anim), (std::vector<std::string>{"hit", "death"}));
  EXPECT_TRUE(enemy.health->characterDied);
  EXPECT_EQ(GameConstants::enemyDeadCount, 1);
  heroFist({0, 1.2f, 0});
  t.step();
  EXPECT_FLOAT_EQ(enemy.health->health, 0);
  EXPECT_FLOAT_EQ(enemy.bar->value(), 0);
  EXPECT_EQ(GameConstants::enemyDeadCount, 1);
  EXPECT_TRUE(takeTriggers(*enemy.anim).empty());
  EXPECT_FALSE(GameConstants::isLevelFail);
}

TEST_F(Hits, TheHerosDeathLosesTheLevelStopsABrawlerAndIsNoKill) {
  auto enemy = fighter("enemy", {5, 0, 0});
  auto& brawler = enemy.health->gameObject().addComponent<Brawler>();
  auto hero = fighter("hero", {0, 0, 0}, 5, true);
  GameConstants::enemyDeadCount = 1;  // one short of a kill goal of two
  sphere({0, 1.2f, 0.3f}, playerLayer, false, true);
  t.step();
  EXPECT_TRUE(hero.health->characterDied);
  EXPECT_TRUE(GameConstants::isLevelFail);
  EXPECT_EQ(GameConstants::enemyDeadCount, 1) << "a lost level must not meet its kill goal";
  EXPECT_FALSE(brawler.enabled());
}

// The loss must not depend on finding an enemy to stop, so this scene has none.
TEST_F(Hits, TheHerosDeathLosesTheLevelWithNoEnemyLeft) {
  auto hero = fighter("hero", {0, 0, 0}, 5, true);
  sphere({0, 1.2f, 0.3f}, playerLayer, false, true);
  t.step();
  EXPECT_TRUE(hero.health->characterDied);
  EXPECT_TRUE(GameConstants::isLevelFail);
}

TEST_F(Hits, TheSidesASphereIsOnDecideHowOftenItHurts) {
  struct Case {
    bool isPlayer, isEnemy;
    float damage;
    size_t sparks;
  };
  // The two sides act independently: with both set the enemy takes 5 twice and two sparks appear,
  // with neither it takes nothing. The sphere goes off in both cases.
  for (const Case c : {Case{true, true, 10, 2}, Case{false, false, 0, 0}}) {
    auto enemy = fighter("enemy", {0, 0, 0});
    auto& s = sphere({0, 1.2f, 0}, enemyLayer, c.isPlayer, c.isEnemy);
    t.step();
    EXPECT_FLOAT_EQ(enemy.health->health, 100 - c.damage);
    EXPECT_EQ(sparks().size(), c.sparks);
    EXPECT_FALSE(s.gameObject().activeSelf());
    t.engine().destroy(enemy.health->gameObject());
    // Sparks live for two seconds, so they must be removed by hand or the next case would count
    // them.
    for (GameObject* o : sparks()) t.engine().destroy(*o);
    t.step();
  }
}

// The limit of one hit belongs to the sphere, not to the victim, so two spheres take 5 each.
TEST_F(Hits, TwoSpheresOnOneEnemyInOneFrameBothHurt) {
  auto enemy = fighter("enemy", {0, 0, 0});
  heroFist({0.1f, 1.2f, 0});
  heroFist({-0.1f, 1.2f, 0});
  t.step();
  EXPECT_FLOAT_EQ(enemy.health->health, 90);
}

// The post has a collider on the enemy layer but no HealthScript, so the strike must cope with
// finding none.
TEST_F(Hits, AVictimWithoutHealthStillSparksAndStopsTheStrike) {
  GameObject& post = object("post");
  post.setLayer(enemyLayer);
  post.addComponent<CapsuleCollider>();
  auto& fist = heroFist({0, 0.5f, 0});
  t.step();
  EXPECT_EQ(sparks().size(), 1u);
  EXPECT_FALSE(fist.gameObject().activeSelf());
}

}  // namespace
}  // namespace vigil::test
