#pragma once
// Work on the bands of pictures, shared by a few threads that live as long as the program: a
// picture decoded or encoded band by band starts no threads of its own, and its bands start at
// once on threads that are already there.

#include <cstddef>
#include <functional>
#include <memory>

namespace pelvarn::richdoc {

// task(i) for each i below `count`, on the shared threads from now on and on the caller's while it
// waits. Each task runs once; a task's exception ends that task only. Wait, and the end of the
// object, return when every task has run.
class BandWork {
 public:
  BandWork(std::size_t count, std::function<void(std::size_t)> task);
  ~BandWork();
  BandWork(const BandWork&) = delete;
  BandWork& operator=(const BandWork&) = delete;

  void Wait();
  bool Done() const;

  struct Batch;

 private:
  std::shared_ptr<Batch> batch_;
};

}  // namespace pelvarn::richdoc
