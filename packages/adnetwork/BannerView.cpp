#include "adnetwork/BannerView.h"

#include "adnetwork/AdNetwork.h"

namespace vigil::adnetwork {

void BannerView::loadAd(const AdRequest& /*request*/) {
  if (!destroyed_) network_.load(shared_from_this());
}

void BannerView::show() {
  if (destroyed_ || visible_) return;
  visible_ = true;
  network_.screen_.setVisible(slot_, true);
  if (filled_) network_.paid(shared_from_this());
}

void BannerView::hide() {
  if (destroyed_) return;
  visible_ = false;
  network_.screen_.setVisible(slot_, false);
}

void BannerView::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // The SDK's hold on the view may be the last one.
  const auto keep = shared_from_this();
  network_.forget(*this);
}

}  // namespace vigil::adnetwork
