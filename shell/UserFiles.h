// The one writable folder that holds each player's files (profiles, save
// folders, tournament files), apart from the program's own folder, and the
// safe way to write a file there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

// The start-up's user folder; by default a folder of the user's data
// directory ($XDG_DATA_HOME, else ~/.local/share). A test may set its own;
// the writes still queued for the old folder end first.
void SetUserFolder(const std::filesystem::path& folder);
std::filesystem::path GetUserFolder();

// True for a bare file name: not empty, no separator, not "." or "..", no
// control characters. Names from files and players must pass before they are
// joined to a folder.
bool IsPlainFileName(const char* name);

// The path of a plain file name in the user folder; empty for any other name.
std::filesystem::path GetUserFilePath(const char* name);

// Writes the bytes to a temporary file beside path and renames it over path,
// so a failed write leaves the old file as it was. Creates the folder when
// needed. False (and logged) on any failure.
bool WriteFileReplacing(const std::filesystem::path& path, const void* data, size_t size);

// Files written off the main thread: one writer thread takes the queued
// writes in the order given, each through WriteFileReplacing, so the caller
// never waits for the disc. A write queued for a path whose last write is
// still waiting replaces that one's bytes. The thread ends when it has had
// nothing to do for a moment.
void QueueFileReplacing(std::filesystem::path path, std::vector<uint8_t> bytes);
// Waits until no write of path waits or is under way; false when the last
// write of it failed.
bool WaitForFileWrites(const std::filesystem::path& path);
// Waits until every queued write is done and the writer thread has ended.
void WaitForAllFileWrites();
// Drops the waiting writes of path and waits for one under way: the file is
// about to be deleted.
void CancelFileWrites(const std::filesystem::path& path);
