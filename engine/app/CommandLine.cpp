/*
 * Turns the argument list into an AppOptions in one pass from left to right, and builds the help
 * text. Switches are compared directly, flags with a value go through a table of setters, and the
 * game's own flags are tried last. A setter returns an empty string on success or a description of
 * what it expected, which becomes the error message. Parsing stops at the first error and leaves
 * the options partly filled, so a caller must look at the error before using them.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace vigil {
namespace {

// The whole text has to be consumed, so "0.5s" fails, though out already holds 0.5 by then.
// from_chars also accepts "inf" and "nan", which the isfinite test turns away.
bool parseNumber(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Trailing characters and values too large for Int both fail. For an unsigned Int a leading minus
// is not part of a number, so "-1" fails instead of wrapping round.
template <class Int>
bool parseWhole(const std::string& text, Int& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args,
                                       const std::vector<GameFlag>& gameFlags) {
  Result r;
  AppOptions& o = r.options;
  using Setter = std::function<std::string(const std::string&)>;  // returns an error or ""
  // The setters write through a reference into the result, and some store the value before they
  // refuse it.
  const std::map<std::string, Setter> valued = {
      {"--dt",
       [&](const std::string& v) -> std::string {
         // A fraction such as "1/60" is refused because reading stops at the slash; "0.02" passes.
         if (!parseNumber(v, o.dt) || o.dt <= 0 || o.dt > 1) return "a number of seconds in (0, 1]";
         return "";
       }},
      {"--scene",
       [&](const std::string& v) -> std::string {
         o.scene = v;
         return v.empty() ? "a scene name" : "";
       }},
      {"--frames",
       [&](const std::string& v) -> std::string {
         long n = 0;
         // Read into a local first, so a refused value leaves frames unset. Unset and 0 differ: a
         // headless run without a count goes on until the game quits, while 0 runs no frame.
         if (!parseWhole(v, n) || n < 0) return "a whole number of frames, 0 or more";
         o.frames = n;
         return "";
       }},
      {"--seed",
       [&](const std::string& v) -> std::string {
         return parseWhole(v, o.seed) ? "" : "a whole number from 0 to 18446744073709551615";
       }},
      {"--data-dir",
       [&](const std::string& v) -> std::string {
         o.dataDir = v;
         return v.empty() ? "a folder" : "";
       }},
      {"--ads",
       [&](const std::string& v) -> std::string {
         o.adsSettings = v;
         return v.empty() ? "a settings file" : "";
       }},
      {"--online-after",
       [&](const std::string& v) -> std::string {
         if (!parseNumber(v, o.onlineAfter) || o.onlineAfter < 0) return "a number of seconds";
         return "";
       }},
      {"--record",
       [&](const std::string& v) -> std::string {
         o.record = v;
         return v.empty() ? "a file to write" : "";
       }},
      {"--replay",
       [&](const std::string& v) -> std::string {
         o.replay = v;
         return v.empty() ? "a replay file" : "";
       }},
      {"--screenshot",
       [&](const std::string& v) -> std::string {
         o.screenshot = v;
         return v.empty() ? "a PNG file to write" : "";
       }},
  };
  // The pointer leads into gameFlags, and the first of two flags with the same name wins.
  const auto gameFlag = [&](const std::string& name) -> const GameFlag* {
    for (const GameFlag& f : gameFlags) {
      if (f.name == name) return &f;
    }
    return nullptr;
  };
  // A value the flag cannot use: the message names the flag, what it expects and what it got.
  const auto refuse = [&](const std::string& flag, const std::string& expected,
                          const std::string& value) {
    // This only records the message; the caller still has to return. "--frames x" gives "--frames
    // expects a whole number of frames, 0 or more, got 'x'".
    r.error = flag + " expects " + expected + ", got '" + value + "'";
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--check-content") {
      // The folder may be left out: a word after the flag that is not a flag names it.
      const bool named = i + 1 < args.size() && !args[i + 1].starts_with("-");
      // An empty string still marks the check as requested, and the default folder is then used.
      // In "--check-content --headless" the index stays put, so --headless is read as a flag of
      // its own.
      o.checkContent = named ? args[++i] : std::string();
    } else if (const auto it = valued.find(a); it != valued.end()) {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return r;
      }
      // The next word is taken even if it starts with a dash, so "--frames -5" reaches the setter
      // and gets its specific message.
      const std::string& value = args[++i];
      if (const std::string expected = it->second(value); !expected.empty()) {
        refuse(a, expected, value);
        return r;
      }
    } else if (const GameFlag* flag = gameFlag(a)) {
      // Vigil's own names were compared first, so a game flag that shares one of them never gets
      // here.
      const bool takesValue = !flag->value.empty();
      if (takesValue && i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return r;
      }
      const std::string value = takesValue ? args[++i] : std::string();
      // take runs during parsing, so its effects remain even if a later argument turns out to be
      // wrong.
      if (const std::string expected = flag->take(value); !expected.empty()) {
        refuse(a, expected, value);
        return r;
      }
      // Only accepted flags are kept, in command-line order and with repeats.
      o.gameFlags.push_back({a, value});
    } else {
      r.error = "unknown flag '" + a + "'";
      return r;
    }
  }
  // Tested after the loop because the two flags may come in either order.
  if (o.headless && !o.screenshot.empty()) r.error = "--screenshot needs a window, not --headless";
  return r;
}

std::string CommandLine::usage(const std::vector<GameFlag>& gameFlags) {
  std::string game;
  for (const GameFlag& f : gameFlags) {
    std::string left = "  " + f.name + (f.value.empty() ? "" : " " + f.value);
    // Help starts at column 22, in line with the built-in flags, with at least two spaces before
    // it. "  --level MODE:LEVEL" is 20 characters and is padded to 22; a longer flag pushes its
    // help to the right.
    left.resize(std::max<size_t>(left.size() + 2, 22), ' ');
    game += left + f.help + "\n";
  }
  return "usage: vigil [flags]\n"
         "  --headless          run without a window, GL or audio, as fast as possible\n"
         "  --dt SECONDS        frame delta of a headless run (default 1/60)\n"
         "  --scene NAME        start in this scene instead of the start-up scene\n"
         "  --frames N          stop a headless run after N frames\n"
         "  --seed N            seed of the random generator (default 0)\n"
         "  --data-dir DIR      keep saves, settings and logs under DIR\n"
         "  --offline           the internet is never reachable\n"
         "  --online-after S    the internet becomes reachable after S seconds\n"
         "  --ads SETTINGS      the ad and analytics SDKs' settings file (default:\n"
         "                      ads.json in the settings folder)\n"
         "  --record FILE       write every input event of the run to FILE\n"
         "  --replay FILE       play a recorded run back (with its seed, delta, scene, length)\n"
         "  --screenshot FILE   save the last frame of a windowed run as a PNG\n"
         "  --check-content [DIR]  load every scene and prefab of DIR (default: the game's\n"
         "                      content), report each error and exit non-zero on any\n" +
         game + "A headless run ends by printing 'scene: NAME' and 'state: HASH'.\n";
}

}  // namespace vigil
