// HTTP requests, carried out on a worker thread and answered on the main loop.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace engine::http {

struct Request {
  std::string url;
  std::string body;  // Posted as a form.
  std::string tag;
  std::chrono::milliseconds timeLimit{10'000};
  std::size_t maxReplyBytes = 1 << 20;
};

struct Reply {
  std::string tag;
  bool succeeded = false;  // The whole reply came, with a status of 2xx.
  std::string body;
};

// Requests go out one at a time, in the order posted, so a later one never overtakes an earlier
// one. The callback runs in a later step. A request without a URL fails without touching the
// network.
void Post(Request request, std::function<void(const Reply&)> callback);

// Percent-encodes one value of a form.
std::string EncodeFormValue(std::string_view value);

void DeliverReplies();
// Drops every request, without waiting and without calling back.
void CancelAll();

}  // namespace engine::http
