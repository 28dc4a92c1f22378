// The block allocator behind operator new against the C heap, for the small
// objects the engine makes and drops all the time. Compare each BM_Block* with
// the BM_Heap* of the same arguments: allocate/release pairs of one size, and a
// churn of 4,096 live objects of mixed small sizes, one replaced per iteration.
#include "shell/BlockAllocator.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

void* BlockAlloc(size_t n) {
    return ::operator new(n);
}
void BlockFree(void* p) {
    ::operator delete(p);
}
void* HeapAlloc(size_t n) {
    return malloc(n);
}
void HeapFree(void* p) {
    free(p);
}

template <void* (*Alloc)(size_t), void (*Free)(void*)> void Pairs(benchmark::State& state) {
    size_t size = size_t(state.range(0));
    for (auto _ : state) {
        void* p = Alloc(size);
        benchmark::DoNotOptimize(p);
        Free(p);
    }
}

template <void* (*Alloc)(size_t), void (*Free)(void*)> void Churn(benchmark::State& state) {
    constexpr int kLive = 4096;
    std::vector<void*> live(kLive);
    uint32_t x = 2463534242u;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    for (auto& p : live)
        p = Alloc(8 + next() % 217);
    for (auto _ : state) {
        uint32_t r = next();
        void*& slot = live[r % kLive];
        Free(slot);
        slot = Alloc(8 + (r >> 12) % 217); // 8 to 224 bytes: every pool
        benchmark::DoNotOptimize(slot);
    }
    for (void* p : live)
        Free(p);
}

} // namespace

BENCHMARK_TEMPLATE(Pairs, BlockAlloc, BlockFree)->Name("BM_BlockPairs")->Arg(16)->Arg(64)->Arg(200);
BENCHMARK_TEMPLATE(Pairs, HeapAlloc, HeapFree)->Name("BM_HeapPairs")->Arg(16)->Arg(64)->Arg(200);
BENCHMARK_TEMPLATE(Churn, BlockAlloc, BlockFree)->Name("BM_BlockChurn");
BENCHMARK_TEMPLATE(Churn, HeapAlloc, HeapFree)->Name("BM_HeapChurn");
