// What the rules of a four-seat table game (craps, roulette) ask of the room
// around them: the seats' players and the table limits, the player's block of
// the game's settings, the tournament's standing, the messages a human sees
// and the wait indicator. The casino room answers from the casino; a test or
// the simulator answers from its own seats. TableGameBets is the table that
// such a game's bets ask for their current player and limits.
#pragma once
#include "casino/CasinoBet.h"

#include <cstdint>

class CasinoPlayer;

constexpr int TABLE_GAME_SEATS = 4;

class TableGameHost {
public:
    virtual ~TableGameHost() = default;
    // The player of seat 0-3 (an empty one counts as none).
    virtual CasinoPlayer* GetSeatPlayer(int seat) = 0;
    virtual int32_t GetMinimumBet() = 0;
    virtual int32_t GetMaximumBet() = 0;
    // The game's block of the seat's player, of the logged-in player for -1;
    // null when there is none.
    virtual uint8_t* GetGameBlock(int seat) = 0;
    virtual void SaveLoggedInPlayer() {}
    // A casino tournament runs (or, for the second, is entered and waiting).
    virtual bool InATournament() { return false; }
    virtual bool IsAnyTournamentMode() { return InATournament(); }
    virtual int32_t GetTournamentRound() { return 1; }
    virtual int32_t GetTournamentRounds() { return 0; }
    virtual int32_t GetTournamentBuyIn() { return 0; }
    // A message box: text and caption are message numbers.
    virtual void ShowMessage(int32_t text, int32_t caption) { (void)text, (void)caption; }
    // A refused chip a human is told of (a message, its caption, the minimum).
    virtual void TellPlayer(int32_t message, int32_t caption, int32_t minimum) {
        (void)message, (void)caption, (void)minimum;
    }
    virtual void OnBetPlaced() {}
    virtual void PlayChipSound() {}
    virtual void ShowWaitIndicator(bool show, int seat, bool enableLoan) {
        (void)show, (void)seat, (void)enableLoan;
    }
};

class TableGameBets : public CasinoBetTable {
public:
    explicit TableGameBets(TableGameHost* host) : m_poTableHost(host) {}

    // The seat's player, null for an empty seat or one outside the table.
    CasinoPlayer* GetSeatPlayer(int seat) const;
    CasinoPlayer* GetCurrentPlayer() override { return GetSeatPlayer(GetBettingSeat()); }
    int32_t GetMinimumBet() override { return m_poTableHost->GetMinimumBet(); }
    int32_t GetMaximumBet() override { return m_poTableHost->GetMaximumBet(); }
    void OnBetPlaced() override { m_poTableHost->OnBetPlaced(); }
    void TellPlayer(int32_t message, int32_t caption, int32_t minimum) override {
        m_poTableHost->TellPlayer(message, caption, minimum);
    }
    void PlayChipSound() override { m_poTableHost->PlayChipSound(); }

protected:
    // The seat whose turn it is.
    virtual int GetBettingSeat() const = 0;
    TableGameHost* m_poTableHost;
};
