// Video poker's pictures, made from templates: the room behind the machine
// with the face of its screen, the cabinet round the screen with its control
// deck and bill slot, the pay table of every variant printed from the rules'
// own table, the highlights of the three pay-table layouts, the cards with
// the joker, the flip of a card, the wild deuces' overlay, the six buttons in
// their four looks, the bill slot's area and the credits going in. Every
// picture lies where the screen shows it: the views stand at (0, 0), the
// cards at their slots.
#include "data/DataIds.h"
#include "games/videopoker/VideoPokerDisplay.h"
#include "games/videopoker/VideoPokerPayTable.h"
#include "tools/mkdata/BaccaratArt.h"
#include "tools/mkdata/BlackjackArt.h"
#include "tools/mkdata/MachineArt.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <sstream>
#include <string>
#include <vector>

namespace mkdata::videopokerart {
namespace {

using blackjackart::Frames;
using blackjackart::OneCel;
using machineart::Rect;
using machineart::Text;
using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using namespace palette;

const char* const kArchive = "Dovra Casino 6.prf";

// The screen's window in the cabinet, centred on the cards' row.
constexpr Rect kScreen{124, 14, 482, 414};
// The pay table's panel: a title band, then the hands' rows.
constexpr Rect kPayTable{130, 18, 476, 206};
constexpr int kTitleH = 18;
constexpr int kNameW = 132;
// The cards: 50 x 70 with their tops at y 278, centred under the HELD labels
// (the card display's position plus 60).
constexpr int kCardDx = 35, kCardTop = 278;
constexpr int kCardViewY = 293, kFlipViewY = 280;
// The control deck under the screen and the bill slot in the right pilaster.
constexpr int kDeckTop = 416, kDeckBottom = 450;
constexpr Rect kBillSlot{488, 222, 518, 306};
constexpr Rect kButtonRow{124, kDeckTop + 3, 482, kDeckBottom - 2};

// The hands of each family, top award first.
const std::vector<const char*>& HandNames(int variant) {
    static const std::vector<const char*> kJacks = {"ROYAL FLUSH", "STRAIGHT FLUSH", "4 OF A KIND",
                                                    "FULL HOUSE",  "FLUSH",          "STRAIGHT",
                                                    "3 OF A KIND", "TWO PAIR",       "JACKS OR BETTER"};
    static const std::vector<const char*> kTens = {"ROYAL FLUSH", "STRAIGHT FLUSH", "4 OF A KIND",
                                                   "FULL HOUSE",  "FLUSH",          "STRAIGHT",
                                                   "3 OF A KIND", "TWO PAIR",       "TENS OR BETTER"};
    static const std::vector<const char*> kBonus = {
        "ROYAL FLUSH", "STRAIGHT FLUSH", "4 ACES",      "4 KINGS-JACKS", "4 2S THRU 10S",  "FULL HOUSE",
        "FLUSH",       "STRAIGHT",       "3 OF A KIND", "TWO PAIR",      "JACKS OR BETTER"};
    static const std::vector<const char*> kDeuces = {
        "NATURAL ROYAL", "4 DEUCES",   "WILD ROYAL", "5 OF A KIND", "STRAIGHT FLUSH",
        "4 OF A KIND",   "FULL HOUSE", "FLUSH",      "STRAIGHT",    "3 OF A KIND"};
    static const std::vector<const char*> kJoker = {
        "NATURAL ROYAL", "5 OF A KIND", "WILD ROYAL",  "STRAIGHT FLUSH", "4 OF A KIND",    "FULL HOUSE",
        "FLUSH",         "STRAIGHT",    "3 OF A KIND", "TWO PAIR",       "KINGS OR BETTER"};
    static const std::vector<const char*> kBoth = {
        "5 WILD CARDS", "NATURAL ROYAL", "4 DEUCES", "WILD ROYAL", "5 OF A KIND", "STRAIGHT FLUSH",
        "4 OF A KIND",  "FULL HOUSE",    "FLUSH",    "STRAIGHT",   "3 OF A KIND"};
    switch (variant) {
    case 0:
    case 1:
        return kJacks;
    case 2:
        return kBonus;
    case 3:
    case 4:
        return kTens;
    case 8:
    case 9:
        return kJoker;
    case 10:
        return kBoth;
    default:
        return kDeuces;
    }
}

// The variants' names on the pay table's band, as their menus name them.
const char* VariantTitle(int variant) {
    static const char* const kTitles[VP_NUM_VARIANTS] = {
        "JACKS OR BETTER 9/6", "JACKS OR BETTER 6/5", "BONUS JACKS",       "TENS OR BETTER 6/5",
        "TENS OR BETTER 9/6",  "DEUCES WILD 16/13",   "DEUCES WILD 15/11", "DEUCES WILD 10/8",
        "JOKER WILD",          "JOKER WILD TWO PAIR", "DEUCES AND JOKERS"};
    return kTitles[variant];
}

// The layout of a table of `rows` hands: where row r and coin column b lie.
struct Layout {
    int rows;
    double rowH;
    double Top(int r) const { return kPayTable.top + kTitleH + 2 + r * rowH; }
    static double ColumnLeft(int b) { return kPayTable.left + kNameW + (b - 1) * ColumnWidth(); }
    static double ColumnWidth() { return (kPayTable.right - kPayTable.left - kNameW) / 5.0; }
};
Layout LayoutFor(int rows) {
    const double h = kPayTable.bottom - kPayTable.top - kTitleH - 4;
    return Layout{rows, h / rows};
}

// ---------------------------------------------------------------- the room and the cabinet

std::string Background() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>"
      << svg::VerticalGradient("wall", {{"0", kNavyDeep}, {"0.7", kLacquer}, {"1", kWoodDeep}})
      << svg::VerticalGradient("screen", {{"0", kScreenDeep}, {"0.5", kScreenBlue}, {"1", kScreenDeep}})
      << "<pattern id=\"diamond\" width=\"24\" height=\"24\" patternUnits=\"userSpaceOnUse\">"
      << "<path d=\"M12 0 L24 12 L12 24 L0 12 Z\" fill=\"none\" stroke=\"" << kGoldDark
      << "\" stroke-width=\"0.6\" opacity=\"0.35\"/></pattern>"
      << "<pattern id=\"scan\" width=\"4\" height=\"3\" patternUnits=\"userSpaceOnUse\">"
      << "<rect width=\"4\" height=\"1\" fill=\"" << kBlack << "\" opacity=\"0.18\"/></pattern></defs>"
      << "<rect width=\"640\" height=\"480\" fill=\"url(#wall)\"/>"
      << "<rect width=\"640\" height=\"480\" fill=\"url(#diamond)\"/>"
      // The screen's face, seen through the cabinet's window.
      << Rect(kScreen).Svg("fill=\"url(#screen)\"")
      << Rect(kScreen).Svg("fill=\"url(#scan)\"")
      // The line under the pay table and the one over the meters.
      << "<rect x=\"" << kScreen.left + 8 << "\" y=\"209\" width=\"" << kScreen.Width() - 16
      << "\" height=\"1\" fill=\"" << kScreenGrid << "\"/>"
      << "<rect x=\"" << kScreen.left + 8 << "\" y=\"360\" width=\"" << kScreen.Width() - 16
      << "\" height=\"1\" fill=\"" << kScreenGrid << "\"/>"
      << Text(262, 234, 13, kGoldLight, "WIN", "bold", "DejaVu Sans", "start")
      << Text(201, 234, 10, kGoldLight, "A COIN", "bold", "DejaVu Sans", "start")
      // The meters' dark glass.
      << machineart::LedPanel(Rect{140, 366, 204, 412}) << machineart::LedPanel(Rect{300, 366, 474, 412})
      << machineart::LedPanel(Rect{292, 214, 386, 242})
      // The buttons' row on the deck, under the buttons.
      << kButtonRow.Svg("fill=\"" + std::string(kTrimBlack) + "\"") << "</svg>\n";
    return o.str();
}

std::string Cabinet() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>"
      << svg::VerticalGradient("body", {{"0", kLacquerLight}, {"0.25", kLacquer}, {"1", kTrimBlack}})
      << svg::VerticalGradient("deck", {{"0", kSlate}, {"1", kTrimBlack}})
      << svg::VerticalGradient("gold", {{"0", kGoldLight}, {"0.5", kGold}, {"1", kGoldDark}})
      << svg::VerticalGradient("slot", {{"0", kCharcoal}, {"1", kSlate}})
      // The windows: the body with the screen and the buttons' row cut out
      // (what shows through them lies in the room's picture, under the
      // screen's texts and the buttons).
      << "<mask id=\"window\"><rect width=\"640\" height=\"480\" fill=\"white\"/>"
      << Rect(kScreen).Svg("rx=\"6\" fill=\"black\"") << kButtonRow.Svg("rx=\"3\" fill=\"black\"")
      << "</mask></defs>"
      << "<g mask=\"url(#window)\">"
      << "<path d=\"M84 450 L84 24 Q84 0 108 0 L498 0 Q522 0 522 24 L522 450 Z\" fill=\"url(#body)\"/>"
      // The gold frame round the screen and the pilasters' inlays.
      << Rect(kScreen.Grown(5)).Svg("rx=\"9\" fill=\"url(#gold)\"")
      << Rect(kScreen.Grown(2)).Svg("rx=\"7\" fill=\"" + std::string(kTrimBlack) + "\"") << "</g>";
    // The pilasters: a row of lamps down the left one.
    for (int i = 0; i < 9; ++i)
        o << "<circle cx=\"104\" cy=\"" << 44 + 42 * i << "\" r=\"5\" fill=\"" << kGlow << "\" stroke=\""
          << kGoldDark << "\" stroke-width=\"1.5\"/>";
    o << Text(104, 400, 9, kGoldLight, "5", "bold") << Text(104, 411, 7, kGoldLight, "COINS", "bold");
    // The bill slot in the right pilaster, its lamp and its legend.
    o << Rect(kBillSlot.Grown(3)).Svg("rx=\"4\" fill=\"url(#gold)\"")
      << Rect(kBillSlot).Svg("rx=\"3\" fill=\"url(#slot)\"") << "<rect x=\"" << kBillSlot.left + 5
      << "\" y=\"" << kBillSlot.top + 10 << "\" width=\"" << kBillSlot.Width() - 10
      << "\" height=\"3\" fill=\"" << kBlack << "\"/>"
      << "<circle cx=\"503\" cy=\"292\" r=\"4\" fill=\"" << kSlate << "\" stroke=\"" << kGoldDark << "\"/>"
      << Text(503, 206, 8, kGoldLight, "INSERT", "bold") << Text(503, 216, 8, kGoldLight, "BILLS", "bold");
    // The control deck under the screen, round the buttons' row.
    o << "<g mask=\"url(#window)\"><rect x=\"84\" y=\"" << kDeckTop << "\" width=\"438\" height=\""
      << kDeckBottom - kDeckTop << "\" fill=\"url(#deck)\"/></g><rect x=\"84\" y=\"" << kDeckTop
      << "\" width=\"438\" height=\"2\" fill=\"" << kGold << "\"/></svg>\n";
    return o.str();
}

// ---------------------------------------------------------------- the pay tables

Picture PayTable(int variant) {
    const int rows = VideoPokerPayTable::GetCategoryCount(variant);
    const Layout l = LayoutFor(rows);
    const std::vector<const char*>& names = HandNames(variant);
    std::ostringstream o;
    o << SvgOpen(640, 480)
      << Rect(kPayTable).Svg("fill=\"" + std::string(kScreenDeep) + "\" opacity=\"0.55\"")
      << Rect(kPayTable).Svg("fill=\"none\" stroke=\"" + std::string(kGold) + "\" stroke-width=\"1.5\"")
      << "<rect x=\"" << kPayTable.left << "\" y=\"" << kPayTable.top << "\" width=\"" << kPayTable.Width()
      << "\" height=\"" << kTitleH << "\" fill=\"" << kRed << "\"/>"
      << Text(kPayTable.left + kPayTable.Width() / 2.0, kPayTable.top + 13.5, 12, kGoldLight,
              VariantTitle(variant), "bold");
    // The coin columns' lines.
    for (int b = 1; b <= 5; ++b)
        o << "<rect x=\"" << N(Layout::ColumnLeft(b)) << "\" y=\"" << kPayTable.top + kTitleH
          << "\" width=\"1\""
          << " height=\"" << kPayTable.Height() - kTitleH << "\" fill=\"" << kScreenGrid << "\"/>";
    const double size = l.rowH >= 17 ? 11.5 : 10.5;
    for (int c = 0; c < rows; ++c) {
        const double base = l.Top(c) + l.rowH / 2 + size * 0.36;
        o << Text(kPayTable.left + 6, base, size, kGoldLight, names[size_t(c)], "bold",
                  "DejaVu Sans Condensed", "start");
        for (int b = 1; b <= 5; ++b) {
            const int pay = VideoPokerPayTable::GetPayout(variant, c, b);
            o << Text(Layout::ColumnLeft(b) + Layout::ColumnWidth() - 5, base, size,
                      b == 5 && c == 0 ? kGlow : kCream, std::to_string(pay), "bold", "DejaVu Sans Condensed",
                      "end");
        }
    }
    o << "</svg>\n";
    return OneCel(GetVideoPokerPayTablePicture(variant), o.str(), true);
}

// A layout's highlights: cel b-1 the column of b coins, cel 6c+5 the row of
// hand c, cel 6c+5+b that hand's cell in the column of b coins. The rows are
// those of the variants that show the picture.
Picture Highlights(int number) {
    int rows = 0;
    for (int v = 0; v < VP_NUM_VARIANTS; ++v)
        if (GetVideoPokerHighlightPicture(v) == number) rows = VideoPokerPayTable::GetCategoryCount(v);
    const Layout l = LayoutFor(rows);
    const double top = l.Top(0) - 1, bottom = l.Top(rows) + 1, w = Layout::ColumnWidth();
    auto box = [](double x, double y, double bw, double bh, const char* fill, double opacity) {
        std::ostringstream o;
        o << "<rect x=\"" << N(x + 1) << "\" y=\"" << N(y) << "\" width=\"" << N(bw - 2) << "\" height=\""
          << N(bh) << "\" rx=\"2\" fill=\"" << fill << "\" fill-opacity=\"" << N(opacity) << "\" stroke=\""
          << kGlow << "\" stroke-width=\"1.5\"/>";
        return o.str();
    };
    std::vector<std::string> cels;
    for (int b = 1; b <= 5; ++b)
        cels.push_back(box(Layout::ColumnLeft(b), top, w, bottom - top, kRed, 0.35));
    for (int c = 0; c < rows; ++c) {
        cels.push_back(box(kPayTable.left + 1, l.Top(c), kNameW, l.rowH, kRed, 0.45));
        for (int b = 1; b <= 5; ++b)
            cels.push_back(box(Layout::ColumnLeft(b), l.Top(c), w, l.rowH, kRed, 0.6));
    }
    return Frames(number, cels);
}

// ---------------------------------------------------------------- cards

// A card drawn where its slot shows it: view (x, 293) puts its corner at (x + 35, 278).
constexpr int kCardOriginX = baccaratart::kPad - kCardDx;
constexpr int kCardOriginY = baccaratart::kPad + (kCardViewY - kCardTop);

std::string Joker() {
    using baccaratart::kCardH;
    using baccaratart::kCardW;
    std::ostringstream o;
    o << "<rect x=\"0\" y=\"0\" width=\"" << kCardW << "\" height=\"" << kCardH << "\" rx=\"5\" fill=\""
      << kCream << "\" stroke=\"" << kTextDisabled
      << "\" stroke-width=\"0.8\"/>"
      // A jester's cap of three points, each with its bell.
      << "<path d=\"M12 44 L9 22 L19 32 L25 16 L31 32 L41 22 L38 44 Z\" fill=\"" << kRed << "\" stroke=\""
      << kCharcoal << "\" stroke-width=\"0.8\"/>"
      << "<path d=\"M25 16 L31 32 L25 44 Z\" fill=\"" << kNavy << "\"/>"
      << "<circle cx=\"9\" cy=\"21\" r=\"2.4\" fill=\"" << kGold
      << "\"/><circle cx=\"25\" cy=\"15\" r=\"2.4\" fill=\"" << kGold
      << "\"/><circle cx=\"41\" cy=\"21\" r=\"2.4\" fill=\"" << kGold << "\"/>"
      << "<rect x=\"11\" y=\"44\" width=\"28\" height=\"5\" rx=\"2\" fill=\"" << kGold << "\"/>"
      << Text(25, 62, 9, kRed, "JOKER", "bold") << Text(7, 12, 9, kRed, "J", "bold");
    return o.str();
}

Picture Cards() {
    using baccaratart::kPad;
    const int cellW = baccaratart::kCardW + 2 * kPad, cellH = baccaratart::kCardH + 2 * kPad;
    std::ostringstream o;
    o << SvgOpen(cellW * 53, cellH) << baccaratart::CardDefs();
    for (int c = 0; c < 53; ++c)
        o << "<g transform=\"translate(" << c * cellW + kPad << " " << kPad << ")\" filter=\"url(#sh)\">"
          << (c == 52 ? Joker() : baccaratart::Card(c)) << "</g>";
    o << "</svg>\n";
    return machineart::Sheet(PIC_VP_CARDS, kArchive, o.str(), cellW, cellH, 53, true, kCardOriginX,
                             kCardOriginY);
}

// The card turning over, from its back to its edge; the face then shows.
Picture Flip() {
    using baccaratart::kCardH;
    using baccaratart::kCardW;
    using baccaratart::kPad;
    const int cellW = kCardW + 2 * kPad, cellH = kCardH + 2 * kPad;
    const double widths[] = {1.0, 0.8, 0.55, 0.3, 0.1};
    std::ostringstream o;
    o << SvgOpen(cellW * 5, cellH) << baccaratart::CardDefs();
    for (int i = 0; i < 5; ++i) {
        const double w = widths[i], dx = kCardW * (1 - w) / 2;
        o << "<g transform=\"translate(" << N(i * cellW + kPad + dx) << " " << kPad << ") scale(" << N(w)
          << " 1)\">" << baccaratart::Card(53) << "</g>";
    }
    o << "</svg>\n";
    return machineart::Sheet(PIC_VP_FLIP, kArchive, o.str(), cellW, cellH, 5, true, kCardOriginX,
                             baccaratart::kPad + (kFlipViewY - kCardTop));
}

// The tag on a wild deuce: in the face's empty top right corner, clear of
// the corner indexes, the pip and the rank under it.
Picture Wild() {
    using baccaratart::kCardW;
    using baccaratart::kPad;
    std::ostringstream o;
    o << SvgOpen(kCardW + 2 * kPad, baccaratart::kCardH + 2 * kPad) << "<g transform=\"translate(" << kPad
      << " " << kPad << ")\">"
      << "<rect x=\"15\" y=\"4\" width=\"31\" height=\"13\" rx=\"2\" fill=\"" << kGold << "\" stroke=\""
      << kGoldDark << "\"/>" << Text(30.5, 14.5, 10, kRed, "WILD", "bold") << "</g></svg>\n";
    return OneCel(PIC_VP_WILD, o.str(), true, kCardOriginX, kCardOriginY);
}

// ---------------------------------------------------------------- buttons and the bill slot

// The six buttons along the deck: by command 0 bet max, 1 bet one, 2 release
// all, 3 hold all, 4 deal or draw, 5 cash out.
Picture Button(int command) {
    static const char* const kLabels[6][2] = {{"BET", "MAX"},  {"BET", "ONE"},   {"RELEASE", "ALL"},
                                              {"HOLD", "ALL"}, {"DEAL", "DRAW"}, {"CASH", "OUT"}};
    // Left to right: cash out, bet one, bet max, hold all, release all, deal or draw.
    static const int kSlot[6] = {2, 1, 4, 3, 5, 0};
    const Rect r{double(128 + 59 * kSlot[command]), double(kDeckTop + 5),
                 double(128 + 59 * kSlot[command] + 55), double(kDeckBottom - 4)};
    const char* face = command == 4 ? kRed : command == 5 ? kGoldDark : kNavy;
    return Frames(PIC_VP_BUTTONS + command,
                  machineart::DeckButtonLooks(r, face, kLabels[command][0], kLabels[command][1]));
}

// The bill slot's area: taken by the invisible buy button.
Picture BuyCredits() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << Rect(kBillSlot.Grown(3)).Svg("fill=\"" + std::string(kBlack) + "\"")
      << "</svg>\n";
    return OneCel(PIC_VP_BUY_CREDITS, o.str(), true);
}

// A bill sliding into the slot, then the slot's lamp lit.
Picture CreditsAdded() {
    std::vector<std::string> cels;
    for (int i = 0; i < 8; ++i) {
        std::ostringstream o;
        const double y = kBillSlot.top + 11 - 30 + 4.5 * i;
        if (i < 7)
            o << "<rect x=\"" << kBillSlot.left + 4 << "\" y=\"" << N(y) << "\" width=\""
              << kBillSlot.Width() - 8 << "\" height=\"" << N(std::max(0.0, kBillSlot.top + 11 - y))
              << "\" fill=\"" << kBill << "\" stroke=\"" << kBillInk << "\" stroke-width=\"0.8\"/>";
        o << "<circle cx=\"503\" cy=\"292\" r=\"4\" fill=\"" << kLampGreen << "\"/>"
          << "<circle cx=\"503\" cy=\"292\" r=\"7\" fill=\"" << kLampGreen << "\" opacity=\"0.3\"/>";
        cels.push_back(o.str());
    }
    return Frames(PIC_VP_CREDITS_ADDED, cels);
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all = {
        OneCel(PIC_VP_BACKGROUND, Background(), false),
        OneCel(PIC_VP_CABINET, Cabinet(), true),
        Highlights(PIC_VP_HIGHLIGHT_NINE),
        Highlights(PIC_VP_HIGHLIGHT_TEN),
        Highlights(PIC_VP_HIGHLIGHT_ELEVEN),
        Cards(),
        Flip(),
        Wild(),
        BuyCredits(),
        CreditsAdded(),
    };
    for (int v = 0; v < VP_NUM_VARIANTS; ++v)
        all.push_back(PayTable(v));
    for (int c = 0; c < 6; ++c)
        all.push_back(Button(c));
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const VIDEO_POKER_ART_RULES = "video poker art rules 1";

bool RunVideoPokerArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "videopokerart", "video poker art",
                                           VIDEO_POKER_ART_RULES);
}

Registrar videopokerart("video poker art", 24, &RunVideoPokerArt);

} // namespace
} // namespace mkdata::videopokerart
