// The race track's pictures, made from templates: the betting screen with
// its odds board, the three stretches of track, the photo finish and the
// results board, the overlays that stand in front of the horses, the
// standings board; every horse's race pictures (one cel a step along its lane,
// each with a gallop frame of its own) in its own silks, and the tags, tokens,
// banners and buttons that name the horses. The names come from the game's
// own list, so that the boards print what the game calls them.
#include "games/horses/HorseNames.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace mkdata::raceart {
namespace {

using shellart::Cel;
using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using svg::Text;
using namespace palette;

const char* const kArchive = "race.prf";
constexpr double kPi = 3.14159265358979323846;
constexpr int kHorses = 5;

enum : int {
    PIC_TRACK_START = 120001,
    PIC_TRACK_MIDDLE = 120002,
    PIC_TRACK_HOME = 120003,
    PIC_PLACE_BUTTON = 120007,
    PIC_WIN_BUTTON = 120009,
    PIC_ODDS_BOARD = 120010,
    PIC_CLEAR_BUTTON = 120011,
    PIC_START_BUTTON = 120012,
    PIC_SHOW_BUTTON = 120021,
    PIC_RESULTS = 120022,
    PIC_RESULT_HORSES = 120023,
    PIC_BET_BOX = 120024,
    PIC_OVERLAY_MIDDLE = 120028,
    PIC_OVERLAY_HOME = 120029,
    PIC_OVERLAY_PHOTO = 120030,
    PIC_PHOTO = 120031,
    PIC_OVERLAY_START = 120041,
    PIC_BACKDROP = 120047,
    PIC_WARNING = 120048,
    PIC_PHOTO_BUTTON = 120049,
    PIC_AGAIN_BUTTON = 120050,
    PIC_LEAVE_BUTTON = 120051,
    PIC_TOKENS = 120052,
    PIC_BANNER_FIRST = 120053,
    PIC_WINNERS_CIRCLE = 120056,
    PIC_TAGS = 120057,
    PIC_BETTING_LOOP = 120058,
    PIC_DECORATION_LEFT = 120061,
};

// Each horse's race pictures: start, middle, home stretch, photo.
constexpr int kHorsePictures[kHorses][4] = {{120004, 120005, 120006, 120019},
                                            {120016, 120017, 120018, 120020},
                                            {120025, 120026, 120027, 120032},
                                            {120033, 120034, 120035, 120036},
                                            {120037, 120038, 120039, 120040}};
constexpr int kSectionCels[4] = {81, 76, 46, 11};

// The silks (jacket, sleeves and cap) and the coat of each horse.
struct Silks {
    const char* jacket;
    const char* trim;
    const char* coat;
    const char* mane;
};
const Silks kSilks[kHorses] = {{kChipRed, kChipYellow, kChipBrown, kWoodDeep},
                               {kChipBlue, kCream, kWoodDark, kCharcoal},
                               {kChipGreen, kGold, kWoodHighlight, kWoodDark},
                               {kChipPurple, kChipSilver, kSlate, kCharcoal},
                               {kChipOrange, kNavy, kChipBrownEdge, kWoodDeep}};

// ---------------------------------------------------------------- the track's geometry

// Where each horse's hooves strike: horse 0 runs the near lane (the bottom one).
double LaneY(int horse) {
    return 412 - 28 * horse;
}
constexpr double kFinishX = 60 + 39 * 11.5;
constexpr double kPhotoFinishX = 430;
// The photo moves two horses level on the line 5 pixels back once for each
// order of the pair: cel 10 stands that far past the line, so that the
// winner's nose touches it.
constexpr double kPhotoTieShift = 10;

// Where the nose of a horse on cel c of a section stands.
double NoseX(int section, int cel) {
    switch (section) {
    case 0:
        return 62 + cel * 6.4;
    case 1:
        return 48 + cel * 7.0;
    case 2:
        return 60 + cel * 11.5; // cel 39 on the line
    default:
        return kPhotoFinishX + kPhotoTieShift - (10 - cel) * 34.0;
    }
}

// The gallop's frames and one horse's size in them.
constexpr int kGallopFrames = 8;
constexpr int kHorseW = 76, kHorseH = 56;

// ---------------------------------------------------------------- small pieces

std::string DropShadow(const char* id, double blur) {
    return svg::DropShadowFilter(id, blur, 40);
}

std::string Rect(double x, double y, double w, double h, const char* fill, double rx = 0,
                 const char* stroke = nullptr, double strokeW = 1) {
    std::ostringstream o;
    o << "<rect x=\"" << N(x) << "\" y=\"" << N(y) << "\" width=\"" << N(w) << "\" height=\"" << N(h) << "\"";
    if (rx > 0) o << " rx=\"" << N(rx) << "\"";
    o << " fill=\"" << fill << "\"";
    if (stroke) o << " stroke=\"" << stroke << "\" stroke-width=\"" << N(strokeW) << "\"";
    o << "/>";
    return o.str();
}

std::string Line(double x0, double y0, double x1, double y1, const char* colour, double w) {
    return "<line x1=\"" + N(x0) + "\" y1=\"" + N(y0) + "\" x2=\"" + N(x1) + "\" y2=\"" + N(y1) +
           "\" stroke=\"" + colour + "\" stroke-width=\"" + N(w) + "\" stroke-linecap=\"round\"/>";
}

// A small square of the horse's silks: the jacket with a band of its trim.
std::string SilksSquare(int horse, double x, double y, double size) {
    const Silks& s = kSilks[horse];
    return Rect(x, y, size, size, s.jacket, 2, kCharcoal, 0.8) +
           Rect(x, y + size * 0.38, size, size * 0.24, s.trim) +
           Rect(x, y, size, size, "none", 2, kCharcoal, 0.8);
}

// A board's face: a dark green panel with a brass frame.
std::string Board(double x, double y, double w, double h) {
    return Rect(x + 3, y + 3, w, h, kCharcoal, 6) + Rect(x, y, w, h, kFeltShade, 6, kBrass, 3) +
           Rect(x + 5, y + 5, w - 10, h - 10, "none", 4, kBrassEdge, 1);
}

// ---------------------------------------------------------------- a horse

// One gallop frame of a horse (nose at the right, hooves on y 53) in a
// kHorseW x kHorseH box: legs swing by the frame's phase, the body rises and
// falls, the jockey crouches over the withers in the horse's silks.
std::string HorseFrame(int horse, int frame) {
    const Silks& s = kSilks[horse];
    const double ph = 2 * kPi * frame / kGallopFrames;
    const double bob = -1.6 * std::sin(2 * ph);
    std::ostringstream o;
    o << "<g transform=\"translate(0 " << N(bob) << ")\">";
    // Legs: far pair darker, behind the body; near pair in front.
    auto leg = [&](double hx, double hy, double swing, const char* colour) {
        const double a = swing, kneeX = hx + 9 * std::sin(a), kneeY = hy + 9 * std::cos(a);
        const double b = a + (swing > 0 ? -0.9 : 0.5);
        const double footX = kneeX + 10 * std::sin(b), footY = std::min(53.0 - bob, kneeY + 10 * std::cos(b));
        o << Line(hx, hy, kneeX, kneeY, colour, 3.4) << Line(kneeX, kneeY, footX, footY, colour, 2.6)
          << Line(footX, footY, footX + 2, footY, kCharcoal, 2.2);
    };
    leg(52, 34, 0.7 * std::sin(ph + 0.6), s.mane);
    leg(22, 34, 0.7 * std::sin(ph + kPi + 0.6), s.mane);
    // Tail.
    o << "<path d=\"M15 26 C6 26 3 " << N(34 + 3 * std::sin(ph)) << " 2 " << N(40 + 3 * std::sin(ph))
      << "\" fill=\"none\" stroke=\"" << s.mane << "\" stroke-width=\"3.4\" stroke-linecap=\"round\"/>";
    // Body, neck and head.
    o << "<ellipse cx=\"36\" cy=\"29\" rx=\"22\" ry=\"9.5\" fill=\"" << s.coat << "\"/>";
    o << "<path d=\"M50 24 L62 10 L67 12 L58 32 Z\" fill=\"" << s.coat << "\"/>";
    o << "<path d=\"M61 7 L74 15 L72 19 L60 14 Z\" fill=\"" << s.coat << "\"/>";
    o << "<path d=\"M51 23 L62 9 L60 8 L49 21 Z\" fill=\"" << s.mane << "\"/>";
    o << "<circle cx=\"66\" cy=\"11.5\" r=\"0.9\" fill=\"" << kCharcoal << "\"/>";
    // The saddle cloth with the horse's number.
    o << Rect(30, 24, 12, 9, kCream, 1.5, kCharcoal, 0.6)
      << Text(36, 31.5, 7, kCharcoal, std::to_string(horse + 1));
    leg(48, 35, 0.7 * std::sin(ph), s.coat);
    leg(24, 35, 0.7 * std::sin(ph + kPi), s.coat);
    // The jockey: boot, jacket, arm to the reins, cap.
    o << Line(40, 22, 44, 27, kCharcoal, 2.6);
    o << "<path d=\"M34 20 C36 12 44 9 50 11 L48 17 C44 17 40 20 38 23 Z\" fill=\"" << s.jacket
      << "\" stroke=\"" << kCharcoal << "\" stroke-width=\"0.6\"/>";
    o << Line(38, 16, 48, 14, s.trim, 2);
    o << Line(47, 14, 58, 15, s.jacket, 2.2);
    o << "<circle cx=\"51.5\" cy=\"8.5\" r=\"3.6\" fill=\"" << s.trim << "\" stroke=\"" << kCharcoal
      << "\" stroke-width=\"0.6\"/>";
    o << "<path d=\"M48 8 L55.5 7.5 L56 9 L48 9.5 Z\" fill=\"" << s.jacket << "\"/>";
    o << "</g>";
    return o.str();
}

// The gallop's frames side by side, scaled.
std::string GallopSheet(int horse, double scale) {
    const int w = int(std::ceil(kHorseW * scale)), h = int(std::ceil(kHorseH * scale));
    std::ostringstream o;
    o << SvgOpen(w * kGallopFrames, h);
    for (int f = 0; f < kGallopFrames; ++f)
        o << "<g transform=\"translate(" << f * w << " 0) scale(" << N(scale) << ")\">"
          << HorseFrame(horse, f) << "</g>";
    o << "</svg>\n";
    return o.str();
}

// A horse's picture of a section: cel c is gallop frame c mod 8, placed with
// its nose on the cel's point of the lane (the view stands at 0, 0).
Picture RacePicture(int horse, int section) {
    const double scale = section == 3 ? 1.7 : 1.0;
    const int w = int(std::ceil(kHorseW * scale)), h = int(std::ceil(kHorseH * scale));
    Picture p;
    p.number = kHorsePictures[horse][section];
    p.archive = kArchive;
    p.trim = false;
    p.svgs["gallop.svg"] = GallopSheet(horse, scale);
    const double laneY = section == 3 ? 300 + 36 * horse * 0 + 22 * (kHorses - 1 - horse) : LaneY(horse);
    for (int c = 0; c < kSectionCels[section]; ++c) {
        Cel cel{"gallop.svg", (c % kGallopFrames) * w, 0, w, h};
        // The last cel of the home stretch stands at rest past the line.
        if (section == 2 && c == kSectionCels[2] - 1) cel.x = 0;
        cel.hasOrigin = true;
        cel.originX = -int(std::lround(NoseX(section, c) - (kHorseW - 2) * scale));
        cel.originY = -int(std::lround(laneY - 54 * scale));
        p.cels.push_back(cel);
    }
    return p;
}

// ---------------------------------------------------------------- the track

// Sky, the grandstand, the infield and the dirt with its lanes; `posts` are
// the x of the distance poles, `stand` the grandstand's left edge.
std::string TrackScene(double stand, std::initializer_list<double> posts, const char* label) {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>" << svg::VerticalGradient("sky", {{"0", kNavyLight}, {"1", kChipSky}})
      << svg::VerticalGradient("dirt", {{"0", kChipBrown}, {"1", kChipBrownEdge}})
      << svg::VerticalGradient("turf", {{"0", kFeltLight}, {"1", kFelt}}) << "</defs>";
    o << Rect(0, 0, 640, 190, "url(#sky)");
    // Distant hills and the grandstand with its roof and crowd.
    o << "<path d=\"M0 170 C120 140 220 160 320 150 C430 138 540 160 640 148 L640 200 L0 200 Z\" fill=\""
      << kFeltShade << "\"/>";
    o << Rect(stand, 112, 300, 80, kChromeDark) << "<path d=\"M" << N(stand - 10) << " 112 L"
      << N(stand + 310) << " 112 L" << N(stand + 290) << " 96 L" << N(stand + 10) << " 96 Z\" fill=\""
      << kChipMaroon << "\"/>";
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 36; ++i) {
            const char* const crowd[4] = {kChipRed, kCream, kChipBlue, kChipYellow};
            o << "<circle cx=\"" << N(stand + 8 + i * 8.2 + (row % 2) * 4) << "\" cy=\"" << 124 + row * 15
              << "\" r=\"2.6\" fill=\"" << crowd[(i * 7 + row * 3) % 4] << "\"/>";
        }
    for (int i = 0; i <= 6; ++i)
        o << Rect(stand + i * 50, 112, 3, 80, kSlate);
    // The infield and the far rail.
    o << Rect(0, 190, 640, 60, "url(#turf)");
    o << Rect(0, 248, 640, 190, "url(#dirt)");
    o << Rect(0, 244, 640, 4, kCream) << Rect(0, 252, 640, 2, kChipSilverEdge);
    for (int x = 0; x < 640; x += 24)
        o << Rect(x, 240, 3, 12, kCream);
    // Furrows of the harrow along each lane.
    for (int h = 0; h < kHorses; ++h)
        o << "<line x1=\"0\" y1=\"" << N(LaneY(h) + 3) << "\" x2=\"640\" y2=\"" << N(LaneY(h) + 3)
          << "\" stroke=\"" << kWoodDark << "\" stroke-opacity=\"0.35\" stroke-width=\"1\"/>";
    o << Rect(0, 438, 640, 42, "url(#turf)");
    for (double x : posts)
        o << Rect(x - 2, 206, 4, 40, kCream) << "<circle cx=\"" << N(x) << "\" cy=\"204\" r=\"6\" fill=\""
          << kChipRed << "\" stroke=\"" << kCream << "\" stroke-width=\"1.5\"/>";
    o << Text(560, 470, 12, kCream, label);
    o << "</svg>\n";
    return o.str();
}

Picture OneSvg(int number, const std::string& file, const std::string& svg, bool trim = false) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = trim;
    p.svgs[file] = svg;
    p.cels.push_back({file});
    return p;
}

// The near rail, in front of the horses; the start adds the gate's front,
// the home stretch the finishing post.
std::string NearRail(const std::string& extra) {
    std::ostringstream o;
    o << SvgOpen(640, 480);
    o << Rect(0, 436, 640, 5, kCream) << Rect(0, 442, 640, 2, kChipSilverEdge);
    for (int x = 10; x < 640; x += 32)
        o << Rect(x, 436, 4, 22, kCream);
    o << extra << "</svg>\n";
    return o.str();
}

std::string StartGateFront() {
    std::ostringstream o;
    // The gate's stalls: a frame with a post between each lane, opened.
    o << Rect(14, 262, 8, 176, kChipSilver, 2, kChromeEdge, 1);
    for (int h = 0; h <= kHorses; ++h) {
        const double y = LaneY(0) + 16 - 28 * h;
        o << Rect(14, y, 48, 4, kChipSilverEdge);
    }
    o << Rect(10, 250, 60, 14, kChipGreen, 2, kCream, 1.5) << Text(40, 261, 10, kCream, "START");
    return o.str();
}

std::string FinishPost(double x, double scale) {
    std::ostringstream o;
    o << Rect(x - 2 * scale, 250, 4 * scale, 190, kCream)
      << Rect(x - 3 * scale, 250, 6 * scale, 190, "none", 0, kRed, 1) << "<circle cx=\"" << N(x)
      << "\" cy=\"244\" r=\"" << N(12 * scale) << "\" fill=\"" << kRed << "\" stroke=\"" << kCream
      << "\" stroke-width=\"2\"/>";
    return o.str();
}

std::string HomeStretchScene() {
    std::string s = TrackScene(240, {180}, "Home stretch");
    // The line across the dirt.
    const std::string line = Rect(kFinishX - 1.5, 250, 3, 188, kCream);
    return s.insert(s.rfind("<text"), line);
}

// The standings board stays up over the photo in the top left corner: the
// print lies below it and its title plate beside it.
constexpr double kPhotoTop = 152, kPhotoBottom = 424;

std::string PhotoScene() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>"
      << svg::VerticalGradient("dirt", {{"0", kChipBrown}, {"1", kChipBrownEdge}}) << "</defs>";
    o << Rect(0, 0, 640, 480, kCharcoal)
      << Rect(20, kPhotoTop, 600, kPhotoBottom - kPhotoTop, "url(#dirt)", 0, kCream, 6);
    o << Rect(200, 40, 420, 72, kChromeDark, 4) << Text(410, 86, 24, kCharcoal, "PHOTO FINISH", "bold");
    o << Rect(kPhotoFinishX - 2, kPhotoTop, 4, kPhotoBottom - kPhotoTop, kCream);
    for (int i = 0; i < 10; ++i)
        o << Rect(kPhotoFinishX - 2, kPhotoTop + 4 + i * 27, 4, 12, kRed);
    o << "</svg>\n";
    return o.str();
}

std::string PhotoOverlay() {
    std::ostringstream o;
    o << SvgOpen(640, 480);
    // The camera's frame corners and the judges' mark.
    for (int i = 0; i < 4; ++i) {
        const double x = i % 2 ? 612 : 28, y = i / 2 ? kPhotoBottom - 12 : kPhotoTop + 8;
        const double dx = i % 2 ? -1 : 1, dy = i / 2 ? -1 : 1;
        o << Line(x, y, x + 24 * dx, y, kCream, 3) << Line(x, y, x, y + 24 * dy, kCream, 3);
    }
    o << Text(320, 446, 13, kCream, "The stewards study the photograph", "normal");
    o << "</svg>\n";
    return o.str();
}

// The standings board in the top left corner, over every stretch.
// The place numbers stand on the felt between the board's inner line and the tags.
constexpr double kBoardX = 10, kBoardY = 8, kBoardW = 174, kTagX = 26, kTagY = 34, kTagW = 150, kTagH = 18;

std::string Backdrop() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << Board(kBoardX, kBoardY, kBoardW, 132)
      << Text(kBoardX + kBoardW / 2, kBoardY + 20, 12, kGoldLight, "STANDINGS");
    for (int p = 0; p < kHorses; ++p)
        o << Text(kBoardX + 8, kTagY + 20 * p + 13, 9, kGoldLight, std::to_string(p + 1), "bold",
                  "DejaVu Sans", "start");
    o << "</svg>\n";
    return o.str();
}

// Two cels a horse (cel 8 - 2i plain, 9 - 2i carrying a bet), drawn on the
// board's row of the tag's view (the view stands at 0, 20 x place).
Picture Tags() {
    std::ostringstream o;
    o << SvgOpen(int(kTagW), int(kTagH) * 10);
    for (int cel = 0; cel < 10; ++cel) {
        const int horse = 4 - cel / 2;
        const bool bet = cel % 2 == 1;
        const double y = cel * kTagH;
        o << Rect(1, y + 1, kTagW - 2, kTagH - 2, bet ? kGoldLight : kCream, 3, kBrassEdge, 1)
          << SilksSquare(horse, 4, y + 3, 12)
          << Text(21, y + 13, 10, kCharcoal, kRaceHorseNames[horse], "bold", "DejaVu Sans", "start");
        if (bet) o << Text(kTagW - 12, y + 13, 11, kChipRed, "$");
    }
    o << "</svg>\n";
    Picture p;
    p.number = PIC_TAGS;
    p.archive = kArchive;
    p.trim = false;
    p.svgs["tags.svg"] = o.str();
    for (int cel = 0; cel < 10; ++cel) {
        Cel c{"tags.svg", 0, int(cel * kTagH), int(kTagW), int(kTagH)};
        c.hasOrigin = true;
        c.originX = -int(kTagX);
        c.originY = -int(kTagY);
        p.cels.push_back(c);
    }
    return p;
}

// ---------------------------------------------------------------- the betting screen

std::string OddsBoardScene() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>" << svg::VerticalGradient("wall", {{"0", kWood}, {"1", kWoodDark}})
      << "</defs>";
    o << Rect(0, 0, 640, 480, "url(#wall)");
    // The odds board: names at the left, win, place and show at the right.
    o << Board(18, 60, 604, 124);
    o << Text(180, 86, 12, kGoldLight, "HORSE") << Text(336, 86, 12, kGoldLight, "WIN")
      << Text(437, 86, 12, kGoldLight, "PLACE") << Text(524, 86, 12, kGoldLight, "SHOW");
    for (int h = 0; h < kHorses; ++h) {
        const double y = 161 - 16 * h;
        o << Text(52, y + 12, 11, kCream, std::to_string(h + 1), "bold", "DejaVu Sans", "start")
          << Text(66, y + 12, 11, kCream, kRaceHorseNames[h], "bold", "DejaVu Sans", "start");
        o << "<line x1=\"48\" y1=\"" << N(y + 15.5) << "\" x2=\"600\" y2=\"" << N(y + 15.5) << "\" stroke=\""
          << kFelt << "\" stroke-width=\"1\"/>";
    }
    // The betting rows on their panel.
    o << Rect(8, 190, 624, 246, kParchment, 8, kBrassEdge, 2);
    o << Text(63, 210, 10, kWoodDark, "YOUR BET") << Text(148, 210, 10, kWoodDark, "WIN")
      << Text(201, 210, 10, kWoodDark, "PLACE") << Text(257, 210, 10, kWoodDark, "SHOW")
      << Text(370, 210, 10, kWoodDark, "HORSE") << Text(481, 210, 10, kWoodDark, "ODDS")
      << Text(570, 210, 10, kWoodDark, "RETURNS");
    for (int h = 0; h < kHorses; ++h) {
        const double y = (4 - h) * 33 + 216;
        o << SilksSquare(h, 296, y + 7, 14)
          << Text(316, y + 19, 11, kWoodDark, kRaceHorseNames[h], "bold", "DejaVu Sans", "start");
        o << "<line x1=\"16\" y1=\"" << N(y + 31) << "\" x2=\"624\" y2=\"" << N(y + 31) << "\" stroke=\""
          << kBrassPale << "\" stroke-width=\"1\"/>";
    }
    o << Text(67, 410, 10, kWoodDark, "TOTAL BET") << Text(570, 410, 10, kWoodDark, "TOTAL RETURN");
    o << Text(320, 428, 9.5, kWoodDark, "Type whole dollars ($2 or more), pick a kind for each bet",
              "normal");
    o << "</svg>\n";
    return o.str();
}

// The title over the odds board with its lights running round.
Picture BettingLoop() {
    constexpr int kCels = 12;
    Picture p;
    p.number = PIC_BETTING_LOOP;
    p.archive = kArchive;
    p.trim = false;
    for (int c = 0; c < kCels; ++c) {
        std::ostringstream o;
        o << SvgOpen(636, 56) << Rect(4, 4, 628, 48, kNavyDeep, 8, kGold, 2)
          << Text(318, 38, 22, kGoldLight, "DOVRA DOWNS  \xc2\xb7  PLACE YOUR BETS", "bold", "DejaVu Serif");
        for (int i = 0; i < 40; ++i) {
            const bool lit = (i + c) % 4 == 0;
            o << "<circle cx=\"" << N(14 + i * 15.7) << "\" cy=\"9\" r=\"2.2\" fill=\""
              << (lit ? kGlow : kBrassDark) << "\"/>"
              << "<circle cx=\"" << N(14 + i * 15.7) << "\" cy=\"47\" r=\"2.2\" fill=\""
              << ((i + kCels - c) % 4 == 0 ? kGlow : kBrassDark) << "\"/>";
        }
        o << "</svg>\n";
        const std::string name = "loop" + std::to_string(c) + ".svg";
        p.svgs[name] = o.str();
        p.cels.push_back({name});
    }
    return p;
}

// A kind's button: unchecked, pressed, disabled, checked.
Picture KindButton(int number, const char* label) {
    constexpr int w = 48, h = 26;
    std::ostringstream o;
    o << SvgOpen(w * 4, h);
    const char* faces[4] = {kCream, kBrassPale, kChromeDark, kGold};
    const char* inks[4] = {kWoodDark, kWoodDark, kTextDisabled, kCharcoal};
    for (int look = 0; look < 4; ++look)
        o << Rect(look * w + 1, 1, w - 2, h - 2, faces[look], 5, look == 3 ? kBrassEdge : kChipBrownEdge,
                  look == 3 ? 2 : 1)
          << Text(look * w + w / 2.0, 17, 10, inks[look], label);
    o << "</svg>\n";
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = false;
    p.svgs["kind.svg"] = o.str();
    for (int look = 0; look < 4; ++look)
        p.cels.push_back({"kind.svg", look * w, 0, w, h});
    return p;
}

Picture BetBox() {
    std::ostringstream o;
    o << SvgOpen(90, 25) << Rect(0.5, 0.5, 89, 24, kCream, 3, kWoodDark, 1.2)
      << Rect(2, 2, 86, 3, kChromeDark, 1) << "</svg>\n";
    return OneSvg(PIC_BET_BOX, "box.svg", o.str());
}

// A bet token: the horse's silks beside its odds row (cel 4 - i).
Picture Tokens() {
    std::ostringstream o;
    o << SvgOpen(16 * kHorses, 16);
    for (int cel = 0; cel < kHorses; ++cel)
        o << SilksSquare(4 - cel, cel * 16 + 1, 1, 14);
    o << "</svg>\n";
    Picture p;
    p.number = PIC_TOKENS;
    p.archive = kArchive;
    p.trim = false;
    p.originY = -7;
    p.svgs["tokens.svg"] = o.str();
    for (int cel = 0; cel < kHorses; ++cel)
        p.cels.push_back({"tokens.svg", cel * 16, 0, 16, 16});
    return p;
}

// The warning over the betting rows, drawn above them: the view stands at 128, 211.
Picture Warning() {
    std::ostringstream o;
    o << SvgOpen(312, 17) << Rect(0.5, 0.5, 311, 16, kRed, 4)
      << Text(156, 12.5, 10.5, kCream, "Pick Win, Place or Show for every bet") << "</svg>\n";
    Picture p = OneSvg(PIC_WARNING, "warning.svg", o.str());
    p.originY = 15;
    return p;
}

// ---------------------------------------------------------------- the results

std::string ResultsScene() {
    std::ostringstream o;
    o << SvgOpen(640, 480) << "<defs>" << svg::VerticalGradient("wall", {{"0", kFeltShade}, {"1", kFelt}})
      << "</defs>";
    o << Rect(0, 0, 640, 480, "url(#wall)");
    o << Text(320, 44, 26, kGoldLight, "OFFICIAL RESULT", "bold", "DejaVu Serif");
    o << Board(118, 270, 520, 122);
    o << Text(190, 292, 11, kGoldLight, "HORSE") << Text(390, 292, 11, kGoldLight, "STEPS BEHIND")
      << Text(537, 292, 11, kGoldLight, "YOUR BET PAID");
    const char* const places[5] = {"1st", "2nd", "3rd", "4th", "5th"};
    for (int k = 0; k < kHorses; ++k)
        o << Text(121, 304 + 17 * k + 12, 8.5, kCream, places[k], "bold", "DejaVu Sans", "start");
    o << "</svg>\n";
    return o.str();
}

// The results' horse: silks and name on a row of the board (cel 4 - i).
Picture ResultHorses() {
    std::ostringstream o;
    o << SvgOpen(200, 16 * kHorses);
    for (int cel = 0; cel < kHorses; ++cel)
        o << SilksSquare(4 - cel, 2, cel * 16 + 2, 12)
          << Text(20, cel * 16 + 12.5, 10.5, kCream, kRaceHorseNames[4 - cel], "bold", "DejaVu Sans",
                  "start");
    o << "</svg>\n";
    Picture p;
    p.number = PIC_RESULT_HORSES;
    p.archive = kArchive;
    p.trim = false;
    p.svgs["rows.svg"] = o.str();
    for (int cel = 0; cel < kHorses; ++cel)
        p.cels.push_back({"rows.svg", 0, cel * 16, 200, 16});
    return p;
}

// A place's rosette with the horse's silks and name (cel 4 - i), where the
// place stands: the winner in the middle, second left, third right.
Picture Banner(int place) {
    const double cx[3] = {320, 170, 470}, cy[3] = {150, 172, 172};
    const double r[3] = {58, 46, 46};
    const char* ribbon[3] = {kChipBlue, kChipRed, kCream};
    const char* label[3] = {"WINNER", "SECOND", "THIRD"};
    constexpr int w = 200, h = 150;
    std::ostringstream o;
    o << SvgOpen(w * kHorses, h) << "<defs>" << DropShadow("bs", 2) << "</defs>";
    for (int cel = 0; cel < kHorses; ++cel) {
        const int horse = 4 - cel;
        const double x = cel * w + w / 2.0, y = r[place] + 4;
        o << "<g filter=\"url(#bs)\">";
        o << "<path d=\"M" << N(x - 22) << " " << N(y) << " L" << N(x - 34) << " " << N(y + r[place] + 30)
          << " L" << N(x - 22) << " " << N(y + r[place] + 22) << " L" << N(x - 10) << " "
          << N(y + r[place] + 30) << " Z\" fill=\"" << ribbon[place] << "\"/>";
        o << "<path d=\"M" << N(x + 22) << " " << N(y) << " L" << N(x + 34) << " " << N(y + r[place] + 30)
          << " L" << N(x + 22) << " " << N(y + r[place] + 22) << " L" << N(x + 10) << " "
          << N(y + r[place] + 30) << " Z\" fill=\"" << ribbon[place] << "\"/>";
        o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"" << N(r[place]) << "\" fill=\""
          << ribbon[place] << "\" stroke=\"" << kGold << "\" stroke-width=\"3\"/>";
        o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"" << N(r[place] - 9) << "\" fill=\""
          << kCream << "\" stroke=\"" << kGold << "\" stroke-width=\"1.5\"/></g>";
        o << Text(x, y - r[place] * 0.35, place == 0 ? 12 : 10, kWoodDark, label[place]);
        o << SilksSquare(horse, x - 9, y - r[place] * 0.25, 18);
        // The name in two lines, one word each: on one line the longer names
        // run past the disc onto the ring.
        const std::string name = kRaceHorseNames[horse];
        const size_t space = name.find(' ');
        const double size = place == 0 ? 10 : 8.5, line = y + r[place] * 0.4;
        o << Text(x, line, size, kCharcoal, name.substr(0, space));
        if (space != std::string::npos)
            o << Text(x, line + size * 1.1, size, kCharcoal, name.substr(space + 1));
    }
    o << "</svg>\n";
    Picture p;
    p.number = PIC_BANNER_FIRST + place;
    p.archive = kArchive;
    p.trim = false;
    p.svgs["banner.svg"] = o.str();
    for (int cel = 0; cel < kHorses; ++cel) {
        Cel c{"banner.svg", cel * w, 0, w, h};
        c.hasOrigin = true;
        c.originX = -int(cx[place] - w / 2.0);
        c.originY = -int(cy[place] - r[place] - 4);
        p.cels.push_back(c);
    }
    return p;
}

// The garland of lights over the results (the view stands at 0, -140).
Picture WinnersCircle() {
    constexpr int kCels = 8;
    Picture p;
    p.number = PIC_WINNERS_CIRCLE;
    p.archive = kArchive;
    p.trim = false;
    p.originY = -140;
    for (int c = 0; c < kCels; ++c) {
        std::ostringstream o;
        o << SvgOpen(640, 64);
        o << "<path d=\"M20 30 C160 -2 480 -2 620 30\" fill=\"none\" stroke=\"" << kFeltShade
          << "\" stroke-width=\"9\" stroke-linecap=\"round\"/>";
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0, x = 20 + 600 * t;
            const double y = 30 - 4 * 24 * t * (1 - t);
            const char* const bulbs[3] = {kChipRed, kGlow, kChipSky};
            o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"4\" fill=\""
              << ((i + c) % 3 == 0 ? kGlow : bulbs[(i + c) % 3]) << "\" stroke=\"" << kBrassDark
              << "\" stroke-width=\"0.8\"/>";
        }
        o << "</svg>\n";
        const std::string name = "circle" + std::to_string(c) + ".svg";
        p.svgs[name] = o.str();
        p.cels.push_back({name});
    }
    return p;
}

// A horseshoe wreathed in laurel, either side of the title.
Picture Decoration(int side) {
    std::ostringstream o;
    o << SvgOpen(104, 96) << "<defs>" << DropShadow("ds", 1.5) << "</defs><g filter=\"url(#ds)\">";
    for (int i = 0; i < 9; ++i) {
        const double a = kPi * (0.15 + 0.7 * i / 8.0);
        o << "<ellipse cx=\"" << N(52 - 40 * std::cos(a)) << "\" cy=\"" << N(50 + 36 * std::sin(a))
          << "\" rx=\"7\" ry=\"3.2\" fill=\"" << kChipGreen << "\" transform=\"rotate("
          << N(a * 180 / kPi + 90) << " " << N(52 - 40 * std::cos(a)) << " " << N(50 + 36 * std::sin(a))
          << ")\"/>";
    }
    o << "<path d=\"M30 22 C22 52 30 78 52 80 C74 78 82 52 74 22\" fill=\"none\" stroke=\"" << kChromeDark
      << "\" stroke-width=\"11\" stroke-linecap=\"round\"/>";
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0, x = side == 0 ? 30 + 44 * t : 74 - 44 * t;
        o << "<circle cx=\"" << N(x) << "\" cy=\"" << N(22 + 58 * std::sin(kPi * t)) << "\" r=\"1.6\" fill=\""
          << kChromeEdge << "\"/>";
    }
    o << "</g></svg>\n";
    return OneSvg(PIC_DECORATION_LEFT + side, "shoe.svg", o.str());
}

// The start and clear buttons stand right of the casino's strip along the
// screen's foot: the clear button drawn 49 right of its view, the start
// button 25 right of its own.
Picture StartButton() {
    Picture p = shellart::PushButtonPicture(PIC_START_BUTTON, kArchive, "start.svg", 125, 32, false,
                                            "Start the Race", 13);
    p.originX = -25;
    return p;
}

Picture ClearButton() {
    Picture p =
        shellart::PushButtonPicture(PIC_CLEAR_BUTTON, kArchive, "clear.svg", 96, 32, false, "Clear Bets", 13);
    p.originX = -49;
    return p;
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all = {
        OneSvg(PIC_ODDS_BOARD, "odds.svg", OddsBoardScene()),
        OneSvg(PIC_TRACK_START, "start.svg", TrackScene(300, {420}, "The start")),
        OneSvg(PIC_TRACK_MIDDLE, "middle.svg", TrackScene(40, {200, 520}, "The back stretch")),
        OneSvg(PIC_TRACK_HOME, "home.svg", HomeStretchScene()),
        OneSvg(PIC_PHOTO, "photo.svg", PhotoScene()),
        OneSvg(PIC_RESULTS, "results.svg", ResultsScene()),
        OneSvg(PIC_OVERLAY_START, "start.svg", NearRail(StartGateFront())),
        OneSvg(PIC_OVERLAY_MIDDLE, "middle.svg", NearRail("")),
        OneSvg(PIC_OVERLAY_HOME, "home.svg", NearRail(FinishPost(kFinishX, 1))),
        OneSvg(PIC_OVERLAY_PHOTO, "photo.svg", PhotoOverlay()),
        OneSvg(PIC_BACKDROP, "backdrop.svg", Backdrop()),
        Tags(),
        Tokens(),
        Warning(),
        BettingLoop(),
        BetBox(),
        KindButton(PIC_WIN_BUTTON, "WIN"),
        KindButton(PIC_PLACE_BUTTON, "PLACE"),
        KindButton(PIC_SHOW_BUTTON, "SHOW"),
        StartButton(),
        ClearButton(),
        shellart::PushButtonPicture(PIC_PHOTO_BUTTON, kArchive, "photo.svg", 130, 32, false, "See the Result",
                                    13),
        shellart::PushButtonPicture(PIC_LEAVE_BUTTON, kArchive, "leave.svg", 130, 32, false,
                                    "Leave the Track", 13),
        shellart::PushButtonPicture(PIC_AGAIN_BUTTON, kArchive, "again.svg", 190, 32, false,
                                    "Bet on the Next Race", 13),
        ResultHorses(),
        Banner(0),
        Banner(1),
        Banner(2),
        WinnersCircle(),
        Decoration(0),
        Decoration(1),
    };
    for (int h = 0; h < kHorses; ++h)
        for (int section = 0; section < 4; ++section)
            all.push_back(RacePicture(h, section));
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const RACE_ART_RULES = "race art rules 2";

bool RunRaceArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "raceart", "race art", RACE_ART_RULES);
}

Registrar raceart("race art", 24, &RunRaceArt);

} // namespace
} // namespace mkdata::raceart
