// Debug output: every log line of the program goes through DebugString, which
// writes to stderr when DOVRA_DEBUG is set (in place of the system debugger),
// to listeners that tests install, and to "DEBUGLOG.TXT" when the setting "DebugStringToFile" is on.
#pragma once
#include <functional>

void DebugString(const char* text);
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Listeners see every debug line; used by tests to check what was logged.
using DebugListener = std::function<void(const char* text)>;
int AddDebugListener(DebugListener listener);
void RemoveDebugListener(int id);

// When false, debug lines are not echoed to stderr (tests keep their output short).
void SetDebugEcho(bool echo);

// The settings the debug output and the assertion reporter read live in the
// application's ini file. Until an application installs a reader, every key
// answers "not available" and its default is used.
using SettingsIntReader = std::function<bool(const char* key, int defaultValue, int* out)>;
void SetSettingsIntReader(SettingsIntReader reader);
// True and the value when a settings file is available, false otherwise.
bool ReadSettingsInt(const char* key, int defaultValue, int* out);

// Forget the latched "DebugStringToFile" state and close the log (tests, shutdown).
void ResetDebugLog();
