/*
 * Gives the level tests a gameplay scene, either a small one built here or the game's own from its
 * content, and the means to step it and read it by object path. SetUp resets the game's constants
 * and installs the ad services, which the event and ad queries below rely on. The load functions
 * set mode and level first and then load the scene; build makes the objects and links them to the
 * two managers. Tests with ads start the service before loading the level, since that loads a
 * scene too.
 */
#include "LevelFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "GameContent.h"
#include "ads/AdServices.h"
#include "ads/Analytics.h"
#include "ads/MediationSdk.h"
#include "audio/AudioSource.h"
#include "math/Rotation.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"

namespace vigil::test {
namespace {

using game::GameConstants;

GameObject& make(Scene& s, const std::string& name, GameObject* parent = nullptr,
                 bool active = true) {
  GameObject& o = s.createObject(name, parent);
  o.setActive(active);
  return o;
}

// Starts inactive, so that a vehicle being active shows the manager's choice. Without gravity it
// stays where it is put, as build lays no ground.
GameObject& vehicle(Scene& s, const std::string& name) {
  GameObject& o = make(s, name, nullptr, false);
  o.setTag("Player");
  o.addComponent<BoxCollider>();
  o.addComponent<Rigidbody>().setUseGravity(false);
  return o;
}

// A list of points named `prefix` + index, each at its own place and heading.
std::vector<Ref<GameObject>> points(Scene& s, const std::string& prefix, int count, float z) {
  GameObject& parent = make(s, prefix);
  std::vector<Ref<GameObject>> out;
  for (int i = 0; i < count; ++i) {
    GameObject& p = make(s, std::to_string(i), &parent);
    // The position tells list and index apart: CarStarts/3 is at x 30, z 100 with a heading of 90
    // degrees, BikeStarts/3 at x 30, z 200.
    p.transform().setPosition({static_cast<float>(i) * 10, 0, z});
    p.transform().setRotation(Rotation::fromEuler({0, static_cast<float>(i) * 30, 0}));
    out.emplace_back(&p);
  }
  return out;
}

}  // namespace

sdk::SdkSettings LevelFixture::adSettings() {
  sdk::SdkSettings s;
  s.mediation.sdkKey = "key";
  s.units = {{"InterstitialID", "inter-unit"}, {"RewardedID", "reward-unit"},
             {"maxBannerID", "top-unit"},      {"maxMrecID", "mrec-unit"},
             {"LoadingID", "loading-unit"},    {"AppOpenID", "open-unit"}};
  // The delays here are short beside the 1.5 s that startAdService steps, so that ads can be ready
  // when a test begins.
  s.mediation.initLatency = 0.2;
  s.mediation.rewardSeconds = 1;
  for (auto* f :
       {&s.mediation.appOpen, &s.mediation.interstitial, &s.mediation.rewarded, &s.mediation.banner,
        &s.mediation.mrec, &s.adNetwork.interstitial, &s.adNetwork.banner}) {
    f->loadLatency = 0.2;
  }
  // Interstitials would hold the frames at every ending; the tests here are about the game.
  s.mediation.interstitial.fillRate = 0;
  s.adNetwork.interstitial.fillRate = 0;
  s.adNetwork.startLatency = 0.2;
  s.viewer.closeAfter = 3;
  return s;
}

void LevelFixture::SetUp() {
  // As in a fresh process, also when the cases share one.
  GameConstants::reset();
  game::AdServices::install(t.app(), adSettings());
  game::Analytics::initialize(true);
}

void LevelFixture::openGameContent() {
  installGameContent(t.engine());
  // An empty scene will do for tests that only ask whether the game went back to the menu.
  t.engine().registerScene("MainMenu", [](Scene&) {});
  startAdService();
}

void LevelFixture::loadContentLevel(int mode, int level) {
  game::GameConstants::activeMode = mode;
  game::GameConstants::activeLevel = level;
  t.loadScene("GamePlay");
  // A failed assertion leaves only this function; a caller that must stop too wraps the call in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_EQ(t.engine().activeSceneName(), "GamePlay");
}

void LevelFixture::startAdService() {
  t.loadScene("Startup",
              [](Scene& s) { s.createObject("Ads").addComponent<game::MediationSdk>(); });
  t.stepSeconds(1.5);
  ASSERT_NE(game::MediationSdk::instance(), nullptr);
}

namespace {

// Reads the whole file anew on each call, one JSON object a line, and keeps the order of writing.
// A file that does not open gives an empty list; a line that is not JSON throws.
std::vector<nlohmann::json> analyticsEvents(const char* kind) {
  std::vector<nlohmann::json> out;
  std::ifstream in(game::AdServices::current().analytics().file());
  for (std::string line; std::getline(in, line);) {
    auto event = nlohmann::json::parse(line);
    if (event.value("event", "") == kind) out.push_back(std::move(event));
  }
  return out;
}

}  // namespace

std::vector<std::string> LevelFixture::designEvents() {
  std::vector<std::string> ids;
  for (const auto& e : analyticsEvents("design")) ids.push_back(e.value("id", ""));
  return ids;
}

std::vector<std::string> LevelFixture::adEvents() {
  std::vector<std::string> ids;
  for (const auto& e : analyticsEvents("ad")) {
    // A missing field leaves its side of the @ empty.
    ids.push_back(e.value("sdk", "") + "@" + e.value("placement", ""));
  }
  return ids;
}

bool LevelFixture::mrecShown() {
  for (const sdk::AdScreen::Slot& slot : game::AdServices::current().screen().slots()) {
    // A slot that exists but is hidden does not count.
    if (slot.format == "mrec" && slot.visible) return true;
  }
  return false;
}

void LevelFixture::load(int mode, int level, const Extra& extra) {
  GameConstants::activeMode = mode;
  GameConstants::activeLevel = level;
  // Kept in the fixture because build can run again on a later load, when the argument may be
  // gone.
  extra_ = extra;
  t.loadScene("GamePlay", [this](Scene& s) { build(s); });
}

// Leaves mode and level alone, so the new scene runs with whatever the game has put in
// GameConstants.
void LevelFixture::reload() {
  t.loadScene("GamePlay");
}

void LevelFixture::build(Scene& s) {
  auto& manager = make(s, "GamePlayManager").addComponent<game::GamePlayManager>();
  auto& levels = make(s, "LevelManager").addComponent<game::LevelManager>();
  manager.lm = &levels;
  levels.gpm = &manager;
  for (const char* name : {"CarLevels", "BikeLevels"}) {
    GameObject& parent = make(s, name);
    auto& list = std::string(name) == "CarLevels" ? levels.levels : levels.levelsBike;
    // The levels are empty objects named 0 to 9, all off, so an active one shows which level was
    // chosen.
    for (int i = 0; i < 10; ++i) list.emplace_back(&make(s, std::to_string(i), &parent, false));
  }
  // One more than there are levels: index 10 is where level 9 puts the car after its fight.
  levels.startingPointsCar = points(s, "CarStarts", 11, 100);
  levels.startingPointsCarBike = points(s, "BikeStarts", 10, 200);
  levels.startingPointsFighter = points(s, "FighterStarts", 9, 300);

  manager.playerCar = &vehicle(s, "Car");
  manager.player = manager.playerCar;
  manager.playerBike = &vehicle(s, "Bike");
  GameObject& hero = make(s, "Hero", nullptr, false);
  hero.setTag("Player");
  manager.playerCharacter = &hero;
  manager.playerCarControls = &make(s, "CarControls", nullptr, false);
  manager.playerBikeControls = &make(s, "BikeControls", nullptr, false);
  manager.playerControls = &make(s, "HeroControls", nullptr, false);
  manager.carCam = &make(s, "CarCam");
  manager.bikeCam = &make(s, "BikeCam", nullptr, false);
  manager.fighterCam = &make(s, "FighterCam", nullptr, false);

  GameObject& hud = make(s, "HUD");
  manager.mainCanvas = &hud;
  GameObject& panels = make(s, "Panels");
  manager.pausePanel = &make(s, "Pause", &panels, false);
  manager.levelFailPanel = &make(s, "Fail", &panels, false);
  GameObject& complete = make(s, "Complete", &panels, false);
  manager.levelCompletePanel = &complete;
  manager.completionRewardTxt = &make(s, "Coins", &complete).addComponent<Text>();
  manager.nextBtn = &make(s, "Next", &complete);
  GameObject& offer = make(s, "Offer", &complete);
  manager.doubleRewardPanel = &offer;
  manager.reward2xBtn = &make(s, "Double", &offer);
  manager.getRewardedPanel = &make(s, "Doubled", &complete, false);
  manager.rateUsPanel = &make(s, "RateUs", &panels, false);
  manager.confirmPanel = &make(s, "Confirm", &panels, false);
  // Needs the confirm panel assigned above, as it becomes its child.
  manager.rewardText = &make(s, "RewardText", manager.confirmPanel.get()).addComponent<Text>();
  manager.loadingPanel = &make(s, "Loading", &panels, false);
  manager.BtnSound = &make(s, "Click").addComponent<AudioSource>();

  GameObject& fader = make(s, "Fader");
  auto& image = fader.addComponent<Image>();
  image.setAlpha(0);
  auto& fading = fader.addComponent<ScreenFader>();
  fading.image = &image;
  manager.fading = &fading;

  GameObject& box = make(s, "Briefing");
  auto& dialog = box.addComponent<game::DialogScript>();
  dialog.dialogText = &make(s, "Text", &box).addComponent<Text>();
  dialog.okBtn = &make(s, "OK", &box);
  // This is the wait per letter; 0 keeps the story from holding up tests that are not about it.
  dialog.speed = 0;
  manager.dialogScript = &dialog;

  // Runs last, so a test can change or add to anything built above.
  if (extra_) extra_(s, manager, levels);
}

// Returns the game time it took, or -1 once more than the limit has passed. The condition is
// checked before the first step, so one that already holds gives 0; callers therefore test for 0
// or more.
double LevelFixture::stepUntil(const std::function<bool()>& done, double limit) {
  const double from = now();
  while (!done()) {
    if (now() - from > limit) return -1;
    t.step();
  }
  return now() - from;
}

GameObject& LevelFixture::object(const std::string& path) {
  GameObject* found = t.engine().find(path);
  // Throwing names the wrong path in the test's failure, where a null pointer would only crash.
  if (!found) throw std::runtime_error("no object " + path);
  return *found;
}

game::GamePlayManager& LevelFixture::gpm() {
  return *object("GamePlayManager").getComponent<game::GamePlayManager>();
}

game::LevelManager& LevelFixture::lm() {
  return *object("LevelManager").getComponent<game::LevelManager>();
}

std::string LevelFixture::text(const std::string& path) {
  return object(path).getComponent<Text>()->text();
}

bool LevelFixture::screenDark() {
  // Reads which way the fader was last sent, not how far the image's alpha has come.
  return !object("Fader").getComponent<ScreenFader>()->reveal;
}

}  // namespace vigil::test
