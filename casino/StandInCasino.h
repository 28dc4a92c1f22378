// What the stand-in product shell needs of the casino until the casino
// framework exists: players with a casino card (number, credit level and
// bankroll in the product's block of their profile), the dollar formatter of
// the card, a registry of two entries (the lobby, which is no game, and a
// practice table) and the practice table's room, which keeps a small state
// of its own so that a saved game has something to bring back.
#pragma once
#include "casino/Money.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"

#include <cstddef>
#include <cstdint>
#include <string>

class zelText;

// The product's block of a player: the card number (four groups of four
// digits and its zero), the credit level, the bankroll's dollars and cents.
constexpr int STAND_IN_CARD_NUMBER_SIZE = 20;
constexpr int STAND_IN_PRODUCT_BLOCK_SIZE = 32;
constexpr int32_t STAND_IN_STARTING_BANKROLL = 1000;

// The registry: the lobby (the first room) and the practice table.
constexpr int STAND_IN_LOBBY_ROOM = 0;
constexpr int STAND_IN_TABLE_ROOM = 1;
constexpr int STAND_IN_TABLE_SEATS = 4;

class StandInCasinoPlayer : public Player {
public:
    // A new human gets a card number of its own, the lowest level and the starting bankroll.
    void ResetProductSettings() override;

    std::string GetCardNumber();
    int GetCreditLevel();
    int32_t GetBankrollDollars();
    int32_t GetBankrollCents();
    void SetBankroll(int32_t dollars, int32_t cents);
    void SetCreditLevel(int level);
};

// The lobby's entry: no game is played there.
class StandInLobbyGame : public RoomInterface {
public:
    const char* GetName() override { return "Lobby"; }
    const char* GetKey() override { return "lobby"; }
    int GetNumberOfSeats() override { return 1; }
    int GetMaxPlayers() override { return STAND_IN_TABLE_SEATS; }
};

// A table where the player alone stacks chips; its block counts the visits.
class StandInTableGame : public RoomInterface {
public:
    const char* GetName() override { return "Practice Table"; }
    const char* GetKey() override { return "practice"; }
    int GetNumberOfSeats() override { return 1; }
    int GetMaxPlayers() override { return STAND_IN_TABLE_SEATS; }
    void GetDefaultOptions(int32_t* limits, int option) override;
    int GetSizeOfGameSpecificSettings() override { return 8; }
    void WriteDefaultSettings(uint8_t* block) override;
};

// The practice table: a felt, the player's chips, and a click on the felt
// adds a chip. The chips are the room's saved state.
class StandInTableRoom : public Room {
public:
    StandInTableRoom();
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

// The card of a player as the login dialog shows it (installed by the stand-in shell).
void InstallStandInLoginCard();
