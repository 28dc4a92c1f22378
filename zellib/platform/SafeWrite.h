// Writing a whole file so that a crash, a kill or a full disc at any moment
// leaves either the old file or the new one, never part of one: the bytes go to
// "<path>.tmp" beside it, are flushed to the disc, and that file is renamed over
// the old one. Settings, profiles and save games are written through here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// False (logged) when any step failed, with errno saying why; the old file is
// then untouched and the temporary file is gone. A leftover temporary file
// from a killed run is replaced.
bool WriteFileSafely(const std::string& path, const void* data, size_t size);
inline bool WriteFileSafely(const std::string& path, const std::string& bytes) {
    return WriteFileSafely(path, bytes.data(), bytes.size());
}

// Faults that tests make the writer meet. failAfterBytes >= 0: the disc is full
// once that many bytes of the file are written. beforeRename: called with the
// temporary file's path when it is complete and flushed, just before the
// rename (a test may end the process there).
struct SafeWriteFaults {
    int64_t failAfterBytes = -1;
    int failErrno = 0; // what that failure reports; 0: ENOSPC, a full disc (EROFS: a read-only folder)
    std::function<void(const char* tempPath)> beforeRename;
};
void SetSafeWriteFaults(const SafeWriteFaults& faults);
void ClearSafeWriteFaults();
