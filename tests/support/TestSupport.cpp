/*
 * Finds the source tree and the built data set, reads and writes whole files, and captures debug
 * lines and message boxes. The folders come from environment variables with a fallback, and
 * StagingDir derives the staged resources' place from the data folder, which LoadBuiltPicture
 * builds on. The two captures hook themselves in when constructed and are unhooked when destroyed,
 * so what they record is bounded by their scope.
 */
#include "tests/support/TestSupport.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TSprite.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace zeltest {

std::filesystem::path SourceDir() {
    const char* s = std::getenv("ZEL_SOURCE_DIR");
    return s ? std::filesystem::path(s) : std::filesystem::current_path();
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::filesystem::path DataDir() {
    // A test program run by hand, without ctest's environment, still finds
    // the data set of the build it belongs to.
    const char* s = std::getenv("ZEL_DATA_DIR");
    return s ? std::filesystem::path(s) : std::filesystem::path(ZEL_BUILD_DATA_DIR);
}

std::filesystem::path StagingDir(const std::filesystem::path& out) {
    std::filesystem::path o = out.lexically_normal();
    // A trailing slash leaves an empty file name, so it is dropped first: "build/data/" becomes
    // "build/data" and gives "build/data-work/staging".
    if (!o.has_filename()) o = o.parent_path();
    return o.parent_path() / (o.filename().string() + "-work") / "staging";
}

void AddCharacterArchives() {
    for (const char* name : {"Barb.prf", "Derek.prf", "Eddie.prf", "Kelly.prf", "Marcus.prf", "Nigel.prf",
                             "Veronica.prf", "Yvonne.prf"})
        AddResourcePackageName(name);
}

TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        auto p = std::filesystem::temp_directory_path() / ("zeltest-" + std::to_string(rd()));
        // False means that the folder exists already, so another number is drawn and no two
        // holders share a folder. Other failures throw.
        if (std::filesystem::create_directory(p)) {
            m_path = p;
            break;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code keeps a file system error from being thrown out of the destructor.
    std::filesystem::remove_all(m_path, ec);
}

LogCapture::LogCapture() {
    m_id = AddDebugListener([this](const char* t) {
        if (m_iReading != 0) return;
        ++m_iReading;
        m_lines.emplace_back(t);
        --m_iReading;
    });
}
LogCapture::~LogCapture() {
    RemoveDebugListener(m_id);
}

std::string LogCapture::All() const {
    ++m_iReading;
    std::string s;
    for (auto& l : m_lines)
        s += l;
    --m_iReading;
    return s;
}
bool LogCapture::Contains(const std::string& needle) const {
    // This searches the lines joined together, so a match may run across two of them. Count looks
    // at each line alone and counts a line once, however often the needle is in it.
    return All().find(needle) != std::string::npos;
}
int LogCapture::Count(const std::string& needle) const {
    ++m_iReading;
    int n = 0;
    for (auto& l : m_lines)
        if (l.find(needle) != std::string::npos) ++n;
    --m_iReading;
    return n;
}

MessageBoxCapture::MessageBoxCapture(int answer) : m_answer(answer) {
    m_services->messageBox = [this](const char* text, const char* caption, unsigned flags) {
        m_boxes.push_back({text, caption, flags});
        // The answer is looked up at each box, so SetAnswer takes effect from the next one on.
        return m_answer < 0 ? DefaultMessageBoxAnswer(flags) : m_answer;
    };
    m_services.Apply();
}
// Members go in reverse order, so m_services puts the old services back before the list of boxes
// that the hook writes to is destroyed.
MessageBoxCapture::~MessageBoxCapture() = default;

std::vector<unsigned char> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream f(path, std::ios::binary);
    // Opening truncates the file, so an empty vector leaves a file of zero length, which tests use
    // for an empty track.
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::unique_ptr<TSprite> LoadBuiltPicture(const std::string& archive, int32_t number) {
    const std::vector<unsigned char> bytes =
        ReadFileBytes(StagingDir() / archive / (std::to_string(number) + ".TEX"));
    // A missing file and an empty one both read as no bytes, so both give null.
    if (bytes.empty()) return nullptr;
    return std::make_unique<TSprite>(kResTEX, number, bytes.data(), uint32_t(bytes.size()), nullptr);
}

} // namespace zeltest
