/*
 * Shares the rounds of loops among helper threads and the threads that ask for them. A loop lives
 * on its caller's stack and is listed as open while it has rounds to start. One mutex guards the
 * list and the counters, and is released while a round's work runs.
 */
#include "tools/bake/pipeline/Workers.h"

#include <utility>

namespace bake {

Workers::Workers(unsigned threads) {
  for (unsigned i = 1; i < threads; ++i) threads_.emplace_back([this] { help(); });
}

Workers::~Workers() {
  const std::lock_guard lock(mutex_);
  closing_ = true;
  changed_.notify_all();
}

void Workers::forEach(size_t count, const std::function<void(size_t)>& work) {
  if (count == 0) return;
  Loop loop{work, count};
  std::unique_lock lock(mutex_);
  const bool outermost = !std::exchange(running_, true);
  open_.push_back(&loop);
  changed_.notify_all();
  while (loop.finished < count) {
    if (loop.started < count) {
      runRound(loop, lock);
    } else if (outermost && !open_.empty()) {
      // Only the outermost caller takes rounds of other loops; a nested caller could be held up by
      // a long one after its own loop is done.
      runRound(*open_.front(), lock);
    } else {
      changed_.wait(lock);
    }
  }
  if (outermost) running_ = false;
}

void Workers::help() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return closing_ || !open_.empty(); });
    if (closing_) return;
    runRound(*open_.front(), lock);
  }
}

void Workers::runRound(Loop& loop, std::unique_lock<std::mutex>& lock) {
  const size_t round = loop.started++;
  if (loop.started == loop.count) std::erase(open_, &loop);
  lock.unlock();
  loop.work(round);
  lock.lock();
  // Counted under the lock as the last use of `loop`, since its caller may return, and the loop
  // vanish, once all rounds are finished.
  if (++loop.finished == loop.count) changed_.notify_all();
}

}  // namespace bake
