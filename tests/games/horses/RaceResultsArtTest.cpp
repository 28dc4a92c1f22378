// The track's pictures as built into its archive: each horse's name and silks
// lie inside the results' rosette's white disc, none of their ink on the
// coloured ring round it; the standings board's place numbers keep off its
// frame, and the photo finish leaves the corner the board stands in empty.
#include "data/DataIds.h"
#include "games/horses/HorseRacingState.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

TEST(RaceResultsArt, TheStandingsPlaceNumbersLieOnTheFeltClearOfTheFrame) {
    const auto back = zeltest::LoadBuiltPicture("race.prf", PIC_RACE_BACKDROP);
    const auto tags = zeltest::LoadBuiltPicture("race.prf", PIC_RACE_TAGS);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(tags, nullptr);
    auto pixel = [&back](int x, int y) {
        uint32_t colour = 0;
        int kind = 0;
        back->GetPixel(0, 0, x, y, &colour, &kind);
        return colour;
    };
    auto channel = [](uint32_t colour, int i) { return int(colour >> (8 * i) & 0xFF); };
    // The numbers' light gold ink; the frame's brass is darker.
    auto ink = [&](uint32_t c) { return c >> 24 == 0xFF && channel(c, 0) > 200 && channel(c, 1) > 170; };
    // The tag of place p stands at (0, 20 p) and hides the board under it; left
    // of it the board's frame and, on its felt, the place number. On the row
    // above the first tag, the frame is whatever is not felt.
    const int left = tags->GetXOffset(0, 0), top = tags->GetYOffset(0, 0),
              right = left + tags->GetWidth(0, 0);
    const uint32_t felt = pixel(left - 1, top - 1);
    auto frame = [&](int x) {
        const uint32_t c = pixel(x, top - 1);
        for (int i = 0; i < 4; ++i)
            if (std::abs(channel(c, i) - channel(felt, i)) > 24) return true;
        return false;
    };
    for (int place = 0; place < RACE_HORSES; ++place) {
        std::string shown, astray;
        for (int y = top + 20 * place; y < top + 20 * place + tags->GetHeight(0, 0); ++y)
            for (int x = 0; x < right; ++x) {
                if (!ink(pixel(x, y))) continue;
                shown = "yes";
                if ((x >= left || frame(x)) && astray.empty())
                    astray = std::to_string(x) + ", " + std::to_string(y);
            }
        EXPECT_EQ(shown, "yes") << "place " << place + 1;
        EXPECT_EQ(astray, "") << "place " << place + 1;
    }
}

TEST(RaceResultsArt, ThePhotoLeavesTheStandingsBoardsCornerEmpty) {
    // The board stays up over the photo: under it the photo shows only its
    // plain ground, and the photo's own marks keep out of it.
    const auto board = zeltest::LoadBuiltPicture("race.prf", PIC_RACE_BACKDROP);
    const auto photo = zeltest::LoadBuiltPicture("race.prf", PIC_RACE_PHOTO);
    const auto marks = zeltest::LoadBuiltPicture("race.prf", PIC_RACE_OVERLAY_PHOTO);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(photo, nullptr);
    ASSERT_NE(marks, nullptr);
    auto at = [](const TSprite& s, int x, int y) {
        uint32_t colour = 0;
        int kind = 0;
        s.GetPixel(0, 0, x - s.GetXOffset(0, 0), y - s.GetYOffset(0, 0), &colour, &kind);
        return colour;
    };
    int right = 0, bottom = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (at(*board, x, y) >> 24 != 0) {
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    ASSERT_GT(right, 100);
    ASSERT_GT(bottom, 100);
    // The ground is one colour, give or take the sprite builder's dither.
    const uint32_t ground = at(*photo, 0, 0);
    auto plain = [ground](uint32_t c) {
        for (int i = 0; i < 4; ++i)
            if (std::abs(int(c >> (8 * i) & 0xFF) - int(ground >> (8 * i) & 0xFF)) > 24) return false;
        return true;
    };
    std::string printed, marked;
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < right; ++x) {
            if (printed.empty() && !plain(at(*photo, x, y)))
                printed = std::to_string(x) + ", " + std::to_string(y);
            if (marked.empty() && at(*marks, x, y) >> 24 != 0)
                marked = std::to_string(x) + ", " + std::to_string(y);
        }
    EXPECT_EQ(printed, "");
    EXPECT_EQ(marked, "");
}

} // namespace
