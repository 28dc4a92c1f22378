// Printing of the screen image: the layout of a rectangle of the window's frame
// buffer on a printer page (actual size, fitted to the page, scaled by a
// percentage, aligned). The system back end's PrintJob supplies the page and
// the copying. Rectangles from callers are in screen pixels, the page in
// printer pixels; the scale is printer dots per inch over screen dots per inch.
#pragma once
#include "zellib/platform/Object.h"
#include "zellib/platform/Rect.h"

class VWindow;

// Layout modes of PrintImage.
enum : int {
    PRINT_CONVERT = 1,     // the destination's own coordinates, scaled
    PRINT_FIT_PAGE = 2,    // as large as the page allows, proportions kept
    PRINT_ACTUAL_SIZE = 3, // the source's size at the printer's scale
    PRINT_KEEP_WIDTH = 4,  // the destination's width; the height follows
    PRINT_KEEP_HEIGHT = 5, // the destination's height; the width follows
    PRINT_PERCENT = 10,    // 10 and above: a percentage of the actual size
};

// Alignment flags of AlignRect, applied in this order.
enum : int {
    ALIGN_TOP = 1,
    ALIGN_BOTTOM = 2,
    ALIGN_LEFT = 4,
    ALIGN_RIGHT = 8,
    ALIGN_CENTER_V = 16, // centred on the physical page
    ALIGN_CENTER_H = 32,
};

class VPrintJob : public Object {
public:
    VPrintJob() = default;
    ~VPrintJob() override = default;

    // Orientation 1 portrait, 2 landscape, anything else the page's default.
    virtual bool StartDoc(const char* name, int orientation) {
        (void)name;
        (void)orientation;
        return false;
    }
    virtual bool StartPage() { return false; }
    virtual bool EndPage() { return false; }
    virtual bool EndDoc() { return false; }
    // Prints source (screen pixels) at destination (null: a zero rectangle);
    // on success the destination is given back in screen pixels.
    virtual bool PrintWindow(VWindow* window, const Rect& source, Rect* destination, int mode, int flags) = 0;
    // The page's size in screen pixels; 0 without metrics.
    virtual int PageWidth();
    virtual int PageHeight();
    // The destination in printer pixels for mode (see the modes above).
    virtual bool PrintImage(const Rect& source, Rect& destination, int mode);
    virtual bool AlignRect(Rect& rect, int flags);
    virtual bool GetScale(double* x, double* y) = 0;
    // Any output may be null.
    virtual bool GetMetrics(int* pageWidth, int* pageHeight, int* physicalWidth, int* physicalHeight,
                            int* physicalLeft, int* physicalTop) = 0;

    // Where source would be printed, in screen pixels, without printing it.
    bool PrintArea(const Rect& source, Rect* destination, int mode, int flags);

protected:
    // A printer-pixel rectangle back to screen pixels (each edge divided by its scale, truncated).
    void ToScreenPixels(Rect& rect);
};
