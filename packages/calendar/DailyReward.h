#pragma once

#include <string>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"
#include "math/Color.h"

namespace vigil {
class ClassBuilder;
class Image;
class Text;
}  // namespace vigil

namespace vigil::calendar {

// How a day's card looks: already taken in this run of days, the one to claim now, or still
// to come.
enum class DayState { Taken, Ready, Coming };

// One day of the calendar: what it pays (a unit text, an amount and a picture) and its card in
// the calendar panel. Every widget reference may be left empty.
class DailyReward : public Component {
 public:
  static void reflect(ClassBuilder& c);

  std::string unit = "Coins";
  int reward = 100;
  std::string sprite = "coin";

  Ref<Image> card;
  Ref<Text> dayText;
  Ref<Image> picture;
  Ref<Text> amountText;
  Ref<GameObject> takenMark;
  Ref<GameObject> comingCover;

  void show(int day, DayState state, Color cardColor) const;
};

}  // namespace vigil::calendar
