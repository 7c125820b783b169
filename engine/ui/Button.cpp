/*
 * Holds a button's binding as names and resolves it anew on each click. pointerUp leads to click,
 * which searches the target for the component, looks up the method, compares argument kinds and
 * makes the call. Since no component or method is remembered between clicks, a binding may name a
 * component that is added later. The pressed look is not stored here but asked of the current
 * UiSystem.
 */
#include "ui/Button.h"

#include "core/ClassBuilder.h"
#include "core/ComponentType.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "ui/UiSystem.h"

namespace vigil {

void Button::reflect(ClassBuilder& c) {
  // Brings in the inherited interactable field, which the list below does not repeat.
  PointerTarget::reflect(c);
  c.field("target", &Button::target_)
      .field("component", &Button::component_)
      .field("method", &Button::method_)
      .field("argument", &Button::argumentKind_,
             {{"none", ButtonArgument::None},
              {"bool", ButtonArgument::Bool},
              {"int", ButtonArgument::Int},
              {"string", ButtonArgument::String}},
             "button argument")
      .field("boolArgument", &Button::boolArgument_)
      .field("intArgument", &Button::intArgument_)
      .field("stringArgument", &Button::stringArgument_);
}

void Button::bind(GameObject& target, std::string component, std::string method,
                  const Argument& argument) {
  target_ = &target;
  component_ = std::move(component);
  method_ = std::move(method);
  // Relies on ButtonArgument and the alternatives of Argument having the same order: int is index
  // 2 and so is ButtonArgument::Int. Change both together.
  argumentKind_ = static_cast<ButtonArgument>(argument.index());
  // Just the field of the given kind is overwritten; the others may keep old values, which
  // argument() ignores because it goes by argumentKind_.
  if (const bool* b = std::get_if<bool>(&argument)) boolArgument_ = *b;
  if (const int* i = std::get_if<int>(&argument)) intArgument_ = *i;
  if (const std::string* s = std::get_if<std::string>(&argument)) stringArgument_ = *s;
}

MethodArg Button::argument() const {
  switch (argumentKind_) {
    case ButtonArgument::None:
      return {};
    case ButtonArgument::Bool:
      return boolArgument_;
    case ButtonArgument::Int:
      return intArgument_;
    case ButtonArgument::String:
      return stringArgument_;
  }
  return {};
}

bool Button::pressed() const {
  const UiSystem* ui = UiSystem::currentOrNull();
  return ui && ui->pressedTarget() == this && ui->pressedOver();
}

void Button::pointerUp(Vec2 /*position*/, bool over) {
  if (over && interactable()) click();
}

void Button::click() {
  // Returns void, so click can log and leave in one statement.
  const auto fail = [this](const std::string& what) {
    Log::error("button " + gameObject().path() + ": " + what);
  };
  GameObject* target = target_.get();
  if (!target) return fail("its target object is not set or gone");
  Component* component = nullptr;
  // When several components have this class name, the first one is called.
  for (const auto& c : target->components()) {
    if (c->type().name == component_) {
      component = c.get();
      break;
    }
  }
  if (!component) return fail(target->path() + " has no component " + component_);
  const Method* m = component->type().findMethod(method_);
  if (!m) return fail("method not found: " + component_ + "." + method_);
  const MethodArg arg = argument();
  // Kinds must match exactly: an int bound to a method taking a bool is an error, not a
  // conversion.
  if (m->arg != kindOf(arg)) {
    return fail("method " + component_ + "." + method_ + " takes " + toString(m->arg) +
                "; the binding gives " + toString(kindOf(arg)));
  }
  component->callMethod(method_, arg);
}

}  // namespace vigil
