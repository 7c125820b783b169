/*
 * Turns the consent choice into ad SDK and analytics start-up, and shares the panel's state with
 * the main menu through GameConstants::policyPanelOn. That flag is true while the panel is hidden,
 * the reverse of what its name suggests.
 */
#include "menus/PrivacyPolicy.h"

#include "ads/Analytics.h"
#include "ads/NRVAdHandler.h"
#include "app/Application.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "menus/SetActive.h"
#include "state/GameConstants.h"

namespace vigil::game {

void PrivacyPolicy::reflect(ClassBuilder& c) {
  c.field("privacyPanel", &PrivacyPolicy::privacyPanel)
      .field("privacyLink", &PrivacyPolicy::privacyLink)
      .field("GA", &PrivacyPolicy::GA)
      .method("acceptPolicy", &PrivacyPolicy::acceptPolicy)
      .method("declinePolicy", &PrivacyPolicy::declinePolicy)
      .method("togglePrivacyPanel", &PrivacyPolicy::togglePrivacyPanel)
      .method("GAstart", &PrivacyPolicy::GAstart)
      .method("visitWebsite", &PrivacyPolicy::visitWebsite);
}

void PrivacyPolicy::start() {
  GameConstants::policyPanelOn = true;
  setActive(privacyPanel, false);
  acceptPolicy();
}

void PrivacyPolicy::acceptPolicy() {
  setActive(privacyPanel, false);
  GameConstants::policyPanelOn = true;
  NRVAdHandler::initializeSDK(true);
  Preferences& prefs = Application::preferences();
  // Saved at once, so the acceptance does not depend on a later save.
  prefs.setInt(GameConstants::privacy, 1);
  prefs.save();
  // An empty asset reference, or a prefab without a root, skips the object; analytics is still
  // started 0.3 s later.
  if (GA && GA->root()) engine().instantiate(*GA->root());
  invoke("GAstart", 0.3f);
}

// Passes false to the ad SDK and, unlike acceptPolicy, schedules no analytics start.
void PrivacyPolicy::declinePolicy() {
  setActive(privacyPanel, false);
  GameConstants::policyPanelOn = true;
  NRVAdHandler::initializeSDK(false);
}

void PrivacyPolicy::togglePrivacyPanel(bool val) {
  setActive(privacyPanel, val);
  GameConstants::policyPanelOn = !val;
}

void PrivacyPolicy::GAstart() {
  Analytics::initialize(true);
}

void PrivacyPolicy::visitWebsite() {
  Application::openURL(privacyLink);
}

}  // namespace vigil::game
