#pragma once

namespace vigil {

class ComponentRegistry;
class GameObject;

// Adds the standard on-screen controls under a canvas object: the stick at the bottom left and
// the Jump, punch and kick buttons at the bottom right, each an image (and a label) the renderer
// draws. Returns their parent object, which a game switches off where no controls are wanted.
GameObject& addJoystickControls(GameObject& canvas);

// Makes the stick and the buttons nameable in scene files.
void registerJoystickComponents(ComponentRegistry& registry);

}  // namespace vigil
