/*
 * Exercises the block allocator through pools built for a single test and through the program-wide
 * pool behind operator new. Requests up to 224 bytes are served from blocks of equal cells, larger
 * ones go to the heap, and the tests compare addresses, headers, counters and log text after known
 * sequences of requests and releases. Heap behaviour is steered through BlockPool::Hooks:
 * replacement functions shift addresses, refuse calls or record them. The refusing hooks share
 * global counters, so a test sets these before it makes requests. Tests that touch the program's
 * pool put its hooks back or compare against a reading taken first.
 */
#include "shell/BlockAllocator.h"

#include "shell/MessageTable.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/VApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// A pool of its own for each test, so the program's pool is left alone.
struct OwnPool {
    BlockPool pool;
    // Blocks stay with the pool until ReleaseBlocks runs, so a test may end with cells still live.
    // Large heap requests have to be freed one by one.
    ~OwnPool() { pool.ReleaseBlocks(); }
};

void WriteText(const std::filesystem::path& path, const std::string& text) {
    zeltest::WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

uint32_t FirstWord(const void* p) {
    uint32_t w;
    memcpy(&w, p, sizeof w);
    return w;
}

} // namespace

// The expected cells leave 32 bytes beside the request: 32 + 32 fills 64, 96 + 32 fills 128 and
// 224 + 32 fills 256, while one byte more moves up a class. Cell size 0 means the request goes to
// the heap. The bucket values fit (size + 32) / 10 capped at 299, so 33 gives 65 / 10 = 6, and
// 3000 would give 303 but stays at 299. The 1 << 40 row checks that a size beyond 32 bits is
// capped too rather than truncated.
TEST(BlockAllocator, SizeClassesAndBuckets) {
    struct Case {
        size_t size;
        int cell;
        int bucket;
    } cases[] = {{0, 64, 3},    {32, 64, 6},    {33, 128, 6},
                 {96, 128, 12}, {97, 256, 12},  {224, 256, 25},
                 {225, 0, 25},  {3000, 0, 299}, {size_t(1) << 40, 0, 299}};
    for (const Case& c : cases) {
        EXPECT_EQ(BlockPool::CellSizeFor(c.size), c.cell) << c.size;
        EXPECT_EQ(BlockPool::BucketOf(c.size), c.bucket) << c.size;
    }

    // Each pool takes its first block on its first request, and only then.
    OwnPool o;
    void* a = o.pool.AllocateFromBlocks(32);
    void* b = o.pool.AllocateFromBlocks(33);
    void* c = o.pool.AllocateFromBlocks(224);
    // One byte past the largest class, so this goes to the heap and adds no block. The request for
    // 20 then takes the second cell of the first block, which is why three blocks are expected
    // after five requests.
    void* d = o.pool.AllocateFromBlocks(225);
    void* e = o.pool.AllocateFromBlocks(20);
    ASSERT_EQ(o.pool.GetBlockCount(), 3);
    EXPECT_EQ(o.pool.GetBlockCellSize(0), 64);
    EXPECT_EQ(o.pool.GetBlockCellSize(1), 128);
    EXPECT_EQ(o.pool.GetBlockCellSize(2), 256);
    EXPECT_EQ(static_cast<char*>(e) - static_cast<char*>(a), 64)
        << "cells of a block are handed out in address order";
    for (void* p : {a, b, c, d, e})
        o.pool.FreeToBlocks(p);
}

// The gap between base and returned address is 16 to 31 bytes: 16 for the header and up to 15 more
// to reach a 16-byte boundary. The sizes straddle the class limits at 32 and 224, and include 0,
// which must still yield a valid address of its own.
TEST(BlockAllocator, AddressesAreAlignedWithHeaderAfterBase) {
    OwnPool o;
    for (size_t size : {0, 1, 15, 32, 33, 100, 224, 225, 5000}) {
        unsigned char* p = static_cast<unsigned char*>(o.pool.AllocateFromBlocks(size));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << size;
        unsigned char* base = static_cast<unsigned char*>(BlockPool::BaseOf(p));
        EXPECT_GE(p - base, 16) << size;
        EXPECT_LE(p - base, 31) << size;
        const BlockAllocHeader* h = BlockPool::HeaderOf(p);
        EXPECT_EQ(h->uGuard, BlockPool::kGuard);
        EXPECT_EQ(h->uSize, size);
        EXPECT_EQ(FirstWord(base), BlockPool::kGuard);
        memset(p, 0x5A, size); // the whole request is usable without touching the header
        EXPECT_EQ(h->uGuard, BlockPool::kGuard);
        o.pool.FreeToBlocks(p);
    }
}

namespace {
// A heap that hands out addresses 8 past a 16-byte boundary, as 32-bit heaps do.
void* MisalignedAlloc(size_t n) {
    // The 16 extra bytes make room for the shift of 8, so the caller can still use n bytes from
    // the moved address.
    unsigned char* p = static_cast<unsigned char*>(malloc(n + 16));
    return p ? p + 8 : nullptr;
}
void MisalignedFree(void* p) {
    // Undoes the shift, so it may only be given addresses from MisalignedAlloc. The two hooks have
    // to be installed as a pair.
    free(static_cast<unsigned char*>(p) - 8);
}
} // namespace

TEST(BlockAllocator, MisalignedHeapStillGivesAlignedAddresses) {
    BlockPool::Hooks hooks;
    hooks.heapAlloc = MisalignedAlloc;
    hooks.heapFree = MisalignedFree;
    BlockPool pool(hooks);
    for (size_t size : {10, 224, 1000}) {
        unsigned char* p = static_cast<unsigned char*>(pool.AllocateFromBlocks(size));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
        // With the base 8 past a boundary, base + 16 is also 8 past one, so the next aligned
        // address is base + 24. Sizes 10 and 224 show this for cells inside blocks, 1000 for a
        // direct heap request.
        EXPECT_EQ(p - static_cast<unsigned char*>(BlockPool::BaseOf(p)), 24);
        pool.FreeToBlocks(p);
    }
    EXPECT_EQ(pool.CountLeaks(), 0);
    // This pool is not wrapped in OwnPool, so its blocks have to be returned by hand, through
    // MisalignedFree.
    pool.ReleaseBlocks();
}

TEST(BlockAllocator, StatisticsFollowAllocationsAndReleases) {
    OwnPool o;
    BlockPool& pool = o.pool;
    void* a = pool.AllocateFromBlocks(10);   // bucket 4
    void* b = pool.AllocateFromBlocks(12);   // bucket 4
    void* c = pool.AllocateFromBlocks(1000); // heap, bucket 103
    // The count is of requested bytes, 10 + 12 + 1000, without headers or the unused rest of a
    // cell.
    EXPECT_EQ(pool.GetBytesInUse(), 1022);
    EXPECT_EQ(pool.GetLiveAllocations(), 3);
    EXPECT_EQ(pool.GetPooledObjects(), 2);
    EXPECT_EQ(pool.GetBucketRequests(4), 2);
    EXPECT_EQ(pool.GetBucketObjects(4), 2);
    EXPECT_EQ(pool.GetBucketRequests(103), 1);
    EXPECT_EQ(pool.GetBucketObjects(103), 0) << "heap requests are not pooled objects";

    pool.FreeToBlocks(a);
    pool.FreeToBlocks(c);
    EXPECT_EQ(pool.GetBytesInUse(), 12);
    // Peaks and request counts stay where they were after a release; only the current figures go
    // down.
    EXPECT_EQ(pool.GetPeakBytesInUse(), 1022);
    EXPECT_EQ(pool.GetLiveAllocations(), 1);
    EXPECT_EQ(pool.GetPooledObjects(), 1);
    EXPECT_EQ(pool.GetPeakPooledObjects(), 2);
    EXPECT_EQ(pool.GetBucketObjects(4), 1);
    EXPECT_EQ(pool.GetBucketPeakObjects(4), 2);
    EXPECT_EQ(pool.GetBucketRequests(4), 2);
    // The peak restarts from what is in use now, the 12 bytes of b, and not from zero.
    pool.ResetPeakBytesInUse();
    EXPECT_EQ(pool.GetPeakBytesInUse(), 12);
    pool.FreeToBlocks(b);
    // Releasing null is accepted and must leave the counters alone, as the zeros below confirm.
    pool.FreeToBlocks(nullptr);
    EXPECT_EQ(pool.GetBytesInUse(), 0);
    EXPECT_EQ(pool.GetLiveAllocations(), 0);
}

TEST(BlockAllocator, ReleasedCellsComeBackMostRecentFirst) {
    OwnPool o;
    void* a = o.pool.AllocateFromBlocks(30);
    void* b = o.pool.AllocateFromBlocks(30);
    o.pool.FreeToBlocks(a);
    o.pool.FreeToBlocks(b);
    // The header lies 16 bytes before the address. Reading it after the release is valid because
    // the cell still belongs to a block the pool holds.
    EXPECT_EQ(FirstWord(static_cast<char*>(b) - 16), BlockPool::kFreeGuard)
        << "a released cell is marked free";
    void* c = o.pool.AllocateFromBlocks(1); // same pool, any size of it
    void* d = o.pool.AllocateFromBlocks(32);
    EXPECT_EQ(c, b);
    EXPECT_EQ(d, a);
    // A cell goes back to the pool of its size, not to another one.
    void* big = o.pool.AllocateFromBlocks(200);
    o.pool.FreeToBlocks(big);
    // 200 and 150 both need a 256-byte cell, so the second request gets the cell just released.
    // The request for 30 draws from the 64-byte class and must not see it.
    EXPECT_EQ(o.pool.AllocateFromBlocks(150), big);
    EXPECT_NE(o.pool.AllocateFromBlocks(30), big);
}

// Allocation numbers start at 0 in a new pool and also count heap requests, so the four requests
// get 0 to 3. The report lists only live cells in blocks: 0 and 2 appear, 1 was released, and 3 is
// absent because 2000 bytes came from the heap.
TEST(BlockAllocator, LeakReportListsLiveCellsOnly) {
    OwnPool o;
    BlockPool& pool = o.pool;
    void* first = pool.AllocateFromBlocks(40);
    void* middle = pool.AllocateFromBlocks(50);
    void* last = pool.AllocateFromBlocks(200);
    void* large = pool.AllocateFromBlocks(2000);
    pool.FreeToBlocks(middle);

    zeltest::LogCapture log;
    EXPECT_EQ(pool.Report(), 2);
    EXPECT_EQ(log.Count("Memory Leak:"), 2);
    EXPECT_TRUE(log.Contains("Memory Leak:\tAllocNumber     0\tSize    40\tPtr 0x")) << log.All();
    EXPECT_TRUE(log.Contains("Memory Leak:\tAllocNumber     2\tSize   200\tPtr 0x")) << log.All();
    EXPECT_TRUE(log.Contains("Maximum Objects Allocated from Blocks  -- 3\r\n"));
    // 40 bytes fall in bucket (40 + 32) / 10 = 7, which the 50-byte request, in bucket 8, does not
    // share.
    EXPECT_TRUE(log.Contains("  7\t--\tRequests     1\tMaxObjs     1\r\n")) << "bucket of 40 bytes";
    EXPECT_TRUE(log.Contains("299\t--\tRequests     0\r\n"));
    EXPECT_TRUE(log.Contains("***MEMORY LEAKS***\r\n"));
    // Each of the 300 buckets gets a line, even when it had no requests.
    EXPECT_EQ(log.Count("Requests"), 300);

    // What was alive at the baseline is no leak.
    pool.MarkLeakBaseline();
    EXPECT_EQ(pool.CountLeaks(), 0);
    void* later = pool.AllocateFromBlocks(8);
    EXPECT_EQ(pool.CountLeaks(), 1);
    pool.FreeToBlocks(later);
    pool.FreeToBlocks(first);
    pool.FreeToBlocks(last);
    pool.FreeToBlocks(large);
    EXPECT_EQ(pool.CountLeaks(), 0);
}

// The number goes up with each request and is not given back on release. Request 65536 therefore
// carries 65535 and the next one starts again at 0, so a number does not identify an allocation
// for good.
TEST(BlockAllocator, AllocationNumbersWrapAfter65536) {
    OwnPool o;
    for (int i = 0; i < 65536; ++i) {
        void* p = o.pool.AllocateFromBlocks(16);
        if (i == 65535) {
            EXPECT_EQ(BlockPool::HeaderOf(p)->uAllocNumber, 65535);
        }
        o.pool.FreeToBlocks(p);
    }
    void* p = o.pool.AllocateFromBlocks(16);
    EXPECT_EQ(BlockPool::HeaderOf(p)->uAllocNumber, 0);
    o.pool.FreeToBlocks(p);
}

namespace {
int g_iHeapFailures = 0; // how many heap calls refuse before the heap gives again
int g_iPurges = 0;
int g_iOutOfMemory = 0;
void* FailingAlloc(size_t n) {
    if (g_iHeapFailures > 0) {
        --g_iHeapFailures;
        return nullptr;
    }
    return malloc(n);
}
// Returning true reports that a purge was done, which makes the pool ask the heap once more.
// NoApplication returns false, and the pool gives up after the first refusal.
bool CountPurge() {
    ++g_iPurges;
    return true;
}
bool NoApplication() {
    return false;
}
void CountOutOfMemory() {
    ++g_iOutOfMemory;
}
} // namespace

TEST(BlockAllocator, RefusedHeapPurgesRetriesThenTellsTheUser) {
    BlockPool::Hooks hooks;
    hooks.heapAlloc = FailingAlloc;
    hooks.purge = CountPurge;
    hooks.outOfMemory = CountOutOfMemory;
    OwnPool o;
    o.pool.SetHooks(hooks);

    // Refused once: the purge frees enough and the retry succeeds.
    g_iHeapFailures = 1, g_iPurges = 0, g_iOutOfMemory = 0;
    void* p = o.pool.AllocateFromBlocks(1000);
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(g_iPurges, 1);
    EXPECT_EQ(g_iOutOfMemory, 0);
    o.pool.FreeToBlocks(p);

    // Refused twice: the user is told and the request fails, counting nothing.
    g_iHeapFailures = 2, g_iPurges = 0;
    // Both the first call and the retry are refused, which uses up the two failures. The later
    // totals of 2 and 3 for g_iOutOfMemory build on this one, as it is not reset again.
    EXPECT_EQ(o.pool.AllocateFromBlocks(1000), nullptr);
    EXPECT_EQ(g_iPurges, 1);
    EXPECT_EQ(g_iOutOfMemory, 1);
    // A pool that cannot get its first block fails the same way.
    g_iHeapFailures = 2;
    // A small request reaches the heap only because the pool has no block yet. The zero counters
    // after it show that a failed request leaves no trace, not even an empty block entry.
    EXPECT_EQ(o.pool.AllocateFromBlocks(10), nullptr);
    EXPECT_EQ(g_iOutOfMemory, 2);
    EXPECT_EQ(o.pool.GetLiveAllocations(), 0);
    EXPECT_EQ(o.pool.GetPooledObjects(), 0);
    EXPECT_EQ(o.pool.GetBytesInUse(), 0);
    EXPECT_EQ(o.pool.GetBlockCount(), 0);

    // Without an application there is nothing to purge and no second try.
    hooks.purge = NoApplication;
    o.pool.SetHooks(hooks);
    g_iHeapFailures = 1;
    EXPECT_EQ(o.pool.AllocateLarge(500), nullptr);
    // Zero left and a null result together prove a single attempt, since a second call would have
    // succeeded.
    EXPECT_EQ(g_iHeapFailures, 0);
    EXPECT_EQ(g_iOutOfMemory, 3);
}

// The outOfMemory hook is left at its default here, so the message box path runs. Entry 500206
// supplies the text and 500207 the caption, and once FreeStrings has run a built-in text takes
// their place.
TEST(BlockAllocator, OutOfMemoryMessageUsesTheMessageTable) {
    zeltest::TempDir dir;
    WriteText(dir / "strings.txt", "A 500206 No\nB 500207 Mem\n");
    SetProgramFolder(dir.Path());
    ASSERT_TRUE(LoadStrings());
    BlockPool::Hooks hooks;
    hooks.heapAlloc = FailingAlloc;
    hooks.purge = NoApplication;
    OwnPool o;
    o.pool.SetHooks(hooks);
    zeltest::MessageBoxCapture boxes;
    g_iHeapFailures = 1;
    EXPECT_EQ(o.pool.AllocateLarge(500), nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "No");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Mem");
    FreeStrings();
    // Before the table is loaded the user still reads something.
    g_iHeapFailures = 1;
    EXPECT_EQ(o.pool.AllocateLarge(500), nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, "Out of memory.");
}

TEST(BlockAllocator, ProgramWideNewThrowsWhenMemoryRunsOut) {
    BlockPool::Hooks failing;
    failing.heapAlloc = FailingAlloc;
    failing.purge = CountPurge;
    failing.outOfMemory = CountOutOfMemory;
    // The failures are set before the hooks go in, and 100000 bytes is beyond the block classes,
    // so the request goes straight to the heap and meets both refusals.
    g_iHeapFailures = 2, g_iPurges = 0, g_iOutOfMemory = 0;
    BlockPool::Hooks old = GetBlockPool().SetHooks(failing);
    bool thrown = false;
    try {
        void* p = ::operator new(100000);
        ::operator delete(p);
    } catch (const std::bad_alloc&) {
        thrown = true;
    }
    // The old hooks return before the checks, because whatever else the program allocates with new
    // goes through the same pool.
    GetBlockPool().SetHooks(old);
    EXPECT_TRUE(thrown);
    EXPECT_EQ(g_iPurges, 1);
    EXPECT_EQ(g_iOutOfMemory, 1);

    g_iHeapFailures = 2;
    old = GetBlockPool().SetHooks(failing);
    // The nothrow form reports the same failure as null instead of an exception.
    void* q = ::operator new(100000, std::nothrow);
    GetBlockPool().SetHooks(old);
    EXPECT_EQ(q, nullptr);
}

TEST(BlockAllocator, ProgramWideNewUsesThePoolAndFeedsThePurgeCount) {
    int64_t before = GetBytesInUse();
    char* p = new char[40];
    int64_t after = GetBytesInUse();
    EXPECT_GE(after - before, 40);
    EXPECT_EQ(GetMemoryBytesInUse(), after) << "the resource purges read the allocator's count";
    // When the allocator forwards, the count may exceed the request and no header is examined, so
    // the exact checks apply only to the pool itself.
    if (!IsBlockAllocatorForwarding()) {
        EXPECT_EQ(after - before, 40);
        EXPECT_EQ(BlockPool::HeaderOf(p)->uGuard, BlockPool::kGuard);
        EXPECT_EQ(BlockPool::HeaderOf(p)->uSize, 40u);
    }
    delete[] p;
    EXPECT_EQ(GetBytesInUse(), before);

    // Over-aligned objects take the heap's aligned path and still count.
    struct alignas(64) Wide {
        char bytes[64];
    };
    Wide* volatile w = new Wide; // volatile: clang may otherwise elide the allocation
    EXPECT_EQ(reinterpret_cast<uintptr_t>(w) % 64, 0u);
    EXPECT_GE(GetBytesInUse() - before, 64);
    delete w;
    EXPECT_EQ(GetBytesInUse(), before);
}

namespace {
std::vector<void*> g_vTracked;
void* TrackedAlloc(size_t n) {
    void* p = malloc(n);
    g_vTracked.push_back(p);
    return p;
}
void TrackedFree(void* p) {
    // Clearing the entry keeps the test's final loop from freeing this address again, since free
    // ignores null.
    for (void*& q : g_vTracked)
        if (q == p) q = nullptr;
    free(p);
}
} // namespace

// 200 bytes take a 256-byte cell and a block holds 256 of them, so 100 * 256 + 1 requests open a
// 101st block for a single cell. The table of blocks ends at 100: the last block works and its
// cells can be released, but the leak count stops at 25600.
TEST(BlockAllocator, BeyondOneHundredBlocksKeepsWorkingUnrecorded) {
    BlockPool::Hooks hooks;
    hooks.heapAlloc = TrackedAlloc;
    hooks.heapFree = TrackedFree;
    g_vTracked.reserve(200);
    BlockPool pool(hooks);
    zeltest::LogCapture log;
    std::vector<void*> cells;
    cells.reserve(101 * 256 + 1);
    for (int i = 0; i < 100 * 256 + 1; ++i)
        cells.push_back(pool.AllocateFromBlocks(200));
    EXPECT_EQ(pool.GetBlockCount(), 100);
    EXPECT_EQ(log.Count("*****Out of Room in the Block Entries Array!!!\r\n"), 1);
    EXPECT_EQ(log.Count("Allocating new Block of 256 Objects of size 256 (65536). Total Objects = "), 101);
    EXPECT_NE(cells.back(), nullptr);
    EXPECT_EQ(pool.CountLeaks(), 100 * 256) << "the cell of the unrecorded block is not listed";
    for (void* p : cells)
        pool.FreeToBlocks(p);
    EXPECT_EQ(pool.GetLiveAllocations(), 0);
    // The test frees the blocks itself, including the one the pool has no record of. Calling
    // ReleaseBlocks as well would free the recorded ones twice.
    for (void* p : g_vTracked)
        free(p);
    g_vTracked.clear();
}

TEST(BlockAllocator, LogsEveryAllocationOnceStatisticsAreOn) {
    BlockPool pool;
    zeltest::LogCapture log;
    // Takes number 0 before logging starts, so the first logged allocation carries number 1.
    void* quiet = pool.AllocateFromBlocks(24);
    EXPECT_FALSE(log.Contains("Block   Allocated:"));
    pool.StartLogging();
    void* p = pool.AllocateFromBlocks(24);
    pool.FreeToBlocks(p);
    EXPECT_TRUE(pool.IsLoggingAllocations());
    EXPECT_TRUE(pool.IsLoggingReleases());
    EXPECT_TRUE(log.Contains("Block   Allocated:\tAllocNumber     1\tSize    24\tPtr 0x")) << log.All();
    EXPECT_TRUE(log.Contains("Block DeAllocated:\tAllocNumber     1\tSize    24\tPtr 0x")) << log.All();
    pool.FreeToBlocks(quiet);
    pool.ReleaseBlocks();
}

TEST(BlockAllocator, ProgramPoolLeavesNoLeaksBehindTheShellServices) {
    BlockPool& pool = GetBlockPool();
    // The program's pool already holds live cells at this point, and the baseline keeps them out
    // of the count.
    pool.MarkLeakBaseline();
    {
        zeltest::TempDir dir;
        WriteText(dir / "strings.txt", "A 1 %P\n");
        SetProgramFolder(dir.Path());
        SetExpansionProductStrings("Dovra Casino 6", "Dovra");
        ASSERT_TRUE(LoadStrings());
        EXPECT_STREQ(GetString(1), "Dovra Casino 6");
        // Number 77 is not in the file, and the lookup answers with the product name.
        EXPECT_STREQ(GetString(77), "Dovra Casino 6");
        FreeStrings();
        // Strings of 50 characters do not fit in the string object, so each takes a cell. The
        // enclosing scope ends before the count, so that they and the folder object are gone by
        // then.
        std::vector<std::string> v(100, std::string(50, 'x'));
    }
    EXPECT_EQ(pool.CountLeaks(), 0);
}
