// The slot hall's pictures, made from templates: the two cabinets (classic
// and large format) with the rooms behind them, their arms, the money going
// in and out, the big-win beacons, the meter panels, money slots and buttons,
// the decorations, coin and line lamps, the classic progressive panel, the
// coin and format signs and the reader board with its digits; and for every
// machine its glass (its name, its pay table printed from its own tables and
// the reel window), its symbols, the blur of a spinning reel, its win sign and
// the markers whose cels light exactly the cells its screen computes. Every
// picture lies where the screen shows it: the front's views stand at (0, y0).
#include "data/DataIds.h"
#include "games/slots/SlotMachines.h"
#include "games/slots/SlotPayTable.h"
#include "tools/mkdata/BlackjackArt.h"
#include "tools/mkdata/MachineArt.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/SlotSymbolArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace mkdata::slotart {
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

// ---------------------------------------------------------------- the layout of the two formats

struct Format {
    bool large;
    int y0;                         // the front's views stand at (0, y0)
    Rect body;                      // the cabinet's outline
    Rect front;                     // what the glass covers (the cabinet is open there)
    Rect nameBand;                  // the machine's name
    Rect payTable;                  // the pay table
    double windowTop, windowBottom; // the reel window (the glass is open there)
    Rect meters;                    // the meter panel under the glass
    double buttonTop, buttonBottom;
    Rect moneySlot; // the money slot on the cabinet's right side
    double armX;    // the arm's pivot
    double armTop, armPivot;
};

constexpr double kReelW = 70;
constexpr double kReelX[3] = {199, 278, 356};
constexpr double kWindowLeft = 188, kWindowRight = 438;

Format Classic() {
    return Format{false,
                  10,
                  Rect{128, 0, 512, 470},
                  Rect{148, 18, 446, 322},
                  Rect{156, 24, 438, 58},
                  Rect{156, 62, 438, 204},
                  211,
                  318,
                  Rect{160, 324, 480, 360},
                  370,
                  402,
                  Rect{452, 226, 492, 272},
                  540,
                  70,
                  250};
}

Format Large() {
    return Format{true,
                  0,
                  Rect{108, 0, 532, 470},
                  Rect{128, 40, 512, 362},
                  Rect{140, 44, 500, 76},
                  Rect{140, 80, 500, 232},
                  238,
                  360,
                  Rect{150, 362, 490, 404},
                  410,
                  440,
                  Rect{470, 446, 510, 468},
                  560,
                  90,
                  290};
}

const Format& FormatOf(const SlotMachineDescription& d) {
    static const Format classic = Classic(), large = Large();
    return d.largeFormat ? large : classic;
}

// A large machine of several lines pays on the rows above and below the centre
// too: its window reaches higher, over a shorter pay table, so that all three
// rows show whole above the meters.
constexpr double kLinesWindowTop = 227, kLinesPayTableBottom = 220;

double WindowTop(const SlotMachineDescription& d) {
    return d.largeFormat && d.lines > 1 ? kLinesWindowTop : FormatOf(d).windowTop;
}

// Draws in screen coordinates a picture whose view stands at (0, y0).
std::string AtFront(const Format& f, const std::string& body) {
    return "<g transform=\"translate(0 " + N(-f.y0) + ")\">" + body + "</g>";
}

std::vector<std::string> FrontCels(const Format& f, const std::vector<std::string>& cels) {
    std::vector<std::string> out;
    for (const std::string& c : cels)
        out.push_back(AtFront(f, c));
    return out;
}

// ---------------------------------------------------------------- the symbols' names and looks

// The symbols of each machine, as its tables' comments name them (symbol n is entry n).
const std::vector<std::string>& SymbolNames(int machine) {
    static const std::map<int, std::vector<std::string>> kNames = {
        {1, {"beetle", "ladybug", "ant", "dragonfly", "butterfly", "bee", "golden bug"}},
        {2, {"glass slipper", "cowboy boot", "high heel", "sneaker", "sandal"}},
        {3, {"gold trophy", "football", "helmet", "whistle", "pennant", "ticket stub"}},
        {4, {"golden cupcake", "layer cake", "lollipop", "candy cane", "gumdrop", "cherry bonbon"}},
        {5, {"monster king", "eye", "claw", "fang", "horn", "tail", "slime"}},
        {6, {"hundred", "fifty", "twenty", "silver dollar"}},
        {7, {"jet", "biplane", "balloon", "kite", "bluebird"}},
        {8, {"mothership", "green alien", "saucer", "ray gun", "ringed planet", "star"}},
        {9, {"golden seven", "bell", "plum", "orange", "melon", "lemon", "cherry"}},
        {11, {"sapphire", "mermaid", "seahorse", "starfish", "shell", "pearl"}},
        {12, {"sheriff badge", "bullet", "horseshoe", "cactus", "boot", "hat", "revolver"}},
        {13, {"ice diamond", "gold bar", "snowflake", "icicle", "ice cube"}},
        {14, {"shooting star", "comet", "crescent moon", "ringed planet", "rocket", "twinkle"}},
        {15,
         {"wild", "red seven", "blue seven", "prize wheel", "triple bar", "double bar", "single bar",
          "cherry"}},
        {16, {"pinata", "gold star", "donkey", "maracas", "sombrero", "chili", "lime", "lollipop"}},
        {17, {"sugar daddy", "diamond ring", "champagne", "sports car", "rose", "chocolate"}},
        {18, {"emerald", "palm tree", "camel", "oasis pool", "dates", "scarab"}},
        {22, {"ruby", "riverboat", "gold nugget", "trout", "lantern", "lily pad"}},
        {26, {"margarita", "lime", "salt shaker", "cactus", "sombrero", "maracas"}},
    };
    // The 3-line, 5-line and jackpot machines share their family's symbols.
    const int family = machine >= 19 && machine <= 21   ? 18
                       : machine >= 23 && machine <= 25 ? 22
                       : machine >= 27 && machine <= 29 ? 26
                                                        : machine;
    static const std::vector<std::string> none;
    auto it = kNames.find(family);
    return it == kNames.end() ? none : it->second;
}

const char* SymbolColour(int symbol) {
    static const char* const kColours[] = {kChipRed,    kChipBlue,   kChipGreen,    kChipOrange,
                                           kChipPurple, kChipTeal,   kChipPink,     kChipSky,
                                           kChipBrown,  kChipMaroon, kChipLavender, kChipYellow};
    return kColours[((symbol % 12) + 12) % 12];
}

const char* SymbolEdge(int symbol) {
    static const char* const kEdges[] = {
        kChipRedEdge,  kChipBlueEdge, kChipGreenEdge, kChipOrangeEdge, kChipPurpleEdge,   kChipTealEdge,
        kChipPinkEdge, kChipSkyEdge,  kChipBrownEdge, kChipMaroonEdge, kChipLavenderEdge, kChipYellowEdge};
    return kEdges[((symbol % 12) + 12) % 12];
}

std::string Upper(std::string s) {
    for (char& c : s)
        c = char(toupper(static_cast<unsigned char>(c)));
    return s;
}

// The symbol of the machine's top award (its first combination of pay column 0).
int TopSymbol(int machine) {
    const SlotMachineDescription* d = FindSlotMachineDescription(machine);
    if (!d) return 0;
    for (int i = 0; i < d->tables.combinationCount; ++i)
        if (d->tables.combinations[i].payColumn == 0) return d->tables.combinations[i].symbols[0];
    return 0;
}

// One symbol in a box of w x h with its top-left at (x, y). The machine's top
// symbol (its top award's) is a gold rosette; sevens, bars and cherries keep
// their classic looks; every other symbol is a picture of what it names.
std::string Symbol(int machine, int symbol, double x, double y, double w, double h, bool withLabel = true) {
    const std::vector<std::string>& names = SymbolNames(machine);
    const std::string name = symbol >= 0 && size_t(symbol) < names.size() ? names[size_t(symbol)] : "star";
    const double cx = x + w / 2, cy = y + h / 2 - (withLabel ? h * 0.1 : 0);
    const double r = std::min(w, h) * (withLabel ? 0.3 : 0.42);
    std::ostringstream o;
    const bool gold = symbol == TopSymbol(machine);
    if (name.find("seven") != std::string::npos) {
        // The outline thins with a small seven, so that its colour still shows in the pay table,
        // and lightens there, so that a red seven stands out from the dark glass.
        const bool blue = name.find("blue") != std::string::npos;
        const char* ink = blue ? kChipBlue : gold ? kGold : kRed;
        // The blue seven stands on a pale tile, so that it is not told from the red one by colour alone.
        if (blue)
            o << Rect{cx - r * 0.95, cy - r * 1.05, cx + r * 0.95, cy + r * 1.05}.Svg(
                "rx=\"" + N(r * 0.25) + "\" fill=\"" + std::string(kCardDiamond) + "\" stroke=\"" +
                kChipBlueEdge + "\" stroke-width=\"" + N(std::min(1.5, r * 0.1)) + "\"");
        o << Text(cx, cy + r * 0.95, r * 2.6, ink, "7", "bold", "DejaVu Serif") << "<text x=\"" << N(cx)
          << "\" y=\"" << N(cy + r * 0.95) << "\" font-family=\"DejaVu Serif\" "
          << "font-weight=\"bold\" font-size=\"" << N(r * 2.6) << "\" text-anchor=\"middle\" fill=\"none\" "
          << "stroke=\"" << (withLabel || blue ? kTrimBlack : kGlow) << "\" stroke-width=\""
          << N(std::min(1.2, r * 2.6 * 0.035)) << "\">7</text>";
    } else if (name.find("bar") != std::string::npos && name.find("gold bar") == std::string::npos) {
        const int bars = name.find("triple") != std::string::npos   ? 3
                         : name.find("double") != std::string::npos ? 2
                                                                    : 1;
        // On the reels the bars keep to the strip's middle; in a pay table's small
        // place they fill it, so that one, two and three bars still read.
        const double gap = withLabel ? 2 : std::max(1.0, h * 0.06);
        const double bh =
            withLabel ? std::min(h * 0.2, 11.0) : std::min(h * 0.5, (h - (bars - 1) * gap) / bars);
        const double half = withLabel ? w * 0.38 : w * 0.5 - 0.5;
        const double top = cy - (bars * bh + (bars - 1) * gap) / 2;
        for (int b = 0; b < bars; ++b) {
            const double y = top + b * (bh + gap);
            // On the dark glass a chrome rim shows where a bar ends.
            o << Rect{cx - half, y, cx + half, y + bh}.Svg(
                "rx=\"" + N(std::min(2.0, bh / 3)) + "\" fill=\"" + std::string(kTrimBlack) + "\"" +
                (withLabel ? "" : " stroke=\"" + std::string(kChromeDark) + "\" stroke-width=\"1\""));
            if (bh >= 5.5)
                o << Text(cx, y + bh * 0.8, bh * 0.82, kCream, "BAR", "bold",
                          withLabel ? "DejaVu Sans" : "DejaVu Sans Condensed");
        }
    } else if (name.find("cherr") != std::string::npos) {
        o << "<path d=\"M" << N(cx - r * 0.5) << " " << N(cy + r * 0.2) << " Q" << N(cx) << " "
          << N(cy - r * 1.4) << " " << N(cx + r * 0.6) << " " << N(cy - r) << " M" << N(cx + r * 0.5) << " "
          << N(cy + r * 0.3) << " Q" << N(cx + r * 0.4) << " " << N(cy - r * 0.6) << " " << N(cx + r * 0.6)
          << " " << N(cy - r) << "\" stroke=\"" << kFlowerStem << "\" stroke-width=\"2\" fill=\"none\"/>"
          << "<circle cx=\"" << N(cx - r * 0.5) << "\" cy=\"" << N(cy + r * 0.45) << "\" r=\"" << N(r * 0.5)
          << "\" fill=\"" << kRed << "\" stroke=\"" << kRedDark << "\"/>"
          << "<circle cx=\"" << N(cx + r * 0.5) << "\" cy=\"" << N(cy + r * 0.55) << "\" r=\"" << N(r * 0.5)
          << "\" fill=\"" << kRed << "\" stroke=\"" << kRedDark << "\"/>";
    } else if (gold) {
        o << AwardRosette(cx, cy, r * (withLabel ? 1.15 : 1.1));
    } else if (const std::string drawn =
                   Pictogram(name, cx, cy, r * (withLabel ? 1.15 : 1.1), SymbolColour(symbol),
                             SymbolEdge(symbol), withLabel ? nullptr : kChipSilverEdge);
               !drawn.empty()) {
        // A picture of the thing itself, a little larger than a medallion: its outline is what tells it.
        o << drawn;
    } else {
        // A symbol with no picture of its own: a medallion of its colour with its initial.
        o << "<circle cx=\"" << N(cx) << "\" cy=\"" << N(cy) << "\" r=\"" << N(r) << "\" fill=\""
          << SymbolColour(symbol) << "\" stroke=\"" << SymbolEdge(symbol) << "\" stroke-width=\"2\"/>"
          << "<circle cx=\"" << N(cx - r * 0.3) << "\" cy=\"" << N(cy - r * 0.3) << "\" r=\"" << N(r * 0.3)
          << "\" fill=\"" << kGlint << "\" opacity=\"0.6\"/>"
          << Text(cx, cy + r * 0.38, r * 1.05, kCream, Upper(name.substr(0, 1)), "bold", "DejaVu Serif");
    }
    if (withLabel) {
        // A long name is set smaller, so that it keeps to the strip's cream between its chrome edges.
        const std::string label = Upper(name);
        const double room = w - 12;
        double size = std::min(9.0, h * 0.2);
        const double width = machineart::TextWidth(label, size, "DejaVuSansCondensed-Bold.ttf");
        if (width > room) size *= room / width;
        o << Text(cx, y + h - 2, size, kTrimBlack, label, "bold", "DejaVu Sans Condensed");
    }
    return o.str();
}

// A symbol that slides shows its way: an arrow over its base symbol.
std::string ShiftArrow(double x, double y, double w, int direction) {
    std::ostringstream o;
    const double cx = x + w - 12, cy = y + 10;
    const double d = direction > 0 ? 1 : -1;
    o << "<path d=\"M" << N(cx - 6) << " " << N(cy - 4 * d) << " L" << N(cx + 6) << " " << N(cy - 4 * d)
      << " L" << N(cx) << " " << N(cy + 5 * d) << " Z\" fill=\"" << kGold << "\" stroke=\"" << kGoldDark
      << "\"/>";
    return o.str();
}

// How many symbols a machine's reels use (its cels), and the base of a shifted one.
int SymbolCount(const SlotMachineDescription& d) {
    int most = 0;
    for (int r = 0; r < SLOT_REELS; ++r)
        for (int s = 0; s < SLOT_PHYSICAL_STOPS; ++s)
            most = std::max(most, int(d.tables.physical[r][s]));
    for (int i = 0; i < d.shiftCount; ++i)
        most = std::max(most, int(d.shifts[i].symbol));
    return most + 1;
}

const SlotShiftSymbol* ShiftOf(const SlotMachineDescription& d, int symbol) {
    for (int i = 0; i < d.shiftCount; ++i)
        if (d.shifts[i].symbol == symbol) return &d.shifts[i];
    return nullptr;
}

// The machines that show a picture, in hall order.
std::vector<const SlotMachineDescription*> UsersOf(int32_t picture, int32_t SlotMachineScreen::*field) {
    std::vector<const SlotMachineDescription*> users;
    for (int i = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(i); ++i)
        if (d->screen.*field == picture) users.push_back(d);
    return users;
}

// ---------------------------------------------------------------- the pay table's layout

struct PayLayout {
    SlotPayTable table;
    int coins = 1;
    Rect box;
    double rowH = 0;
    double nameW = 0;
    Rect Row(int i) const { return Rect{box.left, box.top + i * rowH, box.right, box.top + (i + 1) * rowH}; }
    double ColumnLeft(int c) const { return box.left + nameW + c * ColumnWidth(); }
    double ColumnWidth() const { return (box.Width() - nameW) / coins; }
    Rect Cell(int i, int c) const {
        const Rect r = Row(i);
        return Rect{ColumnLeft(c), r.top, ColumnLeft(c) + ColumnWidth(), r.bottom};
    }
    // A coin's column, down to the last row that pays (the wild note runs below it).
    Rect Column(int c) const {
        return Rect{ColumnLeft(c), box.top, ColumnLeft(c) + ColumnWidth(), box.top + PayingRows() * rowH};
    }
    int PayingRows() const {
        int paying = 0;
        for (const SlotPayBand& b : table.bands)
            paying += b.use != SlotPayBand::Use::WildNote;
        return paying;
    }
    int IndexOf(int key) const { return table.IndexOf(key); }
    // The highest key the markers light.
    int MostKey() const {
        int most = 0;
        for (const SlotPayBand& b : table.bands)
            if (b.use == SlotPayBand::Use::Marked) most = std::max(most, b.key);
        return most;
    }
};

PayLayout LayoutOf(const SlotMachineDescription& d) {
    PayLayout l;
    l.table = BuildSlotPayTable(d);
    l.coins = l.table.coins;
    l.box = FormatOf(d).payTable;
    if (d.largeFormat && d.lines > 1) l.box.bottom = kLinesPayTableBottom;
    // The classic progressive machine: the scroller above, the coin lamps to the left.
    if (d.progressive && !d.largeFormat) l.box = Rect{192, 96, 438, 204};
    l.rowH = l.box.Height() / double(std::max<size_t>(l.table.bands.size(), 1));
    l.nameW = l.box.Width() * (l.coins > 3 ? 0.5 : 0.56);
    return l;
}

std::string Combinations(const SlotMachineDescription& d,
                         const std::vector<const CombinationRecord*>& records, const Rect& at);

// What a combination shows: its symbols, with "ANY" for a reel that takes any.
std::string Combination(const SlotMachineDescription& d, const CombinationRecord& r, const Rect& at) {
    std::vector<int> shown;
    int listed = 0;
    for (int i = 0; i < 5; ++i)
        listed += r.symbols[i] != SLOT_NO_SYMBOL;
    switch (r.kind) {
    case 1:
        shown = {r.symbols[0], r.symbols[0], r.symbols[0]};
        break;
    case 3:
        shown = {r.symbols[0], r.symbols[0], -2};
        break;
    case 4:
    case 10:
        shown = {r.symbols[0], -2, -2};
        break;
    case 11:
        shown = {r.symbols[0], r.symbols[0], -2};
        break;
    case 9:
        // Each reel shows one of a pair: the row of pairs tells it.
        return Combinations(d, {&r}, at);
    default:
        for (int i = 0; i < std::min(listed, 3); ++i)
            shown.push_back(r.symbols[i]);
        while (shown.size() < 3)
            shown.push_back(-2);
        break;
    }
    std::ostringstream o;
    const double size = std::min(at.Height() - 1, 22.0);
    if (shown[0] == SLOT_BLANK && shown[1] == SLOT_BLANK && shown[2] == SLOT_BLANK) {
        // Three words side by side would run into each other: one from the first place on,
        // so that in a short row it never reaches back over the table's edge.
        return Text(at.left + 4, at.top + at.Height() / 2 + 3.5, std::min(8.0, at.Height() * 0.8), kGoldLight,
                    "THREE BLANKS", "bold", "DejaVu Sans Condensed", "start");
    }
    for (int i = 0; i < 3; ++i) {
        const double x = at.left + 4 + i * (size + 3);
        // In a short row the words shrink with the places, so that two of them never run together.
        if (shown[size_t(i)] < 0)
            o << Text(x + size / 2, at.top + at.Height() / 2 + 3.5, std::min(8.0, size * 0.42), kGoldLight,
                      shown[size_t(i)] == SLOT_BLANK ? "BLANK" : "ANY", "bold", "DejaVu Sans Condensed");
        else
            o << Symbol(d.id, shown[size_t(i)], x, at.top + (at.Height() - size) / 2, size, size, false);
    }
    // Kinds 3 and 4 count the symbol on any reels, kinds 10 and 11 only on the first ones.
    if (r.kind == 2 || r.kind == 3 || r.kind == 4 || r.kind == 6 || r.kind == 7)
        o << Text(at.left + 8 + 3 * (size + 3), at.top + at.Height() / 2 + 3.5, 8, kGoldLight,
                  r.kind == 2   ? "MIXED"
                  : r.kind == 6 ? "ANY ORDER"
                                : "ANY PLACE",
                  "bold", "DejaVu Sans Condensed", "start");
    return o.str();
}

// ---------------------------------------------------------------- a row of several combinations

// A piece of a combination in a crowded row: a symbol, a slash between
// symbols that stand for each other, or a word.
struct Token {
    enum { Icon, Slash, Gap, Word } what;
    int symbol = 0;
    std::string word{};
};

std::vector<Token> Icons(const std::vector<int>& symbols, bool slashed) {
    std::vector<Token> out;
    for (size_t i = 0; i < symbols.size(); ++i) {
        if (slashed && i > 0) out.push_back({Token::Slash});
        out.push_back({Token::Icon, symbols[i]});
    }
    return out;
}

std::vector<int> Listed(const CombinationRecord& r) {
    std::vector<int> out;
    for (int32_t s : r.symbols)
        if (s != SLOT_NO_SYMBOL) out.push_back(s);
    return out;
}

// One combination, as short as it reads.
std::vector<Token> Tokens(const CombinationRecord& r) {
    const std::vector<int> listed = Listed(r);
    const int s = r.symbols[0];
    std::vector<Token> t;
    auto word = [&](const char* w) { t.push_back({Token::Word, 0, w}); };
    auto icons = [&](const std::vector<int>& v) {
        for (const Token& k : Icons(v, false))
            t.push_back(k);
    };
    switch (r.kind) {
    case 1:
        if (s == SLOT_BLANK)
            word("3 BLANKS");
        else
            icons({s, s, s});
        break;
    case 2:
        icons(listed);
        word("MIXED");
        break;
    case 3:
        word("ANY 2");
        icons({s});
        break;
    case 4:
        word("ANY");
        icons({s});
        break;
    case 6:
        icons(listed);
        word("ANY ORDER");
        break;
    case 7:
        icons(listed);
        word("ANY PLACE");
        break;
    case 9:
        // Each reel shows one of a pair.
        for (size_t i = 0; i + 1 < listed.size(); i += 2) {
            if (i) t.push_back({Token::Gap});
            for (const Token& k : Icons({listed[i], listed[i + 1]}, true))
                t.push_back(k);
        }
        break;
    case 10:
        word("FIRST");
        icons({s});
        break;
    case 11:
        word("FIRST 2");
        icons({s});
        break;
    default: // 5: these symbols in this order
        icons(listed);
        break;
    }
    return t;
}

// Combinations of one kind and one symbol each, told as one: "ANY 2 a/b/c".
std::vector<std::vector<Token>> Merged(const std::vector<const CombinationRecord*>& records) {
    std::vector<std::vector<Token>> out;
    std::vector<bool> used(records.size(), false);
    for (size_t i = 0; i < records.size(); ++i) {
        if (used[i]) continue;
        const CombinationRecord& r = *records[i];
        const bool single = Listed(r).size() == 1 && r.symbols[0] != SLOT_BLANK &&
                            (r.kind == 1 || r.kind == 3 || r.kind == 4 || r.kind == 10 || r.kind == 11);
        if (!single) {
            out.push_back(Tokens(r));
            continue;
        }
        std::vector<int> symbols;
        for (size_t j = i; j < records.size(); ++j)
            if (!used[j] && records[j]->kind == r.kind && Listed(*records[j]).size() == 1 &&
                records[j]->symbols[0] != SLOT_BLANK) {
                used[j] = true;
                symbols.push_back(records[j]->symbols[0]);
            }
        if (symbols.size() == 1) {
            out.push_back(Tokens(r));
            continue;
        }
        std::vector<Token> t;
        const char* w = r.kind == 1    ? "3 OF"
                        : r.kind == 3  ? "ANY 2"
                        : r.kind == 4  ? "ANY"
                        : r.kind == 10 ? "FIRST"
                                       : "FIRST 2";
        t.push_back({Token::Word, 0, w});
        for (const Token& k : Icons(symbols, true))
            t.push_back(k);
        out.push_back(t);
    }
    return out;
}

constexpr double kItemGap = 9, kSlashW = 5;

double WordSize(double icon) {
    return std::clamp(icon * 0.55, 6.5, 8.0);
}

double TokensWidth(const std::vector<Token>& t, double icon) {
    double w = 0;
    for (const Token& k : t)
        w += k.what == Token::Icon ? icon + 1
             : k.what == Token::Slash || k.what == Token::Gap
                 ? kSlashW
                 : machineart::TextWidth(k.word, WordSize(icon), "DejaVuSansCondensed-Bold.ttf") + 3;
    return w;
}

double ItemsWidth(const std::vector<std::vector<Token>>& items, double icon) {
    double w = 0;
    for (size_t i = 0; i < items.size(); ++i)
        w += TokensWidth(items[i], icon) + (i ? kItemGap : 0);
    return w;
}

// Several combinations that pay alike, side by side in one row: each as short as
// it reads, those of one kind told as one when the row is still too narrow, and
// the symbols smaller when it must.
std::string Combinations(const SlotMachineDescription& d,
                         const std::vector<const CombinationRecord*>& records, const Rect& at) {
    std::vector<std::vector<Token>> items;
    for (const CombinationRecord* r : records)
        items.push_back(Tokens(*r));
    const double room = at.Width() - 6;
    double icon = std::min(at.Height() - 1, 22.0);
    if (ItemsWidth(items, icon) > room) items = Merged(records);
    while (icon > 6 && ItemsWidth(items, icon) > room)
        icon -= 0.25;
    std::ostringstream o;
    double x = at.left + 4;
    const double mid = at.top + at.Height() / 2;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) {
            o << "<circle cx=\"" << N(x + kItemGap / 2 - 0.5) << "\" cy=\"" << N(mid)
              << "\" r=\"1.3\" fill=\"" << kGold << "\"/>";
            x += kItemGap;
        }
        for (const Token& k : items[i]) {
            if (k.what == Token::Icon) {
                o << Symbol(d.id, k.symbol, x, mid - icon / 2, icon, icon, false);
                x += icon + 1;
            } else if (k.what == Token::Gap) {
                x += kSlashW;
            } else if (k.what == Token::Slash) {
                o << Text(x + kSlashW / 2, mid + 3, 8, kGoldLight, "/", "bold", "DejaVu Sans Condensed");
                x += kSlashW;
            } else {
                const double size = WordSize(icon);
                o << Text(x + 1, mid + size * 0.36, size, kGoldLight, k.word, "bold", "DejaVu Sans Condensed",
                          "start");
                x += machineart::TextWidth(k.word, size, "DejaVuSansCondensed-Bold.ttf") + 3;
            }
        }
    }
    return o.str();
}

// The note of a machine whose wild symbol multiplies what it stands in for.
std::string WildNote(const SlotMachineDescription& d, const SlotPayTable& t, const Rect& at) {
    const double icon = std::min(at.Height() - 1, 16.0);
    const double mid = at.top + at.Height() / 2;
    const double size = std::clamp(at.Height() * 0.62, 6.5, 9.0);
    const std::string text = "WILD: IN PLACE OF ONE SYMBOL PAYS x" + std::to_string(t.wildOne) +
                             ", OF TWO x" + std::to_string(t.wildTwo);
    return Symbol(d.id, 0, at.left + 4, mid - icon / 2, icon, icon, false) +
           Text(at.left + 8 + icon, mid + size * 0.36, size, kGoldLight, text, "bold",
                "DejaVu Sans Condensed", "start");
}

// ---------------------------------------------------------------- a machine's glass

const char* const kNameColours[] = {kGoldLight, kCream, kGlow};

std::string MachineName(const SlotMachineDescription& d) {
    static const std::map<int, const char*> kNames = {
        {1, "Garden Bugs"},
        {2, "Shoe Closet"},
        {3, "Game Day"},
        {4, "Candy Counter"},
        {5, "Midnight Monster"},
        {6, "Folding Money"},
        {7, "Open Skies"},
        {8, "Saucer Squad"},
        {9, "Orchard Sevens"},
        {11, "Mermaid Tide"},
        {12, "Sheriff's Star"},
        {13, "Ice Vault"},
        {14, "Comet Trail"},
        {15, "Spoke and Seven"},
        {16, "Pinata Plaza"},
        {17, "Velvet Rose"},
        {18, "Desert Emerald"},
        {19, "Desert Emerald 3-Line"},
        {20, "Desert Emerald 5-Line"},
        {21, "Desert Emerald Jackpot"},
        {22, "Riverboat Ruby"},
        {23, "Riverboat Ruby 3-Line"},
        {24, "Riverboat Ruby 5-Line"},
        {25, "Riverboat Ruby Jackpot"},
        {26, "Cantina Lime"},
        {27, "Cantina Lime 3-Line"},
        {28, "Cantina Lime 5-Line"},
        {29, "Cantina Lime Jackpot"},
    };
    auto it = kNames.find(d.id);
    return it == kNames.end() ? "" : it->second;
}

const char* GlassTint(const SlotMachineDescription& d) {
    static const char* const kTints[] = {kNavyDeep, kRedDark,       kChipTealEdge, kChipPurpleEdge,
                                         kWoodDeep, kChipGreenEdge, kChipBlueEdge, kChipMaroonEdge};
    return kTints[d.id % 8];
}

std::string PayTableSvg(const SlotMachineDescription& d, const PayLayout& l) {
    std::ostringstream o;
    o << l.box.Svg("fill=\"" + std::string(kTrimBlack) + "\" opacity=\"0.55\"")
      << l.box.Svg("fill=\"none\" stroke=\"" + std::string(kGold) + "\" stroke-width=\"1.2\"");
    // The rules between the columns stop above the wild note, which runs the table's width.
    for (int c = 0; c < l.coins; ++c) {
        o << "<rect x=\"" << N(l.ColumnLeft(c)) << "\" y=\"" << N(l.box.top) << "\" width=\"1\" height=\""
          << N(l.Column(c).Height()) << "\" fill=\"" << kGoldDark << "\"/>";
    }
    const double size = std::min(11.0, l.rowH * 0.7);
    for (size_t i = 0; i < l.table.bands.size(); ++i) {
        const SlotPayBand& band = l.table.bands[i];
        const Rect row = l.Row(int(i));
        if (band.use == SlotPayBand::Use::WildNote) {
            o << WildNote(d, l.table, row);
            continue;
        }
        const Rect name{row.left, row.top, row.left + l.nameW, row.bottom};
        o << (band.combinations.size() == 1 ? Combination(d, *band.combinations.front(), name)
                                            : Combinations(d, band.combinations, name));
        for (int c = 0; c < l.coins; ++c) {
            const int32_t pay = band.pays[size_t(c)];
            const bool top = band.use == SlotPayBand::Use::Marked && band.column == 0 && c == l.coins - 1;
            const bool jackpot = top && d.progressive;
            // A pay too wide for its column (the word, or five digits in a narrow one) is set smaller.
            const std::string text = jackpot ? "JACKPOT" : std::to_string(pay);
            const double room = l.ColumnWidth() - 6;
            const double width = machineart::TextWidth(text, size, "DejaVuSansCondensed-Bold.ttf");
            const double ink = width > room ? size * room / width : size;
            o << Text(l.ColumnLeft(c) + l.ColumnWidth() - 4, row.top + row.Height() / 2 + ink * 0.36, ink,
                      top ? kGlow : kCream, text, "bold", "DejaVu Sans Condensed", "end");
        }
    }
    return o.str();
}

// The line lamps' places: lines 1-3 (centre, top, bottom) and the five lines (with the diagonals).
// The top and bottom lines pay on the stops next to the centre one, half a
// symbol's spacing away: the blank there, or the symbol a blank centre brings.
double LineY(const Format& f, const SlotMachineDescription& d, int line) {
    const double centre = d.screen.reelY + f.y0 + d.screen.spacing + (d.screen.spacing - 4) / 2.0;
    const double s = d.screen.spacing / 2.0;
    switch (line) {
    case 1:
        return centre - s;
    case 2:
        return centre + s;
    case 3:
        return centre - s;
    case 4:
        return centre + s;
    default:
        return centre;
    }
}

Picture Glass(const SlotMachineDescription& d) {
    const Format& f = FormatOf(d);
    const PayLayout l = LayoutOf(d);
    std::ostringstream o;
    const std::string tint = GlassTint(d);
    o << "<defs>" << svg::VerticalGradient("glass", {{"0", tint.c_str()}, {"1", kTrimBlack}})
      << "<mask id=\"open\"><rect width=\"640\" height=\"480\" fill=\"white\"/>"
      << Rect{kWindowLeft, WindowTop(d), kWindowRight, f.windowBottom}.Svg("rx=\"4\" fill=\"black\"");
    // The classic progressive machine's scroller shines through its top.
    if (d.progressive && !d.largeFormat) o << Rect{167, 26, 440, 78}.Svg("rx=\"3\" fill=\"black\"");
    o << "</mask></defs><g mask=\"url(#open)\">" << f.front.Svg("rx=\"8\" fill=\"url(#glass)\"")
      << f.front.Svg("rx=\"8\" fill=\"none\" stroke=\"" + std::string(kGold) + "\" stroke-width=\"3\"");
    if (!(d.progressive && !d.largeFormat)) {
        // A long name is set smaller, so that it keeps inside the glass's gold frame.
        const std::string name = Upper(MachineName(d));
        double size = 24;
        const double width = machineart::TextWidth(name, size, "DejaVuSerif-Bold.ttf");
        if (width > f.nameBand.Width() - 8) size *= (f.nameBand.Width() - 8) / width;
        o << Text(f.nameBand.left + f.nameBand.Width() / 2, f.nameBand.bottom - 8, size,
                  kNameColours[d.id % 3], name, "bold", "DejaVu Serif");
    } else
        o << Text(f.front.left + 10, 91, 11, kGoldLight, Upper(MachineName(d)), "bold", "DejaVu Serif",
                  "start");
    o << PayTableSvg(d, l);
    // The reel window's bezel and the pay line across it.
    o << "</g>"
      << Rect{kWindowLeft - 3, WindowTop(d) - 3, kWindowRight + 3, f.windowBottom + 3}.Svg(
             "rx=\"6\" fill=\"none\" stroke=\"" + std::string(kChromeLight) + "\" stroke-width=\"3\"");
    const double payLine = LineY(f, d, 0);
    o << "<rect x=\"" << N(kWindowLeft) << "\" y=\"" << N(payLine - 1) << "\" width=\""
      << N(kWindowRight - kWindowLeft) << "\" height=\"2\" fill=\"" << kRed << "\" opacity=\"0.8\"/>";
    if (d.lines > 1) {
        for (int line : {1, 2})
            o << "<rect x=\"" << N(kWindowLeft) << "\" y=\"" << N(LineY(f, d, line) - 0.5) << "\" width=\""
              << N(kWindowRight - kWindowLeft) << "\" height=\"1\" fill=\"" << kRed << "\" opacity=\"0.5\"/>";
    }
    return OneCel(d.screen.glass, SvgOpen(640, 480) + AtFront(f, o.str()) + "</svg>\n", true);
}

// ---------------------------------------------------------------- markers

std::string MarkBox(const Rect& r, const char* stroke, double opacity) {
    std::ostringstream o;
    o << "<rect x=\"" << N(r.left + 1) << "\" y=\"" << N(r.top + 0.5) << "\" width=\"" << N(r.Width() - 2)
      << "\" height=\"" << N(r.Height() - 1) << "\" rx=\"2\" fill=\"" << kGlow << "\" fill-opacity=\""
      << N(opacity) << "\" stroke=\"" << stroke << "\" stroke-width=\"1.5\"/>";
    return o.str();
}

// The cell marker's cels by how the screen computes them: single-line
// machines the coin columns first, then a cell by (coins, pay column) at the
// machine's cel bases; machine 13 by its own map; the machines of several
// lines a display row each (the classic progressive one from cel 1).
std::vector<std::string> CellMarkerCels(const SlotMachineDescription& d) {
    const PayLayout l = LayoutOf(d);
    const int columns = d.tables.columns;
    std::vector<std::string> cels;
    auto cellFor = [&](int key, int coins) {
        const int i = l.IndexOf(key);
        return i < 0 ? std::string() : MarkBox(l.Cell(i, std::clamp(coins - 1, 0, l.coins - 1)), kRed, 0.35);
    };
    if (d.lines > 1) {
        const bool classic = !d.largeFormat;
        const int most = l.MostKey();
        if (classic) cels.push_back(MarkBox(l.Column(0), kGlow, 0.2));
        for (int r = 0; r <= most; ++r) {
            const int i = l.IndexOf(r);
            cels.push_back(i < 0 ? std::string() : MarkBox(l.Row(i), kRed, 0.3));
        }
        return cels;
    }
    if (d.id == 13) {
        // Rows 4..0 by cels 0-4 at every bet, so these light their whole row; rows 7..5 at
        // two coins by cels 5-7, at three by 8-10.
        for (int k = 0; k <= 10; ++k) {
            const int lineRow = k <= 4 ? 4 - k : k <= 7 ? 12 - k : 15 - k;
            const int coins = k <= 7 ? 2 : 3;
            const int i = l.IndexOf(columns - 1 - lineRow);
            cels.push_back(k > 4   ? cellFor(columns - 1 - lineRow, coins)
                           : i < 0 ? std::string()
                                   : MarkBox(l.Row(i), kRed, 0.3));
        }
        return cels;
    }
    int last = 0;
    for (int c = 0; c < SLOT_MAX_COINS; ++c)
        last = std::max(last, int(d.screen.cellBases[c]));
    cels.assign(size_t(last + 1), std::string());
    for (int c = 0; c < l.coins && c < int(cels.size()); ++c)
        cels[size_t(c)] = MarkBox(l.Column(c), kGlow, 0.2);
    for (int coins = 1; coins <= SLOT_MAX_COINS; ++coins) {
        const int base = d.screen.cellBases[coins - 1];
        if (base <= 0) continue;
        for (int col = 0; col < columns; ++col) {
            const int cel = base - (columns - 1 - col);
            if (cel >= 0 && cel < int(cels.size())) cels[size_t(cel)] = cellFor(col, coins);
        }
    }
    return cels;
}

// The row marker: single-line machines a pay column each; the others the top
// award's row for each line (the classic progressive one a display row each).
std::vector<std::string> RowMarkerCels(const SlotMachineDescription& d) {
    const PayLayout l = LayoutOf(d);
    std::vector<std::string> cels;
    if (d.lines == 1) {
        for (int col = 0; col < d.tables.columns; ++col) {
            const int i = l.IndexOf(col);
            cels.push_back(i < 0 ? std::string() : MarkBox(l.Row(i), kGold, 0.15));
        }
        return cels;
    }
    if (!d.largeFormat) {
        const int most = l.MostKey();
        for (int r = 0; r <= most; ++r) {
            const int i = l.IndexOf(r);
            cels.push_back(i < 0 ? std::string() : MarkBox(l.Row(i), kGold, 0.15));
        }
        return cels;
    }
    const int top = std::max(l.IndexOf(-1), 0);
    for (int line = 0; line < 5; ++line)
        cels.push_back(MarkBox(l.Row(top), kGold, 0.25) +
                       Text(l.box.left + l.nameW - 6, l.Row(top).bottom - 3, 8, kRed,
                            "LINE " + std::to_string(line + 1), "bold", "DejaVu Sans", "end"));
    return cels;
}

// A cel no win shows: a speck hidden under the cabinet's edge.
std::string UnusedCel(const Format& f) {
    return Rect{f.body.left + 20, f.body.bottom - 6, f.body.left + 21, f.body.bottom - 5}.Svg(
        "fill=\"" + std::string(kTrimBlack) + "\"");
}

// Markers shared by machines must light the same cells: the first user draws, the others must agree.
Picture Marker(int32_t number, bool cell, std::vector<std::string>& problems) {
    std::vector<const SlotMachineDescription*> users =
        UsersOf(number, cell ? &SlotMachineScreen::cellMarker : &SlotMachineScreen::rowMarker);
    const SlotMachineDescription& d = *users.front();
    const std::vector<std::string> cels = cell ? CellMarkerCels(d) : RowMarkerCels(d);
    for (const SlotMachineDescription* other : users)
        if ((cell ? CellMarkerCels(*other) : RowMarkerCels(*other)) != cels)
            problems.push_back("markers " + std::to_string(number) + ": machines " + std::to_string(d.id) +
                               " and " + std::to_string(other->id) + " lay their tables out apart");
    std::vector<std::string> drawn;
    for (const std::string& c : cels)
        drawn.push_back(c.empty() ? UnusedCel(FormatOf(d)) : c);
    return Frames(number, FrontCels(FormatOf(d), drawn));
}

// ---------------------------------------------------------------- symbols, blur, win

// Symbols: a cel per symbol, each view's place its top-left corner.
Picture Symbols(int32_t number) {
    const std::vector<const SlotMachineDescription*> users = UsersOf(number, &SlotMachineScreen::symbols);
    const SlotMachineDescription& d = *users.front();
    int spacing = d.screen.spacing, count = 0;
    for (const SlotMachineDescription* u : users) {
        spacing = std::min<int>(spacing, u->screen.spacing);
        count = std::max(count, SymbolCount(*u));
    }
    const int w = int(kReelW), h = spacing - 4;
    std::ostringstream o;
    o << SvgOpen(w * count, h);
    for (int s = 0; s < count; ++s) {
        const SlotShiftSymbol* shift = ShiftOf(d, s);
        const int base = shift ? shift->base : s;
        o << Symbol(d.id, base, s * w, 0, w, h);
        if (shift) o << ShiftArrow(s * w, 0, w, shift->direction);
    }
    o << "</svg>\n";
    return machineart::Sheet(number, kArchive, o.str(), w, h, count, false, 0, 0);
}

// A spinning reel: the strip's colours smeared past, four cels, from the reel window's top.
Picture Blur(int32_t number) {
    const std::vector<const SlotMachineDescription*> users = UsersOf(number, &SlotMachineScreen::blur);
    const SlotMachineDescription& d = *users.front();
    const Format& f = FormatOf(d);
    const double blurY = d.largeFormat ? 270 : 224;
    double top = f.windowTop;
    for (const SlotMachineDescription* u : users)
        top = std::min(top, WindowTop(*u));
    const int w = int(kReelW), h = int(f.windowBottom - top);
    const int cels = 4;
    std::ostringstream o;
    o << SvgOpen(w * cels, h)
      << "<defs><filter id=\"smear\"><feGaussianBlur stdDeviation=\"1 6\"/></filter></defs>";
    const int count = SymbolCount(d);
    for (int c = 0; c < cels; ++c) {
        o << "<g><rect x=\"" << c * w << "\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" fill=\""
          << kCream << "\"/><g filter=\"url(#smear)\">";
        for (int k = -1; k < 5; ++k) {
            const int s = (k + c * 2 + 7) % std::max(count, 1);
            const double y = k * 34 + c * 8.5;
            o << "<rect x=\"" << c * w + 14 << "\" y=\"" << N(y) << "\" width=\"" << w - 28
              << "\" height=\"18\" rx=\"6\" fill=\"" << (s == 0 ? kGold : SymbolColour(s))
              << "\" opacity=\"0.75\"/>";
        }
        o << "</g></g>";
    }
    o << "</svg>\n";
    return machineart::Sheet(number, kArchive, o.str(), w, h, cels, false, 0, int(blurY - top));
}

// The win sign over the name: lit, then its glow turning.
Picture WinSign(int32_t number) {
    const std::vector<const SlotMachineDescription*> users = UsersOf(number, &SlotMachineScreen::win);
    const SlotMachineDescription& d = *users.front();
    const Format& f = FormatOf(d);
    std::vector<std::string> cels;
    // Beside the reel window on the large cabinet, under the coin lamps on the classic one.
    const Rect r = d.largeFormat
                       ? Rect{kWindowRight + 5, f.windowTop + 6, f.front.right - 4, f.windowTop + 26}
                       : Rect{151, 178, 190, 198};
    for (int c = 0; c < 4; ++c) {
        std::ostringstream o;
        o << r.Svg("rx=\"6\" fill=\"" + std::string(kRed) + "\" stroke=\"" + (c % 2 ? kGlow : kGold) +
                   "\" stroke-width=\"2\"")
          << Text(r.left + r.Width() / 2, r.bottom - 6, r.Width() > 60 ? 11 : 8.5, c % 2 ? kGlow : kGoldLight,
                  "WINNER", "bold");
        for (int i = 0; i < 6; ++i)
            o << "<circle cx=\"" << N(r.left + 4 + i * (r.Width() - 8) / 5) << "\" cy=\"" << N(r.top - 3)
              << "\" r=\"2\" fill=\"" << ((i + c) % 2 ? kGlow : kGoldDark) << "\"/>";
        cels.push_back(o.str());
    }
    return Frames(number, FrontCels(f, cels));
}

// ---------------------------------------------------------------- the cabinets

std::string Room(bool large) {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>"
      << svg::VerticalGradient(
             "wall",
             {{"0", large ? kNavyDeep : kWoodDeep}, {"0.75", large ? kNavy : kLacquer}, {"1", kTrimBlack}})
      << "<pattern id=\"stars\" width=\"40\" height=\"40\" patternUnits=\"userSpaceOnUse\">"
      << "<circle cx=\"10\" cy=\"10\" r=\"1.2\" fill=\"" << kGoldLight << "\" opacity=\"0.5\"/>"
      << "<circle cx=\"30\" cy=\"28\" r=\"0.8\" fill=\"" << kGoldLight
      << "\" opacity=\"0.4\"/></pattern></defs>"
      << "<rect width=\"640\" height=\"480\" fill=\"url(#wall)\"/><rect width=\"640\" height=\"480\" "
         "fill=\"url(#stars)\"/>"
      << "<rect y=\"452\" width=\"640\" height=\"28\" fill=\"" << kCharcoal << "\"/>";
    // The reels' strips behind the window.
    const Format f = large ? Large() : Classic();
    const double top = (large ? kLinesWindowTop : f.windowTop) - 4;
    for (double x : kReelX)
        o << Rect{x, top, x + kReelW, f.windowBottom + 4}.Svg("fill=\"" + std::string(kCream) + "\"")
          << Rect{x, top, x + 4, f.windowBottom + 4}.Svg("fill=\"" + std::string(kChromeDark) + "\"")
          << Rect{x + kReelW - 4, top, x + kReelW, f.windowBottom + 4}.Svg("fill=\"" +
                                                                           std::string(kChromeDark) + "\"");
    o << "</svg>\n";
    return o.str();
}

std::string Cabinet(const Format& f) {
    std::ostringstream o;
    const char* body = f.large ? kNavyLight : kLacquerLight;
    const char* deep = f.large ? kNavyDeep : kLacquer;
    o << SvgOpen(640, 480) << "<defs>"
      << svg::VerticalGradient("body", {{"0", body}, {"0.4", deep}, {"1", kTrimBlack}})
      << svg::VerticalGradient("chrome", {{"0", kChromeLight}, {"0.5", kChromeDark}, {"1", kChromeEdge}})
      << "<mask id=\"open\"><rect width=\"640\" height=\"480\" fill=\"white\"/>"
      << f.front.Svg("rx=\"8\" fill=\"black\"") << f.meters.Svg("rx=\"4\" fill=\"black\"");
    o << "</mask></defs><g mask=\"url(#open)\">"
      << "<path d=\"M" << N(f.body.left) << " " << N(f.body.bottom) << " L" << N(f.body.left) << " 30 Q"
      << N(f.body.left) << " 0 " << N(f.body.left + 30) << " 0 L" << N(f.body.right - 30) << " 0 Q"
      << N(f.body.right) << " 0 " << N(f.body.right) << " 30 L" << N(f.body.right) << " " << N(f.body.bottom)
      << " Z\" fill=\"url(#body)\" stroke=\"" << kGoldDark
      << "\" stroke-width=\"2\"/>"
      // The chrome trim down both sides and the button ledge.
      << Rect{f.body.left + 4, 20, f.body.left + 12, f.body.bottom - 10}.Svg("rx=\"3\" fill=\"url(#chrome)\"")
      << Rect{f.body.right - 12, 20, f.body.right - 4, f.body.bottom - 10}.Svg(
             "rx=\"3\" fill=\"url(#chrome)\"")
      << Rect{f.body.left + 14, f.buttonTop - 6, f.body.right - 14, f.buttonBottom + 6}.Svg(
             "rx=\"4\" fill=\"" + std::string(kTrimBlack) + "\" stroke=\"" + kGold + "\"")
      // The tray the coins fall into.
      << Rect{250, 420, 390, 462}.Svg("rx=\"6\" fill=\"" + std::string(kCharcoal) +
                                      "\" stroke=\"url(#chrome)\" stroke-width=\"3\"")
      << "</g>";
    // The money slot on the right, with its legend.
    o << f.moneySlot.Svg("rx=\"4\" fill=\"" + std::string(kCharcoal) + "\" stroke=\"" + kGold +
                         "\" stroke-width=\"2\"")
      << "<rect x=\"" << N(f.moneySlot.left + 6) << "\" y=\"" << N(f.moneySlot.top + 8) << "\" width=\""
      << N(f.moneySlot.Width() - 12) << "\" height=\"3\" fill=\"" << kBlack << "\"/>"
      << Text(f.moneySlot.left + f.moneySlot.Width() / 2, f.moneySlot.bottom - 4, 7, kGoldLight, "INSERT",
              "bold");
    // The arm's mount.
    o << "<circle cx=\"" << N(f.armX - 14) << "\" cy=\"" << N(f.armPivot)
      << "\" r=\"13\" fill=\"url(#chrome)\" stroke=\"" << kChromeEdge << "\"/>";
    o << "</svg>\n";
    return o.str();
}

// The meter panel: the dark glass of the bet, credits and paid digits with their labels.
std::string Panel(const Format& f, int lines) {
    const double y = f.y0 + 316 + (f.large ? (lines == 5 ? 53 : 50) : 0);
    std::ostringstream o;
    o << SvgOpen(640, 480);
    std::ostringstream b;
    b << f.meters.Svg("rx=\"4\" fill=\"" + std::string(kTrimBlack) + "\"")
      << machineart::LedPanel(Rect{168, y - 2, 192, y + 26})
      << machineart::LedPanel(Rect{203, y - 2, 285, y + 20})
      << machineart::LedPanel(Rect{345, y - 2, 401, y + 20})
      << Text(180, y + 33, 7, kGoldLight, "BET", "bold")
      << Text(244, y + 29, 7, kGoldLight, "CREDITS", "bold")
      << Text(373, y + 29, 7, kGoldLight, "PAID", "bold");
    o << AtFront(f, b.str()) << "</svg>\n";
    return o.str();
}

// The buttons along the ledge: by machine command 0 max bet, 1 bet one, 2 play max, 3 spin, 4 cash out.
Rect ButtonBox(const Format& f, int command) {
    static const int kSlot[5] = {2, 1, 3, 4, 0};
    const double left = f.large ? 150 : 170, step = f.large ? 64 : 58, w = step - 6;
    return Rect{left + kSlot[command] * step, f.buttonTop, left + kSlot[command] * step + w, f.buttonBottom};
}

Picture Button(const Format& f, int32_t number, int command) {
    static const char* const kLabels[5][2] = {
        {"MAX", "BET"}, {"BET", "ONE"}, {"PLAY", "MAX"}, {"SPIN", ""}, {"CASH", "OUT"}};
    const char* face = command == 3 ? kRed : command == 4 ? kGoldDark : f.large ? kNavyLight : kNavy;
    return Frames(number,
                  FrontCels(f, machineart::DeckButtonLooks(ButtonBox(f, command), face, kLabels[command][0],
                                                           kLabels[command][1])));
}

// The money slot button's area (invisible, clickable).
Picture MoneySlot(const Format& f, int32_t number) {
    return Frames(number, FrontCels(f, {f.moneySlot.Grown(2).Svg("fill=\"" + std::string(kBlack) + "\"")}));
}

// The arm: up at cel 0, down by cel 9, back up by the last.
Picture Arm(const Format& f, int32_t number) {
    std::vector<std::string> cels;
    const double length = f.armPivot - f.armTop;
    for (int c = 0; c < 15; ++c) {
        const double t = c <= 9 ? c / 9.0 : (14 - c) / 5.0;
        const double angle = t * 2.6; // radians swept down through the front
        const double kx = f.armX + std::sin(angle) * 10, ky = f.armPivot - std::cos(angle) * length;
        std::ostringstream o;
        o << "<line x1=\"" << N(f.armX - 14) << "\" y1=\"" << N(f.armPivot) << "\" x2=\"" << N(kx)
          << "\" y2=\"" << N(ky) << "\" stroke=\"" << kChromeDark
          << "\" stroke-width=\"7\" stroke-linecap=\"round\"/>"
          << "<line x1=\"" << N(f.armX - 14) << "\" y1=\"" << N(f.armPivot) << "\" x2=\"" << N(kx)
          << "\" y2=\"" << N(ky) << "\" stroke=\"" << kChromeLight
          << "\" stroke-width=\"2\" stroke-linecap=\"round\"/>"
          << "<circle cx=\"" << N(kx) << "\" cy=\"" << N(ky) << "\" r=\"13\" fill=\"" << kRed
          << "\" stroke=\"" << kRedDark << "\" stroke-width=\"2\"/><circle cx=\"" << N(kx - 4) << "\" cy=\""
          << N(ky - 4) << "\" r=\"4\" fill=\"" << kGlint << "\" opacity=\"0.7\"/>";
        cels.push_back(o.str());
    }
    return Frames(number, FrontCels(f, cels));
}

// Money going in at the slot: a bill sliding in, or a coin dropping.
Picture Insert(const Format& f, int32_t number, bool coin) {
    std::vector<std::string> cels;
    const double slotX = f.moneySlot.left + f.moneySlot.Width() / 2, slotY = f.moneySlot.top + 9;
    for (int c = 0; c < 6; ++c) {
        std::ostringstream o;
        if (coin) {
            const double y = slotY - 40 + c * 8;
            if (c < 5)
                o << "<ellipse cx=\"" << N(slotX) << "\" cy=\"" << N(y) << "\" rx=\"8\" ry=\""
                  << N(8 - c * 1.4) << "\" fill=\"" << kGold << "\" stroke=\"" << kGoldDark << "\"/>";
        } else {
            const double h = std::max(0.0, 26 - c * 5.2);
            if (h > 0)
                o << "<rect x=\"" << N(slotX - 14) << "\" y=\"" << N(slotY - h) << "\" width=\"28\" height=\""
                  << N(h) << "\" fill=\"" << kBill << "\" stroke=\"" << kBillInk << "\"/>";
        }
        o << "<circle cx=\"" << N(slotX) << "\" cy=\"" << N(f.moneySlot.bottom - 12) << "\" r=\"3\" fill=\""
          << (c >= 4 ? kLampGreen : kSlate) << "\"/>";
        cels.push_back(o.str());
    }
    return Frames(number, FrontCels(f, cels));
}

// Coins falling into the tray.
Picture CashOut(const Format& f, int32_t number) {
    std::vector<std::string> cels;
    for (int c = 0; c < 8; ++c) {
        std::ostringstream o;
        for (int i = 0; i < 6; ++i) {
            const double x = 270 + i * 19, y = 412 + ((c * 7 + i * 11) % 40);
            o << "<ellipse cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" rx=\"7\" ry=\"4\" fill=\"" << kGold
              << "\" stroke=\"" << kGoldDark << "\"/>";
        }
        cels.push_back(o.str());
    }
    return Frames(number, FrontCels(f, cels));
}

// The big win's beacon on the cabinet's top.
Picture BigWin(const Format& f, int32_t number) {
    std::vector<std::string> cels;
    for (int c = 0; c < 4; ++c) {
        std::ostringstream o;
        const Rect r{260, 2, 380, 18};
        o << r.Svg("rx=\"8\" fill=\"" + std::string(c % 2 ? kRed : kGold) + "\" stroke=\"" + kGlow + "\"")
          << Text(320, 14, 11, c % 2 ? kGlow : kRedDark, "BIG WIN", "bold");
        for (int i = 0; i < 5; ++i)
            o << "<circle cx=\"" << 236 + ((i + c) % 5) * 42 << "\" cy=\"10\" r=\"3\" fill=\"" << kGlow
              << "\"/>";
        cels.push_back(o.str());
    }
    (void)f;
    return Frames(number, cels);
}

// A decoration on the classic cabinet's sides: stars (A) and chrome fins (B).
Picture Decoration(int32_t number, bool left, bool stars) {
    const Format f = Classic();
    std::ostringstream o;
    const double x = left ? f.body.left + 16 : f.body.right - 16;
    for (int i = 0; i < 4; ++i) {
        const double y = 120 + i * 50;
        if (stars)
            o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"4\" fill=\"" << kGlow
              << "\" stroke=\"" << kGoldDark << "\"/>";
        else
            o << "<path d=\"M" << N(x - 3) << " " << N(y - 14) << " L" << N(x + 3) << " " << N(y - 14) << " L"
              << N(x) << " " << N(y + 14) << " Z\" fill=\"" << kChromeLight << "\" stroke=\"" << kChromeEdge
              << "\"/>";
    }
    return Frames(number, FrontCels(f, {o.str()}));
}

// Coin lamps (the classic progressive machine): off, then lit.
Picture CoinLamp(int32_t number, int n) {
    const Format f = Classic();
    std::vector<std::string> cels;
    for (int lit = 0; lit < 2; ++lit) {
        std::ostringstream o;
        const Rect r{152, 104 + n * 22.0, 188, 122 + n * 22.0};
        o << r.Svg("rx=\"4\" fill=\"" + std::string(lit ? kLedRed : kLedGlass) + "\" stroke=\"" + kGoldDark +
                   "\"")
          << Text(170, r.bottom - 5, 8, lit ? kGlow : kSlate, std::to_string(n + 1) + " COIN", "bold",
                  "DejaVu Sans Condensed");
        cels.push_back(o.str());
    }
    return Frames(number, FrontCels(f, cels));
}

Picture ProgressivePanel() {
    const Format f = Classic();
    return Frames(PIC_SLOT_PROGRESSIVE_PANEL, FrontCels(f, {machineart::LedPanel(Rect{167, 26, 467, 78})}));
}

// The classic machines' coin signs and the large machines' one sign of twelve cels.
const char* const kCoinTexts[12] = {"5¢",  "10¢", "25¢",  "$1",   "$5",   "$10",
                                    "$25", "$50", "$100", "$250", "$500", "$1000"};

std::string CoinBadge(const Rect& r, const char* text) {
    return r.Svg("rx=\"" + N(r.Height() / 2) + "\" fill=\"" + std::string(kGold) + "\" stroke=\"" +
                 kGoldDark + "\" stroke-width=\"2\"") +
           Text(r.left + r.Width() / 2, r.bottom - r.Height() * 0.3, r.Height() * 0.55, kRedDark, text,
                "bold");
}

Picture ClassicCoinSign(int denomination) {
    const Format f = Classic();
    return Frames(GetClassicDenominationPicture(denomination),
                  FrontCels(f, {CoinBadge(Rect{412, 326, 476, 352}, kCoinTexts[denomination])}));
}

Picture LargeCoinSign() {
    std::vector<std::string> cels;
    for (const char* t : kCoinTexts)
        cels.push_back(CoinBadge(Rect{428, 6, 504, 34}, t));
    return Frames(PIC_SLOT_LARGE_COIN_SIGN, cels);
}

Picture FormatSign() {
    static const char* const kTexts[3] = {"ONE LINE", "3 LINES", "5 LINES"};
    std::vector<std::string> cels;
    for (const char* t : kTexts)
        cels.push_back(Rect{136, 6, 210, 34}.Svg("rx=\"5\" fill=\"" + std::string(kNavyDeep) +
                                                 "\" stroke=\"" + kGold + "\" stroke-width=\"2\"") +
                       Text(173, 25, 11, kGoldLight, t, "bold"));
    return Frames(PIC_SLOT_FORMAT_SIGN, cels);
}

// The line lamps beside the reel window: 0-2 lines 1-3 of the three-line
// machines, 3-7 lines 1-5 of the five-line ones (4 and 5 the diagonals).
Picture LineLamp(int lamp) {
    const Format f = Large();
    const int line = lamp <= 2 ? lamp : lamp - 3;
    // The lines' heights from the rows of the machines of several lines (all alike).
    const SlotMachineDescription* lines = nullptr;
    for (int i = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(i); ++i)
        if (d->largeFormat && d->lines > 1 && !lines) lines = d;
    const double top = kLinesWindowTop;
    const double ys[5] = {LineY(f, *lines, 0), LineY(f, *lines, 1), LineY(f, *lines, 2), top + 4,
                          f.windowBottom - 4};
    const double y = std::clamp(ys[line], top + 8, f.windowBottom - 8);
    std::ostringstream o;
    for (double x : {kWindowLeft - 16, kWindowRight + 16}) {
        o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"7\" fill=\"" << kLedRed
          << "\" stroke=\"" << kGlow << "\"/>"
          << Text(x, y + 3.5, 9, kGlow, std::to_string(line + 1), "bold");
    }
    return Frames(PIC_SLOT_LINE_LAMPS + lamp, FrontCels(f, {o.str()}));
}

Picture ReaderBoard() {
    std::ostringstream o;
    o << SvgOpen(206, 36) << Rect{0, 0, 206, 36}.Svg("rx=\"5\" fill=\"" + std::string(kGold) + "\"")
      << machineart::LedPanel(Rect{3, 3, 203, 33}) << "</svg>\n";
    return OneCel(PIC_SLOT_READER_BOARD, o.str(), false);
}

Picture ReaderDigits() {
    const int w = 13, h = 28;
    static const char* const kChars[12] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", "$"};
    std::ostringstream o;
    o << SvgOpen(w * 12, h);
    for (int c = 0; c < 12; ++c)
        o << Text(c * w + w / 2.0, h - 6, 22, kLedRed, kChars[c], "bold", "DejaVu Sans Mono");
    o << "</svg>\n";
    return machineart::Sheet(PIC_SLOT_READER_DIGITS, kArchive, o.str(), w, h, 12, false, 0, 0);
}

std::vector<Picture> AllPictures(std::vector<std::string>& problems) {
    const Format classic = Classic(), large = Large();
    std::vector<Picture> all = {
        OneCel(PIC_SLOT_CLASSIC_BACKGROUND, Room(false), false),
        OneCel(PIC_SLOT_LARGE_BACKGROUND, Room(true), false),
        OneCel(PIC_SLOT_CLASSIC_CABINET, Cabinet(classic), true),
        OneCel(PIC_SLOT_LARGE_CABINET, Cabinet(large), true),
        OneCel(PIC_SLOT_CLASSIC_PANEL, Panel(classic, 1), true),
        OneCel(PIC_SLOT_LARGE_PANEL, Panel(large, 3), true),
        Arm(classic, PIC_SLOT_CLASSIC_ARM),
        Arm(large, PIC_SLOT_LARGE_ARM),
        Insert(classic, PIC_SLOT_BILL_INSERT, false),
        Insert(classic, PIC_SLOT_COIN_INSERT, true),
        Insert(large, PIC_SLOT_LARGE_BILL_INSERT, false),
        Insert(large, PIC_SLOT_LARGE_COIN_INSERT, true),
        CashOut(classic, PIC_SLOT_CLASSIC_CASH_OUT),
        CashOut(large, PIC_SLOT_LARGE_CASH_OUT),
        BigWin(classic, PIC_SLOT_CLASSIC_BIG_WIN),
        BigWin(large, PIC_SLOT_LARGE_BIG_WIN),
        MoneySlot(classic, PIC_SLOT_CLASSIC_MONEY_SLOT),
        MoneySlot(large, PIC_SLOT_LARGE_MONEY_SLOT),
        Decoration(PIC_SLOT_DECORATION_A1, true, true),
        Decoration(PIC_SLOT_DECORATION_A2, true, false),
        Decoration(PIC_SLOT_DECORATION_B1, false, true),
        Decoration(PIC_SLOT_DECORATION_B2, false, false),
        ProgressivePanel(),
        LargeCoinSign(),
        FormatSign(),
        ReaderBoard(),
        ReaderDigits(),
    };
    for (int i = 0; i < 5; ++i)
        all.push_back(Button(classic, PIC_SLOT_CLASSIC_BUTTONS + i, i));
    const int32_t largeButtons[5] = {PIC_SLOT_LARGE_MAX_BET, PIC_SLOT_LARGE_BET_ONE, PIC_SLOT_LARGE_PLAY_MAX,
                                     PIC_SLOT_LARGE_SPIN, PIC_SLOT_LARGE_CASH_OUT_BUTTON};
    for (int i = 0; i < 5; ++i)
        all.push_back(Button(large, largeButtons[i], i));
    for (int i = 0; i < 3; ++i)
        all.push_back(CoinLamp(PIC_SLOT_COIN_LAMPS + i, i));
    for (int i = 0; i < 8; ++i)
        all.push_back(LineLamp(i));
    for (int d = 0; d < 12; ++d)
        all.push_back(ClassicCoinSign(d));
    // Each machine's own pictures, once each where machines share them.
    std::set<int32_t> done;
    auto once = [&](int32_t number) { return done.insert(number).second; };
    for (int i = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(i); ++i) {
        if (once(d->screen.glass)) all.push_back(Glass(*d));
        if (once(d->screen.symbols)) all.push_back(Symbols(d->screen.symbols));
        if (once(d->screen.blur)) all.push_back(Blur(d->screen.blur));
        if (once(d->screen.win)) all.push_back(WinSign(d->screen.win));
        if (once(d->screen.cellMarker)) all.push_back(Marker(d->screen.cellMarker, true, problems));
        if (once(d->screen.rowMarker)) all.push_back(Marker(d->screen.rowMarker, false, problems));
    }
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const SLOT_MACHINE_ART_RULES = "slot machine art rules 8";

bool RunSlotMachineArt(const Context& ctx) {
    std::vector<std::string> problems;
    const std::vector<Picture> pictures = AllPictures(problems);
    for (const std::string& p : problems)
        fprintf(stderr, "mkdata: slot machine art: %s\n", p.c_str());
    if (!problems.empty()) return false;
    return shellart::BuildTemplatePictures(ctx, pictures, "slotart", "slot machine art",
                                           SLOT_MACHINE_ART_RULES);
}

Registrar slotart("slot machine art", 24, &RunSlotMachineArt);

} // namespace
} // namespace mkdata::slotart
