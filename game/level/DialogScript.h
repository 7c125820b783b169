#pragma once

#include <string>

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
class Text;
}  // namespace vigil

namespace vigil::game {

// The briefing box of the gameplay scene. At the start of a level it types the level's story
// into its text one character at a time and then shows its OK button, which closes the box; the
// medium rectangle ad shows while it is open. Passenger errands and missions reuse the box for
// short instructions.
class DialogScript : public Component {
 public:
  static void reflect(ClassBuilder& c);

  // The story of a level, by mode and level; empty where there is none.
  static std::string briefingFor(int mode, int level);

  Ref<Text> dialogText;
  Ref<GameObject> okBtn;
  std::string story;
  // Seconds between two typed characters.
  float speed = 0.03f;

  void start() override;

  // Types a text into the box.
  void showObjectiveBox(const std::string& textToShow);
  // Shows a text at once.
  void showObjective(const std::string& txtToShow);
  void scaleUp(const std::string& textToDisplay);
  void scaleDown();
  void showObjective2(const std::string& txtToShow);
  void hideDialog();

 private:
  Routine typeStory(std::string text);
};

}  // namespace vigil::game
