/*
 * Reads the balance from the preferences rather than waiting for a notice, so a payment made
 * anywhere shows at the next update.
 */
#include "menus/CoinBalanceText.h"

#include "app/Application.h"
#include "core/ClassBuilder.h"
#include "math/Format.h"
#include "state/GameConstants.h"
#include "ui/Text.h"

namespace vigil::game {

void CoinBalanceText::reflect(ClassBuilder& c) {
  c.field("amount", &CoinBalanceText::amount);
}

void CoinBalanceText::update() {
  if (amount) {
    amount->setText(
        Format::shortest(Application::preferences().getFloat(GameConstants::currency, 0)));
  }
}

}  // namespace vigil::game
