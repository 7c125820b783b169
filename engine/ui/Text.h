#pragma once

#include <string>

#include "core/Component.h"
#include "math/Color.h"

namespace vigil {

class ClassBuilder;

// Where text sits in its rectangle.
enum class TextAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

// A line of text in the UI font; the font size is in canvas units. Text never catches presses.
class Text : public Component {
 public:
  static void reflect(ClassBuilder& c);

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { fontSize_ = size; }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment) { alignment_ = alignment; }

 private:
  std::string text_;
  float fontSize_ = 32;
  Color color_ = Color::black();
  TextAlignment alignment_ = TextAlignment::Center;
};

}  // namespace vigil
