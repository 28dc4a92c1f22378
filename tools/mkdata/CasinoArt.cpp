/*
 * Writes the casino's shared pictures as SVG text: chips in several sizes, the chip rack and its
 * arrows, the bottom strip, plaques, membership cards, the hall of fame, the wait token, table
 * cards and the arrow pointer. Small drawing functions return SVG fragments, and the picture
 * functions set those fragments side by side in one drawing and cut it into numbered cels.
 * Fragments name gradients and filters by id, so a picture function has to put the matching
 * definitions into the same SVG. AllPictures gathers the set that RunCasinoArt hands to the
 * picture builder, while the functions that take a picture number are there for other tables' art
 * to call.
 */
#include "tools/mkdata/CasinoArt.h"

#include "data/DataIds.h"
#include "tools/mkdata/Mkdata.h"
#include "tools/mkdata/art/Palette.h"
#include "tools/mkdata/art/Svg.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace mkdata::casinoart {

using shellart::N;
using shellart::SvgOpen;
using namespace palette;

// Cuts one drawing into count cels lying side by side in a single row, cel i starting at x = i *
// cellW. Nothing compares this with the drawing, so the caller must open an SVG at least count *
// cellW wide and cellH high. The origin is the point of a cel that falls on the view's position.
Picture Sheet(int number, const char* archive, const std::string& svg, int cellW, int cellH, int count,
              bool trim, int originX, int originY) {
    Picture p;
    p.number = number;
    p.archive = archive;
    p.trim = trim;
    p.originX = originX;
    p.originY = originY;
    // The cels refer to their drawing by this key, so the name here and the one in the loop below
    // must stay the same.
    p.svgs["sheet.svg"] = svg;
    for (int i = 0; i < count; ++i)
        p.cels.push_back({"sheet.svg", i * cellW, 0, cellW, cellH});
    return p;
}

namespace {

const char* const kArchive = mkdata::MAIN_ARCHIVE;
const double kPi = 3.14159265358979;

// The soft shadow of STYLE.md, for small things on the felt.
std::string BlurFilter(const char* id, double amount) {
    // The region reaches 30% past the shape on each side because a blur is cut off at the region's
    // edge. For a table chip's shadow, 10 pixels high, that gives 3 pixels, enough for three times
    // its deviation of 0.9. The id must be the one the drawing names in its url(#...).
    return "<filter id=\"" + std::string(id) + "\" x=\"-30%\" y=\"-30%\" width=\"160%\" height=\"160%\">" +
           "<feGaussianBlur stdDeviation=\"" + N(amount) + "\"/></filter>";
}

// Sheet for pictures of the main archive. PotChips and TableCards call Sheet directly because
// their callers choose the archive.
Picture SheetPicture(int number, const std::string& svg, int cellW, int cellH, int count, bool trim,
                     int originX, int originY) {
    return Sheet(number, kArchive, svg, cellW, cellH, count, trim, originX, originY);
}

// ---------------------------------------------------------------- chips on the felt

// A chip seen from the side of the table: a disc whose top face is an ellipse
// (rx, ry) centred at (cx, top) and whose edge is `thick` pixels high. The
// inserts on the edge and the rim turn with `turn` (0 to 1), so that chips of
// one value stacked together do not look printed alike.
std::string SideChip(const ChipStyle& c, double cx, double top, double rx, double ry, double thick,
                     double turn, bool label, const std::string& shadowFilter) {
    // The SVG around it must define the gradient "cyl" (kCylinder) and, unless shadowFilter is
    // empty, a filter of that name; an empty name leaves the shadow out. The parts are painted
    // from the back forwards: shadow, edge, edge inserts, top face, rim, centre, highlight,
    // outline.
    std::ostringstream o;
    const double bottom = top + thick;
    if (!shadowFilter.empty())
        o << "<ellipse cx=\"" << N(cx + 1.5) << "\" cy=\"" << N(bottom + 1.5) << "\" rx=\"" << N(rx)
          << "\" ry=\"" << N(ry) << "\" fill=\"" << kBlack << "\" opacity=\"0.45\" filter=\"url(#"
          << shadowFilter << ")\"/>";
    // The edge, shaded like a cylinder.
    const std::string edge = "M" + N(cx - rx) + " " + N(top) + " L" + N(cx - rx) + " " + N(bottom) + " A" +
                             N(rx) + " " + N(ry) + " 0 0 0 " + N(cx + rx) + " " + N(bottom) + " L" +
                             N(cx + rx) + " " + N(top) + " Z";
    // The edge path closes with a straight line across the middle of the top face, which stays
    // unseen only because the face is painted over it later.
    o << "<path d=\"" << edge << "\" fill=\"" << c.shade << "\"/>";
    // The same path again, now with the translucent gradient over the flat colour. One gradient
    // serves chips of any colour and position, since its offsets are fractions of the painted
    // shape's own width.
    o << "<path d=\"" << edge << "\" fill=\"url(#cyl)\"/>";
    // Inserts on the front half of the edge: four, 60 degrees apart.
    for (int k = -1; k < 4; ++k) {
        // Angles run along the front of the edge from 0 at the left through 90 degrees nearest the
        // viewer to 180 at the right. With turn 0 the middles are -45, 15, 75, 135 and 195
        // degrees, and the first and last fall outside and are dropped. With turn 2/3 the first
        // moves to -5 degrees and shows as a sliver at the left end.
        double mid = (turn * 60.0 + k * 60.0 + 15.0) * kPi / 180.0;
        // An insert reaches 0.16 radians (about 9 degrees) to either side of its middle and is
        // trimmed just short of the two ends of the edge. One lying wholly round the back ends up
        // with b below a, which the next line skips.
        double a = std::max(0.02, mid - 0.16), b = std::min(kPi - 0.02, mid + 0.16);
        if (b <= a) continue;
        // The minus sign makes angle 0 the left end, and the sine in y below pushes the middle of
        // the edge down towards the viewer. The same two functions serve the upper and lower
        // corners, with top or bottom as the base.
        auto x = [&](double phi) { return cx - rx * std::cos(phi); };
        auto y = [&](double phi, double base) { return base + ry * std::sin(phi); };
        o << "<path d=\"M" << N(x(a)) << " " << N(y(a, top)) << " L" << N(x(b)) << " " << N(y(b, top)) << " L"
          << N(x(b)) << " " << N(y(b, bottom)) << " L" << N(x(a)) << " " << N(y(a, bottom)) << " Z\" fill=\""
          << c.spot << "\" opacity=\"0.92\"/>";
    }
    // The top face with its rim of inserts and the centre where the value is printed.
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top) << "\" rx=\"" << N(rx) << "\" ry=\"" << N(ry)
      << "\" fill=\"" << c.body << "\"/>";
    const double rimX = rx * 0.82, rimY = ry * 0.8;
    // An estimate of the ellipse's circumference from the mean of its squared radii. For a table
    // chip (rx 13.5, ry 5) the rim is 11.07 by 4, giving about 52.3, so one insert with its gap
    // takes about 6.5: 2.9 drawn and 3.6 open. The two fractions below must add up to 1 to keep
    // that spacing, and a turn of 1 shifts the dashes by exactly one such step.
    const double around = 2 * kPi * std::sqrt((rimX * rimX + rimY * rimY) / 2);
    const double dash = around / 8;
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top) << "\" rx=\"" << N(rimX) << "\" ry=\"" << N(rimY)
      << "\" fill=\"none\" stroke=\"" << c.spot << "\" stroke-width=\"" << N(ry * 0.36)
      << "\" stroke-dasharray=\"" << N(dash * 0.45) << " " << N(dash * 0.55) << "\" stroke-dashoffset=\""
      << N(turn * dash) << "\"/>";
    if (label) {
        o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top) << "\" rx=\"" << N(rx * 0.56) << "\" ry=\""
          << N(ry * 0.56) << "\" fill=\"" << kCream << "\"/>";
        // Four characters, such as 100K or 500K, need the smaller type to stay inside the cream
        // centre.
        const double size = std::string(c.label).size() >= 4 ? 4.6 : 5.6;
        // The text is squeezed to 62% of its height so that it seems to lie on the tilted face.
        // Moving to the baseline comes before the scaling, so the position itself is not squeezed.
        o << "<text transform=\"translate(" << N(cx) << " " << N(top + ry * 0.42) << ") scale(1 0.62)\" "
          << "font-family=\"DejaVu Sans Condensed\" font-weight=\"bold\" font-size=\"" << N(size)
          << "\" text-anchor=\"middle\" fill=\"" << c.ink << "\">" << c.label << "</text>";
    } else {
        // Without a label the cream centre is a little smaller and lets some of the body colour
        // through.
        o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top) << "\" rx=\"" << N(rx * 0.5) << "\" ry=\""
          << N(ry * 0.5) << "\" fill=\"" << kCream << "\" opacity=\"0.85\"/>";
    }
    // A highlight on the far rim and one outline round it all.
    o << "<path d=\"M" << N(cx - rx * 0.8) << " " << N(top - ry * 0.45) << " A" << N(rx) << " " << N(ry)
      << " 0 0 1 " << N(cx + rx * 0.8) << " " << N(top - ry * 0.45) << "\" fill=\"none\" stroke=\"" << kWhite
      << "\" stroke-opacity=\"0.45\" stroke-width=\"0.8\"/>";
    // Both arcs sweep the same way round: the first passes over the far rim, the second comes back
    // under the front edge, so the line follows the silhouette and does not cross the face.
    o << "<path d=\"M" << N(cx - rx) << " " << N(top) << " A" << N(rx) << " " << N(ry) << " 0 0 1 "
      << N(cx + rx) << " " << N(top) << " L" << N(cx + rx) << " " << N(bottom) << " A" << N(rx) << " "
      << N(ry) << " 0 0 1 " << N(cx - rx) << " " << N(bottom) << " Z\" fill=\"none\" stroke=\"" << kBlack
      << "\" stroke-opacity=\"0.5\" stroke-width=\"0.6\"/>";
    return o.str();
}

// The shading that SideChip and RackChip refer to as url(#cyl): dark at the left end, lightest at
// 35% of the width, clear at 60% and darkest at the right. It has no defs element of its own, so
// whoever uses it must place it inside one.
const std::string kCylinder = std::string("<linearGradient id=\"cyl\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">") +
                              "<stop offset=\"0\" stop-color=\"" + kBlack + "\" stop-opacity=\"0.35\"/>" +
                              "<stop offset=\"0.35\" stop-color=\"" + kWhite + "\" stop-opacity=\"0.18\"/>" +
                              "<stop offset=\"0.6\" stop-color=\"" + kBlack + "\" stop-opacity=\"0\"/>" +
                              "<stop offset=\"1\" stop-color=\"" + kBlack +
                              "\" stop-opacity=\"0.4\"/></linearGradient>";

// ---------------------------------------------------------------- the rack's buttons

// A chip lying in the rack, seen from above and a little in front; four looks.
std::string RackChip(const ChipStyle& c, int look) {
    // Besides "cyl" this needs the radial gradient "face", which RackButtons defines. Look 0 is
    // plain, 1 pressed, 2 faded into the dialog colour and 3 lit with a gold outline.
    std::ostringstream o;
    const double cx = 20, rx = 18, ry = 16;
    const double drop = look == 1 ? 2 : 0; // pressed: pushed down into the tray
    // Drop and thickness change together so that the chip's foot stays put: plain, 18 + 4.5 + 16 =
    // 38.5, and pressed, 20 + 2.5 + 16 = 38.5. Only the face moves, which reads as sinking into
    // the tray; changing one value alone would make the chip jump.
    const double thick = look == 1 ? 2.5 : 4.5;
    const double top = 18 + drop;
    o << "<g>";
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top + thick) << "\" rx=\"" << N(rx) << "\" ry=\""
      << N(ry) << "\" fill=\"" << c.shade << "\"/>";
    // A rectangle between the two ellipses fills the straight sides of the edge, which the lower
    // ellipse alone would leave open at the left and right.
    o << "<rect x=\"" << N(cx - rx) << "\" y=\"" << N(top) << "\" width=\"" << N(2 * rx) << "\" height=\""
      << N(thick) << "\" fill=\"" << c.shade << "\"/>";
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top + thick) << "\" rx=\"" << N(rx) << "\" ry=\""
      << N(ry) << "\" fill=\"url(#cyl)\"/>";
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top) << "\" rx=\"" << N(rx) << "\" ry=\"" << N(ry)
      << "\" fill=\"" << c.body << "\"/>";
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top) << "\" rx=\"" << N(rx) << "\" ry=\"" << N(ry)
      << "\" fill=\"url(#face)\"/>";
    // Eight inserts round the rim and a fine ring inside them.
    const double rimX = 15.6, rimY = 13.8;
    // The same estimate as in SideChip: a rim of 15.6 by 13.8 is about 92.5 round, so an eighth is
    // 11.6, split into 4.9 of insert and 6.7 of gap.
    const double around = 2 * kPi * std::sqrt((rimX * rimX + rimY * rimY) / 2);
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top) << "\" rx=\"" << N(rimX) << "\" ry=\"" << N(rimY)
      << "\" fill=\"none\" stroke=\"" << c.spot << "\" stroke-width=\"3.6\" stroke-dasharray=\""
      << N(around / 8 * 0.42) << " " << N(around / 8 * 0.58) << "\"/>";
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top)
      << "\" rx=\"12.2\" ry=\"10.8\" fill=\"none\" stroke=\"" << c.spot
      << "\" stroke-width=\"0.8\" stroke-dasharray=\"2 1.6\"/>";
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top) << "\" rx=\"10.4\" ry=\"9.2\" fill=\"" << kCream
      << "\"/>";
    o << "<ellipse cx=\"" << N(cx) << "\" cy=\"" << N(top)
      << "\" rx=\"10.4\" ry=\"9.2\" fill=\"none\" stroke=\"" << c.body << "\" stroke-width=\"1\"/>";
    // The length is in bytes, not in letters. The quarter's label has three characters but four
    // bytes, as the cent sign takes two in UTF-8, so it gets size 8 like 100K, while 10K gets 9.5
    // and 1K gets 11.5.
    const size_t len = std::string(c.label).size();
    const double size = len <= 2 ? 11.5 : len == 3 ? 9.5 : 8;
    o << "<text x=\"" << N(cx) << "\" y=\"" << N(top + size * 0.36)
      << "\" font-family=\"DejaVu Sans Condensed\" "
      << "font-weight=\"bold\" font-size=\"" << N(size) << "\" text-anchor=\"middle\" fill=\"" << c.ink
      << "\">" << c.label << "</text>";
    // The silhouette's outline.
    o << "<path d=\"M" << N(cx - rx) << " " << N(top) << " A" << N(rx) << " " << N(ry) << " 0 0 1 "
      << N(cx + rx) << " " << N(top) << " L" << N(cx + rx) << " " << N(top + thick) << " A" << N(rx) << " "
      << N(ry) << " 0 0 1 " << N(cx - rx) << " " << N(top + thick) << " Z\" fill=\"none\" stroke=\"" << kBlack
      << "\" "
      << "stroke-opacity=\"0.55\" stroke-width=\"0.8\"/>";
    // The outline's path once more, kept as a string because the looks lay their tints over the
    // whole chip, edge included. The tints come last so that they also cover the label.
    const std::string silhouette = "M" + N(cx - rx) + " " + N(top) + " A" + N(rx) + " " + N(ry) + " 0 0 1 " +
                                   N(cx + rx) + " " + N(top) + " L" + N(cx + rx) + " " + N(top + thick) +
                                   " A" + N(rx) + " " + N(ry) + " 0 0 1 " + N(cx - rx) + " " +
                                   N(top + thick) + " Z";
    if (look == 1) o << "<path d=\"" << silhouette << "\" fill=\"" << kBlack << "\" opacity=\"0.16\"/>";
    if (look == 2) o << "<path d=\"" << silhouette << "\" fill=\"" << kDialogFace << "\" opacity=\"0.72\"/>";
    if (look == 3) {
        o << "<path d=\"" << silhouette << "\" fill=\"" << kWhite << "\" opacity=\"0.14\"/>";
        o << "<path d=\"" << silhouette << "\" fill=\"none\" stroke=\"" << kGoldLight
          << "\" stroke-width=\"1.8\" stroke-opacity=\"0.95\"/>";
    }
    o << "</g>";
    return o.str();
}

// ---------------------------------------------------------------- the strip

// The strip along the bottom of a table: a wooden rail carrying the menu bar,
// the window with the player's name and bankroll (shut by two brass shutters
// that slide apart by `open`, 0 to 1), and from x 400 on the chip tray.
std::string StripCel(int windowX, double open, int cel) {
    // Draws into a space 640 wide and 30 high with its top at 0; Strips moves it to its place. The
    // gradients wood, brass, display and shutter come from kStripDefs. Past x 403 nothing but the
    // lip and the end cap is painted, so the rest stays transparent.
    std::ostringstream o;
    // The rail runs to x 400; the chips of the rack lie in the open tray beyond
    // it (the table's own picture is the tray's floor), framed by a brass post
    // and a wooden lip.
    o << "<rect x=\"0\" y=\"0\" width=\"400\" height=\"30\" fill=\"url(#wood)\"/>";
    // Nine grain lines from y 5 to 26.6. Their bends come from the line's number and not from a
    // random source, so repeated builds and the six cels get the same grain and it does not
    // flicker while the shutters move.
    for (int i = 0; i < 9; ++i) {
        double y = 5 + i * 2.7;
        o << "<path d=\"M0 " << N(y) << " C110 " << N(y + (i % 2 ? 1.2 : -1.2)) << " 260 "
          << N(y + (i % 3) - 1) << " 400 " << N(y + 0.4) << "\" fill=\"none\" stroke=\"" << kWoodDark
          << "\" stroke-opacity=\"0.18\" "
          << "stroke-width=\"0.7\"/>";
    }
    o << "<rect x=\"0\" y=\"0\" width=\"400\" height=\"1.5\" fill=\"" << kGoldLight << "\"/>";
    o << "<rect x=\"0\" y=\"1.5\" width=\"400\" height=\"1\" fill=\"" << kGoldDark << "\"/>";
    o << "<rect x=\"0\" y=\"29\" width=\"400\" height=\"1\" fill=\"" << kWoodDeep << "\"/>";
    // The window: a gold bezel round a dark display.
    const double x = windowX, w = 118;
    // The bezel goes 3.5 pixels beyond the window on either side: for a window at 236 it runs from
    // 232.5 to 357.5. The studs further down are placed from the same x and w, so the whole group
    // follows windowX.
    o << "<rect x=\"" << N(x - 3.5) << "\" y=\"2.5\" width=\"" << N(w + 7) << "\" height=\"26\" rx=\"3\" "
      << "fill=\"url(#brass)\" stroke=\"" << kGoldDark << "\" stroke-width=\"1\"/>";
    o << "<rect x=\"" << N(x - 1) << "\" y=\"4.5\" width=\"" << N(w + 2) << "\" height=\"22.5\" rx=\"1.5\" "
      << "fill=\"url(#display)\" stroke=\"" << kNavyDeep << "\" stroke-width=\"1\"/>";
    o << "<rect x=\"" << N(x) << "\" y=\"5.5\" width=\"" << N(w) << "\" height=\"1.2\" fill=\"" << kBlack
      << "\" "
      << "opacity=\"0.45\"/>";
    // At 1 the window is fully open and no shutters are drawn at all.
    if (open < 1) {
        // Two shutters meet in the middle and slide under the bezel.
        const double half = w / 2 + 1;
        // Each shutter is 60 wide, half of the 120 pixel opening, so at open 0 they cover x - 1 to
        // x + 59 and x + 59 to x + 119 without a gap. At 0.45 the shift is 27, which leaves 33
        // pixels of each in view.
        const double shift = half * open;
        // The clip hides the part of a shutter that has slid past the window, which would
        // otherwise be painted over the bezel and the rail. The cel number is part of the id
        // because the six cels share one SVG, where ids must be unique.
        o << "<clipPath id=\"win" << cel << "\"><rect x=\"" << N(x - 1) << "\" y=\"4.5\" width=\"" << N(w + 2)
          << "\" height=\"22.5\"/></clipPath>";
        o << "<g clip-path=\"url(#win" << cel << ")\">";
        for (int side = 0; side < 2; ++side) {
            double sx = side == 0 ? x - 1 - shift : x + w / 2 + shift;
            o << "<rect x=\"" << N(sx) << "\" y=\"4.5\" width=\"" << N(half) << "\" height=\"22.5\" "
              << "fill=\"url(#shutter)\" stroke=\"" << kGoldDark << "\" stroke-width=\"0.8\"/>";
            for (int g = 0; g < 4; ++g)
                o << "<rect x=\"" << N(sx + 2) << "\" y=\"" << N(8 + g * 5) << "\" width=\"" << N(half - 4)
                  << "\" height=\"0.8\" fill=\"" << kGoldDark << "\" opacity=\"0.55\"/>";
        }
        // An exact comparison works here because the closed cel is given a literal 0 by Strips.
        // The diamond sits across the joint, so it is left out as soon as the shutters part.
        if (open == 0) {
            // The casino's diamond where they meet.
            const double mx = x + w / 2;
            o << "<path d=\"M" << N(mx) << " 9 L" << N(mx + 6) << " 15.8 L" << N(mx) << " 22.6 L" << N(mx - 6)
              << " 15.8 Z\" fill=\"" << kNavy << "\" stroke=\"" << kGoldLight << "\" stroke-width=\"1\"/>";
        }
        o << "</g>";
    }
    // Brass studs either side of the window.
    for (double sx : {x - 9.0, x + w + 9.0})
        o << "<circle cx=\"" << N(sx) << "\" cy=\"15.8\" r=\"2.2\" fill=\"url(#brass)\" stroke=\""
          << kGoldDark << "\" "
          << "stroke-width=\"0.6\"/>";
    // The tray: the post, the lip along the bottom and the cap at the right end.
    o << "<rect x=\"398\" y=\"0.5\" width=\"5\" height=\"29.5\" fill=\"url(#brass)\" stroke=\"" << kGoldDark
      << "\" "
      << "stroke-width=\"0.6\"/>";
    o << "<rect x=\"403\" y=\"26\" width=\"237\" height=\"4\" fill=\"url(#wood)\"/>";
    o << "<rect x=\"403\" y=\"26\" width=\"237\" height=\"0.8\" fill=\"" << kWoodHighlight << "\"/>";
    o << "<rect x=\"636\" y=\"4\" width=\"4\" height=\"26\" fill=\"url(#wood)\"/>";
    return o.str();
}

// Unlike kPlateDefs and kCreamDefs, this string brings its own defs element and is put straight
// after the SVG's opening.
const std::string kStripDefs =
    "<defs>" + svg::VerticalGradient("wood", {{"0", kWoodHighlight}, {"0.35", kWood}, {"1", kWoodDark}}) +
    svg::VerticalGradient("brass", {{"0", kGoldLight}, {"0.5", kGold}, {"1", kGoldDark}}) +
    svg::VerticalGradient("shutter", {{"0", kGoldLight}, {"1", kBrass}}) +
    svg::VerticalGradient("display", {{"0", kNavyDeep}, {"1", kNavy}}) + "</defs>";

// ---------------------------------------------------------------- plaques

// The seat's name plaque: a brass plate with an engraved border; the name
// goes at (19, 19) and the bankroll at (7, 36).
std::string BrassPlate(double w, double h) {
    // Needs the gradient "plate". The frame starts at 0.5 and is one less than the full size, so
    // its one pixel line fills whole pixels and is not cut off at the cel's edge.
    std::ostringstream o;
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"" << N(w - 1) << "\" height=\"" << N(h - 1)
      << "\" rx=\"4\" fill=\"url(#plate)\" stroke=\"" << kBrassEdge << "\" stroke-width=\"1\"/>";
    // The glint follows just the left and top edges, as if light fell from the upper left.
    o << "<path d=\"M2 " << N(h - 4) << " L2 4 Q2 2 4 2 L" << N(w - 4) << " 2\" fill=\"none\" stroke=\""
      << kGlint << "\" stroke-opacity=\"0.9\" stroke-width=\"1\"/>";
    o << "<rect x=\"3.5\" y=\"3.5\" width=\"" << N(w - 7) << "\" height=\"" << N(h - 7)
      << "\" rx=\"2\" fill=\"none\" stroke=\"" << kGoldDark
      << "\" stroke-opacity=\"0.7\" stroke-width=\"0.8\"/>";
    for (double sx : {7.0, w - 7.0})
        o << "<circle cx=\"" << N(sx) << "\" cy=\"8\" r=\"1.8\" fill=\"" << kBrass << "\" stroke=\""
          << kBrassEdge << "\" "
          << "stroke-width=\"0.5\"/><path d=\"M" << N(sx - 1.1) << " 8 L" << N(sx + 1.1) << " 8\" stroke=\""
          << kBrassEdge << "\" stroke-width=\"0.5\"/>";
    return o.str();
}

// A bare gradient that callers wrap in defs, together with kCreamDefs where both sides of a plaque
// are needed. HallOfFame defines another gradient under the id "plate"; the two do not meet
// because they stand in separate SVGs.
const std::string kPlateDefs =
    svg::VerticalGradient("plate", {{"0", kBrassPale}, {"0.5", kBrassLight}, {"1", kBrassShade}});

// The net result plaque's face: cream with a gold double frame; its two lines
// are centred across it at y 17 and 34.
std::string CreamPlate(double w, double h) {
    // Needs the gradient "cream". It takes the same sizes as BrassPlate, as NetPlaque shows the
    // two as the sides of one plaque.
    std::ostringstream o;
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"" << N(w - 1) << "\" height=\"" << N(h - 1)
      << "\" rx=\"4\" fill=\"url(#cream)\" stroke=\"" << kGoldDark << "\" stroke-width=\"1\"/>";
    o << "<rect x=\"2.5\" y=\"2.5\" width=\"" << N(w - 5) << "\" height=\"" << N(h - 5)
      << "\" rx=\"3\" fill=\"none\" stroke=\"" << kGold << "\" stroke-width=\"1.4\"/>";
    o << "<rect x=\"5\" y=\"5\" width=\"" << N(w - 10) << "\" height=\"" << N(h - 10)
      << "\" rx=\"2\" fill=\"none\" stroke=\"" << kGold << "\" stroke-opacity=\"0.6\" stroke-width=\"0.6\"/>";
    o << "<path d=\"M" << N(w / 2 - 4) << " 5 L" << N(w / 2) << " 9 L" << N(w / 2 + 4) << " 5 Z\" fill=\""
      << kGold << "\"/>";
    return o.str();
}

const std::string kCreamDefs = svg::VerticalGradient("cream", {{"0", kCream}, {"1", kParchment}});

// ---------------------------------------------------------------- small cards

struct CardLook {
    // The first two colours are the ends of the card's slanted gradient.
    const char* top;
    const char* bottom;
    // Used for the small ring and the dot inside it.
    const char* trim;
    // Used for the two printed lines.
    const char* ink;
};

// Member, silver, gold, platinum, diamond, black, hall of fame, house.
const CardLook kCardLooks[8] = {
    {kNavyLight, kNavy, kGold, kGoldLight},
    {kChromeLight, kCardSilverShade, kChromeEdge, kSlate},
    {kGoldLight, kBrass, kGoldDark, kBrassDark},
    {kCardPlatinum, kChromeDark, kCardPlatinumInk, kNavy},
    {kCardDiamond, kCardDiamondShade, kWhite, kCardDiamondInk},
    {kCardBlack, kCardBlackShade, kGold, kGoldLight},
    {kCardFame, kCardFameShade, kGoldLight, kGoldLight},
    {kFeltLight, kFeltShade, kGold, kGoldLight},
};

// The level indexes kCardLooks unchecked, so it must be 0 to 7. The drawing is 28 by 18, moved
// right by x0.
std::string SmallCard(int level, double x0) {
    const CardLook& c = kCardLooks[level];
    std::ostringstream o;
    // The level is part of the gradient's id because eight cards share one SVG. With a common id
    // they could not have their own colours.
    o << "<linearGradient id=\"card" << level
      << "\" x1=\"0\" y1=\"0\" x2=\"0.3\" y2=\"1\"><stop offset=\"0\" "
      << "stop-color=\"" << c.top << "\"/><stop offset=\"1\" stop-color=\"" << c.bottom
      << "\"/></linearGradient>";
    o << "<g transform=\"translate(" << N(x0) << " 0)\">";
    o << "<rect x=\"0.5\" y=\"0.5\" width=\"27\" height=\"17\" rx=\"2.2\" fill=\"url(#card" << level
      << ")\" stroke=\"" << kBlack << "\" stroke-opacity=\"0.55\" stroke-width=\"0.8\"/>";
    o << "<rect x=\"3\" y=\"5\" width=\"5.5\" height=\"4.2\" rx=\"0.8\" fill=\"" << kBrassLight
      << "\" stroke=\"" << kGoldDark << "\" "
      << "stroke-width=\"0.4\"/>";
    o << "<circle cx=\"22\" cy=\"5.2\" r=\"2.8\" fill=\"none\" stroke=\"" << c.trim
      << "\" stroke-width=\"0.9\"/>";
    o << "<circle cx=\"22\" cy=\"5.2\" r=\"1.2\" fill=\"" << c.trim << "\"/>";
    o << "<rect x=\"3\" y=\"11.5\" width=\"18\" height=\"1.1\" fill=\"" << c.ink << "\" opacity=\"0.8\"/>";
    o << "<rect x=\"3\" y=\"14\" width=\"11\" height=\"0.9\" fill=\"" << c.ink << "\" opacity=\"0.6\"/>";
    // Levels 4 and 6, diamond and hall of fame, carry a mark besides their colours. These tests go
    // by position in the table, so reordering kCardLooks means changing them too.
    if (level == 4) o << "<path d=\"M14 3 L17 6 L14 9 L11 6 Z\" fill=\"" << kWhite << "\" opacity=\"0.75\"/>";
    if (level == 6)
        o << "<path d=\"M15 2.2 L16 5 L19 5 L16.6 6.8 L17.5 9.6 L15 7.9 L12.5 9.6 L13.4 6.8 L11 5 L14 5 Z\" "
          << "fill=\"" << kGoldLight << "\"/>";
    o << "<path d=\"M2 1.8 L25.5 1.8\" stroke=\"" << kWhite
      << "\" stroke-opacity=\"0.35\" stroke-width=\"0.7\"/>";
    o << "</g>";
    return o.str();
}

} // namespace

// The amounts are in cents. The order is a contract: the chip pictures work out their cel or
// picture numbers from an entry's index, so inserting or moving an entry shifts the chips behind
// it.
const std::vector<ChipStyle>& ChipStyles() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The last chip, 100M, would be 10,000,000,000 cents, more than a signed 32 bit number
    // holds, so its entry carries the largest such number.
    static const std::vector<ChipStyle> styles = {
        {25, "25\xc2\xa2", kChipSilver, kChipSilverEdge, kWhite, kSlate},
        {100, "1", kChipIvory, kChipIvoryEdge, kNavy, kNavy},
        {500, "5", kChipRed, kChipRedEdge, kWhite, kChipRedEdge},
        {1000, "10", kChipBlue, kChipBlueEdge, kWhite, kChipBlueEdge},
        {2500, "25", kChipGreen, kChipGreenEdge, kWhite, kChipGreenEdge},
        {5000, "50", kChipOrange, kChipOrangeEdge, kWhite, kChipOrangeEdge},
        {10000, "100", kCharcoal, kBlack, kWhite, kCharcoal},
        {50000, "500", kChipPurple, kChipPurpleEdge, kWhite, kChipPurpleEdge},
        {100000, "1K", kChipYellow, kChipYellowEdge, kCharcoal, kOlive},
        {500000, "5K", kChipBrown, kChipBrownEdge, kGoldLight, kChipBrownEdge},
        {1000000, "10K", kChipSky, kChipSkyEdge, kNavy, kChipSkyRim},
        {2500000, "25K", kChipPink, kChipPinkEdge, kWhite, kChipPinkRim},
        {5000000, "50K", kChipTeal, kChipTealEdge, kWhite, kChipTealEdge},
        {10000000, "100K", kChipMaroon, kChipMaroonEdge, kGoldLight, kChipMaroon},
        {50000000, "500K", kChipLavender, kChipLavenderEdge, kWhite, kChipLavenderRim},
        {100000000, "1M", kGold, kGoldDark, kNavy, kBrassDark},
        {1000000000, "10M", kNavy, kNavyDeep, kGoldLight, kNavy},
        {INT32_MAX, "100M", kChromeLight, kChipPlatinumEdge, kGold, kGoldDark},
    };
    return styles;
}

// Seventeen values in three looks make the 51 cels. The quarter is left out, hence v + 1 below.
// CaribbeanStudArt.cpp takes this picture and gives it its own number.
Picture TableChips() {
    const int cellW = 32, cellH = 20, cels = 51;
    std::ostringstream o;
    o << SvgOpen(cellW * cels, cellH) << "<defs>" << kCylinder << BlurFilter("sh", 0.9) << "</defs>";
    const auto& styles = ChipStyles();
    for (int v = 0; v < 17; ++v)
        for (int look = 0; look < 3; ++look) {
            // The $100 chip is entry 6 of ChipStyles, so v is 5 and its cels are 15, 16 and 17.
            // The looks differ by a third of a turn, and 0.11 per value keeps neighbouring values
            // from lining up.
            const int cel = v * 3 + look;
            o << "<g transform=\"translate(" << cel * cellW << " 0)\">"
              << SideChip(styles[v + 1], 16, 7.5, 13.5, 5, 4, look / 3.0 + 0.11 * v, true, "sh") << "</g>";
        }
    o << "</svg>\n";
    // The origin (16, 17) is the middle of the chip's foot: the face's centre at 7.5, plus 4 of
    // thickness and 5 of radius, comes to 16.5.
    return SheetPicture(PIC_TABLE_CHIPS, o.str(), cellW, cellH, cels, true, 16, 17);
}

// Smaller labelled chips for $1 to $1,000,000: fifteen values in three looks, 45 cels. The cells
// are not trimmed and the origin is the cell's corner, so every cel keeps the full 24 by 15.
Picture PotChips(int number, const char* archive) {
    const int cellW = 24, cellH = 15, cels = 45;
    std::ostringstream o;
    o << SvgOpen(cellW * cels, cellH) << "<defs>" << kCylinder << BlurFilter("sh", 0.7) << "</defs>";
    const auto& styles = ChipStyles();
    for (int v = 0; v < 15; ++v)
        for (int look = 0; look < 3; ++look) {
            const int cel = v * 3 + look;
            o << "<g transform=\"translate(" << cel * cellW << " 0)\">"
              << SideChip(styles[size_t(v + 1)], 11.5, 5.5, 10, 4, 3, look / 3.0 + 0.17 * v, true, "sh")
              << "</g>";
        }
    o << "</svg>\n";
    return Sheet(number, archive, o.str(), cellW, cellH, cels, false, 0, 0);
}

// Makes 54 cels: the 52 faces, a blank card and the back. The sizes w and h set the cell while
// scale sets the drawing, and nothing here ties them together, so they must be chosen to match:
// the blank and the shadow are drawn on 72 by 96, which a scale of 0.5 turns into 36 by 48.
Picture TableCards(int number, const char* archive, const TableCardSize& size, int back, bool sideways) {
    const int cellW = sideways ? size.h + 2 * size.pad : size.w + 2 * size.pad;
    const int cellH = sideways ? size.w + 2 * size.pad : size.h + 2 * size.pad;
    const int design = PIC_DECK_JUMBO;
    std::ostringstream o;
    o << SvgOpen(cellW * 54, cellH) << shellart::CardBackDefs(back);
    auto place = [&](int cel, const std::string& body) {
        o << "<g transform=\"translate(" << cel * cellW + size.pad << " " << size.pad << ")";
        // A quarter turn clockwise about the corner swings the card to the left of that corner, so
        // it is first moved right by its height h. Its top left corner then ends at the top right
        // of the cell.
        if (sideways) o << " translate(" << size.h << " 0) rotate(90)";
        o << " scale(" << N(size.scale) << ")\">";
        o << "<rect x=\"2.5\" y=\"2.5\" width=\"72\" height=\"96\" rx=\"6\" fill=\"" << kBlack
          << "\" opacity=\"0.5\" "
             "filter=\"url(#sh)\"/>";
        o << body << "</g>";
    };
    // The rows follow this order, with the ace first in a row although CardFaceBody is given it as
    // rank 14. Cel 0 is thus the ace of spades, the ten of clubs is 13 + 9 = 22 and the king of
    // hearts is 51.
    static const int kSuits[4] = {4, 1, 2, 3}; // spades, clubs, diamonds, hearts
    for (int row = 0; row < 4; ++row)
        for (int rank = 1; rank <= 13; ++rank)
            place(row * 13 + rank - 1, shellart::CardFaceBody(design, rank == 1 ? 14 : rank, kSuits[row]));
    place(52, (std::string("<rect x=\"0.5\" y=\"0.5\" width=\"71\" height=\"95\" rx=\"6\" fill=\"") + kCream +
               "\" " + "stroke=\"" + kCardOutline + "\"/>"));
    place(53, shellart::CardBackBody(back));
    o << "</svg>\n";
    // The origin is the padding, so the card's own corner lands on the view's position and the
    // shadow's margin does not push it aside.
    return Sheet(number, archive, o.str(), cellW, cellH, 54, true, size.pad, size.pad);
}

Picture SmallTableChips(int number, double rx, double ry, double thick) {
    // The five spare pixels leave room for the outline and the shadow, which lies 1.5 pixels down
    // and right and is blurred. With rx 6, ry 2.5 and thickness 2 the cell is 17 by 12.
    const int cellW = int(std::ceil(2 * rx)) + 5, cellH = int(std::ceil(2 * ry + thick)) + 5, cels = 51;
    // Rounded up to whole pixels because the same numbers serve as the picture's origin: the
    // centre of the top face, not the foot as in TableChips. For that example it is (7, 4).
    const int cx = int(std::ceil(rx)) + 1, top = int(std::ceil(ry)) + 1;
    std::ostringstream o;
    o << SvgOpen(cellW * cels, cellH) << "<defs>" << kCylinder << BlurFilter("sh", 0.6) << "</defs>";
    for (int v = 0; v < 17; ++v)
        for (int look = 0; look < 3; ++look) {
            const int cel = v * 3 + look;
            o << "<g transform=\"translate(" << cel * cellW << " 0)\">"
              << SideChip(ChipStyles()[size_t(v + 1)], cx, top, rx, ry, thick, look / 3.0 + 0.11 * v, false,
                          "sh")
              << "</g>";
        }
    o << "</svg>\n";
    return SheetPicture(number, o.str(), cellW, cellH, cels, true, cx, top);
}

Picture HandChips() {
    const int cellW = 24, cellH = 14, cels = 33;
    // The value each cel shows (index into ChipStyles) and its look.
    std::vector<std::pair<int, int>> shown = {{1, 0}};
    // $1 has one look and $5 to $25,000 have three, so value index v starts at cel 1 + (v - 2) *
    // 3: $5 at 1, $25,000 at 28.
    for (int v = 2; v <= 11; ++v)
        for (int look = 0; look < 3; ++look)
            shown.push_back({v, look});
    // Larger amounts share two chips, cels 31 and 32. That makes 1 + 30 + 2 = 33 entries, the
    // count the drawing loop relies on; a shorter list would be read past its end.
    shown.push_back({13, 0}); // $50,000 to $500,000
    shown.push_back({15, 0}); // $1,000,000 and up
    std::ostringstream o;
    o << SvgOpen(cellW * cels, cellH) << "<defs>" << kCylinder << BlurFilter("sh", 0.7) << "</defs>";
    for (int cel = 0; cel < cels; ++cel) {
        auto [v, look] = shown[size_t(cel)];
        o << "<g transform=\"translate(" << cel * cellW << " 0)\">"
          << SideChip(ChipStyles()[size_t(v)], 12, 5, 9.5, 3.5, 2, look / 3.0 + 0.13 * v, false, "sh")
          << "</g>";
    }
    o << "</svg>\n";
    return SheetPicture(PIC_CHIPS_IN_HAND, o.str(), cellW, cellH, cels, true, 12, 11);
}

std::vector<Picture> RackButtons() {
    // 25 cents, the run from $1, then the two largest.
    static_assert(1 + PIC_RACK_CHIPS_COUNT + 2 == 18);
    // Entry i is the picture number for ChipStyles entry i. The fixed places 16 and 17 below fit
    // because the assertion holds the run from $1 to exactly fifteen numbers.
    int numbers[18] = {PIC_RACK_QUARTER};
    for (int i = 0; i < PIC_RACK_CHIPS_COUNT; ++i)
        numbers[1 + i] = PIC_RACK_CHIPS + i;
    numbers[16] = PIC_RACK_TEN_MILLION;
    numbers[17] = PIC_RACK_HUNDRED_MILLION;
    std::vector<Picture> out;
    for (int i = 0; i < 18; ++i) {
        // Each value is a picture of its own with four cels, so the ids "cyl" and "face" can be
        // the same in all eighteen SVGs.
        std::ostringstream o;
        o << SvgOpen(160, 40) << "<defs>" << kCylinder
          << "<radialGradient id=\"face\" cx=\"0.4\" cy=\"0.3\" r=\"0.8\"><stop offset=\"0\" "
             "stop-color=\""
          << kWhite << "\" "
          << "stop-opacity=\"0.28\"/><stop offset=\"1\" stop-color=\"" << kBlack
          << "\" stop-opacity=\"0.18\"/>"
          << "</radialGradient></defs>";
        for (int look = 0; look < 4; ++look)
            o << "<g transform=\"translate(" << look * 40 << " 0)\">"
              << RackChip(ChipStyles()[size_t(i)], look) << "</g>";
        o << "</svg>\n";
        out.push_back(SheetPicture(numbers[i], o.str(), 40, 40, 4, false, 0, 0));
    }
    return out;
}

// The rack's arrows, 22 x 26, in the small buttons' four looks: the left one
// (lower chips) and the right one (higher chips), each drawn where its cels
// lie on the screen. A pressed arrow sinks a pixel and its frame's light
// edge turns to shade.
std::vector<Picture> RackArrows() {
    using shellart::kButtonLooks;
    // The arrow's colour for each look. The third takes its button's frame colour, so the arrow
    // stands out less there.
    const char* const arrows[4] = {kNavy, kNavyDeep, kButtonLooks[2].frame, kNavy};
    std::ostringstream o;
    o << SvgOpen(88, 52) << "  <defs>\n";
    for (int look = 0; look < 4; ++look)
        o << "    "
          << svg::VerticalGradient(("g" + std::to_string(look)).c_str(),
                                   {{"0", kButtonLooks[look].top}, {"1", kButtonLooks[look].bottom}})
          << "\n";
    o << "  </defs>\n";
    for (int row = 0; row < 2; ++row)
        for (int look = 0; look < 4; ++look) {
            // Added to both coordinates of the arrow, so a pressed one moves a pixel right and
            // down. The tips and backs below mirror each other about the middle of the 22 pixel
            // button: 6.5 with 15.5, and 14.5 with 7.5.
            const double d = look == 1 ? 1 : 0;
            // The arrow's tip and the middle of its back edge.
            const double tip = (row == 0 ? 6.5 : 15.5) + d, back = (row == 0 ? 14.5 : 7.5) + d;
            o << "  <g transform=\"translate(" << look * 22 << " " << row * 26 << ")\">\n"
              << "    <rect x=\"0.5\" y=\"0.5\" width=\"21\" height=\"25\" rx=\"4\" fill=\"url(#g" << look
              << ")\" stroke=\"" << kButtonLooks[look].frame << "\"/>\n";
            if (look == 1)
                o << "    <path d=\"M2 24 L2 4 Q2 2 4 2 L19 2\" fill=\"none\" stroke=\"" << kBlack
                  << "\" stroke-opacity=\"0.25\"/>\n";
            else
                o << "    <path d=\"M1.5 13 L1.5 4 Q1.5 1.5 4 1.5 L18 1.5\" fill=\"none\" stroke=\"" << kWhite
                  << "\" stroke-opacity=\"0.9\"/>\n";
            o << "    <path d=\"M" << N(back) << " " << N(6.5 + d) << " L" << N(tip) << " " << N(13 + d)
              << " L" << N(back) << " " << N(19.5 + d) << " Z\" fill=\"" << arrows[look] << "\" stroke=\""
              << arrows[look] << "\" stroke-width=\"1.2\" stroke-linejoin=\"round\"/>\n"
              << "  </g>\n";
        }
    o << "</svg>\n";
    std::vector<Picture> out;
    const int numbers[2] = {PIC_RACK_DOWN, PIC_RACK_UP};
    // A negative origin lies outside the cel, so the left arrow is shown 412 right of and 424
    // below its view's position.
    const int originX[2] = {-412, -604}, originY[2] = {-424, -412};
    for (int row = 0; row < 2; ++row) {
        Picture p = SheetPicture(numbers[row], o.str(), 22, 26, 4, false, originX[row], originY[row]);
        // SheetPicture puts cels in the top row of a drawing. Both pictures hold the same two-row
        // drawing, so the right arrow's cels have to be moved down by 26 or they would show the
        // left arrow.
        for (shellart::Cel& c : p.cels)
            c.y = row * 26;
        out.push_back(std::move(p));
    }
    return out;
}

// The hall of fame: a navy and gold board on wood with fifteen brass name
// plates, three columns of five (the dialog writes the names on them). The
// board has no button, so its foot tells how to leave it.
Picture HallOfFame() {
    // The ids "board", "plate" and "wood" belong to this SVG alone, with colours of their own.
    std::ostringstream o;
    o << SvgOpen(495, 346) << "  <defs>\n"
      << "    " << svg::VerticalGradient("board", {{"0", kNavyLight}, {"1", kNavyDeep}}) << "\n"
      << "    " << svg::VerticalGradient("plate", {{"0", kGoldLight}, {"0.55", kGold}, {"1", kGoldDark}})
      << "\n"
      << "    " << svg::VerticalGradient("wood", {{"0", kWoodHighlight}, {"1", kWoodDark}}) << "\n"
      << "  </defs>\n"
      << "  <rect x=\"0\" y=\"0\" width=\"495\" height=\"346\" fill=\"url(#wood)\"/>\n"
      << "  <rect x=\"8\" y=\"8\" width=\"479\" height=\"330\" fill=\"url(#board)\" stroke=\"" << kGold
      << "\" stroke-width=\"2\"/>\n"
      << "  <rect x=\"14\" y=\"14\" width=\"467\" height=\"318\" fill=\"none\" stroke=\"" << kGoldDark
      << "\" stroke-width=\"1\"/>\n";
    o << "  <text x=\"247.5\" y=\"58\" text-anchor=\"middle\" font-family=\"DejaVu Serif\" "
         "font-weight=\"bold\" "
         "font-size=\"30\" fill=\""
      << kGoldLight << "\" stroke=\"" << kWoodDark << "\" stroke-width=\"0.6\">Hall of Fame</text>\n"
      << "  <path d=\"M 120 72 L 375 72\" stroke=\"" << kGold << "\" stroke-width=\"1.5\"/>\n"
      << "  <text x=\"247.5\" y=\"88\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-size=\"11\" "
         "fill=\""
      << kChromeDark << "\">The players who climbed to the very top of the casino</text>\n";
    // The plates column by column, 127.5 apart across and 42.5 down: each
    // with its shadow, its light edge and two screws.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 5; ++row) {
            // The half steps are cut down to whole pixels: the columns start at 69, 196 and 324,
            // the rows at 104, 146, 189, 231 and 274. The last row ends at 308, clear of the line
            // of text at the foot. The names are written by other code, so moving a plate here
            // means moving its name there.
            const int x = int(69 + 127.5 * column), y = int(104 + 42.5 * row);
            o << "  <rect x=\"" << x - 2 << "\" y=\"" << y - 1
              << "\" width=\"106\" height=\"36\" rx=\"3\" fill=\"" << kBlack << "\" fill-opacity=\"0.45\"/>\n"
              << "  <rect x=\"" << x << "\" y=\"" << y
              << "\" width=\"102\" height=\"34\" rx=\"3\" fill=\"url(#plate)\" stroke=\"" << kNamePlateEdge
              << "\" stroke-width=\"1\"/>\n";
            o << "  <path d=\"M " << N(x + 2.5) << " " << y + 31 << " L " << N(x + 2.5) << " " << N(y + 2.5)
              << " L " << x + 99 << " " << N(y + 2.5) << "\" fill=\"none\" stroke=\"" << kWhite
              << "\" stroke-opacity=\"0.6\" stroke-width=\"1\"/>\n";
            for (int screw : {x + 5, x + 97})
                o << "  <circle cx=\"" << screw << "\" cy=\"" << y + 17 << "\" r=\"1.6\" fill=\"" << kGoldDark
                  << "\"/>\n";
        }
    o << "  <text x=\"247.5\" y=\"326\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-size=\"11\" "
         "font-style=\"italic\" fill=\""
      << kGoldLight << "\">Click anywhere or press Esc to return to the casino</text>\n";
    o << "</svg>\n";
    return SheetPicture(PIC_HALL_OF_FAME, o.str(), 495, 346, 1, false, 0, 0);
}

// The player's casino card in the login dialog, one cel of 200 x 158 per
// credit level. The top rows stay clear for the bankroll line; the card
// leaves plain room for its number (from 23, 92) and the player's name (from
// 23, 115) left of the two discs.
struct CardTier {
    // Start and end of the gradient that runs from the card's top left to its bottom right.
    const char* top;
    const char* bottom;
    const char* frame;
    const char* ink;
    const char* name;
    // The name ends at a fixed place on the right and grows to the left, towards the casino's name
    // on almost the same line, so the long HALL OF FAME is set in 7 instead of 9.
    int nameSize;
};
// The index is both the cel number and the level, in the same order as kCardLooks. CasinoCard
// tests for 5, 6 and 7 to add extra marks, so a change of order has to be made there as well.
const CardTier kCardTiers[8] = {
    {kNavyLight, kNavy, kNavyDeep, kChromeLight, "MEMBER", 9},
    {kChromeDark, "#6f7683", kSlate, kNavyDeep, "SILVER", 9},
    {"#e0b94f", kGoldDark, "#5a4310", kWoodDark, "GOLD", 9},
    {"#b8c6cf", "#52626e", "#2b3640", kNavyDeep, "PLATINUM", 9},
    {"#2a2a2e", "#050507", kBlack, kGoldLight, "DIAMOND", 9},
    {kCardBlack, kCardBlackShade, kBlack, kChromeDark, "BLACK", 9},
    {"#8e2430", "#3c0a12", "#2a060c", kGoldLight, "HALL OF FAME", 7},
    {kCream, "#d8cfb8", kGoldDark, kWoodDark, "HOUSE", 9},
};

Picture CasinoCard() {
    // Positions are fractions of the painted shape, so one definition fits a card wherever it lies
    // in the row. The bodies still need an id per level, as their colours differ.
    auto diagonal = [](const std::string& id, const char* from, const char* to) {
        return "    <linearGradient id=\"" + id +
               "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + from +
               "\"/><stop offset=\"1\" stop-color=\"" + to + "\"/></linearGradient>\n";
    };
    std::ostringstream o;
    o << SvgOpen(1600, 158) << "  <defs>\n";
    for (int k = 0; k < 8; ++k)
        o << diagonal("body" + std::to_string(k), kCardTiers[k].top, kCardTiers[k].bottom);
    o << diagonal("chip", kGoldLight, kGoldDark)
      << "    <filter id=\"shadow\" x=\"-10%\" y=\"-10%\" width=\"130%\" height=\"130%\"><feGaussianBlur "
         "stdDeviation=\"1.6\"/></filter>\n"
      << "  </defs>\n";
    for (int k = 0; k < 8; ++k) {
        const CardTier& t = kCardTiers[k];
        // The cards are drawn at full coordinates here, not inside a moved group, so anything
        // added has to include x itself; without it, it would land on the first card.
        const int x = 200 * k;
        o << "  <g>\n"
          << "    <rect x=\"" << x + 5 << "\" y=\"40\" width=\"193\" height=\"116\" rx=\"8\" fill=\""
          << kBlack << "\" opacity=\"0.55\" filter=\"url(#shadow)\"/>\n"
          << "    <rect x=\"" << N(x + 3.5)
          << "\" y=\"38.5\" width=\"192\" height=\"115\" rx=\"8\" fill=\"url(#body" << k << ")\" stroke=\""
          << t.frame << "\" stroke-width=\"1\"/>\n"
          << "    <path d=\"M" << x + 7 << " 74 q 60 30 183 8\" fill=\"none\" stroke=\"" << kWhite
          << "\" stroke-opacity=\"0.18\" stroke-width=\"14\"/>\n"
          // The chip set in the card.
          << "    <rect x=\"" << x + 19
          << "\" y=\"64\" width=\"24\" height=\"18\" rx=\"3\" fill=\"url(#chip)\" stroke=\"" << kGoldDark
          << "\" stroke-width=\"0.8\"/>\n"
          << "    <path d=\"M" << x + 19 << " 70 h24 M" << x + 19 << " 76 h24 M" << x + 31
          << " 64 v18\" stroke=\"" << kGoldDark << "\" stroke-width=\"0.7\"/>\n"
          << "    <text x=\"" << x + 17
          << "\" y=\"57\" font-family=\"DejaVu Serif\" font-weight=\"bold\" font-size=\"13\" fill=\"" << t.ink
          << "\">Dovra Casino</text>\n"
          << "    <text x=\"" << x + 184
          << "\" y=\"56\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"" << t.nameSize
          << "\" fill=\"" << t.ink << "\" text-anchor=\"end\">" << t.name << "</text>\n";
        // The black card's two lines, the hall of fame's star, the house card's gold ring.
        if (k == 5)
            o << "    <path d=\"M" << x + 50 << " 66 h134 M" << x + 50 << " 70 h134\" stroke=\""
              << kChromeDark << "\" stroke-opacity=\"0.7\" stroke-width=\"1\"/>\n";
        else if (k == 6)
            o << "    <path d=\"M" << x + 176
              << " 66 l2.4 5 5.4 .6 -4 3.7 1.1 5.3 -4.9 -2.7 -4.9 2.7 1.1 -5.3 -4 -3.7 5.4 -.6 z\" fill=\""
              << kGoldLight << "\"/>\n";
        else if (k == 7)
            o << "    <rect x=\"" << N(x + 7.5)
              << "\" y=\"42.5\" width=\"184\" height=\"107\" rx=\"6\" fill=\"none\" stroke=\"" << kGold
              << "\" stroke-width=\"1.5\"/>\n";
        o << "    <circle cx=\"" << x + 166 << "\" cy=\"138\" r=\"8\" fill=\"" << kGold
          << "\" opacity=\"0.85\"/><circle cx=\"" << x + 177 << "\" cy=\"138\" r=\"8\" fill=\""
          << kTextHighlight << "\" opacity=\"0.7\"/>\n"
          << "  </g>\n";
    }
    o << "</svg>\n";
    return SheetPicture(PIC_CASINO_CARD, o.str(), 200, 158, 8, false, 0, 0);
}

std::vector<Picture> Strips() {
    // How far the shutters are open in each cel. The steps are smaller at the end than in the
    // middle, so the movement slows down as they vanish.
    static const double steps[6] = {0, 0.2, 0.45, 0.7, 0.9, 1};
    std::vector<Picture> out;
    // The two strips differ in nothing but where the window stands.
    for (auto [number, windowX] : {std::pair{PIC_STRIP_WIDE, 236}, std::pair{PIC_STRIP_NARROW, 176}}) {
        std::ostringstream o;
        o << SvgOpen(640, 30 * 6) << kStripDefs;
        for (int c = 0; c < 6; ++c)
            o << "<g transform=\"translate(0 " << c * 30 << ")\">" << StripCel(windowX, steps[c], c)
              << "</g>";
        o << "</svg>\n";
        Picture p;
        p.number = number;
        p.archive = kArchive;
        p.trim = false;
        p.svgs["strip.svg"] = o.str();
        // The cels lie one below the other, which Sheet cannot describe, so the picture is filled
        // in by hand.
        for (int c = 0; c < 6; ++c)
            p.cels.push_back({"strip.svg", 0, c * 30, 640, 30});
        out.push_back(p);
    }
    return out;
}

Picture WaitIndicator() {
    const int cell = 32;
    std::ostringstream o;
    o << SvgOpen(cell * 8, cell) << "<defs>" << BlurFilter("glow", 2.2)
      << "<radialGradient id=\"token\" cx=\"0.4\" cy=\"0.35\" r=\"0.75\"><stop offset=\"0\" "
         "stop-color=\""
      << kGoldLight << "\"/>"
      << "<stop offset=\"0.7\" stop-color=\"" << kGold << "\"/><stop offset=\"1\" stop-color=\"" << kGoldDark
      << "\"/>"
      << "</radialGradient></defs>";
    for (int c = 0; c < 8; ++c) {
        // One full cosine wave over eight cels: 0, 0.15, 0.5, 0.85, 1 and back down to 0.15. The
        // next step would be 0 again, so the cels can repeat without a jump.
        const double pulse = 0.5 - 0.5 * std::cos(2 * kPi * c / 8); // 0 .. 1 .. 0
        const double nudge = 1.6 * pulse;
        o << "<g transform=\"translate(" << c * cell << " 0)\">";
        // The glow grows from radius 10 to 13 while the token stays at 11, so at rest nothing but
        // its blurred rim shows. The arrow moves at most 1.6 pixels to the right in the same
        // rhythm.
        o << "<circle cx=\"15\" cy=\"16\" r=\"" << N(10 + 3 * pulse) << "\" fill=\"" << kGlow
          << "\" opacity=\"" << N(0.35 + 0.45 * pulse) << "\" filter=\"url(#glow)\"/>";
        o << "<circle cx=\"15\" cy=\"16\" r=\"11\" fill=\"url(#token)\" stroke=\"" << kBrassEdge
          << "\" "
             "stroke-width=\"1\"/>";
        o << "<circle cx=\"15\" cy=\"16\" r=\"8.5\" fill=\"none\" stroke=\"" << kGlint
          << "\" stroke-opacity=\"0.7\" "
          << "stroke-width=\"0.8\" stroke-dasharray=\"2.2 1.6\"/>";
        o << "<path d=\"M" << N(11.5 + nudge) << " 10.5 L" << N(20.5 + nudge) << " 16 L" << N(11.5 + nudge)
          << " 21.5 Z\" fill=\"" << kNavy << "\" stroke=\"" << kNavyDeep
          << "\" stroke-width=\"0.8\" stroke-linejoin=\"round\"/>";
        o << "</g>";
    }
    o << "</svg>\n";
    return SheetPicture(PIC_WAIT_INDICATOR, o.str(), cell, cell, 8, true, 0, 0);
}

Picture NetPlaque() {
    const int w = 132, h = 52;
    // Rest, then a turn from the name plaque's brass side round to the face.
    static const double turn[8] = {1, -0.9, -0.6, -0.28, 0.06, 0.28, 0.6, 0.9};
    std::ostringstream o;
    o << SvgOpen(w * 8, h) << "<defs>" << kPlateDefs << kCreamDefs << "</defs>";
    for (int c = 0; c < 8; ++c) {
        // The sign of the turn picks the side and its size the height: cels 1 to 3 show the brass
        // side narrowing, cel 4 is a cream sliver of 0.06, and 5 to 7 widen towards the full face
        // of cel 0.
        const double s = std::fabs(turn[c]);
        // Moving down by half the lost height keeps the plaque turning about its middle line. At
        // 0.6 it is 31.2 high and starts at 10.4, so its middle stays at 26.
        o << "<g transform=\"translate(" << c * w << " " << N(h / 2.0 * (1 - s)) << ") scale(1 " << N(s)
          << ")\">" << (turn[c] < 0 ? BrassPlate(w, h) : CreamPlate(w, h)) << "</g>";
    }
    o << "</svg>\n";
    return SheetPicture(PIC_NET_PLAQUE, o.str(), w, h, 8, false, 0, 0);
}

Picture SmallCards() {
    std::ostringstream o;
    o << SvgOpen(28 * 8, 18) << "<defs></defs>";
    // The level is also the cel number, and the step of 28 must equal the cell width passed below.
    for (int level = 0; level < 8; ++level)
        o << SmallCard(level, level * 28);
    o << "</svg>\n";
    return SheetPicture(PIC_SMALL_CARDS, o.str(), 28, 18, 8, false, 0, 0);
}

// PotChips, TableCards, SmallTableChips and TablePointer are not in this list, because their
// number or size has to come from the caller.
std::vector<Picture> AllPictures() {
    std::vector<Picture> all = {TableChips(), HandChips(), WaitIndicator(), NetPlaque(), SmallCards()};
    {
        std::ostringstream o;
        o << SvgOpen(132, 52) << "<defs>" << kPlateDefs << "</defs>" << BrassPlate(132, 52) << "</svg>\n";
        // The seat's plaque has the size of a NetPlaque cel, so the turn there starts from the
        // same brass side.
        all.push_back(SheetPicture(PIC_PLAQUE, o.str(), 132, 52, 1, false, 0, 0));
    }
    // The returned vector lives until the loop ends, so its pictures can be moved out instead of
    // copying their SVG text.
    for (Picture& p : RackButtons())
        all.push_back(std::move(p));
    for (Picture& p : Strips())
        all.push_back(std::move(p));
    for (Picture& p : RackArrows())
        all.push_back(std::move(p));
    all.push_back(HallOfFame());
    all.push_back(CasinoCard());
    return all;
}

// The fragment in behind is painted first, so the arrow and its shadow cover it; it uses the
// pointer's own 24 by 24 coordinates and may be empty. The shadow's path is already one pixel off
// and is moved by another, so it falls two pixels down and right.
Picture TablePointer(int number, const std::string& behind) {
    std::ostringstream o;
    o << SvgOpen(24, 24) << "<defs>" << BlurFilter("ptrsh", 0.7) << "</defs>" << behind
      << "<path d=\"M3 3 L3 19 L7.5 15 L10.5 22 L13.5 20.8 L10.6 14 L16.5 14 Z\" fill=\"" << kBlack
      << "\" fill-opacity=\"0.45\" transform=\"translate(1 1)\" filter=\"url(#ptrsh)\"/>"
      << "<path d=\"M2 2 L2 18 L6.5 14 L9.5 21 L12.5 19.8 L9.6 13 L15.5 13 Z\" fill=\"" << kNavy
      << "\" stroke=\"" << kGoldLight << "\" stroke-width=\"1.3\" stroke-linejoin=\"round\"/></svg>\n";
    // The origin (2, 2) is the arrow's tip, the point that marks the position on the screen. If
    // the path's first point moves, this has to move with it.
    return Sheet(number, kArchive, o.str(), 24, 24, 1, false, 2, 2);
}

namespace {

// Raise when the way these pictures are built changes, so that all are rebuilt.
const char* const CASINO_ART_RULES = "casino art rules 2";

bool RunCasinoArt(const Context& ctx) {
    return shellart::BuildTemplatePictures(ctx, AllPictures(), "casinoart", "casino art", CASINO_ART_RULES);
}

// Nothing calls RunCasinoArt by name: constructing this object at program start is what makes the
// step known.
Registrar casinoart("casino art", 23, &RunCasinoArt);

} // namespace

} // namespace mkdata::casinoart
