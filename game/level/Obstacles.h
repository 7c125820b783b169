#pragma once

#include "core/Asset.h"
#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
class Material;
}  // namespace vigil

namespace vigil::game {

class GamePlayManager;

// A level trigger of several roles, chosen by the tag of its own object: "CheckPoint" holds the
// player still for a moment, "box" lets a passenger out and pays for the ride, "End" stops the
// player and completes the level, and "obstacle" flashes (and may stop its animation) when the
// player runs into it.
class Obstacles : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<GamePlayManager> gpm;
  Ref<GameObject> nextObj;  // the passenger let out here, or what the cut-scene shows
  Ref<GameObject> Obj;      // what the cut-scene hides
  AssetRef<Material> materialToRender;
  AssetRef<Material> objectMaterial;
  bool isAnimator = false;
  bool twoTimeCheck = false;

  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

  void Complete();
  void startScene();
  void changeMaterial();
  void changeMaterial2();
  void LevelComplete();
  void LevelFail();
  void reActivteBtn();
  void startCutscene();

 private:
  void showMaterial(const AssetRef<Material>& material);
};

}  // namespace vigil::game
