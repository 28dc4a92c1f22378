// The blackjack table's pictures, made from templates: the table's printing
// with the dealer behind it, the shoe and the discard tray; the invisible
// betting circles; the card sets of the four seats and the dealer and the
// doubled hand's sideways card; the chips in the seats' colours; the dealer's
// arm frame by frame (reaching for the shoe, pitching a card to each place,
// the cut card, back to rest); the result badges; the action dialog, the
// coach's highlights and the strategy charts with their cell marker.
#include "tools/mkdata/BlackjackArt.h"
#include "games/blackjack/BlackjackTableLayout.h"

#include "data/DataIds.h"
#include "tools/mkdata/CasinoArt.h"
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/ShellArt.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace mkdata::blackjackart {

using shellart::Cel;
using shellart::N;
using shellart::Picture;
using shellart::SvgOpen;
using svg::Text;
using namespace palette;

namespace {

const char* const kArchive = mkdata::MAIN_ARCHIVE;
const double kPi = 3.14159265358979;

// ---------------------------------------------------------------- where things are

// The dealer's shoulder that deals, his hand at rest, and a point over the
// table the hand comes back to between cards.
const Point kShoulder = kDealingArm.shoulder;
const Point kRest{378, 63};
const Point kNeutral{352, 82};
// The shoe's mouth, and where the cut card lies on the table.
const Point kShoe{392, 50};
const Point kCutCardPlace{420, 86};
// The middle of the first card of each place (seats 0-3, the dealer).
const Point kTargets[5] = {{409, 269}, {217, 269}, {540, 207}, {82, 207}, {304, 103}};
// The betting circles, by seat.
const Point kCircles[4] = {{363, 296}, {203, 297}, {495, 226}, {70, 225}};
constexpr double kUpperArm = kDealingArm.upper, kForearm = kDealingArm.fore;

// The small card of the table: the shell's card scaled.
constexpr double kCardScale = 0.695;
constexpr int kCardW = 50, kCardH = 67, kCardPad = 5;

} // namespace

Picture Frames(int number, const std::vector<std::string>& cels) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = true;
    for (size_t i = 0; i < cels.size(); ++i) {
        const std::string file = "c" + std::to_string(i) + ".svg";
        p.svgs[file] = SvgOpen(640, 480) + cels[i] + "</svg>\n";
        p.cels.push_back({file});
    }
    return p;
}

Point Lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

double Ease(double t) {
    return 0.5 - 0.5 * std::cos(kPi * std::clamp(t, 0.0, 1.0));
}

namespace {

// How far the hand goes towards a place before it lets the card slide.
Point PitchPoint(Point target) {
    const double dx = target.x - kShoulder.x, dy = target.y - kShoulder.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double reach = std::min(d, kUpperArm + kForearm - 6);
    return {kShoulder.x + dx / d * reach, kShoulder.y + dy / d * reach};
}

} // namespace

// ---------------------------------------------------------------- the dealer's arm

Point Elbow(const ArmRig& arm, Point hand) {
    const Point s = arm.shoulder;
    const double dx = hand.x - s.x, dy = hand.y - s.y;
    double d = std::sqrt(dx * dx + dy * dy);
    d = std::clamp(d, 4.0, arm.upper + arm.fore - 0.5);
    const double a = std::atan2(dy, dx);
    const double c = (arm.upper * arm.upper + d * d - arm.fore * arm.fore) / (2 * arm.upper * d);
    double alpha = std::acos(std::clamp(c, -1.0, 1.0));
    double upper = arm.upper;
    if (arm.maxBend > 0 && alpha > arm.maxBend * kPi / 180) {
        alpha = arm.maxBend * kPi / 180;
        upper = d / 2 / std::cos(alpha);
    }
    const Point e1{s.x + upper * std::cos(a - alpha), s.y + upper * std::sin(a - alpha)};
    const Point e2{s.x + upper * std::cos(a + alpha), s.y + upper * std::sin(a + alpha)};
    if (arm.bend < 0) return e1.x < e2.x ? e1 : e2;
    if (arm.bend > 0) return e1.x > e2.x ? e1 : e2;
    return e1.y > e2.y ? e1 : e2;
}

std::string Sleeve(const ArmRig& arm, Point hand) {
    const Point kShoulder = arm.shoulder;
    const Point e = Elbow(arm, hand);
    std::ostringstream o;
    auto seg = [&](Point a, Point b, double w, const char* colour) {
        o << "<path d=\"M" << N(a.x) << " " << N(a.y) << " L" << N(b.x) << " " << N(b.y) << "\" stroke=\""
          << colour << "\" stroke-width=\"" << N(w) << "\" stroke-linecap=\"round\" fill=\"none\"/>";
    };
    seg(kShoulder, e, 13.5, kSleeveShadow);
    seg(e, hand, 11.5, kSleeveShadow);
    seg(kShoulder, e, 12, kCream);
    seg(e, hand, 10, kCream);
    // A fold at the elbow and the garter on the upper arm.
    o << "<circle cx=\"" << N(e.x) << "\" cy=\"" << N(e.y) << "\" r=\"3\" fill=\"" << kSleeveFold << "\"/>";
    const Point g = Lerp(kShoulder, e, 0.45);
    o << "<circle cx=\"" << N(g.x) << "\" cy=\"" << N(g.y) << "\" r=\"5.6\" fill=\"none\" stroke=\""
      << kChipRedEdge
      << "\" "
         "stroke-width=\"2\"/>";
    const Point cuff = Lerp(e, hand, 0.82);
    seg(cuff, Lerp(e, hand, 0.9), 11, kCharcoal);
    return o.str();
}

std::string HeldCard(Point c, double angle, double scale) {
    std::ostringstream o;
    o << "<g transform=\"translate(" << N(c.x) << " " << N(c.y) << ") rotate(" << N(angle) << ") scale("
      << N(scale) << ")\">";
    o << "<rect x=\"-13\" y=\"-17\" width=\"26\" height=\"34\" rx=\"3\" fill=\"" << kBlack
      << "\" opacity=\"0.35\" "
         "transform=\"translate(1.5 1.5)\"/>";
    o << "<rect x=\"-13\" y=\"-17\" width=\"26\" height=\"34\" rx=\"3\" fill=\"" << kCream << "\" stroke=\""
      << kCardOutline
      << "\" "
         "stroke-width=\"0.6\"/>";
    o << "<rect x=\"-10.5\" y=\"-14.5\" width=\"21\" height=\"29\" rx=\"1.5\" fill=\"" << kChipRedEdge
      << "\"/>";
    o << "<path d=\"M-10.5 -14.5 L10.5 14.5 M10.5 -14.5 L-10.5 14.5\" stroke=\"" << kChipRed
      << "\" "
         "stroke-width=\"1\"/>";
    o << "<ellipse cx=\"0\" cy=\"0\" rx=\"5\" ry=\"6.5\" fill=\"" << kGold << "\"/>";
    o << "</g>";
    return o.str();
}

std::string Hand(const ArmRig& arm, Point hand, bool card, bool cutCard) {
    const Point e = Elbow(arm, hand);
    const double angle = std::atan2(hand.y - e.y, hand.x - e.x) * 180 / kPi;
    std::ostringstream o;
    if (card) o << HeldCard(Lerp(e, hand, 1.25), angle + 90, 0.8);
    if (cutCard) {
        const Point c = Lerp(e, hand, 1.2);
        o << "<g transform=\"translate(" << N(c.x) << " " << N(c.y) << ") rotate(" << N(angle + 90) << ")\">"
          << "<rect x=\"-10\" y=\"-15\" width=\"20\" height=\"30\" rx=\"1.5\" fill=\"" << kCutCard
          << "\" "
             "stroke=\""
          << kGoldDark
          << "\" "
             "stroke-width=\"0.7\"/></g>";
    }
    o << "<g transform=\"translate(" << N(hand.x) << " " << N(hand.y) << ") rotate(" << N(angle) << ")\">";
    o << "<ellipse cx=\"3\" cy=\"0\" rx=\"7.5\" ry=\"5.8\" fill=\"" << kHandShade << "\"/>";
    o << "<ellipse cx=\"3\" cy=\"-0.4\" rx=\"6.8\" ry=\"5.1\" fill=\"" << kHand << "\"/>";
    // Fingers over the card, the thumb beneath.
    o << "<path d=\"M7 -4 Q12 -3 12.5 0 Q12 3 7 4\" fill=\"" << kHand << "\" stroke=\"" << kHandShade
      << "\" "
         "stroke-width=\"0.7\"/>";
    o << "<path d=\"M1 4.5 Q5 8 9 6\" fill=\"none\" stroke=\"" << kHandShade
      << "\" stroke-width=\"1.6\" "
         "stroke-linecap=\"round\"/>";
    o << "</g>";
    return o.str();
}

namespace {

// A path of the hand: `cels` points from a to b, eased.
std::vector<Point> Path(Point a, Point b, int cels) {
    std::vector<Point> out;
    for (int i = 0; i < cels; ++i)
        out.push_back(Lerp(a, b, Ease(cels == 1 ? 1.0 : double(i) / (cels - 1))));
    return out;
}

// Two layers for a movement: the sleeve behind, the hand in front.
void ArmPictures(int back, int front, const std::vector<Point>& path, std::vector<Picture>* out) {
    std::vector<std::string> b, f;
    for (Point p : path) {
        b.push_back(Sleeve(kDealingArm, p));
        f.push_back(Hand(kDealingArm, p, false, false));
    }
    out->push_back(Frames(back, b));
    out->push_back(Frames(front, f));
}

// The carry to a place: the card in hand to the pitch point, then sliding
// alone to its place; at the card frame it is gone (the table shows it).
void CarryPictures(std::vector<Picture>* out) {
    const int kFrontPictures[5] = {5032, 5033, 5031, 5034, 5035};
    std::vector<std::string> sleeves;
    // The sleeve is the same for every place: to the front, then back to the neutral point.
    const Point towards{360, 140};
    const Point pitch = PitchPoint(towards);
    for (int cel = 0; cel < 7; ++cel) {
        const Point hand =
            cel <= 2 ? Lerp(kShoe, pitch, Ease(cel / 2.0)) : Lerp(pitch, kNeutral, Ease((cel - 2) / 4.0));
        sleeves.push_back(Sleeve(kDealingArm, hand));
    }
    out->push_back(Frames(5030, sleeves));
    for (int target = 0; target < 5; ++target) {
        const int cardFrame = target <= 2 ? 6 : 5;
        const Point t = kTargets[target];
        std::vector<std::string> cels;
        for (int cel = 0; cel < 7; ++cel) {
            const Point hand =
                cel <= 2 ? Lerp(kShoe, pitch, Ease(cel / 2.0)) : Lerp(pitch, kNeutral, Ease((cel - 2) / 4.0));
            std::string s;
            if (cel <= 2) {
                s = Hand(kDealingArm, hand, true, false);
            } else {
                s = Hand(kDealingArm, hand, false, false);
                if (cel < cardFrame) {
                    // Sliding: from the pitch point to the place, growing to the card's size on the felt.
                    const double k = double(cel - 2) / (cardFrame - 2);
                    const Point c = Lerp(PitchPoint(t), t, Ease(k));
                    s = HeldCard(c, 90 * (1 - k) * (t.x < kShoulder.x ? -0.3 : 0.3), 0.8 + 0.9 * k) + s;
                }
            }
            cels.push_back(s);
        }
        out->push_back(Frames(kFrontPictures[target], cels));
    }
}

// The cut card: drawn from the shoe and laid beside it.
void CutCardPictures(std::vector<Picture>* out) {
    std::vector<std::string> b, f;
    for (int cel = 0; cel < 8; ++cel) {
        const Point hand =
            cel < 2 ? Lerp(kNeutral, kShoe, Ease(cel)) : Lerp(kShoe, kCutCardPlace, Ease((cel - 2) / 5.0));
        b.push_back(Sleeve(kDealingArm, hand));
        f.push_back(Hand(kDealingArm, hand, false, cel >= 2 && cel < 7));
    }
    out->push_back(Frames(5038, b));
    out->push_back(Frames(5039, f));
}

// ---------------------------------------------------------------- the table's printing and the dealer

std::string Shoe() {
    std::ostringstream o;
    o << "<g>";
    o << "<path d=\"M402 34 L452 30 L456 62 L404 64 Z\" fill=\"" << kBlack
      << "\" opacity=\"0.35\" "
         "transform=\"translate(2 2)\"/>";
    o << "<path d=\"M402 34 L452 30 L456 62 L404 64 Z\" fill=\"" << kWoodDark << "\" stroke=\"" << kWoodEdge
      << "\" "
         "stroke-width=\"1\"/>";
    o << "<path d=\"M402 34 L452 30 L452 38 L403 42 Z\" fill=\"" << kWoodHighlight << "\"/>";
    // The cards inside, seen at the slanted mouth.
    o << "<path d=\"M404 42 L412 41 L414 60 L405 61 Z\" fill=\"" << kCream << "\" stroke=\"" << kCardOutline
      << "\" "
         "stroke-width=\"0.5\"/>";
    o << "<path d=\"M405 44 L411 43 L412 58 L406 59 Z\" fill=\"" << kChipRedEdge << "\"/>";
    o << "<rect x=\"420\" y=\"44\" width=\"28\" height=\"10\" rx=\"2\" fill=\"" << kGold
      << "\" opacity=\"0.85\"/>";
    o << "<text x=\"434\" y=\"52\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"7\" "
         "text-anchor=\"middle\" fill=\""
      << kWoodDark << "\">SHOE</text>";
    o << "</g>";
    return o.str();
}

std::string DiscardTray() {
    std::ostringstream o;
    o << "<path d=\"M186 36 L232 36 L234 62 L184 62 Z\" fill=\"" << kBlack
      << "\" opacity=\"0.3\" "
         "transform=\"translate(2 2)\"/>";
    o << "<path d=\"M186 36 L232 36 L234 62 L184 62 Z\" fill=\"" << kWoodDark << "\" stroke=\"" << kWoodEdge
      << "\" "
         "stroke-width=\"1\"/>";
    o << "<path d=\"M189 40 L229 40 L230 59 L188 59 Z\" fill=\"" << kWoodDeep << "\"/>";
    for (int i = 0; i < 5; ++i)
        o << "<rect x=\"" << 192 + i * 0.6 << "\" y=\"" << 52 - i * 2.2
          << "\" width=\"34\" height=\"5\" rx=\"1\" fill=\"" << kCream << "\" stroke=\"" << kCardOutline
          << "\" "
             "stroke-width=\"0.5\"/>";
    return o.str();
}

} // namespace

std::string ChipRack() {
    static const char* colours[] = {kChipIvory, kChipRed,    kChipBlue,   kChipGreen,
                                    kCharcoal,  kChipPurple, kChipYellow, kChipOrange};
    std::ostringstream o;
    o << "<rect x=\"250\" y=\"50\" width=\"140\" height=\"14\" rx=\"2\" fill=\"" << kBlack
      << "\" opacity=\"0.35\" "
         "transform=\"translate(2 2)\"/>";
    o << "<rect x=\"250\" y=\"50\" width=\"140\" height=\"14\" rx=\"2\" fill=\"" << kWoodDark
      << "\" "
         "stroke=\""
      << kWoodEdge << "\"/>";
    for (int i = 0; i < 8; ++i) {
        const double x = 254 + i * 16.8;
        o << "<rect x=\"" << N(x) << "\" y=\"52.5\" width=\"15\" height=\"9\" rx=\"4.5\" fill=\""
          << colours[i] << "\" stroke=\"" << kBlack << "\" stroke-opacity=\"0.4\" stroke-width=\"0.5\"/>";
        for (int k = 1; k < 4; ++k)
            o << "<line x1=\"" << N(x + k * 3.75) << "\" y1=\"53\" x2=\"" << N(x + k * 3.75)
              << "\" y2=\"61\" stroke=\"" << kBlack << "\" stroke-opacity=\"0.25\" stroke-width=\"0.5\"/>";
    }
    return o.str();
}

std::string DealerBody() {
    std::ostringstream o;
    o << "<defs><radialGradient id=\"skin\" cx=\"0.45\" cy=\"0.4\" r=\"0.7\"><stop offset=\"0\" "
         "stop-color=\""
      << kFaceLight << "\"/><stop offset=\"1\" stop-color=\"" << kFaceShade << "\"/></radialGradient></defs>";
    // Shoulders and torso.
    o << "<path d=\"M288 64 L290 50 Q292 42 304 40 L336 40 Q348 42 350 50 L352 64 Z\" fill=\"" << kCream
      << "\" "
         "stroke=\""
      << kSleeveShadow << "\" stroke-width=\"1\"/>";
    o << "<path d=\"M298 64 L300 46 Q306 42 314 41 L320 58 L326 41 Q334 42 340 46 L342 64 Z\" "
         "fill=\""
      << kCharcoal << "\"/>";
    o << "<path d=\"M314 41 L320 58 L326 41 Z\" fill=\"" << kCream << "\"/>";
    o << "<path d=\"M313 42 L320 45 L327 42 L327 48 L320 45.5 L313 48 Z\" fill=\"" << kChipRedEdge << "\"/>";
    for (int i = 0; i < 2; ++i)
        o << "<circle cx=\"320\" cy=\"" << 52 + i * 5 << "\" r=\"0.9\" fill=\"" << kGold << "\"/>";
    // Neck and head.
    o << "<rect x=\"314\" y=\"32\" width=\"12\" height=\"10\" fill=\"" << kFaceShade << "\"/>";
    o << "<ellipse cx=\"320\" cy=\"21\" rx=\"12.5\" ry=\"15\" fill=\"url(#skin)\" stroke=\"" << kFaceLine
      << "\" "
         "stroke-width=\"0.8\"/>";
    o << "<path d=\"M307.5 19 Q308 5 320 5 Q333 5 332.5 19 Q330 11 320 11 Q311 11 307.5 19 Z\" "
         "fill=\""
      << kHair << "\"/>";
    o << "<ellipse cx=\"315.5\" cy=\"21\" rx=\"1.4\" ry=\"1.1\" fill=\"" << kEyes << "\"/>";
    o << "<ellipse cx=\"324.5\" cy=\"21\" rx=\"1.4\" ry=\"1.1\" fill=\"" << kEyes << "\"/>";
    o << "<path d=\"M313 17.5 L318 17 M322 17 L327 17.5\" stroke=\"" << kHair << "\" stroke-width=\"1\"/>";
    o << "<path d=\"M320 22 L319 27 L321 27\" fill=\"none\" stroke=\"" << kFaceLine
      << "\" stroke-width=\"0.8\"/>";
    o << "<path d=\"M315.5 30 Q320 32.5 324.5 30\" fill=\"none\" stroke=\"" << kMouth
      << "\" stroke-width=\"1\"/>";
    o << "<ellipse cx=\"307.5\" cy=\"22\" rx=\"1.8\" ry=\"3\" fill=\"" << kFaceShade << "\"/>";
    o << "<ellipse cx=\"332.5\" cy=\"22\" rx=\"1.8\" ry=\"3\" fill=\"" << kFaceShade << "\"/>";
    return o.str();
}

namespace {

// The dealer behind the table: his other hand resting on the edge and the
// dealing hand at rest.
std::string Dealer() {
    std::ostringstream o;
    o << DealerBody();
    // His left arm (screen left) resting, the dealing arm at rest.
    o << "<path d=\"M296 47 Q284 54 282 62\" stroke=\"" << kSleeveShadow
      << "\" stroke-width=\"12\" stroke-linecap=\"round\" "
         "fill=\"none\"/>";
    o << "<path d=\"M296 47 Q284 54 282 62\" stroke=\"" << kCream
      << "\" stroke-width=\"10.5\" "
         "stroke-linecap=\"round\" "
         "fill=\"none\"/>";
    o << "<ellipse cx=\"283\" cy=\"65\" rx=\"7\" ry=\"4.5\" fill=\"" << kHand << "\" stroke=\"" << kHandShade
      << "\" "
         "stroke-width=\"0.7\"/>";
    o << Sleeve(kDealingArm, kRest) << Hand(kDealingArm, kRest, false, false);
    return o.str();
}

} // namespace

// The renderer has no text on a path.
std::string ArcText(double cx, double cy, double r, double middleDeg, const char* text, double size,
                    const char* colour, bool bold) {
    const std::string t = text;
    // Rough advances of the serif face, in ems.
    auto width = [&](char c) {
        const double em = c == ' '               ? 0.32
                          : c >= 'A' && c <= 'Z' ? (c == 'I' || c == 'J'   ? 0.45
                                                    : c == 'M' || c == 'W' ? 0.9
                                                                           : 0.72)
                          : c >= '0' && c <= '9' ? 0.62
                          : c == 'i' || c == 'l' ? 0.3
                          : c == 'm' || c == 'w' ? 0.82
                                                 : 0.55;
        return em * size * (bold ? 1.05 : 1.0);
    };
    double total = 0;
    for (char c : t)
        total += width(c);
    std::ostringstream o;
    double along = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const double w = width(t[i]);
        along += w;
        if (t[i] == ' ') continue;
        // Left to right along the bottom of the circle is from the larger angle to the smaller.
        const double a = middleDeg * kPi / 180 + (total / 2 - (along - w / 2)) / r;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        const double turn = (a - kPi / 2) * 180 / kPi;
        o << "<text x=\"0\" y=\"0\" transform=\"translate(" << N(x) << " " << N(y) << ") rotate(" << N(turn)
          << ")\" font-family=\"DejaVu Serif\"" << (bold ? " font-weight=\"bold\"" : "") << " font-size=\""
          << N(size) << "\" text-anchor=\"middle\" fill=\"" << colour << "\">" << t[i] << "</text>";
    }
    return o.str();
}

namespace {

// The table's printing with the dealer's rule in two lines.
std::string LayoutSvg(const char* ruleFirst, const char* ruleSecond) {
    std::ostringstream o;
    o << SvgOpen(640, 480);
    // The table's legend between the front seats, where no seat's hands reach
    // however far it splits: the pay along a gentle arc, a gold rule, the rules.
    {
        using namespace bjlayout;
        const double mid = kLegendMiddle;
        o << "<g opacity=\"0.9\">"
          << ArcText(mid, kPaysBaseline - 420, 420, 90, "BLACKJACK PAYS 3 TO 2", 9, kGoldLight, true)
          << "<path d=\"M" << kLegend.left + 12 << " " << kPaysBaseline + 3 << " Q" << N(mid) << " "
          << kPaysBaseline + 7 << " " << kLegend.right - 12 << " " << kPaysBaseline + 3
          << "\" fill=\"none\" stroke=\"" << kGold << "\" stroke-width=\"0.8\"/>"
          << Text(mid, kRuleBaseline, 7.5, kCream, ruleFirst, "normal", "DejaVu Serif")
          << Text(mid, kRuleSecondBaseline, 7.5, kCream, ruleSecond, "normal", "DejaVu Serif")
          << Text(mid, kInsuranceBaseline, 7.5, kGoldLight, "INSURANCE PAYS 2 TO 1", "bold", "DejaVu Serif")
          << "</g>";
    }
    // The betting circles.
    for (const Point& c : kCircles) {
        o << "<ellipse cx=\"" << N(c.x) << "\" cy=\"" << N(c.y) << "\" rx=\"30\" ry=\"20\" fill=\"" << kWhite
          << "\" "
             "fill-opacity=\"0.06\" stroke=\""
          << kGoldLight << "\" stroke-width=\"1.6\"/>";
        o << "<ellipse cx=\"" << N(c.x) << "\" cy=\"" << N(c.y)
          << "\" rx=\"25\" ry=\"15.5\" fill=\"none\" "
             "stroke=\""
          << kGoldLight << "\" stroke-width=\"0.6\" opacity=\"0.7\"/>";
    }
    // The edge of the table on the dealer's side, the dealer, his tray, the shoe and the discards.
    o << Dealer();
    o << "<rect x=\"140\" y=\"62\" width=\"360\" height=\"4\" rx=\"2\" fill=\"" << kWoodDark
      << "\" opacity=\"0.85\"/>";
    o << "<g transform=\"translate(250 0) scale(0.9 1) translate(-250 0)\">" << ChipRack() << "</g>";
    o << "<g transform=\"translate(-14 0)\">" << Shoe() << "</g>" << DiscardTray();
    // The floor of the chip rack's tray, under the strip.
    o << "<rect x=\"400\" y=\"450\" width=\"240\" height=\"30\" fill=\"" << kWoodDeep << "\"/>";
    o << "<rect x=\"400\" y=\"450\" width=\"240\" height=\"3\" fill=\"" << kBlack << "\" opacity=\"0.4\"/>";
    o << "</svg>\n";
    return o.str();
}

// Cel 0: the dealer stands on every 17; cel 1: he hits a soft 17.
Picture Layout() {
    Picture p;
    p.number = 5000;
    p.archive = kArchive;
    p.trim = false;
    p.svgs["layout.svg"] = LayoutSvg("Dealer draws to 16", "and stands on all 17s");
    p.svgs["layout-soft17.svg"] = LayoutSvg("Dealer draws to 16", "and hits soft 17s");
    p.cels.push_back({"layout.svg"});
    p.cels.push_back({"layout-soft17.svg"});
    return p;
}

// Cels 1, 2, 0, 3 are the circles of seats 0-3, each at its place on the screen.
Picture Circles() {
    const int kSeatOfCel[4] = {2, 0, 1, 3};
    std::vector<std::string> cels;
    for (int cel = 0; cel < 4; ++cel) {
        const Point c = kCircles[kSeatOfCel[cel]];
        std::ostringstream o;
        o << "<ellipse cx=\"" << N(c.x) << "\" cy=\"" << N(c.y) << "\" rx=\"31\" ry=\"21\" fill=\"" << kWhite
          << "\"/>";
        cels.push_back(o.str());
    }
    return Frames(5006, cels);
}

// The cut card standing in the shoe, and lying on the table.
Picture CutCardAtShoe() {
    return Frames(5025, {(std::string("<path d=\"M386 40 L393 39.5 L395 58 L387.5 58.5 Z\" fill=\"") +
                          kCutCard + "\" stroke=\"" + kGoldDark + "\" " + "stroke-width=\"0.7\"/>")});
}

Picture CutCardOnTable() {
    std::ostringstream o;
    o << "<rect x=\"" << N(kCutCardPlace.x - 15) << "\" y=\"" << N(kCutCardPlace.y - 6)
      << "\" width=\"30\" height=\"12\" rx=\"1.5\" fill=\"" << kBlack
      << "\" opacity=\"0.35\" transform=\"translate(1.5 "
         "1.5)\"/>";
    o << "<rect x=\"" << N(kCutCardPlace.x - 15) << "\" y=\"" << N(kCutCardPlace.y - 6)
      << "\" width=\"30\" height=\"12\" rx=\"1.5\" fill=\"" << kCutCard << "\" stroke=\"" << kGoldDark
      << "\" "
         "stroke-width=\"0.7\"/>";
    return Frames(5041, {o.str()});
}

// ---------------------------------------------------------------- cards

// 54 cels: spades, clubs, diamonds, hearts, ace first; cel 52 blank, 53 the back.
Picture CardSet(int number, int back, bool sideways) {
    return casinoart::TableCards(number, kArchive, {kCardScale, kCardW, kCardH, kCardPad}, back, sideways);
}

// ---------------------------------------------------------------- badges, dialogs, highlights, charts

} // namespace

std::string DialogFace(int w, int h, int band) {
    std::ostringstream o;
    o << "<defs>" << svg::VerticalGradient("band", {{"0", kNavyLight}, {"1", kNavy}}) << "</defs>";
    o << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" fill=\"" << kDialogFace
      << "\"/>";
    o << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << band << "\" fill=\"url(#band)\"/>";
    o << "<rect x=\"0\" y=\"" << band - 2 << "\" width=\"" << w << "\" height=\"1\" fill=\"" << kGold
      << "\"/>";
    o << "<rect x=\"0\" y=\"" << band - 1 << "\" width=\"" << w << "\" height=\"1\" fill=\"" << kGoldDark
      << "\"/>";
    o << "<rect x=\"1\" y=\"" << band << "\" width=\"" << w - 2 << "\" height=\"1\" fill=\"" << kWhite
      << "\"/>";
    o << "<rect x=\"1\" y=\"" << band << "\" width=\"1\" height=\"" << h - band - 1 << "\" fill=\"" << kWhite
      << "\"/>";
    o << "<rect x=\"" << w - 2 << "\" y=\"" << band << "\" width=\"1\" height=\"" << h - band - 1
      << "\" fill=\"" << kGroupFrameDark << "\"/>";
    o << "<rect x=\"1\" y=\"" << h - 2 << "\" width=\"" << w - 2 << "\" height=\"1\" fill=\""
      << kGroupFrameDark << "\"/>";
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"" << w - 1 << "\" height=\"" << h - 1
      << "\" fill=\"none\" stroke=\"" << kNavyDeep << "\" stroke-width=\"1\"/>";
    return o.str();
}

Picture OneCel(int number, const std::string& svg, bool trim, int ox, int oy) {
    Picture p;
    p.number = number;
    p.archive = kArchive;
    p.trim = trim;
    p.originX = ox;
    p.originY = oy;
    p.svgs["pic.svg"] = svg;
    p.cels.push_back({"pic.svg"});
    return p;
}

namespace {

Picture ActionDialog() {
    const int w = 148, h = 186;
    std::ostringstream o;
    o << SvgOpen(w, h) << DialogFace(w, h, 24);
    // Etched lines between the plays and the way out.
    o << "<rect x=\"10\" y=\"149\" width=\"128\" height=\"1\" fill=\"" << kEtchDark << "\"/>";
    o << "<rect x=\"10\" y=\"150\" width=\"128\" height=\"1\" fill=\"" << kWhite << "\"/>";
    o << "</svg>\n";
    return OneCel(PIC_BLACKJACK_ACTION_DIALOG, o.str(), false);
}

// The card-count window: wide enough for its longest line.
Picture CountWindow() {
    std::ostringstream o;
    using namespace bjlayout;
    o << SvgOpen(kCountWindowWidth, kCountWindowHeight)
      << DialogFace(kCountWindowWidth, kCountWindowHeight, 24) << "</svg>\n";
    return OneCel(PIC_BLACKJACK_COUNT_WINDOW, o.str(), false);
}

// A gold glow round a button of w x h, placed at the button's corner.
Picture Highlight(int number, int w, int h) {
    std::ostringstream o;
    o << SvgOpen(w + 8, h + 8)
      << "<defs><filter id=\"glow\" x=\"-20%\" y=\"-40%\" width=\"140%\" height=\"180%\">"
      << "<feGaussianBlur stdDeviation=\"1.5\"/></filter></defs>";
    o << "<rect x=\"2\" y=\"2\" width=\"" << w + 4 << "\" height=\"" << h + 4
      << "\" rx=\"6\" fill=\"none\" stroke=\"" << kGoldLight
      << "\" stroke-width=\"3\" filter=\"url(#glow)\"/>";
    o << "<rect x=\"2.5\" y=\"2.5\" width=\"" << w + 3 << "\" height=\"" << h + 3 << "\" rx=\"5.5\" fill=\""
      << kGoldLight << "\" fill-opacity=\"0.25\" stroke=\"" << kBrass << "\" stroke-width=\"1.5\"/>";
    o << "</svg>\n";
    return OneCel(number, o.str(), false, 4, 4);
}

Picture ChartMarker() {
    std::ostringstream o;
    o << SvgOpen(16, 20) << "<rect x=\"1\" y=\"1\" width=\"14\" height=\"18\" fill=\"none\" stroke=\""
      << kTextHighlight
      << "\" "
         "stroke-width=\"2\"/></svg>\n";
    return OneCel(PIC_BLACKJACK_CHART_MARKER, o.str(), false, 1, 1);
}

// The strategy: a letter per up card 2-10, ace.
struct ChartRow {
    const char* label;
    const char* plays;
};

Picture Chart(int number, const char* title, const std::vector<ChartRow>& rows) {
    const int left = 39, top = 60, cw = 14, ch = 18;
    const int w = left + 10 * cw + 4, h = top + int(rows.size()) * ch + 4;
    std::ostringstream o;
    o << SvgOpen(w, h);
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"" << w - 1 << "\" height=\"" << h - 1 << "\" fill=\"" << kCream
      << "\" stroke=\"" << kGoldDark << "\"/>";
    o << "<text x=\"" << w / 2
      << "\" y=\"20\" font-family=\"DejaVu Serif\" font-weight=\"bold\" font-size=\"12\" "
         "text-anchor=\"middle\" fill=\""
      << kNavy << "\">" << title << "</text>";
    o << "<text x=\"" << left + 5 * cw
      << "\" y=\"37\" font-family=\"DejaVu Sans\" font-size=\"9\" "
         "text-anchor=\"middle\" fill=\""
      << kSlate << "\">Dealer's up card</text>";
    static const char* kUp[10] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};
    for (int i = 0; i < 10; ++i)
        o << "<text x=\"" << N(left + i * cw + cw / 2.0) << "\" y=\"" << top - 4
          << "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"9\" text-anchor=\"middle\" "
             "fill=\""
          << kNavy << "\">" << kUp[i] << "</text>";
    for (size_t r = 0; r < rows.size(); ++r) {
        const int y = top + int(r) * ch;
        o << "<text x=\"" << left - 3 << "\" y=\"" << y + 12
          << "\" font-family=\"DejaVu Sans\" font-size=\"8.5\" text-anchor=\"end\" fill=\"" << kCharcoal
          << "\">" << rows[r].label << "</text>";
        for (int i = 0; i < 10; ++i) {
            const char play = rows[r].plays[i];
            const char* fill = play == 'S'   ? kChipYellow
                               : play == 'H' ? kWhite
                               : play == 'D' ? kChipSky
                               : play == 'P' ? kChartSplit
                                             : kChartSurrender;
            o << "<rect x=\"" << left + i * cw << "\" y=\"" << y << "\" width=\"" << cw << "\" height=\""
              << ch << "\" fill=\"" << fill << "\" stroke=\"" << kGroupFrameDark
              << "\" stroke-width=\"0.5\"/>";
            o << "<text x=\"" << N(left + i * cw + cw / 2.0) << "\" y=\"" << y + 12.5
              << "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"8.5\" "
                 "text-anchor=\"middle\" "
                 "fill=\""
              << kCharcoal << "\">" << play << "</text>";
        }
    }
    o << "</svg>\n";
    return OneCel(number, o.str(), false);
}

std::vector<Picture> Charts() {
    return {
        Chart(5043, "Soft doubles",
              {{"A,8 A,9", "SSSSSSSSSS"},
               {"A,6 A,7", "HDDDDHHHHH"},
               {"A,4 A,5", "HHDDDHHHHH"},
               {"A,2 A,3", "HHHDDHHHHH"}}),
        Chart(5044, "Hard totals",
              {{"17+", "SSSSSSSSSS"}, {"13-16", "SSSSSHHHHH"}, {"12", "HHSSSHHHHH"}, {"4-11", "HHHHHHHHHH"}}),
        Chart(5045, "Soft totals", {{"A,8 +", "SSSSSSSSSS"}, {"A,7", "SDDDDSSHHH"}}),
        Chart(5046, "Pairs",
              {{"A,A", "PPPPPPPPPP"},
               {"10,10", "SSSSSSSSSS"},
               {"9,9", "PPPPPSPPSS"},
               {"8,8", "PPPPPPPPPP"},
               {"7,7", "PPPPPPHHHH"},
               {"6,6", "PPPPPHHHHH"},
               {"5,5", "DDDDDDDDHH"},
               {"4,4", "HHHPPHHHHH"},
               {"3,3", "PPPPPPHHHH"},
               {"2,2", "PPPPPPHHHH"}}),
        Chart(5047, "Surrender",
              {{"17+", "SSSSSSSSSS"}, {"16", "SSSSSHHRRR"}, {"15", "SSSSSHHHRH"}, {"14", "SSSSSHHHHH"}}),
        Chart(5048, "Hard doubles",
              {{"12", "HHSSSHHHHH"},
               {"11", "DDDDDDDDDH"},
               {"10", "DDDDDDDDHH"},
               {"9", "HDDDDHHHHH"},
               {"8", "HHHHHHHHHH"}}),
    };
}

// The pointer at the table: a gold chip with the navy arrow.
Picture Cursor() {
    std::ostringstream o;
    o << SvgOpen(24, 24) << "<path d=\"M2 2 L2 18 L6.5 14 L9.5 21 L12.5 19.8 L9.6 13 L15.5 13 Z\" fill=\""
      << kGoldLight
      << "\" "
         "stroke=\""
      << kNavy
      << "\" "
         "stroke-width=\"1.4\" stroke-linejoin=\"round\"/></svg>\n";
    return OneCel(5005, o.str(), false, 2, 2);
}

// The seats' chips: the table's chips with a ring of the seat's colour.
Picture SeatChips(int number, const char* ring) {
    Picture p = casinoart::TableChips();
    p.number = number;
    std::string& svg = p.svgs["sheet.svg"];
    std::ostringstream rings;
    for (int cel = 0; cel < 51; ++cel)
        rings << "<ellipse cx=\"" << cel * 32 + 16
              << "\" cy=\"7.5\" rx=\"13.5\" ry=\"5\" fill=\"none\" stroke=\"" << ring
              << "\" stroke-width=\"1.1\"/>";
    svg.insert(svg.rfind("</svg>"), rings.str());
    return p;
}

std::vector<Picture> AllPictures() {
    std::vector<Picture> all = {Layout(),
                                Circles(),
                                Cursor(),
                                CutCardAtShoe(),
                                CutCardOnTable(),
                                ActionDialog(),
                                CountWindow(),
                                Highlight(PIC_BLACKJACK_ADVICE, 84, 24),
                                Highlight(PIC_BLACKJACK_ADVICE_WIDE, 130, 24),
                                ChartMarker()};
    // Seat 2's cards are 5001, seat 0's 5002, seat 1's 5003, seat 3's 5004, the dealer's 5007.
    const int kCardNumbers[5] = {5001, 5002, 5003, 5004, 5007};
    for (int i = 0; i < 5; ++i)
        all.push_back(CardSet(kCardNumbers[i], i == 4 ? 13 : i, false));
    all.push_back(CardSet(5008, 0, true));
    all.push_back(SeatChips(5010, kChipRed));
    all.push_back(SeatChips(5011, kChipBlue));
    all.push_back(SeatChips(5012, kChipGreen));
    ArmPictures(5026, 5027, Path(kRest, kShoe, 8), &all);
    ArmPictures(5028, 5029, Path(kNeutral, kShoe, 5), &all);
    ArmPictures(5036, 5037, Path(kNeutral, kRest, 6), &all);
    CarryPictures(&all);
    CutCardPictures(&all);
    for (Picture& p : Charts())
        all.push_back(std::move(p));
    return all;
}

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const BLACKJACK_ART_RULES = "blackjack art rules 7";

bool RunBlackjackArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "blackjackart", "blackjack art",
                                           BLACKJACK_ART_RULES);
}

Registrar blackjackart("blackjack art", 24, &RunBlackjackArt);

} // namespace

} // namespace mkdata::blackjackart
