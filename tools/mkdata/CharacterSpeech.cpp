// The computer characters' lines in the speech step: each character's line
// file, data/speech/<key>.txt, spoken in its own voice into its own archive,
// every line with its lip-sync track; and how many of its lines exist.
#include "tools/mkdata/Speech.h"
#include "tools/mkdata/lines/CharacterLines.h"

#include <cctype>
#include <cstdio>
#include <map>

namespace mkdata {
namespace {

bool ReadAllCharacters(const Context& ctx, std::vector<speech::Line>& out) {
    std::map<std::string, std::string> pronunciations;
    bool ok = lines::ReadPronunciations(ctx.source / "speech" / "pronounce.txt", pronunciations);
    for (lines::CharacterLines& c : lines::CasinoCharacters()) {
        const fs::path file = ctx.source / "speech" / (c.voice + ".txt");
        const size_t first = out.size();
        ok = lines::ReadCharacterLines(file, c, out) && ok;
        // Said as the table spells it; only the lines it changes are spoken anew.
        for (size_t i = first; i < out.size(); ++i)
            out[i].text = lines::Pronounce(out[i].text, pronunciations);
        printf("mkdata: speech: %s has %d of its %d lines\n",
               c.archive.substr(0, c.archive.size() - 4).c_str(), c.given, c.possible);
    }
    return ok;
}

speech::SourceRegistrar characters("characters' lines", &ReadAllCharacters);
speech::TrackMakerRegistrar tracks(&lines::MakeLipSyncTrack);

} // namespace
} // namespace mkdata
