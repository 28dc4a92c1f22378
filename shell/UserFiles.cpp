#include "shell/UserFiles.h"

#include "shell/Startup.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/SafeWrite.h"
#include "zellib/platform/VApplication.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fs = std::filesystem;

namespace {
fs::path& UserFolder() {
    static fs::path folder;
    return folder;
}

fs::path DefaultUserFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "dovra-casino-6";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return fs::path(home) / ".local" / "share" / "dovra-casino-6";
    return fs::temp_directory_path() / "dovra-casino-6";
}
} // namespace

// Swapped in, so that an empty folder gives the old one's memory back.
void SetUserFolder(const fs::path& folder) {
    fs::path(folder).swap(UserFolder());
}

fs::path GetUserFolder() {
    // A folder set here (by a test) first, then the start-up's.
    if (!UserFolder().empty()) return UserFolder();
    if (g_poApplication && !g_poApplication->m_sUserFolder.empty()) return g_poApplication->m_sUserFolder;
    if (!GetStartupState().userFolder.empty()) return GetStartupState().userFolder;
    return DefaultUserFolder();
}

bool IsPlainFileName(const char* name) {
    if (!name || !name[0]) return false;
    if (!strcmp(name, ".") || !strcmp(name, "..")) return false;
    for (const char* p = name; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

fs::path GetUserFilePath(const char* name) {
    if (!IsPlainFileName(name)) return {};
    return GetUserFolder() / name;
}

bool WriteFileReplacing(const fs::path& path, const void* data, size_t size) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    return WriteFileSafely(path.string(), data, size);
}
