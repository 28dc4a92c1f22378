// The results' rosettes as built into the track's archive: each horse's name
// and silks lie inside the rosette's white disc, none of their ink on the
// coloured ring round it.
#include "data/DataIds.h"
#include "games/horses/HorseRacingState.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

TEST(RaceResultsArt, EveryRosettesInkStaysOnItsDisc) {
    // The rosettes' ring radii, winner to third; the disc is 9 pixels inside,
    // and each rosette is centred across its cel, its ring 4 pixels from the top.
    const double ring[3] = {58, 46, 46};
    for (int place = 0; place < 3; ++place) {
        const int32_t number = PIC_RACE_BANNER_FIRST + place;
        const auto bytes =
            zeltest::ReadFileBytes(zeltest::StagingDir() / "race.prf" / (std::to_string(number) + ".TEX"));
        ASSERT_FALSE(bytes.empty()) << number;
        TSprite banner(kResTEX, number, bytes.data(), uint32_t(bytes.size()), nullptr);
        ASSERT_EQ(banner.GetNumCels(0), RACE_HORSES);
        for (int cel = 0; cel < RACE_HORSES; ++cel) {
            SCOPED_TRACE("place " + std::to_string(place) + ", cel " + std::to_string(cel));
            const double cx = banner.GetWidth(0, cel) / 2.0, cy = ring[place] + 4, disc = ring[place] - 9;
            std::string stray;
            for (int y = 0; y < banner.GetHeight(0, cel) && stray.empty(); ++y)
                for (int x = 0; x < banner.GetWidth(0, cel) && stray.empty(); ++x) {
                    uint32_t colour = 0;
                    int kind = 0;
                    banner.GetPixel(0, cel, x, y, &colour, &kind);
                    // Opaque dark ink; the shadow round the rosette is see-through.
                    const int r = int(colour & 0xFF), g = int(colour >> 8 & 0xFF),
                              b = int(colour >> 16 & 0xFF);
                    if (colour >> 24 != 0xFF || std::max({r, g, b}) >= 100) continue;
                    if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) > disc + 1)
                        stray = std::to_string(x) + ", " + std::to_string(y);
                }
            EXPECT_EQ(stray, "") << "ink on the ring";
        }
    }
}

} // namespace
