// What the machines' art code shares (video poker's, the slot hall's): a
// rectangle that writes itself as SVG, text with its characters escaped, the
// meters' dark glass, a sheet of equal cels, and the four looks of a button on
// a machine's control deck, drawn where it stands on the screen.
#pragma once
#include "tools/mkdata/ShellArt.h"

#include <string>
#include <vector>

namespace mkdata::machineart {

struct Rect {
    double left, top, right, bottom;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    Rect Grown(double by) const { return Rect{left - by, top - by, right + by, bottom + by}; }
    // A <rect> of this box with the attributes given.
    std::string Svg(const std::string& attributes) const;
};

// Characters that SVG text must not hold as they stand (&, <, >) escaped.
std::string Escape(const std::string& text);
// Text at (x, y), the baseline; anchor "start", "middle" or "end".
std::string Text(double x, double y, double size, const char* fill, const std::string& text,
                 const char* weight = "bold", const char* family = "DejaVu Sans",
                 const char* anchor = "middle");
// The width of one line of text at `size` pixels in the font file named (a
// file of the system's fonts, "DejaVuSans-Bold.ttf"), from the font's own
// advances; 0 when the font is not installed.
double TextWidth(const std::string& text, double size, const char* fontFile);
// The dark glass a meter's digits shine through, with its bezel.
std::string LedPanel(const Rect& r);
// A sheet of `count` cels of cellW x cellH side by side, one picture.
shellart::Picture Sheet(int number, const char* archive, const std::string& svg, int cellW, int cellH,
                        int count, bool trim, int originX, int originY);
// The four looks of a deck button (normal, pressed, disabled, hover) in the
// box r of the screen: a face colour and a label of two lines.
std::vector<std::string> DeckButtonLooks(const Rect& r, const char* face, const char* line1,
                                         const char* line2);

} // namespace mkdata::machineart
