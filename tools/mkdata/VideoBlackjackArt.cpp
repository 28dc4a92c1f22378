// Video blackjack's pictures, made from templates: the cabinet's glass round
// the touch screen with the pay table printed from the rules' own payouts,
// the help screens, the felt panels of the dealer and the player, the
// insurance question, the cards of each hand (and the doubled card lying
// sideways), the digits, the meters' labels, the coin sign, the result and
// round-over signs, the blinking prompt, the money going in and out, and the
// machine's and the screen's buttons. Each picture lies where the screen
// shows it (games/videoblackjack/VideoBlackjackLayout.h): views at (0, 0),
// the cards at their slots, the touch buttons at their places.
#include "data/DataIds.h"
#include "games/videoblackjack/VideoBlackjackLayout.h"
#include "games/videoblackjack/VideoBlackjackState.h"
#include "tools/mkdata/BlackjackArt.h"
#include "tools/mkdata/CasinoArt.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace mkdata::videoblackjackart {
namespace {

using blackjackart::Frames;
using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using namespace palette;
using namespace vblayout;

// The deck under the screen where the machine's buttons sit.
constexpr int32_t kDeckLeft = 48, kDeckTop = kMachineButtonTop - 6, kDeckRight = 472,
                  kDeckBottom = kMachineButtonBottom + 6;

const char* const kArchive = "Dovra Casino 6.prf";

// The x is the start, middle or end of the line according to anchor, and y is the baseline. The
// pay table needs all three kinds. Text goes into the markup as it is, so any markup character in
// it must already be an entity.
std::string Text(double x, double y, double size, const char* fill, const std::string& text,
                 const char* anchor = "middle", const char* weight = "bold") {
    std::ostringstream o;
    o << "<text x=\"" << N(x) << "\" y=\"" << N(y) << "\" font-family=\"DejaVu Sans\" font-weight=\""
      << weight << "\" font-size=\"" << N(size) << "\" text-anchor=\"" << anchor << "\" fill=\"" << fill
      << "\">" << text << "</text>";
    return o.str();
}

// Leaving stroke null omits the outline altogether, and strokeW then has no effect. SVG centres an
// outline on the edge, so half its width falls outside the given rectangle; callers that draw into
// a cel of a sheet inset the box to allow for that.
std::string Box(double x, double y, double w, double h, const char* fill, const char* stroke = nullptr,
                double rx = 0, double strokeW = 1) {
    std::ostringstream o;
    o << "<rect x=\"" << N(x) << "\" y=\"" << N(y) << "\" width=\"" << N(w) << "\" height=\"" << N(h)
      << "\" rx=\"" << N(rx) << "\" fill=\"" << fill << "\"";
    if (stroke) o << " stroke=\"" << stroke << "\" stroke-width=\"" << N(strokeW) << "\"";
    o << "/>";
    return o.str();
}

// ---------------------------------------------------------------- the glass

// The pay table's lines: the hand and what one credit returns.
struct PayLine {
    const char* hand;
    // Decides what is printed as the pay, and picks out the push row and the row that can glow.
    // Several rows may share one code, as the three bonus hands do.
    int code;
};

// Turns the rules' payout factor into the words on the glass, so the table follows a change in the
// rules. Comparing with 1.5 exactly is sound because a double holds 1.5 without rounding. Other
// factors are cut to whole numbers, so a factor of 2 reads "2 TO 1" and a new fractional payout
// would need its own branch like this one.
std::string Payout(int code) {
    // The credits a bet of one returns beyond the bet, from the rules' factors.
    const double factor = VideoBlackjackState::GetPayoutFactor(code);
    char text[16];
    if (factor == 1.5)
        snprintf(text, sizeof text, "3 TO 2");
    else
        snprintf(text, sizeof text, "%d TO 1", int(factor));
    return text;
}

// Draws the full 640 by 480 view that lies over the room. The bonus flag chooses the title, the
// rows and their spacing, and the split rule; lit changes just the blackjack row.
std::string Glass(bool bonus, bool lit) {
    std::ostringstream o;
    // In the mask white keeps and black cuts, so the two black boxes open holes for the touch
    // screen and the deck. Room paints the glass and the deck on the same rectangles, and they
    // show through here. Both sides take their coordinates from the same constants; changing one
    // by hand would leave a strip uncovered.
    o << SvgOpen(640, 480) << "<defs><linearGradient id=\"cab\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
      << "<stop offset=\"0\" stop-color=\"" << kNavyDeep << "\"/><stop offset=\"0.5\" stop-color=\"" << kNavy
      << "\"/><stop offset=\"1\" stop-color=\"" << kNavyDeep << "\"/></linearGradient>"
      << "<mask id=\"window\"><rect width=\"640\" height=\"480\" fill=\"white\"/>"
      << Box(kScreenLeft, kScreenTop, kScreenRight - kScreenLeft, kScreenBottom - kScreenTop, "black",
             nullptr, 6)
      << Box(kDeckLeft, kDeckTop, kDeckRight - kDeckLeft, kDeckBottom - kDeckTop, "black", nullptr, 6)
      << "</mask></defs>";
    // The cabinet round the screen, open over it.
    o << "<g mask=\"url(#window)\">" << Box(14, 4, 626, 440, "url(#cab)", kGoldDark, 14, 2)
      << Box(kScreenLeft - 6, kScreenTop - 6, kScreenRight - kScreenLeft + 12,
             kScreenBottom - kScreenTop + 12, kChromeDark, kChromeLight, 9, 2)
      << "</g>";
    // The deck's rim; the deck itself lies behind, under the machine's buttons.
    o << Box(kDeckLeft, kDeckTop, kDeckRight - kDeckLeft, kDeckBottom - kDeckTop, "none", kGoldDark, 6, 2);
    // The coin sign's window, then the pay table.
    o << Box(kColumnLeft, kCoinSignTop, kColumnRight - kColumnLeft, kCoinSignBottom - kCoinSignTop, kBlack,
             kGold, 5);
    o << Box(kColumnLeft, kPayTableTop, kColumnRight - kColumnLeft, kPayTableBottom - kPayTableTop, kNavyDeep,
             kGold, 6, 1.5);
    const double cx = (kColumnLeft + kColumnRight) / 2.0;
    o << Text(cx, kPayTableTop + 18, 11, kGoldLight, bonus ? "BONUS BLACKJACK" : "VIDEO BLACKJACK");
    o << Box(kColumnLeft + 8, kPayTableTop + 24, kColumnRight - kColumnLeft - 16, 1, kGold);
    // The row order is the printed order. The push row never reaches Payout, since its pay column
    // says the bet goes back.
    std::vector<PayLine> lines = {{"BLACKJACK", VB_BLACKJACK}, {"WIN", VB_WIN}, {"PUSH", VB_PUSH}};
    if (bonus) {
        lines.push_back({"7-7-7", VB_BONUS});
        lines.push_back({"SUITED 6-7-8", VB_BONUS});
        lines.push_back({"FIVE-CARD 21", VB_BONUS});
    }
    // Six lines of the bonus table must keep clear of the rules under them,
    // and its longest hands of their pays: closer rows, a size smaller.
    const double step = bonus ? 18 : 22, size = bonus ? 9 : 10;
    // The first baseline is 44 below the table's top. The plain table's three rows fall at 44, 66
    // and 88; the bonus table's six fall at 44, 62, 80, 98, 116 and 134. A further row has to stay
    // above the rule lines, which are measured up from the bottom.
    double y = kPayTableTop + 44;
    for (const PayLine& l : lines) {
        const bool glow = lit && l.code == VB_BLACKJACK;
        // Painted before the row's two texts so that they lie on top. It runs from 13 above the
        // baseline to 5 below, 18 in all, which equals the bonus table's row step, so the
        // highlight fills its row without covering the next.
        if (glow) o << Box(kColumnLeft + 5, y - 13, kColumnRight - kColumnLeft - 10, 18, kRed, kGoldLight, 3);
        o << Text(kColumnLeft + 10, y, size, glow ? kWhite : kCream, l.hand, "start");
        // The pay is anchored at its end and the hand at its start, so the two columns grow
        // towards each other. A longer hand name narrows the gap between them instead of running
        // off the table.
        o << Text(kColumnRight - 10, y, size, glow ? kWhite : kGoldLight,
                  l.code == VB_PUSH ? std::string("BET BACK") : Payout(l.code), "end");
        y += step;
    }
    // These three lines are fixed words, not read from the rules as the payouts are. A change to
    // the rules must be made here and in HelpText by hand.
    o << Text(cx, kPayTableBottom - 30, 8, kChromeLight, "DEALER STANDS ON ALL 17s");
    o << Text(cx, kPayTableBottom - 17, 8, kChromeLight, bonus ? "NO SPLITS" : "ONE SPLIT, DOUBLE ANY 2");
    o << Text(cx, kPayTableBottom - 5, 8, kChromeLight, "INSURANCE PAYS 2 TO 1");
    // The money slot: a bill acceptor with its lit mouth.
    o << Box(kSlotLeft, kSlotTop, kSlotRight - kSlotLeft, kSlotBottom - kSlotTop, kCharcoal, kChromeLight, 6,
             2);
    // The slot's mouth, with its glowing line from kSlotTop + 28 to kSlotTop + 30. MoneyIn clips
    // the bill at kSlotTop + 29, the middle of that line, so moving the mouth means moving the
    // clip.
    o << Box(kSlotLeft + 10, kSlotTop + 26, kSlotRight - kSlotLeft - 20, 6, kBlack, kGoldDark, 2);
    o << Box(kSlotLeft + 14, kSlotTop + 28, kSlotRight - kSlotLeft - 28, 2, kGlow);
    o << Text((kSlotLeft + kSlotRight) / 2.0, kSlotTop + 16, 8, kGoldLight, "INSERT");
    o << Text((kSlotLeft + kSlotRight) / 2.0, kSlotTop + 56, 8, kGoldLight, "BILLS");
    o << Text((kSlotLeft + kSlotRight) / 2.0, kSlotTop + 72, 7, kChromeLight, "TO BUY");
    o << Text((kSlotLeft + kSlotRight) / 2.0, kSlotTop + 82, 7, kChromeLight, "CREDITS");
    o << "</svg>\n";
    return o.str();
}

// Two whole copies of the glass: cel 0 plain and cel 1 with the blackjack row lit. Both are the
// size of the full view, so switching between them leaves everything but that row in place.
Picture GlassPicture(int number, bool bonus) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = false;
    for (int cel = 0; cel < 2; ++cel) {
        const std::string file = "c" + std::to_string(cel) + ".svg";
        p.svgs[file] = Glass(bonus, cel == 1);
        p.cels.push_back({file});
    }
    return p;
}

// The screen behind everything: the room round the cabinet and the touch
// screen's dark glass with the machine's name faint on it.
Picture Room() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs><radialGradient id=\"scr\" cx=\"0.5\" cy=\"0.45\" r=\"0.7\">"
      << "<stop offset=\"0\" stop-color=\"" << kNavyLight << "\"/><stop offset=\"1\" stop-color=\""
      << kNavyDeep << "\"/></radialGradient></defs>" << Box(0, 0, 640, 480, kWoodDeep)
      << Box(kScreenLeft, kScreenTop, kScreenRight - kScreenLeft, kScreenBottom - kScreenTop, "url(#scr)");
    const double cx = (kScreenLeft + kScreenRight) / 2.0;
    o << Text(cx, 190, 30, kNavyLight, "VIDEO BLACKJACK") << Text(cx, 222, 13, kNavyLight, "TOUCH SCREEN");
    // The deck's face, on the same rectangle that Glass cuts out and rims. It has to be in this
    // picture because the one in front has a hole there.
    o << Box(kDeckLeft, kDeckTop, kDeckRight - kDeckLeft, kDeckBottom - kDeckTop, kCharcoal, nullptr, 6);
    o << "</svg>\n";
    Picture p = blackjackart::OneCel(PIC_VB_ROOM, o.str(), false);
    return p;
}

// Sets one screen of help for either machine. The panel ends 6 above kTouchY, which keeps it off
// the row of touch buttons, and the closing hint sits 18 above it.
std::string HelpText(bool bonus) {
    std::ostringstream o;
    o << SvgOpen(640, 480)
      << Box(kScreenLeft + 4, kScreenTop + 4, kScreenRight - kScreenLeft - 8, kTouchY - kScreenTop - 10,
             kNavyDeep, kGold, 6, 1.5);
    const double x = kScreenLeft + 20;
    double y = kScreenTop + 30;
    o << Text((kScreenLeft + kScreenRight) / 2.0, y, 15, kGoldLight,
              bonus ? "HOW BONUS BLACKJACK PLAYS" : "HOW VIDEO BLACKJACK PLAYS");
    y += 26;
    // Each string is one printed line; SVG text does not wrap, so a long sentence must be split
    // here. The amounts are written out, so they need changing by hand if the payouts, the bet
    // limit or the insurance rule change.
    std::vector<std::string> lines = {
        "Touch the bill slot to buy credits; CASH OUT pays them back.",
        "BET ONE adds a credit, up to 5; touch DEAL to play them.",
        "BET MAX bets 5 credits and deals at once.",
        "Get closer to 21 than the dealer without going over.",
        "HIT takes a card, STAND keeps your hand.",
        "DOUBLE doubles your bet on your first two cards for one more card.",
    };
    if (bonus) {
        lines.push_back("This machine allows no split.");
        lines.push_back("7-7-7, a suited 6-7-8 or five cards to 21 pay 2 to 1.");
    } else {
        lines.push_back("SPLIT makes two hands of a pair; split aces take one card each.");
    }
    lines.push_back("The dealer stands on every 17 and draws on 16 or less.");
    lines.push_back("Six cards without a bust beat anything but a dealer's 21.");
    lines.push_back("Against a dealer's ace you may buy insurance for half your bet.");
    lines.push_back("A blackjack pays 3 to 2; a push gives your bet back.");
    // The first baseline is kScreenTop + 56 and the lines are 20 apart. The bonus text has twelve
    // lines and ends at kScreenTop + 276, the plain one eleven and ends at kScreenTop + 256. Extra
    // lines push down towards the hint.
    for (const std::string& l : lines) {
        o << Text(x, y, 11, kCream, l, "start", "normal");
        y += 20;
    }
    o << Text((kScreenLeft + kScreenRight) / 2.0, kTouchY - 18, 10, kGoldLight,
              "Touch BACK to return to the game.");
    o << "</svg>\n";
    return o.str();
}

// The felt of the dealer's side and of the player's, shown from the first deal on.
std::string Panel(bool dealer) {
    std::ostringstream o;
    // The two felts share the screen with a gap of 4 between them, the player's ending at 258 and
    // the dealer's starting at 262. Both are 270 high, so they line up.
    const double left = dealer ? 262 : kScreenLeft + 4, right = dealer ? kScreenRight - 4 : 258;
    o << SvgOpen(640, 480) << Box(left, kScreenTop + 4, right - left, 270, kFelt, kFeltLight, 8, 1.5);
    o << Text(left + 10, kScreenTop + 22, 11, kGoldLight, dealer ? "DEALER" : "PLAYER", "start");
    if (dealer) o << Text((left + right) / 2.0, 284, 9, kFeltLight, "DEALER STANDS ON ALL 17s");
    o << "</svg>\n";
    return o.str();
}

std::string Insurance() {
    std::ostringstream o;
    // The box runs from 112 to 428, which puts its middle at 270, the x on which both texts are
    // centred. Shift all three together.
    o << SvgOpen(640, 480) << Box(112, 302, 316, 44, kNavyDeep, kGoldLight, 6, 2)
      << Text(270, 320, 13, kGoldLight, "INSURANCE?")
      << Text(270, 337, 9, kCream, "The dealer shows an ace. Insurance costs half your bet.") << "</svg>\n";
    return o.str();
}

// ---------------------------------------------------------------- cards

const char* SuitInk(int suit) {
    return suit == SUIT_HEARTS || suit == SUIT_DIAMONDS ? kRed : kBlack;
}

std::string RankText(int rank) {
    // The two unused entries at the front let a rank index the table directly, from 2 up to 14 for
    // the ace. The test below keeps other values out of the array.
    static const char* const kRanks[] = {"",  "",  "2",  "3", "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K", "A"};
    return rank >= 2 && rank <= 14 ? kRanks[rank] : "";
}

// One card at (x, y), upright: cel 0-51 a face, 52 the joker, 53 the back.
std::string Card(int cel, double x, double y) {
    std::ostringstream o;
    // The shadow is the card's own shape moved one right and one down. That extra unit is why
    // kCellW and kCellH are one larger than the card and its padding.
    o << Box(x + 1, y + 1, kCardW, kCardH, kBlack, nullptr, 3) << "";
    if (cel == 53) {
        o << Box(x, y, kCardW, kCardH, kWhite, kCardOutline, 3)
          << Box(x + 3, y + 3, kCardW - 6, kCardH - 6, kRed, kRedDark, 2);
        for (int i = 0; i < 4; ++i)
            o << Box(x + 7, y + 7 + i * 11, kCardW - 14, 6, "none", kGoldLight, 2, 0.8);
        return o.str();
    }
    o << Box(x, y, kCardW, kCardH, kWhite, kCardOutline, 3);
    // The joker, like the back above, must return before the suit is worked out: 52 / 13 is 4, one
    // past the end of kSuits.
    if (cel == 52) {
        o << Text(x + kCardW / 2.0, y + 34, 9, kRed, "JOKER");
        return o.str();
    }
    // Spades, clubs, diamonds, hearts, each from the ace.
    static const int kSuits[4] = {SUIT_SPADES, SUIT_CLUBS, SUIT_DIAMONDS, SUIT_HEARTS};
    // Thirteen cels to a suit, starting with the ace, which counts as rank 14 here. Cel 0 is the
    // ace of spades; cel 25 gives suit 1 and index 12, the king of clubs; cel 26 starts the
    // diamonds.
    const int suit = kSuits[cel / 13];
    const int index = cel % 13;
    const int rank = index == 0 ? 14 : index + 1;
    const char* ink = SuitInk(suit);
    o << Text(x + 4, y + 13, 12, ink, RankText(rank), "start");
    o << shellart::SuitPip(suit, x + 9, y + 21, 8, ink);
    // Jack, queen and king take a smaller pip, 14 instead of 18, because they also get the gold
    // frame and a second rank letter in the same space.
    o << shellart::SuitPip(suit, x + kCardW / 2.0 + 3, y + kCardH / 2.0 + 6,
                           rank >= 11 && rank <= 13 ? 14 : 18, ink);
    if (rank >= 11 && rank <= 13)
        o << Box(x + 14, y + 25, kCardW - 20, kCardH - 30, "none", kGold, 2, 1)
          << Text(x + kCardW / 2.0 + 3, y + 48, 10, ink, RankText(rank));
    return o.str();
}

// The size of one cel in the card sheets: the card, padding on both sides and one unit for the
// shadow. DoubledCards uses the same two numbers swapped.
constexpr int kCellW = kCardW + 2 * kCardPad + 1, kCellH = kCardH + 2 * kCardPad + 1;

// Lays all 54 faces side by side for one hand's place on the table. The drawing starts kCardPad
// inside its cel, so the padding is taken off the hand's position before it is negated. Were the
// hand at x = 100 and the padding 2, the offset would be -98 and the card itself would still land
// on 100.
Picture Cards(int number, Point hand) {
    std::ostringstream o;
    o << SvgOpen(kCellW * 54, kCellH);
    for (int cel = 0; cel < 54; ++cel)
        o << Card(cel, cel * kCellW + kCardPad, kCardPad);
    o << "</svg>\n";
    return casinoart::Sheet(number, kArchive, o.str(), kCellW, kCellH, 54, false, -(hand.x - kCardPad),
                            -(hand.y - kCardPad));
}

// The doubled card: the same faces turned a quarter, across the hand.
Picture DoubledCards(int number, Point hand) {
    std::ostringstream o;
    o << SvgOpen(kCellH * 54, kCellW);
    for (int cel = 0; cel < 54; ++cel) {
        // Turning by -90 degrees sends a point (x, y) to (y, -x), so a card drawn from (0, 0) ends
        // up above the line y = 0. Moving it down by its width plus the padding brings it back
        // into the cel. Its top edge then faces left, and its shadow falls to the top and right,
        // within the padding.
        o << "<g transform=\"translate(" << cel * kCellH + kCardPad << " " << kCardPad + kCardW
          << ") rotate(-90)\">" << Card(cel, 0, 0) << "</g>";
    }
    o << "</svg>\n";
    // The cel's height and width trade places because the card lies on its side. Its place is the
    // hand's own plus kDoubled, again less the padding.
    return casinoart::Sheet(number, kArchive, o.str(), kCellH, kCellW, 54, false,
                            -(hand.x + kDoubled.x - kCardPad), -(hand.y + kDoubled.y - kCardPad));
}

// ---------------------------------------------------------------- digits and signs

// 1 to 9, then 0, 11 x 16 each, lit amber.
Picture Digits() {
    std::ostringstream o;
    o << SvgOpen(kDigitW * 10, kDigitH);
    // Digit d is found in cel (d + 9) % 10: a 1 in cel 0, a 9 in cel 8 and the 0 in cel 9. Code
    // that shows a number has to make the same conversion.
    for (int cel = 0; cel < 10; ++cel)
        o << Text(cel * kDigitW + kDigitW / 2.0, 14, 15, kGoldLight, std::to_string((cel + 1) % 10));
    o << "</svg>\n";
    return casinoart::Sheet(PIC_VB_DIGITS, kArchive, o.str(), kDigitW, kDigitH, 10, false, 0, 0);
}

// The text ends at x and grows to the left, away from the meter it names. The baseline comes from
// kBetMeter for both labels, so CREDITS stands on the same line as BET.
Picture Label(int number, double x, const char* text) {
    std::ostringstream o;
    o << SvgOpen(640, 480) << Text(x, kBetMeter.y + 13, 11, kGoldLight, text, "end") << "</svg>\n";
    return blackjackart::OneCel(number, o.str(), true);
}

// One cel for each coin value, in rising order, centred in the black window that Glass draws.
// Frames is given bare fragments, whereas OneCel and Sheet are given complete SVG documents.
Picture CoinSign() {
    static const char* const kCoins[4] = {"$1 MACHINE", "$5 MACHINE", "$25 MACHINE", "$100 MACHINE"};
    std::vector<std::string> cels;
    for (const char* coin : kCoins)
        cels.push_back(Text((kColumnLeft + kColumnRight) / 2.0, kCoinSignTop + 24, 15, kGlow, coin));
    return Frames(PIC_VB_COIN_SIGN, cels);
}

Picture ActiveHand() {
    // An arrow at the hand being played.
    std::vector<std::string> cels;
    // Hand 0 has no arrow, so hand 1 is cel 0 and hand 2 is cel 1. The tip is 104 to the right of
    // the hand's place and the body lies 16 further right, so the arrow points left at the cards.
    for (int hand = 1; hand <= 2; ++hand) {
        const Point h = kHands[hand];
        const double x = h.x + 104, y = h.y + 30;
        std::ostringstream o;
        o << "<path d=\"M" << N(x) << " " << N(y) << " L" << N(x + 16) << " " << N(y - 10) << " L"
          << N(x + 16) << " " << N(y + 10) << " Z\" fill=\"" << kGlow << "\" stroke=\"" << kGoldDark
          << "\"/>";
        cels.push_back(o.str());
    }
    return Frames(PIC_VB_ACTIVE_HAND, cels);
}

// A sign of w x 24 with its text; animated signs take a second, brighter cel.
Picture Sign(int number, int w, const char* text, const char* face, int cels) {
    std::ostringstream o;
    o << SvgOpen(w * cels, kSignH);
    for (int cel = 0; cel < cels; ++cel) {
        const bool bright = cel % 2 == 1;
        // The box is inset by 1 and its outline is 1.5 wide, of which 0.75 falls outside. It
        // therefore stays within its own cel and does not bleed into the next one.
        o << Box(cel * w + 1, 1, w - 2, kSignH - 2, bright ? kGoldLight : face, bright ? kWhite : kGoldLight,
                 5, 1.5)
          << Text(cel * w + w / 2.0, 16.5, 11, bright ? face : kWhite, text);
    }
    o << "</svg>\n";
    return casinoart::Sheet(number, kArchive, o.str(), w, kSignH, cels, false, 0, 0);
}

Picture Blinking(int number, double y, const char* text) {
    std::vector<std::string> cels = {Text((kScreenLeft + kScreenRight) / 2.0, y, 14, kGlow, text), ""};
    Picture p = Frames(number, cels);
    // The dark cel keeps the picture's place.
    p.trim = false;
    return p;
}

// The bill sliding into the slot, and coins dropping to the tray.
Picture MoneyIn() {
    std::vector<std::string> cels;
    for (int cel = 0; cel < 6; ++cel) {
        // The bill moves down 4 in each cel. Its lower edge goes from kSlotTop + 10 in cel 0 to
        // kSlotTop + 30 in cel 5, where the clip at kSlotTop + 29 cuts it off, as if it had gone
        // into the mouth.
        const double depth = cel * 4.0;
        std::ostringstream o;
        o << "<clipPath id=\"slot\"><rect x=\"" << kSlotLeft << "\" y=\"0\" width=\""
          << kSlotRight - kSlotLeft << "\" height=\"" << kSlotTop + 29 << "\"/></clipPath>"
          << "<g clip-path=\"url(#slot)\">"
          << Box(kSlotLeft + 14, kSlotTop + 4 - 20 + depth, kSlotRight - kSlotLeft - 28, 26, kOlive,
                 kOliveDark, 1)
          << "</g>";
        cels.push_back(o.str());
    }
    return Frames(PIC_VB_CREDITS_ADDED, cels);
}

Picture CashOut() {
    std::vector<std::string> cels;
    for (int cel = 0; cel < 6; ++cel) {
        std::ostringstream o;
        for (int coin = 0; coin < 4; ++coin) {
            // Four coins, 14 apart, each 6 lower in the next cel and one step ahead of its left
            // neighbour. The remainder sends a coin back to the top after a drop of 30: coin 3 is
            // at the bottom in cel 2 and at the top in cel 3. Cel 5 leads on to cel 0 without a
            // jump, so the drop can repeat.
            const double x = 250 + coin * 14, y = kMachineButtonTop - 30 + ((cel + coin) % 6) * 6;
            o << "<ellipse cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" rx=\"6\" ry=\"3\" fill=\"" << kGold
              << "\" stroke=\"" << kGoldDark << "\"/>";
        }
        cels.push_back(o.str());
    }
    return Frames(PIC_VB_CASH_OUT, cels);
}

// ---------------------------------------------------------------- buttons

// The four looks of a button w x h: normal, pressed, disabled, under the pointer.
std::string ButtonLooks(int w, int h, const char* face, const char* line1, const char* line2) {
    // The four looks stand side by side, and their order is fixed by the three arrays below, which
    // must stay in step. An unused second line has to be passed as "" and not as null, because its
    // first character is read.
    std::ostringstream o;
    o << SvgOpen(w * 4, h);
    const char* const fills[4] = {face, kCharcoal, kSlate, kGoldDark};
    const char* const inks[4] = {kWhite, kGoldLight, kTextDisabled, kWhite};
    const char* const edges[4] = {kChromeLight, kChromeDark, kChromeDark, kGlow};
    for (int look = 0; look < 4; ++look) {
        // Despite its name, lift moves the text down by 1, since y grows downwards. Only the
        // pressed look has it.
        const double x = look * w, lift = look == 1 ? 1 : 0;
        o << Box(x + 1, 1, w - 2, h - 2, fills[look], edges[look], 5, 1.5);
        // Two lines are set at size 10 on baselines 11 apart round the button's middle; a single
        // line gets size 12 and one central baseline.
        if (line2[0]) {
            o << Text(x + w / 2.0, h / 2.0 - 1 + lift, 10, inks[look], line1)
              << Text(x + w / 2.0, h / 2.0 + 10 + lift, 10, inks[look], line2);
        } else {
            o << Text(x + w / 2.0, h / 2.0 + 4.5 + lift, 12, inks[look], line1);
        }
    }
    o << "</svg>\n";
    return o.str();
}

// The touch buttons share one size and carry no position, with an offset of 0, 0, unlike the
// machine's buttons, which have theirs built in.
Picture TouchButton(int number, const char* face, const char* text) {
    return casinoart::Sheet(number, kArchive, ButtonLooks(kTouchW, kTouchH, face, text, ""), kTouchW, kTouchH,
                            4, false, 0, 0);
}

// The index i picks the left edge from kMachineButtonLeft; all of them share a top and a height.
// The offset is the negated place on the screen, so the buttons land on the deck drawn by Room and
// rimmed by Glass.
Picture MachineButton(int number, int i, const char* line1, const char* line2) {
    const int h = kMachineButtonBottom - kMachineButtonTop;
    return casinoart::Sheet(number, kArchive, ButtonLooks(kMachineButtonW, h, kRed, line1, line2),
                            kMachineButtonW, h, 4, false, -kMachineButtonLeft[i], -kMachineButtonTop);
}

// The money slot's area: a plain face the button never shows (its alpha is 0).
Picture SlotArea() {
    // The same rectangle as the slot on the glass, so the area that takes the touch matches the
    // picture. It has four cels like the other buttons' sheets, all alike, because it has no look
    // to change.
    const int w = kSlotRight - kSlotLeft, h = kSlotBottom - kSlotTop;
    std::ostringstream o;
    o << SvgOpen(w * 4, h);
    for (int look = 0; look < 4; ++look)
        o << Box(look * w, 0, w, h, kCharcoal);
    o << "</svg>\n";
    return casinoart::Sheet(PIC_VB_SLOT_AREA, kArchive, o.str(), w, h, 4, false, -kSlotLeft, -kSlotTop);
}

// The machine's pointer: a fingertip's touch, its point at (2, 2).
Picture Cursor() {
    std::ostringstream o;
    o << SvgOpen(24, 24) << "<path d=\"M2 2 L19 10 L12 12 L10 19 Z\" fill=\"" << kGoldLight << "\" stroke=\""
      << kNavyDeep << "\" stroke-width=\"1.2\" stroke-linejoin=\"round\"/>"
      << "<circle cx=\"2.5\" cy=\"2.5\" r=\"1.5\" fill=\"" << kGlow << "\"/></svg>\n";
    // The last two arguments repeat the point where the arrow's path begins. If the tip is redrawn
    // elsewhere, they must follow it, or touches will register beside the tip.
    return blackjackart::OneCel(PIC_VB_CURSOR, o.str(), false, 2, 2);
}

// Gathers the complete set for BuildTemplatePictures. A picture that has a builder above but is
// not added here is not made.
std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    all.push_back(Room());
    all.push_back(Cursor());
    all.push_back(GlassPicture(PIC_VB_GLASS, false));
    all.push_back(GlassPicture(PIC_VB_BONUS_GLASS, true));
    all.push_back(blackjackart::OneCel(PIC_VB_HELP, HelpText(false), true));
    all.push_back(blackjackart::OneCel(PIC_VB_BONUS_HELP, HelpText(true), true));
    all.push_back(blackjackart::OneCel(PIC_VB_PANEL_DEALER, Panel(true), true));
    all.push_back(blackjackart::OneCel(PIC_VB_PANEL_PLAYER, Panel(false), true));
    all.push_back(blackjackart::OneCel(PIC_VB_INSURANCE, Insurance(), true));
    // The three hands take six numbers in a row from PIC_VB_CARDS: the upright sheet on the even
    // step and the doubled one right after it. Hand 1 uses + 2 and + 3, hand 2 uses + 4 and + 5,
    // so those numbers must stay free for them.
    for (int hand = 0; hand < 3; ++hand) {
        all.push_back(Cards(PIC_VB_CARDS + 2 * hand, kHands[hand]));
        all.push_back(DoubledCards(PIC_VB_CARDS + 2 * hand + 1, kHands[hand]));
    }
    all.push_back(Digits());
    all.push_back(Label(PIC_VB_BET_LABEL, kBetMeter.x - 15, "BET"));
    all.push_back(Label(PIC_VB_CREDITS_LABEL, kCreditsMeter.x - 60, "CREDITS"));
    all.push_back(CoinSign());
    all.push_back(ActiveHand());
    // WIN, BONUS and BLACKJACK get two cels so that they can flash; LOSE, PUSH and BUST have one
    // and stay still.
    all.push_back(Sign(PIC_VB_SIGN_WIN, kSignW, "WIN", kRed, 2));
    all.push_back(Sign(PIC_VB_SIGN_LOSE, kSignW, "LOSE", kSlate, 1));
    all.push_back(Sign(PIC_VB_SIGN_PUSH, kSignW, "PUSH", kNavy, 1));
    all.push_back(Sign(PIC_VB_SIGN_BUST, kSignW, "BUST", kCharcoal, 1));
    all.push_back(Sign(PIC_VB_SIGN_BONUS, kSignW, "BONUS", kRed, 2));
    all.push_back(Sign(PIC_VB_SIGN_BLACKJACK, kBlackjackSignW, "BLACKJACK", kRed, 2));
    all.push_back(blackjackart::OneCel(
        PIC_VB_ROUND_OVER,
        // Under the player's panel, where no hand reaches: two split hands
        // of six cards fill the felt to its border.
        SvgOpen(640, 480) + Text(148, 316, 13, kGoldLight, "GAME OVER") + "</svg>\n", true));
    all.push_back(Blinking(PIC_VB_PROMPT, 316, "BET TO PLAY"));
    all.push_back(MoneyIn());
    all.push_back(CashOut());
    // The second argument is the button's place in kMachineButtonLeft, so 0, 1 and 2 must follow
    // the order of that table.
    all.push_back(MachineButton(PIC_VB_BET_ONE, 0, "BET", "ONE"));
    all.push_back(MachineButton(PIC_VB_BET_MAX, 1, "BET", "MAX"));
    all.push_back(MachineButton(PIC_VB_CASH_OUT_BUTTON, 2, "CASH", "OUT"));
    all.push_back(SlotArea());
    all.push_back(TouchButton(PIC_VB_TOUCH_YES, kFeltShade, "YES"));
    all.push_back(TouchButton(PIC_VB_TOUCH_NO, kRedDark, "NO"));
    all.push_back(TouchButton(PIC_VB_TOUCH_HELP, kNavy, "HELP"));
    all.push_back(TouchButton(PIC_VB_TOUCH_SPLIT, kNavy, "SPLIT"));
    all.push_back(TouchButton(PIC_VB_TOUCH_DOUBLE, kNavy, "DOUBLE"));
    all.push_back(TouchButton(PIC_VB_TOUCH_STAND, kNavy, "STAND"));
    all.push_back(TouchButton(PIC_VB_TOUCH_DEAL, kFeltShade, "DEAL"));
    all.push_back(TouchButton(PIC_VB_TOUCH_HIT, kFeltShade, "HIT"));
    all.push_back(TouchButton(PIC_VB_TOUCH_BACK, kNavy, "BACK"));
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const VIDEO_BLACKJACK_ART_RULES = "video blackjack art rules 4";

// Draws the pictures afresh on each call and hands them over with the rules string; the result
// comes straight from BuildTemplatePictures.
bool RunVideoBlackjackArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "videoblackjackart", "video blackjack art",
                                           VIDEO_BLACKJACK_ART_RULES);
}

Registrar videoblackjackart("video blackjack art", 25, &RunVideoBlackjackArt);

} // namespace
} // namespace mkdata::videoblackjackart
