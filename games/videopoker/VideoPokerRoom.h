// The video poker room (room 15): it makes the machine and its screen, runs
// the room script that the reveal and the credits-added animation work under,
// turns buttons, menu commands and keys into the machine's commands, pays the
// machine's credits back when the player leaves and keeps the winnings in the
// room-15 block. One player, no seats, no dealer.
#pragma once
#include "casino/CasinoRoom.h"
#include "games/videopoker/VideoPokerState.h"
#include "zellib/zelScript.h"

class VideoPokerDisplay;
class VideoPokerRoom;

// The room's one object of each class while the room exists.
extern VideoPokerRoom* g_poVideoPokerRoom;
extern VideoPokerState* g_poVideoPokerState;

// The room script: state 1 is where it waits; the reveal runs as its child.
class VideoPokerRoomScript : public zelScript {
public:
    void ChangeState() override;
};

class VideoPokerRoom : public CasinoRoom {
public:
    VideoPokerRoom();
    // Pays what is still on the machine back, then deletes the machine and its screen.
    ~VideoPokerRoom() override;

    void Init() override;
    // The keys 1-5, A, R, B, M, D, C and T, each only while its command is enabled.
    void HandleEvent(zelEvent* event) override;
    void OnButton(int32_t id) override;
    bool AdjustMenus() override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    // A hand dealt and not yet drawn is lost by leaving: the player is asked first.
    bool CanLeaveWithoutAsking() override;
    // Dealt and not yet settled, the draw's reveal included.
    bool IsRoundUnderWay() override { return !CanLeaveWithoutAsking() || IsRevealing(); }
    bool HasSaveState() override { return false; }

    // ---- the casino's hooks
    CasinoPlayer* GetCurrentPlayer() override;
    void RefreshBankrollDisplay() override;
    // The credits and the bet on the machine.
    void AddPlayerMoneyInPlay(int seat, Money* money) override;
    // The credits go back; a hand dealt and not drawn keeps its bet.
    Money GetMoneyLostByLeaving() override;
    int32_t GetCreditsForSale() override;
    // What the machine holds goes back to the bankroll: a drawn hand is
    // settled first, a bet not yet dealt comes back, a dealt hand is lost.
    void RefreshSeat(int seat) override;
    // The machine's money back first, then the visit's result into the block.
    void UpdateStatisticsB(int seat) override;
    void OnCreditsBought(int32_t count) override;
    // The tutorial's command: the advised cards are held.
    void StartTutorial(bool flag) override;
    using CasinoRoom::StartTutorial;

    // A reveal (the deal's or the draw's) is running.
    bool IsRevealing() const;
    VideoPokerDisplay* GetDisplay() const { return m_poDisplay; }

private:
    void RunKeyCommand(int32_t command);
    VideoPokerDisplay* m_poDisplay = nullptr;
    VideoPokerRoomScript* m_poScript = nullptr;
};
