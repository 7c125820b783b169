/*
 * Lets the bot play one level and prints where the vehicles, the hero and the enemies are about
 * every two seconds of game time, with the bot's report lines at the end. AP_MODE and AP_LEVEL
 * choose the level and must both be set. It expects nothing of the outcome; it is there to be
 * read.
 */
#include <cstdio>
#include <cstdlib>

#include "AutoplayFixture.h"
#include "core/GameObject.h"
#include "player/HealthScript.h"
#include "state/GameConstants.h"
#include "state/Tags.h"

namespace vigil::test {
namespace {

TEST_F(AutoplayFixture, DebugTrace) {
  const int mode = std::atoi(std::getenv("AP_MODE"));
  const int level = std::atoi(std::getenv("AP_LEVEL"));
  startBot();
  play(mode, level);
  double next = 0;
  // Ends at the first result, or at 200 s of game time when none comes.
  while (results().empty() && t.engine().clock().time < 200) {
    t.step();
    if (t.engine().clock().time >= next) {
      // Moves on by a fixed 2 rather than from the current time, so a late frame does not shift
      // the later prints.
      next += 2;
      std::printf("t=%.1f", t.engine().clock().time);
      for (const char* p : {"PlayerCar", "PlayerBike", "PlayerCharacter"}) {
        GameObject* o = t.engine().find(p);
        if (o && o->activeInHierarchy()) {
          glm::dvec3 q(o->transform().position());
          std::printf(" %s(%.1f,%.1f,%.1f)", p, q.x, q.y, q.z);
        }
      }
      for (GameObject* e : t.engine().findAllWithTag(game::Tags::ENEMY_TAG)) {
        auto* h = e->getComponent<game::HealthScript>();
        if (!h) continue;
        glm::dvec3 q(e->transform().position());
        std::printf(" E(%.1f,%.1f,%.1f h%.0f)", q.x, q.y, q.z, double(h->health));
      }
      if (GameObject* fa = t.engine().find("BikeLevels/Level3/FightArea")) {
        std::printf(" FA active=%d children=%zu", fa->activeInHierarchy(), fa->childCount());
        for (size_t i = 0; i < fa->childCount(); ++i)
          std::printf(" [%s %s %d]", fa->child(i).name().c_str(), fa->child(i).tag().c_str(),
                      fa->child(i).activeInHierarchy());
      }
      std::printf(" dead=%d\n", game::GameConstants::enemyDeadCount);
    }
  }
  for (auto& l : lines) std::printf("%s\n", l.c_str());
}

}  // namespace
}  // namespace vigil::test
