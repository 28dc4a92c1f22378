// The video blackjack room (room 14): it makes the machine and its screen,
// runs the room script that the round's scripts and the credits-added
// animation work under, turns buttons, menu commands and keys into the
// machine's buttons, pays the machine's credits back when the player leaves
// and keeps the visit's result in the room-14 block. One player, no seats,
// no dealer's voice.
#pragma once
#include "casino/CasinoRoom.h"
#include "games/videoblackjack/VideoBlackjackState.h"
#include "zellib/zelScript.h"

class VideoBlackjackDisplay;
class VideoBlackjackRoom;

// The room's one object of each class while the room exists.
extern VideoBlackjackRoom* g_poVideoBlackjackRoom;
extern VideoBlackjackState* g_poVideoBlackjackState;

// The room script: state 1 is where it waits; a round's script runs as its child.
class VideoBlackjackRoomScript : public zelScript {
public:
    void ChangeState() override;
};

class VideoBlackjackRoom : public CasinoRoom {
public:
    VideoBlackjackRoom();
    // Pays what is still on the machine back, then deletes the machine and its screen.
    ~VideoBlackjackRoom() override;

    void Init() override;
    // b, m and c, each only while its command is enabled; t while the tutorial's is.
    void HandleEvent(zelEvent* event) override;
    void OnButton(int32_t id) override;
    bool AdjustMenus() override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    // A round dealt and not yet paid is lost by leaving: the player is asked first.
    bool CanLeaveWithoutAsking() override;
    bool IsRoundUnderWay() override { return IsRoundInPlay(); }
    bool HasSaveState() override { return false; }

    // ---- the casino's hooks
    CasinoPlayer* GetCurrentPlayer() override;
    void RefreshBankrollDisplay() override;
    void AddPlayerMoneyInPlay(int seat, Money* money) override;
    // The credits go back; a round dealt keeps its hands' bets.
    Money GetMoneyLostByLeaving() override;
    int32_t GetCreditsForSale() override;
    // The credits go back to the bankroll, with a bet not yet dealt; a
    // dealt round is lost.
    void RefreshSeat(int seat) override;
    // The machine's money back first, then the visit's result into the block.
    void UpdateStatisticsB(int seat) override;
    void OnCreditsBought(int32_t count) override;
    void StartTutorial(bool) override {}
    void GetTutorialDialogPosition(int32_t* x, int32_t* y) override;
    using CasinoRoom::StartTutorial;

    // A round is dealt and not yet paid.
    bool IsRoundInPlay() const;
    VideoBlackjackDisplay* GetDisplay() const { return m_poDisplay; }

private:
    VideoBlackjackDisplay* m_poDisplay = nullptr;
    VideoBlackjackRoomScript* m_poScript = nullptr;
    bool m_bBuying = false;
};
