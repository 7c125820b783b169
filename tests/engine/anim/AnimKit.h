#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "anim/AnimationClip.h"
#include "anim/AnimatorController.h"
#include "anim/ClipReader.h"
#include "anim/ControllerReader.h"
#include "core/ClassBuilder.h"
#include "core/Component.h"

namespace vigil::test {

// Clips and controllers written inline as their files would be; controllers find the kit's
// clips by name. A text that does not read fails the test.
class AnimKit {
 public:
  void clip(const std::string& name, const std::string& json) {
    std::string error;
    auto c = ClipReader::read(name, json, name + ".json", error);
    EXPECT_TRUE(c) << error;
    clips_[name] = c;
  }
  AssetRef<AnimatorController> controller(const std::string& json) const {
    std::string error;
    const ControllerReader::ClipSource find = [this](const std::string& name, std::string& e) {
      const auto it = clips_.find(name);
      if (it == clips_.end()) e = "no clip " + name;
      return it == clips_.end() ? nullptr : it->second;
    };
    auto c = ControllerReader::read("test", json, "test.json", find, error);
    EXPECT_TRUE(c) << error;
    return AssetRef<AnimatorController>(c);
  }

 private:
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};

// Writes down the animation events that reach it, in order.
struct EventProbe : Component {
  std::vector<std::string> calls;
  static void reflect(ClassBuilder& c) {
    c.method("Start", &EventProbe::onStart)
        .method("Mid", &EventProbe::onMid)
        .method("End", &EventProbe::onEnd);
  }
  void onStart() { calls.push_back("Start"); }
  void onMid() { calls.push_back("Mid"); }
  void onEnd() { calls.push_back("End"); }
  int count(const std::string& name) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
  }
};

// The game's content folder of this source tree.
inline std::filesystem::path contentDir() {
  const char* root = std::getenv("VIGIL_SOURCE_DIR");
  return std::filesystem::path(root ? root : ".") / "content";
}

}  // namespace vigil::test
