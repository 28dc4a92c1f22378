// The run-time sprite builder: turns 32-bit images (bytes r, g, b, alpha per
// pixel, rows top to bottom) into "TEX " data that a TSprite reads. It keys
// out transparency, trims transparent margins, makes a 256-colour palette
// (exact for up to 256 colours, else median cut with error diffusion) and
// run-length encodes every row. The text features cache glyphs with it; the
// data tool builds every picture of the data set with it.
#pragma once
#include "zellib/platform/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TEX : public Object {
public:
    // Images wider or higher than this are refused (a cel's row of runs must
    // fit its 16-bit byte count).
    static constexpr int MAX_IMAGE_SIZE = 8192;

    struct Cel {
        int32_t width = 0;
        int32_t height = 0;
        int32_t xOffset = 0;
        int32_t yOffset = 0;
        std::vector<std::vector<uint8_t>> rows; // each row's runs
    };
    struct Loop {
        std::vector<Cel> cels;
    };

    TEX();
    ~TEX() override;
    TEX(const TEX&) = delete;
    TEX& operator=(const TEX&) = delete;

    // Appends an empty loop.
    void AddLoop();
    // Adds one image (or one per strip between checkered separator rows) to the
    // pending list. The pixels are keyed in place.
    void AddImage(uint8_t* pixels, int width, int height, int mode, bool trim, bool keepOffsets);
    // Turns the pending images into the cels of the last loop and sets the palette.
    // Modes: 4 (alpha), 14, 15, 16, 32, 64 (the special blends).
    void FinishLoop(int mode, int unused = 0);
    uint32_t GetSize() const;
    // Writes GetSize() bytes; answers how many were written.
    uint32_t Write(uint8_t* buffer) const;
    std::vector<uint8_t> Write() const;
    void SetPalette(const uint8_t (*colours)[3], int count);
    void SetLastCelOffsets(int x, int y);

    // For the data tool: spreads the cels of the last loop over several loops
    // (counts in order; they must add up to the cels there), so that pictures
    // with several loops share one palette.
    bool SplitLastLoop(const std::vector<int>& celsPerLoop);
    void SetCelOffsets(int loop, int cel, int x, int y);

    int GetNumLoops() const { return int(m_loops.size()); }
    const Loop& GetLoop(int loop) const { return m_loops[size_t(loop)]; }
    int GetNumPending() const { return int(m_pending.size()); }
    int GetPaletteCount() const { return m_usPaletteCount; }
    const uint8_t* GetPaletteEntry(int index) const { return m_aPalette[index & 0xFF]; }

private:
    struct Pending {
        int32_t xOffset = 0;
        int32_t yOffset = 0;
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> pixels;
    };

    void AddStrip(uint8_t* pixels, int width, int height, int mode, bool trim, bool keepOffsets);
    void ComputeMargins(const uint8_t* pixels, int width, int height, int* top, int* left, int* bottom,
                        int* right) const;
    void Quantise(const std::vector<uint32_t>& histogram);
    void MapExact(const Pending& p, std::vector<uint8_t>& index, std::vector<uint8_t>& alpha) const;
    void MapDithered(const Pending& p, std::vector<uint32_t>& inverse, std::vector<uint8_t>& index,
                     std::vector<uint8_t>& alpha) const;
    void FillInverseBlock(std::vector<uint32_t>& inverse, int cr, int cg, int cb) const;

    uint8_t m_aPalette[256][3];
    uint16_t m_usPaletteCount = 0;
    std::vector<Loop> m_loops;
    std::vector<Pending> m_pending;
};
