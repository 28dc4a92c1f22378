// One pai gow poker table: five seats' bets and seven-card hands (seat 4 the
// dealer's place), the low cards each seat chose, who banks, each seat's
// result against the banker and its settlement with the 5% commission, the
// seat orders of the round and the house-way advice.
#pragma once
#include "games/tablepoker/PaiGowAI.h"
#include "games/tablepoker/TablePokerHost.h"

#include <memory>
#include <string>

class PaiGowState;

// A win at even money less the 5% commission, to the cent.
Money PaiGowWinAfterCommission(const Money& bet);

class PaiGowBet : public TablePokerBet {
public:
    PaiGowBet(PaiGowState* state, TablePokerHost* host) : TablePokerBet(host), m_poState(state) {}
    bool CanAddChip() override;
    void OnAmountChanged(int seat, int part) override;

private:
    PaiGowState* m_poState;
};

class PaiGowState : public TableState {
public:
    explicit PaiGowState(TablePokerHost* host);
    ~PaiGowState() override;

    void InitializeBets();
    void ResetTable();

    CardValue GetCard(int seat, int i) const;
    void SetCard(int seat, int i, CardValue card);
    void AddCard(int seat, CardValue card);
    int CountCards(int seat) const;
    bool AreHandsEmpty() const;
    int FindCard(int seat, CardValue card) const;
    // Sorts a dealt hand highest first, the joker first.
    void SortHand(int seat);

    bool IsLowCard(int seat, CardValue card) const;
    int CountLowCards(int seat) const;
    void AddLowCard(int seat, CardValue card);
    void RemoveLowCard(int seat, CardValue card);
    void ToggleLowCard(int seat, CardValue card);
    bool IsLowHandValid(int seat);
    bool IsHouseWaySplit(int seat);
    // The seat's two hands against the banker's: copies go to the banker.
    void CompareWithBanker(int seat);
    int GetResult(int seat) const;

    int GetNextSeatToBet() const;
    void PickFirstHand();
    int GetNextSeatToDeal() const;
    int GetNextSeatToSetHand() const;
    int GetNextSeatToSettle() const;

    int AdvanceBanker();
    int GetBankerCandidate() const;
    bool CanBank(int seat);
    int64_t GetBankRequired(int seat);
    bool IsBettingOpen() const;
    bool OfferMoneyHelp(int seat);
    bool PlayerBanks() const { return bankerSeat >= 0 && bankerSeat < DEALER_SEAT; }

    void Settle(int seat);
    void ShowHint(int seat);
    char* GetCardName(CardValue card, char* text, size_t size) const;
    std::string ListHands() const;
    std::string ListLowHand(int seat) const;

    PaiGowBet* GetBet(int seat) { return seat >= 0 && seat < 5 ? bets[seat].get() : nullptr; }
    PaiGowAI* GetAI() { return m_poAI.get(); }

    CardValue low1[5] = {}, low2[5] = {};
    uint8_t handShown[5] = {}, handSet[5] = {}, lowWon[5] = {}, highWon[5] = {};
    int32_t firstDealSeat = 0;
    int32_t bankerSeat = -1;
    int32_t bankerRotation = 0;
    uint8_t dealerSeatBet = 0, dealerSeatSettled = 0, dealHurried = 0;
    int32_t hintSeat = -1, hintCard1 = -1, hintCard2 = -1;
    int32_t pendingEvent = -1, eventSeat = -1;
    // The room's option: players may bank (off in tournaments and at $100 tables).
    bool playersMayBank = false;

private:
    std::unique_ptr<PaiGowBet> bets[5];
    std::unique_ptr<PaiGowAI> m_poAI;
    CardValue cards[5][7] = {};
};
