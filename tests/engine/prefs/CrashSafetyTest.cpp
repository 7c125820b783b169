#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <thread>

#include "TempDir.h"
#include "core/Log.h"
#include "prefs/Preferences.h"

namespace vigil {
namespace {

constexpr int kKills = 1000;
constexpr int kLongestPauseMicroseconds = 4000;

// What one save writes: every key is derived from the save's number, so a mix of two saves shows.
struct Snapshot {
  int level, coins, bits, stars;
  float speed, volume, drift;
  std::string name, filler;
  bool odd;  // the "odd" key exists only after odd-numbered saves
  bool operator==(const Snapshot&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
  return out << "{level " << s.level << ", coins " << s.coins << ", bits " << s.bits << ", stars "
             << s.stars << ", speed " << s.speed << ", volume " << s.volume << ", drift " << s.drift
             << ", name '" << s.name << "', filler of " << s.filler.size() << " bytes, odd "
             << s.odd << "}";
}

Snapshot snapshotOf(int n) {
  const auto size = static_cast<size_t>(n % 40) * 150;  // grows past a page now and then
  return {n,
          n * 3 - 1000,
          static_cast<int>(static_cast<uint32_t>(n) * 2654435761u),
          n % 4,
          static_cast<float>(n) / 8.0f,
          1.0f / static_cast<float>(n + 1),
          static_cast<float>(n) * -1.0e-3f,
          "save " + std::to_string(n),
          std::string(size, static_cast<char>('a' + n % 26)),
          n % 2 == 1};
}

void write(Preferences& prefs, const Snapshot& s) {
  prefs.setInt("level", s.level);
  prefs.setInt("coins", s.coins);
  prefs.setInt("bits", s.bits);
  prefs.setInt("stars", s.stars);
  prefs.setFloat("speed", s.speed);
  prefs.setFloat("volume", s.volume);
  prefs.setFloat("drift", s.drift);
  prefs.setString("name", s.name);
  prefs.setString("filler", s.filler);
  if (s.odd) {
    prefs.setInt("odd", 1);
  } else {
    prefs.deleteKey("odd");
  }
}

Snapshot read(const Preferences& prefs) {
  return {prefs.getInt("level", -1),
          prefs.getInt("coins", -1),
          prefs.getInt("bits", -1),
          prefs.getInt("stars", -1),
          prefs.getFloat("speed", -1),
          prefs.getFloat("volume", -1),
          prefs.getFloat("drift", -1),
          prefs.getString("name", "<absent>"),
          prefs.getString("filler", "<absent>"),
          prefs.hasKey("odd")};
}

// The child: opens the store once, then saves numbered snapshots from `first` on, reporting each
// completed save's number, until it is killed. It never returns into the test framework.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& file, int first, int reportFd) {
  Preferences prefs(file);
  for (int n = first;; ++n) {
    write(prefs, snapshotOf(n));
    if (!prefs.save()) _exit(2);
    if (::write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
  }
}

TEST(CrashSafetyTest, AKillAtAnyMomentLeavesExactlyTheLastCompletedSave) {
  test::TempDir dir;
  const std::filesystem::path file = dir.path() / "progress.db";
  {
    Preferences prefs(file);
    write(prefs, snapshotOf(0));
    ASSERT_TRUE(prefs.save());
  }
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("random seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pause(0, kLongestPauseMicroseconds);
  std::bernoulli_distribution immediately(0.1);

  int known = 0;  // the newest save found on disk so far; the next child continues after it
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(report[0]);
      saveUntilKilled(file, known + 1, report[1]);
    }
    close(report[1]);
    if (!immediately(rng)) std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    int completed = known;
    for (int n = 0; ::read(report[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) {
      completed = n;
    }
    close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;

    LogCapture log;
    const Preferences reopened(file);
    ASSERT_TRUE(log.entries().empty()) << log.entries().front().text;
    const Snapshot found = read(reopened);
    // A save can complete just before the kill reaches the child and its report.
    ASSERT_TRUE(found.level == completed || found.level == completed + 1)
        << "found save " << found.level << ", last reported " << completed;
    ASSERT_EQ(found, snapshotOf(found.level));
    known = found.level;
  }
}

}  // namespace
}  // namespace vigil
