// Helpers shared by the tests: a temporary folder, capture of debug lines and
// of message boxes, and the locations of the source tree and the built data set.
#pragma once
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/SystemServices.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TSprite;

namespace zeltest {

std::filesystem::path SourceDir();
std::filesystem::path DataDir();
// Where mkdata staged the loose resources of the data folder `out` (the built
// data set's by default): staging/ in the work folder "<out>-work" beside it.
std::filesystem::path StagingDir(const std::filesystem::path& out = DataDir());
// Registers the archives of the casino's eight computer characters, as the
// shell's start-up does from their names.
void AddCharacterArchives();
// A file's whole text ("" when it cannot be read).
std::string ReadText(const std::filesystem::path& path);

// A fresh folder under the system's temporary folder, removed at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Collects every debug line while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& Lines() const { return m_lines; }
    std::string All() const;
    bool Contains(const std::string& needle) const;
    int Count(const std::string& needle) const;
    void Clear() { m_lines.clear(); }

private:
    int m_id;
    std::vector<std::string> m_lines;
    // While the lines are added to or read, lines logged meanwhile (the
    // allocator logs its new blocks) are left out, so that the list does not
    // move under the code that is using it.
    mutable int m_iReading = 0;
};

// The one place where tests change the system services: while alive, the
// members a test sets on it replace the installed ones (Apply puts them in);
// at destruction the record that was installed before comes back.
class ScopedSystemServices {
public:
    ScopedSystemServices() : m_saved(GetSystemServices()), m_services(m_saved) {}
    ~ScopedSystemServices() { InstallSystemServices(m_saved); }
    ScopedSystemServices(const ScopedSystemServices&) = delete;
    ScopedSystemServices& operator=(const ScopedSystemServices&) = delete;
    SystemServices* operator->() { return &m_services; }
    void Apply() { InstallSystemServices(m_services); }

private:
    SystemServices m_saved;
    SystemServices m_services;
};

// Answers every system message box with a fixed button and records it.
class MessageBoxCapture {
public:
    struct Box {
        std::string text, caption;
        unsigned flags;
    };
    explicit MessageBoxCapture(int answer = -1); // -1: the default button
    ~MessageBoxCapture();
    const std::vector<Box>& Boxes() const { return m_boxes; }
    void SetAnswer(int answer) { m_answer = answer; }

private:
    int m_answer;
    std::vector<Box> m_boxes;
    ScopedSystemServices m_services;
};

std::vector<unsigned char> ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);
// A picture as the data build staged it in one of its archives (for example
// "Dovra Casino 6.prf"); null when the build has not made it.
std::unique_ptr<TSprite> LoadBuiltPicture(const std::string& archive, int32_t number);

} // namespace zeltest
