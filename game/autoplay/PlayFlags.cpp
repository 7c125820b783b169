/*
 * Stores what two command-line flags ask for and later applies it. The handlers made by flags()
 * write into this object through a captured this, so it must stay alive and in place until parsing
 * is over. install() then reads the stored values, sets the starting level and hands the
 * application its bot.
 */
#include "autoplay/PlayFlags.h"

#include <charconv>
#include <memory>

#include "app/Application.h"
#include "autoplay/Autoplay.h"
#include "core/Log.h"
#include "state/GameConstants.h"

namespace vigil::game {
namespace {

constexpr const char* levelForm = "MODE:LEVEL with a mode of 1 or 2 and a level from 1 to 9";
constexpr int modes = 2;
constexpr int levelsPerMode = 9;

// from_chars stops at the first character it can't use, so "3x" would pass as 3 without the check
// that ptr reached the end. Out-of-range numbers fail through ec.
bool readWhole(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

std::vector<GameFlag> PlayFlags::flags() {
  return {
      {"--autoplay", "", "the bot plays: in a headless run it ends at the first result",
       [this](const std::string&) {
         autoplay_ = true;
         return std::string();
       }},
      {"--level", "MODE:LEVEL", "the level the gameplay scene starts in (with --scene GamePlay)",
       [this](const std::string& value) { return readLevel(value, mode_, level_); }},
  };
}

std::string PlayFlags::readLevel(const std::string& text, int& mode, int& level) {
  const size_t colon = text.find(':');
  int m = 0;
  int l = 0;
  // "2:7" gives mode 2 and level 7; "2:7:1" fails, because everything after the first colon must
  // be one number. On failure the caller's mode and level keep their values.
  if (colon == std::string::npos || !readWhole(std::string_view(text).substr(0, colon), m) ||
      !readWhole(std::string_view(text).substr(colon + 1), l) || m < 1 || m > modes || l < 1 ||
      l > levelsPerMode) {
    return levelForm;
  }
  mode = m;
  level = l;
  return "";
}

void PlayFlags::install(Application& app) const {
  if (mode_ > 0) {
    GameConstants::activeMode = mode_;
    GameConstants::activeLevel = level_;
  }
  if (!autoplay_) return;
  // The level is already set by now, so --level still takes effect in a replay.
  if (!app.options().replay.empty()) {
    Log::warning("--autoplay does nothing in a replay: the replay brings its own input");
    return;
  }
  Autoplay::Settings settings;
  settings.keepPlaying = !app.options().headless;
  app.adoptSystem(std::make_unique<Autoplay>(app, settings));
}

}  // namespace vigil::game
