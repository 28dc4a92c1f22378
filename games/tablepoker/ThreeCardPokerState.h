// One three card poker table: the deck, twelve bets (each seat's play, ante
// and pair plus), five three-card hands, the round flags and seat orders, the
// three-card ranking against the dealer, qualification and settlement.
#pragma once
#include "games/tablepoker/TablePokerHost.h"

#include <memory>

class ThreeCardPokerState;

enum : int32_t { THREE_CARD_PLAY = 0, THREE_CARD_ANTE = 1, THREE_CARD_PAIR_PLUS = 2 };

// Three cards against the dealer's three: 1 better, 0 worse, 2 equal. Three of
// a kind beats a straight or a flush, and a straight beats a flush.
int ThreeCardCompare(const CardValue* seat, const CardValue* dealer);
// Queen-high or better.
bool ThreeCardDealerQualifies(const CardValue* dealer);
// The ante bonus and the pair plus pay, times the stake, by category.
int32_t ThreeCardAnteBonus(int32_t category);
int32_t ThreeCardPairPlusPays(int32_t category);

class ThreeCardPokerBet : public TablePokerBet {
public:
    ThreeCardPokerBet(ThreeCardPokerState* state, TablePokerHost* host)
        : TablePokerBet(host), m_poState(state) {}
    bool CanAddChip() override;
    void OnAmountChanged(int seat, int part) override;
    void PlaceChip(const Money* amount, int part, bool enforceLimits) override;
    void Settle(int seat, int outcome, int32_t category, bool isBonus);
    int Kind() const { return GetId() % 3; }

private:
    ThreeCardPokerState* m_poState;
};

class ThreeCardPokerState : public TableState {
public:
    explicit ThreeCardPokerState(TablePokerHost* host) : TableState(host) {}

    void Init();
    void ResetRound();

    void SetCard(int hand, int slot, CardValue card);
    CardValue GetCard(int hand, int slot) const;
    void AddCard(int hand, CardValue card);
    int CountCards(int hand) const;
    int CountAllCards() const;
    bool AreAllHandsEmpty() const { return CountAllCards() == 0; }
    bool IsHandFaceUp(int hand) const { return hand >= 0 && hand < 5 && bHandFaceUp[hand]; }
    const CardValue* GetHand(int hand) const { return cards[hand]; }
    int32_t GetHandCategory(int hand) const;

    ThreeCardPokerBet* GetBet(int seat, int kind) { return bets[seat * 3 + kind].get(); }
    bool HasAnte(int seat) const { return HasBet(seat, THREE_CARD_ANTE); }
    bool HasPairPlus(int seat) const { return HasBet(seat, THREE_CARD_PAIR_PLUS); }
    bool HasAnyBet(int seat) const;
    int GetBetIndex(const zelObject* bet) const;

    int GetNextSeatToBet() const;
    int GetFewestCardsInRound() const;
    int GetNextHandToDeal() const;
    int GetNextSeatToDecide() const;
    int GetNextSeatToSettle() const;
    bool IsAnySeatStillBetting() const;
    bool IsPairPlusWinner(int seat) const;
    bool MissedPairPlus(int seat) const;

    bool DoesDealerQualify() const { return ThreeCardDealerQualifies(cards[DEALER_SEAT]); }
    int CompareWithDealer(int seat) const { return ThreeCardCompare(cards[seat], cards[DEALER_SEAT]); }
    void ApplyDecision(int seat, bool fold);
    // A human's decision from the action dialog, its keys or the menu: the
    // coach may hold one back to show the advice first.
    void OnPlayerDecision(int seat, bool fold);
    // The advice (the hand, play or fold, and why) as the tutorial's step 1.
    void ShowTutorialAdvice(int seat);
    void SettleSeat(int seat);

    // The game's block of the profile: byte 0 the dealer talks, byte 1 the
    // results dialog after each round (both on by default).
    uint8_t* GetGameBlock(int seat) { return GetHost()->GetGameBlock(seat); }
    bool GetDealerTalks() { return GetBlockByte(-1, 0, 1) != 0; }
    void SetDealerTalks(bool on) { SetBlockByte(-1, 0, on ? 1 : 0); }
    bool GetShowResults() { return GetBlockByte(-1, 1, 1) != 0; }
    // Also saves the logged-in player's profile.
    void SetShowResults(bool on);

    uint8_t bCoachingShown = 0;
    uint8_t bHandFaceUp[5] = {};
    uint8_t bDecided[4] = {};
    uint8_t bFolded[4] = {};
    uint8_t bSkipAnimation = 0;
    uint8_t bComeback[4] = {};
    int32_t nPendingComment = -1;
    int32_t nCommentSpeaker = -1;

private:
    bool HasBet(int seat, int kind) const;
    std::unique_ptr<ThreeCardPokerBet> bets[12];
    CardValue cards[5][3] = {};
};
