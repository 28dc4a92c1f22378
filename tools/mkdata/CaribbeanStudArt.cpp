// The Caribbean stud table's pictures, made from templates: the table with
// its spots, jackpot slots and pay tables, the spots' click regions, the
// chips, the jackpot buttons with their lit look, the dollar tossed into a
// slot, the jackpot sign's frame, separators and digits in three colours, the
// dealing arm's carry of a card to each hand, and the pointer.
#include "data/DataIds.h"
#include "games/tablepoker/CaribbeanStudLayout.h"
#include "tools/mkdata/CasinoArt.h"
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/TablePokerArt.h"
#include "tools/mkdata/art/Palette.h"

#include <sstream>

namespace mkdata::caribbeanart {

namespace {

using blackjackart::Frames;
using blackjackart::OneCel;
using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using tablepokerart::Point;
using tablepokerart::Text;
using namespace palette;

// Pictures drawn where they stand on the screen, for a view at `at`.
Picture Placed(int number, const std::vector<std::string>& cels, TablePokerPlace at) {
    Picture p = Frames(number, cels);
    p.originX = at.x;
    p.originY = at.y;
    return p;
}

// A small picture drawn round (kLocal, kLocal) of its canvas, whose view's
// position is that point.
constexpr int kLocal = 100;

// ---------------------------------------------------------------- the table

// A jackpot slot's brass plate, unlit or lit, its top-left at (x, y).
std::string SlotPlate(double x, double y, bool lit) {
    std::ostringstream o;
    o << "<rect x=\"" << N(x + 1) << "\" y=\"" << N(y + 1.5) << "\" width=\"" << CS_SLOT_WIDTH
      << "\" height=\"" << CS_SLOT_HEIGHT << "\" rx=\"3\" fill=\"" << kBlack << "\" opacity=\"0.35\"/>";
    o << "<rect x=\"" << N(x) << "\" y=\"" << N(y) << "\" width=\"" << CS_SLOT_WIDTH << "\" height=\""
      << CS_SLOT_HEIGHT << "\" rx=\"3\" fill=\"" << (lit ? kKenoLit : kBrass) << "\" stroke=\""
      << (lit ? kKenoLitCore : kBrassEdge) << "\" stroke-width=\"1\"/>";
    o << "<rect x=\"" << N(x + 4) << "\" y=\"" << N(y + 4) << "\" width=\"" << CS_SLOT_WIDTH - 8
      << "\" height=\"3\" rx=\"1.5\" fill=\"" << (lit ? kKenoLitCore : kBrassDark) << "\"/>";
    if (lit)
        o << "<rect x=\"" << N(x - 2) << "\" y=\"" << N(y - 2) << "\" width=\"" << CS_SLOT_WIDTH + 4
          << "\" height=\"" << CS_SLOT_HEIGHT + 4 << "\" rx=\"5\" fill=\"none\" stroke=\"" << kGlow
          << "\" stroke-width=\"1.2\" opacity=\"0.7\"/>";
    return o.str();
}

// The raise's pays in two columns, clear of the labels over seat 2's cards.
std::string RaisePlacard() {
    const double x = 445, y = 64, w = 190, h = 62;
    static const tablepokerart::PayRow kRows[9] = {
        {"Royal flush", "100 to 1"},   {"Straight flush", "50 to 1"}, {"Four of a kind", "20 to 1"},
        {"Full house", "7 to 1"},      {"Flush", "5 to 1"},           {"Straight", "4 to 1"},
        {"Three of a kind", "3 to 1"}, {"Two pair", "2 to 1"},        {"Pair or less", "1 to 1"},
    };
    std::ostringstream o;
    o << "<rect x=\"" << N(x + 2) << "\" y=\"" << N(y + 2) << "\" width=\"" << N(w) << "\" height=\"" << N(h)
      << "\" rx=\"3\" fill=\"" << kBlack << "\" opacity=\"0.35\"/>";
    o << "<rect x=\"" << N(x) << "\" y=\"" << N(y) << "\" width=\"" << N(w) << "\" height=\"" << N(h)
      << "\" rx=\"3\" fill=\"" << kCream << "\" stroke=\"" << kGoldDark << "\" stroke-width=\"1\"/>";
    o << "<rect x=\"" << N(x) << "\" y=\"" << N(y) << "\" width=\"" << N(w)
      << "\" height=\"15\" rx=\"3\" fill=\"" << kNavy << "\"/>";
    o << Text(x + w / 2, y + 11, 9, kGoldLight, "RAISE PAYS");
    for (int i = 0; i < 9; ++i) {
        const double cx = i < 5 ? x + 4 : x + w / 2 + 4, cw = w / 2 - 8;
        const double ry = y + 25 + (i % 5) * 8.6;
        o << Text(cx, ry, 7, kCharcoal, kRows[i].hand, "normal", "start");
        o << Text(cx + cw, ry, 7, kNavy, kRows[i].pays, "bold", "end");
    }
    return o.str();
}

std::string Printing() {
    std::ostringstream o;
    o << tablepokerart::BettingLine();
    o << tablepokerart::CardPlace(kCaribbeanCards[4].x, kCaribbeanCards[4].y, CS_ROW_WIDTH, "DEALER");
    for (int seat = 0; seat < 4; ++seat) {
        o << tablepokerart::PrintedSpot(kCaribbeanSpots[2 * seat], "ANTE", nullptr, false);
        o << tablepokerart::PrintedSpot(kCaribbeanSpots[2 * seat + 1], "RAISE", nullptr, true);
        const TablePokerPlace b = kCaribbeanJackpotButtons[seat];
        o << SlotPlate(b.x, b.y, false);
        o << Text(b.x + CS_SLOT_WIDTH / 2.0, b.y - CS_SLOT_PRICE_RISE, 7, kGoldLight, "$1");
    }
    o << RaisePlacard();
    o << tablepokerart::Placard(20, 64, 118, "JACKPOT PAYS",
                                {{"Royal flush", "$200,000"},
                                 {"Straight flush", "$20,000"},
                                 {"Four of a kind", "$500"},
                                 {"Full house", "$100"},
                                 {"Flush", "$50"}},
                                nullptr, 7.6);
    // The name and the dealer's rule in the corner below seat 3's name plate:
    // the bottom centre is the round's dialogs' place.
    o << Text(57, 392, 13, kGoldLight, "CARIBBEAN", "bold", "middle", "DejaVu Serif");
    o << Text(57, 408, 13, kGoldLight, "STUD", "bold", "middle", "DejaVu Serif");
    o << Text(57, 423, 7.5, kCream, "Dealer qualifies with", "normal");
    o << Text(57, 433, 7.5, kCream, "ace-king or better", "normal");
    return o.str();
}

Picture Table() {
    return OneCel(PIC_CS_TABLE,
                  SvgOpen(640, 480) + tablepokerart::TableTop() + Printing() + tablepokerart::TrayFloor() +
                      "</svg>\n",
                  false);
}

Picture Chips() {
    Picture p = casinoart::TableChips();
    p.number = PIC_CS_CHIPS;
    return p;
}

// Seats 2, 0, 1, 3 have pictures 0-3; cel 0 unlit, 1 lit.
Picture JackpotButton(int seat) {
    static const int kPicture[4] = {1, 2, 0, 3};
    const TablePokerPlace b = kCaribbeanJackpotButtons[seat];
    return Placed(PIC_CS_JACKPOT_BUTTONS + kPicture[seat],
                  {SlotPlate(b.x, b.y, false), SlotPlate(b.x, b.y, true)}, b);
}

// The dollar coin flipped up from the player's side, falling into the slot.
Picture JackpotCoin() {
    const double slotX = kLocal + CS_COIN_INTO_SLOT_X, slotY = kLocal + CS_COIN_INTO_SLOT_Y;
    // Where it is and how much of its face shows (1 flat on, 0 edge on).
    const double kX[4] = {kLocal + 6, kLocal + 2, slotX + 2, slotX};
    const double kY[4] = {kLocal + 8, kLocal - 2, slotY - 10, slotY - 3};
    const double kFace[4] = {1, 0.35, 0.7, 0.25};
    std::vector<std::string> cels;
    for (int cel = 0; cel < 4; ++cel) {
        std::ostringstream o;
        const double rx = 6 * kFace[cel], ry = 6;
        if (cel == 3) {
            // Half in the slot: only its top shows above the plate.
            o << "<clipPath id=\"cslot\"><rect x=\"" << N(slotX - 10) << "\" y=\"" << N(slotY - 14)
              << "\" width=\"20\" height=\"12\"/></clipPath><g clip-path=\"url(#cslot)\">";
        }
        o << "<ellipse cx=\"" << N(kX[cel]) << "\" cy=\"" << N(kY[cel]) << "\" rx=\"" << N(rx) << "\" ry=\""
          << N(ry) << "\" fill=\"" << kGold << "\" stroke=\"" << kGoldDark << "\" stroke-width=\"1\"/>";
        if (kFace[cel] > 0.5) o << Text(kX[cel], kY[cel] + 3, 8, kGoldDark, "$");
        if (cel == 3) o << "</g>";
        cels.push_back(o.str());
    }
    return Placed(PIC_CS_JACKPOT_COIN, cels, {kLocal, kLocal});
}

// ---------------------------------------------------------------- the sign

// The three colours the sign flickers through: its frame's light, and the
// digits' ink.
const char* const kFrameLight[3] = {kKenoLit, kGoldLight, kChipOrange};
const char* const kDigitInk[3] = {kKenoLit, kBulbGlow, kChipOrange};

// The sign's box over the wall, left of the dealer: from x 18 to 172.
Picture SignFrame() {
    std::vector<std::string> cels;
    for (const char* light : kFrameLight) {
        std::ostringstream o;
        o << "<rect x=\"17\" y=\"36\" width=\"156\" height=\"25\" rx=\"4\" fill=\"" << kNavyDeep
          << "\" stroke=\"" << light << "\" stroke-width=\"2\"/>";
        o << "<rect x=\"20.5\" y=\"39.5\" width=\"149\" height=\"18\" rx=\"2\" fill=\"none\" stroke=\""
          << light << "\" stroke-width=\"0.6\" opacity=\"0.6\"/>";
        // Little bulbs along the top and bottom edges.
        for (int i = 0; i < 13; ++i) {
            const double x = 23 + i * 12;
            o << "<circle cx=\"" << N(x) << "\" cy=\"36\" r=\"1.3\" fill=\"" << light << "\"/>";
            o << "<circle cx=\"" << N(x + 6) << "\" cy=\"61\" r=\"1.3\" fill=\"" << light << "\"/>";
        }
        cels.push_back(o.str());
    }
    return Placed(PIC_CS_SIGN_FRAME, cels, kCaribbeanSignFrame);
}

// A comma between two groups of three digits.
Picture SignSeparators() {
    std::vector<std::string> cels;
    for (const char* ink : kDigitInk) {
        std::ostringstream o;
        o << "<path d=\"M" << kLocal + 4 << " " << kLocal + 10 << " l1.6 0 l-0.6 3.4 l-1.4 0 z\" fill=\""
          << ink << "\"/>";
        cels.push_back(o.str());
    }
    return Placed(PIC_CS_SIGN_SEPARATORS, cels, {kLocal, kLocal});
}

Picture SignDigits(int colour) {
    std::vector<std::string> cels;
    for (int d = 0; d < 10; ++d)
        cels.push_back(Text(kLocal + CS_DIGIT_WIDTH / 2.0, kLocal + 12, 14, kDigitInk[colour],
                            std::to_string(d), "bold", "middle", "DejaVu Sans Mono"));
    return Placed(PIC_CS_SIGN_DIGITS + colour, cels, {kLocal, kLocal});
}

// Two small figures after the amount, running like a meter: cel k shows k
// and the figure seven steps on.
Picture SignMiniDigits(int colour) {
    std::vector<std::string> cels;
    for (int k = 0; k < 10; ++k)
        cels.push_back(Text(kLocal + 3, kLocal + 8, 8, kDigitInk[colour], std::to_string(k), "bold", "middle",
                            "DejaVu Sans Mono") +
                       Text(kLocal + 9, kLocal + 8, 8, kDigitInk[colour], std::to_string((k * 7 + 3) % 10),
                            "bold", "middle", "DejaVu Sans Mono"));
    return Placed(PIC_CS_SIGN_MINI_DIGITS + colour, cels, {kLocal, kLocal});
}

// ---------------------------------------------------------------- the deal

// The dealing arm (A) carries one card to a hand: from its place between
// cards to the deck's top card, towards the hand as far as it reaches, then
// the card slides on alone, growing to its size on the felt, and is gone at
// the hand's frame, when the table shows it; the hand goes back between cards.
constexpr int kReturnCels = 3;

Picture CarryTo(int number, int seat) {
    using tablepokerart::HELD_SCALE;
    using tablepokerart::kArmA;
    using tablepokerart::kReadyA;
    const int land = kCaribbeanDealFrame[seat];
    const int pitchFrame = land - 3;
    const Point take{tablepokerart::kDeckTop.x - 6, tablepokerart::kDeckTop.y + 18};
    // The card lands on the row's middle place.
    const Point at{double(kCaribbeanCards[seat].x + 2 * CS_CARD_STEP), double(kCaribbeanCards[seat].y)};
    const Point pitch = tablepokerart::PitchPoint({at.x + TP_CARD_WIDTH / 2.0, at.y + TP_CARD_HEIGHT / 2.0});
    const Point through = blackjackart::Lerp(pitch, kReadyA, 0.25);
    const Point held{pitch.x - TP_CARD_WIDTH * HELD_SCALE / 2, pitch.y - TP_CARD_HEIGHT * HELD_SCALE / 2};
    std::vector<std::string> cels;
    for (int f = 0; f < land + kReturnCels; ++f) {
        Point hand = kReadyA;
        if (f >= 1 && f <= pitchFrame) {
            // Taken at frame 1, at the pitch point by the last frame in hand.
            const double k = pitchFrame == 1 ? 1 : double(f - 1) / (pitchFrame - 1);
            hand = blackjackart::Lerp(take, pitch, blackjackart::Ease(k));
            // The fingers close over the card.
            cels.push_back(tablepokerart::ArmLayer(true, hand) + tablepokerart::HeldCards(hand, 1) +
                           blackjackart::Hand(kArmA, hand, false, false));
            continue;
        }
        std::string card;
        if (f > pitchFrame && f < land) {
            // The hand follows through a little while the card slides under it.
            const double k = blackjackart::Ease(double(f - pitchFrame) / (land - pitchFrame));
            hand = blackjackart::Lerp(pitch, through, k);
            const Point c = blackjackart::Lerp(held, at, k);
            card = tablepokerart::Stack(c.x, c.y, HELD_SCALE + (1 - HELD_SCALE) * k, 1);
        } else if (f >= land) {
            hand =
                blackjackart::Lerp(through, kReadyA, blackjackart::Ease(double(f - land + 1) / kReturnCels));
        }
        cels.push_back(card + tablepokerart::ArmLayer(true, hand));
    }
    return Frames(number, cels);
}

std::vector<Picture> Carries() {
    // Seats 2, 0, 1, 3 in the run, as the display asks for them; the dealer's apart.
    return {CarryTo(PIC_CS_DEAL_TO + 0, 2), CarryTo(PIC_CS_DEAL_TO + 1, 0), CarryTo(PIC_CS_DEAL_TO + 2, 1),
            CarryTo(PIC_CS_DEAL_TO + 3, 3), CarryTo(PIC_CS_DEAL_TO_DEALER, 4)};
}

// The pointer: the arrow with the jackpot's gold dollar tucked behind it.
Picture Pointer() {
    std::ostringstream o;
    o << "<circle cx=\"16\" cy=\"16\" r=\"6.5\" fill=\"" << kGold << "\" stroke=\"" << kGoldDark
      << "\" stroke-width=\"1\"/>" << Text(16.6, 19.3, 8.5, kGoldDark, "$");
    return casinoart::TablePointer(PIC_CS_CURSOR, o.str());
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    all.push_back(Table());
    all.push_back(tablepokerart::SpotRegions(PIC_CS_SPOT_REGIONS, kCaribbeanSpots, 8));
    all.push_back(Chips());
    for (int seat = 0; seat < 4; ++seat)
        all.push_back(JackpotButton(seat));
    all.push_back(JackpotCoin());
    all.push_back(SignFrame());
    all.push_back(SignSeparators());
    for (int colour = 0; colour < 3; ++colour) {
        all.push_back(SignDigits(colour));
        all.push_back(SignMiniDigits(colour));
    }
    for (Picture& p : Carries())
        all.push_back(std::move(p));
    all.push_back(Pointer());
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const CARIBBEAN_ART_RULES = "caribbean stud art rules 3";

bool RunCaribbeanArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "caribbeanart", "Caribbean stud art",
                                           CARIBBEAN_ART_RULES);
}

Registrar caribbeanart("caribbean stud art", 25, &RunCaribbeanArt);

} // namespace

} // namespace mkdata::caribbeanart
