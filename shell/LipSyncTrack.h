// A lip-sync track, the "CDS " resource every animated figure plays: a plain
// run of two-byte pairs {cel, ticks}. Blink, habit and portrait tracks use
// the whole cel byte; speech tracks keep the mouth cel in the low five bits
// and a picture offset in the high three, gesture tracks only the low five.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int LIP_SYNC_TRACK_BYTES = 1024;
constexpr int LIP_SYNC_TRACK_PAIRS = LIP_SYNC_TRACK_BYTES / 2;
constexpr uint8_t LIP_SYNC_CEL_MASK = 0x1F;

class ResourceManager;

struct LipSyncTrack {
    enum Result {
        TRACK_LOADED,  // pairs copied in (possibly none: an empty resource)
        TRACK_MISSING, // no resource of that number; no pairs
        TRACK_REFUSED, // over 1024 bytes: nothing copied, no pairs
    };

    uint8_t aucBytes[LIP_SYNC_TRACK_BYTES] = {};
    int32_t iPairCount = 0;

    // size / 2 pairs, an odd last byte left out; a track over 1024 bytes is
    // refused before anything is copied.
    Result Read(const uint8_t* data, size_t size);
    // The "CDS " resource of that number, got and released again. A refused
    // track fails the assertion.
    Result Load(int32_t number, ResourceManager* manager = nullptr);
    void Clear() { iPairCount = 0; }

    // Pair i; callers keep i below iPairCount.
    uint8_t GetCel(int32_t i) const { return aucBytes[2 * i]; }
    uint8_t GetTicks(int32_t i) const { return aucBytes[2 * i + 1]; }
    // The ticks of pairs 0 to n - 1.
    int32_t SumTicks(int32_t n) const;
};
