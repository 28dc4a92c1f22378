// The box between hands: it sets the next hand's stakes from the table's
// minimum, shows the game and its bets and deals when the player presses
// Deal. In a tournament it shows the early and late bets (and "Stakes
// Raised!" after a raise), the notice about saving, and once the player is
// out, Watch and Leave.
#pragma once
#include "games/poker/PokerDialogHost.h"
#include "games/poker/ViewGroup.h"

#include <cstdint>

class DealDialog;
class zelText;

class DealButton : public zelButton {
public:
    explicit DealButton(DealDialog* owner) : m_poOwner(owner) {}
    // With the player alone at the table it says why and the box stays.
    void OnClick() override;

private:
    DealDialog* m_poOwner;
};

class PokerTournamentLeaveButton : public zelButton {
public:
    explicit PokerTournamentLeaveButton(DealDialog* owner) : m_poOwner(owner) {}
    void OnClick() override;

private:
    DealDialog* m_poOwner;
};

class DealDialog : public ViewGroup {
public:
    explicit DealDialog(PokerDialogHost* host);
    ~DealDialog() override;

    // The tournament's layout in a tournament, else the table's.
    void Build();
    // Sets the stakes and opens the box.
    void Show();
    void ShowTableStakes();
    void ShowTournamentNotice();
    void SetStakesRaised(bool raised) { bStakesRaised = raised; }
    bool IsStakesRaised() const { return bStakesRaised; }
    // The game's name as the title; the first line is emptied.
    void SetGameTitle(const char* title, int32_t font, int32_t dx, int32_t dy);

    PokerDialogHost* GetHost() const { return m_poHost; }
    DealButton* GetDealButton() const { return dealButton; }
    PokerTournamentLeaveButton* GetLeaveButton() const { return leaveButton; }
    zelText* GetGameLine() const { return gameLine; }
    zelText* GetStakesLine() const { return stakesLine; }
    zelText* GetStakesRaisedLine() const { return stakesRaisedLine; }
    zelText* GetEarlyBetLine() const { return earlyBetLine; }
    zelText* GetLateBetLine() const { return lateBetLine; }
    zelText* GetNoticeText() const { return noticeText; }

private:
    void BuildTableLayout();
    void BuildTournamentLayout();
    // The low limit of the next hand, the game's seven amounts set from it.
    int32_t SetStakes();

    PokerDialogHost* m_poHost;
    DealButton* dealButton = nullptr;
    zelText* gameLine = nullptr;
    zelText* stakesLine = nullptr;
    PokerTournamentLeaveButton* leaveButton = nullptr;
    zelText* stakesRaisedLine = nullptr;
    zelText* earlyBetLine = nullptr;
    zelText* lateBetLine = nullptr;
    zelText* noticeText = nullptr;
    bool bStakesRaised = false;
};
