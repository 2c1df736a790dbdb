// A pool of threads for loops whose rounds may start loops of their own.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bake {

class Workers {
 public:
  // The calling thread counts as one of them.
  explicit Workers(unsigned threads);
  ~Workers();

  void forEach(size_t count, const std::function<void(size_t)>& work);

 private:
  struct Loop {
    const std::function<void(size_t)>& work;
    size_t count;
    size_t started = 0;
    size_t finished = 0;
  };

  void help();
  void runRound(Loop& loop, std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Loop*> open_;  // those with rounds not yet started, outermost first
  bool running_ = false;
  bool closing_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace bake
