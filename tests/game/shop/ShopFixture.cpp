/*
 * Builds a shop scene by hand for either shop class and reads back what it shows and saves. SetUp
 * resets the constants and registers empty scenes to move on to; a case then opens the shop, which
 * stores the balance first and has build wire the objects into the screen while the scene loads.
 * Later lookups go by object path, so the names given in build must match the paths the cases use.
 */
#include "ShopFixture.h"

#include "prefs/Preferences.h"
#include "shop/CarSelection.h"
#include "shop/CharacterSelection.h"

namespace vigil::test {
namespace {

GameObject& make(Scene& s, const std::string& name, GameObject* parent = nullptr,
                 bool active = true) {
  GameObject& o = s.createObject(name, parent);
  o.setActive(active);
  return o;
}

}  // namespace

void ShopFixture::SetUp() {
  game::GameConstants::reset();
  stage.emptyScenes({"MainMenu", "ModeSelection", "LevelSelection", "CharacterSelection",
                     "CarSelection", "GamePlay"});
}

// Fills the fields of the common base, then those that just one of the two shop classes has, told
// apart by dynamic_cast. A count of 0 leaves the stand empty.
void ShopFixture::build(Scene& s, game::ShopScreen& shop, int models) {
  GameObject& stand = make(s, "Stand");
  for (int i = 1; i <= models; ++i)
    shop.characters.emplace_back(&make(s, std::to_string(i), &stand));
  shop.lockImg = &make(s, "Lock", nullptr, false);
  GameObject& tag = make(s, "PriceTag");
  shop.costTxt = &make(s, "Cost", &tag).addComponent<Text>();
  shop.selectBtn = &make(s, "Select", nullptr, false);
  shop.unlockBtn = &make(s, "Unlock", nullptr, false);
  shop.confirmationPanel = &make(s, "Confirm", nullptr, false);
  shop.completionPanel = &make(s, "Completion", nullptr, false);
  shop.notEnoughPanel = &make(s, "NotEnough", nullptr, false);
  shop.loading = &make(s, "Loading", nullptr, false);
  Text& cash = make(s, "Cash").addComponent<Text>();
  if (auto* cars = dynamic_cast<game::CarSelection*>(&shop)) cars->cashText = &cash;
  if (auto* heroes = dynamic_cast<game::CharacterSelection*>(&shop)) {
    heroes->cash = &cash;
    heroes->instancePoint = &stand;
    GameObject& dialog = make(s, "Dialog", nullptr, false);
    heroes->dialog = &dialog;
    heroes->dialogTxt = &make(s, "Text", &dialog).addComponent<Text>();
  }
}

GameObject& ShopFixture::object(const std::string& path) {
  GameObject* found = t.engine().find(path);
  if (!found) throw std::runtime_error("no object " + path);
  return *found;
}

std::string ShopFixture::shownModels() {
  std::string out;
  GameObject& stand = object("Stand");
  // Names are joined in child order: with models 1 to 3 and the first and third on, the result is
  // "13"; with none on it is empty.
  for (size_t i = 0; i < stand.childCount(); ++i) {
    if (stand.child(i).activeSelf()) out += stand.child(i).name();
  }
  return out;
}

std::string ShopFixture::text(const std::string& path) {
  return object(path).getComponent<Text>()->text();
}

// A missing key reads as -1, so a case should not store -1 as a real value.
float ShopFixture::savedFloat(const char* key) {
  return Preferences(t.dataDir().path() / "data" / "progress.db").getFloat(key, -1);
}

int ShopFixture::savedInt(const char* key) {
  return Preferences(t.dataDir().path() / "data" / "progress.db").getInt(key, -1);
}

}  // namespace vigil::test
