// The saved settings against kills, garbage and a full disk.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/Store.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

class Store : public testing::Test {
 protected:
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
  ASSERT_TRUE(store::Open(folder / "new/folder"));
  EXPECT_EQ(store::GetString(awkward), "坦克");
  EXPECT_EQ(store::GetInt("int"), -5);
  EXPECT_EQ(store::GetFloat("float"), 4.7f);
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
      if (!store::Flush() || write(pipeEnds[1], &i, sizeof i) < 0) _exit(1);
    }
  }
  close(pipeEnds[1]);
  int flushed = 0;
  while (read(pipeEnds[0], &flushed, sizeof flushed) > 0) {
    if (flushed == 700) kill(writer, SIGKILL);
  }
  close(pipeEnds[0]);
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
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &kRoom);
    store::SetInt("money", 2);
    store::SetString("ballast", std::string(500'000, 'x'));
    _exit(store::Flush() ? 0 : 3);
  };
  EXPECT_EXIT(fillTheDisk(), testing::ExitedWithCode(3), "cannot save");
  ASSERT_TRUE(store::Open(folder.path()));
  EXPECT_EQ(store::GetInt("money"), 1);
}

}  // namespace
}  // namespace engine
