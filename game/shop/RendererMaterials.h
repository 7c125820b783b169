#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Asset.h"
#include "render/Material.h"

namespace vigil {
class GameObject;
class Rig;
}  // namespace vigil

namespace vigil::game {

using MaterialList = std::vector<AssetRef<Material>>;

// The material list of what draws an object, as the gameplay scene's dressing components see
// it. A mesh renderer's list is its materials. An articulated figure (a RigBody drawn by a
// RigRenderer, the game's skinned meshes) has one entry per material slot of its rig, in the
// order in which the rig's bones first name the slots (the humanoid: bottom, top, skin,
// sleeves, shoes); an entry stands for every bone of its slot.
class RendererMaterials {
 public:
  // Null when the object has no renderer of that kind, or its figure has not been built yet.
  static std::optional<MaterialList> get(const GameObject& object, bool skinned);
  // Gives the object's renderer the list; entries past the end of a figure's slots, and empty
  // entries, leave their slot as it is. False when the object has no renderer of that kind.
  static bool set(const GameObject& object, bool skinned, const MaterialList& materials);

  // Puts `choices` entry `choice` - 1 into slot `slot` of the list taken from the last of
  // `objects`, and gives every one of them that list. When an object draws nothing of that
  // kind, the slot lies outside that list or the choice outside `choices`, nothing changes and
  // one warning, headed by `who`, says why. The list built is left in `mats`.
  static bool dress(std::string_view who, const std::vector<const GameObject*>& objects,
                    bool skinned, int slot, const MaterialList& choices, int choice,
                    MaterialList& mats);

  // The rig's material slots in the order its bones first name them.
  static std::vector<std::string> slots(const Rig& rig);
};

}  // namespace vigil::game
