// The shell's pictures made from templates (ShellArt.h): card faces, jokers,
// card backs, table felts and their previews, stock portraits. Each picture's
// SVG texts are written into the build folder and rendered and encoded by the
// same code as the drawn pictures; a picture whose texts did not change since
// the last build is not rebuilt.
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Art.h"

#include <cstdio>

namespace mkdata {
namespace shellart {

namespace {

std::string Describe(const Picture& p, const char* rules) {
    std::string d = rules;
    d += "|" + p.archive + "|" + std::to_string(p.number) + "|" + (p.trim ? "trim" : "full") + "|" +
         std::to_string(p.originX) + "," + std::to_string(p.originY);
    for (const Cel& c : p.cels)
        d += "|" + c.file + ":" + std::to_string(c.x) + "," + std::to_string(c.y) + "," +
             std::to_string(c.w) + "," + std::to_string(c.h) +
             (c.hasOrigin ? "@" + std::to_string(c.originX) + "," + std::to_string(c.originY) : "");
    for (const auto& [name, text] : p.svgs)
        d += "|" + name + "\n" + text;
    return d;
}

fs::path Output(const Context& ctx, const Picture& p) {
    return ctx.Staging(p.archive) / (std::to_string(p.number) + ".TEX");
}

bool BuildPicture(const Context& ctx, const Picture& p, const std::string& kind, const char* label) {
    const fs::path folder = ctx.work / "gen" / kind / p.archive / std::to_string(p.number);
    for (const auto& [name, text] : p.svgs)
        if (!WriteFileAtomic(folder / name, text.data(), text.size())) return false;
    art::ArtResource r;
    r.number = p.number;
    r.archive = p.archive;
    r.trim = p.trim;
    r.originX = p.originX;
    r.originY = p.originY;
    r.loops.emplace_back();
    for (const Cel& c : p.cels) {
        art::CelSource cel;
        cel.file = c.file;
        if (c.w > 0) {
            cel.hasRect = true;
            cel.x = c.x;
            cel.y = c.y;
            cel.w = c.w;
            cel.h = c.h;
        }
        cel.hasOrigin = c.hasOrigin;
        cel.originX = c.originX;
        cel.originY = c.originY;
        r.loops.back().push_back(cel);
    }
    std::vector<uint8_t> data;
    std::string error;
    if (!art::BuildSprite(r, folder, &data, &error)) {
        fprintf(stderr, "mkdata: %s: TEX %d: %s\n", label, p.number, error.c_str());
        return false;
    }
    return WriteFileAtomic(Output(ctx, p), data.data(), data.size());
}

} // namespace

bool BuildTemplatePictures(const Context& ctx, const std::vector<Picture>& all, const std::string& kind,
                           const char* label, const char* rules) {
    std::vector<const Picture*> todo;
    auto stampOf = [&](const Picture& p) {
        Stamp stamp(ctx, kind + "/" + p.archive + "/" + std::to_string(p.number));
        stamp.AddText(Describe(p, rules));
        return stamp;
    };
    for (const Picture& p : all)
        if (!stampOf(p).UpToDate() || !fs::exists(Output(ctx, p))) todo.push_back(&p);
    // In this process: the steps before have started the rendering libraries'
    // threads, and a process forked now could hang on their locks.
    for (const Picture* p : todo)
        if (!BuildPicture(ctx, *p, kind, label)) return false;
    for (const Picture* p : todo)
        stampOf(*p).Commit();
    if (ctx.verbose && !todo.empty())
        printf("mkdata: %s: %zu of %zu pictures built\n", label, todo.size(), all.size());
    return true;
}

} // namespace shellart

namespace {

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const SHELL_ART_RULES = "shell art rules 1";

bool RunShellArt(const Context& ctx) {
    std::vector<shellart::CreditsEntry> credits;
    std::string error;
    if (!shellart::ReadCredits(ctx.source / "credits.txt", &credits, &error)) {
        fprintf(stderr, "mkdata: %s\n", error.c_str());
        return false;
    }
    return shellart::BuildTemplatePictures(ctx, shellart::AllPictures(credits), "shellart", "shell art",
                                           SHELL_ART_RULES);
}

Registrar shellart("shell art", 21, &RunShellArt);

} // namespace
} // namespace mkdata
