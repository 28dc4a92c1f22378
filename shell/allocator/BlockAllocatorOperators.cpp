// The block allocator as the program's global operator new and delete. Only
// the programs that want its pools, statistics and leak report link this (the
// game, the shell's tests, the benchmarks: the target shell_allocator); the
// tools and the other tests keep the C++ runtime's own operators.
#include "shell/BlockAllocator.h"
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

// The game itself runs on one thread, but SDL's audio callback, test workers and
// tools may allocate from others: one lock keeps the pools whole. It is
// re-entrant because a purge, a log line or the out-of-memory box allocate too.
std::atomic_flag g_bPoolLocked = ATOMIC_FLAG_INIT;
constinit thread_local int t_iPoolLockDepth = 0;

struct PoolLock {
    PoolLock() {
        if (t_iPoolLockDepth++ == 0)
            while (g_bPoolLocked.test_and_set(std::memory_order_acquire))
                std::this_thread::yield();
    }
    ~PoolLock() {
        if (--t_iPoolLockDepth == 0) g_bPoolLocked.clear(std::memory_order_release);
    }
    PoolLock(const PoolLock&) = delete;
    PoolLock& operator=(const PoolLock&) = delete;
};

void* NewImpl(size_t size, size_t alignment) {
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

void DeleteImpl(void* p, size_t alignment) noexcept {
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
