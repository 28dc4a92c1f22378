/*
 * Runs the registered steps of the data build and gives them their shared tools. Registrar objects
 * fill one list, from which main picks and sorts the steps before RunSteps runs them, in turn or
 * as child processes. A step can use a Stamp to skip work whose inputs have not changed,
 * ShareOutInProcesses to split its work, and RemoveUnlisted to clear away what it no longer makes.
 * Because steps and shares may run in forked processes, what they produce has to reach the disk;
 * changes in memory are lost when the child exits.
 */
#include "tools/mkdata/Mkdata.h"
#include "zellib/platform/SafeWrite.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace mkdata {

// The list is a local static so that it exists at the first call, even when a Registrar in another
// source file is constructed before this file's own globals.
std::vector<Step>& Steps() {
    static std::vector<Step> steps;
    return steps;
}

Registrar::Registrar(const char* name, int order, StepFn fn, std::vector<std::string> after) {
    Steps().push_back({name, order, std::move(fn), std::move(after)});
}

fs::path WorkFolderFor(const fs::path& out) {
    fs::path o = out.lexically_normal();
    // A trailing slash leaves an empty file name, which has to go first: "build/data/" becomes
    // "build/data" and then "build/data-work".
    if (!o.has_filename()) o = o.parent_path();
    return o.parent_path() / (o.filename().string() + "-work");
}

// The key goes into the hash as well as into the stamp's file name.
Stamp::Stamp(const Context& ctx, const std::string& key) : m_ctx(ctx), m_key(key) {
    AddText(key);
}

void Stamp::AddText(const std::string& text) {
    for (unsigned char c : text) {
        m_hash ^= c;
        m_hash *= 1099511628211ull;
    }
    // Closes each text with one more byte, so that "ab" then "c" hashes differently from "a" then
    // "bc".
    m_hash ^= 0xFF;
    m_hash *= 1099511628211ull;
}

void Stamp::AddFile(const fs::path& input) {
    // The path counts too, so a renamed input changes the hash. A file that cannot be opened adds
    // its path and nothing more.
    AddText(input.generic_string());
    std::ifstream f(input, std::ios::binary);
    char buf[65536];
    // The last block is usually short: read() then reports failure, yet gcount() still tells how
    // many bytes came.
    while (f.read(buf, sizeof buf) || f.gcount() > 0) {
        for (std::streamsize i = 0; i < f.gcount(); ++i) {
            m_hash ^= static_cast<unsigned char>(buf[i]);
            m_hash *= 1099511628211ull;
        }
    }
}

static fs::path StampPath(const Context& ctx, const std::string& key) {
    // Makes one flat file name of the key: "speech/barb" is kept as "speech_barb".
    std::string safe = key;
    for (char& c : safe)
        if (c == '/' || c == '\\' || c == ' ') c = '_';
    return ctx.work / ".stamps" / safe;
}

bool Stamp::UpToDate() const {
    if (m_ctx.force) return false;
    std::ifstream f(StampPath(m_ctx, m_key));
    unsigned long long h = 0;
    // A missing or unreadable stamp fails the extraction and so means the work must be done.
    return (f >> h) && h == m_hash;
}

// To be called once the outputs are written. Committed earlier, the stamp would make the next
// build skip work that had failed.
void Stamp::Commit() const {
    fs::create_directories(m_ctx.work / ".stamps");
    std::string text = std::to_string(m_hash) + "\n";
    WriteFileAtomic(StampPath(m_ctx, m_key), text.data(), text.size());
}

bool WriteFileAtomic(const fs::path& path, const void* data, size_t size) {
    std::error_code ec;
    // An error here is not looked at, because the write that follows then fails and is reported.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (!WriteFileSafely(path.string(), data, size)) {
        fprintf(stderr, "mkdata: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool ShareOutInProcesses(size_t count, size_t maxWorkers, const std::function<bool(size_t, size_t)>& build) {
    // A worker is worth starting for at least four items: 7 items give one share, built here
    // without a fork, and 8 give two.
    const size_t workers = std::min(count / 4, maxWorkers);
    if (workers < 2) return build(0, 1);
    // A child inherits whatever is still buffered and would print it a second time.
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
            // _exit leaves without running the parent's exit handlers and static destructors in
            // the child. It does not flush either, hence the two calls before it.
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
        // Waits for each child by its own pid, so that children started elsewhere in this process
        // are left alone. A child ended by a signal counts as failed.
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
    }
    return !failed;
}

bool RemoveUnlisted(const Context& ctx, const std::string& listKey, const fs::path& folder,
                    const std::set<std::string>& now) {
    // The list lies among the stamps, so its key must differ from their file names.
    fs::path listPath = ctx.work / ".stamps" / listKey;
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
    "usage: mkdata --source <data folder> --out <build data folder> [--work <folder>] [--jobs N]\n"
    "              [--only step] [--force] [--verbose]\n"
    "  --work   what the steps keep between builds (default: <build data folder>-work beside it)\n"
    "  --jobs   steps run side by side (default: every core)\n";

namespace {

using Clock = std::chrono::steady_clock;

// Runs the steps, each in a process of its own and up to `jobs` at once, every
// step once those it names are done; packing waits for all the others. False
// when a step failed (the others running are let finish).
bool RunSteps(const mkdata::Context& ctx, const std::vector<mkdata::Step>& steps, size_t jobs) {
    // One after another, the steps run in the order given. `after` is not consulted, so that order
    // must already suit them.
    if (steps.size() == 1 || jobs <= 1) {
        for (const mkdata::Step& step : steps) {
            if (ctx.verbose) printf("mkdata: %s\n", step.name.c_str());
            if (!step.run(ctx)) {
                fprintf(stderr, "mkdata: step '%s' failed\n", step.name.c_str());
                return false;
            }
        }
        return true;
    }
    std::set<std::string> names, done;
    for (const mkdata::Step& step : steps)
        names.insert(step.name);
    std::vector<bool> started(steps.size(), false);
    struct Running {
        pid_t pid;
        size_t step;
        Clock::time_point start;
    };
    std::vector<Running> running;
    bool failed = false;
    // With --only, a step named in `after` may not be part of this run; it is then taken as done
    // instead of blocking for ever.
    auto ready = [&](size_t i) {
        const mkdata::Step& s = steps[i];
        if (s.order >= 1000) {
            for (size_t j = 0; j < steps.size(); ++j)
                if (steps[j].order < 1000 && !done.count(steps[j].name)) return false;
            return true;
        }
        for (const std::string& a : s.after)
            if (names.count(a) && !done.count(a)) return false;
        return true;
    };
    // The speech and sound steps, which spread over processes of their own
    // and take longest, are listed last: they start first.
    std::vector<size_t> byStart(steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        byStart[i] = steps.size() - 1 - i;
    for (;;) {
        for (size_t i : byStart) {
            if (failed || running.size() >= jobs) break;
            if (started[i] || !ready(i)) continue;
            started[i] = true;
            fflush(stdout);
            fflush(stderr);
            const pid_t pid = fork();
            if (pid == 0) {
                const bool good = steps[i].run(ctx);
                fflush(stdout);
                fflush(stderr);
                _exit(good ? 0 : 1);
            }
            if (pid < 0) {
                // No more processes: this one runs the step itself.
                if (!steps[i].run(ctx)) {
                    fprintf(stderr, "mkdata: step '%s' failed\n", steps[i].name.c_str());
                    failed = true;
                }
                done.insert(steps[i].name);
                continue;
            }
            running.push_back({pid, i, Clock::now()});
        }
        if (running.empty()) break;
        int status = 0;
        // Waits for whichever step ends first. Workers forked inside a step's process are that
        // process's children and do not show up here.
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) break;
        for (size_t r = 0; r < running.size(); ++r) {
            if (running[r].pid != pid) continue;
            const mkdata::Step& step = steps[running[r].step];
            const double seconds = std::chrono::duration<double>(Clock::now() - running[r].start).count();
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                fprintf(stderr, "mkdata: step '%s' failed\n", step.name.c_str());
                failed = true;
            } else if (ctx.verbose) {
                printf("mkdata: %s (%.1f s)\n", step.name.c_str(), seconds);
            }
            // A failed step is entered too, but `failed` already keeps the loop above from
            // starting anything that waited for it.
            done.insert(step.name);
            running.erase(running.begin() + ptrdiff_t(r));
            break;
        }
    }
    // Steps can be left over without a failure when they wait for each other in a circle. Only the
    // first is named, since setting `failed` ends the reports.
    for (size_t i = 0; i < steps.size(); ++i)
        if (!started[i] && !failed) {
            fprintf(stderr, "mkdata: step '%s' waits for a step that never runs\n", steps[i].name.c_str());
            failed = true;
        }
    return !failed;
}

} // namespace

int main(int argc, char** argv) {
    mkdata::Context ctx;
    std::vector<std::string> only;
    // hardware_concurrency() may answer 0 when the number is not known.
    size_t jobs = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
            fputs(kUsage, stdout);
            return 0;
        }
        // An option without its value, or --jobs with 0 or a word, fails its test and falls
        // through to the usage text and status 2.
        if (!strcmp(argv[i], "--source") && i + 1 < argc)
            ctx.source = argv[++i];
        else if (!strcmp(argv[i], "--out") && i + 1 < argc)
            ctx.out = argv[++i];
        else if (!strcmp(argv[i], "--work") && i + 1 < argc)
            ctx.work = argv[++i];
        else if (!strcmp(argv[i], "--jobs") && i + 1 < argc && atoi(argv[i + 1]) > 0)
            jobs = size_t(atoi(argv[++i]));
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
    if (ctx.work.empty()) ctx.work = mkdata::WorkFolderFor(ctx.out);
    std::error_code ec;
    fs::create_directories(ctx.out, ec);
    fs::create_directories(ctx.work, ec);
    // Earlier builds kept their work inside the data folder.
    for (const char* old : {"staging", "gen", ".stamps"})
        if (ctx.work != ctx.out) fs::remove_all(ctx.out / old, ec);
    auto all = mkdata::Steps();
    // A stable sort, so steps of equal order stay in the order they were registered. It works on a
    // copy and leaves the registry as it was.
    std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.order < b.order; });
    std::vector<mkdata::Step> steps;
    for (auto& step : all)
        if (only.empty() || std::find(only.begin(), only.end(), step.name) != only.end())
            steps.push_back(step);
    return RunSteps(ctx, steps, jobs) ? 0 : 1;
}
