/*
 * Writes a replay as text, line by line, to a stream. The caller must call header first, then
 * event with frames that never go down, then end, since the reader refuses any other order; toText
 * does this for a whole replay.
 */
#include "input/ReplayWriter.h"

#include <charconv>
#include <sstream>

#include "input/InputEventText.h"

namespace vigil {

void ReplayWriter::header(uint64_t seed, double dt, const std::string& scene,
                          const std::vector<GivenFlag>& flags) {
  char buf[32];
  // The shortest text that reads back as the same double, so the frame delta survives the round
  // trip exactly.
  const auto written = std::to_chars(buf, buf + sizeof buf, dt);
  out_ << "vigil-replay " << Replay::formatVersion << "\nseed " << seed << "\ndt "
       << std::string_view(buf, static_cast<size_t>(written.ptr - buf)) << "\nscene " << scene
       << "\n";
  for (const GivenFlag& f : flags) {
    out_ << "flag " << f.name << (f.value.empty() ? "" : " ") << f.value << '\n';
  }
}

void ReplayWriter::event(uint64_t frame, const InputEvent& event) {
  out_ << frame << ' ' << formatInputEvent(event) << '\n';
}

void ReplayWriter::end(uint64_t frames) {
  out_ << "end " << frames << '\n';
}

std::string ReplayWriter::toText(const Replay& replay) {
  std::ostringstream out;
  ReplayWriter writer(out);
  writer.header(replay.seed, replay.dt, replay.scene, replay.flags);
  for (const RecordedEvent& e : replay.events) writer.event(e.frame, e.event);
  writer.end(replay.frames);
  return out.str();
}

}  // namespace vigil
