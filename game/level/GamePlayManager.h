#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class AudioSource;
class ClassBuilder;
class GameObject;
class ScreenFader;
class Text;
}  // namespace vigil

namespace vigil::game {

class DialogScript;
class LevelManager;

// The one controller of a level in the gameplay scene. It resets the per-level shared state at
// the start, watches the shared flags every frame for a reached kill goal or a lost level, and
// runs the two endings: completion (coins, the next level unlocked, the result panel) and
// failure (the fail panel). It owns the panels' buttons, switches the player between vehicle
// and hero for the middle of level 9, and fades the screen for the level's triggers.
class GamePlayManager : public Component {
 public:
  static void reflect(ClassBuilder& c);

  // The scene set: the object the obstacles hold still and passengers ride in, the three
  // avatars and their control sets, a camera object per kind of play, the in-play interface.
  Ref<GameObject> player;
  Ref<GameObject> playerCharacter;
  Ref<GameObject> playerCar;
  Ref<GameObject> playerBike;
  Ref<GameObject> playerControls;
  Ref<GameObject> playerCarControls;
  Ref<GameObject> playerBikeControls;
  Ref<GameObject> carCam;
  Ref<GameObject> bikeCam;
  Ref<GameObject> fighterCam;
  Ref<GameObject> mainCanvas;

  Ref<GameObject> pausePanel;
  Ref<GameObject> levelFailPanel;
  Ref<GameObject> levelCompletePanel;
  Ref<GameObject> confirmPanel;
  Ref<GameObject> loadingPanel;
  Ref<GameObject> rateUsPanel;
  Ref<GameObject> reward2xBtn;
  Ref<GameObject> doubleRewardPanel;
  Ref<GameObject> getRewardedPanel;
  Ref<GameObject> nextBtn;
  Ref<Text> rewardText;
  Ref<Text> completionRewardTxt;
  Ref<ScreenFader> fading;
  Ref<LevelManager> lm;
  Ref<DialogScript> dialogScript;
  Ref<AudioSource> BtnSound;

  bool adCheck = false;     // the completion has run
  bool adCheck1 = false;    // the failure has run
  bool levelCheck = false;  // this level's kill goal has been answered
  bool Reward2x = false;    // the double coins have been paid

  void awake() override;
  void start() override;
  void update() override;

  // The two endings; each runs once per level, and the first to run ends the level.
  void LevelComplete();
  void GameOver();
  // Darkens the screen and clears it again 1.3 s later.
  void fadeIn();
  void fadeOut();

  // Buttons.
  void pauseGame();
  void resumeGame();
  void restartGame();
  void toMainMenu();
  void continueBtn();
  void gotoNextLevel();
  void ShowRewardedAd(int val);
  void rewardTextOn();
  void RateUs();
  void toggleRatePanel(bool val);
  void toggleConfirmPanel(bool val);
  void showAd1();
  void rewardedCoins();
  void showMrec();

  // Steps run by name after a delay.
  void sceneOn();
  void showAd();
  void changeScene();
  void changeScene1();

  void giveReward();
  void nextLevel();
  // What a granted rewarded ad pays, and what a failed one says.
  void testReward();
  void failure();

 private:
  void click();
  void answerKillGoal();

  // Completing the last car level went on to bike mode; a replay goes back to it.
  bool wentOnToBikeMode_ = false;
};

}  // namespace vigil::game
