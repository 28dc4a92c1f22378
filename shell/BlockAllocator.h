// The program's allocator. The global operator new and delete go through one
// BlockPool: requests up to 224 bytes come from pools of 64-, 128- and 256-byte
// cells carved out of 64 KiB blocks, larger ones from the C heap. Every
// allocation carries a header, so exact statistics and a leak report can be kept.
// When the heap refuses even after the resource caches were purged, the user is
// told and operator new throws std::bad_alloc: the program cannot go on.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// The 16 bytes just before every address handed out:
//   -16  u32  guard 0xAAAAAAAA
//   -12  u16  allocation number (wraps at 65,536)
//   -10  u8   distance from the base (start of the cell or heap block) to the address, 16 to 31
//    -9  u8   flags (kBaselineFlag: the cell was live when the leak baseline was marked)
//    -8  u64  requested size in bytes
// The base is the address minus that distance, so nothing holds a pointer that
// would not fit in 32 bits. The address is the base rounded up to 16, plus 16
// when that leaves less than 16 bytes for the header; hence 32 bytes of overhead.
struct BlockAllocHeader {
    uint32_t uGuard;
    uint16_t uAllocNumber;
    uint8_t uBaseOffset;
    uint8_t uFlags;
    uint64_t uSize;
};
static_assert(sizeof(BlockAllocHeader) == 16, "the header must be 16 bytes");

namespace blockpool {

inline constexpr size_t kOverhead = 32;
inline constexpr size_t kLargestPooled = 256 - kOverhead; // 224
inline constexpr int kNumBuckets = 300;

// A request's statistics bucket: (size + 32) / 10, at most 299.
constexpr int BucketOf(size_t size) {
    if (size >= size_t(kNumBuckets) * 10) return kNumBuckets - 1;
    const size_t bucket = (size + kOverhead) / 10;
    return bucket > size_t(kNumBuckets - 1) ? kNumBuckets - 1 : int(bucket);
}
// The cell size a request is served from, 0 for the heap.
constexpr int CellSizeFor(size_t size) {
    if (size <= 64 - kOverhead) return 64;
    if (size <= 128 - kOverhead) return 128;
    if (size <= 256 - kOverhead) return 256;
    return 0;
}
constexpr int PoolIndex(int cellSize) {
    return cellSize == 64 ? 0 : cellSize == 128 ? 1 : 2;
}

// Each pooled size's statistics bucket and pool, looked up rather than worked
// out on every allocation and release.
struct PooledSize {
    uint16_t bucket;
    uint8_t pool;
};
struct PooledSizes {
    PooledSize a[kLargestPooled + 1];
};
constexpr PooledSizes MakePooledSizes() {
    PooledSizes t{};
    for (size_t size = 0; size <= kLargestPooled; ++size)
        t.a[size] = {uint16_t(BucketOf(size)), uint8_t(PoolIndex(CellSizeFor(size)))};
    return t;
}
inline constexpr PooledSizes kPooledSizes = MakePooledSizes();

} // namespace blockpool

class BlockPool {
public:
    static constexpr size_t kBlockSize = 65536;
    static constexpr int kMaxBlocks = 100;
    static constexpr int kNumBuckets = blockpool::kNumBuckets;
    static constexpr size_t kOverhead = blockpool::kOverhead;
    static constexpr size_t kLargestPooled = blockpool::kLargestPooled;
    static constexpr uint32_t kGuard = 0xAAAAAAAA;
    static constexpr uint32_t kFreeGuard = 0xDDDDDDDD;
    static constexpr uint32_t kFreeMarker = 0xABCDABCD;
    static constexpr uint8_t kBaselineFlag = 1;

    // Where a pool instance takes its memory from and what it does when the heap
    // refuses. Null members use the defaults: malloc and free, the application's
    // purge of the resource caches, the out-of-memory message box. Tests give an
    // instance hooks of their own.
    struct Hooks {
        void* (*heapAlloc)(size_t) = nullptr;
        void (*heapFree)(void*) = nullptr;
        // Purges every cache that can be purged; false when there is nothing to
        // purge with (no application yet), so the request is not tried again.
        bool (*purge)() = nullptr;
        void (*outOfMemory)() = nullptr;
    };

    constexpr BlockPool() = default;
    explicit constexpr BlockPool(const Hooks& hooks) : m_oHooks(hooks) {}
    // Answers the hooks that were in place.
    Hooks SetHooks(const Hooks& hooks) {
        Hooks old = m_oHooks;
        m_oHooks = hooks;
        return old;
    }

    // Pooled sizes with a free cell at hand are served inline; everything else
    // (a new block, the heap, logging) takes one call.
    void* AllocateFromBlocks(size_t size) {
        if (size > kLargestPooled || m_bLogAllocations) [[unlikely]]
            return AllocateSlowly(size);
        const blockpool::PooledSize& ps = blockpool::kPooledSizes.a[size];
        FreeCell*& list = m_apFreeLists[ps.pool];
        FreeCell* cell = list;
        if (!cell) [[unlikely]]
            return AllocateSlowly(size);
        list = cell->poNext;
        ++m_aiRequests[ps.bucket];
        CountPooledCell(ps.bucket);
        return Hand(reinterpret_cast<unsigned char*>(cell), size);
    }
    void FreeToBlocks(void* address) {
        if (!address || m_bLogReleases) [[unlikely]] {
            FreeSlowly(address);
            return;
        }
        const size_t size = size_t(HeaderOf(address)->uSize);
        if (size > kLargestPooled) [[unlikely]] {
            FreeSlowly(address);
            return;
        }
        Forget(size);
        const blockpool::PooledSize& ps = blockpool::kPooledSizes.a[size];
        ReleaseCell(static_cast<unsigned char*>(BaseOf(address)), ps.bucket, ps.pool);
    }
    // C heap with purge and one retry; null (after telling the user) when it still fails.
    void* AllocateLarge(size_t bytes);
    void FreeLarge(void* base);

    // Straight to the C heap, no header; counted by the heap's usable size. Used
    // for over-aligned requests, and for everything in sanitizer builds so that
    // the sanitizers see each allocation on its own. A heap hook set on the pool
    // must then hand out malloc's memory (or fail).
    void* AllocateDirect(size_t size, size_t alignment);
    void FreeDirect(void* address);

    // The statistics and the leak list, to the debug output. Answers the number of leaks listed.
    int Report();
    // Live pooled cells of the recorded blocks, leaving out those live at the baseline.
    int CountLeaks() const;
    // Cells live now are left out of later leak reports: what exists before the
    // program starts its real work (statics, the runtime's own buffers) is not a leak.
    void MarkLeakBaseline();

    // From now on, for good, every allocation and release is logged.
    void StartLogging() { m_bLogAllocations = m_bLogReleases = true; }

    // Gives every recorded block back to the heap and forgets all state (test
    // instances only; the program's pool never gives blocks back).
    void ReleaseBlocks();

    int64_t GetBytesInUse() const { return m_llBytesInUse; }
    int64_t GetPeakBytesInUse() const { return m_llPeakBytesInUse; }
    void ResetPeakBytesInUse() { m_llPeakBytesInUse = m_llBytesInUse; }
    int GetLiveAllocations() const { return m_iLiveAllocations; }
    int GetPooledObjects() const { return m_iPooledObjects; }
    int GetPeakPooledObjects() const { return m_iPeakPooledObjects; }
    int GetBucketRequests(int bucket) const { return ValidBucket(bucket) ? m_aiRequests[bucket] : 0; }
    int GetBucketObjects(int bucket) const { return ValidBucket(bucket) ? m_aiCurrentObjects[bucket] : 0; }
    int GetBucketPeakObjects(int bucket) const { return ValidBucket(bucket) ? m_aiPeakObjects[bucket] : 0; }
    int GetBlockCount() const { return int(m_uBlockCount); }
    int GetBlockCellSize(int index) const {
        return index >= 0 && index < GetBlockCount() ? m_aBlocks[index].iCellSize : 0;
    }
    uint16_t GetNextAllocationNumber() const { return m_uAllocNumber; }
    bool IsLoggingAllocations() const { return m_bLogAllocations; }
    bool IsLoggingReleases() const { return m_bLogReleases; }

    // A request's statistics bucket: (size + 32) / 10, at most 299.
    static constexpr int BucketOf(size_t size) { return blockpool::BucketOf(size); }
    // The cell size a request is served from, 0 for the heap.
    static constexpr int CellSizeFor(size_t size) { return blockpool::CellSizeFor(size); }
    // The header and the base of a live allocation.
    // (As an integer: the header lies before the object the caller was given.)
    static const BlockAllocHeader* HeaderOf(const void* address) {
        return reinterpret_cast<const BlockAllocHeader*>(reinterpret_cast<uintptr_t>(address) - 16);
    }
    static void* BaseOf(const void* address) {
        return const_cast<unsigned char*>(static_cast<const unsigned char*>(address) -
                                          HeaderOf(address)->uBaseOffset);
    }

private:
    struct FreeCell {
        uint32_t uGuard;
        uint32_t uMarker;
        FreeCell* poNext;
    };
    struct BlockEntry {
        int iCellSize;
        unsigned char* pBase;
    };

    static bool ValidBucket(int bucket) { return bucket >= 0 && bucket < kNumBuckets; }
    static constexpr int PoolIndex(int cellSize) { return blockpool::PoolIndex(cellSize); }
    // The address handed out for a cell or heap block starting at base.
    static unsigned char* AddressFor(unsigned char* base) {
        const uintptr_t b = reinterpret_cast<uintptr_t>(base);
        uintptr_t a = (b + 15) & ~uintptr_t(15);
        if (a - b < 16) a += 16;
        return base + (a - b);
    }
    void* AllocateSlowly(size_t size);
    void FreeSlowly(void* address);
    void CountPooledCell(int bucket) {
        if (++m_iPooledObjects > m_iPeakPooledObjects) m_iPeakPooledObjects = m_iPooledObjects;
        if (++m_aiCurrentObjects[bucket] > m_aiPeakObjects[bucket])
            m_aiPeakObjects[bucket] = m_aiCurrentObjects[bucket];
    }
    // The header written before the address handed out for base, and the counts.
    void* Hand(unsigned char* base, size_t size) {
        unsigned char* address = AddressFor(base);
        BlockAllocHeader* h = reinterpret_cast<BlockAllocHeader*>(address - 16);
        const uint32_t guard = kGuard;
        memcpy(base, &guard, sizeof guard);
        h->uGuard = kGuard;
        h->uAllocNumber = m_uAllocNumber++;
        h->uBaseOffset = uint8_t(address - base);
        h->uFlags = 0;
        h->uSize = size;
        m_llBytesInUse += int64_t(size);
        if (m_llBytesInUse > m_llPeakBytesInUse) m_llPeakBytesInUse = m_llBytesInUse;
        ++m_iLiveAllocations;
        return address;
    }
    void Forget(size_t size) {
        m_llBytesInUse -= int64_t(size);
        --m_iLiveAllocations;
    }
    void ReleaseCell(unsigned char* base, int bucket, int pool) {
        --m_iPooledObjects;
        --m_aiCurrentObjects[bucket];
        FreeCell* cell = reinterpret_cast<FreeCell*>(base);
        cell->uGuard = kFreeGuard;
        cell->uMarker = kFreeMarker;
        FreeCell*& list = m_apFreeLists[pool];
        cell->poNext = list;
        list = cell;
    }
    bool AddBlock(int pool, int cellSize);
    void* HeapAlloc(size_t n);
    void HeapFree(void* p);
    void DoLog(const char* what, const void* address);

    Hooks m_oHooks{};
    FreeCell* m_apFreeLists[3] = {};
    BlockEntry m_aBlocks[kMaxBlocks] = {};
    uint32_t m_uBlockCount = 0;
    uint16_t m_uAllocNumber = 0;
    int64_t m_llBytesInUse = 0;
    int64_t m_llPeakBytesInUse = 0;
    int m_iLiveAllocations = 0;
    int m_iPooledObjects = 0;
    int m_iPeakPooledObjects = 0;
    int m_aiRequests[kNumBuckets] = {};
    int m_aiCurrentObjects[kNumBuckets] = {};
    int m_aiPeakObjects[kNumBuckets] = {};
    bool m_bLogAllocations = false;
    bool m_bLogReleases = false;
    bool m_bInLog = false;         // logging allocates too; those allocations are not logged
    bool m_bInOutOfMemory = false; // the message box must not report its own failures
};

// The program's pool, behind the global operator new and delete. Usable from the
// first allocation of the process: it needs no dynamic initialisation.
// Inline, so that operator new reaches its pool without a call.
extern BlockPool g_oBlockPool;
inline BlockPool& GetBlockPool() {
    return g_oBlockPool;
}

// The allocator's interface as the rest of the program calls it, on the program's pool.
void* AllocateFromBlocks(size_t size);
void FreeToBlocks(void* address);
void* AllocateLarge(size_t bytes);
void FreeLarge(void* base);
int64_t GetMemoryBytesInUse();
int64_t GetPeakMemoryBytesInUse();
void ResetPeakMemoryBytesInUse();
// The memory report that the shutdown writes when memory statistics are on.
int ReportMemoryStatistics();
// True in sanitizer builds, where operator new hands every request to malloc.
bool IsBlockAllocatorForwarding();

// The shell calls this once it exists and its memory statistics are on
// (Shell::IsMemoryStatsOn): from then on, for good, every allocation and
// release of the program is logged. A push rather than a question asked at
// every allocation, which would cost more than the allocation itself.
void StartMemoryLogging();
