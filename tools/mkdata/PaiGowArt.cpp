// The pai gow poker table's pictures, made from templates: the table over
// the poker tables' top with a high and a low row for every hand, the five
// bet spots, the commission's rule and the game's name; the spots' click
// regions; the first-hand token, the bank's token and the tutorial's arrow.
#include "data/DataIds.h"
#include "games/tablepoker/PaiGowLayout.h"
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/TablePokerArt.h"
#include "tools/mkdata/art/Palette.h"

#include <sstream>

namespace mkdata::paigowart {

namespace {

using blackjackart::Frames;
using blackjackart::OneCel;
using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using tablepokerart::Text;
using namespace palette;

constexpr int kHandWidth = TP_CARD_WIDTH + 6 * PG_CARD_STEP;
// A small picture drawn round (kLocal, kLocal) of its canvas, whose view's
// position is that point.
constexpr int kLocal = 100;

// ---------------------------------------------------------------- the table

// Where a hand's cards lie: the five-card row and, under its right end, the
// two-card row, in a faint outline with the rows' names left of the pair;
// where the low tag stands there, the names move to the outline's left end.
std::string HandPlaces(int seat) {
    const TablePokerPlace c = kPaiGowCards[seat];
    const double lowX = c.x + 5 * PG_CARD_STEP;
    const bool tagInside = kPaiGowLowTags[seat].x < lowX;
    const double highX = tagInside ? c.x + 19 : c.x + 5 * PG_CARD_STEP / 2.0 + 4;
    const double lowEnd = tagInside ? c.x + 54 : lowX - 6;
    std::ostringstream o;
    o << "<rect x=\"" << N(c.x - 3) << "\" y=\"" << N(c.y - 3) << "\" width=\"" << kHandWidth + 6
      << "\" height=\"" << TP_CARD_HEIGHT + PG_LOW_DROP + 6 << "\" rx=\"5\" fill=\"" << kFeltShade
      << "\" fill-opacity=\"0.35\" stroke=\"" << kGoldLight
      << "\" stroke-width=\"0.8\" stroke-dasharray=\"3 2\" "
      << "opacity=\"0.7\"/>";
    o << Text(highX, c.y + TP_CARD_HEIGHT + PG_LOW_DROP - 2, 7.5, kGoldLight, "HIGH");
    o << Text(lowEnd, c.y + TP_CARD_HEIGHT + PG_LOW_DROP - 2, 7.5, kGoldLight, "LOW", "bold", "end");
    return o.str();
}

std::string Printing() {
    std::ostringstream o;
    o << tablepokerart::BettingLine();
    for (int seat = 0; seat < 5; ++seat)
        o << HandPlaces(seat);
    for (int seat = 0; seat < 4; ++seat)
        o << tablepokerart::PrintedSpot(kPaiGowSpots[seat], "BET", nullptr, false);
    // The dealer's place, where a banking player's table minimum stands.
    o << tablepokerart::PrintedSpot(kPaiGowSpots[4], "HOUSE", nullptr, true);
    // The name and the rules between the two front seats' spots and below
    // them, clear of the round's boxes in the bottom centre.
    o << Text(298, 322, 12, kGoldLight, "PAI GOW POKER", "bold", "middle", "DejaVu Serif");
    const char* const rules[] = {"Both hands must win:", "wins pay even money", "less 5% commission",
                                 "Ties go to the banker"};
    for (int line = 0; line < 4; ++line)
        o << Text(298, 333 + 8.4 * line, 7.2, kCream, rules[line], "normal");
    o << Text(298, 368, 7.2, kCream, "One joker: an ace, or to fill a straight or flush", "normal");
    return o.str();
}

Picture Table() {
    return OneCel(PIC_PG_TABLE,
                  SvgOpen(640, 480) + tablepokerart::TableTop() + Printing() + tablepokerart::TrayFloor() +
                      "</svg>\n",
                  false);
}

// ---------------------------------------------------------------- the tokens

// A round token: a rim, a face and its word.
std::string Token(const char* face, const char* rim, const char* ink, const char* word, double size) {
    const double r = PG_TOKEN_RADIUS;
    std::ostringstream o;
    o << "<circle cx=\"" << kLocal + 1 << "\" cy=\"" << kLocal + 1.5 << "\" r=\"" << N(r) << "\" fill=\""
      << kBlack << "\" opacity=\"0.4\"/>";
    o << "<circle cx=\"" << kLocal << "\" cy=\"" << kLocal << "\" r=\"" << N(r) << "\" fill=\"" << rim
      << "\"/>";
    o << "<circle cx=\"" << kLocal << "\" cy=\"" << kLocal << "\" r=\"" << N(r - 2) << "\" fill=\"" << face
      << "\" stroke=\"" << ink << "\" stroke-width=\"0.5\" stroke-dasharray=\"1.5 1\"/>";
    o << Text(kLocal, kLocal + size / 2.8, size, ink, word);
    return o.str();
}

// Every seat's cel looks alike; the view stands where the seat's token goes.
Picture TokenPicture(int number, int cels, bool withNone, const std::string& look) {
    std::vector<std::string> all(size_t(cels), look);
    if (withNone) all[0] = "";
    Picture p = Frames(number, all);
    p.originX = kLocal;
    p.originY = kLocal;
    return p;
}

// The tutorial's arrow over a card of the house way's low hand: a gold
// pointer, its top-left at the view's position, its tip 13 pixels down.
Picture HintArrow() {
    std::ostringstream o;
    o << "<path d=\"M" << kLocal + 2 << " " << kLocal + 1.5 << " H" << kLocal + 11 << " V" << kLocal + 7
      << " H" << kLocal + 14 << " L" << kLocal + 6.5 << " " << kLocal + 13.5 << " L" << kLocal - 1 << " "
      << kLocal + 7 << " H" << kLocal + 2 << " Z\" fill=\"" << kGoldLight << "\" stroke=\"" << kGoldDark
      << "\" stroke-width=\"1.2\" stroke-linejoin=\"round\"/>";
    Picture p = Frames(PIC_PG_HINT_ARROW, {o.str()});
    p.originX = kLocal;
    p.originY = kLocal;
    return p;
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    all.push_back(Table());
    all.push_back(tablepokerart::SpotRegions(PIC_PG_SPOT_REGIONS, kPaiGowSpots, 5));
    all.push_back(
        TokenPicture(PIC_PG_FIRST_HAND_TOKEN, 6, true, Token(kGoldLight, kGoldDark, kNavy, "1st", 7)));
    all.push_back(HintArrow());
    all.push_back(
        TokenPicture(PIC_PG_BANK_TOKEN, 5, false, Token(kChipIvory, kChipRed, kChipRedEdge, "BANK", 5)));
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const PAI_GOW_ART_RULES = "pai gow art rules 4";

bool RunPaiGowArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "paigowart", "pai gow art", PAI_GOW_ART_RULES);
}

Registrar paigowart("pai gow art", 25, &RunPaiGowArt);

} // namespace

} // namespace mkdata::paigowart
