// The race track's block of a player's profile (12 bytes, little-endian): the
// announcer switch (byte 0), three reserved bytes kept as they were read, and
// the net result at the track as dollars (offset 4) then cents (offset 8).
// HorseRacingSettings is a handle on the bytes; a block that is missing or of
// another size reads as the defaults and takes no writes, and a switch byte
// other than 0 or 1 reads as on.
#pragma once
#include "casino/Money.h"

#include <cstddef>
#include <cstdint>

constexpr int HORSE_RACING_SETTINGS_SIZE = 12;

enum : int {
    HORSE_RACING_ANNOUNCER = 0,
    HORSE_RACING_RESULT = 4,
};

class HorseRacingSettings {
public:
    explicit HorseRacingSettings(uint8_t* block = nullptr, size_t size = HORSE_RACING_SETTINGS_SIZE)
        : m_pBlock(size == HORSE_RACING_SETTINGS_SIZE ? block : nullptr) {}
    bool IsValid() const { return m_pBlock != nullptr; }

    // The announcer on; nothing else is touched.
    void WriteDefaults();
    // The result $0.00; the switch and the reserved bytes untouched.
    void ClearStatistics() { SetResult(Money{}); }

    bool AnnouncerOn() const { return !m_pBlock || m_pBlock[HORSE_RACING_ANNOUNCER] != 0; }
    void SetAnnouncerOn(bool on) {
        if (m_pBlock) m_pBlock[HORSE_RACING_ANNOUNCER] = on ? 1 : 0;
    }
    Money GetResult() const;
    void SetResult(Money amount);
    void AddResult(Money amount) { SetResult(GetResult() + amount); }

private:
    uint8_t* m_pBlock;
};
