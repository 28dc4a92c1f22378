/*
 * Gives a process one scratch folder, created on first use and removed by an exit handler, with
 * helpers that build paths in it and write files there. Errors and failed checks end in abort(),
 * which skips exit handlers, so the folder then stays on disk.
 */
#include "fuzz/support/FuzzSupport.h"

#include "zellib/platform/Debug.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace zelfuzz {
namespace {
std::string g_sScratch;

void RemoveScratch() {
    std::error_code ec;
    if (!g_sScratch.empty()) std::filesystem::remove_all(g_sScratch, ec);
}
} // namespace

void Init() {
    SetDebugEcho(false);
    ScratchDir();
}

const std::string& ScratchDir() {
    if (g_sScratch.empty()) {
        std::string base =
            access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/zelfuzz-XXXXXX";
        // mkdtemp replaces the X's in place, so afterwards pattern holds the real folder name.
        if (!mkdtemp(pattern.data())) {
            perror("mkdtemp");
            abort();
        }
        g_sScratch = pattern;
        atexit(RemoveScratch);
    }
    return g_sScratch;
}

std::string ScratchPath(const char* leaf) {
    return ScratchDir() + "/" + leaf;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    // fclose is tested too, because buffered bytes may fail to reach the disk until then.
    if (!f || (size && fwrite(data, 1, size, f) != size) || fclose(f) != 0) {
        perror(path.c_str());
        abort();
    }
}

void Check(bool condition, const char* what) {
    if (condition) return;
    fprintf(stderr, "fuzz check failed: %s\n", what);
    abort();
}

} // namespace zelfuzz
