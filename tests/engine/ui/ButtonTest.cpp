/*
 * Presses buttons through simulated input and checks which Shop method gets called, using the
 * recorded calls and the log. A binding names a target object, a component, a method and an
 * optional argument; the tests set it in code or field by field through reflection. Bindings that
 * don't fit must log one error and call nothing. The last test covers presses that overlap a time
 * when frames are held.
 */
#include "FrameCover.h"
#include "UiFixture.h"
#include "core/ComponentType.h"
#include "core/TypeOf.h"

namespace vigil::test {
namespace {

using Calls = std::vector<std::string>;

class ButtonBinding : public UiTest {
 protected:
  // Looks the button up on each call and doesn't check for null, so a scene with Canvas/Play has
  // to be loaded first.
  Button& play() { return *object("Canvas/Play").getComponent<Button>(); }
};

TEST_F(ButtonBinding, ClicksCallTheBoundMethodWithItsArgument) {
  load([](Scene& s) { button(s, "Canvas", "Play", {0, 0}); });
  struct Case {
    const char* method;
    Button::Argument argument;
    const char* call;
  };
  // Covers no argument, bool, int and string. "Show coins" also proves that a string literal
  // arrives as text and not as a bool.
  const Case cases[] = {
      {"Open", {}, "Open"},  {"Mute", true, "Mute true"},     {"Mute", false, "Mute false"},
      {"Buy", -3, "Buy -3"}, {"Show", "coins", "Show coins"},
  };
  for (const Case& c : cases) {
    calls().clear();
    // Binding again replaces the previous binding: after the clear, each press leaves exactly one
    // call.
    play().bind(object("Shop"), "Shop", c.method, c.argument);
    EXPECT_TRUE(input.pressButton("Canvas/Play"));
    EXPECT_EQ(calls(), Calls{c.call});
  }
  EXPECT_EQ(app.log().entries().size(), 0u);
}

TEST_F(ButtonBinding, ABindingThatDoesNotFitLogsOneErrorNamingTheButtonAndCallsNothing) {
  load([](Scene& s) {
    button(s, "Canvas", "Play", {0, 0});
    s.createObject("Crate");
  });
  struct Case {
    const char* target;
    const char* component;
    const char* method;
    Button::Argument argument;
    const char* error;
  };
  // The rows fail at successive stages: missing component, missing method, then an argument that
  // is absent, of the wrong type or unwanted. The row with a null target stands for an object
  // destroyed after binding.
  const Case cases[] = {
      {"Crate", "Shop", "Open", {}, "Crate has no component Shop"},
      {"Shop", "Shop", "Close", {}, "method not found: Shop.Close"},
      {"Shop", "Shop", "Buy", {}, "method Shop.Buy takes int; the binding gives no argument"},
      {"Shop", "Shop", "Mute", 1, "method Shop.Mute takes bool; the binding gives int"},
      {"Shop", "Shop", "Open", "now",
       "method Shop.Open takes no argument; the binding gives string"},
      {nullptr, "Shop", "Open", {}, "its target object is not set or gone"},
  };
  for (const Case& c : cases) {
    app.log().clear();
    GameObject& target = c.target ? object(c.target) : app.engine().createObject("Doomed");
    play().bind(target, c.component, c.method, c.argument);
    if (!c.target) {
      // Destroyed only after bind() has taken it, and stepped once so that it is gone before the
      // press.
      app.engine().destroy(target);
      app.step();
    }
    // The press still lands on the button; only the call behind it fails.
    EXPECT_TRUE(input.pressButton("Canvas/Play"));
    // Compares the whole log, so a second message for the same press would fail too.
    EXPECT_EQ(app.log().texts(),
              std::vector<std::string>{"button Canvas/Play: " + std::string(c.error)});
  }
  EXPECT_EQ(calls(), Calls{});
}

// Scene files set a button's fields by name; such a button must work like one bound in code.
TEST_F(ButtonBinding, FieldsSetByNameMakeAWorkingBinding) {
  load([](Scene& s) { button(s, "Canvas", "Play", {0, 0}); });
  const ComponentType& type = typeOf<Button>();
  // Returns an untyped address, so each cast below has to match the declared type of the field.
  const auto field = [&](const char* name) {
    const Field* f = type.findField(name);
    EXPECT_NE(f, nullptr) << name;
    return f->address(static_cast<Component*>(&play()));
  };
  type.findField("target")->type->setRef(field("target"), &object("Shop"));
  *static_cast<std::string*>(field("component")) = "Shop";
  *static_cast<std::string*>(field("method")) = "Show";
  const Field* kind = type.findField("argument");
  // Finds the enum value by its name, so the test doesn't depend on its number.
  for (const auto& [name, value] : kind->type->enumValues) {
    if (name == "string") kind->type->setEnum(field("argument"), value);
  }
  *static_cast<std::string*>(field("stringArgument")) = "daily";
  *static_cast<bool*>(field("interactable")) = true;
  EXPECT_TRUE(input.pressButton("Canvas/Play"));
  EXPECT_EQ(calls(), Calls{"Show daily"});
}

// Whatever holds the frames covers the canvases: a press under way when it comes ends without a
// click, and one begun while it is there never reaches a button.
TEST_F(ButtonBinding, FramesHeldOverAPressLeaveNoClickBehind) {
  load([](Scene& s) { button(s, "Canvas", "Play", {0, 0}); });
  FrameCover cover(app.engine());
  // The middle of a 1920x1080 screen, where a button at offset {0, 0} has its centre.
  const Vec2 centre{960, 540};
  input.push(InputEvent::pointerDown(centre));
  app.step();
  ASSERT_EQ(app.app().ui().pressedTarget(), &play());
  // The cover comes while the button is held. One frame is enough to drop the press, so the later
  // release has nothing to complete.
  cover.holding = true;
  app.step();
  EXPECT_EQ(app.app().ui().pressedTarget(), nullptr);
  EXPECT_FALSE(play().pressed());
  cover.holding = false;
  input.push(InputEvent::pointerUp(centre));
  app.step();

  // Now the press starts under the cover. It is discarded, not kept for later: there is still no
  // pressed target once the cover has gone.
  cover.holding = true;
  input.push(InputEvent::pointerDown(centre));
  app.step();
  cover.holding = false;
  app.step();
  EXPECT_EQ(app.app().ui().pressedTarget(), nullptr);
  input.push(InputEvent::pointerUp(centre));
  app.step();
  EXPECT_EQ(calls(), Calls{});

  // A normal press works again, so the empty list above isn't due to a button left stuck.
  EXPECT_TRUE(input.pressButton("Canvas/Play"));
  EXPECT_EQ(calls(), Calls{"Open"});
}

}  // namespace
}  // namespace vigil::test
