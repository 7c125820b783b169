#pragma once

namespace vigil::game {

// What the ad service tells the start-up loading screen: how to go on once the ad SDKs are set
// up, or that they could not be.
class LoadingScreen {
 public:
  virtual void StartOpenAd() = 0;
  virtual void StartWithoutOpenAd() = 0;

 protected:
  ~LoadingScreen() = default;
};

}  // namespace vigil::game
