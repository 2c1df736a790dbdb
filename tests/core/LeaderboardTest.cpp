/*
 * Checks the leaderboard client against a server on the local machine: the exact form of its
 * requests, and what a screen hears when a request fails or the screen has gone. Launch starts the
 * application with a chosen host and creates the screen, so it has to come before any request.
 * Replies arrive while the session steps and land as text in the heard list, which the tests then
 * compare.
 */
#include "core/Leaderboard.h"

#include <gmock/gmock.h>

#include <chrono>

#include "core/GameApp.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

struct Screen : Node, LeaderboardListener {
  explicit Screen(std::vector<std::string>& heard) : heard(heard) {}
  void ShowRank(int tag, std::string_view reply) override {
    heard.push_back(std::to_string(tag) + " " + std::string(reply));
  }
  void NetError() override { heard.push_back("error"); }

  std::vector<std::string>& heard;
};

class Leaderboard : public testing::Test {
 protected:
  void Launch(const std::string& host) {
    session.launch(
        [host] { return std::make_unique<GameApp>(GameOptions{.leaderboardHost = host}); });
    screen = Make<Screen>(heard);
  }
  bool Hear(std::size_t replies) {
    return WaitInRealTime(session, [&] { return heard.size() >= replies; });
  }
  static CHttpHandle& Client() { return *CHttpHandle::GetInstance(); }

  // Members are destroyed from the last to the first, so this list outlives the screen that holds
  // a reference to it.
  std::vector<std::string> heard;
  playtest::Session session;
  Ref<Screen> screen;
};

TEST_F(Leaderboard, BothRequestsMatchTheWireFormat) {
  const LoopbackServer server([](const HttpPost&) { return HttpAnswer{.body = "fine"}; });
  Launch(server.host());
  GameApp::s_KillMonster = 7;
  GameApp::s_Achieve[62] = GameApp::s_Achieve[0] = 1;
  // Four levels with 3 stars would give 12, but the body expects star=9: one of these levels is
  // not counted. The two achievements give achievement=2.
  for (int level : {0, 1, 29, 30}) GameApp::s_LevelStar.set(level, 3);
  GameApp::SavePlayerName("a&b=僵");

  Client().UpdateData(screen);
  ASSERT_TRUE(Hear(1));
  Client().GetData(2);
  ASSERT_TRUE(Hear(2));

  EXPECT_THAT(heard, ElementsAre("100 fine", "2 fine"));
  const std::vector<HttpPost> posts = server.received();
  ASSERT_EQ(posts.size(), 2u);
  for (const HttpPost& post : posts) {
    EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
  }
  EXPECT_EQ(posts[0].path, "/VelmokSDK/updateRecordVorlaMan");
  EXPECT_EQ(
      posts[0].body,
      "gameId=109&imei=0&money=2000&achievement=2&corpse=7&star=9&playerName=a%26b%3D%E5%83%B5");
  EXPECT_EQ(posts[1].path, "/VelmokSDK/getRecordVorlaManTop5");
  EXPECT_EQ(posts[1].body, "gameId=109&recordName=corpse&imei=0");
}

class FailingLeaderboard : public Leaderboard, public testing::WithParamInterface<std::string> {};

TEST_P(FailingLeaderboard, GivesTheNetworkErrorWithoutStallingAFrame) {
  const std::string& fault = GetParam();
  std::optional<LoopbackServer> server(std::in_place, [&](const HttpPost&) {
    return HttpAnswer{.status = 500, .body = "{}", .hangs = fault == "hang"};
  });
  Launch(fault == "unset" ? "" : server->host());
  // The application already has the host, so its request goes to an address where nobody listens
  // any more.
  if (fault == "refusal") server.reset();

  // A stall would last for the request's whole time limit.
  const auto start = std::chrono::steady_clock::now();
  Client().UpdateData(screen);
  session.step(2);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

  ASSERT_TRUE(Hear(1));
  EXPECT_THAT(heard, ElementsAre("error"));
}

// Each value is also the test's name, so it may hold only letters, digits and underscores. One
// that the test body does not compare, such as status, gets the plain 500 answer.
INSTANTIATE_TEST_SUITE_P(, FailingLeaderboard,
                         testing::Values("unset", "refusal", "status", "hang"),
                         [](const auto& info) { return info.param; });

TEST_F(Leaderboard, AReplyToAScreenThatIsGoneDoesNotReachItsSuccessor) {
  Launch("");
  session.step();
  Client().UpdateData(screen);
  Client().GetData(0);
  // Drops the first screen before its two requests are answered; of the three requests only the
  // successor's may be heard.
  screen = Make<Screen>(heard);
  Client().UpdateData(screen);
  session.step(10);
  EXPECT_THAT(heard, ElementsAre("error"));
}

}  // namespace
