// What the casino's players, shell and machine states ask of the game room
// that is current. Every casino room (its base, CasinoRoom) provides these
// alongside Room; the answers here are the neutral ones a room without a
// game gives. The casino shell keeps the current one (GetCurrentCasinoRoom).
#pragma once
#include "casino/Money.h"

#include <cstdint>

class CasinoPlayer;

class CasinoRoomHooks {
public:
    virtual ~CasinoRoomHooks() = default;

    // The game redraws its money displays.
    virtual void RefreshBankrollDisplay() {}
    // Adds the seat's money on the table to money (callers start it at 0).
    virtual void AddPlayerMoneyInPlay(int seat, Money* money) { (void)seat, (void)money; }
    // The seat's money on the table goes back to its bankroll; the seat is redrawn.
    virtual void RefreshSeat(int seat) { (void)seat; }
    // The game stores its statistics when seats are released: A during a
    // tournament, B otherwise.
    virtual void UpdateStatisticsA(int seat) { (void)seat; }
    virtual void UpdateStatisticsB(int seat) { (void)seat; }
    // Blackjack hears of every payment to a human outside tournaments.
    virtual void OnBankrollAdded(int seat, Money amount) { (void)seat, (void)amount; }
    // Whole dollars; by default the table limits of the current room.
    virtual int32_t GetMinimumBet();
    virtual int32_t GetMaximumBet();
    virtual bool IsSeatMoneyHidden(int seat) { return (void)seat, false; }
    virtual bool IsTournamentLeader(int seat) { return (void)seat, false; }
    virtual bool IsTournamentLast(int seat) { return (void)seat, false; }
    // Sets a seat's starting bankroll by the stakes (computer players) or the buy-in.
    virtual void SetComputerPlayerBankroll(CasinoPlayer* player) { (void)player; }
    // The chip rack's amount label follows the chip in hand.
    virtual bool HasBettingControls() { return false; }
    virtual void UpdateBetText() {}
    // System milliseconds of the last input; a sound counts as input.
    virtual void SetLastInputTime(uint32_t milliseconds) { (void)milliseconds; }
};

// The current room's hooks, or null when the current room is no casino room.
CasinoRoomHooks* GetCurrentCasinoRoom();
