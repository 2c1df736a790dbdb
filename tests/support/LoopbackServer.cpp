/*
 * Runs an HTTP server on a thread of its own, records each POST and answers it through the
 * caller's function. The constructor returns once the server is running; the destructor releases
 * hanging answers, then stops the server and joins the thread. A mutex guards the record, which
 * server threads write while the test reads it.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace support {

using namespace std::chrono_literals;

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::atomic<bool> ending = false;
  std::mutex mutex;
  std::vector<HttpPost> received;
  std::thread thread;
};

LoopbackServer::LoopbackServer(std::function<HttpAnswer(const HttpPost&)> answer)
    : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.server.set_keep_alive_max_count(1);
  state.server.Post(
      ".*", [&state, answer](const httplib::Request& request, httplib::Response& response) {
        const HttpPost post{request.path, request.get_header_value("Content-Type"), request.body};
        {
          // The lock ends before `answer` runs, so a slow or hanging answer does not block
          // received().
          const std::lock_guard lock(state.mutex);
          state.received.push_back(post);
        }
        const HttpAnswer reply = answer(post);
        if (reply.hangs) state.ending.wait(false);
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
      });
  // Bound before the thread starts, so the port the system picked is known by the time host() can
  // be called.
  state.port = state.server.bind_to_any_port("127.0.0.1");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
  // Must come before the stop and the join, which would otherwise wait for a handler that hangs.
  state_->ending = true;
  state_->ending.notify_all();
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::host() const { return "127.0.0.1:" + std::to_string(state_->port); }

std::vector<HttpPost> LoopbackServer::received() const {
  const std::lock_guard lock(state_->mutex);
  return state_->received;
}

bool WaitInRealTime(playtest::Session& session, const std::function<bool()>& condition,
                    double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is asked before the deadline, so one that already holds succeeds without a step.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
    session.step();
  }
  return true;
}

}  // namespace support
