// The poker table's hooks filled with its pictures and boxes: the table
// display, the deal box (made when the table opens, shown between hands),
// and the turn and draw boxes the play scripts open for the player. The
// poker room derives from it for what only a room can do (menus, sounds,
// seats, tournaments); the test tables use it as it is.
#pragma once
#include "games/poker/PokerDialogHost.h"
#include "games/poker/PokerGame.h"

#include <cstdint>

class DealDialog;
class DiscardDialog;
class MakePlayDialog;
class PokerTableDisplay;

class PokerTableHooks : public PokerRoomHooks, public PokerDialogHost {
public:
    PokerTableHooks() = default;
    // The boxes and the display go with it.
    ~PokerTableHooks() override;
    PokerTableHooks(const PokerTableHooks&) = delete;
    PokerTableHooks& operator=(const PokerTableHooks&) = delete;

    // ---- the table's display and deal box (PokerRoomHooks)
    void CreateDealDialog() override;
    void SetDealDialogTitle(int32_t message, int32_t font, int32_t dx, int32_t dy) override;
    void SetStakesRaised(bool raised) override;
    void CloseDealDialog() override;
    void CreateTableDisplay() override;
    void ShowSuitSplitMarker(int32_t x, int32_t y) override;
    void HideSuitSplitMarker() override;
    void ShowGameName() override;

    // ---- what the deal and play scripts ask (PokerRoomHooks)
    void RunMakePlayDialog(int32_t nRaise, bool bFirstRound, bool bMayNotOpen,
                           int16_t shSuggestedButton) override;
    int32_t GetMakePlayResult() override;
    void RunDiscardDialog(int32_t nLimit, const bool abHint[5]) override;
    int32_t GetDiscardResult() override;
    void SetDiscardResult(int32_t code) override;
    bool IsDiscardButtonSelected(int button) override;
    void SetTutorialStepText(int step, const char* title, const char* text) override;
    void ClearTable(bool bNewHand) override;
    void AddPotChips(int32_t dollars) override;
    void ShowDealerButton() override;

    // ---- what the boxes ask (PokerDialogHost)
    // The game's end and the human's state; the room shows the tournament's end.
    void ShowEndOfTournament(int32_t reason) override { (void)reason; }
    void EndPokerTournament(int32_t reason) override;
    bool HumanWasEliminated() override;
    const char* GetPotText() override;
    // The current room's tutorial, when it is a casino room.
    void StartRoomTutorial() override;

    // The turn and draw boxes, made closed and built: the turn box at
    // (340, 220), the draw box centred 20 pixels low.
    void CreatePlayerDialogs();
    // The deal box shown between hands (the stakes set from the table's minimum).
    void ShowDealDialog();
    // The play menu's commands (call or check, raise or bet, fold) press the
    // turn box's buttons, each only while it is there and enabled; false for
    // any other command.
    bool PressMakePlayButton(int32_t command);
    void DeletePlayerDialogs();
    void DeleteTableDisplay();

    PokerTableDisplay* GetDisplay() const { return m_poDisplay; }
    DealDialog* GetDealDialog() const { return m_poDealDialog; }
    MakePlayDialog* GetMakePlayDialog() const { return m_poMakePlayDialog; }
    DiscardDialog* GetDiscardDialog() const { return m_poDiscardDialog; }

private:
    PokerTableDisplay* m_poDisplay = nullptr;
    DealDialog* m_poDealDialog = nullptr;
    MakePlayDialog* m_poMakePlayDialog = nullptr;
    DiscardDialog* m_poDiscardDialog = nullptr;
};
