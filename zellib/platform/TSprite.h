// A "TEX " picture: a 256-colour palette and loops of cels, each cel a
// rectangle of run-length-encoded rows. TSprite parses the resource into
// tables of loops, cels and row pointers into the resource's own bytes
// (nothing is decoded up front), answers questions about single pixels and
// draws cels into a frame buffer through the row blitters.
//
// Layout: "tex " "1001", 768 palette bytes (r, g, b), u16 loop count; a loop is
// a u16 cel count and its cels; a cel is u16 width, u16 height, two reserved
// u16, i16 x and y offsets, then per row a u16 byte count and that many bytes
// of runs. A run is a u8 kind, a u16 length and the kind's payload.
#pragma once
#include "zellib/platform/Resource.h"

#include <cstdint>
#include <vector>

class FrameBuffer;

// Where the tables start in the data.
constexpr uint32_t TEX_PALETTE_OFFSET = 8;
constexpr uint32_t TEX_LOOP_COUNT_OFFSET = 776;
constexpr uint32_t TEX_LOOPS_OFFSET = 778;

// "ShowColoredAlpha": sprites show their semi-transparent and special-blend
// pixels in fixed colours. On when the application read it from the settings,
// or when set here.
void SetShowColoredAlpha(bool on);
bool GetShowColoredAlpha();

class TSprite : public Resource {
public:
    struct Cel {
        int32_t width = 0;
        int32_t height = 0;
        int16_t reserved1 = 0;
        int16_t reserved2 = 0;
        int16_t xOffset = 0;
        int16_t yOffset = 0;
        const uint8_t* const* rows = nullptr; // height pointers to the first run of each row
    };
    struct Loop {
        int32_t numCels = 0;
        const Cel* cels = nullptr;
    };

    TSprite(uint32_t type, int32_t number, ResourceManager* manager = nullptr, int mode = 1);
    TSprite(uint32_t type, const char* name, ResourceManager* manager = nullptr, int mode = 1);
    // From bytes in memory (the run-time glyph sprites); the bytes are copied.
    TSprite(uint32_t type, int32_t number, const void* bytes, uint32_t size,
            ResourceManager* manager = nullptr);
    ~TSprite() override;

    // Reads the tables from the resource's data. A picture whose counts, row
    // lengths or runs do not fit in the data is logged and left without loops.
    void LoadFromData();

    int GetNumLoops() const { return m_iNumLoops; }
    int GetNumCels(int loop) const;
    int GetWidth(int loop, int cel) const;
    int GetHeight(int loop, int cel) const;
    int GetXOffset(int loop, int cel) const;
    int GetYOffset(int loop, int cel) const;
    uint32_t GetPaletteColor(int index) const { return m_auPalette[index & 0xFF]; }
    const uint32_t* GetPalette() const { return m_auPalette; }

    // The kind of one pixel, with its palette index and alpha. Transparent (kind
    // 1, index 0, alpha 0) outside the cel; 24-bit kinds answer index 0, alpha 0.
    int LookupPixel(int loop, int cel, int x, int y, uint8_t* index, uint8_t* alpha) const;
    // The pixel's colour (red in the low byte) with its alpha, and its kind.
    void GetPixel(int loop, int cel, int x, int y, uint32_t* colour, int* kind) const;
    // A hit: an alpha pixel with threshold <= alpha, or a literal or solid pixel.
    bool HitTest(int loop, int cel, int x, int y, uint8_t threshold) const;
    bool IsOpaqueAt(int loop, int cel, int x, int y, uint8_t threshold) const;

    // Draws the source rectangle of a cel (cel pixels) at the destination rectangle
    // (frame-buffer pixels), both right and bottom exclusive, clipped, with an
    // overall opacity 0-255 and a whole-number enlargement (below 2 means 1).
    void Draw(int loop, int cel, FrameBuffer* frameBuffer, int destLeft, int destTop, int destRight,
              int destBottom, int srcLeft, int srcTop, int srcRight, int srcBottom, int opacity, int scale,
              int reserved = 0);

    void AdjustPalette(int, int) {}

    // The cel record, or null when the loop or cel does not exist.
    const Cel* GetCel(int loop, int cel) const;

    // Writes a cel as width x height pixels of bytes r, g, b, alpha, for tools
    // that show pictures: each pixel in the colour its run carries and its alpha
    // (255 for the opaque and the blend kinds). False when the cel does not exist.
    bool DecodeCel(int loop, int cel, uint8_t* rgba) const;

    // Encodes one row of palette indices with their alphas as runs (the
    // builder's encoder): alpha 0 transparent, 1-254 alpha runs, 255 opaque;
    // opaque pixels become solid runs of 10 or more and literal runs in mode 4,
    // or runs of the blend kind itself in modes 14, 15, 16, 32 and 64.
    static void EncodeRow(const uint8_t* indices, int count, const uint8_t* alphas, int mode,
                          std::vector<uint8_t>& out);

private:
    bool ParseLoops(const uint8_t* data, uint32_t size);
    void Unload();

    int32_t m_iNumLoops = 0;
    std::vector<Loop> m_loops;
    std::vector<Cel> m_cels;
    std::vector<const uint8_t*> m_rows;
    const uint8_t* m_pData = nullptr;
    uint32_t m_auPalette[256] = {};
};
