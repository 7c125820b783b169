#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class Text;
}  // namespace vigil

namespace vigil::game {

// The ad test screen: buttons that try the ad service's formats directly, and a count of the
// rewards granted while the screen is enabled.
class SampleScene : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<Text> rewardText;
  int countReward = 0;

  void onEnable() override;
  void onDisable() override;

  void RewardComplete();
  void ShowMaxBanner();
  void ShowMaxABanner();
  void ShowInterstitial();
  void ShowLoading();
  void ShowRewarded();
  void HideBanner();

 private:
  int subscription_ = 0;
};

}  // namespace vigil::game
