// What the pai gow poker table shows: the seats' characters and bankrolls,
// each hand's seven cards (the two of the low hand a row lower, the human's
// clicked down and back), the five bet spots with their chips, the dealer's
// voice and arms dealing seven cards a hand, the first-hand and bank tokens,
// the win/loss tags of both hands after the showdown, the tutorial's arrows
// over the house way's low cards, and the small dialog that confirms the
// human's split. It reads the table and calls back into the round.
#pragma once
#include "casino/CasinoDealer.h"
#include "games/tablepoker/PaiGowGame.h"
#include "games/tablepoker/TablePokerTableDisplay.h"
#include "shell/CardDisplay.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelObject.h"

#include <cstdint>

class PaiGowState;
class zelView;

// The cel of a card in the poker tables' card pictures, the joker 52.
int32_t PaiGowCardCel(CardValue card, bool faceUp);

// One card of one seat: clicked, never dragged; the human's cards while the
// hand is being set go between the high and the low hand.
class PaiGowCardDisplay : public CardDisplay {
public:
    explicit PaiGowCardDisplay(int seat);
    bool IsClickable() override;
    void OnClicked() override;
    int32_t GetPicture() override;
    int32_t GetCel() override;

private:
    int m_iSeat;
};

class PaiGowPlayerDisplay : public zelObject {
public:
    ~PaiGowPlayerDisplay() override;
    void Init(int seat);
    void Refresh();
    PaiGowCardDisplay* GetCardView(int slot) const {
        return slot >= 0 && slot < 7 ? m_apCards[slot] : nullptr;
    }

private:
    int m_iSeat = 0;
    PaiGowCardDisplay* m_apCards[7] = {};
};

class PaiGowBetArea : public TablePokerBetArea {
public:
    explicit PaiGowBetArea(int seat);
};

class PaiGowDealerDisplay : public CasinoDealer {};

// The split's confirmation: OK takes it (a foul one is refused), the box
// turns the dialog off for the splits to come.
class PaiGowDoneDialog : public zelDialogBox {
public:
    PaiGowDoneDialog() : zelDialogBox(false, nullptr) {}
    void Build();
    void OnButton(int32_t id) override;
};

class PaiGowDisplay : public TablePokerTableView, public PaiGowView {
public:
    explicit PaiGowDisplay(PaiGowState* state) : TablePokerTableView(-1, -1), m_poState(state) {}
    ~PaiGowDisplay() override;

    void Init();
    void Refresh() override;
    // The card index slot `slot` of the seat shows: the hand as dealt until
    // it is set, then the five high cards and the two low ones, higher first.
    int GetCardIndex(int seat, int slot) const;
    void PlaceCard(int seat, int slot);
    void ShowBetStack(int seat, int betIndex);
    // The human's low hand holds two cards: confirmed in the dialog, or at once.
    void OnLowHandComplete();
    void CloseDoneDialog() override;
    void ShowBankToken(int seat) override;
    void ShowResultTags(int seat);

    static int32_t GetCardX(int seat, int slot);
    static int32_t GetCardY(int seat, bool low);

    PaiGowPlayerDisplay* GetSeat(int seat) const { return seat >= 0 && seat < 5 ? m_apSeats[seat] : nullptr; }
    PaiGowBetArea* GetBetArea(int seat) const { return seat >= 0 && seat < 5 ? m_apBetAreas[seat] : nullptr; }
    PaiGowDealerDisplay* GetDealer() const { return m_poDealer; }
    PaiGowDoneDialog* GetDoneDialog() const { return m_poDoneDialog; }
    zelView* GetFirstHandToken() const { return m_poFirstToken; }
    zelView* GetBankToken() const { return m_poBankToken; }
    zelView* GetHighTag(int seat) const { return seat >= 0 && seat < 5 ? m_apHighTags[seat] : nullptr; }
    zelView* GetLowTag(int seat) const { return seat >= 0 && seat < 5 ? m_apLowTags[seat] : nullptr; }
    zelView* GetHintArrow(int i) const { return i >= 0 && i < 2 ? m_apHints[i] : nullptr; }

    // ---- the deal
    int GetNextHandToDeal() override;
    bool OpensWith(int hand) override;
    void DealCard(int hand) override;
    int GetCardsPerHand() const override { return 7; }
    bool GetSkipAnimation() override;
    void ClearSkipAnimation() override;
    int32_t GetDeckSound() override;
    bool CuesOnArmA() override { return true; }
    // Each hand sorted highest first, the joker first.
    void OnAllDealt() override;

private:
    void DeleteTags(int seat);
    PaiGowState* m_poState;
    PaiGowPlayerDisplay* m_apSeats[5] = {};
    PaiGowBetArea* m_apBetAreas[5] = {};
    PaiGowDealerDisplay* m_poDealer = nullptr;
    PaiGowDoneDialog* m_poDoneDialog = nullptr;
    zelView* m_poFirstToken = nullptr;
    zelView* m_poBankToken = nullptr;
    zelView* m_apHighTags[5] = {};
    zelView* m_apLowTags[5] = {};
    zelView* m_apHints[2] = {};
    int m_iBankSeat = -1;
};
