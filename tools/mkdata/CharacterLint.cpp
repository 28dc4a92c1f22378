// The check of the characters' line files, after the speech step has spoken
// them: a fault stops the build with its file and line; the figures of each
// character are printed.
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/lines/LineLint.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace mkdata {
namespace {

// A line lasts as long as its lip-sync track, which adds up to its sound.
double SpokenSeconds(const Context& ctx, const std::string& archive, int32_t number) {
    std::ifstream f(ctx.Staging(archive) / (std::to_string(number) + ".CDS"), std::ios::binary);
    if (!f) return -1;
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    long ticks = 0;
    for (size_t i = 1; i < bytes.size(); i += 2)
        ticks += static_cast<unsigned char>(bytes[i]);
    return ticks / 60.0;
}

bool Run(const Context& ctx) {
    std::vector<lines::LintFigures> figures;
    const bool ok = lines::LintCharacterLines(
        ctx.source / "speech",
        [&](const std::string& archive, int32_t number) { return SpokenSeconds(ctx, archive, number); },
        lines::LintLimits{}, figures);
    for (const lines::LintFigures& f : figures)
        printf("mkdata: lines: %s: %d of %d lines, median %.2f s, longest %.2f s, longest text \"%s\"\n",
               f.name.c_str(), f.given, f.possible, f.medianSeconds, f.longestSeconds, f.longestText.c_str());
    return ok;
}

Registrar registrar("lines", 46, &Run, {"speech", "characters"});

} // namespace
} // namespace mkdata
