// Finding a resource in an archive of 10,000 entries, against a plain binary
// search over the same sorted keys (the fastest a directory lookup can be).
// Compare BM_ArchiveFindEntry with BM_PlainBinarySearch; BM_ArchiveReadResource
// adds the seek, the name skip and the read of a small resource.
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <unistd.h>
#include <vector>

namespace {
// Times three loops against one shared archive, which is built on the first call to TheArchive(),
// before the timed loop starts. Its constructor makes the sorted keys, lays the whole file out in
// memory, writes it to the temporary folder, opens it and draws the probes. Each loop takes the
// probes in the same order from the first, so the figures compare like with like.
constexpr int kEntries = 10000;
const uint32_t kTypes[] = {MakeResType("CDS "), MakeResType("TEX "), MakeResType("WAV ")};

struct Key {
    int32_t number;
    uint32_t type;
    bool operator<(const Key& o) const {
        // Number decides first; the type breaks ties, compared as a signed value.
        return number != o.number ? number < o.number : int32_t(type) < int32_t(o.type);
    }
    bool operator==(const Key& o) const { return number == o.number && type == o.type; }
};

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    b.resize(b.size() + 4);
    StoreLE32(b.data() + b.size() - 4, v);
}

// Writes the archive in one go (adding 10,000 resources one by one would
// rewrite the directory each time) and opens it.
struct Archive {
    std::vector<Key> keys;
    std::vector<Key> probes;
    std::string path;
    PRF prf;

    Archive() {
        // Three neighbouring entries share a number and differ in type, so no key repeats: i = 0
        // to 2 give 1000, i = 3 gives 1007.
        for (int i = 0; i < kEntries; ++i)
            keys.push_back({int32_t(1000 + 7 * (i / 3)), kTypes[i % 3]});
        std::sort(keys.begin(), keys.end());
        std::vector<uint8_t> data;
        std::vector<uint32_t> offsets;
        for (const Key& k : keys) {
            // Offsets count from the start of the file, past the 24-byte header; at 33 bytes a
            // record they run 24, 57, 90.
            offsets.push_back(24 + uint32_t(data.size()));
            data.push_back(0); // no name
            for (int j = 0; j < 32; ++j)
                data.push_back(uint8_t(k.number + j));
        }
        // One entry more than the keys, for the row written ahead of them. The size adds 8 bytes
        // of head and 16 of closing zeros: 8 + 16 * 10002 = 160040.
        uint32_t count = kEntries + 1, dirSize = 8 + 16 * (count + 1);
        std::vector<uint8_t> file;
        for (uint32_t v : {1u, PRF::kMagic, 2u, 24 + dirSize, dirSize, 24 + uint32_t(data.size())})
            Put32(file, v);
        file.insert(file.end(), data.begin(), data.end());
        // The first two words are the directory's head, the other four its extra first entry.
        for (uint32_t v : {count, 1u, 0u, 0u, 24u, 0u})
            Put32(file, v);
        for (size_t i = 0; i < keys.size(); ++i)
            for (uint32_t v : {keys[i].type, uint32_t(keys[i].number), offsets[i], 33u})
                Put32(file, v);
        file.resize(file.size() + 16, 0);
        path =
            (std::filesystem::temp_directory_path() / ("bench-lookup-" + std::to_string(getpid()) + ".prf"))
                .string();
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(file.data(), 1, file.size(), f);
        fclose(f);
        SetDebugEcho(false);
        prf.Open(path.c_str(), "rb");
        std::mt19937 rng(42);
        // Drawn from the stored keys, so every lookup is a hit; 4096 is a power of two, which lets
        // the loops wrap with & 4095.
        for (int i = 0; i < 4096; ++i)
            probes.push_back(keys[rng() % keys.size()]);
    }
    ~Archive() { std::filesystem::remove(path); }
};

Archive& TheArchive() {
    static Archive a;
    return a;
}

void BM_ArchiveFindEntry(benchmark::State& state) {
    Archive& a = TheArchive();
    size_t i = 0;
    for (auto _ : state) {
        const Key& k = a.probes[i++ & 4095];
        benchmark::DoNotOptimize(a.prf.FindEntry(k.type, k.number));
    }
}
BENCHMARK(BM_ArchiveFindEntry);

void BM_PlainBinarySearch(benchmark::State& state) {
    Archive& a = TheArchive();
    size_t i = 0;
    for (auto _ : state) {
        const Key& k = a.probes[i++ & 4095];
        auto it = std::lower_bound(a.keys.begin(), a.keys.end(), k);
        benchmark::DoNotOptimize(it != a.keys.end() && *it == k ? it - a.keys.begin() : -1);
    }
}
BENCHMARK(BM_PlainBinarySearch);

void BM_ArchiveReadResource(benchmark::State& state) {
    Archive& a = TheArchive();
    size_t i = 0;
    for (auto _ : state) {
        const Key& k = a.probes[i++ & 4095];
        uint8_t* data = nullptr;
        uint32_t size = 0;
        a.prf.ReadResource(k.type, k.number, &data, &size);
        benchmark::DoNotOptimize(data);
        // The buffer is the caller's to free, and freeing it counts in the measured time.
        delete[] data;
    }
}
BENCHMARK(BM_ArchiveReadResource);
} // namespace
