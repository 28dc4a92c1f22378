// A small game used only by the tests: a practice table where the player
// alone stacks chips by clicking the felt. It stands in the blackjack room's
// place for a test, and its chips are the room's saved state, so a saved and
// restored game has something to bring back.
#pragma once
#include "casino/GameRegistration.h"
#include "shell/Room.h"

#include <cstdint>

class zelText;

constexpr int PRACTICE_TABLE_ROOM = ROOM_BLACKJACK;
constexpr int PRACTICE_TABLE_SEATS = 4;

class PracticeTableEntry : public CasinoGameEntry {
public:
    PracticeTableEntry() : CasinoGameEntry(*FindGameEntryInfo(PRACTICE_TABLE_ROOM)) {
        m_oInfo.szKey = "practice";
    }
    bool IsOpen() override { return true; }
    Room* CreateRoom() override;
    // The player alone; other humans may join up to the four seats.
    void GetDefaultOptions(int32_t* limits, int option) const override;
    int GetSizeOfGameSpecificSettings() const override { return 8; }
};

class PracticeTableRoom : public Room {
public:
    void OnInit() override;
    void HandleEvent(zelEvent* event) override;
    bool CanSaveGame() override { return true; }
    bool CanLeaveWithoutAsking() override { return m_uChips == 0; }
    int32_t GetSaveStateSize() override { return 4; }
    void WriteSaveState(uint8_t* buffer) override;
    void ReadSaveState(const uint8_t* buffer) override;

    uint32_t GetChips() const { return m_uChips; }
    void SetChips(uint32_t chips);

private:
    uint32_t m_uChips = 0;
    zelText* m_poChipsText = nullptr;
};
