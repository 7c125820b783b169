/*
 * Reacts to the player through physics callbacks, using the path follower and animator looked up
 * once on waking. Trigger contact pauses or resumes the walk, while a collision can set the shared
 * level-fail flag; the two reactions depend on separate tags.
 */
#include "actors/Civilian.h"

#include "anim/Animator.h"
#include "core/GameObject.h"
#include "physics/BoxCollider.h"
#include "physics/Collision.h"
#include "spline/SplineFollower.h"
#include "state/GameConstants.h"
#include "state/Tags.h"

namespace vigil::game {
namespace {

constexpr const char* CIVILIAN_TAG = "civilian";
constexpr const char* PROTECTED_TAG = "End";
constexpr const char* TERRIFIED = "isTerrified";

}  // namespace

// The model is looked up among inactive children too: the civilian may wake before them.
void Civilian::awake() {
  follower_ = gameObject().getComponent<SplineFollower>();
  animator_ = gameObject().getComponentInChildren<Animator>(true);
}

bool Civilian::cowers() const {
  return gameObject().compareTag(CIVILIAN_TAG);
}

// The search looks at the civilian's own object before his children.
bool Civilian::isProtected() const {
  // Only the first box found counts: an untagged box on the civilian's own object hides a child's
  // box tagged "End", and he is then not protected.
  const auto* box = gameObject().getComponentInChildren<BoxCollider>();
  return box && box->gameObject().compareTag(PROTECTED_TAG);
}

void Civilian::onTriggerStay(Collider& other) {
  if (!other.gameObject().compareTag(Tags::PLAYER_TAG) || !cowers()) return;
  // Pausing keeps his place on the path, so the resume on exit carries on from there.
  if (SplineFollower* path = follower_.get()) path->pause();
  if (Animator* anim = animator_.get()) anim->setBool(TERRIFIED, true);
}

void Civilian::onTriggerExit(Collider& other) {
  if (!other.gameObject().compareTag(Tags::PLAYER_TAG) || !cowers()) return;
  if (SplineFollower* path = follower_.get()) path->resume();
  if (Animator* anim = animator_.get()) anim->setBool(TERRIFIED, false);
}

void Civilian::onCollisionEnter(const Collision& collision) {
  if (collision.gameObject().compareTag(Tags::PLAYER_TAG) && isProtected()) {
    GameConstants::isLevelFail = true;
  }
}

}  // namespace vigil::game
