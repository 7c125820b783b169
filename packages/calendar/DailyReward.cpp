/*
 * Draws one day's card from what DailyRewards passes in, and registers the card's fields by name.
 * The day number, state and colour are not kept here, so the card shows a change only when show()
 * is called again.
 */
#include "calendar/DailyReward.h"

#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace vigil::calendar {

void DailyReward::reflect(ClassBuilder& c) {
  c.field("unit", &DailyReward::unit)
      .field("reward", &DailyReward::reward)
      .field("sprite", &DailyReward::sprite)
      .field("card", &DailyReward::card)
      .field("dayText", &DailyReward::dayText)
      .field("picture", &DailyReward::picture)
      .field("amountText", &DailyReward::amountText)
      .field("takenMark", &DailyReward::takenMark)
      .field("comingCover", &DailyReward::comingCover);
}

void DailyReward::show(int day, DayState state, Color cardColor) const {
  if (card) card->setColor(cardColor);
  if (dayText) dayText->setText("DAY " + std::to_string(day));
  if (picture) picture->setSprite(sprite);
  // The defaults read "100 Coins".
  if (amountText) amountText->setText(std::to_string(reward) + " " + unit);
  // Both marks are set on every call, so a card can move between states in either direction; a
  // Ready card shows neither.
  if (takenMark) takenMark->setActive(state == DayState::Taken);
  if (comingCover) comingCover->setActive(state == DayState::Coming);
}

}  // namespace vigil::calendar
