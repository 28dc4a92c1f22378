/*
 * Collects images as pending strips, turns them into palette-indexed, run-length-encoded cels and
 * serialises the result. AddImage cuts at separator rows and AddStrip keys, trims and queues each
 * piece; no loop changes until FinishLoop looks at all pending pieces together, makes one palette
 * and fills the last loop. Few colours go through MapExact, more through Quantise and MapDithered.
 * The offset setters and SplitLastLoop work on finished cels, so they come after FinishLoop.
 * GetSize and Write walk the same structure and must be changed together.
 */
#include "zellib/platform/TEX.h"

#include "zellib/platform/Bytes.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/TSprite.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

// Histogram cells: red >> 2, green >> 2, blue >> 3.
constexpr int HIST_R = 64, HIST_G = 64, HIST_B = 32;
// Blue varies fastest. The arguments are cell numbers, not colour levels; the largest, (63, 63,
// 31), gives 131071, the last of the 64 x 64 x 32 cells.
constexpr int CellIndex(int r, int g, int b) {
    return (r * HIST_G + g) * HIST_B + b;
}

// Channel weights of the distance measure.
constexpr int W_R = 30, W_G = 59, W_B = 11;

// A checkered row: bright pixels at even x, dark ones at odd x, all of one
// alpha. A row of one pixel, or one whose pixels differ in alpha, is picture
// (a white glyph next to its cleared background), never a separator.
bool IsSeparator(const uint8_t* row, int width) {
    if (width < 2) return false;
    for (int x = 0; x < width; ++x) {
        const uint8_t* p = row + 4 * x;
        if (p[3] != row[3]) return false;
        if (x % 2 == 0) {
            if (p[0] < 230 || p[1] < 230 || p[2] < 230) return false;
        } else {
            if (p[0] > 25 || p[1] > 25 || p[2] > 25) return false;
        }
    }
    return true;
}

// Damps the error carried to a pixel, keeping its sign: below 16 it passes whole, then grows at
// half rate, and it stays at 32 from 48 on. So 10 stays 10, 30 becomes 16 + 14 / 2 = 23 and -100
// becomes -32. Without the limit, large errors could build up and smear across edges.
int LimitError(int e) {
    int m = e < 0 ? -e : e;
    int s = e < 0 ? -1 : 1;
    if (m < 16) return e;
    if (m < 48) return s * (16 + (m - 16) / 2);
    return s * 32;
}

// A block of histogram cells that will become one palette colour. size is the squared weighted
// length of its diagonal, and population counts its used cells, not its pixels; both hold only
// after Shrink.
struct Box {
    int r0, r1, g0, g1, b0, b1; // inclusive cell ranges
    int64_t size;
    int64_t population;
};

// Pulls each of the six faces inward until it touches a used cell, then recomputes size and
// population. Every face stops at its opposite one, so a box without used cells ends as a single
// cell of population 0.
void Shrink(Box& b, const std::vector<uint32_t>& h) {
    auto any = [&](int r0, int r1, int g0, int g1, int b0, int b1) {
        for (int r = r0; r <= r1; ++r)
            for (int g = g0; g <= g1; ++g)
                for (int bb = b0; bb <= b1; ++bb)
                    if (h[size_t(CellIndex(r, g, bb))]) return true;
        return false;
    };
    while (b.r0 < b.r1 && !any(b.r0, b.r0, b.g0, b.g1, b.b0, b.b1))
        ++b.r0;
    while (b.r1 > b.r0 && !any(b.r1, b.r1, b.g0, b.g1, b.b0, b.b1))
        --b.r1;
    while (b.g0 < b.g1 && !any(b.r0, b.r1, b.g0, b.g0, b.b0, b.b1))
        ++b.g0;
    while (b.g1 > b.g0 && !any(b.r0, b.r1, b.g1, b.g1, b.b0, b.b1))
        --b.g1;
    while (b.b0 < b.b1 && !any(b.r0, b.r1, b.g0, b.g1, b.b0, b.b0))
        ++b.b0;
    while (b.b1 > b.b0 && !any(b.r0, b.r1, b.g0, b.g1, b.b1, b.b1))
        --b.b1;
    // Cell steps are turned into colour levels, 4 for red and green and 8 for blue, before
    // weighting. A box of one cell gets size 0, which marks it as impossible to split.
    int64_t dr = int64_t(b.r1 - b.r0) * 4 * W_R, dg = int64_t(b.g1 - b.g0) * 4 * W_G,
            db = int64_t(b.b1 - b.b0) * 8 * W_B;
    b.size = dr * dr + dg * dg + db * db;
    int64_t pop = 0;
    for (int r = b.r0; r <= b.r1; ++r)
        for (int g = b.g0; g <= b.g1; ++g)
            for (int bb = b.b0; bb <= b.b1; ++bb)
                pop += h[size_t(CellIndex(r, g, bb))] != 0;
    b.population = pop;
}

} // namespace

// Starts with an even spread of 8 reds, 8 greens and 4 blues, which fills all 256 entries: (7, 7,
// 3) lands at 224 + 28 + 3 = 255 and is white. The palette count stays 0 until SetPalette or
// FinishLoop sets it.
TEX::TEX() {
    for (int r = 0; r < 8; ++r)
        for (int g = 0; g < 8; ++g)
            for (int b = 0; b < 4; ++b) {
                uint8_t* e = m_aPalette[r * 32 + g * 4 + b];
                e[0] = uint8_t(r * 255 / 7);
                e[1] = uint8_t(g * 255 / 7);
                e[2] = uint8_t(b * 85);
            }
    AddLoop();
}

TEX::~TEX() = default;

void TEX::AddLoop() {
    m_loops.emplace_back();
}

// Entries from count on keep their former colours. The count is clamped to 256, and colours must
// hold at least that many entries.
void TEX::SetPalette(const uint8_t (*colours)[3], int count) {
    count = std::clamp(count, 0, 256);
    for (int i = 0; i < count; ++i)
        memcpy(m_aPalette[i], colours[i], 3);
    m_usPaletteCount = uint16_t(count);
}

void TEX::SetLastCelOffsets(int x, int y) {
    if (m_loops.empty() || m_loops.back().cels.empty()) return;
    m_loops.back().cels.back().xOffset = x;
    m_loops.back().cels.back().yOffset = y;
}

void TEX::SetCelOffsets(int loop, int cel, int x, int y) {
    if (loop < 0 || loop >= int(m_loops.size())) return;
    auto& cels = m_loops[size_t(loop)].cels;
    if (cel < 0 || cel >= int(cels.size())) return;
    cels[size_t(cel)].xOffset = x;
    cels[size_t(cel)].yOffset = y;
}

// All checks come before the first change, so false leaves the loops untouched. A count of 0 makes
// an empty loop: {2, 0, 3} spreads five cels over three loops.
bool TEX::SplitLastLoop(const std::vector<int>& celsPerLoop) {
    if (m_loops.empty()) return false;
    size_t total = 0;
    for (int n : celsPerLoop) {
        if (n < 0) return false;
        total += size_t(n);
    }
    if (celsPerLoop.empty() || total != m_loops.back().cels.size()) return false;
    std::vector<Cel> cels = std::move(m_loops.back().cels);
    m_loops.pop_back();
    size_t next = 0;
    for (int n : celsPerLoop) {
        Loop l;
        for (int i = 0; i < n; ++i)
            l.cels.push_back(std::move(cels[next++]));
        m_loops.push_back(std::move(l));
    }
    return true;
}

// A refused image still queues an empty piece, so that the cel numbers a caller counts on do not
// shift.
void TEX::AddImage(uint8_t* pixels, int width, int height, int mode, bool trim, bool keepOffsets) {
    if (width < 0 || height < 0 || width > MAX_IMAGE_SIZE || height > MAX_IMAGE_SIZE ||
        (!pixels && width > 0 && height > 0)) {
        DebugPrintf("TEX: an image of %i x %i cannot be a sprite cel; an empty cel is used\n", width, height);
        m_pending.emplace_back();
        return;
    }
    // Strips between checkered separator rows become cels of their own.
    const size_t rowBytes = size_t(width) * 4;
    int start = 0;
    bool found = false;
    for (int y = 0; y < height; ++y) {
        if (!IsSeparator(pixels + rowBytes * size_t(y), width)) continue;
        found = true;
        // Keying alters only rows that have already been tested, so the rows below still have
        // their own alpha when IsSeparator reads them. Strips are trimmed and keep their offsets
        // whatever the caller asked for. A separator in the first row, or right after another,
        // queues an empty cel.
        AddStrip(pixels + rowBytes * size_t(start), width, y - start, mode, true, true);
        start = y + 1;
    }
    if (found) {
        // The rest below the last separator, possibly of height 0. An image with two separators
        // therefore gives three cels.
        AddStrip(pixels + rowBytes * size_t(start), width, height - start, mode, true, true);
        return;
    }
    AddStrip(pixels, width, height, mode, trim, keepOffsets);
}

// Sets the alpha in the caller's pixels first, because trimming and the later colour count both
// rely on it. One piece is queued on every path.
void TEX::AddStrip(uint8_t* pixels, int width, int height, int mode, bool trim, bool keepOffsets) {
    const size_t n = size_t(width) * size_t(height);
    if (mode == 4) {
        // An image without an alpha channel is opaque.
        bool anyAlpha = false, anyColour = false;
        // Zero alpha everywhere together with some colour is taken as a missing alpha channel. An
        // image that is zero in all four channels stays transparent.
        for (size_t i = 0; i < n; ++i) {
            const uint8_t* p = pixels + 4 * i;
            anyAlpha |= p[3] != 0;
            anyColour |= (p[0] | p[1] | p[2]) != 0;
        }
        if (!anyAlpha && anyColour)
            for (size_t i = 0; i < n; ++i)
                pixels[4 * i + 3] = 255;
    } else {
        // The key is a grey level that all three channels must match exactly. A mode not listed
        // keeps -1, which no byte equals, so every pixel becomes opaque. The alpha that came with
        // the image is overwritten.
        int key = -1;
        switch (mode) {
        case 14:
            key = 128;
            break;
        case 15:
        case 16:
        case 64:
            key = 0;
            break;
        case 32:
            key = 255;
            break;
        }
        for (size_t i = 0; i < n; ++i) {
            uint8_t* p = pixels + 4 * i;
            p[3] = (p[0] == key && p[1] == key && p[2] == key) ? 0 : 255;
        }
    }

    int top = 0, left = 0, bottom = 0, right = 0;
    if (trim) ComputeMargins(pixels, width, height, &top, &left, &bottom, &right);
    Pending p;
    // ComputeMargins reports full-size margins for a transparent picture; subtracting those from
    // both sides would give a negative size, so this case must leave first.
    if (top == height || left == width || n == 0) {
        m_pending.push_back(std::move(p)); // wholly transparent, or empty: 0 x 0 at (0, 0)
        return;
    }
    p.width = width - left - right;
    p.height = height - top - bottom;
    // Remembers where the trimmed rectangle lay in its strip; otherwise the offsets stay 0.
    if (keepOffsets) {
        p.xOffset = left;
        p.yOffset = top;
    }
    p.pixels.resize(size_t(p.width) * size_t(p.height) * 4);
    for (int y = 0; y < p.height; ++y)
        memcpy(p.pixels.data() + size_t(y) * size_t(p.width) * 4,
               pixels + (size_t(y + top) * size_t(width) + size_t(left)) * 4, size_t(p.width) * 4);
    m_pending.push_back(std::move(p));
}

// Counts the clear rows and columns at each side. In a picture 10 wide whose visible pixels lie in
// columns 3 to 5, left is 3 and right is 4, leaving a width of 3.
void TEX::ComputeMargins(const uint8_t* pixels, int width, int height, int* top, int* left, int* bottom,
                         int* right) const {
    auto alpha = [&](int x, int y) { return pixels[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3]; };
    auto rowClear = [&](int y) {
        for (int x = 0; x < width; ++x)
            if (alpha(x, y)) return false;
        return true;
    };
    auto colClear = [&](int x) {
        for (int y = 0; y < height; ++y)
            if (alpha(x, y)) return false;
        return true;
    };
    int t = 0;
    while (t < height && rowClear(t))
        ++t;
    *top = t;
    if (t == height) { // all transparent: every margin is the full size
        *bottom = height;
        *left = *right = width;
        return;
    }
    // Some pixel is visible from here on, so the remaining scans stop at it and opposite margins
    // cannot overlap.
    int b = 0;
    while (b < height && rowClear(height - 1 - b))
        ++b;
    int l = 0;
    while (l < width && colClear(l))
        ++l;
    int r = 0;
    while (r < width && colClear(width - 1 - r))
        ++r;
    *bottom = b;
    *left = l;
    *right = r;
}

// Replaces the cels of the last loop and empties the pending list. The palette belongs to the
// whole object, so another call rewrites entries that earlier loops refer to; pictures of several
// loops are finished as one and then divided with SplitLastLoop.
void TEX::FinishLoop(int mode, int) {
    if (m_loops.empty()) AddLoop();
    Loop& loop = m_loops.back();
    loop.cels.clear();

    // Colours: a histogram of every visible pixel, and the distinct colours in
    // order of first appearance while there are no more than 256 of them.
    std::vector<uint32_t> histogram(size_t(HIST_R) * HIST_G * HIST_B, 0);
    std::vector<uint32_t> distinct;
    std::unordered_map<uint32_t, int> seen;
    for (const Pending& p : m_pending) {
        const size_t n = size_t(p.width) * size_t(p.height);
        for (size_t i = 0; i < n; ++i) {
            const uint8_t* px = p.pixels.data() + 4 * i;
            // Transparent pixels claim no palette entry.
            if (px[3] == 0) continue;
            uint32_t& cell = histogram[size_t(CellIndex(px[0] >> 2, px[1] >> 2, px[2] >> 3))];
            // The count stops at its maximum instead of wrapping to 0, which would make a heavily
            // used cell look unused.
            if (cell != UINT32_MAX) ++cell;
            // Collecting runs on to a 257th colour, which is what shows below that the exact
            // palette is impossible, and then stops.
            if (distinct.size() <= 256) {
                uint32_t rgb = uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2];
                if (seen.emplace(rgb, int(distinct.size())).second) distinct.push_back(rgb);
            }
        }
    }
    const bool exact = distinct.size() <= 256;
    if (exact) {
        for (size_t i = 0; i < distinct.size(); ++i) {
            m_aPalette[i][0] = uint8_t(distinct[i] >> 16);
            m_aPalette[i][1] = uint8_t(distinct[i] >> 8);
            m_aPalette[i][2] = uint8_t(distinct[i]);
        }
        m_usPaletteCount = uint16_t(distinct.size());
    } else {
        // Must run before the mapping, since MapDithered clears this vector and uses it as its
        // lookup table.
        Quantise(histogram);
        m_usPaletteCount = 256;
    }

    std::vector<uint8_t> index, alpha, runs;
    for (const Pending& p : m_pending) {
        Cel cel;
        cel.width = p.width;
        cel.height = p.height;
        cel.xOffset = p.xOffset;
        cel.yOffset = p.yOffset;
        if (exact)
            MapExact(p, index, alpha);
        else
            MapDithered(p, histogram, index, alpha);
        cel.rows.resize(size_t(p.height));
        for (int y = 0; y < p.height; ++y) {
            const size_t at = size_t(y) * size_t(p.width);
            TSprite::EncodeRow(index.data() + at, p.width, alpha.data() + at, mode, runs);
            // A copy, because the runs buffer serves the next row as well.
            cel.rows[size_t(y)] = runs;
        }
        loop.cels.push_back(std::move(cel));
    }
    m_pending.clear();
}

void TEX::MapExact(const Pending& p, std::vector<uint8_t>& index, std::vector<uint8_t>& alpha) const {
    const size_t n = size_t(p.width) * size_t(p.height);
    index.assign(n, 0);
    alpha.assign(n, 0);
    std::unordered_map<uint32_t, int> first;
    // Walking down lets the lowest index win when a colour occurs twice in the palette.
    for (int i = m_usPaletteCount - 1; i >= 0; --i)
        first[uint32_t(m_aPalette[i][0]) << 16 | uint32_t(m_aPalette[i][1]) << 8 | m_aPalette[i][2]] = i;
    int last = 0;
    // No packed 24-bit colour has this value, so the first visible pixel is always looked up.
    // After that, runs of one colour skip the map.
    uint32_t lastRgb = UINT32_MAX;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* px = p.pixels.data() + 4 * i;
        if (px[3] == 0) continue;
        uint32_t rgb = uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2];
        if (rgb != lastRgb) {
            auto it = first.find(rgb);
            if (it != first.end()) {
                last = it->second;
                lastRgb = rgb;
            } else {
                ZEL_FAIL("a colour is missing from the exact palette");
            }
        }
        index[i] = uint8_t(last);
        alpha[i] = px[3];
    }
}

// Begins with one box around all used cells and splits until there are 256 boxes or none can be
// split. A cut falls at the middle of the box's range, not at the median of its pixels.
void TEX::Quantise(const std::vector<uint32_t>& h) {
    std::vector<Box> boxes;
    boxes.reserve(256);
    Box first{0, HIST_R - 1, 0, HIST_G - 1, 0, HIST_B - 1, 0, 0};
    Shrink(first, h);
    boxes.push_back(first);
    while (boxes.size() < 256) {
        Box* pick = nullptr;
        // Up to 128 boxes, the one with the most used cells is split, which favours crowded
        // regions. After that the longest diagonal decides, so that widely spread colours get
        // entries too.
        if (boxes.size() * 2 <= 256) {
            int64_t best = 0;
            for (Box& b : boxes)
                if (b.size > 0 && b.population > best) {
                    best = b.population;
                    pick = &b;
                }
        } else {
            int64_t best = 0;
            for (Box& b : boxes)
                if (b.size > best) {
                    best = b.size;
                    pick = &b;
                }
        }
        // Each box is down to one cell, so fewer than 256 entries are needed.
        if (!pick) break;
        int64_t cr = int64_t(pick->r1 - pick->r0) * 4 * W_R, cg = int64_t(pick->g1 - pick->g0) * 4 * W_G,
                cb = int64_t(pick->b1 - pick->b0) * 8 * W_B;
        // The axis is 0 for red, 1 for green and 2 for blue, and ties keep the earlier choice,
        // green first. For a box 8 cells long each way the lengths are 840, 1652 and 616, so green
        // is cut.
        int axis = 1;
        int64_t cmax = cg;
        if (cr > cmax) {
            cmax = cr;
            axis = 0;
        }
        if (cb > cmax) axis = 2;
        // Shrink left a used cell on both end faces of the chosen axis, so neither half comes out
        // empty. A red range of 10 to 20 becomes 10 to 15 and 16 to 20.
        Box nb = *pick;
        switch (axis) {
        case 0: {
            int mid = (pick->r0 + pick->r1) / 2;
            pick->r1 = mid;
            nb.r0 = mid + 1;
            break;
        }
        case 1: {
            int mid = (pick->g0 + pick->g1) / 2;
            pick->g1 = mid;
            nb.g0 = mid + 1;
            break;
        }
        default: {
            int mid = (pick->b0 + pick->b1) / 2;
            pick->b1 = mid;
            nb.b0 = mid + 1;
            break;
        }
        }
        // pick points into boxes, so it is used only before the append.
        Shrink(*pick, h);
        Shrink(nb, h);
        boxes.push_back(nb);
    }
    for (size_t i = 0; i < 256; ++i) {
        uint8_t* e = m_aPalette[i];
        if (i >= boxes.size()) {
            e[0] = e[1] = e[2] = 0;
            continue;
        }
        const Box& b = boxes[i];
        uint64_t total = 0, sr = 0, sg = 0, sb = 0;
        for (int r = b.r0; r <= b.r1; ++r)
            for (int g = b.g0; g <= b.g1; ++g)
                for (int bb = b.b0; bb <= b.b1; ++bb) {
                    // Each cell counts with its centre, weighted by its pixels: three pixels in
                    // red cell 10 (centre 42) and one in cell 11 (centre 46) give (172 + 2) / 4 =
                    // 43. The added half of the total rounds to nearest.
                    uint64_t c = h[size_t(CellIndex(r, g, bb))];
                    total += c;
                    sr += uint64_t(4 * r + 2) * c;
                    sg += uint64_t(4 * g + 2) * c;
                    sb += uint64_t(8 * bb + 4) * c;
                }
        if (total == 0) {
            e[0] = e[1] = e[2] = 0;
        } else {
            e[0] = uint8_t((sr + total / 2) / total);
            e[1] = uint8_t((sg + total / 2) / total);
            e[2] = uint8_t((sb + total / 2) / total);
        }
    }
}

// Finds the nearest palette colour for a whole block of cells at once, since neighbouring pixels
// tend to need neighbouring cells. All 256 palette entries take part.
void TEX::FillInverseBlock(std::vector<uint32_t>& inverse, int cr, int cg, int cb) const {
    // The block of 8 x 8 x 4 cells holding the cell; only palette colours that
    // could be nearest to some cell of it are compared.
    const int br = cr >> 3, bg = cg >> 3, bb = cb >> 2;
    // Centres of the block's first cell; hi holds those of its last. Red cell 21 lies in block 2,
    // whose centres run from 66 to 94.
    const int r0 = 32 * br + 2, g0 = 32 * bg + 2, b0 = 32 * bb + 4;
    const int lo[3] = {r0, g0, b0}, hi[3] = {r0 + 28, g0 + 28, b0 + 24}, wt[3] = {W_R, W_G, W_B};
    int64_t minDist[256];
    // The smallest of the farthest distances. One colour lies within it for every cell of the
    // block, so a colour whose nearest distance is greater can never win.
    int64_t minMax = INT64_MAX;
    for (int i = 0; i < 256; ++i) {
        int64_t mn = 0, mx = 0;
        for (int ch = 0; ch < 3; ++ch) {
            int c = m_aPalette[i][ch];
            int64_t nearD, farD;
            // Nearest and farthest distance from the colour to the block along one channel. With
            // centres 66 to 94, level 100 gives 6 and 34 before weighting; level 70 lies inside
            // and gives 0 and 24.
            if (c < lo[ch]) {
                nearD = int64_t(lo[ch] - c) * wt[ch];
                farD = int64_t(hi[ch] - c) * wt[ch];
            } else if (c > hi[ch]) {
                nearD = int64_t(c - hi[ch]) * wt[ch];
                farD = int64_t(c - lo[ch]) * wt[ch];
            } else {
                nearD = 0;
                farD = c <= ((lo[ch] + hi[ch]) >> 1) ? int64_t(hi[ch] - c) * wt[ch]
                                                     : int64_t(c - lo[ch]) * wt[ch];
            }
            mn += nearD * nearD;
            mx += farD * farD;
        }
        minDist[i] = mn;
        minMax = std::min(minMax, mx);
    }
    int candidates[256];
    int nc = 0;
    for (int i = 0; i < 256; ++i)
        if (minDist[i] <= minMax) candidates[nc++] = i;
    for (int r = 0; r < 8; ++r)
        for (int g = 0; g < 8; ++g)
            for (int b = 0; b < 4; ++b) {
                int rc = r0 + 4 * r, gc = g0 + 4 * g, bc = b0 + 8 * b;
                int64_t best = INT64_MAX;
                int bestIndex = 0;
                for (int k = 0; k < nc; ++k) {
                    const uint8_t* e = m_aPalette[candidates[k]];
                    int64_t dr = int64_t(W_R) * (rc - e[0]), dg = int64_t(W_G) * (gc - e[1]),
                            db = int64_t(W_B) * (bc - e[2]);
                    int64_t d = dr * dr + dg * dg + db * db;
                    // The strict comparison gives ties to the lower index, as the candidates are
                    // in ascending order.
                    if (d < best) {
                        best = d;
                        bestIndex = candidates[k];
                    }
                }
                // Stored one higher, because 0 means that the cell has not been worked out yet.
                inverse[size_t(CellIndex(br * 8 + r, bg * 8 + g, bb * 4 + b))] = uint32_t(bestIndex + 1);
            }
}

// Floyd-Steinberg error diffusion with rows running alternately right and left, so that the error
// does not always drift to one side.
void TEX::MapDithered(const Pending& p, std::vector<uint32_t>& inverse, std::vector<uint8_t>& index,
                      std::vector<uint8_t>& alpha) const {
    const int w = p.width, h = p.height;
    const size_t n = size_t(w) * size_t(h);
    index.assign(n, 0);
    alpha.assign(n, 0);
    // Cleared for each image, so nearest colours are worked out only for the blocks that image
    // reaches.
    std::fill(inverse.begin(), inverse.end(), 0u);
    // Per channel, the current row's errors and the next row's, one extra slot at each end.
    std::vector<int> cur[3], below[3];
    for (int ch = 0; ch < 3; ++ch) {
        cur[ch].assign(size_t(w) + 2, 0);
        below[ch].assign(size_t(w) + 2, 0);
    }
    for (int y = 0; y < h; ++y) {
        const int dir = (y % 2 == 0) ? 1 : -1;
        for (int ch = 0; ch < 3; ++ch)
            std::fill(below[ch].begin(), below[ch].end(), 0);
        for (int step = 0; step < w; ++step) {
            const int x = dir > 0 ? step : w - 1 - step;
            const size_t at = size_t(y) * size_t(w) + size_t(x);
            const uint8_t* px = p.pixels.data() + 4 * at;
            // The pixel plus its damped error, held to 0 to 255 so that the cell number stays in
            // range. Slot x + 1 belongs to pixel x; the slots at both ends take what spills over
            // the edges.
            int v[3];
            for (int ch = 0; ch < 3; ++ch)
                v[ch] = std::clamp(px[ch] + LimitError(cur[ch][size_t(x + 1)]), 0, 255);
            const size_t cell = size_t(CellIndex(v[0] >> 2, v[1] >> 2, v[2] >> 3));
            if (inverse[cell] == 0) FillInverseBlock(inverse, v[0] >> 2, v[1] >> 2, v[2] >> 3);
            const int idx = int(inverse[cell]) - 1;
            index[at] = px[3] == 0 ? 0 : uint8_t(idx);
            alpha[at] = px[3];
            for (int ch = 0; ch < 3; ++ch) {
                const int d = v[ch] - m_aPalette[idx][ch];
                // Division drops fractions, so the last share takes the remainder and the whole
                // error is passed on: 20 splits into 8, 3, 6 and 3.
                const int e7 = 7 * d / 16, e3 = 3 * d / 16, e5 = 5 * d / 16;
                const int e1 = d - e7 - e3 - e5;
                cur[ch][size_t(x + 1 + dir)] += e7;
                below[ch][size_t(x + 1 - dir)] += e3;
                below[ch][size_t(x + 1)] += e5;
                // Assigned rather than added, since this pixel is the first in the row to reach
                // that slot.
                below[ch][size_t(x + 1 + dir)] = e1;
            }
        }
        // The errors gathered for the next row become current; the old row's array is cleared
        // before it is filled again.
        for (int ch = 0; ch < 3; ++ch)
            std::swap(cur[ch], below[ch]);
    }
}

// A cel costs 12 bytes for its six 16-bit fields, and a row costs its runs plus a 16-bit length.
// Two rows of 5 and 7 bytes make a cel of 12 + 7 + 9 = 28 bytes.
uint32_t TEX::GetSize() const {
    uint32_t size = TEX_LOOPS_OFFSET;
    for (const Loop& l : m_loops) {
        size += 2;
        for (const Cel& c : l.cels) {
            size += 12;
            for (const auto& row : c.rows)
                size += 2 + uint32_t(row.size());
        }
    }
    return size;
}

// The buffer's size is not passed in, so the caller must provide room for GetSize() bytes.
uint32_t TEX::Write(uint8_t* buffer) const {
    const std::vector<uint8_t> bytes = Write();
    memcpy(buffer, bytes.data(), bytes.size());
    return uint32_t(bytes.size());
}

std::vector<uint8_t> TEX::Write() const {
    ByteWriter w;
    w.Bytes("tex 1001", 8);
    // All 256 entries are written, however few the palette count names.
    w.Bytes(m_aPalette, 768);
    w.U16(uint16_t(m_loops.size()));
    for (const Loop& l : m_loops) {
        w.U16(uint16_t(l.cels.size()));
        for (const Cel& c : l.cels) {
            w.U16(uint16_t(c.width));
            w.U16(uint16_t(c.height));
            w.U16(0);
            w.U16(0);
            // Offsets may be negative; the cast keeps their low 16 bits, so -3 is stored as 65533.
            w.U16(uint16_t(c.xOffset));
            w.U16(uint16_t(c.yOffset));
            for (const auto& row : c.rows) {
                w.U16(uint16_t(row.size()));
                w.Bytes(row.data(), row.size());
            }
        }
    }
    return w.Take();
}
