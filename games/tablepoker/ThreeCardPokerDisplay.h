// What the three card poker table shows: the seats' characters and bankrolls,
// the five hands' cards with each hand's name once it is turned up (the
// dealer's with whether he qualifies, a folded seat's "Fold"), the twelve
// spots with their chips, the dealer's voice and arms, the deal, and the
// small dialog in which the human plays or folds. It reads the table and
// never changes it; the deal script deals through it.
#pragma once
#include "games/tablepoker/TablePokerTableDisplay.h"

#include <cstdint>

class ThreeCardPokerState;
class zelText;
class zelView;

// Menu commands of the action menu (3215001): fold and play.
enum : int32_t { MENU_TCP_ACTIONS = 3215001, CMD_TCP_FOLD = 3215002, CMD_TCP_PLAY = 3215003 };

class ThreeCardPokerPlayerDisplay : public zelObject {
public:
    ~ThreeCardPokerPlayerDisplay() override;
    void Init(int hand);
    void Refresh();
    zelView* GetCardView(int slot) const { return slot >= 0 && slot < 3 ? m_apCards[slot] : nullptr; }

private:
    int m_iHand = 0;
    zelView* m_apCards[3] = {};
};

class ThreeCardPokerBetArea : public TablePokerBetArea {
public:
    explicit ThreeCardPokerBetArea(int index);
};

class ThreeCardPokerDealerDisplay : public CasinoDealer {};

// Button 0 folds (f), button 1 plays (p or c); t shows the advice.
class ThreeCardPokerActionDialog : public TablePokerActionDialog {
public:
    void Build();
    void OnButton(int32_t id) override;
};

extern template class TablePokerTableDisplay<ThreeCardPokerState>;

class ThreeCardPokerDisplay : public TablePokerTableDisplay<ThreeCardPokerState> {
public:
    explicit ThreeCardPokerDisplay(ThreeCardPokerState* state)
        : TablePokerTableDisplay(state, CMD_TCP_FOLD, CMD_TCP_PLAY) {}
    ~ThreeCardPokerDisplay() override;

    void Init();
    void Refresh() override;
    void ShowBetStack(int seat, int betIndex);
    void DrawCard(int hand, int slot);
    static int32_t GetCardPicture(int hand);
    int32_t GetCardCel(int hand, CardValue card) const;
    static int32_t GetCardX(int hand, int slot);
    static int32_t GetCardY(int hand);
    void ShowActionDialog();
    void HideActionDialog();
    void EndRound();
    void StartDealAnimation(zelScript* caller) { ::StartDealAnimation(this, caller); }
    void EndDealAnimation(zelScript* caller) { ::EndDealAnimation(this, caller); }

    ThreeCardPokerActionDialog* GetActionDialog() const { return m_poActionDialog; }
    ThreeCardPokerDealerDisplay* GetDealer() const { return m_poDealer; }
    ThreeCardPokerBetArea* GetBetArea(int i) const { return i >= 0 && i < 12 ? m_apBetAreas[i] : nullptr; }
    ThreeCardPokerPlayerDisplay* GetHand(int h) const { return h >= 0 && h < 5 ? m_apHands[h] : nullptr; }
    zelText* GetLabel(int h) const { return h >= 0 && h < 5 ? m_apLabels[h] : nullptr; }

    // ---- the deal
    int GetNextHandToDeal() override;
    bool OpensWith(int hand) override;
    int GetCardsPerHand() const override { return 3; }
    bool CuesOnArmA() override { return true; }

private:
    void RefreshLabel(int hand);
    ThreeCardPokerPlayerDisplay* m_apHands[5] = {};
    ThreeCardPokerBetArea* m_apBetAreas[12] = {};
    ThreeCardPokerDealerDisplay* m_poDealer = nullptr;
    ThreeCardPokerActionDialog* m_poActionDialog = nullptr;
    zelText* m_apLabels[5] = {};
};
