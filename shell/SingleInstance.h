// Keeps a second copy of the program from running: an advisory lock on a file
// named after the main archive in the user's runtime folder. The lock goes
// with the process, so a copy that crashed never blocks the next start.
#pragma once
#include <filesystem>
#include <string>

class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock() { Release(); }
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // False when another copy holds the lock (or the file cannot be made:
    // then the program runs, as when no other copy exists, and it is logged).
    bool Acquire(const std::filesystem::path& folder, const std::string& name);
    void Release();
    bool IsHeld() const { return m_iFd >= 0; }
    bool AnotherCopyRuns() const { return m_bOtherCopy; }
    static std::string LockFileName(const std::string& name) { return name + ".lock"; }
    // Left beside the lock by a second copy as it ends: the running copy
    // comes to the front when it finds it.
    static std::string RaiseFileName(const std::string& name) { return name + ".raise"; }

private:
    int m_iFd = -1;
    bool m_bOtherCopy = false;
};

// The user's runtime folder ($XDG_RUNTIME_DIR), or fallback when it is not set.
std::filesystem::path GetRuntimeFolder(const std::filesystem::path& fallback);
