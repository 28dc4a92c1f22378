// The slot hall's pictures as built into the casino's archive: every symbol,
// its name and its slide arrow included, lies on the cream of its reel strip,
// clear of the strip's chrome edges, so that no name is cut or runs onto its
// neighbour; a pay-table row that wants a symbol on the first two reels shows
// it twice, not as the row that wants it on the first reel only; every pay
// keeps to its own column of the table, and the golden sevens of the top
// award show their gold there however small the row. No two symbols of a
// machine share an outline, the bars fill their pay-table places, and a
// machine's name keeps inside its glass's frame.
#include "data/DataIds.h"
#include "games/slots/SlotMachines.h"
#include "games/slots/SlotPayTable.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(SlotMachineArt, EverySymbolKeepsToTheCreamOfItsStrip) {
    // The strip is 70 pixels wide with a chrome edge of 4 on each side.
    const int kStrip = 70, kEdge = 4;
    std::set<int32_t> seen;
    for (int index = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(index); ++index) {
        const int32_t number = d->screen.symbols;
        if (!seen.insert(number).second) continue;
        SCOPED_TRACE("machine " + std::to_string(d->id) + ", picture " + std::to_string(number));
        const auto symbols = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", number);
        ASSERT_NE(symbols, nullptr);
        for (int cel = 0; cel < symbols->GetNumCels(0); ++cel) {
            ASSERT_EQ(symbols->GetWidth(0, cel), kStrip) << cel;
            std::string stray;
            for (int y = 0; y < symbols->GetHeight(0, cel) && stray.empty(); ++y)
                for (int x = 0; x < kStrip && stray.empty(); ++x) {
                    if (x >= kEdge && x < kStrip - kEdge) continue;
                    uint32_t colour = 0;
                    int kind = 0;
                    symbols->GetPixel(0, cel, x, y, &colour, &kind);
                    if (colour >> 24 >= 0x40) stray = std::to_string(x) + ", " + std::to_string(y);
                }
            EXPECT_EQ(stray, "") << "cel " << cel << " has ink on the strip's edge";
        }
    }
}

// The pairs of a picture's cels whose outlines (their opaque pixels above a
// foot of `footRoom` rows) differ in less than a sixth of the pixels either
// covers; the cels `skip` names are left out.
std::vector<std::string> SharedOutlines(const TSprite& picture, int footRoom,
                                        const std::function<bool(int)>& skip) {
    std::vector<std::vector<bool>> masks;
    for (int cel = 0; cel < picture.GetNumCels(0); ++cel) {
        std::vector<bool> mask;
        for (int y = 0; y < picture.GetHeight(0, cel) - footRoom; ++y)
            for (int x = 0; x < picture.GetWidth(0, cel); ++x) {
                uint32_t colour = 0;
                int kind = 0;
                picture.GetPixel(0, cel, x, y, &colour, &kind);
                mask.push_back(colour >> 24 >= 0x80);
            }
        masks.push_back(mask);
    }
    std::vector<std::string> shared;
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b) {
            if (skip(int(a)) || skip(int(b)) || masks[a].size() != masks[b].size()) continue;
            int either = 0, one = 0;
            for (size_t i = 0; i < masks[a].size(); ++i) {
                either += masks[a][i] || masks[b][i];
                one += masks[a][i] != masks[b][i];
            }
            if (one < either / 6) shared.push_back(std::to_string(a) + " and " + std::to_string(b));
        }
    return shared;
}

// Two symbols of a machine never differ by colour alone: their outlines
// differ in a good share of the pixels either covers. A sliding symbol is its
// base with an arrow, and is left out; so is the name along a cel's foot.
TEST(SlotMachineArt, EverySymbolOfAMachineHasAnOutlineOfItsOwn) {
    std::set<int32_t> seen;
    for (int index = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(index); ++index) {
        if (!seen.insert(d->screen.symbols).second) continue;
        SCOPED_TRACE("machine " + std::to_string(d->id));
        const auto symbols = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", d->screen.symbols);
        ASSERT_NE(symbols, nullptr);
        auto isShift = [&](int cel) {
            for (int i = 0; i < d->shiftCount; ++i)
                if (d->shifts[i].symbol == cel) return true;
            return false;
        };
        EXPECT_EQ(SharedOutlines(*symbols, 12, isShift), std::vector<std::string>{});
    }
}

// The Sultan's Treasure machine's gems are cut apart: the diamond, ruby,
// emerald and sapphire, like its other symbols, each have an outline of their own.
TEST(SlotMachineArt, TheSultansGemsHaveOutlinesOfTheirOwn) {
    const auto icons = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_SULTAN_ICONS);
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(SharedOutlines(*icons, 0, [](int) { return false; }), std::vector<std::string>{});
}

// The pay table's box on a machine's glass (screen coordinates), and the y at which the glass stands.
struct PayBox {
    double left, top, right, bottom;
    int y0;
};
PayBox PayBoxOf(const SlotMachineDescription& d) {
    if (d.progressive && !d.largeFormat) return {192, 96, 438, 204, 10};
    // Several lines' table is shorter, over their taller reel window.
    if (d.largeFormat) return {140, 80, 500, d.lines > 1 ? 220.0 : 232.0, 0};
    return {156, 62, 438, 204, 10};
}

// A machine's name, in its light ink, keeps inside the gold frame of the
// glass (screen coordinates; the glass stands at y0).
TEST(SlotMachineArt, EveryNameKeepsInsideTheGlasssFrame) {
    for (int index = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(index); ++index) {
        if (d->progressive && !d->largeFormat) continue; // its name stands small beside the scroller
        SCOPED_TRACE("machine " + std::to_string(d->id));
        // The front's sides, the frame 3 pixels wide over each, and the name band's rows.
        const int left = d->largeFormat ? 128 : 148, right = d->largeFormat ? 512 : 446;
        const int top = d->largeFormat ? 44 : 24, bottom = d->largeFormat ? 76 : 58,
                  y0 = d->largeFormat ? 0 : 10;
        const auto glass = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", d->screen.glass);
        ASSERT_NE(glass, nullptr);
        int first = 1000, last = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = left - 4; x <= right + 4; ++x) {
                uint32_t colour = 0;
                int kind = 0;
                glass->GetPixel(0, 0, x - glass->GetXOffset(0, 0), y - y0 - glass->GetYOffset(0, 0), &colour,
                                &kind);
                const double light =
                    0.299 * (colour & 0xFF) + 0.587 * (colour >> 8 & 0xFF) + 0.114 * (colour >> 16 & 0xFF);
                if (colour >> 24 < 0x80 || light < 190) continue;
                first = std::min(first, x), last = std::max(last, x);
            }
        EXPECT_LT(first, last) << "no name";
        EXPECT_GE(first, left + 2) << "the name runs onto the frame's left side";
        EXPECT_LE(last, right - 2) << "the name runs onto the frame's right side";
    }
}

// Nothing of a pay table is printed left of its box, between the glass's
// frame and the table's own gold edge.
TEST(SlotMachineArt, EveryPayTableKeepsToItsBox) {
    for (int index = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(index); ++index) {
        if (d->progressive && !d->largeFormat) continue; // its coin lamps stand left of the table
        SCOPED_TRACE("machine " + std::to_string(d->id));
        const PayBox box = PayBoxOf(*d);
        const int frame = d->largeFormat ? 128 : 148;
        const auto glass = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", d->screen.glass);
        ASSERT_NE(glass, nullptr);
        std::string lit;
        for (int y = int(box.top); y < int(box.bottom) && lit.empty(); ++y)
            for (int x = frame + 3; x < int(box.left) - 1 && lit.empty(); ++x) {
                uint32_t colour = 0;
                int kind = 0;
                glass->GetPixel(0, 0, x - glass->GetXOffset(0, 0), y - box.y0 - glass->GetYOffset(0, 0),
                                &colour, &kind);
                const double light =
                    0.299 * (colour & 0xFF) + 0.587 * (colour >> 8 & 0xFF) + 0.114 * (colour >> 16 & 0xFF);
                if (light > 120) lit = std::to_string(x) + ", " + std::to_string(y);
            }
        EXPECT_EQ(lit, "") << "printing left of the pay table";
    }
}

TEST(SlotMachineArt, EveryPayKeepsToItsColumn) {
    for (int index = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(index); ++index) {
        SCOPED_TRACE("machine " + std::to_string(d->id));
        const PayBox box = PayBoxOf(*d);
        const int coins = std::max(1, d->tables.rows);
        const double nameW = (box.right - box.left) * (coins > 3 ? 0.5 : 0.56);
        const double columnW = (box.right - box.left - nameW) / coins;
        const auto glass = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", d->screen.glass);
        ASSERT_NE(glass, nullptr);
        // The rule between two columns is dark; a pay that runs over it lights it with its cream.
        for (int c = 1; c < coins; ++c) {
            const int x = int(box.left + nameW + c * columnW);
            std::string lit;
            for (int y = int(box.top) + 2; y < int(box.bottom) - 2 && lit.empty(); ++y) {
                uint32_t colour = 0;
                int kind = 0;
                glass->GetPixel(0, 0, x - glass->GetXOffset(0, 0), y - box.y0 - glass->GetYOffset(0, 0),
                                &colour, &kind);
                int least = 255;
                for (int k = 0; k < 3; ++k)
                    least = std::min(least, int(colour >> (8 * k) & 0xFF));
                if (least > 150) lit = std::to_string(x) + ", " + std::to_string(y);
            }
            EXPECT_EQ(lit, "") << "a pay runs over the rule before column " << c;
        }
    }
}

TEST(SlotMachineArt, TheTopAwardsSevensShowTheirGoldInThePayTable) {
    int machines = 0;
    for (int index = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(index); ++index) {
        if (!d->progressive || d->largeFormat) continue;
        ++machines;
        SCOPED_TRACE("machine " + std::to_string(d->id));
        const PayBox box = PayBoxOf(*d);
        const auto glass = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", d->screen.glass);
        ASSERT_NE(glass, nullptr);
        // The top row's first place: a 7 in the gold of the top award (#d4a637), outlined in black.
        int gold = 0, inked = 0;
        for (int y = int(box.top) + 1; y < int(box.top) + 15; ++y)
            for (int x = int(box.left) + 4; x < int(box.left) + 18; ++x) {
                uint32_t colour = 0;
                int kind = 0;
                glass->GetPixel(0, 0, x - glass->GetXOffset(0, 0), y - box.y0 - glass->GetYOffset(0, 0),
                                &colour, &kind);
                const int r = int(colour & 0xFF), g = int(colour >> 8 & 0xFF), b = int(colour >> 16 & 0xFF);
                if (std::abs(r - 0xd4) < 40 && std::abs(g - 0xa6) < 40 && std::abs(b - 0x37) < 50) ++gold;
                if (std::max({r, g, b}) < 40) ++inked;
            }
        EXPECT_GT(gold, inked) << gold << " gold, " << inked << " black";
    }
    EXPECT_GT(machines, 0);
}

// Spoke and Seven's bars (symbols 4 to 6: triple, double, single) fill the
// first place of their pay-table rows, edge to edge, and show on the dark
// glass; in a row that lists several combinations the places may be a little
// smaller.
TEST(SlotMachineArt, BarsFillTheirPlacesInThePayTable) {
    const SlotMachineDescription* d = FindSlotMachineDescription(15);
    ASSERT_NE(d, nullptr);
    const SlotPayTable table = BuildSlotPayTable(*d);
    const PayBox box = PayBoxOf(*d);
    const double rowH = (box.bottom - box.top) / double(table.bands.size());
    const int size = int(std::min(rowH - 1, 22.0));
    const auto glass = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", d->screen.glass);
    ASSERT_NE(glass, nullptr);
    auto pixel = [&](int x, int y) {
        uint32_t colour = 0;
        int kind = 0;
        glass->GetPixel(0, 0, x - glass->GetXOffset(0, 0), y - box.y0 - glass->GetYOffset(0, 0), &colour,
                        &kind);
        return colour;
    };
    int bars = 0;
    for (size_t row = 0; row < table.bands.size(); ++row) {
        if (table.bands[row].combinations.empty()) continue;
        const CombinationRecord* first = table.bands[row].combinations.front();
        if (first->kind != 1 || first->symbols[0] < 4 || first->symbols[0] > 6) continue;
        ++bars;
        SCOPED_TRACE("row " + std::to_string(row));
        const int crowded = table.bands[row].combinations.size() > 1 ? 85 : 90;
        const int left = int(box.left + 4), top = int(box.top + row * rowH + (rowH - size) / 2);
        // What differs from the glass beside the place is the bars' ink.
        const uint32_t glassColour = pixel(left - 2, top + size / 2);
        int x0 = 1000, x1 = -1, y0 = 1000, y1 = -1;
        for (int y = top - 1; y <= top + size; ++y)
            for (int x = left - 1; x <= left + size; ++x) {
                const uint32_t c = pixel(x, y);
                int most = 0;
                for (int k = 0; k < 3; ++k)
                    most = std::max(most,
                                    std::abs(int(c >> (8 * k) & 0xFF) - int(glassColour >> (8 * k) & 0xFF)));
                if (most <= 50) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        EXPECT_GE((x1 - x0 + 1) * 100, size * crowded) << "the bars are too narrow for their place";
        EXPECT_GE((y1 - y0 + 1) * 200, size * crowded) << "the bars are too low for their place";
    }
    EXPECT_GT(bars, 0);
}

TEST(SlotMachineArt, ARowOfTwoOfASymbolShowsItTwice) {
    int rowsSeen = 0;
    for (int index = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(index); ++index) {
        if (d->lines != 1) continue;
        SCOPED_TRACE("machine " + std::to_string(d->id));
        const SlotPayTable table = BuildSlotPayTable(*d);
        const PayBox box = PayBoxOf(*d);
        const double left = box.left, top = box.top, bottom = box.bottom;
        const int y0 = box.y0;
        const double rowH = (bottom - top) / double(table.bands.size());
        const double size = std::min(rowH - 1, 22.0);
        const auto glass = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", d->screen.glass);
        ASSERT_NE(glass, nullptr);
        // How far the second place's picture differs from the first's: the
        // share of its pixels that another symbol or a word changes outright.
        auto unlike = [&](int row) {
            int differ = 0, all = 0;
            const int rowTop = int(top + row * rowH + (rowH - size) / 2);
            for (int y = 0; y < int(size); ++y)
                for (int x = 0; x < int(size); ++x) {
                    uint32_t a = 0, b = 0;
                    int kind = 0;
                    const int px = int(left + 4) + x, py = rowTop - y0 + y;
                    glass->GetPixel(0, 0, px - glass->GetXOffset(0, 0), py - glass->GetYOffset(0, 0), &a,
                                    &kind);
                    glass->GetPixel(0, 0, px + int(size + 3) - glass->GetXOffset(0, 0),
                                    py - glass->GetYOffset(0, 0), &b, &kind);
                    int most = 0;
                    for (int c = 0; c < 3; ++c)
                        most = std::max(most, std::abs(int(a >> (8 * c) & 0xFF) - int(b >> (8 * c) & 0xFF)));
                    differ += most > 80;
                    ++all;
                }
            return double(differ) / all;
        };
        for (size_t row = 0; row < table.bands.size(); ++row) {
            const std::vector<const CombinationRecord*>& shown = table.bands[row].combinations;
            if (shown.size() != 1 || shown.front()->kind != 11) continue;
            ++rowsSeen;
            EXPECT_LT(unlike(int(row)), 0.2) << "row " << row << " shows its symbol once";
        }
    }
    EXPECT_GT(rowsSeen, 0);
}

// The markers a win lights stand on the row that lists its combination: on one
// line the row marker's cel of a pay column, on several the cell marker's cel
// of a display row (the classic progressive machine's from cel 1).
TEST(SlotMachineArt, EveryWinMarkerLightsTheRowOfItsCombinations) {
    int checked = 0;
    for (int index = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(index); ++index) {
        if (d->id == 13) continue; // its own cel map, by coins
        SCOPED_TRACE("machine " + std::to_string(d->id));
        const SlotPayTable table = BuildSlotPayTable(*d);
        const PayBox box = PayBoxOf(*d);
        const double rowH = (box.bottom - box.top) / double(table.bands.size());
        const bool oneLine = d->lines == 1;
        const auto marker = zeltest::LoadBuiltPicture("Dovra Casino 6.prf",
                                                      oneLine ? d->screen.rowMarker : d->screen.cellMarker);
        ASSERT_NE(marker, nullptr);
        for (size_t row = 0; row < table.bands.size(); ++row) {
            const SlotPayBand& band = table.bands[row];
            if (band.use != SlotPayBand::Use::Marked || band.key < 0) continue;
            const int cel = band.key + (d->progressive && !d->largeFormat ? 1 : 0);
            ASSERT_LT(cel, marker->GetNumCels(0));
            // The marker's ink, top to bottom, in screen rows.
            int top = 1000, bottom = -1;
            for (int y = 0; y < marker->GetHeight(0, cel); ++y)
                for (int x = 0; x < marker->GetWidth(0, cel); ++x) {
                    uint32_t colour = 0;
                    int kind = 0;
                    marker->GetPixel(0, cel, x, y, &colour, &kind);
                    if (colour >> 24 < 0x40) continue;
                    const int screenY = y + marker->GetYOffset(0, cel) + box.y0;
                    top = std::min(top, screenY), bottom = std::max(bottom, screenY);
                }
            const double bandTop = box.top + row * rowH, bandBottom = bandTop + rowH;
            EXPECT_GE(top, int(bandTop) - 1) << "cel " << cel;
            EXPECT_LE(bottom, int(bandBottom) + 2) << "cel " << cel;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
