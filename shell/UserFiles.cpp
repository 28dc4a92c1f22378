/*
 * Finds the folder for the user's files and writes files there, either at once or through a queue
 * emptied by a background thread. Queued writes are keyed by path: a newer one replaces a waiting
 * one, and callers can wait for a path or cancel it. One lock guards the whole queue state and one
 * condition variable announces every change to it, so waiters test their own condition again each
 * time. The thread is started on demand and ends after a short idle time or when asked to.
 */
#include "shell/UserFiles.h"

#include "shell/Startup.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/SafeWrite.h"
#include "zellib/platform/VApplication.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <pthread.h>
#include <set>
#include <string>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace {
fs::path& UserFolder() {
    static fs::path folder;
    return folder;
}

fs::path DefaultUserFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path is taken. A relative value such as "data" is ignored and HOME is tried
    // next.
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "dovra-casino-6";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return fs::path(home) / ".local" / "share" / "dovra-casino-6";
    return fs::temp_directory_path() / "dovra-casino-6";
}
} // namespace

// Swapped in, so that an empty folder gives the old one's memory back.
void SetUserFolder(const fs::path& folder) {
    // Everything queued so far is written, and the record of failed writes dropped, before the
    // folder changes.
    WaitForAllFileWrites();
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
        // Without the cast, bytes above 127 would be negative where char is signed, and the test
        // for control characters would refuse names with UTF-8 letters.
        unsigned char c = static_cast<unsigned char>(*p);
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

fs::path GetUserFilePath(const char* name) {
    // A refused name gives an empty path, which callers have to test for. "../x" is refused for
    // its slash, while "a..b" passes.
    if (!IsPlainFileName(name)) return {};
    return GetUserFolder() / name;
}

bool WriteFileReplacing(const fs::path& path, const void* data, size_t size) {
    std::error_code ec;
    // The error code keeps this call from throwing and is not examined. The result comes from
    // WriteFileSafely alone.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    return WriteFileSafely(path.string(), data, size);
}

namespace {

struct FileWrite {
    fs::path path;
    std::vector<uint8_t> bytes;
};

struct WriteQueue {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<FileWrite> waiting;
    fs::path writing;          // empty when no write is under way
    std::set<fs::path> failed; // paths whose last write failed
    bool running = false;
    bool ending = false; // the thread ends as soon as nothing waits

    WriteQueue();
    ~WriteQueue() { EndThread(); }
    // Lets the thread write all that is waiting and returns once it has ended, at once if none
    // runs. The flag is reset afterwards so that later writes can start a new thread.
    void EndThread() {
        std::unique_lock<std::mutex> hold(lock);
        ending = true;
        changed.notify_all();
        changed.wait(hold, [&] { return !running; });
        ending = false;
    }
};

WriteQueue& Writes() {
    static WriteQueue queue;
    return queue;
}

// A child of fork has no writer thread: it starts with an empty queue of its
// own (the parent writes what was queued).
WriteQueue::WriteQueue() {
    // The lock is taken before the fork, so the child never copies a half-changed queue, and both
    // sides release it afterwards.
    pthread_atfork([] { Writes().lock.lock(); }, [] { Writes().lock.unlock(); },
                   [] {
                       WriteQueue& q = Writes();
                       q.waiting.clear();
                       q.writing.clear();
                       q.running = q.ending = false;
                       // Built afresh in place, as the copied one may still count waiting threads
                       // that do not exist in the child.
                       new (&q.changed) std::condition_variable();
                       q.lock.unlock();
                   });
}

bool IsQueued(const WriteQueue& q, const fs::path& path) {
    if (q.writing == path) return true;
    for (const FileWrite& w : q.waiting)
        if (w.path == path) return true;
    return false;
}

void WriteQueued() {
    WriteQueue& q = Writes();
    std::unique_lock<std::mutex> hold(q.lock);
    for (;;) {
        // Writes tend to come a frame apart: stay a moment rather than start a
        // thread for each.
        if (q.waiting.empty() && !q.changed.wait_for(hold, std::chrono::milliseconds(250),
                                                     [&] { return !q.waiting.empty() || q.ending; }))
            break;
        if (q.waiting.empty()) break;
        FileWrite w = std::move(q.waiting.front());
        q.waiting.pop_front();
        q.writing = w.path;
        // The file is written without the lock, so others can queue meanwhile. The path stays in
        // q.writing, and waiters still see it as unfinished.
        hold.unlock();
        const bool ok = WriteFileReplacing(w.path, w.bytes.data(), w.bytes.size());
        if (!ok) DebugPrintf("The file %s could not be written\n", w.path.string().c_str());
        w.bytes = {};
        hold.lock();
        q.writing.clear();
        if (ok)
            q.failed.erase(w.path);
        else
            q.failed.insert(w.path);
        q.changed.notify_all();
    }
    // Cleared under the same lock that saw the queue empty. A write queued after this finds no
    // thread running and starts one, so none is left behind.
    q.running = false;
    q.changed.notify_all();
}

} // namespace

void QueueFileReplacing(fs::path path, std::vector<uint8_t> bytes) {
    WriteQueue& q = Writes();
    std::lock_guard<std::mutex> hold(q.lock);
    bool replaced = false;
    for (FileWrite& w : q.waiting)
        if (w.path == path) {
            // The newer bytes take the older write's place in the queue: A1, B, A2 becomes A2, B.
            // A write already under way is not in this list, so the same path is then queued again
            // behind it.
            w.bytes.swap(bytes);
            replaced = true;
            break;
        }
    if (!replaced) q.waiting.push_back(FileWrite{std::move(path), std::move(bytes)});
    if (!q.running) {
        q.running = true;
        std::thread(WriteQueued).detach();
    }
    q.changed.notify_all();
}

// Returns true as well for a path that was never queued, since only a recorded failure makes it
// false.
bool WaitForFileWrites(const fs::path& path) {
    WriteQueue& q = Writes();
    std::unique_lock<std::mutex> hold(q.lock);
    q.changed.wait(hold, [&] { return !IsQueued(q, path); });
    return !q.failed.count(path);
}

void WaitForAllFileWrites() {
    WriteQueue& q = Writes();
    q.EndThread();
    std::lock_guard<std::mutex> hold(q.lock);
    q.failed.clear();
}

void CancelFileWrites(const fs::path& path) {
    WriteQueue& q = Writes();
    std::unique_lock<std::mutex> hold(q.lock);
    for (auto it = q.waiting.begin(); it != q.waiting.end();)
        it = it->path == path ? q.waiting.erase(it) : it + 1;
    // A write already under way cannot be stopped, so it is waited for. On return no write queued
    // earlier can still change the file.
    q.changed.wait(hold, [&] { return q.writing != path; });
    q.failed.erase(path);
}
