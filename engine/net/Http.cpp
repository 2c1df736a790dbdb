/*
 * Carries out HTTP requests with libcurl on one worker thread. Post() keeps a Transfer in a list
 * and queues its address with the Worker, whose thread runs it and sets `finished`;
 * DeliverReplies() then takes it out and calls back. The mutex guards the worker's queue alone:
 * the list has no lock, so Post(), DeliverReplies() and CancelAll() must share one thread.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::http {
namespace {

// The worker has it from being handed it until it sets `finished`; then the main loop does.
struct Transfer {
  Request request;
  Reply reply;
  std::function<void(const Reply&)> callback;
  CURL* handle = nullptr;
  std::atomic<bool> finished = false;
};

// libcurl takes a return value other than `count` as an error and ends the transfer, which run()
// sees as a failure. With a limit of 10 bytes and 8 received, a piece of 3 is refused whole.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  if (transfer.reply.body.size() + count > transfer.request.maxReplyBytes) return 0;
  transfer.reply.body.append(bytes, count);
  return count;
}

class Worker {
 public:
  Worker() : thread_([this](std::stop_token stop) { run(stop); }) {}

  ~Worker() {
    thread_.request_stop();
    // Cuts short a poll that could last a second. `current_` belongs to the thread until the join,
    // so it is looked at after that.
    curl_multi_wakeup(multi_);
    thread_.join();
    if (current_) finish(false);
    curl_multi_cleanup(multi_);
  }

  void add(Transfer& transfer) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(&transfer);
    curl_multi_wakeup(multi_);
  }

 private:
  void run(const std::stop_token& stop) {
    constexpr int kLongestWaitMilliseconds = 1000;
    while (!stop.stop_requested()) {
      if (!current_) startNext();
      int count = 0;
      curl_multi_perform(multi_, &count);
      while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        // Judged before finish() removes the handle, because the message does not outlive that.
        // Integer division makes 204 a success and 302 a failure.
        finish(message->data.result == CURLE_OK && status / 100 == 2);
      }
      // The wakeup for a request queued during the last transfer may be spent already, so polling
      // now could delay it by up to a second.
      if (!current_ && hasWaiting()) continue;
      curl_multi_poll(multi_, nullptr, 0, kLongestWaitMilliseconds, nullptr);
    }
  }

  void startNext() {
    Transfer* next = nullptr;
    {
      const std::lock_guard lock(mutex_);
      if (waiting_.empty()) return;
      next = waiting_.front();
      waiting_.pop_front();
    }
    start(*next);
  }

  bool hasWaiting() {
    const std::lock_guard lock(mutex_);
    return !waiting_.empty();
  }

  void start(Transfer& transfer) {
    current_ = &transfer;
    const Request& request = transfer.request;
    CURL* handle = transfer.handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http");
    // libcurl keeps this pointer and does not copy the body, so the request must stay unchanged
    // until finish().
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name lookup to end.
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    if (curl_multi_add_handle(multi_, handle) != CURLM_OK) finish(false);
  }

  void finish(bool succeeded) {
    Transfer& transfer = *std::exchange(current_, nullptr);
    curl_multi_remove_handle(multi_, transfer.handle);
    curl_easy_cleanup(transfer.handle);
    transfer.reply.succeeded = succeeded;
    // Must come last: once this is set, the main loop may read the reply and destroy the transfer.
    transfer.finished = true;
  }

  CURLM* multi_ = curl_multi_init();
  std::mutex mutex_;
  std::deque<Transfer*> waiting_;
  // One transfer at a time, so that the server hears the requests in the order they were posted.
  Transfer* current_ = nullptr;
  // Declared last, so that the queue and the multi handle exist before the thread uses them.
  std::jthread thread_;
};

// The worker and libcurl hold addresses of these, and a list does not move its elements.
std::list<Transfer> transfers;
std::unique_ptr<Worker> worker;

}  // namespace

void Post(Request request, std::function<void(const Reply&)> callback) {
  Transfer& transfer = transfers.emplace_back();
  transfer.reply.tag = request.tag;
  transfer.request = std::move(request);
  transfer.callback = std::move(callback);
  transfer.finished = transfer.request.url.empty();
  if (transfer.finished) return;
  if (!worker) worker = std::make_unique<Worker>();
  worker->add(transfer);
}

std::string EncodeFormValue(std::string_view value) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : value) {
    const bool plain = kUnreserved.find(c) != kUnreserved.npos;
    // The cast keeps a byte above 0x7F from being negative, so 0xE9 gives %E9.
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

void DeliverReplies() {
  // Set apart first, since a callback may post again.
  std::list<Transfer> finished;
  for (auto next = transfers.begin(); next != transfers.end();) {
    const auto transfer = next++;
    if (transfer->finished) finished.splice(finished.end(), transfers, transfer);
  }
  for (const Transfer& transfer : finished) transfer.callback(transfer.reply);
}

void CancelAll() {
  // Joins the thread first, as it may still be using an element of the list.
  worker.reset();
  transfers.clear();
}

}  // namespace engine::http
