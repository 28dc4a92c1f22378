/*
 * Measures files, tests paths and tidies path text. Size queries answer -1 on failure. Folder
 * normalizing cleans the path first, then adds a slash if none ends it; the string form of
 * CleanPath runs the in-place one on a copy.
 */
#include "zellib/platform/SystemFunctions.h"

#include "zellib/platform/Assert.h"

#include <cstring>
#include <sys/stat.h>

long GetFileLength(FILE* file) {
    if (!file) return -1;
    // fstat leaves the stream's position alone; flush first so pending writes count.
    fflush(file);
    struct stat st;
    if (fstat(fileno(file), &st) != 0) return -1;
    return long(st.st_size);
}

long GetFileSizeByName(const char* path) {
    if (!path) return -1;
    FILE* f = fopen(path, "rb");
    if (!f) return -1;
    long n = GetFileLength(f);
    fclose(f);
    return n;
}

// Links are followed, so one whose target is gone counts as missing.
bool PathExists(const char* path) {
    if (!path || !*path) return false;
    struct stat st;
    return stat(path, &st) == 0;
}

char* CleanPath(char* path) {
    if (!path || !*path) return path;
    size_t len = strlen(path);
    // A path that starts with a pair keeps it (a network path).
    size_t i = (len >= 2 && path[0] == '/' && path[1] == '/') ? 2 : 0;
    for (; i + 1 < len; ++i) {
        if (path[i] == '/' && path[i + 1] == '/') {
            // In "//srv//a" the pair at i = 5 moves 8 - 5 - 1 = 2 bytes: the "a" and its
            // terminator.
            memmove(path + i + 1, path + i + 2, len - i - 1); // moves the terminator too
            --len;
        }
    }
    while (len > 0 && path[len - 1] == ' ')
        path[--len] = '\0';
    return path;
}

std::string CleanPath(std::string path) {
    if (path.empty()) return path;
    std::string buf = path;
    CleanPath(buf.data());
    // Cleaning only moves the terminator forward, so the string keeps its old size until it is cut
    // here.
    buf.resize(strlen(buf.c_str()));
    return buf;
}

char* NormalizeFolderPath(char* path, size_t capacity) {
    if (!path || !*path) return path;
    CleanPath(path);
    size_t len = strlen(path);
    if (len > 0 && path[len - 1] == '/') return path;
    // The slash and the terminator need room: "a/b" takes 5 bytes. If the check fails, the path
    // comes back cleaned but without the slash.
    if (!ZEL_ASSERT(len + 2 <= capacity)) return path;
    path[len] = '/';
    path[len + 1] = '\0';
    return path;
}

std::string NormalizeFolderPath(std::string path) {
    if (path.empty()) return path;
    path = CleanPath(std::move(path));
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}
