// The shared threads of the pictures' bands: every task of every batch runs exactly once, also
// when batches come from several threads at once and some tasks throw, and waiting returns only
// when a batch's tasks have all run.
#include "platform/richdoc/BandWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace pelvarn::richdoc {
namespace {

TEST(RichdocBandWork, EveryTaskOfEveryBatchRunsOnceBeforeItsWaitReturns) {
  constexpr int kCallers = 4;
  constexpr int kBatchesEach = 40;
  const std::size_t counts[] = {0, 1, 2, 7, 33};
  std::atomic<int> faults{0};
  std::vector<std::thread> callers;
  for (int caller = 0; caller < kCallers; ++caller) {
    callers.emplace_back([&] {
      for (int b = 0; b < kBatchesEach; ++b) {
        const std::size_t count = counts[b % std::size(counts)];
        std::vector<std::atomic<int>> runs(count);
        BandWork work(count, [&runs](std::size_t i) {
          runs[i]++;
          if (i % 5 == 3) throw std::runtime_error("a task's own fault");
        });
        work.Wait();
        if (!work.Done()) ++faults;
        for (const std::atomic<int>& r : runs)
          if (r != 1) ++faults;
      }
    });
  }
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(faults, 0);
}

// A batch left without waiting is waited for when it ends: what its tasks use is still there.
TEST(RichdocBandWork, ABatchEndsOnlyWhenItsTasksHaveRun) {
  std::atomic<int> runs{0};
  {
    BandWork work(16, [&runs](std::size_t) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      ++runs;
    });
  }
  EXPECT_EQ(runs, 16);
}

}  // namespace
}  // namespace pelvarn::richdoc
