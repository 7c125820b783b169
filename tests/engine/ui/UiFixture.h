#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputDriver.h"
#include "TestApp.h"
#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace vigil::test {

// What the buttons under test call.
class Shop : public Component {
 public:
  static void reflect(ClassBuilder& c) {
    c.method("Open", &Shop::open)
        .method("Mute", &Shop::mute)
        .method("Buy", &Shop::buy)
        .method("Show", &Shop::show);
  }
  void open() { calls.push_back("Open"); }
  void mute(bool on) { calls.push_back(std::string("Mute ") + (on ? "true" : "false")); }
  void buy(int n) { calls.push_back("Buy " + std::to_string(n)); }
  void show(std::string page) { calls.push_back("Show " + page); }

  std::vector<std::string> calls;
};

// A canvas "Canvas" and an object "Shop" whose calls the buttons make, on a 1920x1080 screen.
class UiTest : public testing::Test {
 protected:
  void load(const std::function<void(Scene&)>& more = {}) {
    app.loadScene("Ui", [more](Scene& s) {
      s.createObject("Shop").addComponent<Shop>();
      s.createObject("Canvas").addComponent<Canvas>();
      if (more) more(s);
    });
  }
  GameObject& object(const std::string& path) { return *app.engine().find(path); }
  std::vector<std::string>& calls() { return object("Shop").getComponent<Shop>()->calls; }

  // A button with an image, centred at the canvas centre plus `offset`, calling Shop.Open.
  static GameObject& button(Scene& s, const std::string& parentPath, const std::string& name,
                            Vec2 offset, Vec2 size = {200, 100}) {
    GameObject& b = s.createObject(name, s.find(parentPath));
    auto& rt = b.addComponent<RectTransform>();
    rt.setOffset(offset);
    rt.setSize(size);
    b.addComponent<Image>();
    b.addComponent<Button>().bind(*s.find("Shop"), "Shop", "Open");
    return b;
  }

  TestApp app;
  InputDriver input{app};
};

}  // namespace vigil::test
