// The HTTP client against a real server.
#include <gmock/gmock.h>

#include <thread>

#include "engine/net/Http.h"
#include "tests/support/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class Http : public testing::Test {
 protected:
  // Chooses the reply by path. For other paths it echoes the body, which lets a test see exactly
  // what was sent.
  static support::HttpAnswer answer(const support::HttpPost& post) {
    if (post.path == "/broken") return {500, "sorry"};
    if (post.path == "/huge") return {200, std::string(100'000, 'x')};
    return {200, "got " + post.body, post.path == "/hang"};
  }

  http::Reply exchange(http::Request request) {
    std::optional<http::Reply> reply;
    http::Post(std::move(request),
               [&, mainThread = std::this_thread::get_id()](const http::Reply& got) {
                 EXPECT_EQ(std::this_thread::get_id(), mainThread);
                 reply = got;
               });
    // The callback must not run inside Post, not even for a request that is refused at once. It
    // comes later, while the session is being stepped.
    EXPECT_FALSE(reply);
    EXPECT_TRUE(support::WaitInRealTime(session, [&] { return reply.has_value(); }));
    // If the wait ran out, an empty reply is returned, so the test fails on its expectations
    // instead of reading an absent value.
    return reply.value_or(http::Reply{});
  }

  // The order matters: the url is built from the running server, and the session, declared last,
  // is destroyed before the server.
  support::LoopbackServer server{answer};
  std::string url = "http://" + server.host();
  playtest::Session session;
};

TEST_F(Http, AFormIsPostedAndAnsweredOnTheMainLoop) {
  const http::Reply reply =
      exchange({url + "/echo", "name=" + http::EncodeFormValue("a&b= 坦"), "7"});
  EXPECT_TRUE(reply.succeeded);
  EXPECT_EQ(reply.tag, "7");
  EXPECT_EQ(reply.body, "got name=a%26b%3D%20%E5%9D%A6");
}

TEST_F(Http, ErrorsOversizedRepliesAndSilenceAllFail) {
  EXPECT_FALSE(exchange({.url = url + "/broken"}).succeeded);
  EXPECT_FALSE(exchange({.url = url + "/huge", .maxReplyBytes = 1000}).succeeded);
  EXPECT_FALSE(exchange({.url = url + "/hang", .timeLimit = 100ms}).succeeded);
  EXPECT_FALSE(exchange({.url = "file:///etc/hostname"}).succeeded);
  EXPECT_FALSE(exchange({}).succeeded);
}

TEST_F(Http, QuittingDoesNotWaitForARequest) {
  http::Post({.url = url + "/hang", .timeLimit = 1h}, [](const http::Reply&) { FAIL(); });
  // Waiting for the server to receive the request makes sure that it is under way when the
  // shutdown comes. With a limit of one hour, a shutdown that waited for it would hang the test.
  ASSERT_TRUE(support::WaitInRealTime(session, [&] { return !server.received().empty(); }));
  native::ShutDown();
  session.step();
}

}  // namespace
}  // namespace engine
