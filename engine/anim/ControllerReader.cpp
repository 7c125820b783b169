/*
 * Builds an AnimatorController from JSON text, turning the names of states and parameters into
 * indices. Parameters and states are read first, because the default state and the transitions are
 * looked up among them. Clips come from the ClipSource callback, so a broken clip breaks the
 * controller that uses it. The first problem ends the reading, and ControllerReader::read()
 * returns null with its message.
 */
#include "anim/ControllerReader.h"

#include <cmath>
#include <vector>

#include "anim/AnimContentError.h"
#include "anim/AnimJson.h"

namespace vigil {
namespace {

using Controller = AnimatorController;
using ParameterType = Controller::ParameterType;
using Test = Controller::Condition::Test;

constexpr float kMaxSeconds = 3600.0f;

// Strips spaces only, not tabs or newlines; a string of nothing but spaces becomes empty.
std::string trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

// Good for one read(), which moves parameters_ and states_ into the controller. It keeps
// references to the root and the clip source, so both must outlive it.
class Reader {
 public:
  Reader(const AnimJson& root, const ControllerReader::ClipSource& clips)
      : root_(root), clips_(clips) {}

  std::shared_ptr<const Controller> read(const std::string& name) {
    root_.allowOnly({"parameters", "defaultState", "states", "transitions"});
    if (const auto list = root_.optional("parameters")) readParameters(*list);
    readStates(root_["states"]);
    const int defaultState = stateIndex(root_["defaultState"]);
    std::vector<Controller::Transition> transitions;
    if (const auto list = root_.optional("transitions")) {
      for (const AnimJson& t : list->elements()) readTransition(t, transitions);
    }
    auto controller = std::make_shared<Controller>(std::move(parameters_), std::move(states_),
                                                   transitions, defaultState);
    controller->setName(name);
    return controller;
  }

 private:
  void readParameters(const AnimJson& list) {
    // A parameter's position in this list is the index that conditions store and animators set
    // values by.
    for (const auto& [name, type] : list.members()) {
      const std::string text = type.string();
      if (text == "bool") {
        parameters_.push_back({name, ParameterType::Bool});
      } else if (text == "trigger") {
        parameters_.push_back({name, ParameterType::Trigger});
      } else if (text == "float") {
        parameters_.push_back({name, ParameterType::Float});
      } else {
        type.fail("must be \"bool\", \"trigger\" or \"float\"");
      }
    }
  }

  void readStates(const AnimJson& list) {
    for (const auto& [name, state] : list.members()) {
      state.allowOnly({"clip", "speed"});
      const AnimJson clipName = state["clip"];
      std::string error;
      auto clip = clips_(clipName.name(), error);
      // Reports the clip's own error at the state's "clip" entry, so the message shows both
      // places.
      if (!clip) clipName.fail(error);
      const float speed = state.optional("speed") ? state["speed"].numberIn(0, 100) : 1.0f;
      // The slots stay empty here; the controller's constructor fills them once it knows all the
      // clips.
      states_.push_back({name, std::move(clip), speed, {}});
    }
    if (states_.empty()) list.fail("needs at least one state");
  }

  // The index stays right in the finished controller, because states_ is moved there whole and in
  // order.
  int stateIndex(const AnimJson& name) const {
    const std::string text = name.name();
    for (size_t i = 0; i < states_.size(); ++i) {
      if (states_[i].name == text) return static_cast<int>(i);
    }
    name.fail("no state '" + text + "'");
  }

  int parameterIndex(const AnimJson& at, const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
      if (parameters_[i].name == name) return static_cast<int>(i);
    }
    at.fail("no parameter '" + name + "'");
  }

  // Reads three forms: "speed > 0.5" gives Greater with 0.5, "grounded" gives IsSet and
  // "!grounded" gives IsClear. Comparisons are for float parameters alone, the other two for bools
  // and triggers.
  Controller::Condition readCondition(const AnimJson& at) const {
    const std::string text = at.name();
    // Splits at the first sign, and only < and > exist: "speed >= 1" leaves "= 1" as the number,
    // which is refused.
    const size_t op = text.find_first_of("<>");
    if (op != std::string::npos) {
      const std::string name = trimmed(std::string_view(text).substr(0, op));
      const int p = parameterIndex(at, name);
      if (parameters_[static_cast<size_t>(p)].type != ParameterType::Float) {
        at.fail("only float parameters are compared; '" + name + "' is not one");
      }
      const std::string number = trimmed(std::string_view(text).substr(op + 1));
      size_t used = 0;
      float threshold = 0;
      try {
        threshold = std::stof(number, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      // The whole text must be used up: "1.5m" stops after 3 of 4 characters and fails. std::stof
      // also accepts "inf" and "nan", which the finite test refuses.
      if (used == 0 || used != number.size() || !std::isfinite(threshold))
        at.fail("'" + number + "' is not a number");
      return {p, text[op] == '>' ? Test::Greater : Test::Less, threshold};
    }
    const bool negated = !text.empty() && text[0] == '!';
    // Trimming after the sign lets "! grounded" mean the same as "!grounded".
    const std::string name = trimmed(negated ? std::string_view(text).substr(1) : text);
    const int p = parameterIndex(at, name);
    const ParameterType type = parameters_[static_cast<size_t>(p)].type;
    if (type == ParameterType::Float) at.fail("compare float '" + name + "' with > or <");
    if (negated && type == ParameterType::Trigger) {
      at.fail("trigger '" + name + "' can only be tested for being set");
    }
    return {p, negated ? Test::IsClear : Test::IsSet, 0};
  }

  // Appends one transition per source state: "from": ["idle", "walk"] gives two that share target,
  // conditions, exit time and fade. They are added in file order, which the controller keeps
  // within each source.
  void readTransition(const AnimJson& t, std::vector<Controller::Transition>& out) const {
    t.allowOnly({"from", "to", "when", "exitTime", "fade"});
    Controller::Transition base;
    base.to = stateIndex(t["to"]);
    if (const auto when = t.optional("when")) {
      for (const AnimJson& c : when->elements()) base.conditions.push_back(readCondition(c));
    }
    if (const auto exit = t.optional("exitTime")) base.exitTime = exit->numberIn(0, kMaxSeconds);
    // With neither, nothing would say when the transition may be taken.
    if (base.conditions.empty() && !base.exitTime) {
      t.fail("needs a condition (\"when\") or an \"exitTime\"");
    }
    if (const auto fade = t.optional("fade")) base.fade = fade->numberIn(0, kMaxSeconds);

    const AnimJson from = t["from"];
    std::vector<int> sources;
    // "*" has this meaning only on its own; inside a list it is looked up like any state name.
    if (from.isString() && from.string() == "*") {
      sources.push_back(Controller::kAnyState);
    } else if (from.isArray()) {
      for (const AnimJson& s : from.elements()) sources.push_back(stateIndex(s));
      if (sources.empty()) from.fail("needs at least one state");
    } else {
      sources.push_back(stateIndex(from));
    }
    // Looking at the first source is enough, as kAnyState is only ever added alone and
    // stateIndex() gives no negative index. An exit time is measured on the source state, and "*"
    // names no particular one.
    if (sources.front() == Controller::kAnyState && base.exitTime) {
      t.fail("a transition from any state has no exit time");
    }
    for (const int source : sources) {
      Controller::Transition one = base;
      one.from = source;
      out.push_back(std::move(one));
    }
  }

  const AnimJson& root_;
  const ControllerReader::ClipSource& clips_;
  std::vector<Controller::Parameter> parameters_;
  std::vector<Controller::State> states_;
};

}  // namespace

std::shared_ptr<const AnimatorController> ControllerReader::read(const std::string& name,
                                                                 std::string_view text,
                                                                 const std::string& file,
                                                                 const ClipSource& clips,
                                                                 std::string& error) {
  try {
    const nlohmann::json json = AnimJson::parse(text, file);
    // The temporary AnimJson lives until the end of this full expression, so the reference in
    // Reader stays valid throughout read(). Splitting the line in two would leave it dangling.
    return Reader(AnimJson(json, file), clips).read(name);
  } catch (const AnimContentError& e) {
    error = e.what();
    return nullptr;
  }
}

}  // namespace vigil
