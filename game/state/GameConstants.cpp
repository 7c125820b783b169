/*
 * Defines the process-wide state and gives it its starting values in one place. The fields have no
 * initialisers here; the constant at the end calls reset during static initialisation, after the
 * fields above it have been constructed. Initialisers in other source files have no guaranteed
 * order against this one, so they must not rely on these values. After that, reset can restore the
 * start state, and describe turns part of it into text.
 */
#include "state/GameConstants.h"

#include "BuildSettings.h"

namespace vigil::game {

// Zero until reset runs, which is not a valid number for the 1-based selections.
int GameConstants::activeMode;
int GameConstants::activeLevel;
int GameConstants::activeCar;
int GameConstants::activeCharacter;
int GameConstants::activeScene;
int GameConstants::activeReward;
bool GameConstants::isLevelComplete;
bool GameConstants::isLevelFail;
int GameConstants::enemyDeadCount;
bool GameConstants::firstObjectiveCleared;
bool GameConstants::secondObjectiveCleared;
int GameConstants::carHit;
int GameConstants::hitcount;
int GameConstants::rateUsCount;
bool GameConstants::pauseCheck;
bool GameConstants::showBanner;
bool GameConstants::policyPanelOn;
bool GameConstants::firstTimeCheck;
std::string GameConstants::packageName;
std::string GameConstants::rateUsLink;
std::string GameConstants::moreAppsLink;
int GameConstants::activePower;
int GameConstants::parkingCount;
int GameConstants::carDestructionCount;
int GameConstants::missionCount;
int GameConstants::civilianDeadCount;
int GameConstants::privacyCount;
std::array<int, 15> GameConstants::riderCount;
std::array<int, 15> GameConstants::exitterCount;
bool GameConstants::isRocket, GameConstants::isGun, GameConstants::testMode, GameConstants::isHeli,
    GameConstants::isTank, GameConstants::isMissionStarted, GameConstants::hideSpeedMeter,
    GameConstants::isDead, GameConstants::isHadu, GameConstants::isSwinging,
    GameConstants::resetGrapling, GameConstants::oneTimeAdCheck, GameConstants::onePoliceCheck,
    GameConstants::firstTimeAdCheck, GameConstants::swingCheck, GameConstants::isStafing;
Ref<GameObject> GameConstants::activeMissionPoint;

// A field added to the struct needs a line here as well, or a later reset would leave its old
// value standing.
void GameConstants::reset() {
  activeMode = 1;
  activeLevel = 1;
  activeCar = 1;
  activeCharacter = 1;
  activeScene = 1;
  activeReward = 1;
  isLevelComplete = false;
  isLevelFail = false;
  enemyDeadCount = 0;
  firstObjectiveCleared = false;
  secondObjectiveCleared = false;
  carHit = 0;
  hitcount = 0;
  rateUsCount = 0;
  pauseCheck = false;
  showBanner = true;
  policyPanelOn = false;
  firstTimeCheck = false;
  packageName = build::packageName;
  // Built from packageName, so it has to follow the assignment above; on a later reset the order
  // matters just as much.
  rateUsLink = std::string(build::storeAppPage) + "?id=" + packageName;
  moreAppsLink = build::storeDeveloperPage;
  activePower = 1;
  parkingCount = carDestructionCount = missionCount = civilianDeadCount = privacyCount = 0;
  riderCount = {1, 1, 2, 1, 2, 2, 3, 2, 3, 2, 3, 1, 4, 5, 5};
  // A copy of the values just set, not a link: changing one array later leaves the other alone.
  exitterCount = riderCount;
  isRocket = isGun = testMode = isHeli = isTank = isMissionStarted = hideSpeedMeter = isDead =
      isHadu = isSwinging = resetGrapling = oneTimeAdCheck = onePoliceCheck = firstTimeAdCheck =
          swingCheck = false;
  // Kept out of the chain above because it starts true.
  isStafing = true;
  // Drops the reference, so that no mission point from an earlier scene is carried over.
  activeMissionPoint = nullptr;
}

// Appends to the text without clearing it. The store links, the reserved fields and
// activeMissionPoint are left out, so a change in them does not show in the result.
void GameConstants::describe(std::string& out) {
  const auto field = [&out](const char* name, auto value) {
    out += name;
    out += '=';
    // Flags are promoted to int, so a false isLevelFail gives the line isLevelFail=0.
    out += std::to_string(value);
    out += '\n';
  };
  // Names and order are part of the text; renaming or moving a line changes a hash taken over it
  // even when the state is the same.
  field("activeMode", activeMode);
  field("activeLevel", activeLevel);
  field("activeCar", activeCar);
  field("activeCharacter", activeCharacter);
  field("activeScene", activeScene);
  field("activeReward", activeReward);
  field("isLevelComplete", isLevelComplete);
  field("isLevelFail", isLevelFail);
  field("enemyDeadCount", enemyDeadCount);
  field("firstObjectiveCleared", firstObjectiveCleared);
  field("secondObjectiveCleared", secondObjectiveCleared);
  field("carHit", carHit);
  field("hitcount", hitcount);
  field("rateUsCount", rateUsCount);
  field("pauseCheck", pauseCheck);
  field("showBanner", showBanner);
  field("policyPanelOn", policyPanelOn);
  field("firstTimeCheck", firstTimeCheck);
}

namespace {
// The static initialiser: defined after every field of this file, so it runs after them.
const bool initialised = (GameConstants::reset(), true);
}  // namespace

}  // namespace vigil::game
