// prf: creates, lists, changes and extracts resource archives.
//   prf create  <archive>
//   prf add     <archive> <file> <type> <number> [name]
//   prf delete  <archive> <type> <number>
//   prf list    <archive>
//   prf extract <archive> [folder]                  every resource of a known type, as <number>.<ext>
//   prf extract <archive> <type> <number> <file>    one resource of any type
//   prf --help
// Exit status: 0 done, 1 the archive or a resource could not be used, 2 usage.
// Archives are changed on a copy that is renamed over the original, so a
// failure never leaves half an archive behind.
#include "zellib/platform/Debug.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/SystemFunctions.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// What the archive code has logged since the start or the last clear. The listener set in main
// fills it, Fail prints it and ExtractAll reads the written names from it.
std::vector<std::string> g_log;

constexpr const char* kUsage = "usage: prf create  <archive>\n"
                               "       prf add     <archive> <file> <type> <number> [name]\n"
                               "       prf delete  <archive> <type> <number>\n"
                               "       prf list    <archive>\n"
                               "       prf extract <archive> [folder]\n"
                               "       prf extract <archive> <type> <number> <file>\n";

int Usage() {
    fputs(kUsage, stderr);
    return 2;
}

// Prints what the archive code logged, to explain a failure.
int Fail(const std::string& message) {
    // The log comes before the message, so the cause stands above the summary. Line ends are cut
    // because the format adds its own, and lines left empty are dropped.
    for (const std::string& line : g_log) {
        std::string l = line;
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
            l.pop_back();
        if (!l.empty()) fprintf(stderr, "prf: %s\n", l.c_str());
    }
    fprintf(stderr, "prf: %s\n", message.c_str());
    return 1;
}

// Refuses the empty string itself, whatever ResTypeFromString answers for it.
bool ParseType(const char* text, uint32_t* type) {
    if (!ResTypeFromString(text, type) || !*text) {
        fprintf(stderr, "prf: '%s' is not a type of one to four characters\n", text);
        return false;
    }
    return true;
}

bool ParseNumber(const char* text, int32_t* number) {
    // strtoll reports overflow only through errno and never resets it, so an old error has to be
    // cleared first.
    errno = 0;
    char* end = nullptr;
    long long v = strtoll(text, &end, 10);
    // Each test catches another kind of input: errno a number beyond 64 bits, *text an empty one,
    // *end trailing characters as in "12x", and the range 0, negatives and numbers such as
    // 5000000000.
    if (errno || !*text || *end || v <= 0 || v > INT32_MAX) {
        fprintf(stderr, "prf: '%s' is not a resource number (1 to %d)\n", text, INT32_MAX);
        return false;
    }
    *number = int32_t(v);
    return true;
}

// Opens an existing archive; a missing or damaged one is reported.
bool OpenArchive(PRF& prf, const std::string& path, const char* mode, int* status) {
    // Looked at separately, so that a mistyped path is not reported as a damaged archive.
    if (!PathExists(path.c_str())) {
        *status = Fail("no archive " + path);
        return false;
    }
    if (!prf.Open(path.c_str(), mode)) {
        *status = Fail(path + " is damaged or is not a resource archive");
        return false;
    }
    return true;
}

// The temporary file lies beside its target and so normally on the same file system, which a
// rename needs.
std::string TempOf(const std::string& path) {
    return path + ".tmp";
}

// Puts the finished temporary file in place of `path`. The file must be closed by then; if the
// rename fails, the temporary file is removed and the old one stays.
bool Commit(const std::string& tmp, const std::string& path) {
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// Runs change on a copy of the archive, then puts the copy in its place.
template <class Change> int ChangeArchive(const std::string& path, Change change) {
    // Opens the original read-only first, so that a missing or damaged archive is reported before
    // anything is copied.
    PRF check;
    int status = 0;
    if (!OpenArchive(check, path, "rb", &status)) return status;
    check.Close();
    std::string tmp = TempOf(path);
    std::error_code ec;
    // A temporary file left by an interrupted run is overwritten.
    fs::copy_file(path, tmp, fs::copy_options::overwrite_existing, ec);
    if (ec) return Fail("cannot copy " + path + ": " + ec.message());
    PRF prf;
    if (!prf.Open(tmp.c_str(), "rb+")) {
        fs::remove(tmp, ec);
        return Fail("cannot open a copy of " + path);
    }
    std::string error;
    bool ok = change(prf, error);
    // Closed before the rename, while the copy still has its temporary name.
    prf.Close();
    // Commit is reached only when the change succeeded; otherwise the copy is thrown away and the
    // original stays untouched.
    if (!ok || !Commit(tmp, path)) {
        fs::remove(tmp, ec);
        // `change` fills `error` when it fails itself. An empty one means the copy could not be
        // moved into place.
        return Fail(error.empty() ? "cannot write " + path : error);
    }
    return 0;
}

int Create(const std::string& path) {
    // Built under the temporary name, so an archive already at `path` is replaced only by a
    // complete new one.
    std::string tmp = TempOf(path);
    PRF prf;
    bool ok = prf.Create(tmp.c_str());
    prf.Close();
    if (!ok || !Commit(tmp, path)) {
        std::error_code ec;
        fs::remove(tmp, ec);
        return Fail("cannot create " + path);
    }
    return 0;
}

int List(const std::string& path) {
    PRF prf;
    int status = 0;
    if (!OpenArchive(prf, path, "rb", &status)) return status;
    printf("type     number       size  name\n");
    bool ok = true;
    for (int i = 0; i < prf.GetCount(); ++i) {
        const PrfEntry& e = prf.GetEntry(i);
        if (e.m_uType == 0 && e.m_iNumber == 0) continue; // the sentinel
        std::string name;
        uint32_t offset = 0, size = 0;
        // The stream is opened only to learn the size. A damaged entry is passed over so that the
        // rest are still listed, and the exit status becomes 1 at the end.
        if (!prf.ReadEntryName(i, &name) || !prf.OpenResourceStream(e.m_uType, e.m_iNumber, &offset, &size)) {
            ok = false;
            continue;
        }
        printf("'%s' %10d %10u  %s\n", ResTypeToString(e.m_uType).c_str(), e.m_iNumber, size, name.c_str());
    }
    return ok ? 0 : Fail(path + " has damaged entries");
}

int ExtractAll(const std::string& path, const std::string& folder) {
    PRF prf;
    int status = 0;
    if (!OpenArchive(prf, path, "rb", &status)) return status;
    if (!fs::is_directory(folder)) return Fail("no folder " + folder);
    // Drops what opening the archive logged, leaving only the lines of the extraction to be
    // printed below.
    g_log.clear();
    bool ok = prf.ExtractAll(folder.c_str());
    for (const std::string& line : g_log)
        fputs(line.c_str(), stdout); // the names written
    if (!ok) return Fail("not every resource of " + path + " could be extracted");
    return 0;
}

int ExtractOne(const std::string& path, uint32_t type, int32_t number, const std::string& out) {
    PRF prf;
    int status = 0;
    if (!OpenArchive(prf, path, "rb", &status)) return status;
    uint8_t* data = nullptr;
    uint32_t size = 0;
    // Asked first, so that an absent resource gets another message than one that cannot be read.
    if (!prf.Contains(type, number))
        return Fail("no resource " + std::to_string(number) + " of type '" + ResTypeToString(type) + "' in " +
                    path);
    if (!prf.ReadResource(type, number, &data, &size)) return Fail("cannot read the resource from " + path);
    std::string tmp = TempOf(out);
    FILE* f = fopen(tmp.c_str(), "wb");
    // When fopen fails, ok is false and fwrite is not called.
    bool ok = f && fwrite(data, 1, size, f) == size;
    // Buffered bytes may fail to reach the disk only at the close. fclose stands first in the
    // condition so that it runs even after a failed write.
    if (f) ok = (fclose(f) == 0) && ok;
    // The buffer that ReadResource handed over belongs to the caller.
    delete[] data;
    if (!ok || !Commit(tmp, out)) {
        std::error_code ec;
        fs::remove(tmp, ec);
        return Fail("cannot write " + out);
    }
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    SetDebugEcho(false);
    // The listener has to be in place before an archive is opened, or Fail could not explain the
    // failure. The text is copied into a string, so the pointer need not last beyond the call.
    AddDebugListener([](const char* text) { g_log.emplace_back(text); });
    if (argc == 2 && (!strcmp(argv[1], "--help") || !strcmp(argv[1], "-h"))) {
        fputs(kUsage, stdout);
        return 0;
    }
    if (argc < 3) return Usage();
    std::string command = argv[1], archive = argv[2];
    uint32_t type = 0;
    int32_t number = 0;

    if (command == "create" && argc == 3) return Create(archive);
    if (command == "list" && argc == 3) return List(archive);
    // The number of arguments tells the two forms of extract apart: 3 or 4 take out everything, 6
    // a single resource. With 5, neither fits and the usage text is shown.
    if (command == "extract" && (argc == 3 || argc == 4))
        return ExtractAll(archive, argc == 4 ? argv[3] : ".");
    if (command == "extract" && argc == 6) {
        if (!ParseType(argv[3], &type) || !ParseNumber(argv[4], &number)) return 2;
        return ExtractOne(archive, type, number, argv[5]);
    }
    if (command == "add" && (argc == 6 || argc == 7)) {
        std::string source = argv[3];
        // The parsers have already printed what is wrong, so only the status is returned.
        if (!ParseType(argv[4], &type) || !ParseNumber(argv[5], &number)) return 2;
        const char* name = argc == 7 ? argv[6] : nullptr;
        if (name && strlen(name) > PRF::kMaxName) {
            fprintf(stderr, "prf: a name may have at most %zu characters\n", PRF::kMaxName);
            return 2;
        }
        // A missing source file is found here, before the archive is copied.
        if (!PathExists(source.c_str())) return Fail("no file " + source);
        return ChangeArchive(archive, [&](PRF& prf, std::string& error) {
            if (prf.AddFile(source.c_str(), type, number, name)) return true;
            error = "cannot add " + source + " to " + archive;
            return false;
        });
    }
    if (command == "delete" && argc == 5) {
        if (!ParseType(argv[3], &type) || !ParseNumber(argv[4], &number)) return 2;
        return ChangeArchive(archive, [&](PRF& prf, std::string& error) {
            // Tells a resource that is not there from one that could not be deleted.
            if (!prf.Contains(type, number)) {
                error = "no resource " + std::to_string(number) + " of type '" + ResTypeToString(type) +
                        "' in " + archive;
                return false;
            }
            if (prf.DeleteResource(type, number)) return true;
            error = "cannot delete the resource from " + archive;
            return false;
        });
    }
    return Usage();
}
