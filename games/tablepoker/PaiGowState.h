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

    // The logged-in player's options (bytes 0-4 of the block): the dealer
    // talks, the results dialog after each round (its setter saves the
    // profile), the split confirmed in the done dialog, the table's tokens
    // (on in any tournament mode), and the bank's rotation among the players
    // (off in any tournament mode and at a $100 table).
    bool IsDealerTalkOn() { return GetBlockByte(-1, 0, 1) != 0; }
    void SetDealerTalk(bool on) { SetBlockByte(-1, 0, on ? 1 : 0); }
    bool IsResultsDialogOn() { return GetBlockByte(-1, 1, 1) != 0; }
    void SetResultsDialog(bool on);
    bool IsConfirmSplitOn() { return GetBlockByte(-1, 2, 1) != 0; }
    void SetConfirmSplit(bool on) { SetBlockByte(-1, 2, on ? 1 : 0); }
    bool IsTokensShown();
    void SetTokensShown(bool on) { SetBlockByte(-1, 3, on ? 1 : 0); }
    bool IsBankRotationOn();
    void SetBankRotation(bool on) { SetBlockByte(-1, 4, on ? 1 : 0); }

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

private:
    std::unique_ptr<PaiGowBet> bets[5];
    std::unique_ptr<PaiGowAI> m_poAI;
    CardValue cards[5][7] = {};
};
