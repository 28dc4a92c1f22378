// The poker table's pictures, made from templates, in the poker room's
// archive: the table's layout over the player's felt (the rail, the eight
// seat places, the pot's ring and the board's place), the cards, the pot's
// chips, the dealer button, the balloons beside the seats with their win
// markers and card tags, the split marker and the discard badge, and the
// backgrounds of the turn, draw and deal boxes with their Cancel and Help
// buttons.
#include "data/DataIds.h"
#include "tools/mkdata/CasinoArt.h"
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <sstream>
#include <string>
#include <vector>

namespace mkdata::pokerart {

using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using namespace palette;

namespace {

const char* const kArchive = "poker.prf";

// The seats' places on the screen (the character's corner), the board first
// (seat -1), then seats 0 to 7; the characters are 100 x 84 with their name
// plaque (132 x 52) 19 pixels to the left and 74 below.
struct Place {
    int x, y;
};
const Place kSeats[9] = {{119, 213}, {14, 30},   {218, 30}, {530, 30}, {530, 170},
                         {530, 310}, {321, 310}, {14, 310}, {14, 170}};

// The pot's ring round the board and the pot's chips.
constexpr double kPotCx = 322, kPotCy = 238, kPotRx = 150, kPotRy = 78;

std::string Shadow(const char* id, double blur) {
    std::ostringstream o;
    o << "<filter id=\"" << id << "\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\">"
      << "<feGaussianBlur in=\"SourceAlpha\" stdDeviation=\"" << N(blur)
      << "\"/><feOffset dx=\"2\" dy=\"2\"/>"
      << "<feComponentTransfer><feFuncA type=\"linear\" slope=\"0.55\"/></feComponentTransfer>"
      << "<feMerge><feMergeNode/><feMergeNode in=\"SourceGraphic\"/></feMerge></filter>";
    return o.str();
}

std::string Text(double x, double y, double size, const char* fill, const std::string& text,
                 const char* family = "DejaVu Sans", const char* anchor = "middle") {
    std::ostringstream o;
    o << "<text x=\"" << N(x) << "\" y=\"" << N(y) << "\" font-family=\"" << family
      << "\" font-weight=\"bold\" font-size=\"" << N(size) << "\" text-anchor=\"" << anchor << "\" fill=\""
      << fill << "\">" << text << "</text>";
    return o.str();
}

// ---------------------------------------------------------------- the table

// 101020: the rail round the screen's edge, a cushioned place under each
// seat's character and plaque, the double gold ring of the pot with the
// room's name, and the board's place; the felt stays open.
Picture Layout() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>"
      << svg::VerticalGradient("rail", {{"0", kWoodHighlight}, {"0.45", kWood}, {"1", kWoodDark}})
      << "<radialGradient id=\"pad\" cx=\"0.5\" cy=\"0.45\" r=\"0.7\"><stop offset=\"0\" stop-color=\""
      << kFeltLight << "\" stop-opacity=\"0.35\"/><stop offset=\"1\" stop-color=\"" << kFeltShade
      << "\" stop-opacity=\"0.75\"/></radialGradient>" << Shadow("sh", 2) << "</defs>";
    // The rail: a wooden frame with rounded inner corners and a gold bead inside it.
    o << "<path fill-rule=\"evenodd\" fill=\"url(#rail)\" stroke=\"" << kWoodEdge
      << "\" stroke-width=\"1\" d=\"M0 0 H640 V480 H0 Z M12 40 Q12 12 40 12 H600 Q628 12 628 40 V452 H12 "
         "Z\"/>";
    o << "<path fill=\"none\" stroke=\"" << kGold
      << "\" stroke-width=\"1.5\" d=\"M14.5 452 V40 Q14.5 14.5 40 14.5 H600 Q625.5 14.5 625.5 40 V452\"/>";
    o << "<path fill=\"none\" stroke=\"" << kWoodHighlight << "\" stroke-opacity=\"0.6\" stroke-width=\"1\" "
      << "d=\"M2 478 V8 Q2 2 8 2 H632 Q638 2 638 8 V478\"/>";
    // The seat places: a soft round cushion under each character.
    for (int seat = 1; seat < 9; ++seat) {
        const Place& s = kSeats[seat];
        o << "<ellipse cx=\"" << s.x + 50 << "\" cy=\"" << s.y + 48 << "\" rx=\"52\" ry=\"46\" "
          << "fill=\"url(#pad)\" stroke=\"" << kGoldDark << "\" stroke-opacity=\"0.8\" stroke-width=\"1\"/>";
        o << "<ellipse cx=\"" << s.x + 50 << "\" cy=\"" << s.y + 48 << "\" rx=\"48\" ry=\"42\" "
          << "fill=\"none\" stroke=\"" << kGold << "\" stroke-opacity=\"0.4\" stroke-width=\"0.8\" "
          << "stroke-dasharray=\"3 3\"/>";
    }
    // The pot's ring and the room's name printed along its foot.
    o << "<ellipse cx=\"" << N(kPotCx) << "\" cy=\"" << N(kPotCy) << "\" rx=\"" << N(kPotRx) << "\" ry=\""
      << N(kPotRy) << "\" fill=\"" << kFeltShade << "\" fill-opacity=\"0.25\" stroke=\"" << kGold
      << "\" stroke-opacity=\"0.8\" stroke-width=\"2\"/>";
    o << "<ellipse cx=\"" << N(kPotCx) << "\" cy=\"" << N(kPotCy) << "\" rx=\"" << N(kPotRx - 6) << "\" ry=\""
      << N(kPotRy - 6) << "\" fill=\"none\" stroke=\"" << kGoldLight
      << "\" stroke-opacity=\"0.45\" stroke-width=\"1\"/>";
    o << "<g opacity=\"0.55\">"
      << Text(kPotCx, kPotCy + kPotRy - 14, 11, kGoldLight, "DOVRA POKER ROOM", "DejaVu Serif") << "</g>";
    // The board's place: where the cards in the middle are fanned.
    const Place& board = kSeats[0];
    o << "<rect x=\"" << board.x + 82 << "\" y=\"" << board.y + 4
      << "\" width=\"112\" height=\"80\" rx=\"8\" "
      << "fill=\"" << kFeltShade << "\" fill-opacity=\"0.35\" stroke=\"" << kGoldLight
      << "\" stroke-opacity=\"0.5\" stroke-width=\"1\" stroke-dasharray=\"4 3\"/>";
    o << "</svg>\n";
    return casinoart::Sheet(PIC_POKER_LAYOUT, kArchive, o.str(), 640, 480, 1, false, 0, 0);
}

// 99999: the dealer button, a white puck with DEALER round its rim.
Picture DealerButton() {
    std::ostringstream o;
    o << SvgOpen(32, 32) << "<defs>" << Shadow("sh", 1.2) << "</defs><g filter=\"url(#sh)\">"
      << "<circle cx=\"14\" cy=\"14\" r=\"13\" fill=\"" << kCream << "\" stroke=\"" << kCharcoal
      << "\" stroke-width=\"1\"/><circle cx=\"14\" cy=\"14\" r=\"10\" fill=\"none\" stroke=\"" << kGoldDark
      << "\" stroke-width=\"1\"/>" << Text(14, 17.5, 9.5, kCharcoal, "D", "DejaVu Serif") << "</g></svg>\n";
    return casinoart::Sheet(PIC_POKER_DEALER_BUTTON, kArchive, o.str(), 32, 32, 1, true, 0, 0);
}

// ---------------------------------------------------------------- labels beside the seats

// 100005 and 100006: the balloon with two lines of text. The first stands to
// the right of its seat with its tail to the left; the second to the left,
// its tail to the right and its body 10 pixels left of the view's position.
Picture Balloon(int number, bool tailRight) {
    const int w = 106, h = 42, pad = 10;
    std::ostringstream o;
    o << SvgOpen(w + 2 * pad, h + 2 * pad) << "<defs>" << Shadow("sh", 1.5)
      << svg::VerticalGradient("face", {{"0", kNavyLight}, {"1", kNavyDeep}}) << "</defs>";
    o << "<g transform=\"translate(" << pad << " " << pad << ")\" filter=\"url(#sh)\">";
    // The tail points up and outwards, towards the character's face.
    const std::string tail = tailRight ? "M" + std::to_string(w - 16) + " 1 L" + std::to_string(w + 6) +
                                             " -8 L" + std::to_string(w - 4) + " 12 Z"
                                       : "M16 1 L-6 -8 L4 12 Z";
    o << "<path d=\"" << tail << "\" fill=\"" << kNavyLight << "\" stroke=\"" << kGold
      << "\" stroke-width=\"1\"/>";
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"" << w - 1 << "\" height=\"" << h - 1
      << "\" rx=\"9\" fill=\"url(#face)\" fill-opacity=\"0.92\" stroke=\"" << kGold
      << "\" stroke-width=\"1\"/>";
    o << "<rect x=\"2.5\" y=\"2.5\" width=\"" << w - 5 << "\" height=\"" << h - 5
      << "\" rx=\"7\" fill=\"none\" stroke=\"" << kWhite << "\" stroke-opacity=\"0.18\" stroke-width=\"1\"/>";
    o << "</g></svg>\n";
    return casinoart::Sheet(number, kArchive, o.str(), w + 2 * pad, h + 2 * pad, 1, true,
                            pad + (tailRight ? 10 : 0), pad);
}

// A round marker 18 pixels across: its disc, rim and the sign in its middle.
std::string Marker(const char* disc, const char* rim, const std::string& sign) {
    std::ostringstream o;
    o << "<g filter=\"url(#sh)\"><circle cx=\"9\" cy=\"9\" r=\"8.2\" fill=\"" << disc << "\" stroke=\"" << rim
      << "\" stroke-width=\"1.4\"/>" << sign << "</g>";
    return o.str();
}

Picture MarkerPicture(int number, const std::string& body) {
    std::ostringstream o;
    o << SvgOpen(22, 22) << "<defs>" << Shadow("sh", 0.8) << "</defs>" << body << "</svg>\n";
    return casinoart::Sheet(number, kArchive, o.str(), 22, 22, 1, true, 0, 0);
}

// 100010 the pot won with everybody else folded (a star), 100008 the pot or
// its high half won at the showdown (a cup), 100009 the other half (a half disc).
std::vector<Picture> Markers() {
    const std::string star =
        std::string("<path d=\"M9 3.2 L10.7 7.1 L14.9 7.4 L11.7 10.1 L12.7 14.2 L9 12 ") +
        "L5.3 14.2 L6.3 10.1 L3.1 7.4 L7.3 7.1 Z\" fill=\"" + kGoldLight + "\"/>";
    const std::string cup =
        std::string("<path d=\"M5.2 4.2 H12.8 V7 Q12.8 10.6 9.7 11.2 V12.6 H11.6 V14.2 ") +
        "H6.4 V12.6 H8.3 V11.2 Q5.2 10.6 5.2 7 Z\" fill=\"" + kGoldLight +
        "\"/><path d=\"M5.2 5.4 H3.6 Q3.6 8.4 5.6 8.8 M12.8 5.4 H14.4 Q14.4 8.4 12.4 8.8\" " +
        "fill=\"none\" stroke=\"" + kGoldLight + "\" stroke-width=\"1\"/>";
    const std::string half = std::string("<path d=\"M9 3.6 A5.4 5.4 0 0 0 9 14.4 Z\" fill=\"") + kNavy +
                             "\"/><path d=\"M9 3.6 A5.4 5.4 0 0 1 9 14.4 Z\" fill=\"" + kWhite + "\"/>";
    return {MarkerPicture(PIC_POKER_UNCONTESTED_WIN, Marker(kChipRed, kGoldLight, star)),
            MarkerPicture(PIC_POKER_SHOWDOWN_WIN, Marker(kNavy, kGold, cup)),
            MarkerPicture(PIC_POKER_SHOWDOWN, Marker(kChipSilver, kSlate, half))};
}

// 101003 and 101002: the tags on the strip a fanned card shows, 9 x 13: the
// pairs' (cels 0 and 2 the first pair, 1 the second) and the hole cards'.
Picture Tags(int number, const char* const colours[3], const char* ink) {
    const int cellW = 11, cellH = 15;
    std::ostringstream o;
    o << SvgOpen(cellW * 3, cellH);
    for (int cel = 0; cel < 3; ++cel)
        o << "<g transform=\"translate(" << cel * cellW << " 0)\"><rect x=\"0.5\" y=\"0.5\" width=\"9\" "
          << "height=\"13\" rx=\"2.5\" fill=\"" << colours[cel] << "\" stroke=\"" << ink
          << "\" stroke-width=\"1\"/><circle cx=\"5\" cy=\"7\" r=\"1.6\" fill=\"" << ink << "\"/></g>";
    o << "</svg>\n";
    return casinoart::Sheet(number, kArchive, o.str(), cellW, cellH, 3, false, 0, 0);
}

// 101001: the mark over the board's card that splits the pot by its suit.
Picture SplitMarker() {
    std::ostringstream o;
    o << SvgOpen(16, 16) << "<defs>" << Shadow("sh", 0.8) << "</defs><g filter=\"url(#sh)\">"
      << "<path d=\"M1.5 1.5 H12.5 V7 L7 13 L1.5 7 Z\" fill=\"" << kGold << "\" stroke=\"" << kGoldDark
      << "\" stroke-width=\"1\"/></g></svg>\n";
    return casinoart::Sheet(PIC_POKER_SPLIT_MARKER, kArchive, o.str(), 16, 16, 1, true, 0, 0);
}

// 101000: the discard badge, a red disc with a white cross laid over the
// middle of a marked card in the draw box; the card's index stays in sight.
// The view stands 5 pixels right of the card's corner.
Picture DiscardBadge() {
    std::ostringstream o;
    o << SvgOpen(48, 62) << "<defs>" << Shadow("sh", 1) << "</defs><g filter=\"url(#sh)\">"
      << "<circle cx=\"23\" cy=\"38\" r=\"18\" fill=\"" << kRed << "\" fill-opacity=\"0.85\" stroke=\""
      << kWhite << "\" stroke-width=\"2\"/><path d=\"M15.5 30.5 L30.5 45.5 M30.5 30.5 L15.5 45.5\" stroke=\""
      << kWhite << "\" stroke-width=\"4\" stroke-linecap=\"round\"/></g></svg>\n";
    return casinoart::Sheet(PIC_POKER_DISCARD_BADGE, kArchive, o.str(), 48, 62, 1, true, 0, 0);
}

// ---------------------------------------------------------------- the boxes

// 3205116 and 3205115: the deal box, a brass-framed card with the game's
// name (set in black on its top band) and, in a tournament, room for the
// bets and the notice.
Picture DealFace(int number, int w, int h) {
    std::ostringstream o;
    o << SvgOpen(w, h) << "<defs>" << svg::VerticalGradient("band", {{"0", kBrassPale}, {"1", kBrassLight}})
      << "</defs>";
    o << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" fill=\"" << kParchment << "\"/>";
    o << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"25\" fill=\"url(#band)\"/>";
    o << "<rect x=\"0\" y=\"24\" width=\"" << w << "\" height=\"1\" fill=\"" << kBrass << "\"/>";
    o << "<rect x=\"0\" y=\"25\" width=\"" << w << "\" height=\"1\" fill=\"" << kWhite << "\"/>";
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"" << w - 1 << "\" height=\"" << h - 1
      << "\" fill=\"none\" stroke=\"" << kBrassEdge << "\" stroke-width=\"1\"/>";
    o << "<rect x=\"2.5\" y=\"2.5\" width=\"" << w - 5 << "\" height=\"" << h - 5
      << "\" fill=\"none\" stroke=\"" << kGold << "\" stroke-width=\"1\"/>";
    o << "</svg>\n";
    return casinoart::Sheet(number, kArchive, o.str(), w, h, 1, false, 0, 0);
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all = {
        Layout(),
        DealerButton(),
        casinoart::TableCards(PIC_POKER_CARDS, kArchive, {0.725, 52, 70, 5}, 0, false),
        casinoart::PotChips(PIC_POKER_POT_CHIPS, kArchive),
        Balloon(PIC_POKER_BALLOON_RIGHT, false),
        Balloon(PIC_POKER_BALLOON_LEFT, true),
        SplitMarker(),
        DiscardBadge(),
        shellart::DialogBackground(PIC_POKER_TURN_DIALOG, kArchive, "turn.svg", 152, 150),
        shellart::DialogBackground(PIC_POKER_DRAW_DIALOG, kArchive, "draw.svg", 337, 200),
        DealFace(PIC_POKER_DEAL_DIALOG, 176, 90),
        DealFace(PIC_POKER_TOURNAMENT_DEAL_DIALOG, 262, 158),
        shellart::PushButtonPicture(PIC_BUTTON_CANCEL, kArchive, "cancel.svg", 84, 24, false, "Cancel", 13),
        shellart::PushButtonPicture(PIC_BUTTON_HELP, kArchive, "help.svg", 84, 24, false, "Help", 13)};
    for (Picture& p : Markers())
        all.push_back(std::move(p));
    const char* const pairs[3] = {kGold, kChipSky, kGold};
    const char* const holes[3] = {kChipSilver, kChipSilver, kChipSilver};
    all.push_back(Tags(PIC_POKER_PAIR_TAG, pairs, kCharcoal));
    all.push_back(Tags(PIC_POKER_HOLE_TAG, holes, kNavy));
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const POKER_ART_RULES = "poker art rules 2";

bool RunPokerArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "pokerart", "poker art", POKER_ART_RULES);
}

Registrar pokerart("poker art", 25, &RunPokerArt);

} // namespace

} // namespace mkdata::pokerart
