/*
 * Turns window pictures into printed pages: each page is drawn into a pixel buffer in memory,
 * saved as a PNG file and, at the end of the document, handed to the lp command if that is wanted
 * and found. The calls go StartDoc, StartPage, drawing, EndPage, EndDoc, and two open flags make
 * drawing or ending a page out of turn return false. One buffer serves the pages in turn, while
 * the list of saved files carries them to EndDoc.
 */
#include "zellib/platform/sdl/PrintJob.h"

#include "zellib/platform/PngFile.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/Spawn.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace {
// Letters, digits, "-" and "_" of the document's name, so that it makes a plain file name.
std::string FileNamePart(const std::string& name) {
    // Leading spaces vanish and a run of spaces gives one dash, so "  My  List!" becomes
    // "My-List". The length stops at 40, and a name with nothing usable becomes "print".
    std::string out;
    for (char c : name) {
        if (isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
            out += c;
        else if (c == ' ' && !out.empty() && out.back() != '-')
            out += '-';
        if (out.size() >= 40) break;
    }
    return out.empty() ? std::string("print") : out;
}
} // namespace

PrintJob::~PrintJob() {
    // An open document is abandoned: nothing is handed to the print command.
    m_bDocOpen = false;
}

bool PrintJob::StartDoc(const char* name, int orientation) {
    m_sName = name ? name : "";
    // Any value other than 1 or 2 keeps the orientation set before.
    if (orientation == 1) m_bLandscape = false;
    if (orientation == 2) m_bLandscape = true;
    // A folder that is already set wins. The one chosen here, below the user folder or else the
    // current directory, stays in place for later documents of this job.
    if (m_sFolder.empty()) {
        std::string user = g_poApplication ? g_poApplication->m_sUserFolder : std::string();
        m_sFolder = (std::filesystem::path(user.empty() ? "." : user) / "Prints").string();
    }
    std::error_code ec;
    std::filesystem::create_directories(m_sFolder, ec);
    if (ec) {
        DebugPrintf("StartDoc\n");
        return false;
    }
    // Forgets the previous document's pages, so that EndDoc does not send them again; their files
    // stay on disk.
    m_aPages.clear();
    m_bDocOpen = true;
    return true;
}

bool PrintJob::StartPage() {
    if (!m_bDocOpen) return false;
    // The buffer holds only the area inside the margins, so its pixel 0,0 lies kMargin dots in
    // from both paper edges. It starts out white, and whatever the drawing does not cover stays
    // so.
    int w = Width() - 2 * kMargin, h = Height() - 2 * kMargin;
    m_aPixels.assign(size_t(w) * size_t(h), 0xFFFFFF);
    m_bPageOpen = true;
    return true;
}

bool PrintJob::EndPage() {
    if (!m_bDocOpen || !m_bPageOpen) {
        DebugPrintf("EndPage\n");
        return false;
    }
    m_bPageOpen = false;
    char stamp[32];
    time_t now = time(nullptr);
    struct tm tmv;
    localtime_r(&now, &tmv);
    strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tmv);
    // The page number keeps pages apart that are saved within the same second. It counts the pages
    // saved so far plus one, so a page that could not be written does not use up a number.
    std::string file = (std::filesystem::path(m_sFolder) / (FileNamePart(m_sName) + "-" + stamp + "-" +
                                                            std::to_string(m_aPages.size() + 1) + ".png"))
                           .string();
    if (!WritePngPixels(file, m_aPixels.data(), Width() - 2 * kMargin, Height() - 2 * kMargin, 0,
                        kDotsPerInch)) {
        DebugPrintf("EndPage\n");
        return false;
    }
    m_aPages.push_back(file);
    return true;
}

bool PrintJob::EndDoc() {
    if (!m_bDocOpen) {
        DebugPrintf("EndDoc\n");
        return false;
    }
    if (m_bPageOpen) EndPage();
    m_bDocOpen = false;
    m_aPixels.clear();
    // Clearing alone would keep the memory of a whole page at print resolution allocated.
    m_aPixels.shrink_to_fit();
    bool ok = true;
    // An empty path stands for both cases, the command not wanted and not found; the saved files
    // are then the result, and that counts as success.
    std::string lp = m_bUsePrintCommand ? FindProgramInPath("lp") : std::string();
    for (const std::string& page : m_aPages) {
        if (lp.empty()) {
            DebugPrintf("Printed page saved as %s\n", page.c_str());
            continue;
        }
        // The file name is ours and absolute, so it cannot be taken for an option.
        if (!SpawnDetached({lp, "-o", "ppi=300", page})) {
            DebugPrintf("EndDoc\n");
            // The remaining pages are still sent after one fails; only the result tells of it.
            ok = false;
        }
    }
    return ok;
}

bool PrintJob::GetScale(double* x, double* y) {
    if (x) *x = double(kDotsPerInch) / kScreenDotsPerInch;
    if (y) *y = double(kDotsPerInch) / kScreenDotsPerInch;
    return true;
}

bool PrintJob::GetMetrics(int* pageWidth, int* pageHeight, int* physicalWidth, int* physicalHeight,
                          int* physicalLeft, int* physicalTop) {
    if (!m_bDocOpen) return false;
    if (pageWidth) *pageWidth = Width() - 2 * kMargin;
    if (pageHeight) *pageHeight = Height() - 2 * kMargin;
    if (physicalWidth) *physicalWidth = Width();
    if (physicalHeight) *physicalHeight = Height();
    if (physicalLeft) *physicalLeft = kMargin;
    if (physicalTop) *physicalTop = kMargin;
    return true;
}

bool PrintJob::PrintWindow(VWindow* window, const Rect& source, Rect* destination, int mode, int flags) {
    if (!m_bDocOpen || !m_bPageOpen) return false;
    Rect zero;
    // d refers to the caller's rectangle if there is one, so the placement worked out below is
    // handed back through it, converted to screen pixels only after the drawing succeeded.
    Rect& d = destination ? *destination : zero;
    if (!PrintImage(source, d, mode) || !AlignRect(d, flags)) return false;
    bool ok = PrintFrameBuffer(window, source, d);
    if (ok) ToScreenPixels(d);
    return ok;
}

// Both rectangles leave out their right and bottom edges; dest is in page dots inside the margins.
// The source may not be larger than the client area, and only frame buffers of four bytes per
// pixel are drawn.
bool PrintJob::PrintFrameBuffer(VWindow* window, const Rect& source, const Rect& dest) {
    if (!window || !window->GetFrameBuffer() || m_aPixels.empty()) return false;
    if (source.Width() > window->GetClientRect().Width() ||
        source.Height() > window->GetClientRect().Height())
        return false;
    if (source.IsEmpty() || dest.IsEmpty()) return false;
    FrameBuffer* fb = window->GetFrameBuffer();
    if (fb->GetBytesPerPixel() != 4) return false;
    int pw = Width() - 2 * kMargin, ph = Height() - 2 * kMargin;
    int lines = 0;
    // The loop is clipped to the page, but offsets still count from dest's own corner, so a
    // picture partly off the page is cut and not squeezed. With 100 source rows on 300 page rows,
    // page row 299 takes source row 299 * 100 / 300 = 99. The 64-bit product cannot overflow
    // before the division.
    for (int y = std::max(dest.top, 0); y < std::min(dest.bottom, ph); ++y) {
        // Nearest source pixel of each page pixel; pixels beyond the frame buffer stay white.
        int sy = source.top + int((int64_t(y - dest.top) * source.Height()) / dest.Height());
        if (sy < 0 || sy >= fb->GetHeight()) continue;
        const uint32_t* row = fb->GetPixelRow(sy);
        uint32_t* out = m_aPixels.data() + size_t(y) * size_t(pw);
        for (int x = std::max(dest.left, 0); x < std::min(dest.right, pw); ++x) {
            int sx = source.left + int((int64_t(x - dest.left) * source.Width()) / dest.Width());
            // The mask clears the top byte, which leaves the same 24-bit form as the white
            // background.
            if (sx >= 0 && sx < fb->GetWidth()) out[x] = row[sx] & 0xFFFFFF;
        }
        ++lines;
    }
    // Nothing of the destination lies on the page: smaller pieces would not land there either.
    return lines > 0;
}

bool PrintJob::PrintInQuarters(VWindow* window, const Rect& s, const Rect& d) {
    if (s.IsEmpty() || d.IsEmpty()) return false;
    // Neighbouring quarters share the middle line, so odd sizes leave no gap or overlap: a width
    // of 5 from 0 splits at 2, into 2 and 3.
    int smx = s.left + s.Width() / 2, smy = s.top + s.Height() / 2;
    int dmx = d.left + d.Width() / 2, dmy = d.top + d.Height() / 2;
    Rect sq[4] = {Rect(s.left, s.top, smx, smy), Rect(smx, s.top, s.right, smy),
                  Rect(s.left, smy, smx, s.bottom), Rect(smx, smy, s.right, s.bottom)};
    Rect dq[4] = {Rect(d.left, d.top, dmx, dmy), Rect(dmx, d.top, d.right, dmy),
                  Rect(d.left, dmy, dmx, d.bottom), Rect(dmx, dmy, d.right, d.bottom)};
    // A quarter that fails does not stop the others, so parts may be on the page even when the
    // result is false.
    bool ok = true;
    for (int i = 0; i < 4; ++i)
        if (!PrintFrameBuffer(window, sq[i], dq[i])) ok = false;
    return ok;
}
