// The block allocator as the program's global operator new and delete. Only
// the programs that want its pools, statistics and leak report link this (the
// game, the shell's tests, the benchmarks: the target shell_allocator); the
// tools and the other tests keep the C++ runtime's own operators.
#include "shell/BlockAllocator.h"
#include "zellib/platform/ProcessBarrier.h"
#include "zellib/platform/SystemServices.h"

#include <atomic>
#include <new>
#include <thread>

namespace {
// The resource caches are purged against this allocator's count.
struct BytesInUseInstaller {
    BytesInUseInstaller() {
        ChangeSystemServices([](SystemServices& s) { s.bytesInUse = [] { return GetMemoryBytesInUse(); }; });
    }
} g_oBytesInUseInstaller;
} // namespace

// Sanitizer builds hand every request to malloc so that each allocation is
// watched on its own.
namespace {

#ifdef ZEL_ALLOCATOR_USE_MALLOC
constexpr bool kForwardToMalloc = true;
#else
constexpr bool kForwardToMalloc = false;
#endif

} // namespace

bool IsBlockAllocatorForwarding() {
    return kForwardToMalloc;
}

namespace {

// The game itself runs on one thread, but SDL's audio callback, writer threads,
// test workers and tools may allocate from others, so the pools need a lock.
// A locked instruction on every allocation would cost as much as the rest of
// it, so the thread that allocates first (the main thread, from the static
// constructors on) owns the pools and enters them with compiler fences only,
// counting how deep it is inside. Another thread takes the lock, says it is
// inside, runs a barrier over the whole process so that the owner's next entry
// sees it (the owner then takes the lock too), and waits for the owner to
// leave. Where the system has no such barrier, every thread takes the lock.
// Both ways are re-entrant: a purge, a log line or the out-of-memory box
// allocate too.
std::atomic_flag g_bPoolLocked = ATOMIC_FLAG_INIT;
std::atomic<bool> g_bOtherThreadInside{false}; // set by a thread holding the lock
std::atomic<int> g_iOwnerDepth{0};             // written by the owner only
enum : int { kOwnerNone, kOwnerClaiming, kOwnerFast, kOwnerLocks };
std::atomic<int> g_iOwnerState{kOwnerNone};
constinit thread_local bool t_bOwner = false;
constinit thread_local bool t_bAnnounced = false;
constinit thread_local int t_iPoolLockDepth = 0;

void ClaimOwnership() {
    int expected = kOwnerNone;
    if (!g_iOwnerState.compare_exchange_strong(expected, kOwnerClaiming, std::memory_order_acq_rel)) return;
    const bool fast = RegisterProcessBarrier();
    t_bOwner = fast;
    g_iOwnerState.store(fast ? kOwnerFast : kOwnerLocks, std::memory_order_release);
}

void Lock() {
    if (t_iPoolLockDepth++ > 0) return;
    while (g_bPoolLocked.test_and_set(std::memory_order_acquire))
        std::this_thread::yield();
    if (t_bOwner) return;
    int state;
    while ((state = g_iOwnerState.load(std::memory_order_acquire)) == kOwnerClaiming)
        std::this_thread::yield();
    if (state != kOwnerFast) return;
    g_bOtherThreadInside.store(true, std::memory_order_relaxed);
    ProcessBarrier();
    while (g_iOwnerDepth.load(std::memory_order_acquire) != 0)
        std::this_thread::yield();
    t_bAnnounced = true;
}

void Unlock() {
    if (--t_iPoolLockDepth > 0) return;
    if (t_bAnnounced) {
        t_bAnnounced = false;
        g_bOtherThreadInside.store(false, std::memory_order_release);
    }
    g_bPoolLocked.clear(std::memory_order_release);
}

struct PoolLock {
    PoolLock() {
        if (g_iOwnerState.load(std::memory_order_relaxed) == kOwnerNone) [[unlikely]]
            ClaimOwnership();
        if (t_bOwner && t_iPoolLockDepth == 0) [[likely]] {
            const int depth = g_iOwnerDepth.load(std::memory_order_relaxed);
            g_iOwnerDepth.store(depth + 1, std::memory_order_relaxed);
            // Inside already: any other thread waits for the owner to leave.
            if (depth > 0) return;
            std::atomic_signal_fence(std::memory_order_seq_cst);
            if (!g_bOtherThreadInside.load(std::memory_order_acquire)) [[likely]]
                return;
            g_iOwnerDepth.store(0, std::memory_order_release);
        }
        m_bLocked = true;
        Lock();
    }
    ~PoolLock() {
        if (m_bLocked) {
            Unlock();
            return;
        }
        std::atomic_signal_fence(std::memory_order_seq_cst);
        g_iOwnerDepth.store(g_iOwnerDepth.load(std::memory_order_relaxed) - 1, std::memory_order_release);
    }
    PoolLock(const PoolLock&) = delete;
    PoolLock& operator=(const PoolLock&) = delete;

private:
    bool m_bLocked = false;
};

[[gnu::always_inline]] inline void* NewImpl(size_t size, size_t alignment) {
    void* p;
    PoolLock lock;
    if (kForwardToMalloc || alignment > 16)
        p = GetBlockPool().AllocateDirect(size, alignment);
    else
        p = GetBlockPool().AllocateFromBlocks(size);
    // The user has been told; there is no sensible way to go on.
    if (!p) throw std::bad_alloc();
    return p;
}

[[gnu::always_inline]] inline void DeleteImpl(void* p, size_t alignment) noexcept {
    PoolLock lock;
    if (kForwardToMalloc || alignment > 16)
        GetBlockPool().FreeDirect(p);
    else
        GetBlockPool().FreeToBlocks(p);
}

void* NewNoThrow(size_t size, size_t alignment) noexcept {
    try {
        return NewImpl(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

} // namespace

void* operator new(size_t size) {
    return NewImpl(size, 16);
}
void* operator new[](size_t size) {
    return NewImpl(size, 16);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return NewNoThrow(size, 16);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return NewNoThrow(size, 16);
}
void* operator new(size_t size, std::align_val_t al) {
    return NewImpl(size, size_t(al));
}
void* operator new[](size_t size, std::align_val_t al) {
    return NewImpl(size, size_t(al));
}
void* operator new(size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
    return NewNoThrow(size, size_t(al));
}
void* operator new[](size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
    return NewNoThrow(size, size_t(al));
}

void operator delete(void* p) noexcept {
    DeleteImpl(p, 16);
}
void operator delete[](void* p) noexcept {
    DeleteImpl(p, 16);
}
void operator delete(void* p, size_t) noexcept {
    DeleteImpl(p, 16);
}
void operator delete[](void* p, size_t) noexcept {
    DeleteImpl(p, 16);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    DeleteImpl(p, 16);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    DeleteImpl(p, 16);
}
void operator delete(void* p, std::align_val_t al) noexcept {
    DeleteImpl(p, size_t(al));
}
void operator delete[](void* p, std::align_val_t al) noexcept {
    DeleteImpl(p, size_t(al));
}
void operator delete(void* p, size_t, std::align_val_t al) noexcept {
    DeleteImpl(p, size_t(al));
}
void operator delete[](void* p, size_t, std::align_val_t al) noexcept {
    DeleteImpl(p, size_t(al));
}
void operator delete(void* p, std::align_val_t al, const std::nothrow_t&) noexcept {
    DeleteImpl(p, size_t(al));
}
void operator delete[](void* p, std::align_val_t al, const std::nothrow_t&) noexcept {
    DeleteImpl(p, size_t(al));
}
