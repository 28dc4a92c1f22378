// One Caribbean stud table: the deck, the eight bets (each seat's ante and
// raise), five hands, the round flags, the seat orders the round walks, dealer
// qualification, settlement and the one-dollar jackpot side bet.
#pragma once
#include "games/tablepoker/TablePokerHost.h"
#include "shell/LogicalDeck.h"

#include <memory>

class CaribbeanStudState;

enum : int32_t { CARIBBEAN_ANTE_RESULT_FOLDED = 4, CARIBBEAN_RAISE_RETURNED = 3 };

// The raise pays this many times its amount by the player's category.
int32_t CaribbeanRaisePays(int32_t category);
// The side bet's fixed pay in dollars (the stake is not returned).
int32_t CaribbeanJackpotPay(int32_t category);
// Ace-king or better: only a high-card hand whose second rank is below a king fails.
bool CaribbeanDealerQualifies(const CardValue* five);
int32_t GetJackpotAmount();

class CaribbeanStudBet : public TablePokerBet {
public:
    CaribbeanStudBet(CaribbeanStudState* state, TablePokerHost* host)
        : TablePokerBet(host), m_poState(state) {}
    bool CanAddChip() override;
    void OnAmountChanged(int seat, int part) override;
    void PlaceChip(const Money* amount, int part, bool enforceLimits) override;
    void SettleBets(int seat, int outcome);

private:
    bool IsRaise() const { return GetId() % 2 == 1; }
    CaribbeanStudState* m_poState;
};

class CaribbeanStudState : public TableState {
public:
    explicit CaribbeanStudState(TablePokerHost* host) : TableState(host) {}

    void InitializeBets();
    void ResetRound();
    using TableState::ShuffleDeck;

    void SetCard(int seat, int slot, CardValue card);
    CardValue GetCard(int seat, int slot) const;
    void AddCard(int seat, CardValue card);
    int CountCards(int seat) const;
    bool NoCardsDealt() const;
    const CardValue* GetHand(int seat) const { return hands[seat]; }

    int GetNextSeatToBet();
    int GetNextSeatToDeal();
    int GetNextSeatToDecide();
    int GetNextSeatToSettle();
    int GetNextJackpotSeat();

    bool HasAnyBet(int seat) const;
    int GetBetIndex(const zelObject* bet) const;
    CaribbeanStudBet* GetAnte(int seat) { return bets[2 * seat].get(); }
    CaribbeanStudBet* GetRaise(int seat) { return bets[2 * seat + 1].get(); }
    CaribbeanStudBet* GetBet(int index) { return index >= 0 && index < 8 ? bets[index].get() : nullptr; }
    void PlaceJackpotBet(int seat);
    void RemoveJackpotBet(int seat);
    bool HasJackpotBet(int seat) const { return seat >= 0 && seat < 4 && bJackpotBet[seat]; }

    void CarryOutDecision(int seat, bool fold);
    bool DealerQualifies() const;
    void SettleSeat(int seat);
    void PayJackpotBet(int seat);
    void ClearDecisions();

    // A human's raise or fold, from the action dialog or the menu: coaching
    // may stop the first choice against the advice; else carried out.
    void Decide(int seat, bool fold);
    // The tutorial's advice step for the seat's hand.
    void SetDecisionAdvice(int seat);
    // Some seated player has neither bet nor sits the round out.
    bool AnySeatStillToBet();

    // The logged-in player's options: the dealer talks, the results dialog
    // after each round (its setter saves the profile).
    bool IsDealerTalkOn() { return GetBlockByte(-1, 0, 1) != 0; }
    void SetDealerTalk(bool on) { SetBlockByte(-1, 0, on ? 1 : 0); }
    bool IsResultsDialogOn() { return GetBlockByte(-1, 1, 1) != 0; }
    void SetResultsDialog(bool on);

    bool MissedJackpot(int seat) const;
    bool MissedRoyalFlush(int seat) const;
    bool WonRoyalFlush(int seat) const;
    // The seat's category over the cards it holds.
    int32_t GetHandCategory(int seat) const;

    uint8_t bCoachingShown = 0;
    uint8_t bDecided[4] = {};
    uint8_t bHandFaceUp[5] = {};
    uint8_t bSkipAnimation = 0;
    int32_t nAnteResult[4] = {-1, -1, -1, -1};
    int32_t nRaiseResult[4] = {-1, -1, -1, -1};
    uint8_t bComeback[4] = {};
    uint8_t bJackpotBet[4] = {};
    uint8_t bMissedJackpot[4] = {};
    uint8_t bRoyalWon[4] = {};
    int32_t nPendingComment = -1;
    int32_t nCommentSpeaker = -1;

private:
    std::unique_ptr<CaribbeanStudBet> bets[8];
    CardValue hands[5][5] = {};
};
