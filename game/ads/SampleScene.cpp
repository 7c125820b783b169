/*
 * A test screen whose buttons call the shared ad service and whose counter shows how many rewards
 * were granted while it was enabled. It subscribes to the reward event on enabling and
 * unsubscribes on disabling.
 */
#include "ads/SampleScene.h"

#include <string>

#include "ads/MediationSdk.h"
#include "core/ClassBuilder.h"
#include "ui/Text.h"

namespace vigil::game {

void SampleScene::reflect(ClassBuilder& c) {
  c.field("rewardText", &SampleScene::rewardText).field("countReward", &SampleScene::countReward);
  c.method("ShowMaxBanner", &SampleScene::ShowMaxBanner)
      .method("ShowMaxABanner", &SampleScene::ShowMaxABanner)
      .method("ShowInterstitial", &SampleScene::ShowInterstitial)
      .method("ShowLoading", &SampleScene::ShowLoading)
      .method("ShowRewarded", &SampleScene::ShowRewarded)
      .method("HideBanner", &SampleScene::HideBanner);
}

void SampleScene::onEnable() {
  // The event is process-wide; the reference keeps a destroyed screen from being called.
  subscription_ =
      MediationSdk::OnRewardedVideoCompletedEvent.subscribe([self = Ref<SampleScene>(this)] {
        if (self) self->RewardComplete();
      });
}

void SampleScene::onDisable() {
  // Pairs with onEnable; without it, each time the screen is enabled again would add a
  // subscription and one reward would count twice.
  MediationSdk::OnRewardedVideoCompletedEvent.unsubscribe(subscription_);
}

void SampleScene::RewardComplete() {
  ++countReward;
  // The count goes up even when no text is assigned.
  if (rewardText) rewardText->setText(std::to_string(countReward));
}

void SampleScene::ShowMaxBanner() {
  // Despite the name, this requests the second SDK's banner, not the mediation one.
  MediationSdk::withInstance([](MediationSdk& s) { s.ShowBanner(); });
}

void SampleScene::ShowMaxABanner() {
  MediationSdk::withInstance([](MediationSdk& s) { s.ShowRectBanner(); });
}

void SampleScene::ShowInterstitial() {
  MediationSdk::withInstance([](MediationSdk& s) { s.ShowInterstitial(); });
}

void SampleScene::ShowLoading() {
  MediationSdk::withInstance([](MediationSdk& s) { s.ShowLoading(); });
}

void SampleScene::ShowRewarded() {
  // The test screen's rewarded button has no ad behind it; rewarded ads are tried in play.
}

void SampleScene::HideBanner() {
  MediationSdk::withInstance([](MediationSdk& s) {
    // Undoes both banner buttons; each call does nothing if its view was not created.
    s.HideBanner();
    s.HideRectBanner();
  });
}

}  // namespace vigil::game
