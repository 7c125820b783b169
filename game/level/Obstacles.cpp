/*
 * Reacts to the player touching a level object, choosing the reaction by that object's own tag.
 * Trigger contacts serve "CheckPoint", "box" and "End"; solid contacts serve "obstacle". The
 * checkpoint and the end work in two steps: the contact freezes the player and hides the canvas,
 * then a delayed call by name shows the canvas again and either releases the player or completes
 * the level through gpm.
 */
#include "level/Obstacles.h"

#include <string>

#include "anim/Animator.h"
#include "app/Application.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "level/GamePlayManager.h"
#include "level/SceneSwitches.h"
#include "physics/Collider.h"
#include "physics/Collision.h"
#include "physics/Rigidbody.h"
#include "render/MeshRenderer.h"
#include "state/GameConstants.h"
#include "state/Tags.h"

namespace vigil::game {
namespace {

constexpr float passengerFare = 50;
constexpr float flashSeconds = 0.5f;

}  // namespace

void Obstacles::reflect(ClassBuilder& c) {
  c.field("gpm", &Obstacles::gpm)
      .field("nextObj", &Obstacles::nextObj)
      .field("Obj", &Obstacles::Obj)
      .field("materialToRender", &Obstacles::materialToRender)
      .field("objectMaterial", &Obstacles::objectMaterial)
      .field("isAnimator", &Obstacles::isAnimator)
      .field("twoTimeCheck", &Obstacles::twoTimeCheck)
      .method("Complete", &Obstacles::Complete)
      .method("startScene", &Obstacles::startScene)
      .method("changeMaterial", &Obstacles::changeMaterial)
      .method("changeMaterial2", &Obstacles::changeMaterial2)
      .method("LevelComplete", &Obstacles::LevelComplete)
      .method("LevelFail", &Obstacles::LevelFail)
      .method("reActivteBtn", &Obstacles::reActivteBtn)
      .method("startCutscene", &Obstacles::startCutscene);
}

void Obstacles::onTriggerEnter(Collider& other) {
  // A missing gpm turns off all three trigger roles, even "box", which does not use it.
  if (!other.gameObject().compareTag(Tags::PLAYER_TAG) || !gpm) return;
  if (gameObject().compareTag("CheckPoint")) {
    gameObject().setActive(false);
    setActive(gpm->mainCanvas, false);
    setKinematic(gpm->player, true);
    invoke("startScene", 4);
  } else if (gameObject().compareTag("box")) {
    gameObject().setActive(false);
    if (nextObj) {
      // Detached before it is shown: if it sits under this object, which has just been switched
      // off, it would stay hidden with its parent.
      nextObj->transform().setParent(nullptr);
      nextObj->setActive(true);
      engine().destroy(*nextObj, 3);
    }
    Preferences& prefs = Application::preferences();
    // Adds the fare to the stored balance, so 120 becomes 170; an absent entry counts as 0.
    prefs.setFloat(GameConstants::currency,
                   prefs.getFloat(GameConstants::currency, 0) + passengerFare);
  } else if (gameObject().compareTag("End")) {
    // The touching collider may belong to a part of the vehicle, so the body is searched for up
    // through the parents.
    if (auto* body = other.gameObject().getComponentInParent<Rigidbody>()) {
      body->setKinematic(true);
    }
    setActive(gpm->mainCanvas, false);
    invoke("Complete", 3);
  }
}

void Obstacles::onCollisionEnter(const Collision& collision) {
  if (!gameObject().compareTag("obstacle") ||
      !collision.gameObject().compareTag(Tags::PLAYER_TAG)) {
    return;
  }
  Log::info(std::string("player triggered ") + (isAnimator ? "True" : "False"));
  changeMaterial();
  if (!isAnimator) return;
  Log::info("stop");
  if (auto* animator = gameObject().getComponentInParent<Animator>()) animator->setSpeed(0);
}

void Obstacles::Complete() {
  if (!gpm) return;
  setActive(gpm->mainCanvas, true);
  gpm->LevelComplete();
}

// Lets the player go again after the "CheckPoint" hold.
void Obstacles::startScene() {
  reActivteBtn();
}

void Obstacles::showMaterial(const AssetRef<Material>& material) {
  // Replaces slot 0 alone, so further materials of the mesh stay. Without a renderer the flash
  // goes on unseen.
  if (auto* renderer = gameObject().getComponent<MeshRenderer>()) {
    renderer->setMaterial(0, material.shared());
  }
}

// Shows one material and schedules changeMaterial2, which shows the other and schedules this
// again: 0.5 s each, a full flash every second, with nothing in this class that ends it.
void Obstacles::changeMaterial() {
  showMaterial(materialToRender);
  invoke("changeMaterial2", flashSeconds);
}

void Obstacles::changeMaterial2() {
  showMaterial(objectMaterial);
  invoke("changeMaterial", flashSeconds);
}

void Obstacles::LevelComplete() {
  // The flag is set after gpm has been told, so a call made while gpm is missing does not use up
  // the one completion.
  if (twoTimeCheck || !gpm) return;
  gpm->LevelComplete();
  twoTimeCheck = true;
}

void Obstacles::LevelFail() {
  if (!gpm) return;
  setActive(gpm->mainCanvas, true);
  gpm->GameOver();
}

void Obstacles::reActivteBtn() {
  if (!gpm) return;
  setActive(gpm->player, true);
  setKinematic(gpm->player, false);
  setActive(gpm->mainCanvas, true);
}

void Obstacles::startCutscene() {
  setActive(Obj, false);
  setActive(nextObj, true);
}

}  // namespace vigil::game
