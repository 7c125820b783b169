/*
 * Checks which button, if any, receives a pointer press when things overlap, are hidden or
 * disappear. The scenes stack buttons, images and canvases at known places, and the tests read the
 * result from pressButton, the recorded Shop calls, hitTest and pressedTarget. pressButton aims at
 * the named button and returns true only if that button is the one clicked, so a false result may
 * still come with a call from another button.
 */
#include "UiFixture.h"
#include "ui/UiSystem.h"

namespace vigil::test {
namespace {

using Calls = std::vector<std::string>;

class HitTest : public UiTest {};

TEST_F(HitTest, TheTopMostButtonTakesTheClick) {
  load([](Scene& s) {
    button(s, "Canvas", "Under", {0, 0});
    // Shifted by 50 units, Over still covers Under's centre: a 200-wide button at offset 50 spans
    // 910 to 1110 on a 1920 screen, and Under's centre is at 960.
    button(s, "Canvas", "Over", {50, 0})
        .getComponent<Button>()
        ->bind(*s.find("Shop"), "Shop", "Buy", 1);
    // Sort order outranks creation order: at -1 this later canvas lies below the first.
    s.createObject("Second").addComponent<Canvas>().setSortOrder(-1);
    button(s, "Second", "Other", {0, 0})
        .getComponent<Button>()
        ->bind(*s.find("Shop"), "Shop", "Buy", 2);
  });
  EXPECT_FALSE(input.pressButton("Canvas/Under")) << "the later sibling lies on top";
  EXPECT_TRUE(input.pressButton("Canvas/Over"));
  // Two entries, since the press aimed at Under also went to Over.
  EXPECT_EQ(calls(), (Calls{"Buy 1", "Buy 1"}));

  // Now Other is on top, spanning 860 to 1060. Over's centre at 1010 falls inside it, so the press
  // aimed at Over buys 2 as well.
  object("Second").getComponent<Canvas>()->setSortOrder(1);
  calls().clear();
  EXPECT_TRUE(input.pressButton("Second/Other"));
  EXPECT_FALSE(input.pressButton("Canvas/Over"));
  EXPECT_EQ(calls(), (Calls{"Buy 2", "Buy 2"}));
}

TEST_F(HitTest, InactiveObjectsAreNeverHit) {
  load([](Scene& s) {
    button(s, "Canvas", "Under", {0, 0});
    s.createObject("Popup", s.find("Canvas"));
    button(s, "Canvas/Popup", "Over", {0, 0})
        .getComponent<Button>()
        ->bind(*s.find("Shop"), "Shop", "Buy", 1);
  });
  object("Canvas/Popup/Over").setActive(false);
  EXPECT_TRUE(input.pressButton("Canvas/Under"));
  object("Canvas/Popup/Over").setActive(true);
  // Over is active itself here, but its inactive parent is enough to take it out of hit testing.
  object("Canvas/Popup").setActive(false);
  EXPECT_TRUE(input.pressButton("Canvas/Under"));
  EXPECT_FALSE(input.pressButton("Canvas/Popup/Over"));
  // Switching the canvas off removes everything on it, so this fourth press adds no call.
  object("Canvas").setActive(false);
  EXPECT_FALSE(input.pressButton("Canvas/Under"));
  EXPECT_EQ(calls(), (Calls{"Open", "Open", "Open"})) << "the third press fell through to Under";
}

TEST_F(HitTest, ANonInteractableButtonCatchesThePressAndDoesNothing) {
  load([](Scene& s) {
    button(s, "Canvas", "Under", {0, 0});
    button(s, "Canvas", "Over", {0, 0}).getComponent<Button>()->setInteractable(false);
  });
  // Over covers exactly the same place, so neither press reaches Under even though Over does
  // nothing with it.
  EXPECT_FALSE(input.pressButton("Canvas/Under"));
  EXPECT_FALSE(input.pressButton("Canvas/Over"));
  EXPECT_EQ(calls(), Calls{});
  object("Canvas/Over").getComponent<Button>()->setInteractable(true);
  EXPECT_TRUE(input.pressButton("Canvas/Over"));
  EXPECT_EQ(calls(), Calls{"Open"});
}

TEST_F(HitTest, ImagesShieldWhatLiesBehindThemAndPassPressesToTheirButton) {
  load([](Scene& s) {
    button(s, "Canvas", "Play", {0, 0});
    // The icon on the button covers its centre.
    GameObject& icon = s.createObject("Icon", s.find("Canvas/Play"));
    icon.addComponent<RectTransform>().setSize({40, 40});
    icon.addComponent<Image>();
    GameObject& shade = s.createObject("Shade", s.find("Canvas"));
    // Anchors in opposite corners with a size of zero make the shade exactly as large as the
    // canvas.
    shade.addComponent<RectTransform>().setAnchors({0, 0}, {1, 1});
    shade.getComponent<RectTransform>()->setSize({0, 0});
    shade.addComponent<Image>().setColor({0, 0, 0, 0.5f});
  });
  EXPECT_FALSE(input.pressButton("Canvas/Play")) << "a modal shade covers the screen";
  // Far from the button, only the shade is here: an image counts as UI even without a button.
  EXPECT_TRUE(app.app().ui().hitTest({5, 5}).overUi);
  // Without its raycast target the image stops catching presses, though it remains active and
  // enabled.
  object("Canvas/Shade").getComponent<Image>()->setRaycastTarget(false);
  EXPECT_TRUE(input.pressButton("Canvas/Play")) << "through the icon, to the button";
  EXPECT_FALSE(app.app().ui().hitTest({5, 5}).overUi);
  EXPECT_EQ(calls(), Calls{"Open"});
}

TEST_F(HitTest, AClickIsAPressAndAReleaseOverTheSameButton) {
  load([](Scene& s) { button(s, "Canvas", "Play", {0, 0}); });
  const auto* play = object("Canvas/Play").getComponent<Button>();
  const Vec2 centre(960, 540), away(20, 20);

  input.push(InputEvent::pointerDown(centre));
  app.step();
  EXPECT_TRUE(play->pressed());
  input.push(InputEvent::pointerMove(away));
  app.step();
  EXPECT_FALSE(play->pressed()) << "dragged off, drawn released";
  // pressed() is about how the button looks now, pressedTarget() about who owns the press, so the
  // two differ while the pointer is away.
  EXPECT_EQ(app.app().ui().pressedTarget(), play) << "but still holding the press";
  input.push(InputEvent::pointerUp(away));
  app.step();

  // The reverse case: pressed outside, released over the button.
  input.drag(away, centre, 3);
  EXPECT_EQ(calls(), Calls{}) << "neither press became a click";
  input.tap(centre);
  EXPECT_EQ(calls(), Calls{"Open"});
}

TEST_F(HitTest, APressEndsWhenItsButtonGoesAway) {
  load([](Scene& s) { button(s, "Canvas", "Play", {0, 0}); });
  input.push(InputEvent::pointerDown({960, 540}));
  app.step();
  object("Canvas/Play").setActive(false);
  // This frame lets the UI see the button inactive and drop the press. Activating it again before
  // the release doesn't bring the press back.
  app.step();
  EXPECT_EQ(app.app().ui().pressedTarget(), nullptr);
  object("Canvas/Play").setActive(true);
  input.push(InputEvent::pointerUp({960, 540}));
  app.step();
  EXPECT_EQ(calls(), Calls{});
}

}  // namespace
}  // namespace vigil::test
