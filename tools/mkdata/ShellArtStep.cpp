// The shell's pictures made from templates (ShellArt.h): card faces, jokers,
// card backs, table felts and their previews, stock portraits. Each picture's
// SVG texts are written into the build folder and rendered and encoded by the
// same code as the drawn pictures; a picture whose texts did not change since
// the last build is not rebuilt. The pictures are shared out to a few child
// processes, since the allocator serves one thread.
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Art.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace mkdata {
namespace {

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const SHELL_ART_RULES = "shell art rules 1";
constexpr int kWorkers = 4;

std::string Describe(const shellart::Picture& p) {
    std::string d = SHELL_ART_RULES;
    d += "|" + p.archive + "|" + std::to_string(p.number) + "|" + (p.trim ? "trim" : "full") + "|" +
         std::to_string(p.originX) + "," + std::to_string(p.originY);
    for (const shellart::Cel& c : p.cels)
        d += "|" + c.file + ":" + std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.w) +
             "," + std::to_string(c.h);
    for (const auto& [name, text] : p.svgs) d += "|" + name + "\n" + text;
    return d;
}

bool BuildPicture(const Context& ctx, const shellart::Picture& p) {
    const fs::path folder = ctx.out / "gen" / "shellart" / std::to_string(p.number);
    for (const auto& [name, text] : p.svgs)
        if (!WriteFileAtomic(folder / name, text.data(), text.size())) return false;
    art::ArtResource r;
    r.number = p.number;
    r.archive = p.archive;
    r.trim = p.trim;
    r.originX = p.originX;
    r.originY = p.originY;
    r.loops.emplace_back();
    for (const shellart::Cel& c : p.cels) {
        art::CelSource cel;
        cel.file = c.file;
        if (c.w > 0) {
            cel.hasRect = true;
            cel.x = c.x;
            cel.y = c.y;
            cel.w = c.w;
            cel.h = c.h;
        }
        r.loops.back().push_back(cel);
    }
    std::vector<uint8_t> data;
    std::string error;
    if (!art::BuildSprite(r, folder, &data, &error)) {
        fprintf(stderr, "mkdata: shell art: TEX %d: %s\n", p.number, error.c_str());
        return false;
    }
    const fs::path out = ctx.Staging(p.archive) / (std::to_string(p.number) + ".TEX");
    return WriteFileAtomic(out, data.data(), data.size());
}

bool RunShellArt(const Context& ctx) {
    std::vector<shellart::Picture> all = shellart::AllPictures();
    std::vector<const shellart::Picture*> todo;
    std::vector<std::string> descriptions;
    for (const shellart::Picture& p : all) {
        Stamp stamp(ctx, "shellart/" + p.archive + "/" + std::to_string(p.number));
        stamp.AddText(Describe(p));
        const fs::path out = ctx.Staging(p.archive) / (std::to_string(p.number) + ".TEX");
        if (stamp.UpToDate() && fs::exists(out)) continue;
        todo.push_back(&p);
    }
    if (todo.empty()) return true;

    // Each worker builds every kWorkers-th picture; the stamps are written
    // here once all of them succeeded.
    int workers = todo.size() < 8 ? 1 : kWorkers;
    std::vector<pid_t> children;
    bool ok = true;
    for (int w = 1; w < workers; ++w) {
        fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            bool good = true;
            for (size_t i = size_t(w); i < todo.size() && good; i += size_t(workers)) good = BuildPicture(ctx, *todo[i]);
            fflush(nullptr);
            _exit(good ? 0 : 1);
        }
        if (pid < 0) {
            workers = w;
            break;
        }
        children.push_back(pid);
    }
    for (size_t i = 0; i < todo.size() && ok; i += size_t(workers)) ok = BuildPicture(ctx, *todo[i]);
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }
    if (!ok) return false;
    for (const shellart::Picture* p : todo) {
        Stamp stamp(ctx, "shellart/" + p->archive + "/" + std::to_string(p->number));
        stamp.AddText(Describe(*p));
        stamp.Commit();
    }
    if (ctx.verbose) printf("mkdata: shell art: %zu of %zu pictures built\n", todo.size(), all.size());
    return true;
}

Registrar shellart("shell art", 21, &RunShellArt);

} // namespace
} // namespace mkdata
