// What a scalable font is set up with: its point size, its glyph colour and
// whether the glyphs are anti-aliased. Looked up by id in the font info table.
#pragma once
#include <cstdint>

struct FTFontInfo {
    int32_t iFTInfoID; // -1 ends the table
    int32_t iPointSize;
    uint8_t uRed, uGreen, uBlue;
    uint8_t uAntialias; // not 0: 8-bit anti-aliased glyphs; 0: 1-bit glyphs
    int32_t iReserved;  // 0
};

// A copy of the record with that id. An id the table does not hold asserts and
// gives the terminator (id -1). The table holds only the terminator.
FTFontInfo GetFTFontInfo(int32_t id);
