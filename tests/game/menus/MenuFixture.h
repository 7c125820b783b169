#pragma once

#include <memory>
#include <string>

#include "../ads/AdsFixture.h"
#include "InputDriver.h"
#include "ads/AdComponents.h"
#include "audio/AudioSystem.h"
#include "audio/SoundBank.h"
#include "calendar/DailyRewards.h"
#include "calendar/ManualClock.h"
#include "menus/MenuComponents.h"
#include "render/RenderSystem.h"
#include "scene_io/ComponentRegistry.h"
#include "scene_io/ContentFolder.h"
#include "state/GameConstants.h"
#include "ui/UiSystem.h"

namespace vigil::test {

// The game's menu scenes from its content, over the ad service of AdsFixture (its SDKs started
// and the first ads loaded), with the daily reward calendar on a clock the test moves. The
// screens after mode selection are empty stand-ins.
class MenuFixture : public AdsFixture {
 protected:
  void SetUp() override {
    ComponentRegistry& r = ComponentRegistry::global();
    RenderSystem::registerComponents(r);
    AudioSystem::registerComponents(r);
    UiSystem::registerComponents(r);
    game::AdComponents::registerComponents(r);
    game::MenuComponents::registerComponents(r);
    std::shared_ptr<ContentFolder> folder =
        ContentFolder::open(ContentFolder::locate(), t.engine());
    SoundBank::install(folder->assets());
    folder->registerScenes();
    t.engine().registerScene("LevelSelection", [](Scene&) {});
    calendar::DailyRewards::useClock(clock);
  }
  void TearDown() override { calendar::DailyRewards::useClock(nullptr); }

  // The ad service first, as after start-up, then the main menu.
  void enterMainMenu() {
    startReady();
    enter("MainMenu");
  }
  void enter(const std::string& scene) {
    t.loadScene(scene);
    ASSERT_EQ(t.engine().activeSceneName(), scene);
  }

  void press(const std::string& path) { ASSERT_TRUE(input.pressButton(path)) << path; }
  bool active(const std::string& path) {
    const GameObject* object = t.engine().find(path);
    return object && object->activeInHierarchy();
  }
  template <class T>
  T& component(const std::string& path) {
    GameObject* object = t.engine().find(path);
    EXPECT_NE(object, nullptr) << path;
    T* found = object ? object->getComponent<T>() : nullptr;
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  bool mrecVisible() {
    for (const auto& slot : screen().slots()) {
      if (slot.sdk == "mediation" && slot.format == "mrec") return slot.visible;
    }
    return false;
  }
  double now() { return t.engine().clock().time; }

  std::shared_ptr<calendar::ManualClock> clock = std::make_shared<calendar::ManualClock>(
      std::chrono::sys_days(std::chrono::year{2025} / 3 / 14) + std::chrono::hours{9});
  InputDriver input{t};
};

}  // namespace vigil::test
