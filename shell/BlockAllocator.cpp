/*
 * Hands out small allocations from blocks cut into equal cells, with one free list per cell size,
 * and sends larger ones to the heap. Each address has a header in front of it that records the
 * size, and freeing reads that size to find the way back to the right list or to the heap. When
 * the heap fails, the pool purges the application's resources, tries once more, and then reports
 * out of memory and returns null. The block table serves the leak scans and the final release.
 * Direct allocations carry no header and are measured by the heap's own size.
 */
#include "shell/BlockAllocator.h"
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/VApplication.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

// Initialised at compile time, so allocations made by static constructors elsewhere find the pool
// ready whatever their order.
constinit BlockPool g_oBlockPool;

namespace {

// Every resource manager gives back what is not locked; without an application there is nothing to purge.
bool DefaultPurge() {
    // The result tells the caller whether a second attempt is worthwhile, not whether any memory
    // came back.
    if (!g_poApplication) return false;
    g_poApplication->PurgeMemory(0);
    return true;
}

void DefaultOutOfMemory() {
    // Copies: the message table's expansion buffers may be reused by the box.
    char text[512], caption[128];
    snprintf(text, sizeof text, "%s", GetString(STR_OUT_OF_MEMORY));
    snprintf(caption, sizeof caption, "%s", GetString(STR_OUT_OF_MEMORY_CAPTION));
    // Memory can run out before the message table is loaded.
    if (!text[0]) snprintf(text, sizeof text, "Out of memory.");
    SystemMessageBox(text, caption, ZMB_OK);
}

unsigned long AsULong(const void* p) {
    return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p));
}

} // namespace

void* BlockPool::HeapAlloc(size_t n) {
    return m_oHooks.heapAlloc ? m_oHooks.heapAlloc(n) : malloc(n);
}

void BlockPool::HeapFree(void* p) {
    if (m_oHooks.heapFree)
        m_oHooks.heapFree(p);
    else
        free(p);
}

void BlockPool::DoLog(const char* what, const void* address) {
    // DebugPrintf may allocate, and logging that allocation would come back here without end; the
    // flag cuts the circle.
    if (m_bInLog) return;
    m_bInLog = true;
    const BlockAllocHeader* h = HeaderOf(address);
    DebugPrintf("%s\tAllocNumber %5i\tSize %5llu\tPtr 0x%lx\tBase 0x%lx\r\n", what, int(h->uAllocNumber),
                static_cast<unsigned long long>(h->uSize), AsULong(address), AsULong(BaseOf(address)));
    m_bInLog = false;
}

bool BlockPool::AddBlock(int pool, int cellSize) {
    unsigned char* block = static_cast<unsigned char*>(AllocateLarge(kBlockSize));
    if (!block) return false;
    // A block beyond the table's capacity still supplies cells, but the leak scans and
    // ReleaseBlocks walk the table and do not see it.
    bool recorded = m_uBlockCount < uint32_t(kMaxBlocks);
    if (recorded) m_aBlocks[m_uBlockCount++] = {cellSize, block};

    // Chained in address order; the last cell points to what the list held.
    int cells = int(kBlockSize / size_t(cellSize));
    // With three cells the list becomes 0, 1, 2 and then the old head, so the lowest address is
    // handed out first. A remainder too small for a whole cell stays unused.
    for (int i = 0; i < cells; ++i) {
        FreeCell* c = reinterpret_cast<FreeCell*>(block + size_t(i) * size_t(cellSize));
        c->uGuard = kFreeGuard;
        c->uMarker = kFreeMarker;
        c->poNext = i + 1 < cells ? reinterpret_cast<FreeCell*>(block + size_t(i + 1) * size_t(cellSize))
                                  : m_apFreeLists[pool];
    }
    m_apFreeLists[pool] = reinterpret_cast<FreeCell*>(block);

    // Logged once the block is in place, so that what the logging allocates finds free cells.
    bool wasInLog = m_bInLog;
    m_bInLog = true;
    DebugPrintf("Allocating new Block of %i Objects of size %i (%i). Total Objects = %i\r\n", cells, cellSize,
                int(kBlockSize), m_iPooledObjects + 1);
    if (!recorded) DebugPrintf("*****Out of Room in the Block Entries Array!!!\r\n");
    // Restored rather than cleared: if the block was needed by an allocation made during logging,
    // the outer call still relies on the flag.
    m_bInLog = wasInLog;
    return true;
}

void* BlockPool::AllocateSlowly(size_t size) {
    // Keeps size plus the overhead from wrapping around to a small number, which would yield a
    // block far too short.
    if (size > SIZE_MAX - kOverhead - 16) return nullptr;
    const int bucket = BucketOf(size);
    ++m_aiRequests[bucket];
    unsigned char* base;
    const int cellSize = CellSizeFor(size);
    if (cellSize) {
        const int pool = PoolIndex(cellSize);
        // A loop and not a single test, because the logging in AddBlock may itself take cells from
        // the new block.
        while (!m_apFreeLists[pool])
            if (!AddBlock(pool, cellSize)) return nullptr;
        FreeCell* cell = m_apFreeLists[pool];
        // The link lies inside the cell, so it is read before Hand turns the cell into an
        // allocation.
        m_apFreeLists[pool] = cell->poNext;
        base = reinterpret_cast<unsigned char*>(cell);
        CountPooledCell(bucket);
    } else {
        base = static_cast<unsigned char*>(AllocateLarge(size + kOverhead));
        if (!base) return nullptr;
    }
    void* address = Hand(base, size);
    if (m_bLogAllocations) DoLog("Block   Allocated:", address);
    return address;
}

void BlockPool::FreeSlowly(void* address) {
    if (!address) return;
    if (m_bLogReleases) DoLog("Block DeAllocated:", address);
    // The size is read before anything is released, since a freed cell is reused for the list
    // link. It must be the size given at allocation, because CellSizeFor then picks the same pool,
    // or the heap, as it did there.
    const size_t size = size_t(HeaderOf(address)->uSize);
    unsigned char* base = static_cast<unsigned char*>(BaseOf(address));
    Forget(size);
    if (const int cellSize = CellSizeFor(size))
        ReleaseCell(base, BucketOf(size), PoolIndex(cellSize));
    else
        FreeLarge(base);
}

// A request for 0 bytes becomes 1, so null always means failure. Callers must be ready for null,
// as the message does not end the program.
void* BlockPool::AllocateLarge(size_t bytes) {
    if (bytes == 0) bytes = 1;
    void* p = HeapAlloc(bytes);
    if (p) return p;
    bool purged = m_oHooks.purge ? m_oHooks.purge() : DefaultPurge();
    if (purged) {
        p = HeapAlloc(bytes);
        if (p) return p;
    }
    // The box allocates too; if that fails as well it must not ask again.
    if (!m_bInOutOfMemory) {
        m_bInOutOfMemory = true;
        if (m_oHooks.outOfMemory)
            m_oHooks.outOfMemory();
        else
            DefaultOutOfMemory();
        m_bInOutOfMemory = false;
    }
    return nullptr;
}

void BlockPool::FreeLarge(void* base) {
    if (base) HeapFree(base);
}

void* BlockPool::AllocateDirect(size_t size, size_t alignment) {
    if (size == 0) size = 1;
    // Up to 16 the heap's ordinary alignment is enough. Above that the alignment must be a power
    // of two, or posix_memalign refuses and the request ends as out of memory.
    auto attempt = [&]() -> void* {
        if (alignment <= 16) return HeapAlloc(size);
        void* q = nullptr;
        return posix_memalign(&q, alignment, size) == 0 ? q : nullptr;
    };
    void* p = attempt();
    if (!p && (m_oHooks.purge ? m_oHooks.purge() : DefaultPurge())) p = attempt();
    if (!p) {
        if (!m_bInOutOfMemory) {
            m_bInOutOfMemory = true;
            if (m_oHooks.outOfMemory)
                m_oHooks.outOfMemory();
            else
                DefaultOutOfMemory();
            m_bInOutOfMemory = false;
        }
        return nullptr;
    }
    // Counts what the heap really set aside, which can exceed the request. FreeDirect asks for the
    // same figure, so both sides cancel out without a stored size.
    m_llBytesInUse += int64_t(malloc_usable_size(p));
    if (m_llBytesInUse > m_llPeakBytesInUse) m_llPeakBytesInUse = m_llBytesInUse;
    ++m_iLiveAllocations;
    return p;
}

void BlockPool::FreeDirect(void* address) {
    if (!address) return;
    m_llBytesInUse -= int64_t(malloc_usable_size(address));
    --m_iLiveAllocations;
    HeapFree(address);
}

// Walks the cells of every recorded block and takes a first word equal to kGuard as the sign of a
// cell in use. Heap allocations are not in the table and do not count.
int BlockPool::CountLeaks() const {
    int leaks = 0;
    for (uint32_t i = 0; i < m_uBlockCount; ++i) {
        const BlockEntry& b = m_aBlocks[i];
        for (size_t off = 0; off + size_t(b.iCellSize) <= kBlockSize; off += size_t(b.iCellSize)) {
            unsigned char* base = b.pBase + off;
            uint32_t first;
            memcpy(&first, base, sizeof first);
            if (first != kGuard) continue;
            if (HeaderOf(AddressFor(base))->uFlags & kBaselineFlag) continue;
            ++leaks;
        }
    }
    return leaks;
}

// Flags the cells in use now, so that CountLeaks and Report pass over them and show just what was
// allocated later and not freed.
void BlockPool::MarkLeakBaseline() {
    for (uint32_t i = 0; i < m_uBlockCount; ++i) {
        const BlockEntry& b = m_aBlocks[i];
        for (size_t off = 0; off + size_t(b.iCellSize) <= kBlockSize; off += size_t(b.iCellSize)) {
            unsigned char* base = b.pBase + off;
            uint32_t first;
            memcpy(&first, base, sizeof first);
            if (first == kGuard)
                reinterpret_cast<BlockAllocHeader*>(AddressFor(base) - 16)->uFlags |= kBaselineFlag;
        }
    }
}

// Writes the statistics and one line per leak, and returns the same number as CountLeaks. The
// logging flag is held throughout, so allocations made by the printing add no lines of their own.
int BlockPool::Report() {
    bool wasInLog = m_bInLog;
    m_bInLog = true;
    DebugPrintf("Maximum Objects Allocated from Blocks  -- %i\r\n", m_iPeakPooledObjects);
    for (int i = 0; i < kNumBuckets; ++i) {
        if (i <= 25)
            DebugPrintf("%3i\t--\tRequests %5i\tMaxObjs %5i\r\n", i, m_aiRequests[i], m_aiPeakObjects[i]);
        else
            DebugPrintf("%3i\t--\tRequests %5i\r\n", i, m_aiRequests[i]);
    }
    DebugPrintf("***MEMORY LEAKS***\r\n");
    int leaks = 0;
    for (uint32_t i = 0; i < m_uBlockCount; ++i) {
        const BlockEntry& b = m_aBlocks[i];
        for (size_t off = 0; off + size_t(b.iCellSize) <= kBlockSize; off += size_t(b.iCellSize)) {
            unsigned char* base = b.pBase + off;
            uint32_t first;
            memcpy(&first, base, sizeof first);
            if (first != kGuard) continue;
            unsigned char* address = AddressFor(base);
            const BlockAllocHeader* h = HeaderOf(address);
            if (h->uFlags & kBaselineFlag) continue;
            DebugPrintf("Memory Leak:\tAllocNumber %5i\tSize %5llu\tPtr 0x%lx\tBase 0x%lx\r\n",
                        int(h->uAllocNumber), static_cast<unsigned long long>(h->uSize), AsULong(address),
                        AsULong(base));
            ++leaks;
        }
    }
    m_bInLog = wasInLog;
    return leaks;
}

// Every address handed out from the recorded blocks is invalid afterwards. The pool is then
// rebuilt with the same hooks, because the old free lists point into memory that has just been
// given back.
void BlockPool::ReleaseBlocks() {
    for (uint32_t i = 0; i < m_uBlockCount; ++i)
        HeapFree(m_aBlocks[i].pBase);
    Hooks hooks = m_oHooks;
    *this = BlockPool(hooks);
}

// The functions from here on act on the one global pool; another BlockPool keeps its own lists and
// counts.
void* AllocateFromBlocks(size_t size) {
    return g_oBlockPool.AllocateFromBlocks(size);
}
void FreeToBlocks(void* address) {
    g_oBlockPool.FreeToBlocks(address);
}
// Memory from here has no header in front of it, so it goes back through FreeLarge and not
// FreeToBlocks, which would read a size that is not there.
void* AllocateLarge(size_t bytes) {
    return g_oBlockPool.AllocateLarge(bytes);
}
void FreeLarge(void* base) {
    g_oBlockPool.FreeLarge(base);
}
int64_t GetMemoryBytesInUse() {
    return g_oBlockPool.GetBytesInUse();
}
int64_t GetPeakMemoryBytesInUse() {
    return g_oBlockPool.GetPeakBytesInUse();
}
void ResetPeakMemoryBytesInUse() {
    g_oBlockPool.ResetPeakBytesInUse();
}
int ReportMemoryStatistics() {
    return g_oBlockPool.Report();
}
void StartMemoryLogging() {
    g_oBlockPool.StartLogging();
}
