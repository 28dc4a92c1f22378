/*
 * Draws the game's card decks, jokers, card backs, felts, portraits, menus, buttons and dialog
 * faces, and the credits, as SVG text built by string concatenation, and wraps them in Picture
 * records. A drawing function returns a fragment or a whole SVG; a wrapper such as OneSvgPicture
 * or LooksPicture then files that text under a name and lists the rectangles to cut from it as
 * cels. Fragments refer to gradients, filters and patterns by id, so whoever assembles a document
 * must put in the matching defs. AllPictures runs the generators in a fixed order, and ReadCredits
 * parses the text that CreditsScroll lays out. Random detail comes from seeded Dice, so the same
 * picture number gives the same drawing on a rerun.
 */
#include "tools/mkdata/ShellArt.h"

#include "casino/CasinoPictureTables.h"
#include "shell/ShellPictureTables.h"
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace mkdata::shellart {

std::string N(double v) {
    return svg::Num(v);
}

std::string SvgOpen(int w, int h) {
    return svg::Open(w, h);
}

// Indexed by look: 0 normal, 1 pressed, 2 disabled, 3 hover, each with the gradient's top colour,
// its bottom colour and the frame. kArrowLooks uses the same order, and the drawing code takes one
// index into both tables, so a row moved here has to move there too. The pressed row runs from
// darker to lighter, which makes the button look pushed in.
const ButtonLook kButtonLooks[4] = {
    {palette::kChromeLight, palette::kChromeDark, palette::kChromeEdge},
    {"#aeb4be", "#e1e4e9", palette::kSlate},
    {"#dcdcdf", "#d0d0d4", "#a4a4aa"},
    {"#fffaf0", "#e6d6a8", palette::kBrass},
};

namespace {

using namespace palette;

// The archive that the builders here put in their pictures. DialogBackground and
// PushButtonPicture, which take an archive from the caller, let the builder fill this in and
// overwrite it afterwards.
const char* const kArchive = mkdata::MAIN_ARCHIVE;

using svg::Dice;

// ---------------------------------------------------------------- suits

// Each suit drawn in a 100 x 100 box.
std::string SuitShape(int suit) {
    switch (suit) {
    case 1: // clubs
        return "<circle cx=\"50\" cy=\"27\" r=\"21\"/><circle cx=\"26\" cy=\"59\" r=\"21\"/>"
               "<circle cx=\"74\" cy=\"59\" r=\"21\"/><circle cx=\"50\" cy=\"52\" r=\"13\"/>"
               "<path d=\"M45 50 L55 50 L57 76 C59 87 65 94 74 100 L26 100 C35 94 41 87 43 76 Z\"/>";
    case 2: // diamonds
        return "<path d=\"M50 0 L87 50 L50 100 L13 50 Z\"/>";
    case 3: // hearts
        return "<path d=\"M50 96 C40 83 0 60 0 30 C0 12 13 3 27 3 C38 3 46 10 50 20 C54 10 62 3 73 3 "
               "C87 3 100 12 100 30 C100 60 60 83 50 96 Z\"/>";
    case 4: // spades
        return "<path d=\"M50 1 C62 20 100 38 100 63 C100 79 88 89 74 89 C64 89 57 84 54 77 C55 88 60 95 "
               "70 100 L30 100 C40 95 45 88 46 77 C43 84 36 89 26 89 C12 89 0 79 0 63 C0 38 38 20 50 1 Z\"/>";
    default:
        return "";
    }
}

// Places a suit with its centre at (cx, cy) and `size` units for the whole 100-unit box. A size of
// 30 at (36, 48) gives scale 0.3, so the box covers x 21 to 51 and y 33 to 63. The transforms act
// from right to left: the box is centred on the origin first, then scaled, then turned, then moved
// into place.
std::string Pip(int suit, double cx, double cy, double size, const char* colour, bool flipped = false) {
    std::string t = "translate(" + N(cx) + " " + N(cy) + ")";
    // The turn has to stand between the move and the scaling. There it acts while the pip is still
    // centred on the origin, so the pip turns about its own middle instead of swinging round the
    // card's corner.
    if (flipped) t += " rotate(180)";
    t += " scale(" + N(size / 100.0) + ") translate(-50 -50)";
    return "<g transform=\"" + t + "\" fill=\"" + colour + "\">" + SuitShape(suit) + "</g>";
}

// ---------------------------------------------------------------- card faces

struct DeckStyle {
    // The key that StyleOf searches for; the other fields follow from the row that matches.
    int design;
    const char* face; // the card
    const char* edge; // its outline
    const char* red;
    const char* black;
    const char* accent;  // gold trim
    const char* courtBg; // behind the court figures
    const char* font;
    // Besides the font size this decides the layout: CornerIndex and CardBody treat a value above
    // 18 as a jumbo deck. With the table's values, 21 and 22 are jumbo, while 15 and 16 are not. A
    // size changed across 18 therefore also moves the pips and narrows the court frame.
    double indexSize; // rank in the corners
    double indexPip;  // suit under it
    double pipSize;   // pips of the number cards
    bool innerBorder; // a fine frame inside the edge
    // Read for jack, queen and king, to choose between CourtFigureHalf and CourtLetterHalf.
    int court;        // 0 figures, 1 a big letter
};

// The order matters just for the first row, which StyleOf hands out for a design that has no row
// of its own.
const DeckStyle kStyles[] = {
    // Classic: white, serif indices, drawn courts.
    {PIC_DECK_CLASSIC, "#fbf8f0", "#8f8a80", "#c8102e", "#1b1b1f", "#d4a637", "#fdf3dc", "DejaVu Serif", 15,
     9, 13, false, 0},
    // Jumbo index: very large corner figures, for reading across the table.
    {PIC_DECK_JUMBO, "#fdfbf6", "#8a8a8a", "#d0142c", "#111111", "#d4a637", "#f1f3f6",
     "DejaVu Sans Condensed", 22, 12, 11, false, 1},
    // Gold edge: ivory with a gold frame.
    {PIC_DECK_GOLD_EDGE, "#fbf4e4", "#a08850", "#b3122b", "#1f1a17", "#d4a637", "#fbefd6", "DejaVu Serif", 15,
     9, 13, true, 0},
    // Modern: crisp sans figures, letter courts.
    {PIC_DECK_MODERN, "#fbf9f4", "#9a9a9a", "#e0182d", "#16181d", "#d4a637", "#eef0f3", "DejaVu Sans", 16, 9,
     13, false, 1},
    // Casino: cream, gold double frame, drawn courts.
    {PIC_DECK_CASINO, "#f8f1e0", "#9c8a62", "#b01029", "#15151a", "#d4a637", "#f3e7c9", "DejaVu Serif", 15, 9,
     13, true, 0},
    // Parlour: parchment, brick red and sepia.
    {PIC_DECK_PARLOUR, "#f6ecd4", "#8c7a58", "#a5262a", "#2a2018", "#8c6a1c", "#efe0bc", "DejaVu Serif", 15,
     9, 13, true, 1},
    // Bold: big sans indices on a whole-deck picture.
    {PIC_DECK_BOLD, "#fcfaf5", "#8c8c8c", "#d3112b", "#0f1115", "#d4a637", "#ecf0f4", "DejaVu Sans Condensed",
     21, 11, 11, false, 0},
};

// A linear search that cannot fail: an unlisted design gets the first row, so callers may keep the
// reference without a check. The rows are static, so the reference stays valid.
const DeckStyle& StyleOf(int design) {
    for (const DeckStyle& s : kStyles)
        if (s.design == design) return s;
    return kStyles[0];
}

// Diamonds (2) and hearts (3) take the deck's red; any other value takes its black.
const char* SuitColour(const DeckStyle& st, int suit) {
    return suit == 2 || suit == 3 ? st.red : st.black;
}

// The ace is accepted both as 1 and as 14. CardFaces counts from 2 to 14, while other callers of
// CardFaceBody may use 1; both end in the same letter here and in the same branch of CardBody.
std::string RankText(int rank) {
    switch (rank) {
    case 1:
    case 14:
        return "A";
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    default:
        return std::to_string(rank);
    }
}

// The pip places of the number cards (card units), and whether each is upside down.
struct PipPlace {
    // The centre alone is stored. CardBody decides from y whether the pip is turned over.
    double x, y;
};

// Gives the pip centres for ranks 2 to 10 and an empty list for the rest. The places are symmetric
// about the card's centre (36, 48): columns at 23 and 49 with rows from 20 to 76, or on a jumbo
// deck columns at 27 and 45 with rows from 26 to 70. The tighter set leaves room for the larger
// corner indices.
std::vector<PipPlace> PipLayout(int rank, bool jumbo) {
    const double L = jumbo ? 27 : 23, C = 36, R = jumbo ? 45 : 49;
    const double top = jumbo ? 26 : 20, bottom = jumbo ? 70 : 76, mid = 48;
    // The two inner rows of the nine and the ten split the height in thirds. From 20 to 76 they
    // fall at about 38.7 and 57.3; on a jumbo deck, from 26 to 70, at about 40.7 and 55.3.
    const double q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
    switch (rank) {
    case 2:
        return {{C, top}, {C, bottom}};
    case 3:
        return {{C, top}, {C, mid}, {C, bottom}};
    case 4:
        return {{L, top}, {R, top}, {L, bottom}, {R, bottom}};
    case 5:
        return {{L, top}, {R, top}, {C, mid}, {L, bottom}, {R, bottom}};
    case 6:
        return {{L, top}, {R, top}, {L, mid}, {R, mid}, {L, bottom}, {R, bottom}};
    // The seven has its odd pip in the upper half only, midway between the top and middle rows: y
    // 34, or 37 on a jumbo deck. It is the one layout here that does not look the same after half
    // a turn.
    case 7:
        return {{L, top}, {R, top}, {C, (top + mid) / 2}, {L, mid}, {R, mid}, {L, bottom}, {R, bottom}};
    case 8:
        return {{L, top},    {R, top},   {C, (top + mid) / 2}, {L, mid}, {R, mid}, {C, (mid + bottom) / 2},
                {L, bottom}, {R, bottom}};
    case 9:
        return {{L, top}, {R, top}, {L, q1}, {R, q1}, {C, mid}, {L, q2}, {R, q2}, {L, bottom}, {R, bottom}};
    // The two centre pips sit midway between an outer row and the nearest inner row, at y 29.3 and
    // 66.7 in the normal layout.
    case 10:
        return {{L, top}, {R, top}, {C, (top + q1) / 2},    {L, q1},     {R, q1},
                {L, q2},  {R, q2},  {C, (q2 + bottom) / 2}, {L, bottom}, {R, bottom}};
    default:
        return {};
    }
}

// One corner's index: the rank and the suit under it.
std::string CornerIndex(const DeckStyle& st, int rank, int suit, const char* colour) {
    // Draws the upper left corner only; CardBody turns the returned text round for the lower right
    // one. Everything hangs on indexSize: with 15 the baseline is at 3 + 13.2 = 16.2 and a 9-unit
    // pip is centred at 5 + 15 + 4.95 = 24.95, so a larger rank pushes its suit further down.
    std::string r = RankText(rank);
    double x = st.indexSize > 18 ? 9.5 : 8.5;
    double size = st.indexSize;
    std::string spacing = r.size() > 1 ? " letter-spacing=\"-1.5\"" : "";
    // The ten is the one rank with two characters, so it is set smaller and closer to fit the same
    // column: 15 becomes 12.9. The baseline below still uses the full indexSize, which keeps the
    // ten level with the other ranks.
    if (r.size() > 1) size *= 0.86;
    std::ostringstream o;
    o << "<text x=\"" << N(x) << "\" y=\"" << N(3 + st.indexSize * 0.88) << "\" font-family=\"" << st.font
      << "\" font-weight=\"bold\" font-size=\"" << N(size) << "\" text-anchor=\"middle\" fill=\"" << colour
      << "\"" << spacing << ">" << r << "</text>";
    o << Pip(suit, x, 5 + st.indexSize + st.indexPip * 0.55, st.indexPip, colour);
    return o.str();
}

// A court figure's upper half, in card units; the lower half is the same turned round.
std::string CourtFigureHalf(const DeckStyle& st, int rank, int suit) {
    // King is 13, queen is 12, and any other rank is drawn as a jack. The robe ends at y 48, the
    // card's middle, so that the half meets its turned copy there. The shapes are painted in the
    // order they are written, robe first, then neck and head, then the headgear, so moving one
    // changes what covers what.
    const char* c = SuitColour(st, suit);
    const char* skin = kCourtSkin;
    const char* hair = rank == 13 ? kKingHair : rank == 12 ? kQueenHair : kJackHair;
    // The lining contrasts with the robe, which is filled in the suit's colour: blue with red
    // suits, red with black ones. The jewel in the king's and the queen's crown takes the same
    // colour.
    const char* lining = suit == 2 || suit == 3 ? kCourtLiningBlue : kCourtLiningRed;
    std::ostringstream o;
    // Hair behind the head (the queen's falls to her shoulders).
    if (rank == 12)
        o << "<path d=\"M28.5 24 C28 15 44 15 43.5 24 L45 36 L27 36 Z\" fill=\"" << hair << "\"/>";
    // Robe, lining and collar.
    o << "<path d=\"M15 48 L15 41 C15 35 24 32 36 32 C48 32 57 35 57 41 L57 48 Z\" fill=\"" << c << "\"/>";
    o << "<path d=\"M30 33 L36 44 L42 33 Z\" fill=\"" << lining << "\"/>";
    o << "<path d=\"M27 33.5 L36 45 L45 33.5\" fill=\"none\" stroke=\"" << st.accent
      << "\" stroke-width=\"1.8\"/>";
    o << "<path d=\"M15 44 L57 44\" stroke=\"" << st.accent
      << "\" stroke-width=\"1\" stroke-dasharray=\"2 1.5\"/>";
    o << "<rect x=\"33.5\" y=\"27\" width=\"5\" height=\"6\" fill=\"" << skin << "\"/>";
    o << "<ellipse cx=\"36\" cy=\"23.5\" rx=\"6.3\" ry=\"7\" fill=\"" << skin << "\" stroke=\""
      << kCourtSkinEdge << "\" stroke-width=\"0.4\"/>";
    // Face.
    o << "<circle cx=\"33.7\" cy=\"22.8\" r=\"0.75\" fill=\"" << kCourtEyes
      << "\"/><circle cx=\"38.3\" cy=\"22.8\" r=\"0.75\" fill=\"" << kCourtEyes << "\"/>";
    o << "<path d=\"M33.8 26.6 Q36 28 38.2 26.6\" fill=\"none\" stroke=\"" << kCourtMouth
      << "\" stroke-width=\"0.7\" stroke-linecap=\"round\"/>";
    o << "<circle cx=\"32.6\" cy=\"25.3\" r=\"1.1\" fill=\"" << kCourtCheeks
      << "\" opacity=\"0.6\"/><circle cx=\"39.4\" cy=\"25.3\" r=\"1.1\" fill=\"" << kCourtCheeks
      << "\" opacity=\"0.6\"/>";
    // What follows the face sets the three figures apart, and it is painted over the head so that
    // crowns and cap overlap the brow. The sword and the flower stand right of the figure at x 51,
    // the jack's halberd left of it at x 20; in the turned copy they change sides.
    if (rank == 13) {
        // Beard and crown.
        o << "<path d=\"M30 24.5 C30.5 32 41.5 32 42 24.5 C40 28.2 32 28.2 30 24.5 Z\" fill=\"" << hair
          << "\"/>";
        o << "<path d=\"M29 17.8 L29 10.5 L32.5 14 L36 8.5 L39.5 14 L43 10.5 L43 17.8 Z\" fill=\""
          << st.accent << "\" stroke=\"" << kGoldDark << "\" stroke-width=\"0.4\"/>";
        o << "<circle cx=\"36\" cy=\"14.8\" r=\"1.1\" fill=\"" << lining << "\"/>";
        // Sword.
        o << "<path d=\"M51 47 L51 26\" stroke=\"" << kChromeDark
          << "\" stroke-width=\"1.6\"/><path d=\"M48 29 L54 29\" stroke=\"" << st.accent
          << "\" stroke-width=\"1.4\"/>";
    } else if (rank == 12) {
        o << "<path d=\"M29.8 17.5 C31 13.5 41 13.5 42.2 17.5 Z\" fill=\"" << st.accent << "\" stroke=\""
          << kGoldDark << "\" stroke-width=\"0.4\"/>";
        o << "<circle cx=\"36\" cy=\"14.4\" r=\"1.2\" fill=\"" << lining << "\"/>";
        // A flower.
        o << "<path d=\"M51 47 L51 31\" stroke=\"" << kFlowerStem << "\" stroke-width=\"1\"/>";
        o << "<circle cx=\"51\" cy=\"29.5\" r=\"2.6\" fill=\"" << c << "\" stroke=\"" << st.accent
          << "\" stroke-width=\"0.6\"/>";
    } else {
        // The jack's cap with a feather, and a halberd.
        o << "<path d=\"M29 19 C28.5 12 43.5 12 43 19 Z\" fill=\"" << c << "\"/>";
        o << "<path d=\"M29 19 L43 19\" stroke=\"" << st.accent << "\" stroke-width=\"1.2\"/>";
        o << "<path d=\"M41 15 C45 10 48 10 50 9\" fill=\"none\" stroke=\"" << st.accent
          << "\" stroke-width=\"1.3\" stroke-linecap=\"round\"/>";
        o << "<path d=\"M20 47 L20 27\" stroke=\"" << kHalberdShaft
          << "\" stroke-width=\"1.2\"/><path d=\"M17.5 28 L22.5 28 L20 23 Z\" fill=\"" << kChromeDark
          << "\"/>";
    }
    return o.str();
}

std::string CourtLetterHalf(const DeckStyle& st, int rank, int suit) {
    // Stands in for CourtFigureHalf on the letter decks and is drawn in the same coordinates,
    // above y 48 and centred on x 36, because CardBody fits both kinds into the frame with one
    // transform.
    const char* c = SuitColour(st, suit);
    std::ostringstream o;
    o << "<text x=\"36\" y=\"45\" font-family=\"" << st.font << "\" font-weight=\"bold\" font-size=\"21\" "
      << "text-anchor=\"middle\" fill=\"" << c << "\">" << RankText(rank) << "</text>";
    // A crown for the king and queen, a star for the jack.
    if (rank == 11)
        o << "<path d=\"M36 12 L37.6 16.4 L42 16.4 L38.4 19.2 L39.8 23.6 L36 20.8 L32.2 23.6 L33.6 19.2 L30 "
             "16.4 L34.4 16.4 Z\" "
             "fill=\""
          << st.accent << "\"/>";
    else
        o << "<path d=\"M29.5 23 L29.5 15.5 L32.8 18.5 L36 13 L39.2 18.5 L42.5 15.5 L42.5 23 Z\" fill=\""
          << st.accent << "\" stroke=\"" << kGoldDark << "\" stroke-width=\"0.4\"/>"
          << (rank == 12
                  ? std::string("<circle cx=\"36\" cy=\"19.5\" r=\"1.2\" fill=\"") + kCrownPearl + "\"/>"
                  : "");
    return o.str();
}

// The card's drawing in its own units (0..72, 0..96).
std::string CardBody(const DeckStyle& st, int rank, int suit) {
    // Builds the card from the bottom up: face and outline, the fine inner frame, then the court,
    // ace or pips, and the corner indices last so that nothing covers them. The result is a bare
    // fragment without an svg element or defs, which lets PlacedCard put it anywhere on a sheet.
    const char* colour = SuitColour(st, suit);
    std::ostringstream o;
    // The rectangle is inset by half a unit so that its outline, which straddles the edge, stays
    // within the card: with a 0.9 stroke it reaches from 0.05 to 71.95 across.
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"71\" height=\"95\" rx=\"6\" fill=\"" << st.face << "\" stroke=\""
      << st.edge << "\" stroke-width=\"0.9\"/>";
    if (st.innerBorder)
        o << "<rect x=\"3\" y=\"3\" width=\"66\" height=\"90\" rx=\"3\" fill=\"none\" stroke=\"" << st.accent
          << "\" stroke-width=\"0.7\"/>";
    bool jumbo = st.indexSize > 18;
    if (rank >= 11 && rank <= 13) {
        // Margins of the court frame. The normal frame is 72 - 32 = 40 wide and 96 - 24 = 72 high;
        // the jumbo one is 34 by 68, narrower to keep clear of the large indices.
        double fx = jumbo ? 19 : 16, fy = jumbo ? 14 : 12;
        o << "<g><rect x=\"" << N(fx) << "\" y=\"" << N(fy) << "\" width=\"" << N(72 - 2 * fx)
          << "\" height=\"" << N(96 - 2 * fy) << "\" rx=\"2\" fill=\"" << st.courtBg << "\" stroke=\""
          << colour << "\" stroke-width=\"0.9\"/>";
        // One half is made and used twice, which is what makes a court card read the same from
        // both ends.
        std::string half = st.court == 0 ? CourtFigureHalf(st, rank, suit) : CourtLetterHalf(st, rank, suit);
        // Both halves stay inside the frame.
        double sx = (72 - 2 * fx) / 46.0, sy = (48 - fy) / 37.0;
        // Scales the half about the card's centre, so the middle line at y 48 stays put and the
        // halves still meet. A width of 46 and a height of 37 units are mapped to the frame:
        // normally 40/46 = 0.87 across and 36/37 = 0.97 down, on a jumbo deck 0.74 and 0.92.
        std::string fit = "translate(36 48) scale(" + N(sx) + " " + N(sy) + ") translate(-36 -48)";
        o << "<g transform=\"" << fit << "\">" << half << "</g>";
        // The transform on the right acts first: the half is fitted, then turned about (36, 48)
        // into the lower part of the frame.
        o << "<g transform=\"rotate(180 36 48) " << fit << "\">" << half << "</g>";
        // Drawn after both halves, so that the line covers the seam where they meet.
        o << "<path d=\"M" << N(fx) << " 48 L" << N(72 - fx) << " 48\" stroke=\"" << colour
          << "\" stroke-width=\"0.6\"/></g>";
    } else if (rank == 14 || rank == 1) {
        // Aces carry one large pip, a little smaller on jumbo decks, where the corners take more
        // room.
        double size = jumbo ? 30 : 36;
        // The ace of spades alone gets a double ring, with radii 24 and 21.5 round a pip that
        // reaches 18 from the centre. Jumbo decks go without it.
        if (suit == 4 && !jumbo)
            o << "<circle cx=\"36\" cy=\"48\" r=\"24\" fill=\"none\" stroke=\"" << st.accent
              << "\" stroke-width=\"1\"/><circle cx=\"36\" cy=\"48\" r=\"21.5\" fill=\"none\" stroke=\""
              << st.accent << "\" stroke-width=\"0.5\"/>";
        o << Pip(suit, 36, 48, size, colour);
    } else {
        double size = st.pipSize;
        // Pips below the middle are turned over. The limit is 48.5 and not 48 so that the middle
        // row, at exactly 48, stays upright: on a seven the pips at 20, 34 and 48 stand upright
        // and the two at 76 are turned.
        for (const PipPlace& p : PipLayout(rank, jumbo))
            o << Pip(suit, p.x, p.y, size, colour, p.y > 48.5);
    }
    // Made once and reused under half a turn about the card's centre, which puts the copy in the
    // lower right corner, upside down.
    std::string index = CornerIndex(st, rank, suit, colour);
    o << index << "<g transform=\"rotate(180 36 48)\">" << index << "</g>";
    return o.str();
}

// Defines the blur under the id "sh", which PlacedCard refers to. The filter region is widened by
// a fifth on each side because a blur spreads past the shape and would otherwise be cut off at its
// box. One such block serves a whole sheet of cards.
std::string ShadowDefs() {
    return "<defs><filter id=\"sh\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\">"
           "<feGaussianBlur stdDeviation=\"1.75\"/></filter></defs>\n";
}

// A card body placed at (x, y) of the canvas with its shadow.
std::string PlacedCard(const std::string& body, int x, int y) {
    // The shadow is painted first, two pixels right and down, so that the card hides all but its
    // soft edge. The body is moved but not scaled: one card unit is one pixel of the sheet. The
    // document must define the filter "sh", through ShadowDefs or BackDefs.
    std::ostringstream o;
    o << "<rect x=\"" << x + 2 << "\" y=\"" << y + 2 << "\" width=\"" << CARD_W << "\" height=\"" << CARD_H
      << "\" rx=\"6\" fill=\"" << kThinShadow << "\" opacity=\"0.55\" filter=\"url(#sh)\"/>\n";
    o << "<g transform=\"translate(" << x << " " << y << ")\">" << body << "</g>\n";
    return o.str();
}

// A cell is the card with CARD_PAD on all four sides, which gives the shadow room. Sheets are laid
// out in steps of a cell, so that neighbouring cards do not share pixels.
constexpr int CELL_W = CARD_W + 2 * CARD_PAD;
constexpr int CELL_H = CARD_H + 2 * CARD_PAD;

std::string SingleCardSvg(const std::string& body) {
    return SvgOpen(CELL_W, CELL_H) + ShadowDefs() + PlacedCard(body, CARD_PAD, CARD_PAD) + "</svg>\n";
}

// A picture of one cel, the whole of one SVG text, in the main archive.
Picture OneSvgPicture(int number, const char* file, std::string svg, bool trim, int originX = 0,
                      int originY = 0) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = trim;
    p.originX = originX;
    p.originY = originY;
    // The text is taken by value and moved in, which saves a copy of what can be a long string
    // when the caller passes a temporary.
    p.svgs[file] = std::move(svg);
    // The cel names its sheet by the same key as the svgs entry, so the two must agree. No
    // rectangle is given here; SpinBox replaces this cel with one that has its own.
    p.cels.push_back({file});
    return p;
}

// The origin is set to the padding, the point in the cell where the card's own corner lies, so
// that the position of a card does not depend on the width of its shadow margin.
Picture CardPicture(int number, const std::string& body) {
    return OneSvgPicture(number, "card.svg", SingleCardSvg(body), true, CARD_PAD, CARD_PAD);
}

// ---------------------------------------------------------------- jokers

std::string JokerBody(const DeckStyle& st, bool red) {
    const char* main = red ? st.red : st.black;
    // The two jokers differ in their colours only: the red one is red with blue, the other is the
    // deck's black with red. Both pairs keep enough contrast for the hat's points to be told
    // apart.
    const char* second = red ? kCourtLiningBlue : st.red;
    std::ostringstream o;
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"71\" height=\"95\" rx=\"6\" fill=\"" << st.face << "\" stroke=\""
      << st.edge << "\" stroke-width=\"0.9\"/>";
    if (st.innerBorder)
        o << "<rect x=\"3\" y=\"3\" width=\"66\" height=\"90\" rx=\"3\" fill=\"none\" stroke=\"" << st.accent
          << "\" stroke-width=\"0.7\"/>";
    // The word down the corners.
    const char* word = "JOKER";
    std::string letters;
    // The five letters step down by 8.2 units, with baselines from 11 to 43.8. They end above the
    // middle at 48, so the copy turned round on the next statement cannot run into them. The count
    // 5 is the length of the word.
    for (int i = 0; i < 5; ++i)
        letters += "<text x=\"8\" y=\"" + N(11 + i * 8.2) +
                   "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" "
                   "font-size=\"8\" text-anchor=\"middle\" fill=\"" +
                   main + "\">" + std::string(1, word[i]) + "</text>";
    o << letters << "<g transform=\"rotate(180 36 48)\">" << letters << "</g>";
    // A jester: hat with three bells, face, ruff, a star.
    o << "<g transform=\"translate(36 50)\">";
    // From here to the closing tag of the group the coordinates are relative to (36, 50), the
    // centre of the jester's face, which is why many are negative.
    o << "<path d=\"M-16 22 C-16 10 16 10 16 22 Z\" fill=\"" << second << "\"/>";
    o << "<path d=\"M-14 12 L-8 17 L-3 12 L2 17 L7 12 L12 17 L14 12 L14 9 L-14 9 Z\" fill=\"" << kJesterRuff
      << "\" stroke=\"" << st.accent << "\" stroke-width=\"0.8\"/>";
    o << "<ellipse cx=\"0\" cy=\"0\" rx=\"8\" ry=\"9\" fill=\"" << kCourtSkin << "\" stroke=\""
      << kCourtSkinEdge << "\" stroke-width=\"0.4\"/>";
    o << "<circle cx=\"-2.8\" cy=\"-1\" r=\"0.9\" fill=\"" << kJesterEyes
      << "\"/><circle cx=\"2.8\" cy=\"-1\" r=\"0.9\" fill=\"" << kJesterEyes << "\"/>";
    o << "<path d=\"M-4 3 Q0 7 4 3\" fill=\"none\" stroke=\"" << kCourtMouth
      << "\" stroke-width=\"0.9\" stroke-linecap=\"round\"/>";
    // The hat goes on after the face. Its three points come first, then the gold band across their
    // lower ends, then a bell at each tip: (-22, -12), (6, -24) and (22, -11). A point that is
    // reshaped needs its bell moved with it.
    o << "<path d=\"M-8 -5 C-12 -14 -20 -18 -22 -12 L-7 -7 Z\" fill=\"" << main << "\"/>";
    o << "<path d=\"M-3 -8 C-3 -20 3 -24 6 -24 L3 -8 Z\" fill=\"" << second << "\"/>";
    o << "<path d=\"M7 -6 C12 -14 20 -17 22 -11 L8 -4 Z\" fill=\"" << main << "\"/>";
    o << "<path d=\"M-8 -6 C-6 -10 6 -10 8 -6 L8 -4 L-8 -4 Z\" fill=\"" << st.accent << "\"/>";
    o << "<circle cx=\"-22\" cy=\"-12\" r=\"2\" fill=\"" << st.accent
      << "\"/><circle cx=\"6\" cy=\"-24\" r=\"2\" "
         "fill=\""
      << st.accent << "\"/><circle cx=\"22\" cy=\"-11\" r=\"2\" fill=\"" << st.accent << "\"/>";
    o << "</g>";
    // Back in card units, since the group is closed: the star stands on the centre line, between y
    // 78 and 90.
    o << "<path d=\"M36 78 L37.8 82.5 L42.5 82.5 L38.7 85.3 L40.2 90 L36 87.2 L31.8 90 L33.3 85.3 L29.5 82.5 "
         "L34.2 "
         "82.5 Z\" fill=\""
      << st.accent << "\"/>";
    return o.str();
}

// ---------------------------------------------------------------- card backs

struct BackColours {
    // The base fills the pattern's tile, the line colour draws the fine strokes and the emblem,
    // and the dark one gives the second tone, the panel's frame and the medallion.
    const char* base;
    const char* line;
    const char* dark;
};

// Warm sets serve backs 0 to 12, cool sets those from 13 on; within either table the row is the
// index modulo 4.
const BackColours kWarm[4] = {{"#a3182c", "#f1d08a", "#5e0d19"},
                              {"#1e6b3a", "#f1d08a", "#0e3b1f"},
                              {"#6d1a36", "#f3c7a0", "#3c0c1d"},
                              {"#26282e", "#e3c16f", "#101114"}};
const BackColours kCool[4] = {{"#1f4e9c", "#f1d08a", "#102a57"},
                              {"#11706e", "#f3e6c0", "#083d3c"},
                              {"#5b2a86", "#f1d08a", "#301447"},
                              {"#1b2a55", "#e3c16f", "#0c1530"}};

// A tile of the pattern, as a <pattern> with id "p".
std::string BackPattern(int kind, const BackColours& c) {
    // Writes one tile under the id "p", with which BackBody fills the panel. A tile repeats
    // without a visible seam only if strokes that leave it on one side come back on the other, so
    // a change to a path has to be checked at the tile's edges.
    std::ostringstream o;
    // Starts a tile of w x h and paints its ground in the base colour; the closing tag comes once,
    // after the switch. The size is in the card's own units, so a panel 62 wide shows nearly eight
    // tiles of width 8.
    auto open = [&](int w, int h) {
        o << "<pattern id=\"p\" width=\"" << w << "\" height=\"" << h << "\" patternUnits=\"userSpaceOnUse\">"
          << "<rect width=\"" << w << "\" height=\"" << h << "\" fill=\"" << c.base << "\"/>";
    };
    switch (kind) {
    case 0: // lattice
        open(8, 8);
        o << "<path d=\"M4 0 L8 4 L4 8 L0 4 Z\" fill=\"none\" stroke=\"" << c.line
          << "\" stroke-width=\"0.8\"/>"
          << "<circle cx=\"4\" cy=\"4\" r=\"0.9\" fill=\"" << c.line << "\"/>";
        break;
    case 1: // diamonds
        open(8, 8);
        o << "<path d=\"M4 0 L8 4 L4 8 L0 4 Z\" fill=\"" << c.dark << "\"/>"
          << "<path d=\"M4 2 L6 4 L4 6 L2 4 Z\" fill=\"" << c.line << "\" opacity=\"0.8\"/>";
        break;
    case 2: // diagonal stripes
        open(6, 6);
        // The long stroke runs past two corners of the tile, and the short ones cut the other two
        // corners. They are the ends of the neighbouring tiles' stripes; without them a stroke 1.3
        // wide would show notches where tiles meet.
        o << "<path d=\"M-1 7 L7 -1 M-1 1 L1 -1 M5 7 L7 5\" stroke=\"" << c.line
          << "\" stroke-width=\"1.3\"/>";
        break;
    case 3: // checks
        open(8, 8);
        // Two opposite quarters of the tile are dark, which repeats as a chequerboard. The light
        // dots sit in the centres of the other two quarters.
        o << "<rect width=\"4\" height=\"4\" fill=\"" << c.dark << "\"/><rect x=\"4\" y=\"4\" width=\"4\" "
          << "height=\"4\" fill=\"" << c.dark << "\"/><circle cx=\"6\" cy=\"2\" r=\"0.7\" fill=\"" << c.line
          << "\"/><circle cx=\"2\" cy=\"6\" r=\"0.7\" fill=\"" << c.line << "\"/>";
        break;
    case 4: // dots
        open(7, 7);
        o << "<circle cx=\"1.75\" cy=\"1.75\" r=\"1.3\" fill=\"" << c.line
          << "\"/><circle cx=\"5.25\" cy=\"5.25\" "
          << "r=\"1.3\" fill=\"" << c.line << "\"/>";
        break;
    case 5: // waves
        open(12, 6);
        // The wave enters at (0, 3) and leaves at (12, 3), so it joins the next tile at the same
        // height.
        o << "<path d=\"M0 3 C3 0 3 0 6 3 C9 6 9 6 12 3\" fill=\"none\" stroke=\"" << c.line
          << "\" stroke-width=\"1\"/>";
        break;
    case 6: // scales
        open(10, 8);
        // Rows of arcs set off by half a tile, like roof tiles. Those that start at x -5 or end at
        // x 15 hang over the edge; the part that is cut off is drawn by the neighbour.
        o << "<path d=\"M0 4 A5 5 0 0 0 10 4 M-5 8 A5 5 0 0 0 5 8 M5 8 A5 5 0 0 0 15 8 M-5 0 A5 5 0 0 0 5 0 "
             "M5 0 "
          << "A5 5 0 0 0 15 0\" fill=\"none\" stroke=\"" << c.line << "\" stroke-width=\"0.8\"/>";
        break;
    case 7: // stars
        open(10, 10);
        o << "<path d=\"M5 1.5 L5.9 4 L8.5 4 L6.4 5.6 L7.2 8.2 L5 6.6 L2.8 8.2 L3.6 5.6 L1.5 4 L4.1 4 Z\" "
             "fill=\""
          << c.line << "\"/>";
        break;
    case 8: // chevrons
        open(8, 6);
        o << "<path d=\"M0 5 L4 1 L8 5\" fill=\"none\" stroke=\"" << c.line << "\" stroke-width=\"1.2\"/>";
        break;
    case 9: // rings
        open(10, 10);
        o << "<circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"none\" stroke=\"" << c.line
          << "\" stroke-width=\"0.7\"/>"
          << "<circle cx=\"5\" cy=\"5\" r=\"1.8\" fill=\"none\" stroke=\"" << c.line
          << "\" stroke-width=\"0.7\"/>";
        break;
    case 10: // plaid
        open(12, 12);
        o << "<rect y=\"4\" width=\"12\" height=\"4\" fill=\"" << c.dark
          << "\" opacity=\"0.7\"/><rect x=\"4\" "
          << "width=\"4\" height=\"12\" fill=\"" << c.dark
          << "\" opacity=\"0.7\"/><path d=\"M0 10 L12 10 M10 0 "
          << "L10 12\" stroke=\"" << c.line << "\" stroke-width=\"0.6\"/>";
        break;
    case 11: // quatrefoils
        open(10, 10);
        o << "<g fill=\"none\" stroke=\"" << c.line << "\" stroke-width=\"0.7\"><circle cx=\"5\" cy=\"3\" "
          << "r=\"2\"/><circle cx=\"5\" cy=\"7\" r=\"2\"/><circle cx=\"3\" cy=\"5\" r=\"2\"/><circle "
             "cx=\"7\" "
          << "cy=\"5\" r=\"2\"/></g>";
        break;
    // BackDefs passes the index modulo 13, so this case is kind 12. The rays cannot be made from a
    // repeating tile because they spread from one centre, and BackBody draws them itself.
    default: // sunburst: plain here, the rays are drawn over the panel
        open(4, 4);
        break;
    }
    o << "</pattern>";
    return o.str();
}

std::string BackBody(int index) {
    // The index alone fixes the look: pattern by modulo 13, colours and emblem by modulo 4. Back
    // 14 has pattern 1, the third cool set and suit 3, hearts. The fragment refers to the ids "p",
    // "panel" and "sheen", so it needs BackDefs of the same index in the same document.
    int kind = index % 13;
    // BackDefs makes the same choice on its own. The two expressions must stay alike, or the
    // pattern would come in other colours than the frame and the emblem.
    const BackColours& c = index < 13 ? kWarm[index % 4] : kCool[index % 4];
    std::ostringstream o;
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"71\" height=\"95\" rx=\"6\" fill=\"" << kCream << "\" stroke=\""
      << kCardBackEdge << "\" stroke-width=\"0.8\"/>";
    o << "<rect x=\"5\" y=\"5\" width=\"62\" height=\"86\" rx=\"3\" fill=\"url(#p)\"/>";
    if (kind == 12) {
        // The rays reach well past the panel, so they are clipped to its rounded rectangle.
        o << "<g clip-path=\"url(#panel)\">";
        // Twelve dark wedges of 15 degrees, with the base colour showing through between them
        // because i goes up by two. At 80 units the rays pass the panel's corners, which lie about
        // 53 from the centre.
        for (int i = 0; i < 24; i += 2) {
            double a0 = i * M_PI / 12, a1 = (i + 1) * M_PI / 12;
            o << "<path d=\"M36 48 L" << N(36 + 80 * cos(a0)) << " " << N(48 + 80 * sin(a0)) << " L"
              << N(36 + 80 * cos(a1)) << " " << N(48 + 80 * sin(a1)) << " Z\" fill=\"" << c.dark << "\"/>";
        }
        o << "</g>";
    }
    // Both frames are drawn after the pattern, so that they cover its cut edge.
    o << "<rect x=\"5\" y=\"5\" width=\"62\" height=\"86\" rx=\"3\" fill=\"none\" stroke=\"" << c.dark
      << "\" stroke-width=\"1.2\"/>";
    o << "<rect x=\"7.5\" y=\"7.5\" width=\"57\" height=\"81\" rx=\"2\" fill=\"none\" stroke=\"" << c.line
      << "\" stroke-width=\"0.6\" opacity=\"0.8\"/>";
    // The emblem in the middle: a medallion with the suit of the row.
    int suit = 1 + index % 4;
    // The medallion is dark and solid, so that the pip in the line colour stays legible on any of
    // the patterns.
    o << "<ellipse cx=\"36\" cy=\"48\" rx=\"14\" ry=\"17\" fill=\"" << c.dark << "\" stroke=\"" << c.line
      << "\" stroke-width=\"1.4\"/>";
    o << Pip(suit, 36, 48, 15, c.line);
    // The sheen lies over everything, frames and emblem included, and fades out halfway along the
    // diagonal.
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"71\" height=\"95\" rx=\"6\" fill=\"url(#sheen)\"/>";
    return o.str();
}

// Holds all the ids a card back needs: the tile "p", the clip path "panel", the gradient "sheen",
// and its own copy of the shadow filter "sh", so that ShadowDefs is not needed beside it. The tile
// and the colours depend on the index while the ids do not, so two different backs cannot share
// one document.
std::string BackDefs(int index) {
    const BackColours& c = index < 13 ? kWarm[index % 4] : kCool[index % 4];
    return "<defs><filter id=\"sh\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\"><feGaussianBlur "
           "stdDeviation=\"1.75\"/></filter>" +
           BackPattern(index % 13, c) +
           "<clipPath id=\"panel\"><rect x=\"5\" y=\"5\" width=\"62\" height=\"86\" rx=\"3\"/></clipPath>"
           "<linearGradient id=\"sheen\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" "
           "stop-color=\"" +
           kThinSheen + "\" stop-opacity=\"0.3\"/><stop offset=\"0.5\" stop-color=\"" + kThinSheen +
           "\" stop-opacity=\"0\"/></linearGradient>"
           "</defs>\n";
}

// ---------------------------------------------------------------- felts

struct Felt {
    // The middle tone, reached just past half the lamp's radius; `light` is the tone under the
    // lamp and `dark` the one at the far edge.
    const char* colour;
    const char* light;
    const char* dark;
    int pattern; // 0 plain, 1 diamonds, 2 pinstripe, 3 damask, 4 stars
    // Colour of the pattern's lines, dots or stars; plain felts have no use for it.
    const char* accent;
};

// The position in the table is the felt's identity: Backgrounds adds it to PIC_FELTS and
// PIC_FELT_PREVIEWS to number the pictures, and RandomPreviewSvg picks rows 0, 4, 8 and 12.
// Inserting a row in the middle would renumber the felts after it, and PIC_FELTS_COUNT must not
// exceed the 27 rows.
const Felt kFelts[27] = {
    {"#1e6b3a", "#2f8a50", "#124a27", 0, ""},        {"#0f7a4a", "#1f9a62", "#063f25", 0, ""},
    {"#1c4d2b", "#2b6a3d", "#0b2614", 0, ""},        {"#2e8b3c", "#44a853", "#174a1f", 0, ""},
    {"#1f3f8f", "#3358b0", "#0e1f4d", 0, ""},        {"#142450", "#213870", "#080f26", 0, ""},
    {"#1d5f8a", "#2c7aaa", "#0c3049", 0, ""},        {"#16706b", "#228c86", "#093a37", 0, ""},
    {"#6b1426", "#8a2238", "#360912", 0, ""},        {"#9a1b23", "#b82d35", "#520b10", 0, ""},
    {"#8e0f2a", "#ac203d", "#4a0614", 0, ""},        {"#5a2050", "#77336c", "#2e0f29", 0, ""},
    {"#4b2e83", "#6442a4", "#261646", 0, ""},        {"#4a2c1a", "#654029", "#24150c", 0, ""},
    {"#a9865a", "#c4a273", "#6a5235", 0, ""},        {"#2e3135", "#43474d", "#141517", 0, ""},
    {"#4a5966", "#5f7282", "#252d34", 0, ""},        {"#1f6b3a", "#2f8a4e", "#0d3a1e", 1, "#d7b45a"},
    {"#1f3f8f", "#3358b0", "#0e1f4d", 1, "#9db7e8"}, {"#8e1b26", "#ac2a36", "#4a0b12", 1, "#e9a9a0"},
    {"#1c5a33", "#2b7546", "#0b2c18", 2, "#8fc79f"}, {"#1d3f7c", "#2d5699", "#0d1f40", 2, "#9fb6e2"},
    {"#5e1428", "#7a2138", "#300913", 2, "#d99aa8"}, {"#1f6b3a", "#2f8a4e", "#0d3a1e", 3, "#2f8a4e"},
    {"#1f3f8f", "#3358b0", "#0e1f4d", 3, "#3a61b8"}, {"#8a1626", "#a82638", "#470a13", 3, "#a82a3c"},
    {"#111a3a", "#1f2d5c", "#060a1a", 4, "#e8cf7a"},
};

// Defines what FeltBody paints with: "weave" and "lamp" for every felt, "deco" for those with a
// pattern from 1 to 4. The lamp gradient is fixed in table coordinates, centred at (320, 200) with
// radius 430. A bottom corner is about 425 away and so nearly at the dark tone, while a top
// corner, at about 377, stays a little lighter.
std::string FeltDefs(const Felt& f) {
    std::ostringstream o;
    o << "<defs>";
    // The weave: a fine grain of light and dark specks.
    o << "<pattern id=\"weave\" width=\"4\" height=\"4\" patternUnits=\"userSpaceOnUse\">"
      << "<rect width=\"1\" height=\"1\" fill=\"" << kThinSheen
      << "\" opacity=\"0.05\"/><rect x=\"2\" y=\"2\" width=\"1\" "
      << "height=\"1\" fill=\"" << kThinSheen
      << "\" opacity=\"0.04\"/><rect x=\"1\" y=\"3\" width=\"1\" height=\"1\" fill=\"" << kThinShadow << "\" "
      << "opacity=\"0.06\"/><rect x=\"3\" y=\"1\" width=\"1\" height=\"1\" fill=\"" << kThinShadow
      << "\" opacity=\"0.05\"/>"
      << "</pattern>";
    // The patterns share the id "deco", so FeltBody need not know which one it is laying down.
    switch (f.pattern) {
    case 1:
        o << "<pattern id=\"deco\" width=\"40\" height=\"40\" patternUnits=\"userSpaceOnUse\">"
          << "<path d=\"M20 2 L38 20 L20 38 L2 20 Z\" fill=\"none\" stroke=\"" << f.accent
          << "\" stroke-width=\"1.2\" opacity=\"0.35\"/><circle cx=\"20\" cy=\"20\" r=\"2\" fill=\""
          << f.accent << "\" opacity=\"0.4\"/></pattern>";
        break;
    case 2:
        o << "<pattern id=\"deco\" width=\"16\" height=\"16\" patternUnits=\"userSpaceOnUse\">"
          << "<rect x=\"7.5\" width=\"1\" height=\"16\" fill=\"" << f.accent
          << "\" opacity=\"0.22\"/></pattern>";
        break;
    case 3:
        // The quarter circles in the tile's corners join into whole ones where four tiles meet.
        // The inner leaf is filled with the felt's plain colour, which hollows out the larger
        // accent leaf beneath it.
        o << "<pattern id=\"deco\" width=\"60\" height=\"60\" patternUnits=\"userSpaceOnUse\">"
          << "<g fill=\"" << f.accent << "\" opacity=\"0.55\">"
          << "<path d=\"M30 6 C38 16 44 22 54 30 C44 38 38 44 30 54 C22 44 16 38 6 30 C16 22 22 16 30 6 Z\"/>"
          << "<circle cx=\"0\" cy=\"0\" r=\"5\"/><circle cx=\"60\" cy=\"0\" r=\"5\"/><circle cx=\"0\" "
             "cy=\"60\" "
          << "r=\"5\"/><circle cx=\"60\" cy=\"60\" r=\"5\"/></g>"
          << "<path d=\"M30 16 C34 22 38 26 44 30 C38 34 34 38 30 44 C26 38 22 34 16 30 C22 26 26 22 30 16 "
             "Z\" "
          << "fill=\"" << f.colour << "\"/></pattern>";
        break;
    case 4: {
        o << "<pattern id=\"deco\" width=\"160\" height=\"120\" patternUnits=\"userSpaceOnUse\">";
        // A fixed seed, so that the sky comes out the same on each run. The tile is 160 by 120 and
        // fits the 640 by 480 table four times both ways.
        Dice d(77);
        for (int i = 0; i < 14; ++i) {
            // The draws are taken in the order x, y, radius, then opacity. An extra draw or a
            // changed order would move the specks that follow. The radius starts at 0.6 and the
            // opacity at 0.35, so that even the faintest speck can be seen.
            double x = d.Below(160), y = d.Below(120), r = 0.6 + d.Below(10) / 10.0;
            o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"" << N(r) << "\" fill=\""
              << f.accent << "\" opacity=\"" << N(0.35 + d.Below(50) / 100.0) << "\"/>";
        }
        o << "<path d=\"M40 30 L41.5 34 L46 34 L42.5 36.5 L44 41 L40 38.2 L36 41 L37.5 36.5 L34 34 L38.5 34 "
             "Z\" "
          << "fill=\"" << f.accent << "\" opacity=\"0.7\"/>"
          << "<path d=\"M120 90 L121 92.6 L124 92.6 L121.6 94.3 L122.5 97.2 L120 95.5 L117.5 97.2 L118.4 "
             "94.3 "
          << "L116 92.6 L119 92.6 Z\" fill=\"" << f.accent << "\" opacity=\"0.6\"/></pattern>";
        break;
    }
    default:
        break;
    }
    // Light from a lamp above the middle of the table, darker towards the edges.
    o << "<radialGradient id=\"lamp\" cx=\"320\" cy=\"200\" r=\"430\" gradientUnits=\"userSpaceOnUse\">"
      << "<stop offset=\"0\" stop-color=\"" << f.light << "\"/><stop offset=\"0.55\" stop-color=\""
      << f.colour << "\"/><stop offset=\"1\" stop-color=\"" << f.dark << "\"/></radialGradient>";
    o << "</defs>\n";
    return o.str();
}

// Three layers over the whole table: the lamp's light, the pattern if there is one, and the weave
// on top, so that the cloth's grain runs over the pattern as well.
std::string FeltBody(const Felt& f) {
    std::ostringstream o;
    o << "<rect width=\"640\" height=\"480\" fill=\"url(#lamp)\"/>";
    // Plain felts have no "deco" in their defs, so the layer is left out instead of referring to
    // an id that is not there.
    if (f.pattern) o << "<rect width=\"640\" height=\"480\" fill=\"url(#deco)\"/>";
    o << "<rect width=\"640\" height=\"480\" fill=\"url(#weave)\"/>";
    return o.str();
}

// The index must lie within kFelts, 0 to 26; it is used as it comes.
std::string FeltSvg(int index) {
    const Felt& f = kFelts[index];
    return SvgOpen(640, 480) + FeltDefs(f) + FeltBody(f) + "</svg>\n";
}

// A third of the 640 by 480 table, rounded down to whole pixels across.
constexpr int PREVIEW_W = 213;
constexpr int PREVIEW_H = 160;

// For pictures drawn in preview pixels. FeltPreviewSvg works in table units instead and draws its
// own, thicker frame.
std::string PreviewFrame() {
    return "<rect x=\"0.5\" y=\"0.5\" width=\"" + std::to_string(PREVIEW_W - 1) + "\" height=\"" +
           std::to_string(PREVIEW_H - 1) + "\" fill=\"none\" stroke=\"" + kPreviewFrame +
           "\" stroke-width=\"1\"/>";
}

std::string FeltPreviewSvg(int index) {
    // Draws the felt at full size and lets the viewBox shrink it to 213 by 160, so the preview
    // uses the same defs and body as the real table. All coordinates here are table units: the
    // frame's stroke of 4 ends up about 1.3 pixels wide, and the card, 115 units across, about 38.
    const Felt& f = kFelts[index];
    std::ostringstream o;
    // The aspect ratio is released because 213 by 160 is not exactly 4 to 3. Otherwise the table
    // would be fitted inside and leave a sliver uncovered.
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << PREVIEW_W << "\" height=\"" << PREVIEW_H
      << "\" viewBox=\"0 0 640 480\" preserveAspectRatio=\"none\">\n"
      << FeltDefs(f)
      << FeltBody(f)
      // A card and a chip so the felt is seen as a table.
      << "<g transform=\"translate(250 170) scale(1.6)\"><rect width=\"72\" height=\"96\" rx=\"6\" fill=\""
      << kPreviewCard << "\" stroke=\"" << kPreviewCardEdge << "\"/>"
      << Pip(4, 36, 48, 30, StyleOf(PIC_DECK_CLASSIC).black) << "</g>"
      << "<g transform=\"translate(400 330)\"><circle r=\"34\" fill=\"" << kPreviewChip
      << "\"/><circle r=\"25\" fill=\"none\" stroke=\"" << kPreviewChipStripe
      << "\" stroke-width=\"6\" stroke-dasharray=\"10 8\"/><circle r=\"17\" fill=\"" << kPreviewChipCentre
      << "\"/></g>"
      << "<rect x=\"1.5\" y=\"1.5\" width=\"637\" height=\"477\" fill=\"none\" stroke=\"" << kPreviewFrame
      << "\" stroke-width=\"4\"/></svg>\n";
    return o.str();
}

std::string RandomPreviewSvg() {
    std::ostringstream o;
    o << SvgOpen(PREVIEW_W, PREVIEW_H);
    // Four felts in the quarters and a question mark over them.
    const int pick[4] = {0, 4, 8, 12};
    // The column is i % 2 and the row i / 2. Two quarters of 107 make 214, one more than the
    // picture's width; the last column of pixels simply falls outside.
    for (int i = 0; i < 4; ++i)
        o << "<rect x=\"" << (i % 2) * 107 << "\" y=\"" << (i / 2) * 80
          << "\" width=\"107\" height=\"80\" fill=\"" << kFelts[pick[i]].colour << "\"/>";
    o << "<circle cx=\"106.5\" cy=\"80\" r=\"40\" fill=\"" << kThinShadow << "\" opacity=\"0.35\"/>"
      << "<text x=\"106.5\" y=\"104\" font-family=\"DejaVu Serif\" font-weight=\"bold\" font-size=\"68\" "
         "text-anchor=\"middle\" fill=\""
      << kPreviewQuestionMark << "\">?</text>" << PreviewFrame() << "</svg>\n";
    return o.str();
}

// ---------------------------------------------------------------- portraits

constexpr int PORTRAIT_W = 100;
constexpr int PORTRAIT_H = 84;
// Nine heads with different expressions, cels 0 to 8, and the body as the last cel.
constexpr int PORTRAIT_CELS = 10;

// Runs parallel to kSkinShade: the same index picks a skin and the darker tone for its neck, ears
// and nose. MakePerson draws the index with Below(6), so a new tone needs an entry in both tables
// and a new limit there.
const char* const kSkins[] = {"#f9dcc4", "#f1c7a3", "#e0ac84", "#c68a5e", "#9a6440", "#6e4428"};
const char* const kSkinShade[] = {"#e8bfa2", "#ddaa84", "#c99069", "#ad7148", "#82502f", "#56331d"};
// Eight colours, matching Below(8) in MakePerson. Entry 6, the palest, is singled out by index in
// MakePerson and again in Eyes, so the order is not free.
const char* const kHairColours[] = {"#1d1a19", "#3b2616", "#6a4021", "#9c5a2c",
                                    "#d8b063", "#a9a5a0", "#e8e4dc", "#7e2d1c"};
// Five entries, in step with Below(5) in MakePerson.
const char* const kEyeColours[] = {"#3b2a1c", "#2f5a86", "#3d6b3a", "#5a4636", "#1f1f1f"};
// Twelve entries. MakePerson draws with Below(12) and also wraps the second colour at 12, so both
// places depend on the length.
const char* const kClothes[] = {"#2f4f8f", "#8e1b2a", "#1f6b4a", "#5b2a86", "#c98a1e", "#3a3a40",
                                "#d0d4da", "#b8532a", "#136f7a", "#7a4a2a", "#e3a3b8", "#2a2a6a"};

struct Person {
    // Indices into the colour tables above; clothes2 picks the second colour, for tie, stripes,
    // scarf or collar.
    int skin, hairColour, eyes, clothes, clothes2;
    int face;   // 0 oval, 1 round, 2 long, 3 square
    int hair;   // 0 short, 1 side part, 2 bob, 3 long, 4 curly, 5 bun, 6 bald, 7 spiky, 8 ponytail, 9 afro
    int outfit; // 0 suit and tie, 1 open shirt, 2 sweater, 3 dress, 4 jacket and scarf, 5 polo
    bool glasses, beard, moustache, earrings, freckles;
};

// Turns a picture number into a person by seeding the dice with it, so the same number gives the
// same face on each run and no list of people has to be kept. The draws form one sequence: adding,
// removing or reordering one shifts those after it and changes the portraits.
Person MakePerson(int number) {
    Dice d{uint32_t(number)};
    Person p{};
    bool feminine = d.Chance(50);
    p.skin = d.Below(6);
    p.hairColour = d.Below(8);
    // The second draw is made only when the first gave colour 6. About half of the palest heads
    // turn to colour 5 this way, which makes the palest hair rarer than the others.
    if (p.hairColour == 6 && d.Chance(50)) p.hairColour = 5;
    p.eyes = d.Below(5);
    p.clothes = d.Below(12);
    // The offset lies between 3 and 10, so after wrapping at 12 the second colour cannot equal the
    // first. With clothes 10 and a draw of 7 it is 20 % 12 = 8.
    p.clothes2 = (p.clothes + 3 + d.Below(8)) % 12;
    p.face = d.Below(4);
    // Entries that occur twice come up twice as often: long hair (3) here, short hair and side
    // part (0 and 1) in the next list. The length of a list has to match the number given to
    // Below.
    static const int fem[] = {2, 3, 4, 5, 8, 9, 1, 3};
    static const int masc[] = {0, 1, 4, 6, 7, 9, 0, 1};
    p.hair = feminine ? fem[d.Below(8)] : masc[d.Below(8)];
    // Of the six places the dress (3) takes two here, and the suit (0) takes two in the next list;
    // the outfits named once get one chance in six.
    static const int femOutfit[] = {3, 4, 2, 1, 5, 3};
    static const int mascOutfit[] = {0, 1, 2, 4, 5, 0};
    p.outfit = feminine ? femOutfit[d.Below(6)] : mascOutfit[d.Below(6)];
    p.glasses = d.Chance(22);
    // The conditions stop at the first false one, so the dice are not rolled for a beard on a
    // feminine face. That is part of the sequence: swapping the two sides of the && would change
    // the later draws.
    p.beard = !feminine && d.Chance(22);
    // Tried only when there is no beard, so a person has one or the other but not both.
    p.moustache = !feminine && !p.beard && d.Chance(18);
    p.earrings = feminine && d.Chance(55);
    // Freckles are left to the two lightest skins, 0 and 1.
    p.freckles = p.skin < 2 && d.Chance(25);
    return p;
}

// The expression of each cel: 0 resting, 1 eyes half shut, 2 shut, 3 looking
// left, 4 right, 5 a broad smile, 6 surprised, 7 looking up, 8 a wink.
std::string Eyes(const Person& p, int cel) {
    const char* iris = kEyeColours[p.eyes];
    std::ostringstream o;
    // The eyes stand 6.5 either side of the face's centre line at x 50. The glasses in HeadCel are
    // centred on the same points, so moving the eyes means moving them as well.
    const double ly = 35, lx = 43.5, rx = 56.5;
    // Shifts the iris, the pupil and the glint together while the white stays where it is, which
    // makes the gaze. Cels other than 3, 4 and 7 look straight ahead.
    double dx = cel == 3 ? -1.4 : cel == 4 ? 1.4 : 0, dy = cel == 7 ? -1.2 : 0;
    // Draws from back to front: white, iris, pupil, then a small glint up and to the right of the
    // pupil. For the surprised look the white is made taller, 2.9 instead of 2.3.
    auto open = [&](double x) {
        o << "<ellipse cx=\"" << N(x) << "\" cy=\"" << N(ly) << "\" rx=\"3.2\" ry=\""
          << (cel == 6 ? "2.9" : "2.3") << "\" fill=\"" << kPortraitEyeWhite << "\"/><circle cx=\""
          << N(x + dx) << "\" cy=\"" << N(ly + dy) << "\" r=\"1.6\" fill=\"" << iris << "\"/><circle cx=\""
          << N(x + dx) << "\" cy=\"" << N(ly + dy) << "\" r=\"0.7\" "
          << "fill=\"" << kPortraitPupil << "\"/><circle cx=\"" << N(x + dx + 0.6) << "\" cy=\""
          << N(ly + dy - 0.6) << "\" r=\"0.4\" "
          << "fill=\"" << kPortraitEyeWhite << "\"/>";
    };
    // Only the lower half of the white is drawn, under a straight lid, with a smaller iris set
    // low. The gaze offset plays no part, since cel 1 looks ahead.
    auto half = [&](double x) {
        o << "<path d=\"M" << N(x - 3.2) << " " << N(ly) << " Q" << N(x) << " " << N(ly + 2.4) << " "
          << N(x + 3.2) << " " << N(ly) << " Z\" fill=\"" << kPortraitEyeWhite << "\"/><circle cx=\"" << N(x)
          << "\" cy=\"" << N(ly + 0.8) << "\" "
          << "r=\"1.1\" fill=\"" << iris << "\"/><path d=\"M" << N(x - 3.4) << " " << N(ly) << " L"
          << N(x + 3.4) << " " << N(ly) << "\" stroke=\"" << kPortraitLid
          << "\" stroke-width=\"0.9\" stroke-linecap=\"round\"/>";
    };
    // A closed eye is just the lid, curved downwards, with no white behind it, so the skin shows
    // through.
    auto shut = [&](double x) {
        o << "<path d=\"M" << N(x - 3.2) << " " << N(ly) << " Q" << N(x) << " " << N(ly + 2) << " "
          << N(x + 3.2) << " " << N(ly) << "\" fill=\"none\" stroke=\"" << kPortraitLid
          << "\" stroke-width=\"0.9\" stroke-linecap=\"round\"/>";
    };
    if (cel == 1) {
        half(lx);
        half(rx);
    } else if (cel == 2) {
        shut(lx);
        shut(rx);
    } else if (cel == 8) {
        // The wink closes the eye at the picture's left. In a mirrored portrait the whole head is
        // flipped, so there it appears on the right.
        shut(lx);
        open(rx);
    } else {
        open(lx);
        open(rx);
    }
    // Brows, raised when surprised.
    const char* brow = kHairColours[p.hairColour == 6 ? 5 : p.hairColour];
    // Surprise lifts the brows by 1.6 units. The two paths are mirror images about x 50, with
    // outer ends at 39.9 and 60.1. Their colour follows the hair, except that hair 6 takes brows
    // of colour 5, which show up better against skin.
    double by = cel == 6 ? 29.2 : 30.8;
    o << "<path d=\"M" << N(lx - 3.6) << " " << N(by + 0.8) << " Q" << N(lx) << " " << N(by - 1) << " "
      << N(lx + 3.4) << " " << N(by + 0.4) << "\" fill=\"none\" stroke=\"" << brow
      << "\" stroke-width=\"1.3\" "
      << "stroke-linecap=\"round\"/>";
    o << "<path d=\"M" << N(rx - 3.4) << " " << N(by + 0.4) << " Q" << N(rx) << " " << N(by - 1) << " "
      << N(rx + 3.6) << " " << N(by + 0.8) << "\" fill=\"none\" stroke=\"" << brow
      << "\" stroke-width=\"1.3\" "
      << "stroke-linecap=\"round\"/>";
    return o.str();
}

std::string Mouth(const Person& p, int cel) {
    std::ostringstream o;
    // The two darkest skins, 4 and 5, use the darker lip colour.
    const char* lip = p.skin >= 4 ? kPortraitLipDark : kPortraitLip;
    // The broad smile and the wink share the open mouth with teeth, surprise has a small round
    // one, and the remaining cels keep the resting smile. A wink thus differs from a smile in the
    // eyes and the cheeks.
    if (cel == 5 || cel == 8) {
        o << "<path d=\"M44.5 45 Q50 51.5 55.5 45 Z\" fill=\"" << kPortraitMouth
          << "\"/><path d=\"M45.5 45.3 L54.5 45.3 L54 46.6 L46 46.6 Z\" fill=\"" << kPortraitTeeth
          << "\"/><path d=\"M44.5 45 Q50 51.5 55.5 45\" fill=\"none\" stroke=\"" << lip
          << "\" stroke-width=\"0.8\"/>";
    } else if (cel == 6) {
        o << "<ellipse cx=\"50\" cy=\"46.5\" rx=\"2.2\" ry=\"2.6\" fill=\"" << kPortraitMouth
          << "\" stroke=\"" << lip << "\" stroke-width=\"0.7\"/>";
    } else {
        o << "<path d=\"M45.5 45.5 Q50 48.8 54.5 45.5\" fill=\"none\" stroke=\"" << lip
          << "\" stroke-width=\"1.2\" "
          << "stroke-linecap=\"round\"/>";
    }
    return o.str();
}

// The outline of the head by face shape.
std::string HeadShape(const Person& p) {
    // The outlines come without a fill, as HeadCel wraps them in a group with the skin colour.
    // Shape 0 is the default. The ears, cheeks and hair have fixed places and are not adjusted to
    // the face, so a new outline has to stay close to the same size.
    switch (p.face) {
    case 1:
        return "<ellipse cx=\"50\" cy=\"37\" rx=\"14.5\" ry=\"15.5\"/>";
    case 2:
        return "<ellipse cx=\"50\" cy=\"37\" rx=\"12.5\" ry=\"17.5\"/>";
    case 3:
        return "<path d=\"M36.5 30 C36.5 16 63.5 16 63.5 30 L63 42 C62 50 56 54 50 54 C44 54 38 50 37 42 "
               "Z\"/>";
    default:
        return "<path d=\"M36 34 C36 18 64 18 64 34 C64 46 58 54 50 54 C42 54 36 46 36 34 Z\"/>";
    }
}

// The part of the hair that lies behind the head: HeadCel paints it first and the neck, ears and
// face then cover its middle. Styles not listed show nothing from behind and return an empty
// string.
std::string HairBack(const Person& p) {
    const char* h = kHairColours[p.hairColour];
    switch (p.hair) {
    case 2:
        return std::string("<path d=\"M33 36 C30 14 70 14 67 36 L68 50 L32 50 Z\" fill=\"") + h + "\"/>";
    case 3:
        return std::string("<path d=\"M33 34 C30 12 70 12 67 34 L70 66 L30 66 Z\" fill=\"") + h + "\"/>";
    case 8:
        return std::string("<path d=\"M62 26 C76 28 76 50 70 60 C68 48 66 38 60 32 Z\" fill=\"") + h + "\"/>";
    case 9:
        return std::string("<circle cx=\"50\" cy=\"31\" r=\"23\" fill=\"") + h + "\"/>";
    case 5:
        return std::string("<circle cx=\"50\" cy=\"15\" r=\"7.5\" fill=\"") + h + "\"/>";
    default:
        return "";
    }
}

std::string HairFront(const Person& p) {
    const char* h = kHairColours[p.hairColour];
    // The common end of each element, fill and closing together, so the shapes below leave off
    // just after their path data.
    std::string f = std::string(" fill=\"") + h + "\"/>";
    switch (p.hair) {
    case 0:
        return "<path d=\"M35.5 32 C34 17 66 17 64.5 32 C60 25 40 25 35.5 32 Z\"" + f;
    case 1:
        return "<path d=\"M35.5 33 C33 15 66 15 64.5 31 C58 22 48 22 44 27 C41 25 38 28 35.5 33 Z\"" + f;
    case 2:
        return "<path d=\"M35 34 C33 16 67 16 65 34 C62 26 54 25 50 28 C46 25 38 26 35 34 Z\"" + f;
    case 3:
        return "<path d=\"M35.5 34 C34 16 66 16 64.5 34 C60 24 50 22 46 26 C43 24 38 27 35.5 34 Z\"" + f;
    case 4: {
        std::string s;
        // Nine overlapping curls along an arc over the brow, from 1.05 pi to about 1.95 pi. As y
        // grows downwards in SVG, the negative sines in that range put them above the centre at y
        // 32.
        for (int i = 0; i < 9; ++i) {
            double a = M_PI * (1.05 + i * 0.112);
            s += "<circle cx=\"" + N(50 + 15 * cos(a)) + "\" cy=\"" + N(32 + 14 * sin(a)) + "\" r=\"5\"" + f;
        }
        return s;
    }
    case 5:
        return "<path d=\"M35.5 33 C34 17 66 17 64.5 33 C60 24 40 24 35.5 33 Z\"" + f;
    // The bald style is not quite empty: it leaves a small tuft above each ear.
    case 6:
        return "<path d=\"M35.3 36 C35 31 36 29 37 28 L37.5 36 Z M64.7 36 C65 31 64 29 63 28 L62.5 36 Z\"" +
               f;
    case 7:
        return "<path d=\"M35.5 32 L36 22 L40 25 L42 17 L46 22 L50 15 L54 22 L58 17 L60 25 L64 22 L64.5 32 "
               "C60 26 "
               "40 26 35.5 32 Z\"" +
               f;
    case 8:
        return "<path d=\"M35.5 33 C34 17 66 17 64.5 33 C60 25 42 24 35.5 33 Z\"" + f;
    case 9:
        return "<path d=\"M35 32 C36 24 64 24 65 32 C62 27 38 27 35 32 Z\"" + f;
    default:
        return "";
    }
}

std::string HeadCel(const Person& p, int cel) {
    // Paints one expression from back to front: hair behind, neck and ears, the head, then the
    // features, the beard, the front hair and last the glasses. Among the cels only the eyes, the
    // mouth and the strength of the blush change, so the heads can replace one another in place
    // without a jump.
    const char* skin = kSkins[p.skin];
    const char* shade = kSkinShade[p.skin];
    std::ostringstream o;
    o << HairBack(p);
    // Neck and ears.
    o << "<path d=\"M44 48 L56 48 L57 64 L43 64 Z\" fill=\"" << shade << "\"/>";
    o << "<ellipse cx=\"36\" cy=\"38\" rx=\"2.6\" ry=\"4\" fill=\"" << shade
      << "\"/><ellipse cx=\"64\" cy=\"38\" "
      << "rx=\"2.6\" ry=\"4\" fill=\"" << shade << "\"/>";
    o << "<g fill=\"" << skin << "\">" << HeadShape(p) << "</g>";
    // The earrings hang just below the ears, whose centres are at y 38, and come after the head so
    // that a wide face does not hide them.
    if (p.earrings)
        o << "<circle cx=\"35.6\" cy=\"43\" r=\"1.3\" fill=\"" << kPortraitGold
          << "\"/><circle cx=\"64.4\" cy=\"43\" r=\"1.3\" fill=\"" << kPortraitGold << "\"/>";
    // Cheeks, nose, freckles.
    o << "<circle cx=\"41\" cy=\"42\" r=\"2.6\" fill=\"" << kCheekBlush << "\" opacity=\""
      << (cel == 5 ? "0.45" : "0.25") << "\"/><circle cx=\"59\" cy=\"42\" r=\"2.6\" fill=\"" << kCheekBlush
      << "\" opacity=\"" << (cel == 5 ? "0.45" : "0.25") << "\"/>";
    o << "<path d=\"M50 36 Q48.2 41.5 50.2 42.2\" fill=\"none\" stroke=\"" << shade
      << "\" stroke-width=\"1.1\" "
      << "stroke-linecap=\"round\"/>";
    if (p.freckles)
        o << "<g fill=\"" << kPortraitFreckles
          << "\" opacity=\"0.6\"><circle cx=\"42\" cy=\"40\" r=\"0.45\"/><circle cx=\"44\" cy=\"41\" "
             "r=\"0.45\"/><circle cx=\"56\" cy=\"41\" r=\"0.45\"/><circle cx=\"58\" cy=\"40\" "
             "r=\"0.45\"/></g>";
    o << Eyes(p, cel) << Mouth(p, cel);
    // The beard is painted after the mouth. Its upper edge dips to y 49 in the middle, which
    // leaves the resting mouth, at about y 47, uncovered.
    if (p.beard)
        o << "<path d=\"M37.5 41 C38 52 44 55.5 50 55.5 C56 55.5 62 52 62.5 41 C60 47 56 49 50 49 C44 49 40 "
             "47 "
             "37.5 41 Z\" fill=\""
          << kHairColours[p.hairColour] << "\"/>";
    if (p.moustache)
        o << "<path d=\"M44.5 44.6 C47 42.6 53 42.6 55.5 44.6 C53 44 47 44 44.5 44.6 Z\" fill=\""
          << kHairColours[p.hairColour] << "\" stroke=\"" << kHairColours[p.hairColour]
          << "\" stroke-width=\"1\"/>";
    // Has to follow the face and the brows, because the fringe falls over the forehead.
    o << HairFront(p);
    // Each lens is 9.4 wide, starting at 38.8 and 51.8, which centres them on the eyes at 43.5 and
    // 56.5.
    if (p.glasses)
        o << "<g fill=\"none\" stroke=\"" << kPortraitGlasses
          << "\" stroke-width=\"0.9\"><rect x=\"38.8\" y=\"31.8\" width=\"9.4\" "
             "height=\"6.6\" rx=\"2\"/><rect x=\"51.8\" y=\"31.8\" width=\"9.4\" height=\"6.6\" rx=\"2\"/>"
             "<path d=\"M48.2 34.6 L51.8 34.6 M38.8 34 L36 33 M61.2 34 L64 33\"/></g>";
    return o.str();
}

std::string BodyCel(const Person& p) {
    const char* c = kClothes[p.clothes];
    const char* c2 = kClothes[p.clothes2];
    // The bare neck in the open collars uses the shade tone, the same as the neck that HeadCel
    // draws, so that the two join without a visible edge.
    const char* skin = kSkinShade[p.skin];
    std::ostringstream o;
    // Shoulders and chest, in front of the neck.
    const char* torso = "M10 84 C10 68 22 60 40 58 L60 58 C78 60 90 68 90 84 Z";
    // The torso has the same outline in each outfit and differs in what is laid over it. The
    // shared outline also lets the shading after the switch fit them all.
    switch (p.outfit) {
    case 0: // suit and tie
        o << "<path d=\"" << torso << "\" fill=\"" << c << "\"/>";
        o << "<path d=\"M42 58 L50 72 L58 58 Z\" fill=\"" << kPortraitShirt
          << "\"/><path d=\"M48.5 62 L51.5 62 L53 80 L50 84 L47 "
             "80 Z\" fill=\""
          << c2 << "\"/><path d=\"M40 58 L50 76 L46 84 L34 62 Z M60 58 L50 76 L54 84 L66 62 Z\" fill=\""
          << kThinShadow << "\" opacity=\"0.18\"/>";
        break;
    case 1: // open shirt
        o << "<path d=\"" << torso << "\" fill=\"" << c << "\"/>";
        o << "<path d=\"M43 58 L50 68 L57 58 Z\" fill=\"" << skin
          << "\"/><path d=\"M41 58 L50 70 L44 74 Z M59 58 L50 70 L56 74 Z\" fill=\"" << kThinSheen
          << "\" opacity=\"0.55\"/><path d=\"M50 70 L50 84\" stroke=\"" << kThinShadow
          << "\" stroke-width=\"0.6\" opacity=\"0.3\"/>";
        break;
    case 2: // sweater with a round neck and stripes
        o << "<path d=\"" << torso << "\" fill=\"" << c << "\"/>";
        o << "<path d=\"M42 58 C44 64 56 64 58 58\" fill=\"" << skin << "\" stroke=\"" << c2
          << "\" stroke-width=\"2.4\"/><path d=\"M16 74 L84 74 M13 79 L87 79\" stroke=\"" << c2
          << "\" stroke-width=\"2\" opacity=\"0.8\"/>";
        break;
    case 3: // dress with a neckline and a necklace
        o << "<path d=\"" << torso << "\" fill=\"" << c << "\"/>";
        o << "<path d=\"M40 58 C44 70 56 70 60 58 Z\" fill=\"" << skin
          << "\"/><path d=\"M42 60 C45 67 55 67 58 60\" fill=\"none\" stroke=\"" << kPortraitNecklace
          << "\" stroke-width=\"1\" stroke-dasharray=\"1.2 1\"/><circle cx=\"50\" cy=\"67\" r=\"1.4\" fill=\""
          << kPortraitGold << "\"/>";
        break;
    case 4: // jacket with a scarf
        o << "<path d=\"" << torso << "\" fill=\"" << c << "\"/>";
        o << "<path d=\"M40 58 C44 64 56 64 60 58 L62 62 C56 68 44 68 38 62 Z\" fill=\"" << c2
          << "\"/><path d=\"M47 64 L53 64 L55 80 L49 82 Z\" fill=\"" << c2 << "\"/>";
        break;
    default: // polo with a collar and buttons
        o << "<path d=\"" << torso << "\" fill=\"" << c << "\"/>";
        o << "<path d=\"M42 58 L50 66 L58 58 L61 63 L53 66 L50 70 L47 66 L39 63 Z\" fill=\"" << c2
          << "\"/><circle cx=\"50\" cy=\"72\" r=\"0.9\" fill=\"" << kPortraitButton
          << "\"/><circle cx=\"50\" cy=\"76\" r=\"0.9\" fill=\"" << kPortraitButton << "\"/>";
        break;
    }
    // Shading under the chin and on the sides, and the upper arms' line.
    o << "<path d=\"M10 84 C10 72 16 66 24 63 L22 84 Z M90 84 C90 72 84 66 76 63 L78 84 Z\" fill=\""
      << kThinShadow << "\" opacity=\"0.14\"/>";
    return o.str();
}

// The picture number and the person are separate: the second of a pair has its own number but is
// drawn from the first one's, with `mirrored` set, and so shows the same person facing the other
// way.
Picture PortraitPicture(int number, int personNumber, bool mirrored) {
    Person p = MakePerson(personNumber);
    Picture pic;
    pic.number = number;
    pic.archive = kArchive;
    std::ostringstream o;
    // One strip 1000 wide and 84 high, with a column of 100 for each cel.
    o << SvgOpen(PORTRAIT_W * PORTRAIT_CELS, PORTRAIT_H);
    for (int cel = 0; cel < PORTRAIT_CELS; ++cel) {
        std::string t = "translate(" + std::to_string(cel * PORTRAIT_W) + " 0)";
        // Read from right to left: scale(-1 1) throws the drawing to the left of zero, and the
        // move by 100 brings it back into its column. A point at x 40 lands at 60. Without the
        // move the cel would land in the column before.
        if (mirrored) t += " translate(" + std::to_string(PORTRAIT_W) + " 0) scale(-1 1)";
        // The last column holds the body, drawn once since no expression changes it.
        o << "<g transform=\"" << t << "\">" << (cel == PORTRAIT_CELS - 1 ? BodyCel(p) : HeadCel(p, cel))
          << "</g>\n";
    }
    o << "</svg>\n";
    pic.svgs["portrait.svg"] = o.str();
    for (int cel = 0; cel < PORTRAIT_CELS; ++cel)
        pic.cels.push_back({"portrait.svg", cel * PORTRAIT_W, 0, PORTRAIT_W, PORTRAIT_H});
    return pic;
}

// ---------------------------------------------------------------- menu items

// A menu item picture w wide: normal, pressed, disabled and hover looks (20
// high), the menu's top and bottom caps (6) and a separator (8), side by side.
Picture MenuItem(int number, int w) {
    using namespace palette;
    // The width and the positions derived from it, as text: the last column, and the width inside
    // the outer lines. The number w - 2 serves both as that inner width and as the x of the
    // right-hand gold line.
    const std::string W = std::to_string(w), last = std::to_string(w - 1), inner = std::to_string(w - 2);
    auto rect = [](const std::string& x, const std::string& y, const std::string& rw, const std::string& rh,
                   const std::string& fill, const std::string& extra = "") {
        return "    <rect x=\"" + x + "\" y=\"" + y + "\" width=\"" + rw + "\" height=\"" + rh +
               "\" fill=\"" + fill + "\"" + extra + "/>\n";
    };
    // The wooden sides with their gold inner line, as every look has them.
    auto sides = [&](const std::string& h) {
        // Both sides are painted after the look's field, so the cream does not cover them. The
        // wood takes the outermost pixel and a translucent gold line the one next to it.
        return rect("0", "0", "1", h, kWoodDark) + rect(last, "0", "1", h, kWoodDark) +
               rect("1", "0", "1", h, kGold, " fill-opacity=\"0.6\"") +
               rect(inner, "0", "1", h, kGold, " fill-opacity=\"0.6\"");
    };
    // A null gradient leaves out the bar. Otherwise the name must be one of the two gradients
    // defined below, "hover" or "pressed".
    auto look = [&](const char* gradient) {
        std::string s = rect("0", "0", W, "20", kCream);
        if (gradient)
            s += "    <rect x=\"3\" y=\"1\" width=\"" + std::to_string(w - 6) +
                 "\" height=\"18\" rx=\"3\" fill=\"url(#" + gradient + ")\" stroke=\"" + kBrass +
                 "\" stroke-width=\"1\"/>\n";
        return s + sides("20");
    };
    // Seven columns of width w. The sheet is as high as the tallest cel, 20, and the caps and the
    // separator use just the top of their columns.
    std::string o = svg::Open(w * 7, 20);
    o += "  <defs>\n    " + svg::VerticalGradient("hover", {{"0", kMenuHoverTop}, {"1", kMenuHoverBottom}}) +
         "\n    " + svg::VerticalGradient("pressed", {{"0", kMenuPressedTop}, {"1", kMenuPressedBottom}}) +
         "\n  </defs>\n";
    auto group = [&](int i, const std::string& body) {
        return "  <g transform=\"translate(" + std::to_string(i * w) + " 0)\">\n" + body + "  </g>\n";
    };
    o += group(0, look(nullptr));
    o += group(1, look("pressed"));
    // The same drawing as the normal look. It still has a cel of its own, so that the look's
    // number remains the cel's index.
    o += group(2, look(nullptr));
    o += group(3, look("hover"));
    // Widths for pieces that stop short of the sides: two pixels in from either edge for the caps'
    // cream, eight for the separator's line.
    const std::string in2 = std::to_string(w - 4), in8 = std::to_string(w - 16);
    // The top cap reads downwards as dark wood, highlight, gold, then three rows of cream that
    // lead into the first item. The bottom cap below has the reverse order: cream, gold, wood, and
    // the dark ground left visible in the last row.
    o += group(4, rect("0", "0", W, "6", kWoodDark) + rect("1", "1", inner, "1", kWoodHighlight) +
                      rect("1", "2", inner, "1", kGold) + rect("2", "3", in2, "3", kCream) +
                      rect("1", "3", "1", "3", kGold, " fill-opacity=\"0.6\"") +
                      rect(inner, "3", "1", "3", kGold, " fill-opacity=\"0.6\""));
    o += group(5, rect("0", "0", W, "6", kWoodDark) + rect("2", "0", in2, "3", kCream) +
                      rect("1", "0", "1", "3", kGold, " fill-opacity=\"0.6\"") +
                      rect(inner, "0", "1", "3", kGold, " fill-opacity=\"0.6\"") +
                      rect("1", "3", inner, "1", kGold) + rect("1", "4", inner, "1", kWood));
    o += group(6, rect("0", "0", W, "8", kCream) +
                      rect("8", "3", in8, "1", kGoldDark, " fill-opacity=\"0.7\"") +
                      rect("8", "4", in8, "1", kEtchLight) + sides("8"));
    o += "</svg>\n";
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = false;
    // The width is part of the name, so the sheets of the different widths do not collide.
    const std::string file = "menu_item_" + W + ".svg";
    p.svgs[file] = o;
    // In the order of the groups above: four looks, two caps, the separator. The cut has to match
    // what was drawn, or a cap would take in empty rows below it.
    const int heights[7] = {20, 20, 20, 20, 6, 6, 8};
    for (int i = 0; i < 7; ++i)
        p.cels.push_back({file, i * w, 0, w, heights[i]});
    return p;
}

std::vector<Picture> MenuItems() {
    return {MenuItem(PIC_MENU_ITEM_160, 160), MenuItem(PIC_MENU_ITEM_200, 200),
            MenuItem(PIC_MENU_ITEM_250, 250), MenuItem(PIC_MENU_ITEM_310, 310)};
}

// ---------------------------------------------------------------- the spinning chip

// The internet-or-disc room's animation: a red chip turning over above the
// felt, eight frames of 200 x 150 an eighth of a turn apart; its back is a
// shade darker. Numbers keep one decimal (the squeeze three).
std::string SpinningChip() {
    using namespace palette;
    // Rounds to a tenth of a pixel, which keeps the text short and free of long cosine fractions.
    auto one = [](double v) {
        char buf[32];
        snprintf(buf, sizeof buf, "%.1f", v);
        return std::string(buf);
    };
    auto ellipse = [](const std::string& cx, const std::string& cy, const std::string& rx,
                      const std::string& ry, const std::string& rest) {
        return "    <ellipse cx=\"" + cx + "\" cy=\"" + cy + "\" rx=\"" + rx + "\" ry=\"" + ry + "\"" + rest +
               "/>\n";
    };
    std::string o =
        svg::Open(1600, 150) +
        "  <defs><filter id=\"soft\" x=\"-20%\" y=\"-50%\" width=\"140%\" height=\"200%\"><feGaussianBlur "
        "stdDeviation=\"3\"/></filter></defs>\n";
    const double pi = 3.14159265358979323846;
    for (int k = 0; k < 8; ++k) {
        // The angle grows by 22.5 degrees a frame, from 0 to 157.5. The absolute cosine is the
        // visible width of the disc: 1, 0.92, 0.71, 0.38, 0, and then up again to 0.92. The sine
        // is the share of the rim that shows.
        const double a = k * pi / 8, squeeze = std::fabs(std::cos(a)), lean = std::sin(a);
        // Past frame 4 the chip has turned beyond a right angle and shows its back. Frame 4 is
        // tested by number because the cosine there is not exactly zero in floating point.
        const bool back = k > 4, edgeOn = k == 4;
        // The middle of the frame's 200-pixel column; SpinningChipPicture cuts the sheet at the
        // same step.
        const int cx = 200 * k + 100;
        const std::string c = std::to_string(cx);
        o += "  <g>\n";
        // The shadow on the felt, the rim showing on the turned side, the face.
        o += ellipse(std::to_string(cx + 2), "136", one(8 + 44 * squeeze), "7",
                     std::string(" fill=\"") + kBlack + "\" opacity=\"0.55\" filter=\"url(#soft)\"");
        // The rim is the same ellipse moved sideways by up to 6 pixels and painted before the
        // face, so that a crescent of it shows as the chip's thickness. The lower limits, 4 here
        // and 3 for the face, keep a narrow chip visible when it stands edge on and the squeeze is
        // practically zero.
        o += ellipse(one(cx + 6 * lean), "68", one(std::max(52 * squeeze, 4.0)), "52",
                     std::string(" fill=\"") + kSpinningChipEdge + "\"");
        o += ellipse(c, "68", one(std::max(52 * squeeze, 3.0)), "52",
                     std::string(" fill=\"") + (back ? kSpinningChipEdge : kRed) + "\" stroke=\"" + kDieEdge +
                         "\"");
        // Edge on, the inserts and the ring would shrink to nothing, so the frame is left with the
        // two narrow ellipses.
        if (!edgeOn) {
            // Eight inserts round the rim, the gold ring, and the 6 while it can be read.
            for (int j = 0; j < 8; ++j)
                o +=
                    ellipse(one(cx + 45 * squeeze * std::cos(j * pi / 4)),
                            one(68 + 45 * std::sin(j * pi / 4)), one(5 * squeeze), "5",
                            std::string(" fill=\"") + (back ? kSpinningChipBackInsert : kChromeLight) + "\"");
            // The ring is squeezed across but not in height, like the face and the inserts, which
            // is what makes the flat disc seem to turn.
            o += ellipse(c, "68", one(35 * squeeze), "35",
                         std::string(" fill=\"none\" stroke=\"") + kGoldLight + "\" stroke-width=\"2\"");
            // Holds for frames 0, 1, 2, 6 and 7. In frames 3 and 5 the squeeze is 0.38 and the
            // figure would be too narrow to read.
            if (squeeze > 0.5) {
                // Three decimals, because the factor multiplies the whole width of the figure. The
                // value is at most 1, so the text "1.000" fits the buffer easily.
                char scale[16];
                snprintf(scale, sizeof scale, "%.3f", squeeze);
                o +=
                    std::string("    <text x=\"0\" y=\"0\" font-family=\"DejaVu Serif\" font-weight=\"bold\" "
                                "font-size=\"22\" fill=\"") +
                    kGoldLight + "\" text-anchor=\"middle\" transform=\"translate(" + c + " 76) scale(" +
                    scale + " 1) translate(0 0)\">6</text>\n";
            }
        }
        o += "  </g>\n";
    }
    return o + "</svg>\n";
}

Picture SpinningChipPicture() {
    Picture p;
    p.number = PIC_INTERNET_CD_CHIP;
    p.archive = kArchive;
    p.originX = -200;
    p.originY = -367;
    p.svgs["internet_cd_chip.svg"] = SpinningChip();
    // The frames lie in order from left to right, so the cel index is also the step of the turn.
    for (int k = 0; k < 8; ++k)
        p.cels.push_back({"internet_cd_chip.svg", 200 * k, 0, 200, 150});
    return p;
}

// ---------------------------------------------------------------- arrow buttons

// The arrow buttons' looks: the gradient's name and the arrow's colour.
struct ArrowLook {
    // Used as the gradient's id in the defs and in the fills that refer to it, so a sheet with
    // buttons needs ArrowLookDefs, or the defs that Toggle writes itself.
    const char* id;
    const char* arrow;
};
// In the same order as kButtonLooks, since one look number indexes both tables.
const ArrowLook kArrowLooks[4] = {{"normal", palette::kNavy},
                                  {"pressed", palette::kNavy},
                                  {"disabled", palette::kArrowDisabled},
                                  {"hover", palette::kNavy}};

// Ties the two tables together: a gradient named after the look, from that look's top colour to
// its bottom colour. A sheet takes this block once, however many buttons it has, as a repeated id
// would be ambiguous.
std::string ArrowLookDefs() {
    std::string s = "  <defs>\n";
    for (int look = 0; look < 4; ++look)
        s += "    " +
             svg::VerticalGradient(kArrowLooks[look].id,
                                   {{"0", kButtonLooks[look].top}, {"1", kButtonLooks[look].bottom}}) +
             "\n";
    return s + "  </defs>\n";
}

enum class Arrow { Up, Down, Left, Right };

// A triangle 7 across and 4 deep pointing `way`, centred on (cx, cy).
std::string ArrowPath(Arrow way, double cx, double cy) {
    // The three corners are given relative to the centre, so the arrow stays centred in buttons of
    // any size. Pointing up at (8, 8) it runs from (4.5, 10) over the tip at (8, 6) to (11.5, 10).
    auto at = [](double x, double y) { return N(x) + " " + N(y); };
    switch (way) {
    case Arrow::Up:
        return "M " + at(cx - 3.5, cy + 2) + " L " + at(cx, cy - 2) + " L " + at(cx + 3.5, cy + 2) + " Z";
    case Arrow::Down:
        return "M " + at(cx - 3.5, cy - 2) + " L " + at(cx, cy + 2) + " L " + at(cx + 3.5, cy - 2) + " Z";
    case Arrow::Left:
        return "M " + at(cx + 2, cy - 3.5) + " L " + at(cx - 2, cy) + " L " + at(cx + 2, cy + 3.5) + " Z";
    // The right arrow is drawn by the return after the switch, so the function ends with a value
    // on every path.
    case Arrow::Right:
        break;
    }
    return "M " + at(cx - 2, cy - 3.5) + " L " + at(cx + 2, cy) + " L " + at(cx - 2, cy + 3.5) + " Z";
}

// One arrow button w x h at (x, y) in the given look.
std::string ArrowButton(int x, int y, int w, int h, int look, Arrow way) {
    // The sheet must hold the defs from ArrowLookDefs. The rectangle starts at 0.5 and is one less
    // than the button's size, so its one-pixel stroke fills whole pixels: on a button 16 wide it
    // runs from 0.5 to 15.5.
    const ArrowLook& l = kArrowLooks[look];
    const ButtonLook& b = kButtonLooks[look];
    return "  <g transform=\"translate(" + std::to_string(x) + " " + std::to_string(y) +
           ")\">\n    <rect x=\"0.5\" y=\"0.5\" width=\"" + std::to_string(w - 1) + "\" height=\"" +
           std::to_string(h - 1) + "\" rx=\"2\" fill=\"url(#" + l.id + ")\" stroke=\"" + b.frame +
           "\" stroke-width=\"1\"/>\n    <path d=\"" + ArrowPath(way, w / 2.0, h / 2.0) + "\" fill=\"" +
           l.arrow + "\"/>\n  </g>\n";
}

// A picture of one row of looks (four unless told), cut from `sheet`.
Picture LooksPicture(int number, const char* file, const std::string& sheet, int x, int y, int w, int h,
                     int looks = 4) {
    // The looks must lie side by side without gaps, starting at (x, y), in the order of the look
    // numbers. With x 60 and w 16 the cels start at 60, 76, 92 and 108.
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = false;
    // The whole sheet is stored even when the picture uses one row of it. Pictures cut from one
    // sheet therefore carry the same text under the same file name and differ in their rectangles.
    p.svgs[file] = sheet;
    for (int look = 0; look < looks; ++look)
        p.cels.push_back({file, x + look * w, y, w, h});
    return p;
}

// The scroll arrows, 16 x 16: a row of four looks for each way they point.
std::vector<Picture> ScrollArrows() {
    // The two arrays go together: the row drawn for ways[row] is the one cut for numbers[row].
    const Arrow ways[4] = {Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right};
    const int numbers[4] = {PIC_SCROLL_UP, PIC_SCROLL_DOWN, PIC_SCROLL_LEFT, PIC_SCROLL_RIGHT};
    std::string sheet = svg::Open(64, 64) + ArrowLookDefs();
    for (int row = 0; row < 4; ++row)
        for (int look = 0; look < 4; ++look)
            sheet += ArrowButton(look * 16, row * 16, 16, 16, look, ways[row]);
    sheet += "</svg>\n";
    std::vector<Picture> all;
    for (int row = 0; row < 4; ++row)
        all.push_back(LooksPicture(numbers[row], "scroll_arrows.svg", sheet, 0, row * 16, 16, 16));
    return all;
}

// The spin box: the value field 60 x 22 (a sunken white well and the
// buttons' dialog-grey column), the up and the down button 16 x 11 beside it.
std::vector<Picture> SpinBox() {
    using namespace palette;
    // 124 is the field's 60 plus four looks of 16. The height of 22 holds an up button and a down
    // button of 11 each.
    std::string sheet = svg::Open(124, 22) + ArrowLookDefs();
    // The well is 44 wide and the grey column fills the remaining 16, the width of the buttons
    // that stand there. The faint black line under the top edge makes the well look sunken.
    sheet += std::string("  <rect x=\"0.5\" y=\"0.5\" width=\"43\" height=\"21\" fill=\"") + kEtchLight +
             "\" stroke=\"" + kEtchDark +
             "\" stroke-width=\"1\"/>\n  <rect x=\"1\" y=\"1\" width=\"42\" height=\"1\" fill=\"" + kBlack +
             "\" fill-opacity=\"0.25\"/>\n  <rect x=\"44\" y=\"0\" width=\"16\" height=\"22\" fill=\"" +
             kDialogFace + "\"/>\n";
    // The up buttons take the upper row and the down buttons the lower one, both from x 60, just
    // right of the field. The cuts at the end rely on these places.
    for (int look = 0; look < 4; ++look)
        sheet += ArrowButton(60 + look * 16, 0, 16, 11, look, Arrow::Up);
    for (int look = 0; look < 4; ++look)
        sheet += ArrowButton(60 + look * 16, 11, 16, 11, look, Arrow::Down);
    sheet += "</svg>\n";
    Picture field = OneSvgPicture(PIC_SPIN_FIELD, "spin_box.svg", sheet, false);
    // OneSvgPicture has made a cel of the whole sheet. It is replaced by the field's own
    // rectangle, or the buttons beside it would become part of the field.
    field.cels[0] = {"spin_box.svg", 0, 0, 60, 22};
    return {field, LooksPicture(PIC_SPIN_DOWN, "spin_box.svg", sheet, 60, 11, 16, 11),
            LooksPicture(PIC_SPIN_UP, "spin_box.svg", sheet, 60, 0, 16, 11)};
}

// ---------------------------------------------------------------- the credits

std::string XmlText(const std::string& text) {
    std::string o;
    for (char c : text)
        o += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return o;
}

// A line of the credits with its shadow a pixel down and right; anchor
// "middle", "end" or "start" at x.
std::string CreditsLine(double x, int y, const char* anchor, bool serif, bool bold, int size,
                        const char* fill, const std::string& text, double spacing = 0) {
    // The attributes are built once and shared by the shadow and the text, so both have the same
    // shape. The letter spacing is left out unless it is above zero.
    const std::string font = std::string(" text-anchor=\"") + anchor + "\" font-family=\"" +
                             (serif ? "DejaVu Serif" : "DejaVu Sans") + "\" font-weight=\"" +
                             (bold ? "bold" : "normal") + "\" font-size=\"" + std::to_string(size) + "\"" +
                             (spacing > 0 ? " letter-spacing=\"" + N(spacing) + "\"" : std::string());
    // The shadow comes first, so that the text lies on top of it.
    return "  <text x=\"" + N(x + 1) + "\" y=\"" + std::to_string(y + 1) + "\"" + font + " fill=\"" +
           palette::kBlack + "\" fill-opacity=\"0.6\">" + XmlText(text) + "</text>\n  <text x=\"" + N(x) +
           "\" y=\"" + std::to_string(y) + "\"" + font + " fill=\"" + fill + "\">" + XmlText(text) +
           "</text>\n";
}

// Changes the letters a to z only. Other bytes, including those of multi-byte UTF-8 characters,
// pass through unchanged.
std::string Upper(const std::string& text) {
    std::string o = text;
    for (char& c : o)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return o;
}

// The credits as one tall picture, 640 wide. The game's name stands at the
// very top, so that it rises into sight the moment the credits begin.
Picture CreditsScroll(const std::vector<CreditsEntry>& credits) {
    using namespace palette;
    // The lines are collected first and the svg element is opened at the end, because the
    // picture's height is known only after the last entry. Here y is the baseline just drawn, and
    // each entry moves it down before drawing. Title, heading, role and name give 40 and a rule at
    // 54, then 116, 146 and 167, for a height of 191.
    std::string body;
    int y = 0;
    // The kind of the entry before, empty at the start. The distances depend on it, so that lines
    // that belong together stand closer than new groups.
    std::string last;
    for (const CreditsEntry& e : credits) {
        // The baseline of each entry, by what came before it.
        if (e.kind == "title") {
            y += 40;
            body += CreditsLine(320, y, "middle", true, true, 40, kGoldLight, e.text);
            // The rule counts as part of the title: y stays at the rule, and the next entry
            // measures its distance from there.
            y += 14;
            body += "  <rect x=\"200\" y=\"" + std::to_string(y) + "\" width=\"240\" height=\"2\" fill=\"" +
                    kGold + "\"/>\n";
        } else if (e.kind == "heading") {
            // A heading needs 40 when it opens the credits, enough for its letters, and 62
            // elsewhere to part it from the group above.
            y += last.empty() ? 40 : 62;
            body += CreditsLine(320, y, "middle", true, true, 20, kGold, e.text);
        } else if (e.kind == "role") {
            y += last == "heading" ? 30 : 32;
            body += CreditsLine(320, y, "middle", false, false, 11, kChromeDark, Upper(e.text), 1.5);
        } else if (e.kind == "name") {
            y += last == "role" ? 21 : 22;
            body += CreditsLine(320, y, "middle", false, false, 17, kCream, e.text);
        } else if (e.kind == "cast") {
            y += last == "heading" ? 32 : 25;
            // The character ends at 306 and the voice starts at 334, which leaves a gutter of 28
            // centred on the picture's middle at 320.
            body += CreditsLine(306, y, "end", true, false, 16, kGoldLight, e.text);
            body += CreditsLine(334, y, "start", false, false, 16, kCream, e.second);
        } else if (e.kind == "line") {
            // Lines in a row keep 22 apart. The first one after a title gets 30, and after
            // anything else, a gap included, 44.
            y += last == "title" ? 30 : last == "line" ? 22 : 44;
            body += CreditsLine(320, y, "middle", false, false, 14, kCream, e.text);
        } else if (e.kind == "gap") {
            // Draws nothing and adds to the distance the next entry makes for itself. A line after
            // a gap thus stands 24 + 44 = 68 below the entry before it.
            y += 24;
        } else if (e.kind == "closing") {
            y += 64;
            body += CreditsLine(320, y, "middle", true, true, 24, kGoldLight, e.text);
        }
        last = e.kind;
    }
    // The extra 24 leaves room under the last baseline for descenders and the shadow.
    return OneSvgPicture(PIC_CREDITS_SCROLL, "credits_scroll.svg", svg::Open(640, y + 24) + body + "</svg>\n",
                         false);
}

// ---------------------------------------------------------------- the menu bar

// A coordinate with one decimal, as the menu bar's labels are centred.
std::string OneDecimal(double v) {
    char buf[32];
    snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// The menu-bar buttons on the wood strip, 28 high: the room's menus and the
// game tables' own Game menu, whose frame stands 4 in from its sides.
struct MenuBarButton {
    int number;
    const char* label;
    // The width of one look; a button takes four times this on the sheet.
    int width;
    // Moves the frame in from both sides without changing the cel. The Game button is 56 wide with
    // an inset of 4, so its frame runs from 4.5 to 51.5.
    int inset;
};
const MenuBarButton kMenuBarButtons[] = {{PIC_MENU_BAR_FILE, "File", 30, 0},
                                         {PIC_MENU_BAR_CASINO, "Casino", 46, 0},
                                         {PIC_MENU_BAR_OPTIONS, "Options", 57, 0},
                                         {PIC_MENU_BAR_HELP, "Help", 39, 0},
                                         {PIC_MENU_BAR_GAME, "Game", 56, 4}};

// One button's four looks (normal, pressed, disabled, hover), starting at x.
std::string MenuBarLooks(const MenuBarButton& b, int x) {
    using namespace palette;
    // The label is centred on the full width. The inset is the same on both sides, so this is the
    // frame's middle too.
    const double cx = b.width / 2.0;
    // The shadow is optional because the disabled look goes without it, which makes its label lie
    // flat on the wood.
    auto label = [&](double y, const char* fill, bool shadow) {
        std::string s;
        if (shadow)
            s +=
                "    <text x=\"" + OneDecimal(cx + 1) + "\" y=\"" + N(y + 1) +
                "\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"11\" "
                "fill=\"" +
                kBlack + "\" fill-opacity=\"0.6\">" + b.label + "</text>\n";
        return s + "    <text x=\"" + OneDecimal(cx) + "\" y=\"" + N(y) +
               "\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"11\" "
               "fill=\"" +
               fill + "\">" + b.label + "</text>\n";
    };
    // A null opacity leaves the attribute out, and the fill is then solid. The hover look passes
    // 0.28, so that the wood shows through the gold.
    auto frame = [&](const char* fill, const char* fillOpacity, const char* stroke) {
        return "    <rect x=\"" + N(b.inset + 0.5) + "\" y=\"3.5\" width=\"" + N(b.width - 1 - 2 * b.inset) +
               "\" height=\"21\" rx=\"3\" fill=\"" + fill + "\"" +
               (fillOpacity ? std::string(" fill-opacity=\"") + fillOpacity + "\"" : "") + " stroke=\"" +
               stroke + "\" stroke-width=\"1\"/>\n";
    };
    auto group = [&](int look, const std::string& body) {
        return "  <g transform=\"translate(" + std::to_string(x + look * b.width) + " 0)\">\n" + body +
               "  </g>\n";
    };
    // The normal and disabled looks have no frame, just the label. When pressed, the label drops
    // by a pixel, from 18 to 19, and a dark line runs under the frame's top edge, so the button
    // seems to sink.
    return group(0, label(18, kCream, true)) +
           group(1, frame(kWoodDark, nullptr, kGoldDark) + "    <rect x=\"" + N(b.inset + 1) +
                        "\" y=\"4\" width=\"" + N(b.width - 2 - 2 * b.inset) + "\" height=\"1\" fill=\"" +
                        kBlack + "\" fill-opacity=\"0.35\"/>\n" + label(19, kGoldLight, true)) +
           group(2, label(18, kMenuBarDisabledText, false)) +
           group(3, frame(kGold, "0.28", kGold) + label(18, kMenuBarHoverText, true));
}

// Each button is its own picture of four cels, cut from the sheet of all of them.
std::vector<Picture> MenuBar() {
    // The sheet's width has to be known before it is opened, so the table is gone through once
    // just to add up. The five widths sum to 228, which gives a sheet of 912.
    int total = 0;
    for (const MenuBarButton& b : kMenuBarButtons)
        total += 4 * b.width;
    std::string sheet = svg::Open(total, 28);
    int x = 0;
    for (const MenuBarButton& b : kMenuBarButtons) {
        sheet += MenuBarLooks(b, x);
        x += 4 * b.width;
    }
    sheet += "</svg>\n";
    std::vector<Picture> all;
    // Starts again from zero and takes the same steps as the drawing loop, so that each cut falls
    // on the looks of its own button.
    x = 0;
    for (const MenuBarButton& b : kMenuBarButtons) {
        all.push_back(LooksPicture(b.number, "menu_bar.svg", sheet, x, 0, b.width, 28));
        x += 4 * b.width;
    }
    return all;
}

// ---------------------------------------------------------------- push buttons

// A push button's four looks side by side in the small buttons' looks: the
// frame; a gold ring inside it on the default buttons (not while disabled);
// a light edge along the top left on the buttons that have one (shade when
// pressed, faint when disabled); a label on the buttons that carry their own.
struct PushButton {
    int number;
    // Rows may share a file name only if their looks are the same, since the name stands for one
    // drawing.
    const char* file;
    int w, h;
    // The ring marks a default button, and the edge is the highlight along the top left. The two
    // are independent, but the ring pushes the edge a pixel further in.
    bool ring, edge;
    // Null on the buttons whose picture has no text of its own.
    const char* label;
    // Comes last and has a default, so the rows of the table can leave it out. PushButtonPicture
    // sets it from its caller.
    int labelSize = 11;
};
// The two rows with the file "button_ok.svg" agree in size, ring and edge, so both produce the
// same sheet under two picture numbers.
const PushButton kPushButtons[] = {
    {PIC_BUTTON, "button.svg", 84, 24, false, true, nullptr},
    {PIC_BUTTON_WIDE, "button_wide.svg", 130, 24, false, true, nullptr},
    {PIC_BUTTON_OK, "button_ok.svg", 84, 24, true, true, nullptr},
    {PIC_BUTTON_BIOGRAPHY_OK, "button_ok.svg", 84, 24, true, true, nullptr},
    {PIC_BUTTON_SMALL, "button_small.svg", 90, 20, false, true, nullptr},
    {PIC_BUTTON_ROUND, "button_round.svg", 107, 24, true, true, nullptr},
    {PIC_BUTTON_SEAT, "button_seat.svg", 70, 20, false, false, nullptr},
    {PIC_SEATS_FIRST_PAGE, "button_seats_first.svg", 32, 20, false, false, "1-4"},
    {PIC_SEATS_SECOND_PAGE, "button_seats_second.svg", 32, 20, false, false, "5-8"},
};

std::string PushButtonLooks(const PushButton& b) {
    using namespace palette;
    const std::string w = std::to_string(b.w), h = std::to_string(b.h);
    // The line starts halfway up the left side, goes round the corner and along the top to four
    // pixels from the right. The inset `in` is passed in because the ring, when there is one,
    // takes up the pixel where the line would lie.
    auto edge = [&](double in, const char* opacity) {
        const std::string e = N(in);
        return "    <path d=\"M " + e + " " + OneDecimal(b.h / 2.0) + " L " + e + " 4 Q " + e + " " + e +
               " 4 " + e + " L " + std::to_string(b.w - 4) + " " + e + "\" fill=\"none\" stroke=\"" + kWhite +
               "\" stroke-opacity=\"" + opacity + "\" stroke-width=\"1\"/>\n";
    };
    std::string o = svg::Open(4 * b.w, b.h) + ArrowLookDefs();
    for (int look = 0; look < 4; ++look) {
        // A disabled default button loses its ring, and its light edge then moves back out to 1.5.
        const bool ring = b.ring && look != 2;
        o += "  <g transform=\"translate(" + std::to_string(look * b.w) + " 0)\">\n";
        o += "    <rect x=\"0.5\" y=\"0.5\" width=\"" + std::to_string(b.w - 1) + "\" height=\"" +
             std::to_string(b.h - 1) + "\" rx=\"4\" fill=\"url(#" + kArrowLooks[look].id + ")\" stroke=\"" +
             kButtonLooks[look].frame + "\" stroke-width=\"1\"/>\n";
        if (ring)
            o += "    <rect x=\"1.5\" y=\"1.5\" width=\"" + std::to_string(b.w - 3) + "\" height=\"" +
                 std::to_string(b.h - 3) + "\" rx=\"3\" fill=\"none\" stroke=\"" + kGold +
                 "\" stroke-width=\"1\"/>\n";
        // When pressed, the highlight turns into a shade on the same two sides, as light from the
        // top left would leave them dark in a hollow. Buttons without an edge skip both branches.
        if (b.edge && look == 1)
            o += "    <path d=\"M 2 " + std::to_string(b.h - 3) + " L 2 4 Q 2 2 4 2 L " +
                 std::to_string(b.w - 3) + " 2\" fill=\"none\" stroke=\"" + kBlack +
                 "\" stroke-opacity=\"0.25\" stroke-width=\"1\"/>\n";
        else if (b.edge)
            o += edge(ring ? 2.5 : 1.5, look == 2 ? "0.5" : "0.9");
        // The baseline lies four pixels below the middle, which looks centred at the default size
        // of 11. On a button 20 high that is y 14. The offset does not follow labelSize.
        if (b.label)
            o += "    <text x=\"" + OneDecimal(b.w / 2.0) + "\" y=\"" + OneDecimal(b.h / 2.0 + 4) +
                 "\" font-family=\"DejaVu Sans\" font-size=\"" + std::to_string(b.labelSize) +
                 "\" font-weight=\"bold\" "
                 "text-anchor=\"middle\" fill=\"" +
                 (look == 2 ? kButtonInkDisabled : kNavy) + "\">" + b.label + "</text>\n";
        o += "  </g>\n";
    }
    return o + "</svg>\n";
}

std::vector<Picture> PushButtons() {
    std::vector<Picture> all;
    for (const PushButton& b : kPushButtons) {
        all.push_back(LooksPicture(b.number, b.file, PushButtonLooks(b), 0, 0, b.w, b.h));
    }
    return all;
}

// ---------------------------------------------------------------- drop lists

// A drop-list button w x 22, four looks side by side: the white field (grey
// while disabled) and the chevron button at its right end.
Picture DropList(int number, const char* file, int w) {
    using namespace palette;
    // Four columns of width w. The arrow looks' defs supply the gradients for the button part and
    // kArrowLooks the chevron's colour.
    std::string o = svg::Open(4 * w, 22) + ArrowLookDefs();
    for (int look = 0; look < 4; ++look) {
        const char* frame = kButtonLooks[look].frame;
        o += "  <g transform=\"translate(" + std::to_string(look * w) + " 0)\">\n";
        o += "    <rect x=\"0.5\" y=\"0.5\" width=\"" + std::to_string(w - 1) +
             "\" height=\"21\" rx=\"3\" fill=\"" + (look == 2 ? kDropListDisabledField : kWhite) +
             "\" stroke=\"" + frame + "\" stroke-width=\"1\"/>\n";
        // A faint shade inside the field's top edge. At w - 22 pixels it stops just before the
        // button: on a list 160 wide it ends at 139, and the button starts at 139.5.
        o += "    <rect x=\"1\" y=\"1\" width=\"" + std::to_string(w - 22) + "\" height=\"1\" fill=\"" +
             kBlack + "\" fill-opacity=\"0.12\"/>\n";
        o += "    <rect x=\"" + N(w - 20.5) +
             "\" y=\"0.5\" width=\"20\" height=\"21\" rx=\"3\" fill=\"url(#" + kArrowLooks[look].id +
             ")\" stroke=\"" + frame + "\" stroke-width=\"1\"/>\n";
        // The chevron is centred on the button, whose middle is at w - 10.5, and on the list's
        // half height of 11. It is placed from the right end, so lists of any width get the same
        // button.
        o += "    <path d=\"M " + N(w - 15.5) + " 8.5 L " + N(w - 10.5) + " 13.5 L " + N(w - 5.5) +
             " 8.5\" fill=\"none\" stroke=\"" + kArrowLooks[look].arrow +
             "\" stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
        o += "  </g>\n";
    }
    o += "</svg>\n";
    return LooksPicture(number, file, o, 0, 0, w, 22);
}

// ---------------------------------------------------------------- check boxes and radio buttons

// The check box or the radio button, 16 x 16: unchecked normal, pressed,
// disabled and hover, then the same checked. Pressed, the face's gradient
// turns over, as if pushed in.
Picture Toggle(int number, const char* file, bool radio) {
    using namespace palette;
    // Writes its own gradients under the names of the arrow looks, because the pressed one differs
    // here. ArrowLookDefs must not be added to this sheet as well, or the ids would occur twice.
    std::string o = svg::Open(128, 16) + "  <defs>\n";
    for (int look = 0; look < 4; ++look) {
        const ButtonLook& b = kButtonLooks[look];
        // For the pressed look alone the two stops change places; the other looks take the colours
        // as the table has them.
        o += "    " +
             svg::VerticalGradient(kArrowLooks[look].id, {{"0", look == 1 ? b.bottom : b.top},
                                                          {"1", look == 1 ? b.top : b.bottom}}) +
             "\n";
    }
    o += "  </defs>\n";
    for (int i = 0; i < 8; ++i) {
        // The lower two bits of i are the look and the upper half is the checked state: cel 6 is
        // look 2, disabled, and checked.
        const int look = i % 4;
        // The end of the element, shared by the circle and the rounded square, so both kinds have
        // the same face and frame.
        const std::string face = std::string(" fill=\"url(#") + kArrowLooks[look].id + ")\" stroke=\"" +
                                 kButtonLooks[look].frame + "\" stroke-width=\"1\"/>\n";
        o += "  <g transform=\"translate(" + std::to_string(i * 16) + " 0)\">\n";
        o += radio ? "    <circle cx=\"8\" cy=\"8\" r=\"6.5\"" + face
                   : "    <rect x=\"1.5\" y=\"1.5\" width=\"13\" height=\"13\" rx=\"2\"" + face;
        // The light edge, on the normal and the hover looks.
        if (look == 0 || look == 3)
            o += std::string("    <path d=\"") +
                 (radio ? "M 3.2 8 A 4.8 4.8 0 0 1 8 3.2" : "M 3 7 L 3 4 Q 3 3 4 3 L 12 3") +
                 "\" fill=\"none\" stroke=\"" + kWhite + "\" stroke-opacity=\"0.9\" stroke-width=\"1\"/>\n";
        if (i >= 4) {
            const char* mark = kArrowLooks[look].arrow;
            if (!radio)
                o += std::string("    <path d=\"M 4.2 8.2 L 6.9 11 L 11.9 4.6\" fill=\"none\" stroke=\"") +
                     mark + "\" stroke-width=\"2.2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
            else {
                // The radio button's mark is a dot, with a small glint up and to the left that the
                // disabled look does without.
                o += std::string("    <circle cx=\"8\" cy=\"8\" r=\"3\" fill=\"") + mark + "\"/>\n";
                if (look != 2)
                    o += std::string("    <circle cx=\"7\" cy=\"7\" r=\"1\" fill=\"") + kWhite +
                         "\" fill-opacity=\"0.6\"/>\n";
            }
        }
        o += "  </g>\n";
    }
    o += "</svg>\n";
    // Eight looks instead of the usual four, so checked cels are found four places after their
    // unchecked ones.
    return LooksPicture(number, file, o, 0, 0, 16, 16, 8);
}

// ---------------------------------------------------------------- the tutorial panel

// The tutorial's panel, 125 wide: cel 0 folded to its title band (35 high),
// cel i open for rows down to i + 1, 15 more for each row, with the etched
// line over its foot.
Picture TutorialPanel() {
    using namespace palette;
    constexpr int kCels = 11, kW = 125;
    // Folded 35, then 150 for cel 1 up to 285 for cel 10. The first step is larger than the rest
    // because opening the panel shows its body as well as the rows.
    auto height = [](int i) { return i == 0 ? 35 : 135 + 15 * i; };
    auto rect = [](int x, int y, int w, int h, const char* fill) {
        return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\"/>";
    };
    auto path = [](const std::string& d, const char* stroke) {
        return "    <path d=\"" + d + "\" fill=\"none\" stroke=\"" + stroke + "\" stroke-width=\"1\"/>\n";
    };
    // The last cel is the tallest, so its height is the sheet's. The shorter panels stand at the
    // top of their columns.
    std::string o = svg::Open(kCels * kW, height(kCels - 1));
    Picture p;
    p.number = PIC_TUTORIAL_PANEL;
    p.archive = kArchive;
    p.trim = false;
    for (int i = 0; i < kCels; ++i) {
        const int h = height(i);
        // The lines along the foot and the sides are strokes one pixel wide, and the half pixel
        // centres them on a row or column of pixels.
        const std::string foot = N(h - 1.5);
        o += "  <g transform=\"translate(" + std::to_string(i * kW) + " 0)\">\n";
        // Rectangles stacked from the outside in: the full panel in deep navy, which remains
        // visible as a one-pixel outline, then the grey face, the navy title band in rows 1 to 28,
        // and the gold rule with its darker line in rows 29 and 30.
        o += "    " + rect(0, 0, kW, h, kNavyDeep) + "\n    " + rect(1, 1, kW - 2, h - 2, kDialogFace) +
             "\n    " + rect(1, 1, kW - 2, 28, kNavy) + "\n    " + rect(1, 29, kW - 2, 1, kGold) + "\n    " +
             rect(1, 30, kW - 2, 1, kGoldDark) + "\n";
        o += path("M 1.5 " + foot + " L 1.5 1.5 L 123.5 1.5", kNavyLight);
        // Folded, the panel ends just below the gold rules, so the body's light and dark edges and
        // the etched line at the foot have no place there.
        if (i > 0) {
            o += path("M 1.5 " + std::to_string(h - 2) + " L 1.5 31.5 M 1.5 31.5 L 123 31.5", kEtchLight);
            o += path("M 123.5 32 L 123.5 " + foot + " L 2 " + foot, kGroupFrameDark);
            // A dark row with a light one right under it reads as a groove. Both are measured from
            // the foot, so they move down with the height.
            o += "    " + rect(6, h - 8, kW - 12, 1, kEtchDark) + rect(6, h - 7, kW - 12, 1, kEtchLight) +
                 "\n";
        }
        o += "  </g>\n";
        // Each cel is cut to its own height, so that the empty part below a short panel is not
        // taken along.
        p.cels.push_back({"tutorial_panel.svg", i * kW, 0, kW, h});
    }
    p.svgs["tutorial_panel.svg"] = o + "</svg>\n";
    return p;
}

// ---------------------------------------------------------------- dialog faces

// A dialog's background w x h: the face under the group boxes (only `face`
// high on the wizard, whose pages cover the rest), the 28-pixel title band
// with its gold rules, the etched inner frame, an etched line over the
// buttons at y `etch` where there is one, and the navy outline.
Picture DialogFace(int number, const char* file, int w, int h, int face, int etch = 0) {
    using namespace palette;
    // The rectangles have whole-number coordinates and no stroke, so the one-pixel lines made of
    // them come out sharp.
    auto rect = [](int x, int y, int rw, int rh, const char* fill) {
        return "  <rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(rw) + "\" height=\"" + std::to_string(rh) + "\" fill=\"" + fill + "\"/>\n";
    };
    std::string o = svg::Open(w, h);
    o += "  <defs>\n    <linearGradient id=\"band\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n      <stop "
         "offset=\"0\" "
         "stop-color=\"";
    o += std::string(kNavyLight) + "\"/><stop offset=\"1\" stop-color=\"" + kNavy +
         "\"/>\n    </linearGradient>\n  </defs>\n";
    // The order counts: the face first, the title band over its top 28 rows, then the gold rules
    // over the last two rows of the band, 26 and 27.
    o += rect(0, 0, w, face, kDialogFace) + rect(0, 0, w, 28, "url(#band)") + rect(0, 26, w, 1, kGold) +
         rect(0, 27, w, 1, kGoldDark);
    // Light along the top and left, dark along the right and bottom, which makes the face look
    // raised. The frame begins below the title band at y 28 and ends at row h - 2, just inside the
    // outline.
    o += rect(1, 28, w - 2, 1, kEtchLight) + rect(1, 28, 1, h - 29, kEtchLight) +
         rect(w - 2, 28, 1, h - 29, kGroupFrameDark) + rect(1, h - 2, w - 2, 1, kGroupFrameDark);
    // Zero stands for no line. The light row lies one pixel down and to the right of the dark one,
    // which gives the etched look.
    if (etch) o += rect(8, etch, w - 16, 1, kEtchDark) + rect(9, etch + 1, w - 16, 1, kEtchLight);
    // The outline comes last, so that it closes over the ends of the band and the rules.
    o += "  <rect x=\"0.5\" y=\"0.5\" width=\"" + std::to_string(w - 1) + "\" height=\"" +
         std::to_string(h - 1) + "\" fill=\"none\" stroke=\"" + kNavyDeep +
         "\" stroke-width=\"1\"/>\n</svg>\n";
    return OneSvgPicture(number, file, o, false);
}

std::vector<Picture> DialogFaces() {
    // The wizard and the message box are the two with an etched line above their buttons, at y 377
    // and y 128; the others leave it out.
    return {DialogFace(PIC_DIALOG_LOGIN, "dialog_login.svg", 520, 424, 424),
            DialogFace(PIC_DIALOG_SMALL, "dialog_small.svg", 256, 166, 166),
            DialogFace(PIC_DIALOG_SAVE, "dialog_save.svg", 560, 388, 388),
            DialogFace(PIC_DIALOG_SETTINGS, "dialog_settings.svg", 515, 425, 425),
            DialogFace(PIC_DIALOG_WIZARD, "dialog_wizard.svg", 483, 415, 415, 377),
            DialogFace(PIC_DIALOG_BIOGRAPHY, "dialog_biography.svg", 335, 255, 255),
            DialogFace(PIC_DIALOG_CARDS, "dialog_cards.svg", 440, 380, 380),
            DialogFace(PIC_MESSAGE_BOX, "message_box.svg", 256, 172, 172, 128)};
}

// ---------------------------------------------------------------- sunken fields

// A list's or an edit field's background w x h: the caption strip on the
// dialog face, then the sunken white field from y 20, `field` high, with the
// list's scroll gutter along its right side.
Picture SunkenField(int number, const char* file, int w, int h, int field, bool gutter) {
    using namespace palette;
    auto rect = [](int x, int y, int rw, int rh, const std::string& fill) {
        return "  <rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(rw) + "\" height=\"" + std::to_string(rh) + "\" fill=\"" + fill + "\"/>\n";
    };
    // Carries a second attribute inside the fill value: the string closes the fill's quote itself
    // and opens fill-opacity, and rect supplies the last quote. It works only with the exact way
    // rect writes its text.
    const std::string shade = std::string(kBlack) + "\" fill-opacity=\"0.25";
    // The box's border lies in row 20 and in row 20 + field, with field - 1 rows between them. The
    // two shades run along the inside of the top and the left border, where a sunken field would
    // be darkest.
    std::string o = svg::Open(w, h) + "  <rect x=\"4.5\" y=\"20.5\" width=\"" + std::to_string(w - 9) +
                    "\" height=\"" + std::to_string(field) + "\" fill=\"" + kEtchLight + "\" stroke=\"" +
                    kEtchDark + "\" stroke-width=\"1\"/>\n" + rect(5, 21, w - 10, 1, shade) +
                    rect(5, 21, 1, field - 1, shade);
    // The gutter is 18 wide and ends just inside the right border. Its first column is then
    // painted over with a darker dividing line.
    if (gutter)
        o += rect(w - 23, 21, 18, field - 1, kScrollGutter) + rect(w - 23, 21, 1, field - 1, kChromeDark);
    // A light line right under the border finishes the sunken look. It lies in row 21 + field, so
    // h must be at least 22 more than `field`: the short list, with 106 and 128, fits exactly.
    o += rect(4, 21 + field, w - 8, 1, kEtchLight) + "</svg>\n";
    return OneSvgPicture(number, file, o, false);
}

std::vector<Picture> SunkenFields() {
    return {SunkenField(PIC_LIST_SHORT, "list_short.svg", 232, 128, 106, true),
            SunkenField(PIC_LIST_TALL, "list_tall.svg", 232, 226, 204, true),
            SunkenField(PIC_LIST_SAVES, "list_save.svg", 307, 128, 106, true),
            SunkenField(PIC_EDIT_NAME, "edit_name.svg", 218, 46, 23, false),
            SunkenField(PIC_EDIT_SAVE_NAME, "edit_save.svg", 268, 46, 23, false)};
}

} // namespace

// For dialogs outside this set. The face covers the full height, and the archive that the shared
// builder filled in is replaced by the caller's. An etch of 0 draws no line over the buttons.
Picture DialogBackground(int number, const char* archive, const char* file, int w, int h, int etch) {
    Picture p = DialogFace(number, file, w, h, h, etch);
    p.archive = archive;
    return p;
}

Picture PushButtonPicture(int number, const char* archive, const char* file, int w, int h, bool ring,
                          const char* label, int labelSize) {
    // Builds a row like those of kPushButtons on the spot. The light edge is always on here, and
    // the caller chooses the ring, the label and its size; a null label gives a blank button.
    const PushButton b{number, file, w, h, ring, true, label, labelSize};
    Picture p = LooksPicture(number, file, PushButtonLooks(b), 0, 0, w, h);
    p.archive = archive;
    return p;
}

// The list is built on the first call and kept, so the reference stays valid for the rest of the
// program. Its order is that of kCardDesigns, which also sets the order of the decks in
// AllPictures.
const std::vector<int>& DeckDesigns() {
    static const std::vector<int> designs = [] {
        std::vector<int> all;
        for (const CardDesignRecord& d : kCardDesigns)
            all.push_back(d.iDeck);
        return all;
    }();
    return designs;
}

bool IsWholeDeckDesign(int design) {
    // A design that is not in the table counts as a deck of single cards.
    const CardDesignRecord* d = FindCardDesign(design);
    return d && d->bWholeDeck;
}

std::vector<Picture> CardFaces(int design) {
    // Comes in two forms: 52 pictures of one card each, or for a whole-deck design one picture
    // with 52 cels. Both use the same CardBody, so a card looks the same either way, but the cards
    // are numbered differently.
    const DeckStyle& st = StyleOf(design);
    std::vector<Picture> out;
    if (!IsWholeDeckDesign(design)) {
        // Suits count from 1, so entry 0 is a filler. In the numbering spades come first, followed
        // by clubs, diamonds and hearts, 13 apart.
        const int suitOffset[5] = {0, 13, 26, 39, 0};
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 2; rank <= 14; ++rank) {
                // Within a suit the ace comes first and the other ranks follow: the ace of spades
                // is the design number itself, the seven of hearts is 39 + 6 = 45 above it, and
                // the king of hearts 51 above. The loop draws the ace last, but the number does
                // not depend on that.
                int number = design + suitOffset[suit] + (rank == 14 ? 0 : rank - 1);
                out.push_back(CardPicture(number, CardBody(st, rank, suit)));
            }
        return out;
    }
    Picture p;
    p.number = design;
    p.archive = kArchive;
    p.originX = CARD_PAD;
    p.originY = CARD_PAD;
    std::ostringstream o;
    // A grid of 13 by 4 cells. The shadow filter is defined once for all the cards on it.
    o << SvgOpen(CELL_W * 13, CELL_H * 4) << ShadowDefs();
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank) {
            // Here the two runs through the columns and clubs have the first row, so the ace
            // stands last. The cel index is row * 13 + col: the queen of hearts has column 10 and
            // row 2, which makes cel 36.
            int col = rank - 2, row = suit - 1;
            o << PlacedCard(CardBody(st, rank, suit), col * CELL_W + CARD_PAD, row * CELL_H + CARD_PAD);
            p.cels.push_back({"deck.svg", col * CELL_W, row * CELL_H, CELL_W, CELL_H});
        }
    o << "</svg>\n";
    p.svgs["deck.svg"] = o.str();
    out.push_back(std::move(p));
    return out;
}

std::vector<Picture> Jokers(int jokerBase) {
    // Each pair in the look of the first design that has it: the diamonds' joker first.
    std::vector<Picture> out;
    // Several designs may share a pair of jokers; the set makes sure that a pair is drawn just
    // once.
    std::set<int32_t> drawn;
    for (const CardDesignRecord& d : kCardDesigns) {
        // insert reports in `second` whether the value was new, so the test and the entry are one
        // step.
        if (!drawn.insert(d.iJokerPair).second) continue;
        const DeckStyle& st = StyleOf(d.iDeck);
        // The red joker takes the pair's number and the black one the next, so the pair numbers in
        // the table must lie at least two apart for the pictures not to share a number.
        out.push_back(CardPicture(jokerBase + d.iJokerPair, JokerBody(st, true)));
        out.push_back(CardPicture(jokerBase + d.iJokerPair + 1, JokerBody(st, false)));
    }
    return out;
}

// The bare card, 72 by 96 units, for use inside another drawing. The caller supplies the svg
// element and any shadow. An unknown design gets the classic look through StyleOf.
std::string CardFaceBody(int design, int rank, int suit) {
    return CardBody(StyleOf(design), rank, suit);
}

std::string SuitPip(int suit, double cx, double cy, double size, const char* colour) {
    return Pip(suit, cx, cy, size, colour);
}

// Incomplete without CardBackDefs of the same index in the same document, since the panel, the
// rays' clip path and the sheen are found by id.
std::string CardBackBody(int index) {
    return BackBody(index);
}

// The ids are the same for all backs, so a document can hold the defs of one back only.
std::string CardBackDefs(int index) {
    return BackDefs(index);
}

// The loop index is both the offset from PIC_CARD_BACKS and the number that fixes pattern, colours
// and emblem, so the order of the backs is tied to the picture numbers. BackDefs also brings the
// shadow filter that PlacedCard needs.
std::vector<Picture> CardBacks() {
    std::vector<Picture> out;
    for (int i = 0; i < PIC_CARD_BACKS_COUNT; ++i)
        out.push_back(OneSvgPicture(PIC_CARD_BACKS + i, "back.svg",
                                    SvgOpen(CELL_W, CELL_H) + BackDefs(i) +
                                        PlacedCard(BackBody(i), CARD_PAD, CARD_PAD) + "</svg>\n",
                                    true, CARD_PAD, CARD_PAD));
    return out;
}

std::vector<Picture> Backgrounds() {
    std::vector<Picture> out;
    // The felt and its preview share an index, so the picture at PIC_FELT_PREVIEWS + i shows the
    // table at PIC_FELTS + i.
    for (int i = 0; i < PIC_FELTS_COUNT; ++i) {
        out.push_back(OneSvgPicture(PIC_FELTS + i, "felt.svg", FeltSvg(i), false));
        out.push_back(OneSvgPicture(PIC_FELT_PREVIEWS + i, "preview.svg", FeltPreviewSvg(i), false));
    }
    out.push_back(OneSvgPicture(PIC_FELT_PREVIEW_RANDOM, "preview.svg", RandomPreviewSvg(), false));
    return out;
}

std::vector<Picture> Portraits() {
    // The shell's and the product's lists: a record whose two pictures differ
    // is a mirrored pair, the second the first turned round.
    std::vector<Picture> out;
    // The second picture of a pair is seeded with iLeft, not with its own number. Seeding it with
    // iRight would give a different person instead of the same one turned round.
    auto add = [&](const HumanPictureRecord& r) {
        out.push_back(PortraitPicture(r.iLeft, r.iLeft, false));
        if (r.iRight != r.iLeft) out.push_back(PortraitPicture(r.iRight, r.iLeft, true));
    };
    for (const HumanPictureRecord& r : kShellPictures)
        add(r);
    for (const HumanPictureRecord& r : kProductPictures)
        add(r);
    // These entries are the first of two consecutive numbers, and a temporary record turns each
    // into a mirrored pair. The third value is not read by `add`.
    for (int n : kCasinoPortraitPairs)
        add({n, n + 1, 0});
    return out;
}

std::vector<Picture> AllPictures(const std::vector<CreditsEntry>& credits) {
    std::vector<Picture> all;
    // Takes each group by value and moves the pictures out of it, so the long SVG texts are not
    // copied on the way into the list.
    auto add = [&](std::vector<Picture> v) {
        for (Picture& p : v)
            all.push_back(std::move(p));
    };
    // Every deck in the order of DeckDesigns. The order of the calls below is the order of the
    // pictures in the result.
    for (int design : DeckDesigns())
        add(CardFaces(design));
    add(Jokers(PIC_JOKERS));
    add(CardBacks());
    add(Backgrounds());
    add(Portraits());
    add(MenuItems());
    add(MenuBar());
    add(ScrollArrows());
    add(SpinBox());
    add(PushButtons());
    all.push_back(DropList(PIC_DROP_LIST, "drop_list.svg", 160));
    all.push_back(DropList(PIC_SEAT_DROP_LIST, "drop_list_seat.svg", 140));
    all.push_back(Toggle(PIC_CHECK_BOX, "check_box.svg", false));
    all.push_back(Toggle(PIC_RADIO_BUTTON, "radio_button.svg", true));
    all.push_back(TutorialPanel());
    add(DialogFaces());
    add(SunkenFields());
    all.push_back(CreditsScroll(credits));
    all.push_back(SpinningChipPicture());
    return all;
}

// Returns false with a message in `error` at the first bad line; both pointers must be valid.
// Entries are appended to `out` as they are read, so after a failure it may hold the lines before
// the bad one.
bool ReadCredits(const std::filesystem::path& file, std::vector<CreditsEntry>* out, std::string* error) {
    // Opened as binary, so line ends arrive as they are in the file; a carriage return is taken
    // off by hand below.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = file.string() + ": cannot be read";
        return false;
    }
    // The kinds that CreditsScroll knows how to lay out. A new kind needs an entry here and a
    // branch there: without the branch it would be accepted but take up no space and draw nothing.
    static const std::set<std::string> kinds = {"title", "line", "heading", "role",
                                                "name",  "cast", "gap",     "closing"};
    std::string text;
    // The number counts every line, skipped ones too, so that the message points at the right
    // place in the file.
    for (int number = 1; std::getline(in, text); ++number) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // Skips empty lines and those whose very first character is #. A line of blanks gets past
        // this test, yields an empty kind and is rejected below.
        if (text.empty() || text[0] == '#') continue;
        std::istringstream words(text);
        CreditsEntry e;
        words >> e.kind;
        // Takes the rest of the line after the blanks that follow the kind, so a text may contain
        // spaces. When the kind stands alone, the text stays empty.
        std::getline(words >> std::ws, e.text);
        const std::string where = file.string() + ":" + std::to_string(number) + ": ";
        if (!kinds.count(e.kind)) {
            *error = where + "\"" + e.kind + "\" is no kind of credits line";
            return false;
        }
        // Splits at the first bar, so a further one becomes part of the voice. The second half is
        // copied before the first is cut, as erasing it earlier would lose it.
        if (e.kind == "cast") {
            const size_t bar = e.text.find('|');
            if (bar == std::string::npos) {
                *error = where + "a cast line is \"character | voice\"";
                return false;
            }
            e.second = e.text.substr(bar + 1);
            e.text.erase(bar);
            auto trim = [](std::string& t) {
                // Also works on a text of blanks only: the search finds nothing, the first erase
                // removes everything, and the second has nothing left to do.
                t.erase(0, t.find_first_not_of(' '));
                t.erase(t.find_last_not_of(' ') + 1);
            };
            trim(e.text);
            trim(e.second);
        }
        // The gap is the one kind that may come without text, since it only adds space.
        if (e.text.empty() && e.kind != "gap") {
            *error = where + "a credits line needs its text";
            return false;
        }
        out->push_back(e);
    }
    // A file with nothing but comments and empty lines counts as an error, so that CreditsScroll
    // is not handed an empty list.
    if (out->empty()) {
        *error = file.string() + ": no credits";
        return false;
    }
    return true;
}

} // namespace mkdata::shellart
