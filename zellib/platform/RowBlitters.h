// The row blitters of sprite drawing: each decodes one encoded row of a "TEX "
// cel on the fly and combines its pixels with a frame-buffer row by the run
// kinds. The caller has clipped: skip + count never pass the cel's width.
#pragma once
#include <cstdint>

// Run kinds of the "TEX " format.
enum : uint8_t {
    RUN_TRANSPARENT = 1,
    RUN_LITERAL = 2,
    RUN_ALPHA = 4,
    RUN_SOLID = 8,
    RUN_OVERLAY = 14,
    RUN_SCREEN = 15,
    RUN_ADDITIVE = 16,
    RUN_MULTIPLY = 32,
    RUN_ADD_PRODUCT = 64,
    RUN_LITERAL24 = 130,
    RUN_ALPHA24 = 132,
    RUN_SOLID24 = 136,
};

// Payload bytes that follow a run head of this kind and length; -1 for a kind
// that does not exist.
inline int RunPayloadSize(int kind, int length) {
    switch (kind) {
    case RUN_TRANSPARENT:
        return 0;
    case RUN_LITERAL:
    case RUN_OVERLAY:
    case RUN_SCREEN:
    case RUN_ADDITIVE:
    case RUN_MULTIPLY:
    case RUN_ADD_PRODUCT:
        return length;
    case RUN_ALPHA:
        return 2 * length;
    case RUN_SOLID:
        return 1;
    case RUN_LITERAL24:
        return 3 * length;
    case RUN_ALPHA24:
        return 4 * length;
    case RUN_SOLID24:
        return 3;
    default:
        return -1;
    }
}

// Opacity tables: T[a] = a x opacity / 255. Two are kept, tagged with their
// opacity, so drawing with two alternating opacities never rebuilds one.
const uint8_t* MakeAlphaTableCurrent(int opacity);
const uint8_t* GetCurrentAlphaTable();
// Tables built so far (for tests of the cache).
int GetAlphaTableBuildCount();

// The three blitters share one signature. BlitRowOpaque is only for opacity 255
// and enlargement 1; the other two use the current alpha table and cover k
// destination pixels per source pixel.
using RowBlitter = void (*)(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette,
                            int opacity, int k);
void BlitRowOpaque(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette,
                   int opacity, int k);
void BlitRowAlpha(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette,
                  int opacity, int k);
// Shows semi-transparent and special-blend pixels in fixed colours ("ShowColoredAlpha").
void BlitRowColoredAlpha(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette,
                         int opacity, int k);

// The blitters sprite drawing uses. A benchmark swaps in others to time them
// beside these; null puts these back.
struct RowBlitterSet {
    RowBlitter opaque, alpha, colored;
};
const RowBlitterSet& GetRowBlitters();
void SetRowBlitters(const RowBlitterSet* set);

// The row blitters take the widest steps the processor allows, found at run
// time: 4 pixels (SSE2), 8 (AVX2) or 64 (AVX-512 with byte permutes, which
// look palette colours up sixty-four at a time). A limit keeps them to
// narrower steps, so that tests and benchmarks can check and time each; 0
// lifts it.
int WidestRowBlitterStep();
void LimitRowBlitterStep(int pixels);

// Sprite drawing brackets the rows of one draw, whose palette stays as it is
// meanwhile: the blitters then check the palette once, not on every row.
void BeginRowBlits();
void EndRowBlits();
