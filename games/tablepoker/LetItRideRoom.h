// The let it ride table as a casino room: it makes the table, the
// characters' rules, the round and the display when the room opens and
// deletes them with it, and answers the casino's hooks for let it ride: the
// let it ride and pull back commands and the tutorial's hint in the action
// dialog. A human's chips on a spot are the whole bet: no dialog closes it.
#pragma once
#include "games/tablepoker/TablePokerRoom.h"

class LetItRideAI;
class LetItRideDisplay;
class LetItRideGame;
class LetItRideRoom;
class LetItRideState;

// The room's single instances, null while the room does not exist.
extern LetItRideRoom* g_poLetItRideRoom;
extern LetItRideState* g_poLetItRideState;
extern LetItRideGame* g_poLetItRideGame;
extern LetItRideDisplay* g_poLetItRideDisplay;
extern LetItRideAI* g_poLetItRideAI;

// Where the seats' characters stand.
extern const int32_t kLetItRideSeatX[4];
extern const int32_t kLetItRideSeatY[4];

class LetItRideRoomScript : public TablePokerRoomScript {
public:
    using TablePokerRoomScript::TablePokerRoomScript;
};

class LetItRideRoom : public TablePokerRoom {
public:
    LetItRideRoom();
    ~LetItRideRoom() override;

    void Init() override;
    // 3214002 pulls the bet back, 3214003 lets it ride, for the current seat.
    void HandleCommand(int32_t command, int32_t menuId) override;
    // The tutorial's hint beside the advised button of the open action dialog.
    void StartTutorial(bool flag) override;

    TableState* GetTable() override;
    TablePokerBet* GetTableBet(int index) override;
    BetAreaDisplay* GetTableBetArea(int index) override;
    void ShowTableBetStack(int seat, int betIndex) override;
    bool IsAnySeatStillBetting() override;
    void StepRound() override;
    void ResetRound() override;
    void StartNewRound() override;
    void RefreshTable() override;
    bool AreArmsVisible() override;
    void SkipAnimation() override;
    bool GetDealerTalks() override;
    void SetDealerTalks(bool on) override;
    bool GetShowResults() override;
    void SetShowResults(bool on) override;
    TablePokerDealTable* GetDealTable() override;
    CasinoDealer* GetTableDealer() override;
    void ShowTableActionDialog() override;
    void HideTableActionDialog() override;
    TablePokerPlace GetResultsDialogOffset() const override;

protected:
    const TablePokerPlace* GetTurnArrowOffsets() const override;
};
