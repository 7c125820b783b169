/*
 * Strings delayed calls together by method name, so that the ad service's word leads to the main
 * menu without any per-frame work here.
 */
#include "menus/Loading.h"

#include "ads/MediationSdk.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"

namespace vigil::game {

void Loading::reflect(ClassBuilder& c) {
  c.method("StartOpenAd", &Loading::StartOpenAd)
      .method("StartWithoutOpenAd", &Loading::StartWithoutOpenAd)
      .method("ShowOpenAd", &Loading::ShowOpenAd)
      .method("ChangeScene", &Loading::ChangeScene);
}

void Loading::StartOpenAd() {
  // Both delays count from this call, so the ad is asked for 2 s before the scene changes.
  invoke("ShowOpenAd", 4);
  invoke("ChangeScene", 6);
}

void Loading::StartWithoutOpenAd() {
  invoke("ChangeScene", 6);
}

void Loading::ShowOpenAd() {
  MediationSdk::withInstance([](MediationSdk& s) { s.ShowOpenAdIfReady(); });
}

void Loading::ChangeScene() {
  engine().loadScene("MainMenu");
}

}  // namespace vigil::game
