// The saved settings against kills, garbage, and disks that are full or read-only.
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/storage/Store.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

class Store : public testing::Test {
 protected:
  // The destructor's body runs before the members are destroyed, so the store is closed while its
  // folder still exists.
  ~Store() override { store::Close(); }

  support::ScratchFolder folder;
};

TEST_F(Store, ValuesOfEveryTypeComeBackAfterReopening) {
  const std::string awkward = "'); DROP TABLE settings; --";
  ASSERT_TRUE(store::Open(folder / "new/folder"));
  store::SetString(awkward, "坦克");
  store::SetInt("int", -5);
  store::SetFloat("float", 4.7f);
  store::SetBool("bool", false);
  // Opens again without a flush or a close, so opening must itself keep what was set before.
  ASSERT_TRUE(store::Open(folder / "new/folder"));
  EXPECT_EQ(store::GetString(awkward), "坦克");
  EXPECT_EQ(store::GetInt("int"), -5);
  EXPECT_EQ(store::GetFloat("float"), 4.7f);
  // The default is the opposite of the saved value, so a lost entry would be noticed.
  EXPECT_FALSE(store::GetBool("bool", true));
  EXPECT_EQ(store::GetInt("missing", 9), 9);
}

TEST_F(Store, EveryFlushedValueSurvivesAKill) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    store::Open(folder.path());
    for (int i = 1;; ++i) {
      store::SetInt(std::to_string(i), i);
      // The number is sent only after its flush has succeeded, so whatever the parent reads is a
      // promise that the value is on disk.
      if (!store::Flush() || write(pipeEnds[1], &i, sizeof i) < 0) _exit(1);
    }
  }
  // The parent's copy of the write end must be closed, or the read below would never see the end
  // of the pipe once the writer is dead.
  close(pipeEnds[1]);
  int flushed = 0;
  while (read(pipeEnds[0], &flushed, sizeof flushed) > 0) {
    // The writer carries on until the signal reaches it, so more numbers may follow. Reading to
    // the end makes the last one the true count to check.
    if (flushed == 700) kill(writer, SIGKILL);
  }
  close(pipeEnds[0]);
  // The writer must be gone before the parent opens the same store.
  waitpid(writer, nullptr, 0);

  ASSERT_GE(flushed, 700);
  ASSERT_TRUE(store::Open(folder.path()));
  for (int i = 1; i <= flushed; ++i) ASSERT_EQ(store::GetInt(std::to_string(i)), i);
}

TEST_F(Store, AFileThatIsNoDatabaseIsMovedAsideAndNeverOverwritten) {
  const std::string letters[] = {std::string(500, 'a'), std::string(500, 'b')};
  for (const std::string& letter : letters) {
    folder.write("save.db", letter);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(store::Open(folder.path()));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("starting fresh"));
    // Closes the fresh database so that the next round can put its garbage in the same place. The
    // second damaged file must get a number of its own and leave the first untouched.
    store::Close();
  }
  EXPECT_EQ(folder.read("save.db.damaged-1"), letters[0]);
  EXPECT_EQ(folder.read("save.db.damaged-2"), letters[1]);
}

TEST_F(Store, AWriteThatFailsIsReportedAndLeavesTheEarlierSaveWhole) {
  const auto fillTheDisk = [this] {
    store::Open(folder.path());
    store::SetInt("money", 1);
    store::Flush();
    constexpr rlimit kRoom{100'000, 100'000};
    // Going over the file size limit normally kills the process with this signal. Ignored, it lets
    // the write fail with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &kRoom);
    store::SetInt("money", 2);
    // The text alone is five times the limit, so the flush cannot succeed. The new amount goes
    // down with it, and the parent finds 1 and not 2.
    store::SetString("ballast", std::string(500'000, 'x'));
    _exit(store::Flush() ? 0 : 3);
  };
  // The limit and the ignored signal apply to the child process in which this statement runs, so
  // the parent can open the store normally afterwards.
  EXPECT_EXIT(fillTheDisk(), testing::ExitedWithCode(3), "cannot save");
  ASSERT_TRUE(store::Open(folder.path()));
  EXPECT_EQ(store::GetInt("money"), 1);
}

// A small disk of its own, mounted over a folder where only this test's process sees it.
class SmallDisk : public Store {
 protected:
  void SetUp() override {
    // A new mount namespace starts with copies of the existing mounts that may still pass changes
    // on. Making them private keeps the test's disk from appearing outside. This needs rights that
    // a test may lack, hence the skip.
    const bool ownMounts = unshare(CLONE_NEWNS) == 0 &&
                           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!ownMounts) GTEST_SKIP() << "cannot mount a disk here: " << std::strerror(errno);
    ASSERT_EQ(mount("rotfall-test", disk.c_str(), "tmpfs", 0, "size=256k"), 0);
  }
  void TearDown() override {
    // The store lets go of its files first. Then bindings of the save file are removed until none
    // is left, and the disk under them comes last.
    store::Close();
    while (umount2(save.c_str(), MNT_DETACH) == 0) continue;
    umount2(disk.c_str(), MNT_DETACH);
  }

  static void SetReadOnly(const std::string& at, bool readOnly) {
    // Remounting with the bind flag changes this one mount point and not the file system behind
    // it, so the same call works for the whole disk and for a single bound file.
    const unsigned long flags = MS_REMOUNT | MS_BIND | (readOnly ? MS_RDONLY : 0);
    ASSERT_EQ(mount(nullptr, at.c_str(), nullptr, flags, nullptr), 0) << std::strerror(errno);
  }

  // The earlier save, once the test has taken the disk's writes away, and after it gave them back.
  void ExpectASaveThatIsReadAndLaterWritten(const std::function<void()>& takeWrites,
                                            const std::function<void()>& giveWrites) {
    ASSERT_TRUE(store::Open(disk));
    store::SetInt("money", 7);
    store::SetString("name", "NP0000");
    store::Close();
    takeWrites();

    testing::internal::CaptureStderr();
    // Opening reports that saving is impossible, yet the earlier values can be read and new ones
    // can be set in memory.
    EXPECT_FALSE(store::Open(disk));
    EXPECT_EQ(store::GetInt("money"), 7);
    EXPECT_EQ(store::GetString("name"), "NP0000");
    store::SetInt("money", 8);
    EXPECT_FALSE(store::Flush());
    store::SetInt("money", 9);
    EXPECT_FALSE(store::Flush());
    const std::string said = testing::internal::GetCapturedStderr();
    // Opening and two failed flushes together may produce one line, so a game that saves often
    // does not flood the log.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr("will not be saved"));

    giveWrites();
    store::SetInt("medal", 3);
    // This flush must also write the 9 that was set while saving was impossible, not just the new
    // medal.
    EXPECT_TRUE(store::Flush());
    ASSERT_TRUE(store::Open(disk));
    EXPECT_EQ(store::GetInt("money"), 9);
    EXPECT_EQ(store::GetInt("medal"), 3);
    EXPECT_EQ(store::GetString("name"), "NP0000");
    // A save that cannot be written is not a damaged one. Nothing may have been moved aside, and
    // no file of another name may be left behind.
    for (const auto& entry : std::filesystem::directory_iterator(disk)) {
      EXPECT_THAT(entry.path().filename().string(), testing::StartsWith("save.db"))
          << "moved aside";
      EXPECT_THAT(entry.path().string(), testing::Not(testing::HasSubstr("damaged")));
    }
  }

  // The disk is mounted over the test's folder itself, so paths made from the folder lead to the
  // small disk once it is mounted.
  const std::string disk = folder.path();
  const std::string save = folder / "save.db";
};

TEST_F(SmallDisk, ASaveOnAReadOnlyDiskIsReadAndTakesWhatWasSetOnceItCanBeWritten) {
  ExpectASaveThatIsReadAndLaterWritten([this] { SetReadOnly(disk, true); },
                                       [this] { SetReadOnly(disk, false); });
}

TEST_F(SmallDisk, AReadOnlySaveIsReadAndTakesWhatWasSetOnceItCanBeWritten) {
  const auto bindSave = [this](bool readOnly) {
    // Binding the file onto itself gives it a mount point of its own, which can be made read-only
    // while the folder around it stays writable.
    ASSERT_EQ(mount(save.c_str(), save.c_str(), nullptr, MS_BIND, nullptr), 0);
    SetReadOnly(save, readOnly);
  };
  ExpectASaveThatIsReadAndLaterWritten([&] { bindSave(true); }, [&] { SetReadOnly(save, false); });
}

TEST_F(SmallDisk, ASaveOnAFullDiskIsReadAndTakesWhatWasSetOnceThereIsRoom) {
  const std::string ballast = folder / "ballast";
  const auto fill = [&] {
    // Each block is flushed at once, so the loop ends as soon as the disk refuses one. Removing
    // the file later gives the room back.
    std::ofstream file(ballast, std::ios::binary);
    const std::string block(4096, 'x');
    while (file.write(block.data(), block.size()) && file.flush()) continue;
  };
  ExpectASaveThatIsReadAndLaterWritten(fill, [&] { std::filesystem::remove(ballast); });
}

}  // namespace
}  // namespace engine
