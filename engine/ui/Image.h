#pragma once

#include <string>

#include "core/Component.h"
#include "math/Color.h"

namespace vigil {

class ClassBuilder;

// A filled rectangle, or a picture when `sprite` names one. As a pointer target (the default)
// it catches presses, so a panel's background keeps clicks from the buttons behind it; an image
// on a button passes its presses to the button.
class Image : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void setAlpha(float alpha) { color_.a = alpha; }
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }

 private:
  Color color_ = Color::white();
  std::string sprite_;
  bool raycastTarget_ = true;
};

}  // namespace vigil
