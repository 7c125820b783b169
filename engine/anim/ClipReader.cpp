/*
 * Builds an AnimationClip from JSON text, checking each entry as it is read: the settings first,
 * then the bone curves, then the events. A problem is raised at the entry it concerns and ends the
 * reading at once. ClipReader::read() catches it and returns null with the message, so no
 * half-read clip gets out.
 */
#include "anim/ClipReader.h"

#include <algorithm>
#include <vector>

#include "anim/AnimContentError.h"
#include "anim/AnimJson.h"
#include "math/Rotation.h"

namespace vigil {
namespace {

// Shorter clips would make a long frame step over thousands of loop passes.
constexpr float kMinLength = 0.01f;
constexpr float kMaxLength = 3600.0f;

// Rejects an empty list, so an empty curve in a channel can only mean that the entry was absent.
template <class T, class Convert>
Curve<T> readCurve(const AnimJson& list, float length, const Convert& convert) {
  std::vector<typename Curve<T>::Key> keys;
  for (const AnimJson& key : list.elements()) {
    const auto parts = key.elements();
    if (parts.size() != 4) key.fail("a key is [time, x, y, z]");
    const float time = parts[0].numberIn(0, length);
    // Equal times are refused too: 0, 0.5, 0.5 fails at the third key.
    if (!keys.empty() && time <= keys.back().time) key.fail("keys must come in increasing time");
    keys.push_back({time, convert(Vec3(parts[1].number(), parts[2].number(), parts[3].number()))});
  }
  if (keys.empty()) list.fail("needs at least one key");
  return Curve<T>(std::move(keys));
}

std::shared_ptr<const AnimationClip> readClip(const std::string& name, const AnimJson& root) {
  root.allowOnly({"length", "loop", "interpolation", "bones", "events"});
  const float length = root["length"].numberIn(kMinLength, kMaxLength);
  const bool loop = root.optional("loop") ? root["loop"].boolean() : false;

  auto interpolation = AnimationClip::Interpolation::Spherical;
  if (const auto mode = root.optional("interpolation")) {
    const std::string text = mode->string();
    if (text == "linear") {
      interpolation = AnimationClip::Interpolation::Linear;
    } else if (text != "spherical") {
      mode->fail("must be \"spherical\" or \"linear\"");
    }
  }

  std::vector<AnimationClip::Channel> channels;
  const auto bones = root.optional("bones");
  // Without "bones" this loops over an empty list of the same type, so a clip may consist of
  // events alone.
  for (const auto& [bone, curves] : bones ? bones->members() : decltype(bones->members()){}) {
    curves.allowOnly({"rotation", "position"});
    AnimationClip::Channel channel{bone, {}, {}, {}};
    if (const auto r = curves.optional("rotation")) {
      // Euler angles become quaternions here, once per key, not during playback.
      channel.rotation = readCurve<Quat>(*r, length, [](Vec3 e) { return Rotation::fromEuler(e); });
    }
    if (const auto p = curves.optional("position")) {
      channel.position = readCurve<Vec3>(*p, length, [](Vec3 v) { return v; });
    }
    // Every channel thus keys something. Animator::applyPose() counts on this when it takes a bone
    // without rotation keys to have position keys.
    if (channel.rotation.empty() && channel.position.empty()) {
      curves.fail("needs \"rotation\" or \"position\" keys");
    }
    channels.push_back(std::move(channel));
  }

  std::vector<AnimationClip::Event> events;
  if (const auto list = root.optional("events")) {
    for (const AnimJson& event : list->elements()) {
      const auto parts = event.elements();
      if (parts.size() != 2) event.fail("an event is [time, \"Method\"]");
      events.push_back({parts[0].numberIn(0, length), parts[1].name()});
    }
  }
  // The file may list events in any order. The stable sort keeps file order among equal times: A
  // at 0.5, B at 0.2, C at 0.5 becomes B, A, C.
  std::stable_sort(events.begin(), events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });

  auto clip = std::make_shared<AnimationClip>(length, loop, interpolation, std::move(channels),
                                              std::move(events));
  clip->setName(name);
  return clip;
}

}  // namespace

std::shared_ptr<const AnimationClip> ClipReader::read(const std::string& name,
                                                      std::string_view text,
                                                      const std::string& file, std::string& error) {
  try {
    const nlohmann::json json = AnimJson::parse(text, file);
    return readClip(name, AnimJson(json, file));
  } catch (const AnimContentError& e) {
    error = e.what();
    return nullptr;
  }
}

}  // namespace vigil
