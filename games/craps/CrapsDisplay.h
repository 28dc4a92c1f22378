// The craps scene: the rail and printing over the player's felt, the 76 bet
// areas with their chips, the two dice and their close-up, the puck, the
// shooter's badge, the shooter's hand and the stickman, and one display per
// seat. The round drives it; what animates cues the room script when it is
// done. It shows the table's state and changes money only where the chips'
// journeys end (the stickman's sweep, the come bets reaching their numbers,
// both through the state's own operations).
#pragma once
#include "games/craps/CrapsBetArea.h"
#include "games/craps/CrapsRules.h"
#include "zellib/zelObject.h"
#include "zellib/zelView.h"

#include <cstdint>

class CrapsHand;
class CrapsStickMan;
class CrapsState;
class zelProp;
class zelScript;

class CrapsPlayerDisplay : public zelObject {
public:
    // The seat's character stands at the room's seat position, priority 100.
    void SetSeat(int seat);
    // The character redrawn, the seat's bankroll in its label.
    void Refresh();
    int32_t seat = -1;
};

// The felt: the buy and lay boxes' hover tags follow the pointer, and go
// while a box or menu over the felt has it; t starts the tutorial and r
// throws when the roll command is on. Nothing is claimed.
class CrapsTable : public zelView {
public:
    void OnMouseMove(zelEvent* event) override;
    void OnKeyDown(zelEvent* event) override;
};

class CrapsDisplay : public zelObject {
public:
    explicit CrapsDisplay(CrapsState* state) : m_poState(state) {}
    ~CrapsDisplay() override;

    void Init();
    void RefreshSeats();
    void RefreshAllStacks();
    void HideAllStacks();
    void RefreshAreaStack(int area, int seat);
    static int32_t GetAreaCel(int area);
    void ShowHandForShooter();
    void ShowDiceCloseUp();
    void HideDiceCloseUp();
    void StopHighlights();
    void FlashBetType(int type);
    void FlashOddsBadge(int type);
    bool IsLineHighlightShown(int area) const;
    void MovePuck(int sum);
    void ShowSeatResult(int seat);
    void FlipResultPlaquesOut();
    void PauseAfterResults();
    void HideAllHoverTags();
    // A box or menu that opened under a still pointer sends the felt no move.
    void HideHoverTagsUnderABox();
    void ShowResultBadge(int area, int seat, int outcome);

    // ---- the chips after the settlement
    void CollectLosingChips();
    // False when the stickman does not sweep (animation off, no disc): the
    // round clears the lost spots itself.
    bool RemoveLosingBets();
    void ReturnWinningChips();
    void MoveComeChips();
    bool AreChipsMoving() const;
    static int GetComeNumberBet(int sum);
    static int GetDontComeNumberBet(int sum);
    bool GetComeNumberChipPos(int sum, int seat, int32_t* x, int32_t* y) const;
    bool GetDontComeNumberChipPos(int sum, int seat, int32_t* x, int32_t* y) const;

    CrapsBetArea* GetArea(int area) const {
        return area >= 0 && area < CRAPS_SPOTS ? betAreas[area] : nullptr;
    }
    CrapsTable* GetTable() const { return table; }
    zelProp* GetDie(int die) const { return die >= 0 && die < 2 ? dice[die] : nullptr; }
    zelView* GetCloseUpDie(int die) const { return die >= 0 && die < 2 ? closeUpDice[die] : nullptr; }
    zelView* GetCloseUpBack() const { return closeUpBack; }
    zelView* GetPuck() const { return puck; }
    zelView* GetShooterBadge() const { return shooterBadge; }
    CrapsHand* GetHand() const { return hand; }
    CrapsStickMan* GetStickMan() const { return stickman; }
    CrapsPlayerDisplay* GetSeatDisplay(int seat) const {
        return seat >= 0 && seat < 4 ? seatDisplays[seat] : nullptr;
    }

private:
    // Every chip of the seat's stack on the area sets off for the point.
    void MoveStack(CrapsBetArea* area, int seat, int32_t x, int32_t y);
    zelScript* RoomScript() const;

    CrapsState* m_poState;
    CrapsPlayerDisplay* seatDisplays[4] = {};
    CrapsBetArea* betAreas[CRAPS_SPOTS] = {};
    CrapsTable* table = nullptr;
    zelProp* dice[2] = {};
    zelView* closeUpDice[2] = {};
    zelView* closeUpBack = nullptr;
    zelView* puck = nullptr;
    zelView* shooterBadge = nullptr;
    CrapsHand* hand = nullptr;
    CrapsStickMan* stickman = nullptr;
};
