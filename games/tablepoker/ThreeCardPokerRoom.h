// The three card poker table as a casino room: it makes the table, the
// characters' rules, the round and the display when the room opens and
// deletes them with it, and answers the casino's hooks for three card poker:
// the finished-betting dialog (a seat with no bet sits the round out), the
// play and fold commands, and the tutorial's hint in the action dialog.
#pragma once
#include "games/tablepoker/TablePokerRoom.h"

class ThreeCardPokerAI;
class ThreeCardPokerDisplay;
class ThreeCardPokerGame;
class ThreeCardPokerRoom;
class ThreeCardPokerState;

// The room's single instances, null while the room does not exist.
extern ThreeCardPokerRoom* g_poThreeCardPokerRoom;
extern ThreeCardPokerState* g_poThreeCardPokerState;
extern ThreeCardPokerGame* g_poThreeCardPokerGame;
extern ThreeCardPokerDisplay* g_poThreeCardPokerDisplay;
extern ThreeCardPokerAI* g_poThreeCardPokerAI;

// Where the seats' characters stand.
extern const int32_t kThreeCardPokerSeatX[4];
extern const int32_t kThreeCardPokerSeatY[4];

class ThreeCardPokerRoomScript : public TablePokerRoomScript {
public:
    using TablePokerRoomScript::TablePokerRoomScript;
};

class ThreeCardPokerRoom : public TablePokerRoom {
public:
    ThreeCardPokerRoom();
    ~ThreeCardPokerRoom() override;

    void Init() override;
    // 3215002 folds, 3215003 plays, for the current seat.
    void HandleCommand(int32_t command, int32_t menuId) override;
    // The human's bets are in: in the round with chips down, else sitting out.
    void OnFinishedBetting() override;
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
