#pragma once

#include <gtest/gtest.h>

#include <string>

#include "MenuStage.h"
#include "TestApp.h"
#include "core/Engine.h"
#include "shop/ShopScreen.h"
#include "state/GameConstants.h"
#include "ui/Text.h"

namespace vigil::test {

// A shop screen built in code with `models` display models ("Stand/1", "Stand/2", ... under
// the stand), the lock badge, the price tag ("PriceTag/Cost"), the select and unlock buttons,
// the three purchase panels, the loading overlay, the balance text, the message dialog, all
// switched as a scene file would have them: badge, buttons and panels off. Stepped at 0.1 s.
class ShopFixture : public ::testing::Test {
 protected:
  static constexpr double dt = 0.1;

  void SetUp() override;

  // Opens the shop of class T (CarSelection or CharacterSelection) with the balance given.
  template <class T>
  T& open(int models, float balance) {
    prefs().setFloat(game::GameConstants::currency, balance);
    t.loadScene("Shop", [this, models](Scene& s) {
      build(s, s.createObject("Shop").addComponent<T>(), models);
    });
    return *t.engine().findObjectOfType<T>();
  }

  GameObject& object(const std::string& path);
  bool active(const std::string& path) { return object(path).activeSelf(); }
  // The numbers of the display models switched on.
  std::string shownModels();
  std::string text(const std::string& path);
  Preferences& prefs() { return t.prefs(); }
  // The value under `key` as the preference file holds it, not the memory of the store.
  float savedFloat(const char* key);
  int savedInt(const char* key);

  TestApp t{TestApp::headlessOptions(dt)};
  MenuStage stage{t};

 private:
  void build(Scene& s, game::ShopScreen& shop, int models);
};

}  // namespace vigil::test
