/*
 * Builds the on-screen controls as a small object tree and names their component types for scene
 * files. A root stretched over the canvas holds the stick and the buttons, so their corner anchors
 * refer to the canvas corners. The button names set here must be ones that Joystick looks up.
 */
#include "joystick/JoystickControls.h"

#include <array>
#include <string>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "joystick/JoystickButton.h"
#include "joystick/JoystickStick.h"
#include "scene_io/ComponentRegistry.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace vigil {
namespace {

// Anchors run from 0 at the left and top to 1 at the right and bottom, so negative y offsets go
// up.
const Vec2 bottomLeft{0, 1};
const Vec2 bottomRight{1, 1};
const Color base{1, 1, 1, 0.25f};
const Color face{1, 1, 1, 0.6f};

GameObject& element(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset,
                    Color color) {
  GameObject& o = parent.scene().createObject(std::move(name), &parent);
  auto& rt = o.addComponent<RectTransform>();
  // Equal anchors pin the element to one point, so it keeps the given size whatever the parent's.
  rt.setAnchors(anchor, anchor);
  rt.setSize(size);
  rt.setOffset(offset);
  o.addComponent<Image>().setColor(color);
  return o;
}

// The object name is also the label's text; the button name is what the game queries, where case
// counts.
struct ButtonPlace {
  const char* object;
  const char* button;
  Vec2 offset;
};

}  // namespace

GameObject& addJoystickControls(GameObject& canvas) {
  GameObject& root = canvas.scene().createObject("JoystickControls", &canvas);
  auto& fill = root.addComponent<RectTransform>();
  fill.setAnchors(Vec2(0, 0), Vec2(1, 1));
  fill.setSize(Vec2(0, 0));

  GameObject& stick = element(root, "Stick", bottomLeft, Vec2(320, 320), Vec2(260, -260), base);
  GameObject& knob = element(stick, "Knob", Vec2(0.5f, 0.5f), Vec2(140, 140), Vec2(0, 0), face);
  stick.addComponent<JoystickStick>().setKnob(&knob);

  const std::array<ButtonPlace, 3> places = {{
      {"Jump", "Jump", Vec2(-180, -180)},
      {"Punch", "punch", Vec2(-420, -150)},
      {"Kick", "kick", Vec2(-150, -420)},
  }};
  for (const ButtonPlace& p : places) {
    GameObject& b = element(root, p.object, bottomRight, Vec2(190, 190), p.offset, base);
    b.addComponent<JoystickButton>().setButtonName(p.button);
    GameObject& label = b.scene().createObject("Label", &b);
    auto& text = label.addComponent<Text>();
    text.setText(p.object);
    text.setColor(Color::white());
  }
  return root;
}

void registerJoystickComponents(ComponentRegistry& registry) {
  registry.add<JoystickStick>("JoystickStick");
  registry.add<JoystickButton>("JoystickButton");
}

}  // namespace vigil
