/*
 * Picks a level's briefing and types it into a label one character at a time. start() looks the
 * text up by the active mode and level and hands it to showObjectiveBox(), which hides the OK
 * button and starts the typeStory() routine; the button comes back when the last character is out.
 * showObjective() and scaleUp() skip the typing and set the whole text at once.
 */
#include "level/DialogScript.h"

#include <array>

#include "ads/NRVAdHandler.h"
#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "level/SceneSwitches.h"
#include "state/GameConstants.h"
#include "ui/Text.h"

namespace vigil::game {
namespace {

// The stories of levels 1 to 10 of car mode; bike mode tells those of levels 1 and 2 the other
// way round.
constexpr std::array<const char*, 10> stories = {
    "The gangster is attacking police officers in the park. Reach at the park and save the cops. "
    "Fulfill your duty as a superhero.",
    "A gangster is attacking an armored car to steal cash boxes. Drive your superhero vehicle and "
    "reach the highway and stop the gangster.",
    "Some gangsters are taking people, hostage, at the fuel station. Drive your superhero vehicle "
    "to reach the crime scene and fight these bad guys in this superhero game. ",
    "Some prison escapists are stealing cars over the bridge and spreading chaos in the city. "
    "Drive your superhero vehicle to the bridge and take down these gangsters in this superhero "
    "game. ",
    "A few gangsters are attacking the port to steal the cargo from trucks. Drive your superhero "
    "vehicle to reach the city port and take down the armed gangster in this superhero game.",
    "Prisoners are trying to fly out of prison with police helicopters. Drive your superhero "
    "vehicle to the city prison. Take down the prisoners in this superhero game.",
    "The gangster is trying to help a fellow injured gangster by taking them hostage in the "
    "hospital. Drive your superhero vehicle and take down the gangster to save the city.",
    "Gangsters are attacking city banks to steal cash and gold. Drive your superhero vehicle and "
    "take down the bad guys in this game. ",
    "The gangster is trying to steal cargo from the ship dockyard. Drive your superhero vehicle to "
    "the dockyard and take down the gangsters in this action-packed superhero game. ",
    "Your Hero has Gone Berserk! Kill 5 Public Civilians!",
};

// The bytes of the character that starts at `at`: a UTF-8 lead byte takes its continuation
// bytes along, so a half-typed text never shows a broken character.
size_t characterLength(const std::string& text, size_t at) {
  // The result is at least 1, so the typing loop moves on even over malformed text. For the bytes
  // C3 A9, the second masks to 0x80 and is taken along, giving 2.
  size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end - at;
}

}  // namespace

void DialogScript::reflect(ClassBuilder& c) {
  c.field("dialogText", &DialogScript::dialogText)
      .field("okBtn", &DialogScript::okBtn)
      .field("story", &DialogScript::story)
      .field("speed", &DialogScript::speed)
      .method("showObjectiveBox", &DialogScript::showObjectiveBox)
      .method("showObjective", &DialogScript::showObjective)
      .method("scaleUp", &DialogScript::scaleUp)
      .method("scaleDown", &DialogScript::scaleDown)
      .method("showObjective2", &DialogScript::showObjective2)
      .method("hideDialog", &DialogScript::hideDialog);
}

std::string DialogScript::briefingFor(int mode, int level) {
  // An empty result means there is no briefing, and start() then leaves the label alone. The range
  // check also keeps level - 1 within the ten stories.
  if ((mode != 1 && mode != 2) || level < 1 || level > 10) return {};
  // Maps 1 to 2 and 2 to 1.
  if (mode == 2 && level <= 2) level = 3 - level;
  return stories[static_cast<size_t>(level - 1)];
}

void DialogScript::start() {
  const std::string briefing = briefingFor(GameConstants::activeMode, GameConstants::activeLevel);
  if (briefing.empty() || !dialogText) return;
  dialogText->setText(briefing);
  showObjectiveBox(dialogText->text());
  NRVAdHandler::showMREC();
}

void DialogScript::showObjectiveBox(const std::string& textToShow) {
  setActive(okBtn, false);
  // Copied before the label is overwritten, because textToShow may refer to the label's own text,
  // as it can when start() calls this.
  story = textToShow;
  if (dialogText) dialogText->setText(" ");
  startRoutine(typeStory(story));
}

// The text is taken by value so that the routine owns its copy: it runs on across many frames,
// after the caller's string may have changed or gone.
Routine DialogScript::typeStory(std::string text) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = characterLength(text, at);
    // Appends to what the label shows, which is the single space set by showObjectiveBox() when
    // the typing begins.
    if (dialogText) dialogText->setText(dialogText->text() + text.substr(at, length));
    at += length;
    // speed is the wait in seconds for each character, so a larger value types more slowly: at
    // 0.05, a text of 100 characters takes at least 5 seconds.
    co_await WaitForSeconds{speed};
  }
  setActive(okBtn, true);
}

void DialogScript::showObjective(const std::string& txtToShow) {
  if (dialogText) dialogText->setText(txtToShow);
  gameObject().setActive(true);
  invoke("scaleDown", 3);
}

void DialogScript::scaleUp(const std::string& textToDisplay) {
  gameObject().setActive(true);
  if (dialogText) dialogText->setText(textToDisplay);
  invoke("scaleDown", 3.5f);
}

void DialogScript::scaleDown() {}

void DialogScript::showObjective2(const std::string& /*txtToShow*/) {}

void DialogScript::hideDialog() {
  gameObject().setActive(false);
  // Counterpart of the showMREC() call in start(); it is made even if start() returned early
  // without a briefing.
  NRVAdHandler::hideMREC();
}

}  // namespace vigil::game
