// What the Caribbean stud table shows: the seats' characters and bankrolls,
// the five card rows with each hand's name once it is turned up (the
// dealer's with whether he qualifies, a folded seat's "Fold"), the result
// badges, the eight spots with their chips, the jackpot buttons with the
// dollar tossed into their slots, the flickering jackpot sign, the dealer's
// voice and arms, and the small dialog in which the human raises or folds.
// It reads the table and never changes it; the deal script deals through it.
#pragma once
#include "games/tablepoker/CaribbeanStudGame.h"
#include "games/tablepoker/TablePokerTableDisplay.h"
#include "zellib/zelObject.h"
#include "zellib/zelProp.h"

#include <cstdint>

class CaribbeanStudState;
class zelButton;
class zelText;
class zelView;

// Menu commands of the action menu (3213001): fold and raise.
enum : int32_t { MENU_CS_ACTIONS = 3213001, CMD_CS_FOLD = 3213002, CMD_CS_RAISE = 3213003 };

class CaribbeanStudPlayerDisplay : public zelObject {
public:
    ~CaribbeanStudPlayerDisplay() override;
    void Init(int seat);
    void Refresh();
    zelView* GetCardView(int slot) const { return slot >= 0 && slot < 5 ? m_apCards[slot] : nullptr; }
    zelView* GetBadge() const { return m_poBadge; }

private:
    int m_iSeat = 0;
    zelView* m_apCards[5] = {};
    zelView* m_poBadge = nullptr;
};

class CaribbeanStudBetArea : public TablePokerBetArea {
public:
    explicit CaribbeanStudBetArea(int index);
};

class CaribbeanStudDealerDisplay : public CasinoDealer {};

// The dollar tossed into a seat's slot: the slot lights when it lands.
class CaribbeanStudJackpotCoinBet : public zelProp {
public:
    explicit CaribbeanStudJackpotCoinBet(zelButton* button) : m_poButton(button) {}
    void OnCelChanged() override;

private:
    zelButton* m_poButton;
};

// The running mini digits; every other cel they change colour, and at their
// first cel the whole sign flickers anew.
class CaribbeanStudJackpotMiniDigits : public zelProp {
public:
    CaribbeanStudJackpotMiniDigits();
    void OnCelChanged() override;

private:
    int32_t m_iNextPicture;
};

// The jackpot amount on the wall, in randomly changing colours.
class CaribbeanStudJackpotDisplay : public zelObject {
public:
    ~CaribbeanStudJackpotDisplay() override;
    void Init();
    void Refresh();
    zelView* GetFrame() const { return m_poFrame; }
    zelView* GetDigit(int i) const { return i >= 0 && i < 12 ? m_apDigits[i] : nullptr; }
    zelView* GetSeparator(int i) const { return i >= 0 && i < 3 ? m_apSeparators[i] : nullptr; }

private:
    zelView* m_poFrame = nullptr;
    zelView* m_apSeparators[3] = {};
    zelView* m_apDigits[12] = {};
    CaribbeanStudJackpotMiniDigits* m_poMini = nullptr;
};

// Button 0 folds (f), button 1 raises (c); t shows the advice.
class CaribbeanStudActionDialog : public TablePokerActionDialog {
public:
    void Init();
    void OnButton(int32_t id) override;
    void ShowAdvice(bool raise) { ShowHint(raise ? 1 : 0); }
};

extern template class TablePokerTableDisplay<CaribbeanStudState>;

class CaribbeanStudDisplay : public TablePokerTableDisplay<CaribbeanStudState>, public CaribbeanStudView {
public:
    explicit CaribbeanStudDisplay(CaribbeanStudState* state)
        : TablePokerTableDisplay(state, CMD_CS_FOLD, CMD_CS_RAISE) {}
    ~CaribbeanStudDisplay() override;

    void Init();
    void Refresh() override;
    void ShowBetStack(int seat, int betIndex);
    void DrawCard(int seat, int slot);
    static int32_t GetCardPicture(int seat);
    int32_t GetCardCel(int seat, int slot) const;
    void OpenActionDialog();
    void CloseActionDialog();
    void EndRound();

    // ---- the jackpot buttons and coins
    void EnableJackpotButton(int seat) override;
    void DisableJackpotButton(int seat);
    void ShowJackpotCoin(int seat) override;
    void HideJackpotCoin(int seat);
    // Every coin hidden; true when one of them showed.
    bool HideJackpotCoins();

    CaribbeanStudActionDialog* GetActionDialog() const { return m_poActionDialog; }
    CaribbeanStudDealerDisplay* GetDealer() const { return m_poDealer; }
    CaribbeanStudBetArea* GetBetArea(int i) const { return i >= 0 && i < 8 ? m_apBetAreas[i] : nullptr; }
    CaribbeanStudPlayerDisplay* GetSeat(int s) const { return s >= 0 && s < 5 ? m_apSeats[s] : nullptr; }
    zelText* GetLabel(int s) const { return s >= 0 && s < 5 ? m_apLabels[s] : nullptr; }
    zelButton* GetJackpotButton(int s) const { return s >= 0 && s < 4 ? m_apJackpotButtons[s] : nullptr; }
    zelProp* GetJackpotCoin(int s) const { return s >= 0 && s < 4 ? m_apJackpotCoins[s] : nullptr; }
    CaribbeanStudJackpotDisplay* GetJackpotSign() const { return m_poJackpotSign; }

    // ---- the deal (the arms' opening and closing; the dealing arm's carry to
    // each hand, seats 0-3 and the dealer, 4)
    static int32_t GetDealToPicture(int hand);
    int GetNextHandToDeal() override;
    bool OpensWith(int hand) override;
    int GetCardsPerHand() const override { return 5; }
    bool CuesOnArmA() override { return true; }

private:
    void RefreshLabel(int seat);
    CaribbeanStudPlayerDisplay* m_apSeats[5] = {};
    CaribbeanStudBetArea* m_apBetAreas[8] = {};
    CaribbeanStudDealerDisplay* m_poDealer = nullptr;
    CaribbeanStudJackpotDisplay* m_poJackpotSign = nullptr;
    CaribbeanStudActionDialog* m_poActionDialog = nullptr;
    zelButton* m_apJackpotButtons[4] = {};
    CaribbeanStudJackpotCoinBet* m_apJackpotCoins[4] = {};
    zelText* m_apLabels[5] = {};
};

// The deal: one card a pass to every seat that bet, then the dealer, five
// passes. Animated, the arms square the deck first, the dealing arm carries
// each card towards its hand, where it slides into its place with one of the
// three card sounds, and the arms go back to rest after the last; without
// animation (switched off, the fastest speeds, no data disc, or a click
// during the deal) a card comes every three ticks. A coin still tossed when
// the deal starts goes.
class CaribbeanStudDealScript : public zelScript {
public:
    explicit CaribbeanStudDealScript(CaribbeanStudDisplay* display);
    void ChangeState() override;
    bool IsAnimating() const;

private:
    CaribbeanStudDisplay* m_poDisplay;
    int32_t m_iTarget = -1;
    uint8_t m_bFast = 0;
};

// The dealing arm's carry of one card to a hand, four ticks a frame: the
// card's sound a frame before it lands, the card in the hand at the hand's
// frame (or at the end, when the picture is shorter); then the caller goes on.
class CaribbeanStudDealToScript : public zelScript {
public:
    CaribbeanStudDealToScript(CaribbeanStudDisplay* display, int hand, zelScript* caller);
    void ChangeState() override;

private:
    void Deal();
    CaribbeanStudDisplay* m_poDisplay;
    zelScript* m_poCaller;
    int m_iHand;
    int16_t m_iFrame = 0, m_iLast = 0;
    bool m_bDealt = false;
};
