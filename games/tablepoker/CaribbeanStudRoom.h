// The Caribbean stud table as a casino room: it makes the table, the
// characters' rules, the round and the display when the room opens and
// deletes them with it, and answers the casino's hooks for Caribbean stud:
// the jackpot buttons (a left click puts the dollar down, a right click takes
// it back), the finished-betting dialog (a side bet alone is refused), the
// raise and fold commands, the money in play with the side bet's dollar, and
// the tutorial's hint in the action dialog.
#pragma once
#include "games/tablepoker/TablePokerRoom.h"

class CaribbeanStudAI;
class CaribbeanStudDisplay;
class CaribbeanStudGame;
class CaribbeanStudRoom;
class CaribbeanStudState;

// The room's single instances, null while the room does not exist.
extern CaribbeanStudRoom* g_poCaribbeanStudRoom;
extern CaribbeanStudState* g_poCaribbeanStudState;
extern CaribbeanStudGame* g_poCaribbeanStudGame;
extern CaribbeanStudDisplay* g_poCaribbeanStudDisplay;
extern CaribbeanStudAI* g_poCaribbeanStudAI;

// Where the seats' characters stand.
extern const int32_t kCaribbeanStudSeatX[4];
extern const int32_t kCaribbeanStudSeatY[4];

class CaribbeanStudRoom : public TablePokerRoom {
public:
    CaribbeanStudRoom();
    ~CaribbeanStudRoom() override;

    void Init() override;
    // A jackpot button (its id is its seat): the dollar down, or back.
    void OnButton(int32_t id) override;
    void OnRightButton(int32_t id) override;
    // 3213002 folds, 3213003 raises, for the current seat.
    void HandleCommand(int32_t command, int32_t menuId) override;
    // The human's bets are in: in the round with an ante, refused with the
    // side bet alone, else sitting out.
    void OnFinishedBetting() override;
    // The tutorial's hint beside the advised button of the open action dialog.
    void StartTutorial(bool flag) override;
    // The tutorial stands at the top right, off the jackpot sign.
    void GetTutorialDialogPosition(int32_t* x, int32_t* y) override;
    // The ante and raise not yet settled, and the side bet's dollar while it
    // is down.
    void AddPlayerMoneyInPlay(int seat, Money* money) override;
    // The side bet's dollar goes back with the stakes of a seat not yet settled.
    void RefreshSeat(int seat) override;

    TableState* GetTable() override;
    int GetBetsPerSeat() const override { return 2; }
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
    zelScript* MakeDealScript() override;
    CasinoDealer* GetTableDealer() override;
    void ShowTableActionDialog() override;
    void HideTableActionDialog() override;

protected:
    const TablePokerPlace* GetTurnArrowOffsets() const override;
};
