// The casino's keno history as the file "c99kn.hst" holds it: the number of
// the next game to draw (1 to 1000) and the 20 numbers drawn for each game,
// record g for game g (record 0 is never written). 20,024 bytes, the counter
// little-endian, read and written field by field.
#pragma once
#include "casino/KenoPayout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t KENO_HISTORY_SIZE = 4 + size_t(KENO_GAME_COUNT + 1) * KENO_DRAWN_COUNT;

struct KenoHistory {
    int32_t iNextGame = 1;
    uint8_t aDraws[KENO_GAME_COUNT + 1][KENO_DRAWN_COUNT] = {};

    // Game 1 next, every record zeros.
    void Reset();
    // False, and the history fresh, for a file of another size or a counter
    // outside 1-1000; the draws' bytes are taken as they stand (the pay counts
    // never trust them as indexes).
    bool Read(const uint8_t* data, size_t size);
    std::vector<uint8_t> Write() const;
    // The game drawn last: the counter minus 1, or 1000 before game 1.
    int32_t PreviousGame() const { return PreviousKenoGameNumber(iNextGame); }
    const uint8_t* Draw(int32_t game) const {
        return game >= 0 && game <= KENO_GAME_COUNT ? aDraws[game] : nullptr;
    }
};
