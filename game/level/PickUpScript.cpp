/*
 * Handles a pick-up in two stages that run on differently tagged objects. On "PickUp" the stay and
 * exit events turn the passenger and its animation as the player comes and goes. On "Customer" the
 * enter event boards the passenger, swaps the marker for the destination and then, by mode and
 * level, shows an instruction or schedules LevelComplete by name. gpm supplies the player, the
 * canvas and the dialog box.
 */
#include "level/PickUpScript.h"

#include "anim/Animator.h"
#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "level/DialogScript.h"
#include "level/GamePlayManager.h"
#include "level/SceneSwitches.h"
#include "math/Rotation.h"
#include "physics/Collider.h"
#include "state/GameConstants.h"
#include "state/Tags.h"
#include "ui/Text.h"

namespace vigil::game {
namespace {

bool isPlayer(const Collider& other) {
  return other.gameObject().compareTag(Tags::PLAYER_TAG);
}

}  // namespace

void PickUpScript::reflect(ClassBuilder& c) {
  c.field("gpm", &PickUpScript::gpm)
      .field("customer", &PickUpScript::customer)
      .field("sitPoint", &PickUpScript::sitPoint)
      .field("lookAt", &PickUpScript::lookAt)
      .field("objHide", &PickUpScript::objHide)
      .field("nextDestination", &PickUpScript::nextDestination)
      .method("LevelComplete", &PickUpScript::LevelComplete);
}

// The two flags are written as opposites. The argument is true both while the player is in the
// waiting zone and once the passenger has boarded.
void PickUpScript::setPassengerState(bool inside) {
  if (!customer) return;
  if (Animator* animator = customer->getComponent<Animator>()) {
    animator->setBool("isOutside", !inside);
    animator->setBool("isInside", inside);
  }
}

void PickUpScript::onTriggerStay(Collider& other) {
  if (!gameObject().compareTag("PickUp") || !isPlayer(other)) return;
  setPassengerState(true);
  // Repeated on every stay event, so the passenger keeps facing lookAt even if that moves.
  if (customer && lookAt) customer->transform().lookAt(lookAt->transform().position());
}

void PickUpScript::onTriggerExit(Collider& other) {
  if (!gameObject().compareTag("PickUp") || !isPlayer(other)) return;
  setPassengerState(false);
  // Goes back to the identity rotation, not to the one the passenger had before turning.
  if (customer) customer->transform().setRotation(Rotation::identity());
}

void PickUpScript::onTriggerEnter(Collider& other) {
  if (!gameObject().compareTag("Customer") || !isPlayer(other) || !gpm) return;
  setEnabled(false);
  setPassengerState(true);
  if (customer) {
    if (Animator* animator = customer->getComponent<Animator>()) animator->setBool("isSit", true);
    // The passenger rides along with the vehicle, out of sight.
    if (gpm->player) customer->transform().setParent(&gpm->player->transform());
    customer->setActive(false);
    // Placed after the parent change, so the position and rotation written here are the final ones
    // whatever the new parent did to them.
    if (sitPoint) customer->transform().setPosition(sitPoint->transform().position());
    customer->transform().setRotation(Rotation::identity());
  }
  setActive(objHide, false);
  setActive(nextDestination, true);
  // In other modes boarding ends here, with no instruction and no level end.
  if (GameConstants::activeMode != 1) return;
  switch (GameConstants::activeLevel) {
    case 1:
    case 2:
      setActive(gpm->mainCanvas, false);
      invoke("LevelComplete", 3);
      break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 10:
      showInstruction("Drop off Customer to Destination Point !!");
      break;
    case 8:
      // Level 8 takes two boardings: the first gives the instruction and sets the flag, the second
      // ends the level after 3 s. The flag is shared state, so the two may come from different
      // objects.
      if (!GameConstants::firstObjectiveCleared) {
        showInstruction("Drop off Customer to Destination Point !!");
        GameConstants::firstObjectiveCleared = true;
      } else {
        setActive(gpm->mainCanvas, false);
        invoke("LevelComplete", 3);
      }
      break;
    case 9:
      showInstruction("Drop off Customer to Destination Place");
      break;
    default:
      break;
  }
}

void PickUpScript::showInstruction(const char* text) {
  // Uses gpm unchecked; onTriggerEnter has already returned if it is missing.
  DialogScript* box = gpm->dialogScript.get();
  if (!box) return;
  box->gameObject().setActive(true);
  if (box->dialogText) box->dialogText->setText(text);
}

void PickUpScript::LevelComplete() {
  if (!gpm) return;
  // Brings back the canvas that was hidden for the 3 s wait.
  setActive(gpm->mainCanvas, true);
  gpm->LevelComplete();
}

}  // namespace vigil::game
