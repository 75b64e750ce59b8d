#include "platform/richdoc/BandWork.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <exception>
#include <thread>
#include <vector>

#include "platform/sys/ThreadStart.h"

namespace pelvarn::richdoc {

namespace {

// A print raster has up to about ten bands of 1 MiB: more threads than that only cost their start.
constexpr unsigned kMostThreads = 8;

}  // namespace

struct BandWork::Batch {
  std::function<void(std::size_t)> task;
  std::size_t count = 0;
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;

  // Runs the next task not taken yet; false when there is none.
  bool RunNext() {
    const std::size_t i = next++;
    if (i >= count) return false;
    try {
      task(i);
    } catch (...) {
      // the task's own fault: the others go on
    }
    if (++done == count) {
      std::lock_guard lock(mutex);
      finished.notify_all();
    }
    return true;
  }
};

namespace {

// The shared threads: one fewer than the processors (the waiting caller is one more), at least one
// (work handed aside goes on while its caller does not wait) and at most kMostThreads, started at
// the first work and joined when the program ends.
class Threads {
 public:
  static Threads& Instance() {
    static Threads threads;
    return threads;
  }

  void Add(const std::shared_ptr<BandWork::Batch>& batch) {
    if (threads_.empty()) return;  // the caller runs every task
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(batch);
    }
    wake_.notify_all();
  }

  ~Threads() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  // Each thread is kept once it has taken its exception data (sys::TakeThreadData): one that could
  // not is joined at once, so that only threads that can take work are counted.
  Threads() {
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    const unsigned count = std::min(std::max(processors - 1, 1u), kMostThreads);
    try {
      for (unsigned k = 0; k < count; ++k) {
        threads_.emplace_back([this] { Start(); });
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return started_.has_value(); });
        const bool started = *started_;
        started_.reset();
        lock.unlock();
        if (!started) {
          threads_.back().join();
          threads_.pop_back();
          break;
        }
      }
    } catch (const std::exception&) {
      // fewer threads (none could start, or no memory for one): the callers do more of the work
    }
  }

  void Start() {
    const bool taken = sys::TakeThreadData();
    {
      std::lock_guard lock(mutex_);
      started_ = taken;
    }
    wake_.notify_all();
    if (taken) Run();
  }

  void Run() {
    for (;;) {
      std::shared_ptr<BandWork::Batch> batch;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;
        batch = queue_.front();
      }
      if (!batch->RunNext()) {
        std::lock_guard lock(mutex_);
        if (!queue_.empty() && queue_.front() == batch) queue_.pop_front();
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<BandWork::Batch>> queue_;
  bool stop_ = false;
  std::optional<bool> started_;  // the last thread's start: whether it took its exception data
  std::vector<std::thread> threads_;
};

}  // namespace

BandWork::BandWork(std::size_t count, std::function<void(std::size_t)> task) : batch_(std::make_shared<Batch>()) {
  batch_->task = std::move(task);
  batch_->count = count;
  if (count > 0) Threads::Instance().Add(batch_);
}

BandWork::~BandWork() { Wait(); }

void BandWork::Wait() {
  while (batch_->RunNext()) {
  }
  std::unique_lock lock(batch_->mutex);
  batch_->finished.wait(lock, [this] { return batch_->done == batch_->count; });
}

bool BandWork::Done() const { return batch_->done == batch_->count; }

}  // namespace pelvarn::richdoc
