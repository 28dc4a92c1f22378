// The pictures: every resource of data/art/manifest.txt is rendered from its
// SVG sources and encoded by the sprite builder into a loose "TEX " in the
// staging folder of its archive. A resource whose block and sources did not
// change since the last build is not rebuilt.
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/art/Art.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace mkdata {
namespace {

// Raise when the way pictures are made changes, so that all of them are rebuilt.
const char* const ART_RULES = "art rules 1";

bool RunArt(const Context& ctx) {
    const fs::path folder = ctx.source / "art";
    const fs::path manifestPath = folder / "manifest.txt";
    if (!fs::exists(manifestPath)) return true;
    std::ifstream in(manifestPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    art::Manifest manifest;
    std::string error;
    if (!art::ParseManifest(text.str(), manifestPath.string(), &manifest, &error)) {
        fprintf(stderr, "mkdata: %s\n", error.c_str());
        return false;
    }
    int built = 0;
    for (const art::ArtResource& r : manifest.resources) {
        const fs::path out = ctx.Staging(r.archive) / (std::to_string(r.number) + ".TEX");
        Stamp stamp(ctx, "art/" + r.archive + "/" + std::to_string(r.number) + ".TEX");
        stamp.AddText(ART_RULES);
        stamp.AddText(r.text);
        for (const std::string& f : art::SourceFiles(r))
            stamp.AddFile(folder / f);
        if (stamp.UpToDate() && fs::exists(out)) continue;
        std::vector<uint8_t> data;
        if (!art::BuildSprite(r, folder, &data, &error)) {
            fprintf(stderr, "mkdata: %s: TEX %d: %s\n", manifestPath.c_str(), r.number, error.c_str());
            return false;
        }
        if (!WriteFileAtomic(out, data.data(), data.size())) return false;
        stamp.Commit();
        ++built;
        if (ctx.verbose) printf("mkdata: art: %s (%zu bytes)\n", out.c_str(), data.size());
    }
    if (ctx.verbose) printf("mkdata: art: %d of %zu pictures built\n", built, manifest.resources.size());
    return true;
}

Registrar art("art", 20, &RunArt);

} // namespace
} // namespace mkdata
