#include "shell/BlockAllocator.h"

#include <gtest/gtest.h>

#include <atomic>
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

// The thread that allocated first enters the pools without the lock; others
// must still find them whole while it allocates at full speed.
TEST(BlockAllocatorThreads, TheFirstThreadAllocatesWhileOthersDo) {
    const int64_t before = GetMemoryBytesInUse();
    std::atomic<int> running{3};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([t, &running] {
            std::vector<std::unique_ptr<char[]>> live;
            for (int i = 0; i < 20000; ++i) {
                live.emplace_back(new char[size_t(8 + (i * 53 + t) % 200)]);
                if (live.size() > 48) live.erase(live.begin(), live.begin() + 24);
            }
            running.fetch_sub(1);
        });
    std::vector<std::unique_ptr<char[]>> mine;
    for (int i = 0; running.load() > 0 || i < 100000; ++i) {
        mine.emplace_back(new char[size_t(16 + i % 190)]);
        if (mine.size() > 40) mine.erase(mine.begin(), mine.begin() + 20);
    }
    mine.clear();
    std::vector<std::unique_ptr<char[]>>().swap(mine);
    for (auto& th : threads)
        th.join();
    std::vector<std::thread>().swap(threads);
    EXPECT_EQ(GetMemoryBytesInUse(), before);
}
