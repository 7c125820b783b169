#include "AutoplayFixture.h"

#include <glm/geometric.hpp>

#include "GameContent.h"
#include "actors/EnemyMovement.h"
#include "anim/AnimationContent.h"
#include "audio/SoundBank.h"
#include "core/GameObject.h"
#include "level/DestinationPoint.h"
#include "level/GamePlayManager.h"
#include "level/LevelManager.h"
#include "math/Rotation.h"
#include "render/MaterialFile.h"
#include "scene_io/ContentFolder.h"
#include "scene_io/Prefab.h"
#include "state/GameConstants.h"
#include "state/Tags.h"
#include "ui/Slider.h"

namespace vigil::test {
namespace {

using game::GameConstants;

constexpr float degreesPerRadian = 57.29578f;

// Fighters with a health bar among the objects below `root`, switched on or not.
int enemiesBelow(const GameObject& root) {
  int count = 0;
  if (root.compareTag(game::Tags::ENEMY_TAG)) {
    for (size_t i = 0; i < root.childCount(); ++i) {
      if (root.child(i).getComponent<Slider>()) {
        ++count;
        break;
      }
    }
  }
  for (size_t i = 0; i < root.childCount(); ++i) count += enemiesBelow(root.child(i));
  return count;
}

GameObject* childNamed(const GameObject& parent, const std::string& name) {
  for (size_t i = 0; i < parent.childCount(); ++i) {
    if (parent.child(i).name() == name) return &parent.child(i);
  }
  return nullptr;
}

}  // namespace

int killGoal(int mode, int level) {
  static const int car[] = {2, 1, 2, 2, 2, 4, 3, 6, 6};
  static const int bike[] = {1, 2, 2, 2, 2, 4, 3, 6, 6};
  return (mode == 1 ? car : bike)[level - 1];
}

void AutoplayFixture::SetUp() {
  installGameContent(t.engine());
  // A folder of our own for the gang's prefab, with the assets its figures are made of.
  const auto dir = ContentFolder::locate();
  content_ = ContentFolder::open(dir, t.engine());
  MaterialFile::install(content_->assets(), dir / "materials");
  SoundBank::install(content_->assets());
  AnimationContent::install(content_->assets(), dir / "anim");
}

void AutoplayFixture::startBot(bool keepPlaying, double timeLimit) {
  game::Autoplay::Settings settings;
  settings.keepPlaying = keepPlaying;
  settings.timeLimit = timeLimit;
  settings.report = [this](const std::string& line) { lines.push_back(line); };
  bot = &static_cast<game::Autoplay&>(
      t.app().adoptSystem(std::make_unique<game::Autoplay>(t.app(), settings)));
}

void AutoplayFixture::play(int mode, int level, const std::string& gang) {
  GameConstants::activeMode = mode;
  GameConstants::activeLevel = level;
  t.loadScene("GamePlay");
  ASSERT_EQ(t.engine().activeSceneName(), "GamePlay");
  stockCrimeScene(mode, level, gang);
}

void AutoplayFixture::runUntilResults(size_t count, double limit) {
  const double end = t.engine().clock().time + limit;
  while (results().size() < count && t.engine().clock().time < end) t.step();
}

GameObject& AutoplayFixture::object(const std::string& path) {
  GameObject* found = t.engine().find(path);
  EXPECT_NE(found, nullptr) << path;
  if (!found) throw std::runtime_error("no object " + path);
  return *found;
}

void AutoplayFixture::stockCrimeScene(int mode, int level, const std::string& gang) {
  auto* lm = t.engine().findObjectOfType<game::LevelManager>();
  ASSERT_NE(lm, nullptr);
  const size_t entry = level == 1 ? 0 : static_cast<size_t>(level);
  GameObject& root = *(mode == 1 ? lm->levels : lm->levelsBike).at(entry);
  const int missing = killGoal(mode, level) - enemiesBelow(root);
  if (missing <= 0) return;
  // Where the level starts on foot, its fight area shows the gang once the walk is done.
  if (GameObject* area = childNamed(root, "FightArea")) {
    for (int i = 0; i < missing; ++i) {
      const float side = i % 2 ? -2.5f : 2.5f;
      stand(gang, *area,
            area->transform().position() + Vec3(side, 0.05f, 6 + static_cast<float>(i / 2) * 2),
            180);
    }
    return;
  }
  // Otherwise they wait on the street beyond the crime scene, as the drive there goes on.
  const GameObject* destination = nullptr;
  for (const auto* d : root.getComponentsInChildren<game::DestinationPoint>(true)) {
    if (d->gameObject().compareTag("carOut")) {
      destination = &d->gameObject();
      break;
    }
  }
  ASSERT_NE(destination, nullptr);
  const auto& starts = mode == 1 ? lm->startingPointsCar : lm->startingPointsCarBike;
  const Vec3 scene = destination->transform().position();
  Vec3 ahead = scene - starts.at(entry)->transform().position();
  ahead.y = 0;
  ahead = glm::normalize(ahead);
  const Vec3 side(ahead.z, 0, -ahead.x);
  for (int i = 0; i < missing; ++i) {
    const float across = i % 2 ? -2.5f : 2.5f;
    stand(gang, root,
          scene + ahead * (10 + static_cast<float>(i / 2) * 2) + side * across + Vec3(0, 0.05f, 0),
          std::atan2(-ahead.x, -ahead.z) * degreesPerRadian);
  }
}

void AutoplayFixture::stand(const std::string& gang, GameObject& parent, Vec3 at, float yaw) {
  std::string error;
  const auto prefab = content_->assets().find<Prefab>(gang, error);
  ASSERT_NE(prefab, nullptr) << error;
  GameObject& gangster = t.engine().instantiate(*prefab->root(), &parent);
  gangster.transform().setPosition(at);
  gangster.transform().setRotation(Rotation::fromEuler(Vec3(0, yaw, 0)));
  if (auto* brawler = gangster.getComponent<game::EnemyMovement>()) {
    brawler->playerTarget = t.engine().findObjectOfType<game::GamePlayManager>()->playerCharacter;
  }
}

}  // namespace vigil::test
