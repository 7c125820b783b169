/*
 * Looks up the scene's GamePlayManager once at the start and passes its text to that manager's
 * dialog whenever a collider tagged as the player enters; without a manager or dialog, nothing
 * happens.
 */
#include "level/Missions.h"

#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "level/DialogScript.h"
#include "level/GamePlayManager.h"
#include "physics/Collider.h"
#include "state/Tags.h"

namespace vigil::game {

void Missions::reflect(ClassBuilder& c) {
  c.field("missionTxt", &Missions::missionTxt);
}

void Missions::start() {
  gpm = engine().findObjectOfType<GamePlayManager>();
}

void Missions::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag(Tags::PLAYER_TAG) || !gpm || !gpm->dialogScript) return;
  gpm->dialogScript->showObjective2(missionTxt);
}

}  // namespace vigil::game
