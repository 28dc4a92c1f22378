// Movie files as the intro's player opens them: an archive with a header, the
// frames and a soundtrack. The header alone is read too. Whatever the bytes,
// an opened movie has a sane size and length and closes cleanly.
#include "fuzz/support/FuzzSupport.h"
#include "zellib/platform/MoviePlayer.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MovieHeader header;
    if (ParseMovieHeader(data, size, &header)) {
        ZEL_FUZZ_CHECK(header.uFramesPerSecond >= 1 && header.uFramesPerSecond <= 60);
        ZEL_FUZZ_CHECK(header.uWidth >= 1 && header.uWidth <= 640 && header.uHeight >= 1 &&
                       header.uHeight <= 480);
    }
    static const std::string path = zelfuzz::ScratchPath("in.dmv");
    zelfuzz::WriteFile(path, data, size);
    MoviePlayer movie;
    if (movie.Open(path.c_str())) {
        ZEL_FUZZ_CHECK(movie.GetLength() >= 1);
        ZEL_FUZZ_CHECK(movie.GetNaturalWidth() >= 1 && movie.GetNaturalWidth() <= 640);
        ZEL_FUZZ_CHECK(movie.GetNaturalHeight() >= 1 && movie.GetNaturalHeight() <= 480);
        ZEL_FUZZ_CHECK(movie.GetMode() == MoviePlayer::MODE_STOP);
        movie.Play();
        ZEL_FUZZ_CHECK(movie.GetPosition() <= movie.GetLength());
        movie.Update();
    }
    movie.Close();
    ZEL_FUZZ_CHECK(!movie.IsOpen());
    return 0;
}
