#pragma once

#include <string>

#include "core/Asset.h"
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"
#include "scene_io/Prefab.h"

namespace vigil {
class ClassBuilder;
}  // namespace vigil

namespace vigil::game {

// The privacy consent of the main menu. Every entry into the menu accepts it at once (which
// starts analytics and the top banner on the first entry of a run); the panel that the player
// can open to read the notice, follow the policy link and accept or decline keeps the back key
// from opening the exit panel while it is up.
class PrivacyPolicy : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<GameObject> privacyPanel;
  std::string privacyLink;
  // The analytics SDK's scene object, made on every acceptance.
  AssetRef<Prefab> GA;

  void start() override;

  void acceptPolicy();
  void declinePolicy();
  void togglePrivacyPanel(bool val);
  void GAstart();
  void visitWebsite();
};

}  // namespace vigil::game
