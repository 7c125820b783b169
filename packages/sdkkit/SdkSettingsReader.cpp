/*
 * Turns JSON text into SdkSettings, or into one error message that names the source and the place
 * of the problem. readFile loads a file of limited size and passes it to parse, which parses the
 * JSON and then lets a Walker visit each section. The Walker remembers the first problem and from
 * then on finds no members, so the remaining readers fall through without checks of their own.
 * Values are written over defaults in a local SdkSettings, which reaches the result only if no
 * problem was found.
 */
#include "sdkkit/SdkSettingsReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>

namespace vigil::sdk {
namespace {

using nlohmann::json;

// Walks the document; the first problem found is the one reported.
class Walker {
 public:
  const std::string& error() const { return error_; }

  // The members of an object at `path`, each of which must be among `known`.
  bool object(const json& value, const std::string& path,
              std::initializer_list<std::string_view> known) {
    if (!value.is_object()) return fail(path, "must be an object");
    for (const auto& [key, member] : value.items()) {
      // Unknown names are refused rather than ignored, so a misspelt setting is reported together
      // with the list of valid ones instead of silently leaving its default.
      if (std::find(known.begin(), known.end(), key) == known.end()) {
        std::string names;
        for (const auto name : known) names += (names.empty() ? "" : ", ") + std::string(name);
        return fail(join(path, key), "is not a setting here (settings: " + names + ")");
      }
    }
    return true;
  }

  void number(const json& parent, const std::string& path, const char* key, double& out, double min,
              double max, const char* expected) {
    const json* v = member(parent, key);
    if (!v) return;
    // Both limits are allowed values. On a problem `out` keeps what it had. A banner fillRate of
    // 1.5 is reported as "mediation.banner.fillRate: must be a number from 0 to 1, got 1.5".
    if (!v->is_number() || v->get<double>() < min || v->get<double>() > max) {
      fail(join(path, key), std::string("must be ") + expected + ", got " + shown(*v));
      return;
    }
    out = v->get<double>();
  }
  void seconds(const json& parent, const std::string& path, const char* key, double& out) {
    number(parent, path, key, out, 0, 86400, "a number of seconds from 0 to 86400");
  }
  void flag(const json& parent, const std::string& path, const char* key, bool& out) {
    const json* v = member(parent, key);
    if (!v) return;
    if (!v->is_boolean()) {
      fail(join(path, key), "must be true or false, got " + shown(*v));
      return;
    }
    out = v->get<bool>();
  }
  void text(const json& parent, const std::string& path, const char* key, std::string& out) {
    const json* v = member(parent, key);
    if (!v) return;
    if (!v->is_string()) {
      fail(join(path, key), "must be a text, got " + shown(*v));
      return;
    }
    out = v->get<std::string>();
  }

  void format(const json& parent, const std::string& path, const char* key,
              SdkSettings::Format& out) {
    const json* v = member(parent, key);
    const std::string at = join(path, key);
    // An absent format keeps all its defaults, and one that is present may give just some of the
    // four members.
    if (!v || !object(*v, at, {"fillRate", "loadLatency", "displayFails", "revenue"})) return;
    number(*v, at, "fillRate", out.fillRate, 0, 1, "a number from 0 to 1");
    seconds(*v, at, "loadLatency", out.loadLatency);
    flag(*v, at, "displayFails", out.displayFails);
    number(*v, at, "revenue", out.revenue, 0, 1000, "an amount of US dollars from 0 to 1000");
  }

  // Keeps the first problem and drops later ones. It returns false so that a check can report and
  // give its result in one statement.
  bool fail(const std::string& path, const std::string& problem) {
    if (error_.empty()) error_ = path + ": " + problem;
    return false;
  }

  // Gives null for an absent member and also after any failure; callers treat both as nothing to
  // read. The pointer leads into the parsed document, so it is valid only while that document
  // lives and is unchanged.
  const json* member(const json& parent, const char* key) const {
    if (!error_.empty()) return nullptr;
    const auto it = parent.find(key);
    return it == parent.end() ? nullptr : &*it;
  }

  static std::string join(const std::string& path, std::string_view key) {
    // The root has an empty path, so its members are named without a leading dot: "seed", but
    // "mediation.sdkKey".
    return path.empty() ? std::string(key) : path + "." + std::string(key);
  }

 private:
  static std::string shown(const json& value) {
    // Written on one line, with non-ASCII characters escaped and invalid UTF-8 replaced, since the
    // default handler would throw on it. Being pure ASCII, the text can be cut at any byte without
    // splitting a character.
    std::string text = value.dump(-1, ' ', true, json::error_handler_t::replace);
    // The cut text is 37 characters and three dots, so it stays within 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
  }

  std::string error_;
};

void readMediation(Walker& w, const json& root, SdkSettings::Mediation& m) {
  const json* v = w.member(root, "mediation");
  if (!v || !w.object(*v, "mediation",
                      {"sdkKey", "initLatency", "neverInitialises", "networkName", "rewardSeconds",
                       "closeButtonDelay", "duplicateReward", "rewardAfterClose", "appOpen",
                       "interstitial", "rewarded", "banner", "mrec"})) {
    return;
  }
  const std::string at = "mediation";
  w.text(*v, at, "sdkKey", m.sdkKey);
  w.seconds(*v, at, "initLatency", m.initLatency);
  w.flag(*v, at, "neverInitialises", m.neverInitialises);
  w.text(*v, at, "networkName", m.networkName);
  w.seconds(*v, at, "rewardSeconds", m.rewardSeconds);
  w.seconds(*v, at, "closeButtonDelay", m.closeButtonDelay);
  w.flag(*v, at, "duplicateReward", m.duplicateReward);
  w.flag(*v, at, "rewardAfterClose", m.rewardAfterClose);
  w.format(*v, at, "appOpen", m.appOpen);
  w.format(*v, at, "interstitial", m.interstitial);
  w.format(*v, at, "rewarded", m.rewarded);
  w.format(*v, at, "banner", m.banner);
  w.format(*v, at, "mrec", m.mrec);
}

void readAdNetwork(Walker& w, const json& root, SdkSettings::AdNetwork& a) {
  const json* v = w.member(root, "adnetwork");
  if (!v ||
      !w.object(*v, "adnetwork", {"startLatency", "closeButtonDelay", "interstitial", "banner"})) {
    return;
  }
  w.seconds(*v, "adnetwork", "startLatency", a.startLatency);
  w.seconds(*v, "adnetwork", "closeButtonDelay", a.closeButtonDelay);
  w.format(*v, "adnetwork", "interstitial", a.interstitial);
  w.format(*v, "adnetwork", "banner", a.banner);
}

void readEventLog(Walker& w, const json& root, SdkSettings::EventLog& e) {
  const json* v = w.member(root, "eventlog");
  if (!v || !w.object(*v, "eventlog", {"dependencyStatus", "checkLatency"})) return;
  w.seconds(*v, "eventlog", "checkLatency", e.checkLatency);
  std::string status;
  w.text(*v, "eventlog", "dependencyStatus", status);
  // Empty when the member was left out or was not a text; the default status stays, and any
  // problem is already recorded.
  if (status.empty()) return;
  if (const auto named = dependencyStatusNamed(status)) {
    e.dependencyStatus = *named;
    return;
  }
  std::string names;
  for (const auto& [name, value] : dependencyStatusNames) {
    names += (names.empty() ? "" : ", ") + std::string(name);
  }
  w.fail("eventlog.dependencyStatus", "must be one of " + names + ", got \"" + status + "\"");
}

void readUnits(Walker& w, const json& root, std::map<std::string, std::string>& units) {
  const json* v = w.member(root, "units");
  if (!v) return;
  // Unit names are the app's own choice, so there is no list of known names to check with
  // Walker::object.
  if (!v->is_object()) {
    w.fail("units", "must be an object of ad unit names and identifiers");
    return;
  }
  for (const auto& [name, id] : v->items()) {
    if (!id.is_string()) {
      // Names the entry but not its value, as unit identifiers are not to be logged.
      w.fail("units." + name, "must be a text");
      return;
    }
    units[name] = id.get<std::string>();
  }
}

// "line L, column C" of a byte offset, both counted from 1.
std::string position(std::string_view text, size_t byte) {
  // The parser may report a position just past the end of the text, so it is limited to the
  // length.
  const size_t end = std::min(byte, text.size());
  size_t line = 1;
  size_t column = 1;
  // The parser counts bytes from 1, so the loop stops before the offending byte itself. For "a", a
  // newline and "b" with byte 3, it passes two characters and gives "2:1".
  for (size_t i = 0; i + 1 < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

// The parser's reason without its prefix and without the bytes it last read, which may be
// anything.
std::string reason(const json::parse_error& e) {
  std::string what = e.what();
  // The library's message opens with its exception id and its own line and column, ending in a
  // colon. That part goes, because the caller puts its own position in front.
  if (const size_t colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
  if (const size_t last = what.find("; last read"); last != std::string::npos) what.erase(last);
  return what;
}

}  // namespace

SdkSettingsReader::Result SdkSettingsReader::parse(std::string_view text,
                                                   const std::string& source) {
  Result r;
  json root;
  try {
    root = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    r.error = source + ":" + position(text, e.byte) + ": not JSON: " + reason(e);
    return r;
  }
  if (!root.is_object()) {
    r.error = source + ": the settings must be one JSON object";
    return r;
  }
  Walker w;
  SdkSettings s;
  if (w.object(root, "", {"seed", "units", "mediation", "adnetwork", "eventlog", "viewer"})) {
    if (const json* seed = w.member(root, "seed")) {
      // The parser stores whole numbers from 0 up as unsigned. A negative number, a fraction or
      // one too large for 64 bits gets another type and is refused here.
      if (seed->is_number_unsigned()) {
        s.seed = seed->get<uint64_t>();
      } else {
        w.fail("seed", "must be a whole number from 0 to 18446744073709551615");
      }
    }
    readUnits(w, root, s.units);
    readMediation(w, root, s.mediation);
    readAdNetwork(w, root, s.adNetwork);
    readEventLog(w, root, s.eventLog);
    if (const json* viewer = w.member(root, "viewer");
        viewer && w.object(*viewer, "viewer", {"closeAfter"})) {
      // Any value from -1 up to 0 passes as well, and a negative one means that only a press
      // closes the ad.
      w.number(*viewer, "viewer", "closeAfter", s.viewer.closeAfter, -1, 86400,
               "a number of seconds up to 86400, or -1 to wait for a press");
    }
  }
  // One check is enough for all sections, since every reader reports through the same Walker.
  if (!w.error().empty()) {
    r.error = source + ": " + w.error();
    return r;
  }
  r.settings = std::move(s);
  return r;
}

SdkSettingsReader::Result SdkSettingsReader::readFile(const std::filesystem::path& file) {
  Result r;
  // Binary mode keeps line endings as they are, so the size limit and error positions count the
  // file's real bytes.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    r.error = "cannot read the ad settings " + file.string() + ": " + std::strerror(errno);
    return r;
  }
  std::string text;
  // Asks for one byte more than allowed: getting it proves the file too large without reading the
  // rest.
  text.resize(maxFileSize + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A shorter file ends the read early, and gcount tells how many bytes really came.
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > maxFileSize) {
    r.error = file.string() + ": larger than " + std::to_string(maxFileSize) + " bytes";
    return r;
  }
  return parse(text, file.string());
}

}  // namespace vigil::sdk
