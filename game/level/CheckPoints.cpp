/*
 * Handles the player's arrival at a waypoint in one call, passing the drive on to nextDestination;
 * other colliders are ignored.
 */
#include "level/CheckPoints.h"

#include "audio/AudioSource.h"
#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "level/SceneSwitches.h"
#include "physics/Collider.h"
#include "state/Tags.h"

namespace vigil::game {

void CheckPoints::reflect(ClassBuilder& c) {
  c.field("nextDestination", &CheckPoints::nextDestination)
      .field("SoundClick", &CheckPoints::SoundClick)
      .field("hitparticles", &CheckPoints::hitparticles);
}

void CheckPoints::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag(Tags::PLAYER_TAG)) return;
  // Switching this object off does not end the call, so the steps below still run. The effect is
  // detached afterwards, so that an inactive parent cannot keep it hidden.
  gameObject().setActive(false);
  setActive(nextDestination, true);
  if (hitparticles) {
    hitparticles->setActive(true);
    // It stays where the waypoint was.
    hitparticles->transform().setParent(nullptr);
  }
  if (SoundClick) SoundClick->play();
}

}  // namespace vigil::game
