// The packing step: every folder staging/<archive file name>/ of loose
// resources "<number>.<TYPE>" becomes the archive <out>/<archive file name>.
// Resources go in ascending (number, type) order, so that the directory's order
// is the file's; an archive is rebuilt only when a staged file changed.
#include "tools/mkdata/Mkdata.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/PRF.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

namespace mkdata {
namespace {

struct Staged {
    int32_t number;
    uint32_t type;
    fs::path path;
};

// "<number>.<TYPE>": the type is the extension padded with blanks, as the
// loose-file search strips them.
bool ParseStagedName(const std::string& leaf, int32_t* number, uint32_t* type) {
    size_t dot = leaf.find('.');
    // No leading zero: "7.TEX" is the only name the loose-file search gives 7.
    if (dot == 0 || dot == std::string::npos || dot > 10 || leaf[0] == '0') return false;
    std::string digits = leaf.substr(0, dot), ext = leaf.substr(dot + 1);
    if (ext.empty() || ext.size() > 4) return false;
    for (char c : digits)
        if (!isdigit(static_cast<unsigned char>(c))) return false;
    for (char c : ext)
        if (!isgraph(static_cast<unsigned char>(c)) || c == '.') return false;
    long long n = std::stoll(digits);
    if (n <= 0 || n > INT32_MAX) return false;
    char t[4] = {' ', ' ', ' ', ' '};
    for (size_t i = 0; i < ext.size(); ++i)
        t[i] = ext[i];
    *number = int32_t(n);
    *type = LoadLE32(reinterpret_cast<const uint8_t*>(t));
    return true;
}

bool PackOne(const Context& ctx, const fs::path& folder) {
    std::string archive = folder.filename().string();
    std::vector<Staged> items;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        std::string leaf = e.path().filename().string();
        if (leaf.size() > 4 && leaf.compare(leaf.size() - 4, 4, ".tmp") == 0)
            continue; // a step's unfinished write
        Staged s{0, 0, e.path()};
        if (!e.is_regular_file() || !ParseStagedName(leaf, &s.number, &s.type)) {
            fprintf(stderr, "mkdata: %s: not a staged resource (<number>.<TYPE>)\n", e.path().c_str());
            return false;
        }
        items.push_back(s);
    }
    if (ec) {
        fprintf(stderr, "mkdata: cannot read %s: %s\n", folder.c_str(), ec.message().c_str());
        return false;
    }
    // The archive's own order: number, then type, both signed.
    std::sort(items.begin(), items.end(), [](const Staged& a, const Staged& b) {
        if (a.number != b.number) return a.number < b.number;
        return int32_t(a.type) < int32_t(b.type);
    });

    fs::path target = ctx.out / archive;
    Stamp stamp(ctx, "pack/" + archive);
    stamp.AddText("prf 2");
    for (const Staged& s : items)
        stamp.AddFile(s.path);
    if (stamp.UpToDate() && fs::exists(target)) return true;

    fs::path tmp = target;
    tmp += ".tmp";
    PRF prf;
    bool ok = prf.Create(tmp.c_str());
    for (size_t i = 0; ok && i < items.size(); ++i) {
        ok = prf.AddFile(items[i].path.c_str(), items[i].type, items[i].number, nullptr);
        if (!ok) fprintf(stderr, "mkdata: cannot add %s to %s\n", items[i].path.c_str(), archive.c_str());
    }
    prf.Close();
    if (ok) fs::rename(tmp, target, ec);
    if (!ok || ec) {
        fs::remove(tmp, ec);
        fprintf(stderr, "mkdata: cannot write %s\n", target.c_str());
        return false;
    }
    stamp.Commit();
    if (ctx.verbose) printf("mkdata: packed %s (%zu resources)\n", archive.c_str(), items.size());
    return true;
}

bool Run(const Context& ctx) {
    fs::path staging = ctx.work / "staging";
    if (!fs::is_directory(staging)) return true;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& e : fs::directory_iterator(staging))
        if (e.is_directory()) folders.push_back(e.path());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& f : folders)
        if (!PackOne(ctx, f)) return false;
    return true;
}

Registrar g_registrar("pack", 1000, &Run);

} // namespace
} // namespace mkdata
