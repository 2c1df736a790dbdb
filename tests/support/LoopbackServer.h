// A real HTTP server on the loopback address, for as long as the object lives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/playtest/Session.h"

namespace support {

struct HttpPost {
  std::string path;
  std::string contentType;
  std::string body;
};

struct HttpAnswer {
  int status = 200;
  std::string body;
  bool hangs = false;  // Says nothing until the server ends.
};

class LoopbackServer {
 public:
  // `answer` runs on the server's threads.
  explicit LoopbackServer(std::function<HttpAnswer(const HttpPost&)> answer);
  ~LoopbackServer();

  // "127.0.0.1:PORT". Once the server is gone, connections there are refused.
  std::string host() const;
  std::vector<HttpPost> received() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Steps the session while real time passes; false when the condition does not hold in time.
bool WaitInRealTime(playtest::Session& session, const std::function<bool()>& condition,
                    double seconds = 20);

}  // namespace support
