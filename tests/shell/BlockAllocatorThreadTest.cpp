#include "shell/BlockAllocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

// Threads other than the game's (audio callback, workers) may allocate: the
// pools and their counters must stay whole.
TEST(BlockAllocatorThreads, ConcurrentSmallObjectsKeepCountsExact) {
    const int64_t before = GetMemoryBytesInUse();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            std::vector<std::unique_ptr<char[]>> live;
            for (int i = 0; i < 20000; ++i) {
                live.emplace_back(new char[size_t(8 + (i * 37 + t) % 200)]);
                if (live.size() > 64) live.erase(live.begin(), live.begin() + 32);
            }
        });
    for (auto& th : threads)
        th.join();
    std::vector<std::thread>().swap(threads); // the vector itself counts too
    EXPECT_EQ(GetMemoryBytesInUse(), before);
}
