/*
 * Hands the ad to its SDK as a shared pointer, so a shared_ptr must already own it.
 */
#include "adnetwork/InterstitialAd.h"

#include "adnetwork/AdNetwork.h"

namespace vigil::adnetwork {

void InterstitialAd::show() {
  network_.show(shared_from_this());
}

}  // namespace vigil::adnetwork
