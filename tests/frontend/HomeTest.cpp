// The home screen's panels.
#include <atomic>
#include <mutex>
#include <thread>

#include "core/AchieveAdd.h"
#include "core/Routes.h"
#include "engine/audio/Audio.h"
#include "engine/base/Report.h"
#include "engine/resources/Content.h"
#include "engine/scene/Label.h"
#include "frontend/home/NameRules.h"
#include "frontend/home/RankList.h"
#include "tests/frontend/HomeFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScratchFolder.h"

using namespace engine;
using namespace support;

namespace {

using Home = HomeTest;

TEST_F(Home, AnAchievementIsClaimedFromTheListAndSaved) {
  LaunchToHome([] { AchieveAdd::Add(kAchieveCombo, 3); });
  Press("tu7/awards.png");
  session.wait(1);
  EXPECT_EQ(session.findButton("tu7/shop.png"), nullptr);
  // The finger moves upwards to bring the later rows into view.
  for (int swipe = 0; swipe < 8; ++swipe) session.swipe(ToWindow({300, 60}), ToWindow({300, 440}));
  EXPECT_TRUE(Shows("tu7/zi/59.png"));
  Press("tu7/weilingqu.png");
  EXPECT_TRUE(Shows("tu7/yilingqu.png"));
  // The one claimable row has just been claimed, so the list of claimable rows has nothing left to
  // show.
  Press("tu7/xianshikelingqu.png");
  EXPECT_TRUE(Shows("tu7/wu.png"));

  // The values are read after a restart, so they come from the save and not from memory.
  RestartToHome();
  EXPECT_EQ(GameApp::s_Medal, 5);
  EXPECT_EQ(GameApp::s_Achieve[55], 1);
}

TEST_F(Home, FromABattleTheBoardOpensOnTheClaimableRowsAndCountsNoLogin) {
  LaunchToHome([] { GameApp::s_Money = 5000; });
  // A day later a normal visit to the home screen would raise the streak to 2. Coming from a
  // battle must leave it at 1.
  session.advanceClock(24 * 3600);
  GameApp::ChangeScene(routes::Achievements());
  session.wait(2);
  EXPECT_TRUE(Shows("tu7/zi/13.png"));
  EXPECT_FALSE(Shows("tu7/zi/1.png"));
  EXPECT_EQ(GameApp::s_PrizeDayNum, 1);
  Press("tu7/back.png");
  EXPECT_TRUE(Await("tu7/play.png"));
}

TEST_F(Home, TheSoundSwitchAndTheNameSurviveARestart) {
  LaunchToHome();
  Press("tu7/more.png");
  Press("tu7/shezhi.png");
  Press("tu7/kai.png");
  // The first name has six characters and is taken, though it fills 18 bytes. The second has seven
  // and is refused, so the first is the one found after the restart.
  for (const char* name : {"僵尸猎人甲乙", "Seven77"}) {
    Press("tu7/xiugai.png");
    ASSERT_TRUE(session.type(name));
  }
  EXPECT_TRUE(Shows("tu7/kuai.png"));

  RestartToHome();
  EXPECT_EQ(GameApp::PlayerName(), "僵尸猎人甲乙");
  EXPECT_EQ(GameApp::s_VoiceOpen, 0);
  EXPECT_EQ(audio::CurrentMusic(), "");
}

struct NameCase {
  const char* name;
  bool accepted;
};

// Up to six characters are allowed, without blanks, control characters or invisible ones. Listed
// words are found inside a name and in either case, but an accented letter does not match its
// plain one. The letter after a hex escape is z because b would be read as a further hex digit.
constexpr NameCase kNameCases[] = {
    {"Six666", true},    {"a&b=c", true},     {"僵尸猎人甲乙", true}, {"Ädmín", true},
    {"", false},         {"Seven77", false},  {"a b", false},         {"a\nb", false},
    {"a\rb", false},     {"a\tb", false},     {"a\x01z", false},      {"a\x7fz", false},
    {"a\u0085z", false}, {"a\u200bz", false}, {"a\u200cz", false},    {"a\u200dz", false},
    {"a\u2060z", false}, {"a\ufeffz", false}, {"xadmin", false},      {"fUck", false},
    {"aDmin", false},    {"NaZi", false},     {"僵SHIT", false},
};

TEST_F(Home, NamesFollowTheRulesAndTheFilter) {
  for (const auto& [name, accepted] : kNameCases) {
    EXPECT_EQ(IsAcceptableName(name), accepted) << name;
  }
  // Either line ending and a missing last one must do, and case is ignored in the list as well as
  // in the name.
  EXPECT_TRUE(ContainsListedWord("xtwo", "one\r\nTWO"));
  // An empty line must not count as a word, since empty text is found in every name.
  EXPECT_FALSE(ContainsListedWord("three", "\r\none\r\n\r\ntwo\r\n"));
}

TEST_F(Home, WithoutTheFilterListTheOtherNameRulesStillHoldAndTheListIsReportedOnce) {
  const ScratchFolder emptyPack;
  SetContentDirectory(emptyPack.path());
  for (const auto& [name, accepted] : kNameCases) {
    // Names that were refused for a listed word alone are now accepted, such as xadmin. Seven77
    // holds no such word and stays refused for its length.
    const bool onlyListed = ContainsListedWord(name, "admin\nfuck\nnazi\nshit");
    EXPECT_EQ(IsAcceptableName(name), accepted || onlyListed) << name;
  }
  // The directory is shared by the whole program, so it is put back before an assertion can end
  // the test.
  SetContentDirectory(ROTFALL_CONTENT_DIR);
  const std::vector<std::string> reports = TakeContentReports();
  // All the names were checked without the list, yet its absence is reported a single time.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], testing::StartsWith("filterword.txt: "));
}

TEST_F(Home, AHelpPageClosesOnATapOrOnItsTabAndTheHandShowsOnlyOnce) {
  LaunchToHome();
  Press("tu7/more.png");
  ASSERT_TRUE(Await("tu7/shou1.png"));
  Press("On5");
  session.wait(1);
  EXPECT_TRUE(Shows("tu7/help/page4.jpg"));
  Tap(kDesignCentre);
  session.wait(0.5f);
  Press("On2");
  session.wait(1);
  EXPECT_FALSE(Shows("tu7/help/page4.jpg"));
  EXPECT_TRUE(Shows("tu7/help/page2.jpg"));
  Press("tu7/help2.png");
  session.wait(1);
  EXPECT_FALSE(Shows("tu7/help/page2.jpg"));

  RestartToHome();
  Press("tu7/more.png");
  // Waiting for a topic first makes sure that the panel is up, otherwise the missing hand would
  // prove nothing.
  ASSERT_TRUE(Await("tu7/help/topic1.png"));
  EXPECT_FALSE(Shows("tu7/shou1.png") || Shows("tu7/shou2.png"));
}

// The entries go in as raw text, separated by commas, so that tests can also pass broken ones.
std::string Reply(const std::string& entries) {
  return R"({"gameChartsSingleVos": [)" + entries + "]}";
}

TEST(RankReply, ABadEntryLeavesOnlyItsOwnRowEmpty) {
  // The entry ends in a line comment, which the parser has to accept. The newline closes it, or it
  // would swallow the brackets that Reply adds.
  const std::string good = R"({"order": 2, "playerNameString": "Ann", "score": 9} // second)"
                           "\n";
  // In turn: no object, no order, an order given as text, a name that is a list, a score too large
  // for an int, a negative order, a line break in the name and bytes that are not UTF-8. The last
  // is no raw string because its bytes are written as escapes.
  for (const char* bad : {
           R"(7)",
           R"({"playerNameString": "x", "score": 1})",
           R"({"order": "1", "playerNameString": "x", "score": 1})",
           R"({"order": 1, "playerNameString": [], "score": 1})",
           R"({"order": 1, "playerNameString": "x", "score": 99999999999})",
           R"({"order": -1, "playerNameString": "x", "score": 1})",
           R"({"order": 1, "playerNameString": "a\nb", "score": 1})",
           "{\"order\": 1, \"playerNameString\": \"\xff\xfe\", \"score\": 1}",
       }) {
    // The bad entry comes first and leaves the first row empty, while the good one keeps the
    // second.
    EXPECT_EQ(ParseRankList(Reply(bad + ("," + good))), (RankList{{{}, {2, "Ann", 9}}})) << bad;
  }
}

TEST(RankReply, AReplyThatIsNoListCannotBeRead) {
  // Here the outer shape is wrong, so there are no rows to save. The last reply nests 100,000
  // brackets, which must be turned down without exhausting the stack.
  for (const std::string& reply :
       {std::string(), std::string("<html>"), std::string("[1]"), std::string("{}"),
        std::string(R"({"gameChartsSingleVos": {"order": 1}})"),
        Reply(std::string(100'000, '['))}) {
    EXPECT_EQ(ParseRankList(reply), std::nullopt) << reply.substr(0, 40);
  }
  // An empty list is a proper answer and differs from an unreadable one.
  EXPECT_EQ(ParseRankList(Reply("")), RankList{});
}

const Node* ListFrame(const playtest::Session& session) {
  return session.findSprite("tu7/paihangbang/zhongkuang.png");
}

// The name in the first row of the list, if it shows one.
std::string FirstName(const playtest::Session& session) {
  const Node* list = ListFrame(session);
  const Node* row = list ? list->childByTag(1) : nullptr;
  // Empty text stands for a closed panel, a missing row and a row without a label alike, so
  // callers can wait for it to change.
  if (!row) return {};
  for (const Node* child : row->children()) {
    // The row's first label is taken for the name, so this depends on the order in which the row
    // adds its children.
    if (const auto* label = dynamic_cast<const Label*>(child)) return label->text();
  }
  return {};
}

TEST_F(Home, EachOpeningOfTheRankingsListsTheRecordItHasJustUploaded) {
  std::mutex mutex;
  std::string stored = "Nobody";
  const LoopbackServer server([&](const HttpPost& post) {
    if (post.path.ends_with("/updateRecordVorlaMan")) {
      // The pause lies outside the lock. A query sent before the upload is answered would
      // therefore get the previous name at once, and the test would notice.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));  // Storing takes a moment.
      const std::lock_guard lock(mutex);
      // The name is the last field of the posted form, so it follows the last equals sign.
      stored = post.body.substr(post.body.rfind('=') + 1);
      return HttpAnswer{};
    }
    const std::lock_guard lock(mutex);
    return HttpAnswer{
        .body = Reply(R"({"order": 1, "score": 5, "playerNameString": ")" + stored + "\"}")};
  });
  LaunchToHome({}, {.leaderboard = server.host()});

  constexpr int kOpenings = 10;
  for (int opening = 0; opening < kOpenings; ++opening) {
    // A new name for each opening makes a list from the opening before recognisable.
    const std::string name = "Ann" + std::to_string(opening);
    GameApp::SavePlayerName(name);
    Press("tu7/ranks.png");
    // The answer comes over a real connection, so the wait has to let real time pass.
    ASSERT_TRUE(WaitInRealTime(session, [&] { return !FirstName(session).empty(); }));
    EXPECT_EQ(FirstName(session), name);
    Press("tu7/back.png");
    ASSERT_TRUE(Await("tu7/play.png"));
  }

  const std::vector<HttpPost> posts = server.received();
  ASSERT_EQ(posts.size(), 2u * kOpenings);
  // Upload and query must alternate strictly, with no repeated or overlapping requests.
  for (std::size_t i = 0; i < posts.size(); i += 2) {
    EXPECT_THAT(posts[i].path, testing::EndsWith("/updateRecordVorlaMan")) << i;
    EXPECT_THAT(posts[i + 1].path, testing::EndsWith("/getRecordVorlaManTop5")) << i;
  }
}

TEST_F(Home, AReplyThatCannotBeReadShowsTheNetworkTipAndAnEmptyListDoesNot) {
  struct Case {
    const char* tab;  // The first case is asked for by opening the rankings.
    std::string reply;
    bool fails;
  };
  const Case cases[] = {
      {"tu7/paihangbang/gaofu.png", "<html><body>Bad Gateway</body></html>", true},
      {"tu7/paihangbang/chengjiu.png", "", true},
      {"tu7/paihangbang/jiangshi.png", R"({"gameChartsSingleVos": [{"order": 1,)", true},
      {"tu7/paihangbang/xingxing.png", R"({"gameChartsSingleVos": {"order": 1}})", true},
      {"tu7/paihangbang/gaofu.png", Reply(""), false},
  };
  // The server's handler reads this on another thread while the test moves it on, hence the
  // atomic.
  std::atomic<std::size_t> shown = 0;
  const LoopbackServer server([&](const HttpPost& post) {
    const bool query = post.path.ends_with("/getRecordVorlaManTop5");
    return HttpAnswer{.body = query ? cases[shown].reply : ""};
  });
  LaunchToHome({}, {.leaderboard = server.host()});
  const auto tipShows = [&] { return Shows("tu7/wangluo.png"); };
  for (; shown < std::size(cases); ++shown) {
    const Case& tried = cases[shown];
    if (shown == 0) {
      Press("tu7/ranks.png");
    } else {
      Press(tried.tab);
    }
    // For the empty list the full two seconds must pass without the tip.
    EXPECT_EQ(WaitInRealTime(session, tipShows, 2), tried.fails) << tried.reply;
    // A tip still on screen would be taken for the answer to the next case.
    ASSERT_TRUE(session.waitFor([&] { return !tipShows(); }));
    EXPECT_EQ(FirstName(session), "");
  }
}

// Ten thousand bytes, of characters of one and of three bytes.
std::string LongName() {
  // The piece is four bytes long, so 2500 of them make exactly 10,000 and no character is cut.
  std::string name;
  while (name.size() < 10'000) name += "W僵";
  return name;
}

// Looks at direct children alone and gives null if none of them is a text field.
const TextField* NameFieldOn(const Node* parent) {
  for (const Node* child : parent->children()) {
    if (const auto* field = dynamic_cast<const TextField*>(child)) return field;
  }
  return nullptr;
}

TEST_F(Home, TheRankingsShowTheServersListWithinItsRows) {
  const LoopbackServer server([](const HttpPost& post) {
    const std::string huge =
        R"({"order": 2147483647, "score": 2147483647, "playerNameString": ")" + LongName() + "\"}";
    const std::string third = R"({"order": 3, "playerNameString": "僵尸", "score": 75})";
    const bool stars = post.body.find("recordName=star") != std::string::npos;
    // The huge entry is fifth, behind a good one and three that are no objects. It is looked for
    // in the last row although its order is the largest int, so a row follows from the place in
    // the list and not from the order.
    return HttpAnswer{.body = Reply(stars ? third + ",0,0,0," + huge : "")};
  });
  LaunchToHome({}, {.leaderboard = server.host()});
  Press("tu7/ranks.png");
  Press("tu7/paihangbang/xingxing.png");
  ASSERT_TRUE(WaitInRealTime(session, [&] { return Shows("tu7/paihangbang/3.png"); }));
  EXPECT_FALSE(Shows("tu7/wangluo.png"));

  const Node* lastRow = ListFrame(session)->childByTag(kTopRanks);
  ASSERT_EQ(lastRow->children().size(), 3u);
  for (const Node* label : lastRow->children()) {
    EXPECT_LE(label->boundingBox().right(), lastRow->size().width);
    for (const Node* other : lastRow->children()) {
      // A label always meets its own box, so it is not compared with itself.
      EXPECT_TRUE(other == label || !other->boundingBox().intersects(label->boundingBox()));
    }
  }

  Tap({380, 74});
  ASSERT_TRUE(session.type("Ann"));
  EXPECT_TRUE(WaitInRealTime(session, [&] {
    return std::ranges::any_of(server.received(),
                               [](const HttpPost& post) { return post.body.ends_with("=Ann"); });
  }));
}

TEST_F(Home, ALongNameFromTheSaveStaysWithinItsFields) {
  // The name is saved directly, past the rules for typed names, as an older or altered save might
  // hold it.
  LaunchToHome([] { GameApp::SavePlayerName(LongName()); });
  Press("tu7/ranks.png");
  ASSERT_TRUE(Await("tu7/paihangbang/zhongkuang.png"));
  const Node* list = ListFrame(session);
  const Rect name = NameFieldOn(list)->boundingBox();
  // A field that shrank to almost nothing would pass the checks below, so it must keep a usable
  // width.
  EXPECT_GT(name.width, 100);
  for (const int digits : {888, 889}) {
    EXPECT_FALSE(name.intersects(list->childByTag(digits)->boundingBox())) << digits;
  }
  EXPECT_LE(name.right(), list->size().width);

  Press("tu7/back.png");
  Press("tu7/more.png");
  Press("tu7/shezhi.png");
  ASSERT_TRUE(Await("tu7/ying.png"));
  const Node* page = session.findSprite("tu7/ying.png");
  const Rect field = NameFieldOn(page)->boundingBox();
  EXPECT_GE(field.x, 0);
  EXPECT_LE(field.right(), page->size().width);
  // The fields limit what is drawn, while the saved name stays whole.
  EXPECT_EQ(GameApp::PlayerName(), LongName());
}

TEST_F(Home, WithoutAServiceTheRankingsShowTheNetworkTip) {
  LaunchToHome();
  Press("tu7/ranks.png");
  EXPECT_TRUE(Await("tu7/wangluo.png"));
}

}  // namespace
