#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autoplay/FootFighter.h"
#include "autoplay/LineOfSight.h"
#include "autoplay/PanelHandler.h"
#include "autoplay/RouteFollower.h"
#include "autoplay/SceneView.h"
#include "autoplay/VehicleDriver.h"
#include "autoplay/VirtualPad.h"
#include "core/EngineSystem.h"

namespace vigil {
class Application;
}

namespace vigil::game {

// The bot that plays the gameplay scene with a player's input. It reads the scene and the
// screen as a player would (the triggers on show, the enemies still standing, the panels) and
// answers with a game controller and a finger: it drives the way to each trigger, fights on
// foot until the level ends, and reports each level's result with the game time it took. It
// looks and acts after every frame, so the game sees its input from the next one, and stands
// by while something covers the game (an ad holds the frames).
class Autoplay : public EngineSystem {
 public:
  enum class Outcome { Complete, Failed, Timeout };
  struct Result {
    Outcome outcome;
    double seconds;  // of game time since the level started
  };
  struct Settings {
    // Go on after a result (the next level, or the lost one again) rather than end the run.
    bool keepPlaying = false;
    // Game seconds a level may take before the run ends as timed out.
    double timeLimit = 600;
    // Where the result lines go; standard output when not set.
    std::function<void(const std::string& line)> report;
  };

  Autoplay(Application& app, Settings settings);

  // "result: complete 84.2 s"
  static std::string resultLine(const Result& result);

  const std::vector<Result>& results() const { return results_; }

  void sceneActivated(Scene& scene) override;
  void endFrame() override;
  void applicationQuit() override;

 private:
  enum class Mode { Waiting, Driving, OnFoot };

  void play(double now);
  void drive(GameObject& vehicle, double now);
  void fight(GameObject& hero, double now);
  void switchTo(Mode mode);
  // Reports a result; the run ends after a timeout, or after any result unless it keeps playing.
  void finish(Outcome outcome);

  Application& app_;
  Settings settings_;
  VirtualPad pad_;
  LineOfSight sight_;      // the way ahead of the vehicle
  LineOfSight laneSight_;  // between lanes
  SceneView view_;
  RouteFollower route_;
  VehicleDriver driver_;
  FootFighter fighter_;
  PanelHandler panels_;
  Mode mode_ = Mode::Waiting;
  bool inLevel_ = false;
  bool resultShown_ = false;  // this level's result is on screen
  bool ended_ = false;
  double since_ = 0;  // game time the level (or whatever scene came first) started
  double nextTouch_ = 0;
  std::vector<Result> results_;
};

}  // namespace vigil::game
