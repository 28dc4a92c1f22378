// The pictures of the shell's rooms made from templates (RoomArt.h): the win
// animations, the confetti and the intro movie's frames; and the rest of the
// movie file: its header and its soundtrack. Each picture's SVG texts are
// written into the build folder and rendered and encoded by the same code as
// the drawn pictures; a picture whose texts did not change since the last
// build is not rebuilt.
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/RoomArt.h"
#include "tools/mkdata/SoundSynth.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/MoviePlayer.h"
#include "zellib/platform/RiffWave.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace mkdata {
namespace {

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const ROOM_ART_RULES = "room art rules 1";

// The movie's header ("MOVI" 1) and soundtrack ("WAV " 1) beside its frames.
bool BuildMovieRest(const Context& ctx) {
    const fs::path folder = ctx.Staging(roomart::kMovieArchive);
    MovieHeader h;
    h.uVersion = MOVIE_VERSION;
    h.uFramesPerSecond = roomart::kMovieFramesPerSecond;
    h.uWidth = roomart::kMovieWidth;
    h.uHeight = roomart::kMovieHeight;
    h.uFrameCount = roomart::kMovieFrames;
    h.uFlags = MOVIE_FLAG_SOUNDTRACK;
    uint8_t header[MOVIE_HEADER_SIZE];
    WriteMovieHeader(h, header);
    if (!WriteFileAtomic(folder / "1.MOVI", header, sizeof header)) return false;

    const std::string recipe = roomart::IntroSoundtrackRecipe();
    const fs::path wave = folder / "1.WAV";
    Stamp stamp(ctx, "roomart/intro soundtrack");
    stamp.AddText(recipe);
    if (stamp.UpToDate() && fs::exists(wave)) return true;
    snd::Params params;
    std::istringstream words(recipe);
    for (std::string word; words >> word;) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos) params.Set(word.substr(0, eq), word.substr(eq + 1));
    }
    params.Set("rate", "22050");
    snd::Buffer b;
    std::string error;
    if (!snd::MakeEffect("tune", params, b, error)) {
        fprintf(stderr, "mkdata: room art: the intro's soundtrack: %s\n", error.c_str());
        return false;
    }
    // As long as the movie, with a short fade at the end.
    const size_t n = size_t(double(roomart::kMovieFrames) / roomart::kMovieFramesPerSecond * b.rate);
    std::vector<uint8_t> pcm(n * 4, 0);
    for (size_t i = 0; i < n && i < b.Size(); ++i) {
        const double fade = std::min(1.0, double(n - i) / (b.rate * 0.3));
        const int16_t l = int16_t(std::lround(std::clamp(b.left[i] * fade, -1.0, 1.0) * 32767));
        const int16_t r = int16_t(std::lround(std::clamp(b.right[i] * fade, -1.0, 1.0) * 32767));
        StoreLE16(pcm.data() + 4 * i, uint16_t(l));
        StoreLE16(pcm.data() + 4 * i + 2, uint16_t(r));
    }
    std::vector<uint8_t> bytes = RiffWave::Make(2, uint32_t(b.rate), 16, pcm.data(), pcm.size(), 0);
    if (!WriteFileAtomic(wave, bytes.data(), bytes.size())) return false;
    stamp.Commit();
    return true;
}

bool RunRoomArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, roomart::AllPictures(), "roomart", "room art",
                                           ROOM_ART_RULES) &&
           BuildMovieRest(ctx);
}

Registrar roomart("room art", 22, &RunRoomArt);

} // namespace
} // namespace mkdata
