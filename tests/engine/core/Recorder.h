/*
 * Supplies a component that logs its lifecycle calls, so tests can check which hooks the engine
 * ran and in what order. Hooks and the reflected methods append through note() to a static
 * journal, which takeJournal() hands over and empties.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "core/GameObject.h"

namespace vigil::test {

// Writes "<label>.<hook>" for every hook call to a shared journal.
class Recorder : public Component {
 public:
  static inline std::vector<std::string> journal;

  explicit Recorder(std::string name = "r") : label(std::move(name)) {}

  std::string label;
  std::function<void(Recorder&)> onUpdate;

  static void reflect(ClassBuilder& c) {
    c.method("Ping", &Recorder::ping);
    c.method("Take", &Recorder::take);
  }

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void onDisable() override { note("onDisable"); }
  void start() override { note("start"); }
  void update() override {
    // Written before the callback runs, so whatever onUpdate adds to the journal comes after the
    // update entry.
    note("update");
    if (onUpdate) onUpdate(*this);
  }
  void lateUpdate() override { note("lateUpdate"); }
  void onDestroy() override { note("onDestroy"); }
  void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
  void onApplicationQuit() override { note("quit"); }

  void ping() { note("Ping"); }
  void take(int n) { note("Take" + std::to_string(n)); }

  void note(const std::string& what) { journal.push_back(label + "." + what); }
};

// Overrides nothing.
class Inert : public Component {};

inline std::vector<std::string> takeJournal() {
  std::vector<std::string> out;
  // Swapping with an empty vector clears the journal, so a second call in a row returns nothing.
  out.swap(Recorder::journal);
  return out;
}

}  // namespace vigil::test
