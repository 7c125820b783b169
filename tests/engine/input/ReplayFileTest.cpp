/*
 * Checks the text format that stores a recorded run: what ReplayWriter writes, ReplayReader must
 * read back equal, and a damaged file must be refused with a message. The text has a version line,
 * then seed, dt and scene, any flags, one line per event and a closing end line. parse() works on
 * text and takes a name to use in its messages, while load() reads a file from disk. An empty
 * error string means success.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempDir.h"
#include "input/ReplayReader.h"
#include "input/ReplayWriter.h"

namespace vigil {
namespace {

Replay everyKindOfEvent() {
  Replay r;
  // The largest 64-bit unsigned value; a trip through a signed integer or a double would change
  // it.
  r.seed = 18446744073709551615u;
  r.dt = 1.0 / 60.0;
  r.scene = "Level 3";
  r.frames = 40;
  // Frames must not go back, and the last may not exceed r.frames. Without flags the text has 14
  // lines: four of header, the events on 5 to 13 and the end on 14. The damage cases below count
  // on this, so an added event would shift their line numbers.
  r.events = {
      {1, InputEvent::screenSize(1280, 720)},
      {1, InputEvent::keyDown(KeyCode::RightArrow)},
      {2, InputEvent::pointerDown({640.25f, 0.1f})},
      {2, InputEvent::pointerMove({-3, 1e-7f})},
      {3, InputEvent::pointerUp({1279.999f, 719})},
      {3, InputEvent::buttonDown(ControllerButton::DpadLeft)},
      {7, InputEvent::buttonUp(ControllerButton::Touchpad)},
      {7, InputEvent::axisMotion(ControllerAxis::TriggerRight, -0.33333334f)},
      {40, InputEvent::keyUp(KeyCode::F12)},
  };
  return r;
}

TEST(ReplayFile, EveryEventKindReadsBackExactly) {
  const Replay original = everyKindOfEvent();
  const std::string text = ReplayWriter::toText(original);
  const ReplayReader::Result read = ReplayReader::parse(text, "run.replay");
  ASSERT_EQ(read.error, "");
  // Compared for equality, not closeness, so the text needs enough digits to give back values such
  // as 0.1f and 1.0 / 60.0 to the last bit.
  EXPECT_EQ(read.replay, original) << text;
  EXPECT_EQ(text.substr(0, text.find('\n')), "vigil-replay 2");
}

// The game's own flags ride in the header, so a replay starts where the run did; a file of the
// first version has none and still reads.
TEST(ReplayFile, TheGamesFlagsReadBackAndFirstVersionFilesHaveNone) {
  Replay withFlags = everyKindOfEvent();
  // An empty value stands for a flag without one, and the double space shows that a value is kept
  // as written, not split into words.
  withFlags.flags = {{"--level", "2:3"}, {"--autoplay", ""}, {"--note", "two  words"}};
  const std::string text = ReplayWriter::toText(withFlags);
  const ReplayReader::Result read = ReplayReader::parse(text, "run.replay");
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.replay, withFlags) << text;

  const std::string head = "seed 7\ndt 0.02\nscene Arena\n";
  const ReplayReader::Result old =
      ReplayReader::parse("vigil-replay 1\n" + head + "3 key_down D\nend 5\n", "old.replay");
  ASSERT_EQ(old.error, "");
  EXPECT_TRUE(old.replay.flags.empty());
  EXPECT_EQ(old.replay.events.size(), 1u);

  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"vigil-replay 1\n" + head + "flag --level 1:1\nend 5\n",
       "5: a 'flag' line in a version 1 replay"},
      {"vigil-replay 2\n" + head + "3 key_down D\nflag --level 1:1\nend 5\n",
       "6: a 'flag' line after the first event"},
      {"vigil-replay 2\n" + head + "flag level 1:1\nend 5\n",
       "5: expected 'flag --NAME [VALUE]', found 'flag level 1:1'"},
      {"vigil-replay 2\n" + head + "flag --\nend 5\n",
       "5: expected 'flag --NAME [VALUE]', found 'flag --'"},
      {"vigil-replay 2\n" + head + "flag --level 1\x01:1\nend 5\n",
       "5: the flag line 'flag --level 1?:1' holds a control character"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplayReader::parse(c.text, "a").error, "a:" + c.message);
  }
}

// A valid file with one line replaced (or the end cut off) must fail at that line, saying why.
TEST(ReplayFile, DamagedOrForeignFilesFailWithTheLineAndWhatIsWrong) {
  const std::string valid = ReplayWriter::toText(everyKindOfEvent());
  // Walks past number - 1 line breaks to find the line, then swaps its text but keeps its line
  // break, so the lines behind it keep their numbers. The line must exist.
  const auto withLine = [&valid](int number, const std::string& replacement) {
    size_t start = 0;
    for (int i = 1; i < number; ++i) start = valid.find('\n', start) + 1;
    const size_t stop = valid.find('\n', start);
    return valid.substr(0, start) + replacement + valid.substr(stop);
  };
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  const Case cases[] = {
      {"", 1, "the file is empty"},
      {"\x89PNG\r\n\x1a\n", 1,
       "not a vigil replay (it should begin with 'vigil-replay 2', found '?PNG')"},
      {withLine(1, "vigil-replay 3"), 1,
       "replay format version 3 is not supported (this build reads versions 1 to 2)"},
      {withLine(1, "vigil-replay 0"), 1, "replay format version 0 is not supported"},
      {withLine(1, "vigil-replay one"), 1, "expected 'vigil-replay 2'"},
      {withLine(2, "sed 7"), 2, "expected 'seed N', found 'sed 7'"},
      {withLine(2, "seed -1"), 2, "the seed is a whole number"},
      {withLine(3, "dt 0"), 3, "the frame delta is a number of seconds in (0, 1]"},
      {withLine(3, "dt nan"), 3, "the frame delta"},
      {withLine(4, "scene "), 4, "the scene name is missing"},
      {withLine(4, "scene Arena\r\r"), 4, "the scene name 'Arena?' holds a control character"},
      {"vigil-replay 1\nseed 1\n", 3, "the header ends before its 'dt' line"},
      {withLine(5, ""), 5, "empty line"},
      {withLine(5, "0 key_down A"), 5, "expected a frame number from 1"},
      {withLine(5, "x key_down A"), 5, "expected a frame number"},
      {withLine(6, "0x1 key_down A"), 6, "expected a frame number"},
      {withLine(8, "1 key_down A"), 8, "frame 1 comes after frame 2; frames never go back"},
      {withLine(5, "1 key_press A"), 5, "unknown event kind 'key_press'"},
      {withLine(5, "1 key_down"), 5, "key_down takes a key name"},
      {withLine(5, "1 key_down Shift"), 5, "unknown key 'Shift'"},
      {withLine(5, "1 key_down None"), 5, "unknown key 'None'"},
      {withLine(7, "2 pointer_down 1 inf"), 7,
       "pointer_down takes x and y in pixels, got '1' 'inf'"},
      {withLine(7, "2 pointer_down 1 2 3"), 7, "pointer_down takes x and y in pixels"},
      {withLine(10, "3 button_down Z"), 10, "unknown controller button 'Z'"},
      {withLine(12, "7 axis LeftZ 0"), 12, "unknown controller axis 'LeftZ'"},
      {withLine(12, "7 axis LeftX 1.5"), 12, "an axis value is a number from -1 to 1, got '1.5'"},
      {withLine(5, "1 screen 0 720"), 5, "a screen size is two whole numbers"},
      {withLine(14, "end 39"), 14, "the run ends at frame 39, before its last event at frame 40"},
      {withLine(14, "end"), 14, "expected 'end FRAMES'"},
      {withLine(14, "end 99999999999"), 14, "expected 'end FRAMES'"},
      {valid + "1 key_down A\n", 15, "text after the 'end' line"},
      {valid.substr(0, valid.find("end")), 14, "ends without its 'end' line"},
      {valid.substr(0, valid.find("end") - 5), 13, "key_up takes a key name"},
  };
  for (const Case& c : cases) {
    const ReplayReader::Result r = ReplayReader::parse(c.text, "runs/a.replay");
    const std::string where = "runs/a.replay:" + std::to_string(c.line) + ": ";
    // The error must begin with file and line, while the message may occur anywhere in it, so a
    // case can give just a part of the wording.
    EXPECT_EQ(r.error.substr(0, where.size()), where) << r.error;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    // Text quoted from a damaged file must not break the error into several lines.
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
  }
}

TEST(ReplayFile, ToleratesWindowsLineEndsAndBlankLinesAfterTheEnd) {
  std::string text = ReplayWriter::toText(everyKindOfEvent());
  std::string crlf;
  // Turns each "\n" into "\r\n"; the two blank lines added below end in one of either kind.
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const ReplayReader::Result r = ReplayReader::parse(crlf + "\r\n\n", "a");
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.replay, everyKindOfEvent());
}

TEST(ReplayFile, LoadingNamesTheFileThatCannotBeRead) {
  test::TempDir dir;
  const auto missing = dir.path() / "none.replay";
  EXPECT_EQ(ReplayReader::load(missing).error,
            "cannot read replay " + missing.string() + ": No such file or directory");
  const auto file = dir.path() / "run.replay";
  // The temporary stream closes at the end of the statement, so the text is written out before
  // load() opens the file.
  std::ofstream(file) << ReplayWriter::toText(everyKindOfEvent());
  EXPECT_EQ(ReplayReader::load(file).replay, everyKindOfEvent());
}

}  // namespace
}  // namespace vigil
