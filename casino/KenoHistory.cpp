/*
 * Turns the keno draw history into a flat byte block and back, with the same field order in Read
 * and Write.
 */
#include "casino/KenoHistory.h"

#include "zellib/platform/Bytes.h"

#include <cstring>

void KenoHistory::Reset() {
    iNextGame = 1;
    memset(aDraws, 0, sizeof aDraws);
}

bool KenoHistory::Read(const uint8_t* data, size_t size) {
    // Resetting first means that each early return leaves a fresh history.
    Reset();
    if (!data || size != KENO_HISTORY_SIZE) return false;
    ByteReader r(data, size);
    const int32_t next = r.I32();
    if (next < 1 || next > KENO_GAME_COUNT) return false;
    for (auto& draw : aDraws)
        r.Bytes(draw, sizeof draw);
    if (!r.Ok()) {
        Reset();
        return false;
    }
    // Set last, so a failed read cannot leave a counter without its draws.
    iNextGame = next;
    return true;
}

std::vector<uint8_t> KenoHistory::Write() const {
    ByteWriter w;
    w.I32(iNextGame);
    for (const auto& draw : aDraws)
        w.Bytes(draw, sizeof draw);
    return w.Take();
}
