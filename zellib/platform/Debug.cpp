#include "zellib/platform/Debug.h"

#include "zellib/platform/Assert.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>

namespace {
struct DebugState {
    std::map<int, DebugListener> listeners;
    int nextId = 1;
    // stderr stands in for the system debugger: quiet unless asked for.
    bool echo = std::getenv("DOVRA_DEBUG") != nullptr;
    SettingsIntReader settings;
    bool toFileRead = false;
    bool toFile = false;
    FILE* log = nullptr;
};

// Lives to the end (logging may happen during shutdown) and is not taken from
// the heap: the allocator logs, and its first log line may come while the very
// first allocation of the process is being made.
DebugState& State() {
    alignas(DebugState) static unsigned char storage[sizeof(DebugState)];
    static DebugState* s = new (storage) DebugState;
    return *s;
}
} // namespace

void SetDebugEcho(bool echo) {
    State().echo = echo;
}

int AddDebugListener(DebugListener listener) {
    DebugState& s = State();
    int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void RemoveDebugListener(int id) {
    State().listeners.erase(id);
}

void SetSettingsIntReader(SettingsIntReader reader) {
    State().settings = std::move(reader);
}

bool ReadSettingsInt(const char* key, int defaultValue, int* out) {
    DebugState& s = State();
    if (!s.settings) {
        *out = defaultValue;
        return false;
    }
    return s.settings(key, defaultValue, out);
}

void ResetDebugLog() {
    DebugState& s = State();
    if (s.log) fclose(s.log);
    s.log = nullptr;
    s.toFileRead = false;
    s.toFile = false;
}

void DebugString(const char* text) {
    if (!text) return;
    DebugState& s = State();
    if (s.echo) {
        fputs(text, stderr);
    }
    // Copy: a listener may remove itself while being called.
    auto listeners = s.listeners;
    for (auto& [id, fn] : listeners)
        fn(text);

    if (!s.toFileRead) {
        int value = 0;
        if (ReadSettingsInt("DebugStringToFile", 0, &value)) {
            s.toFileRead = true;
            s.toFile = value != 0;
        }
    }
    if (s.toFile) {
        if (!s.log) s.log = fopen("DEBUGLOG.TXT", "w+");
        if (s.log) {
            fputs(text, s.log);
            fflush(s.log);
        }
    }
}

// The text is cut at 2,047 characters; a text that long (or longer) is logged cut, then reported.
void DebugPrintf(const char* format, ...) {
    if (!format) return;
    char buf[2048];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n < 0) buf[0] = 0;
    DebugString(buf);
    if (n >= 2047) ZEL_ASSERT_EXPR("nBuf < 2047");
}
