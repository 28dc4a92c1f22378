#include "tools/mkdata/Mkdata.h"
#include "zellib/platform/SafeWrite.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace mkdata {

std::vector<Step>& Steps() {
    static std::vector<Step> steps;
    return steps;
}

Registrar::Registrar(const char* name, int order, StepFn fn) {
    Steps().push_back({name, order, std::move(fn)});
}

Stamp::Stamp(const Context& ctx, const std::string& key) : m_ctx(ctx), m_key(key) {
    AddText(key);
}

void Stamp::AddText(const std::string& text) {
    for (unsigned char c : text) {
        m_hash ^= c;
        m_hash *= 1099511628211ull;
    }
    m_hash ^= 0xFF;
    m_hash *= 1099511628211ull;
}

void Stamp::AddFile(const fs::path& input) {
    AddText(input.generic_string());
    std::ifstream f(input, std::ios::binary);
    char buf[65536];
    while (f.read(buf, sizeof buf) || f.gcount() > 0) {
        for (std::streamsize i = 0; i < f.gcount(); ++i) {
            m_hash ^= static_cast<unsigned char>(buf[i]);
            m_hash *= 1099511628211ull;
        }
    }
}

static fs::path StampPath(const Context& ctx, const std::string& key) {
    std::string safe = key;
    for (char& c : safe)
        if (c == '/' || c == '\\' || c == ' ') c = '_';
    return ctx.out / ".stamps" / safe;
}

bool Stamp::UpToDate() const {
    if (m_ctx.force) return false;
    std::ifstream f(StampPath(m_ctx, m_key));
    unsigned long long h = 0;
    return (f >> h) && h == m_hash;
}

void Stamp::Commit() const {
    fs::create_directories(m_ctx.out / ".stamps");
    std::string text = std::to_string(m_hash) + "\n";
    WriteFileAtomic(StampPath(m_ctx, m_key), text.data(), text.size());
}

bool WriteFileAtomic(const fs::path& path, const void* data, size_t size) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (!WriteFileSafely(path.string(), data, size)) {
        fprintf(stderr, "mkdata: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool ShareOutInProcesses(size_t count, size_t maxWorkers, const std::function<bool(size_t, size_t)>& build) {
    const size_t workers = std::min(count / 4, maxWorkers);
    if (workers < 2) return build(0, 1);
    fflush(stdout);
    fflush(stderr);
    bool failed = false;
    std::vector<pid_t> children;
    for (size_t w = 0; w < workers; ++w) {
        pid_t pid = fork();
        if (pid == 0) {
            bool good = build(w, workers);
            fflush(stdout);
            fflush(stderr);
            _exit(good ? 0 : 1);
        }
        if (pid < 0) {
            // No more processes: this one does the rest of the shares itself.
            for (size_t rest = w; rest < workers; ++rest)
                failed |= !build(rest, workers);
            break;
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
    }
    return !failed;
}

bool RemoveUnlisted(const Context& ctx, const std::string& listKey, const fs::path& folder,
                    const std::set<std::string>& now) {
    fs::path listPath = ctx.out / ".stamps" / listKey;
    std::set<std::string> before;
    {
        std::ifstream in(listPath);
        std::string name;
        while (std::getline(in, name))
            if (!name.empty()) before.insert(name);
    }
    std::error_code ec;
    for (auto& name : before)
        if (!now.count(name)) fs::remove(folder / name, ec);
    std::string list;
    for (auto& name : now)
        list += name + "\n";
    fs::create_directories(listPath.parent_path(), ec);
    return WriteFileAtomic(listPath, list.data(), list.size());
}

} // namespace mkdata

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: mkdata --source <data folder> --out <build data folder> [--only step] [--force] [--verbose]\n";

int main(int argc, char** argv) {
    mkdata::Context ctx;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
            fputs(kUsage, stdout);
            return 0;
        }
        if (!strcmp(argv[i], "--source") && i + 1 < argc)
            ctx.source = argv[++i];
        else if (!strcmp(argv[i], "--out") && i + 1 < argc)
            ctx.out = argv[++i];
        else if (!strcmp(argv[i], "--only") && i + 1 < argc)
            only.push_back(argv[++i]);
        else if (!strcmp(argv[i], "--force"))
            ctx.force = true;
        else if (!strcmp(argv[i], "--verbose"))
            ctx.verbose = true;
        else {
            fputs(kUsage, stderr);
            return 2;
        }
    }
    if (ctx.source.empty() || ctx.out.empty()) {
        fprintf(stderr, "mkdata: --source and --out are required\n");
        return 2;
    }
    std::error_code ec;
    fs::create_directories(ctx.out, ec);
    auto steps = mkdata::Steps();
    std::stable_sort(steps.begin(), steps.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (auto& step : steps) {
        if (!only.empty() && std::find(only.begin(), only.end(), step.name) == only.end()) continue;
        if (ctx.verbose) printf("mkdata: %s\n", step.name.c_str());
        if (!step.run(ctx)) {
            fprintf(stderr, "mkdata: step '%s' failed\n", step.name.c_str());
            return 1;
        }
    }
    return 0;
}
