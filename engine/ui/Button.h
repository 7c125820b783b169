#pragma once

#include <string>
#include <variant>

#include "core/GameObject.h"
#include "core/MethodArg.h"
#include "core/Ref.h"
#include "ui/PointerTarget.h"

namespace vigil {

class ClassBuilder;

// What a button's method is called with.
enum class ButtonArgument { None, Bool, Int, String };

// Calls a method by name when clicked: pressed and released over it while interactable. The
// binding names the target object, the class of the component on it and the method, with no
// argument or one bool, int or string. A binding that does not fit logs one error naming the
// button and calls nothing.
class Button : public PointerTarget {
 public:
  using Argument = std::variant<std::monostate, bool, int, std::string>;

  static void reflect(ClassBuilder& c);

  void bind(GameObject& target, std::string component, std::string method,
            const Argument& argument = {});
  GameObject* target() const { return target_.get(); }
  const std::string& componentName() const { return component_; }
  const std::string& methodName() const { return method_; }
  MethodArg argument() const;

  // Held down by the pointer, which is still over it: drawn pressed.
  bool pressed() const;

  void pointerUp(Vec2 position, bool over) override;

 private:
  void click();

  Ref<GameObject> target_;
  std::string component_;
  std::string method_;
  ButtonArgument argumentKind_ = ButtonArgument::None;
  bool boolArgument_ = false;
  int intArgument_ = 0;
  std::string stringArgument_;
};

}  // namespace vigil
