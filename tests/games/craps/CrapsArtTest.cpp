// The craps table's printing as built into the casino's archive: its shaded
// boxes darken whatever felt the player chose without tinting it, so the horn
// and the buy boxes do not show green on a red or blue felt.
#include "data/DataIds.h"
#include "games/craps/CrapsLayout.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

TEST(CrapsArt, TheShadedBoxesOfThePrintingAreGrey) {
    const auto layout = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_CRAPS_LAYOUT);
    ASSERT_NE(layout, nullptr);
    // Screen points on the shading: inside the horn above and below its word,
    // and in the 4's and the 10's buy boxes beside theirs.
    const struct {
        const char* what;
        int x, y;
    } points[] = {{"horn, above", 65, 282}, {"horn, below", 65, 306}, {"buy 4", 87, 88}, {"buy 10", 362, 88}};
    for (const auto& p : points) {
        SCOPED_TRACE(p.what);
        uint32_t colour = 0;
        int kind = 0;
        layout->GetPixel(0, 0, p.x - CRAPS_FELT_X - layout->GetXOffset(0, 0),
                         p.y - CRAPS_FELT_Y - layout->GetYOffset(0, 0), &colour, &kind);
        // Shade the felt shows through, not the printing's opaque ink.
        ASSERT_GT(colour >> 24, 0x40u);
        ASSERT_LT(colour >> 24, 0xF0u);
        const int r = int(colour & 0xFF), g = int(colour >> 8 & 0xFF), b = int(colour >> 16 & 0xFF);
        EXPECT_LE(std::max({r, g, b}) - std::min({r, g, b}), 16) << r << " " << g << " " << b;
    }
}

} // namespace
