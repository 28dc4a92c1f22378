// The keno lounge: the room where keno is watched. Keno itself runs in the
// whole casino (the casino draws and settles a game every few minutes
// wherever the players are); the lounge shows the draw of a game drawn while
// it is the current room, pauses the casino's clock while the draw plays,
// collects the seated humans' winnings when it ends and tells them of
// winnings won while they were away.
#pragma once
#include "casino/CasinoRoom.h"
#include "zellib/zelScript.h"

#include <cstdint>

class KenoAnimator;
class KenoGame;
class KenoRoom;
class zelProp;

// The current lounge and its looping picture, null while there is none.
extern KenoRoom* g_poKenoRoom;
extern KenoGame* g_poKenoGame;

// State 0 builds the board and tells the winnings won while away.
class KenoRoomScript : public zelScript {
public:
    void ChangeState() override;
};

// The lounge's looping picture under the board.
class KenoGame : public zelObject {
public:
    KenoGame() = default;
    ~KenoGame() override;
    // Makes the looping picture when there is none.
    void Reset();
    zelProp* GetLoop() const { return loop; }

private:
    zelProp* loop = nullptr;
};

class KenoRoom : public CasinoRoom {
public:
    KenoRoom();
    // A draw still playing is completed: the game is advanced and settled and
    // the winnings collected before the board goes.
    ~KenoRoom() override;

    // The room's script starts: a tick later it builds the board, then
    // collects and tells the winnings won while away.
    void Init() override;
    // The clock, between draws.
    void Doit() override;
    // The file menu loses the game-file commands and gains the loan; the help
    // menu loses getting started.
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    bool CanLeaveWithoutAsking() override { return true; }
    // Winnings collected: the strip's bankroll follows.
    void RefreshBankrollDisplay() override { ShowMenuFrameBankroll(); }
    bool HasNoGameOptions() override { return true; }

    // Each seated human's winnings from games drawn elsewhere, into the
    // bankroll and then told, with the name and the amount.
    void CollectWinningsWonAway();
    void BuildTable();
    // The casino drew a game while the lounge shows: the board plays it.
    void BeginDraw();
    // The board's draw ended (or was cut short): the winnings collected and the next draw scheduled.
    void EndDraw();
    // The ticket window opens: a draw in progress is completed at once.
    void FinishDrawNow();
    void RefreshTicketHand();
    void PlayDrawSound();
    void StopDrawSound();

    KenoAnimator* GetAnimator() const { return animator; }
    bool IsDrawing() const { return drawing != 0; }
    bool IsClockPaused() const { return clockPaused != 0; }

private:
    KenoAnimator* animator = nullptr;
    uint8_t clockPaused = 0;
    uint8_t drawing = 0;
};

// The next automatic draw a whole interval of the logged-in player from now.
void ScheduleNextKenoDraw();
// Each human seat's pending winnings into the bankroll.
void CollectAllKenoWinnings();
