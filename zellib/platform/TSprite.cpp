/*
 * Turns a picture's bytes into tables that point back into those bytes, then reads or draws pixels
 * by walking the runs on demand. LoadFromData clears the tables, has ParseLoops check and index
 * the data, and fills the palette last. The pixel queries, DecodeCel and Draw reach the tables
 * through GetCel and treat a null from it as an absent cel. These readers do not know a row's byte
 * count, so they depend on what CheckRow proved at load time. EncodeRow uses no sprite state and
 * writes runs in the form the readers expect.
 */
#include "zellib/platform/TSprite.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/Rect.h"
#include "zellib/platform/RowBlitters.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"

#include <algorithm>

namespace {

bool g_bShowColoredAlpha = false;

// Checks one row: every run that starts inside the cel's width must lie whole
// within the row's bytes and be of a known kind, and the runs must either cover
// the width or stop with an end run, so that no reader walks past the row.
const char* CheckRow(const uint8_t* row, uint32_t size, int width) {
    // Never exceeds size: it moves on by 3 plus the payload only after both were compared with the
    // bytes left. That keeps the unsigned size - at from wrapping.
    uint32_t at = 0;
    int covered = 0;
    while (covered < width) {
        if (size - at < 3) return "row ends inside its runs";
        int kind = row[at];
        int len = LoadLE16(row + at + 1);
        // A zero length is the end run. Its kind byte is not checked, and LookupPixel and
        // DecodeCel leave the rest of the row transparent.
        if (len == 0) return nullptr;
        int payload = RunPayloadSize(kind, len);
        if (payload < 0) return "unknown run kind";
        // With size 10 and at 0, a literal run of 8 pixels needs 8 bytes but 10 - 0 - 3 leaves 7,
        // so the row is refused.
        if (uint32_t(payload) > size - at - 3) return "run payload past its row";
        at += 3 + uint32_t(payload);
        // The last run may reach past the width: for width 10, runs of 6 and 8 pass with covered
        // at 14. Readers therefore have to stop at the width themselves.
        covered += len;
    }
    return nullptr;
}

} // namespace

void SetShowColoredAlpha(bool on) {
    g_bShowColoredAlpha = on;
}
// Either switch is enough, so SetShowColoredAlpha(false) does not turn the colours off while the
// application's own switch is on.
bool GetShowColoredAlpha() {
    return g_bShowColoredAlpha || (g_poApplication && g_poApplication->m_bShowColoredAlpha);
}

// The Resource base is complete before the body runs, so LoadFromData can ask it for the data.
// Without data the sprite still exists, with 0 loops.
TSprite::TSprite(uint32_t type, int32_t number, ResourceManager* manager, int mode)
    : Resource(type, number, manager, mode) {
    LoadFromData();
}

TSprite::TSprite(uint32_t type, const char* name, ResourceManager* manager, int mode)
    : Resource(type, name, manager, mode) {
    LoadFromData();
}

TSprite::TSprite(uint32_t type, int32_t number, const void* bytes, uint32_t size, ResourceManager* manager)
    : Resource(type, number, bytes, size, manager) {
    LoadFromData();
}

TSprite::~TSprite() = default;

// The tables form a chain: loops point into m_cels, cels into m_rows, and rows into the resource's
// bytes. They are dropped together so that no link outlives its target. The palette keeps its
// values.
void TSprite::Unload() {
    m_iNumLoops = 0;
    m_loops.clear();
    m_cels.clear();
    m_rows.clear();
    m_pData = nullptr;
}

// Can be called again to reload, which makes Cel pointers handed out earlier invalid. Missing or
// empty data gives an empty sprite without a log line.
void TSprite::LoadFromData() {
    Unload();
    const uint8_t* data = static_cast<const uint8_t*>(GetData());
    if (!data || GetSize() == 0) return;
    if (!ParseLoops(data, GetSize())) {
        Unload();
        return;
    }
    // Read after ParseLoops because its header check proves that all 768 palette bytes are there:
    // 8 + 3 * 256 = 776, below the 778 it demands.
    for (int i = 0; i < 256; ++i) {
        const uint8_t* p = data + TEX_PALETTE_OFFSET + 3 * i;
        m_auPalette[i] = MakePixel(p[0], p[1], p[2]);
    }
}

// Walks the data once, collecting into local vectors, and touches the members only when the whole
// picture has passed. A failure at any point thus leaves no half-built tables.
bool TSprite::ParseLoops(const uint8_t* data, uint32_t size) {
    uint32_t at = 0;
    // Captures at by reference, so the message gives the position reached when the check failed;
    // for a bad run that is the start of its row.
    auto fail = [&](const char* what) {
        DebugPrintf("TEX %i: damaged picture (%s at byte %u of %u); it is shown empty\n", int(GetNumber()),
                    what, at, size);
        return false;
    };
    if (size < TEX_LOOPS_OFFSET) return fail("shorter than its header");
    int numLoops = LoadLE16(data + TEX_LOOP_COUNT_OFFSET);
    at = TEX_LOOPS_OFFSET;
    // Every loop needs its count, every cel its 12-byte head and every row its
    // byte count: counts beyond what the data could hold are refused before
    // anything is allocated for them.
    if (uint32_t(numLoops) * 2 > size - at) return fail("loop count past the data");

    struct CelAt {
        Cel cel;
        // An index, not a pointer, because rows may reallocate while it grows; it becomes a
        // pointer once the vector is final.
        size_t firstRow;
    };
    std::vector<int> celsPerLoop;
    std::vector<CelAt> cels;
    std::vector<const uint8_t*> rows;
    celsPerLoop.reserve(size_t(numLoops));
    for (int l = 0; l < numLoops; ++l) {
        if (size - at < 2) return fail("loop past the data");
        int numCels = LoadLE16(data + at);
        at += 2;
        if (uint32_t(numCels) * 12 > size - at) return fail("cel count past the data");
        celsPerLoop.push_back(numCels);
        for (int c = 0; c < numCels; ++c) {
            // The count check above allowed 12 bytes a cel, but the rows of earlier cels in the
            // loop have used up bytes since, so the room is tested again.
            if (size - at < 12) return fail("cel past the data");
            const uint8_t* h = data + at;
            CelAt ca;
            ca.cel.width = LoadLE16(h);
            ca.cel.height = LoadLE16(h + 2);
            ca.cel.reserved1 = int16_t(LoadLE16(h + 4));
            ca.cel.reserved2 = int16_t(LoadLE16(h + 6));
            ca.cel.xOffset = int16_t(LoadLE16(h + 8));
            ca.cel.yOffset = int16_t(LoadLE16(h + 10));
            ca.firstRow = rows.size();
            at += 12;
            if (ca.cel.width > 32767 || ca.cel.height > 32767) return fail("cel size out of range");
            if (uint32_t(ca.cel.height) * 2 > size - at) return fail("row count past the data");
            for (int r = 0; r < ca.cel.height; ++r) {
                if (size - at < 2) return fail("row past the data");
                uint32_t bytes = LoadLE16(data + at);
                at += 2;
                if (bytes > size - at) return fail("row length past the data");
                // CheckRow sees just this row's bytes, so a run cannot borrow from the next row
                // even when the data goes on.
                if (const char* why = CheckRow(data + at, bytes, ca.cel.width)) return fail(why);
                rows.push_back(data + at);
                at += bytes;
            }
            cels.push_back(ca);
        }
    }

    // Fills the tables from the bottom up. Each vector has its final size before addresses into it
    // are taken, and a later resize of m_rows or m_cels would leave the cels or loops dangling.
    m_rows = std::move(rows);
    m_cels.resize(cels.size());
    for (size_t i = 0; i < cels.size(); ++i) {
        m_cels[i] = cels[i].cel;
        m_cels[i].rows = m_rows.data() + cels[i].firstRow;
    }
    m_loops.resize(celsPerLoop.size());
    // Cels of all loops lie in one array, loop after loop: with counts 3 and 2, the second loop
    // starts at cel 3.
    size_t next = 0;
    for (size_t l = 0; l < celsPerLoop.size(); ++l) {
        m_loops[l].numCels = celsPerLoop[l];
        m_loops[l].cels = m_cels.data() + next;
        next += size_t(celsPerLoop[l]);
    }
    m_iNumLoops = numLoops;
    m_pData = data;
    return true;
}

// The result points into m_cels and holds until the next LoadFromData or the sprite's end.
const TSprite::Cel* TSprite::GetCel(int loop, int cel) const {
    if (loop < 0 || loop >= m_iNumLoops) return nullptr;
    const Loop& l = m_loops[size_t(loop)];
    if (cel < 0 || cel >= l.numCels) return nullptr;
    return &l.cels[cel];
}

int TSprite::GetNumCels(int loop) const {
    return loop < 0 || loop >= m_iNumLoops ? 0 : m_loops[size_t(loop)].numCels;
}

// A result of 0 can mean an absent cel as well as one stored with width 0; the same goes for the
// height and offsets below. Use GetCel to tell them apart.
int TSprite::GetWidth(int loop, int cel) const {
    const Cel* c = GetCel(loop, cel);
    return c ? c->width : 0;
}

int TSprite::GetHeight(int loop, int cel) const {
    const Cel* c = GetCel(loop, cel);
    return c ? c->height : 0;
}

int TSprite::GetXOffset(int loop, int cel) const {
    const Cel* c = GetCel(loop, cel);
    return c ? c->xOffset : 0;
}

int TSprite::GetYOffset(int loop, int cel) const {
    const Cel* c = GetCel(loop, cel);
    return c ? c->yOffset : 0;
}

// Walks the row from its first run, so the cost grows with the number of runs before x. Either
// output pointer may be null.
int TSprite::LookupPixel(int loop, int cel, int x, int y, uint8_t* index, uint8_t* alpha) const {
    int kind = RUN_TRANSPARENT;
    uint8_t idx = 0, a = 0;
    const Cel* c = GetCel(loop, cel);
    if (c && x >= 0 && x < c->width && y >= 0 && y < c->height) {
        const uint8_t* run = c->rows[y];
        for (;;) {
            int len = LoadLE16(run + 1);
            if (len == 0 || x < len) break;
            // From here x counts from the start of the next run. With runs of 10 and 5 pixels, x =
            // 12 becomes 2 and selects the third pixel of the second run.
            x -= len;
            run += 3 + RunPayloadSize(run[0], len);
        }
        // Stopping on an end run keeps the transparent defaults.
        if (LoadLE16(run + 1) != 0) {
            kind = run[0];
            const uint8_t* pay = run + 3;
            switch (kind) {
            case RUN_LITERAL:
            case RUN_OVERLAY:
            case RUN_SCREEN:
            case RUN_ADDITIVE:
            case RUN_MULTIPLY:
            case RUN_ADD_PRODUCT:
                idx = pay[x];
                break;
            case RUN_ALPHA:
                idx = pay[2 * x];
                a = pay[2 * x + 1];
                break;
            case RUN_SOLID:
                idx = pay[0];
                break;
            default: // transparent and the 24-bit kinds
                break;
            }
        }
    }
    if (index) *index = idx;
    if (alpha) *alpha = a;
    return kind;
}

// The caller provides width * height * 4 bytes, written row after row without padding.
bool TSprite::DecodeCel(int loop, int cel, uint8_t* rgba) const {
    const Cel* c = GetCel(loop, cel);
    if (!c || !rgba) return false;
    for (int y = 0; y < c->height; ++y) {
        uint8_t* out = rgba + size_t(y) * size_t(c->width) * 4;
        // Clearing first lets transparent runs, and the part of a row behind an end run, be
        // skipped without writing.
        std::fill(out, out + size_t(c->width) * 4, 0);
        const uint8_t* run = c->rows[y];
        for (int x = 0; x < c->width;) {
            const int kind = run[0], len = LoadLE16(run + 1);
            if (len == 0) break;
            const uint8_t* pay = run + 3;
            // i indexes the run's payload and x the cel's row. The test on x cuts off a last run
            // that is longer than the width.
            for (int i = 0; i < len && x < c->width; ++i, ++x) {
                uint8_t* px = out + 4 * x;
                uint32_t pixel = 0;
                int a = 255;
                switch (kind) {
                case RUN_TRANSPARENT:
                    // Goes on with the for loop, so i and x still advance while the pixel stays
                    // zero.
                    continue;
                case RUN_ALPHA:
                    pixel = m_auPalette[pay[2 * i]];
                    a = pay[2 * i + 1];
                    break;
                case RUN_SOLID:
                    pixel = m_auPalette[pay[0]];
                    break;
                case RUN_LITERAL24:
                    // The 24-bit kinds store blue, green, red, the reverse of the palette's order,
                    // hence the descending indices.
                    pixel = MakePixel(pay[3 * i + 2], pay[3 * i + 1], pay[3 * i]);
                    break;
                case RUN_ALPHA24:
                    pixel = MakePixel(pay[4 * i + 2], pay[4 * i + 1], pay[4 * i]);
                    a = pay[4 * i + 3];
                    break;
                case RUN_SOLID24:
                    pixel = MakePixel(pay[2], pay[1], pay[0]);
                    break;
                default: // literal and the blend kinds: one index a pixel
                    pixel = m_auPalette[pay[i]];
                    break;
                }
                PixelToRGB(px, pixel);
                px[3] = uint8_t(a);
            }
            run += 3 + RunPayloadSize(kind, len);
        }
    }
    return true;
}

// Kinds outside the switch, such as overlay, screen and the 24-bit ones, come out with alpha 0, so
// the caller needs the kind to tell them from transparent pixels.
void TSprite::GetPixel(int loop, int cel, int x, int y, uint32_t* colour, int* kind) const {
    uint8_t idx = 0, a = 0;
    int k = LookupPixel(loop, cel, x, y, &idx, &a);
    uint32_t alphaByte = 0;
    switch (k) {
    case RUN_ALPHA:
        alphaByte = a;
        break;
    case RUN_LITERAL:
    case RUN_SOLID:
    case RUN_ADDITIVE:
    case RUN_MULTIPLY:
        alphaByte = 255;
        break;
    default:
        break;
    }
    if (colour) *colour = (PixelToColor(m_auPalette[idx]) & 0xFFFFFF) | (alphaByte << 24);
    if (kind) *kind = k;
}

// A threshold of 0 accepts any pixel of an alpha run. The blend kinds and the 24-bit kinds do not
// count as opaque here.
bool TSprite::IsOpaqueAt(int loop, int cel, int x, int y, uint8_t threshold) const {
    uint8_t idx = 0, a = 0;
    int k = LookupPixel(loop, cel, x, y, &idx, &a);
    return (k == RUN_ALPHA && threshold <= a) || k == RUN_LITERAL || k == RUN_SOLID;
}

bool TSprite::HitTest(int loop, int cel, int x, int y, uint8_t threshold) const {
    if (m_iNumLoops == 0) return false;
    return IsOpaqueAt(loop, cel, x, y, threshold);
}

// Clips in frame-buffer pixels, converts back to source units when enlarging, checks the result,
// then uses one blitter for all rows. An absent cel, or a frame buffer without 4 bytes a pixel,
// draws nothing.
void TSprite::Draw(int loop, int cel, FrameBuffer* frameBuffer, int destLeft, int destTop, int destRight,
                   int destBottom, int srcLeft, int srcTop, int srcRight, int srcBottom, int opacity,
                   int scale, int) {
    const Cel* c = GetCel(loop, cel);
    if (!c || !frameBuffer || frameBuffer->GetBytesPerPixel() != 4) return;
    const int k = scale < 2 ? 1 : scale;
    opacity = std::clamp(opacity, 0, 255);
    const int fw = frameBuffer->GetWidth(), fh = frameBuffer->GetHeight();

    Rect dst(destLeft, destTop, destRight, destBottom);
    Rect src(srcLeft, srcTop, srcRight, srcBottom);
    Rect celBounds(0, 0, c->width, c->height);
    // Kept from before the clip, since the way back to source units needs to know how far the clip
    // moved the source's edges.
    const int srcLeft0 = src.left, srcTop0 = src.top;
    // Both rectangles grow by k so that one frame-buffer pixel matches one source step during the
    // clip. Their left and top edges stay unscaled.
    if (k > 1) {
        dst.right = dst.left + dst.Width() * k;
        dst.bottom = dst.top + dst.Height() * k;
        src.right = src.left + src.Width() * k;
        src.bottom = src.top + src.Height() * k;
        celBounds = Rect(0, 0, c->width * k, c->height * k);
    }
    if (!ClipRects(dst, Rect(0, 0, fw, fh), src, celBounds)) return;
    if (k > 1) {
        // Back to source units; a last row or column only partly inside the
        // frame buffer is dropped.
        auto ceilDiv = [k](int v) { return (v + k - 1) / k; };
        // Rounds up so that a partly visible source pixel is still counted: 7 frame-buffer pixels
        // at k 3 give 3 columns. From here dst has its origin in frame-buffer pixels but its size
        // in source pixels.
        int w = ceilDiv(dst.Width()), h = ceilDiv(dst.Height());
        int sw = ceilDiv(src.Width()), sh = ceilDiv(src.Height());
        dst.right = dst.left + w;
        dst.bottom = dst.top + h;
        // Only the distance moved is scaled: at k 2, a left edge that the clip moved from 5 to 9
        // comes back as 5 + 4 / 2 = 7.
        src.left = srcLeft0 + (src.left - srcLeft0) / k;
        src.top = srcTop0 + (src.top - srcTop0) / k;
        src.right = src.left + sw;
        src.bottom = src.top + sh;
        // The rounding can overshoot: 3 rows at k 3 cover 9 lines, and if 7 are left, one row is
        // given up and 6 lines are drawn.
        if (dst.top + dst.Height() * k > fh) {
            --dst.bottom;
            --src.bottom;
        }
        if (dst.left + dst.Width() * k > fw) {
            --dst.right;
            --src.right;
        }
        if (dst.IsEmpty()) return;
    }
    // The clip's result; a draw that would leave either image is refused.
    bool ok = true;
    auto check = [&ok](bool cond, const char* text) {
        if (!cond) {
            ZEL_ASSERT_EXPR(text);
            ok = false;
        }
    };
    // A failed check does not return at once, so one bad call reports each condition it breaks.
    check(dst.top < fh, "destRect.top < frameBuffer->GetHeight()");
    check(dst.left < fw, "destRect.left < frameBuffer->GetWidth()");
    check(dst.bottom <= fh, "destRect.bottom <= frameBuffer->GetHeight()");
    check(dst.right <= fw, "destRect.right <= frameBuffer->GetWidth()");
    check(src.top < c->height, "sourceRect.top < GetHeight(loop, cel)");
    check(src.left < c->width, "sourceRect.left < GetWidth(loop, cel)");
    check(src.bottom <= c->height, "sourceRect.bottom <= GetHeight(loop, cel)");
    check(src.right <= c->width, "sourceRect.right <= GetWidth(loop, cel)");
    if (k > 1 && (dst.left + dst.Width() * k > fw || dst.top + dst.Height() * k > fh)) check(false, "false");
    // Negative edges are refused too, but without an assertion.
    if (!ok || dst.left < 0 || dst.top < 0 || src.left < 0 || src.top < 0) return;

    // A destination larger than the source draws only what the source holds.
    const int w = std::min(dst.Width(), src.Width()), h = std::min(dst.Height(), src.Height());
    // Counts source pixels, so an enlarged draw adds the same as one at scale 1.
    SpritePixelCount += uint64_t(w) * uint64_t(h);

    const RowBlitterSet& blitters = GetRowBlitters();
    RowBlitter blit;
    if (!GetShowColoredAlpha()) {
        // The opaque blitter is limited to scale 1; an enlarged draw takes the alpha blitter even
        // at opacity 255.
        if (opacity == 255 && k == 1) {
            blit = blitters.opaque;
        } else {
            // The table has to match this call's opacity before the first row is drawn, as another
            // draw may have used a different one.
            MakeAlphaTableCurrent(opacity);
            blit = blitters.alpha;
        }
    } else {
        MakeAlphaTableCurrent(opacity);
        blit = blitters.colored;
    }
    const int pitch = frameBuffer->GetPitch();
    uint8_t* rowBase = frameBuffer->GetRow(dst.top) + ptrdiff_t(dst.left) * 4;
    BeginRowBlits();
    for (int i = 0; i < h; ++i) {
        const uint8_t* runs = c->rows[src.top + i];
        // Repeats the same source row on k frame-buffer lines; the blitter gets k for the
        // horizontal enlargement. The runs are passed from the row's start, with src.left as the
        // pixels to skip.
        for (int j = 0; j < k; ++j) {
            blit(reinterpret_cast<uint32_t*>(rowBase), runs, src.left, w, m_auPalette, opacity, k);
            rowBase += pitch;
        }
    }
    EndRowBlits();
}

// Cuts the row greedily into runs by the alpha of the pixel at x. The runs cover exactly count
// pixels, so no end run is written, and out does not contain the row's byte count.
void TSprite::EncodeRow(const uint8_t* indices, int count, const uint8_t* alphas, int mode,
                        std::vector<uint8_t>& out) {
    out.clear();
    // That worst case is single alpha and literal pixels in turn: 5 + 4 bytes for every two
    // pixels.
    out.reserve(size_t(count) * 5 + 8); // the worst case is 4.5 bytes per pixel
    const bool special = mode == 14 || mode == 15 || mode == 16 || mode == 32 || mode == 64;
    auto head = [&out](int kind, int len) {
        out.push_back(uint8_t(kind));
        out.push_back(uint8_t(len));
        out.push_back(uint8_t(len >> 8));
    };
    // Ten equal opaque pixels from x on make a solid run.
    auto solidAt = [&](int x) {
        // Needs ten pixels from x inside the row; a shorter repeat stays in a literal run.
        if (x + 9 >= count) return false;
        for (int i = x; i < x + 10; ++i)
            if (alphas[i] != 255 || indices[i] != indices[x]) return false;
        return true;
    };
    // The largest length the two length bytes can hold. Longer stretches are split: 70000
    // transparent pixels become runs of 65535 and 4465.
    constexpr int MAX_RUN = 65535;
    int x = 0;
    while (x < count) {
        const int a = alphas[x];
        int end = x + 1;
        if (a == 0) {
            while (end < count && end - x < MAX_RUN && alphas[end] == 0)
                ++end;
            head(RUN_TRANSPARENT, end - x);
        } else if (a < 255) {
            while (end < count && end - x < MAX_RUN && alphas[end] != 0 && alphas[end] != 255)
                ++end;
            head(RUN_ALPHA, end - x);
            for (int i = x; i < end; ++i) {
                out.push_back(indices[i]);
                out.push_back(alphas[i]);
            }
        } else if (special) {
            while (end < count && end - x < MAX_RUN && alphas[end] == 255)
                ++end;
            head(mode, end - x);
            out.insert(out.end(), indices + x, indices + end);
        } else if (solidAt(x)) {
            while (end < count && end - x < MAX_RUN && alphas[end] == 255 && indices[end] == indices[x])
                ++end;
            head(RUN_SOLID, end - x);
            out.push_back(indices[x]);
        } else {
            // Stops where a solid run can begin: 3 differing pixels followed by 12 of another
            // index give a literal run of 3 (6 bytes) and a solid run of 12 (4 bytes).
            while (end < count && end - x < MAX_RUN && alphas[end] == 255 && !solidAt(end))
                ++end;
            head(RUN_LITERAL, end - x);
            out.insert(out.end(), indices + x, indices + end);
        }
        x = end;
    }
}
