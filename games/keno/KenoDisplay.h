// The keno lounge's board: its pictures, the countdown to the next draw with
// the game number and the two signs between draws, the draw played as an
// animation that lights the 20 numbers the casino has already drawn, and the
// hand that holds up the tickets of the humans playing the current game. The
// numbers come from the casino's history; the board only shows them, and when
// its draw ends the casino goes on to the next game and settles it.
#pragma once
#include "games/keno/KenoClock.h"
#include "games/keno/KenoTicketHandModel.h"
#include "zellib/zelButton.h"
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"

#include <cstdint>

class KenoAnimator;
class KenoTicketHand;
class zelText;

// Where the board's parts stand and how they stack.
enum : int32_t {
    KENO_BOARD_PRIORITY = 5,
    KENO_CLOCK_PRIORITY = 10,
    KENO_MACHINE_PRIORITY = 20,
    KENO_LIT_PRIORITY = 30,
    // The hand holds its ticket in front of the strip along the bottom, whose
    // rail would hide the ticket's last row of numbers; its parts stand 50 above it.
    KENO_HAND_PRIORITY = 10010,
    KENO_HAND_PARTS_PRIORITY = KENO_HAND_PRIORITY + 50,
    KENO_CLOCK_X = 247,
    KENO_CLOCK_Y = 203,
    KENO_CLOCK_WIDTH = 134,
    KENO_CLOCK_HEIGHT = 40,
    KENO_MODE_VIEW_X = 319,
    KENO_MODE_VIEW_Y = 236,
    // The right edge of the paper ticket the hand holds, and the price and
    // total written right-justified a little inside it.
    KENO_HAND_TICKET_RIGHT = 542,
    KENO_HAND_AMOUNT_RIGHT = KENO_HAND_TICKET_RIGHT - 10,
    KENO_HAND_AMOUNT_WIDTH = 100,
};

// The draw's states; the ticks each waits, or a cue when an animation ends.
enum KenoDrawState : int32_t {
    KENO_DRAW_START = 0,   // the blower runs, the lamp comes on; 45 ticks
    KENO_DRAW_LAMP = 1,    // the lamp lights for the next ball; 45 ticks
    KENO_DRAW_RELEASE = 2, // the release lets a ball go; cue
    KENO_DRAW_LIGHT = 3,   // the number lights on the board and the ticket; 45 ticks
    KENO_DRAW_BALL = 4,    // the ball runs to its slot; cue
    KENO_DRAW_NEXT = 5,    // 45 ticks to the next ball, 90 after the twentieth
    KENO_DRAW_CLOSE = 6,   // the balls run out; cue
    KENO_DRAW_REST = 7,    // the machine stops, the sound ends; 150 ticks
    KENO_DRAW_FINISH = 8,  // the game is over
};
constexpr int32_t KENO_DRAW_PAUSE = 45;
constexpr int32_t KENO_DRAW_LAST_PAUSE = 90;
constexpr int32_t KENO_DRAW_REST_TICKS = 150;

// The game number under its label: four digit pictures whose cels are 1 to 9, then 0.
class KenoGameNumberDisplay {
public:
    explicit KenoGameNumberDisplay(zelPlane* plane);
    ~KenoGameNumberDisplay();
    KenoGameNumberDisplay(const KenoGameNumberDisplay&) = delete;
    KenoGameNumberDisplay& operator=(const KenoGameNumberDisplay&) = delete;

    void Show();
    void Hide();
    void SetNumber(int32_t number);
    bool IsShown() const;
    // 0 the label, 1-4 the thousands to the units.
    zelView* GetView(int i) const { return i >= 0 && i < 5 ? views[i] : nullptr; }

private:
    zelView* views[5] = {};
};

// The draw, state by state (KenoDrawState), with the board as its client.
class KenoDrawing : public zelScript {
public:
    explicit KenoDrawing(KenoAnimator* animator);
    void ChangeState() override;
    int32_t GetBallCount() const { return ballCount; }

private:
    KenoAnimator* animator;
    int32_t ballCount = 0;
};

// One of the hand's four arrows (KenoHandButton ids).
class KenoTicketHandScrollButton : public zelButton {
public:
    explicit KenoTicketHandScrollButton(KenoTicketHand* hand) : hand(hand) {}
    void OnClick() override;
    void EnableAndShow();
    void DisableAndHide();

private:
    KenoTicketHand* hand;
};

// The hand holding up a ticket: its games, spots, price and total, the picks
// crossed on its grid and, during a draw, the numbers drawn so far. Arrows
// page through the players who play the game and through their tickets.
class KenoTicketHand : public zelView {
public:
    // Collects the tickets for the current game; with none the hand hides and
    // the ticket window opens.
    explicit KenoTicketHand(zelPlane* plane);
    ~KenoTicketHand() override;

    // It takes no events itself; its buttons do.
    void HandleEvent(zelEvent* event) override;
    void Hide() override;

    // After a draw: the tickets for the new game.
    void Refresh();
    void SelectPlayer(int i);
    void ShowTicket();
    void ClearTicket();
    void UpdateButtons();
    void PreviousPlayer();
    void NextPlayer();
    void PreviousTicket();
    void NextTicket();
    void ShowDrawnNumber(int number);
    void HideDrawnNumbers();
    void SetModeAlpha(int32_t alpha);

    const KenoTicketHandModel& GetModel() const { return model; }
    zelText* GetNameText() const { return nameText; }
    zelText* GetGamesRangeText() const { return gamesRangeText; }
    zelText* GetSpotsText() const { return spotsText; }
    zelText* GetGameCountText() const { return gameCountText; }
    zelText* GetPriceText() const { return priceText; }
    zelText* GetTotalText() const { return totalText; }
    // The cross over a picked number, its number printed over the cross.
    zelView* GetPickMark(int number) const;
    zelView* GetDrawnView(int number) const;
    zelView* GetSpecialView() const { return specialView; }
    zelView* GetModeView() const { return modeView; }
    KenoTicketHandScrollButton* GetButton(int id) const { return id >= 0 && id < 4 ? buttons[id] : nullptr; }

private:
    // The seats as the hand takes them: humans with their names, hand
    // pictures and the 100 tickets each holds.
    void Collect();
    // The player's hand picture, the hand shown.
    void ShowHandOf(const KenoTicketHandModel::Player* player);

    KenoTicketHandModel model;
    std::vector<KenoTicketRecord> m_aTickets; // the seats' records while collecting
    zelText* nameText = nullptr;
    zelText* gamesRangeText = nullptr;
    zelText* spotsText = nullptr;
    zelText* gameCountText = nullptr;
    zelText* priceText = nullptr;
    zelText* totalText = nullptr;
    zelView* pickMarks[80] = {};
    zelView* drawnViews[80] = {};
    zelView* specialView = nullptr;
    zelView* modeView = nullptr;
    KenoTicketHandScrollButton* buttons[4] = {};
};

// The board as a prop: it owns every picture of the board, the clock, the
// game number, the signs and the hand, and runs the draw as its script.
class KenoAnimator : public zelProp {
public:
    explicit KenoAnimator(zelPlane* plane);
    ~KenoAnimator() override;

    void StartClock();
    void StopClock();
    // Once a frame between draws.
    void UpdateClock();
    // The draw of the casino's current game, from the next tick.
    void BeginDraw();
    // The last state: the game is settled, the clock runs again.
    void FinishDraw();
    // The room cuts the draw short.
    void AbortDraw();
    void RefreshTickets();
    void ShowDrawnNumber(int number);
    void SetTicketModeAlpha(int32_t alpha);

    KenoDrawing* GetDrawing() const { return drawing; }
    zelProp* GetRunningProp() const { return runningProp; }
    zelProp* GetReleaseProp() const { return releaseProp; }
    zelView* GetLampView() const { return lampView; }
    zelProp* GetBallProp() const { return ballProp; }
    zelView* GetLitNumber(int i) const { return i >= 0 && i < 20 ? litNumbers[i] : nullptr; }
    zelText* GetClockText() const { return clockText; }
    // Over the countdown, or in its place while a draw plays.
    zelView* GetClockLabel() const { return clockLabel; }
    const KenoClock& GetClock() const { return clock; }
    zelView* GetSignA() const { return signA; }
    zelView* GetSignB() const { return signB; }
    KenoGameNumberDisplay* GetGameNumber() const { return gameNumber; }
    zelView* GetBoardView() const { return boardView; }
    KenoTicketHand* GetTicketHand() const { return ticketHand; }

private:
    friend class KenoDrawing;
    // The board shows the game number, sign A or sign B.
    void ShowSignPhase();

    zelProp* runningProp = nullptr;
    zelProp* releaseProp = nullptr;
    zelView* lampView = nullptr;
    zelProp* ballProp = nullptr;
    zelView* litNumbers[20] = {};
    zelText* clockText = nullptr;
    zelView* clockLabel = nullptr;
    KenoClock clock;
    zelView* signA = nullptr;
    zelView* signB = nullptr;
    KenoGameNumberDisplay* gameNumber = nullptr;
    zelView* boardView = nullptr;
    KenoTicketHand* ticketHand = nullptr;
    KenoDrawing* drawing = nullptr; // also the prop's script while it runs
};

// The position of number n (1-80) on the hand's ticket grid: its cross and its drawn mark.
void GetKenoHandCrossPosition(int number, int32_t* x, int32_t* y);
void GetKenoHandMarkPosition(int number, int32_t* x, int32_t* y);
