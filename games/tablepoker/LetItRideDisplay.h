// What the let it ride table shows: the seats' characters and bankrolls, each
// seat's three cards with its hand's name once turned up (no straight or
// flush before five cards), the two shared cards, the result tags, the twelve
// spots with their chips, the dealer's voice and arms, the deal, and the
// small dialog in which the human lets a bet ride or pulls it back. It reads
// the table and never changes it; the deal script deals through it.
#pragma once
#include "games/tablepoker/TablePokerTableDisplay.h"

#include <cstdint>

class LetItRideState;
class zelText;
class zelView;

// The action menu (3214001): pull back, let it ride.
enum : int32_t { MENU_LIR_ACTIONS = 3214001, CMD_LIR_PULL_BACK = 3214002, CMD_LIR_LET_IT_RIDE = 3214003 };

// Cels of the result tag.
enum : int32_t { LIR_TAG_WON = 0, LIR_TAG_LOST = 1 };

class LetItRidePlayerDisplay : public zelObject {
public:
    ~LetItRidePlayerDisplay() override;
    void Init(int seat);
    void Refresh();
    zelView* GetCardView(int slot) const { return slot >= 0 && slot < 5 ? m_apCards[slot] : nullptr; }
    zelView* GetResultTag() const { return m_poTag; }

private:
    int m_iSeat = 0;
    zelView* m_apCards[5] = {};
    zelView* m_poTag = nullptr;
};

class LetItRideBetArea : public TablePokerBetArea {
public:
    explicit LetItRideBetArea(int index);
};

class LetItRideDealerDisplay : public CasinoDealer {};

// Button 0 lets the bet ride (c), button 1 pulls it back (f); t shows the advice.
class LetItRideActionDialog : public TablePokerActionDialog {
public:
    void Build();
    void OnButton(int32_t id) override;
};

extern template class TablePokerTableDisplay<LetItRideState>;

class LetItRideDisplay : public TablePokerTableDisplay<LetItRideState> {
public:
    explicit LetItRideDisplay(LetItRideState* state)
        : TablePokerTableDisplay(state, CMD_LIR_PULL_BACK, CMD_LIR_LET_IT_RIDE) {}
    ~LetItRideDisplay() override;

    void Init();
    void Refresh() override;
    void ShowBetStack(int seat, int betIndex);
    // Seat -1 stands for the shared cards.
    void DrawCard(int seat, int slot);
    void DrawCommunityCard(int index, CardValue card);
    static int32_t GetCardPicture(int seat);
    int32_t GetCardCel(int seat, CardValue card) const;
    static int32_t GetCardX(int seat, int slot);
    static int32_t GetCardY(int seat);
    void ShowActionDialog();
    void HideActionDialog();
    void EndRound();

    LetItRideActionDialog* GetActionDialog() const { return m_poActionDialog; }
    LetItRideDealerDisplay* GetDealer() const { return m_poDealer; }
    LetItRideBetArea* GetBetArea(int i) const { return i >= 0 && i < 12 ? m_apBetAreas[i] : nullptr; }
    LetItRidePlayerDisplay* GetSeat(int s) const { return s >= 0 && s < 4 ? m_apSeats[s] : nullptr; }
    zelText* GetLabel(int s) const { return s >= 0 && s < 4 ? m_apLabels[s] : nullptr; }
    zelView* GetCommunityView(int i) const { return i >= 0 && i < 2 ? m_apCommunity[i] : nullptr; }

    // ---- the deal
    int GetNextHandToDeal() override;
    bool OpensWith(int hand) override;
    int GetCardsPerHand() const override { return 3; }
    const TablePokerDealTo* GetDealTo(int hand) override;
    bool CuesOnArmA() override { return false; }

private:
    LetItRidePlayerDisplay* m_apSeats[4] = {};
    LetItRideBetArea* m_apBetAreas[12] = {};
    zelView* m_apCommunity[2] = {};
    LetItRideDealerDisplay* m_poDealer = nullptr;
    LetItRideActionDialog* m_poActionDialog = nullptr;
    zelText* m_apLabels[4] = {};
};
