// mkdata: builds the data set. Each kind of data (message table, pictures,
// fonts, sounds, speech) is a step in a file of its own that registers itself;
// steps that make resources write them as loose files into staging/<archive>/
// of the work folder, and the packing step, which runs last, turns each
// staging folder into an archive of the data folder. Steps run side by side,
// each in a process of its own, unless one names another it needs first: a
// step reads only its own sources and what the steps it names made.
#pragma once
#include "zellib/platform/VSound.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mkdata {

namespace fs = std::filesystem;

// The program's main archive, which holds most steps' resources.
inline constexpr const char* MAIN_ARCHIVE = "Dovra Casino 6.prf";

struct Context {
    fs::path source; // the data/ folder of the source tree
    fs::path out;    // the data folder of the build: what the program reads
    fs::path work;   // what the steps keep between builds and the program never reads
    bool force = false;
    bool verbose = false;

    fs::path Staging(const std::string& archive) const { return work / "staging" / archive; }
};

// The work folder that goes with a data folder: "<data>-work" beside it.
fs::path WorkFolderFor(const fs::path& out);

// A step answers false after reporting what went wrong (file and line where known).
using StepFn = std::function<bool(const Context&)>;

struct Step {
    std::string name;
    int order; // the order steps are listed and started in; packing (1000 and above) waits for all
    StepFn run;
    std::vector<std::string> after; // steps whose products this one reads
};

// Registers a step at static initialisation:  static mkdata::Registrar r("strings", 10, &Run);
// `after` names the steps that must have finished before it starts.
struct Registrar {
    Registrar(const char* name, int order, StepFn fn, std::vector<std::string> after = {});
};

std::vector<Step>& Steps();

// The font files of the system, by file name.
std::map<std::string, fs::path> FindFaces();

// Incremental builds: a named product is rebuilt only when the contents of its
// inputs (or the salt, for a change of the tool's own rules) differ from the last build.
class Stamp {
public:
    Stamp(const Context& ctx, const std::string& key);
    void AddFile(const fs::path& input);
    void AddText(const std::string& text);
    bool UpToDate() const; // false when forced or when anything changed
    void Commit() const;   // call after the product was written

private:
    const Context& m_ctx;
    std::string m_key;
    unsigned long long m_hash = 1469598103934665603ull;
};

// Writes bytes to path through the platform's WriteFileSafely (a temporary
// file renamed over the old one), making its folder first.
bool WriteFileAtomic(const fs::path& path, const void* data, size_t size);

// Runs build(first, step) for the shares of `count` jobs in at most maxWorkers
// child processes (the program's allocator serves one thread, and some
// libraries keep global state), or in this process when there is little to do;
// each share builds jobs first, first + step, ... False when any share failed.
bool ShareOutInProcesses(size_t count, size_t maxWorkers, const std::function<bool(size_t, size_t)>& build);

// A step's staged files that it no longer lists leave the folder: the last
// build's list, kept under listKey, says which were the step's own.
bool RemoveUnlisted(const Context& ctx, const std::string& listKey, const fs::path& folder,
                    const std::set<std::string>& now);

// The bytes of a "CMP " resource holding 16-bit mono samples (zellib/platform/VSound.h).
using ::MakeCmpResource;

} // namespace mkdata
