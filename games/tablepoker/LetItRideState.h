// One let it ride table: the deck, twelve bets (three equal bets per seat),
// four hands that share two community cards, the stages of the two
// decisions, pulling a bet back, qualification at a pair of tens and the pay
// table, and the seats the dealer's comments are about.
#pragma once
#include "games/tablepoker/TablePokerHost.h"

#include <memory>

class LetItRideState;

// The pay in units of the stake by category (0: the bet loses).
int32_t LetItRidePays(int32_t category);
// The category a five-card hand settles with: a pair below tens counts as no hand.
int32_t LetItRideSettlementCategory(const CardValue* five);
// The hand's one pair is tens or better, the smallest pair that pays.
bool IsLetItRidePayingPair(const CardValue* cards, int count);
// The hand's name as the table shows it: a pair is named as the pay table
// names it, so that the name says whether it pays.
void GetLetItRideHandName(const CardValue* cards, int count, int32_t category, char* name, size_t size);

class LetItRideBet : public TablePokerBet {
public:
    LetItRideBet(LetItRideState* state, TablePokerHost* host) : TablePokerBet(host), m_poState(state) {}
    bool CanAddChip() override;
    void OnAmountChanged(int seat, int part) override;
    // One placement puts the same chips on all three of the seat's spots, or
    // on none, and ends its betting.
    void PlaceChip(const Money* amount, int part, bool enforceLimits) override;
    void SettleBets(int seat, int32_t category);

private:
    LetItRideState* m_poState;
};

class LetItRideState : public TableState {
public:
    explicit LetItRideState(TablePokerHost* host) : TableState(host) {}

    void Init();
    void ResetRound();

    void SetCard(int seat, int slot, CardValue card);
    CardValue GetCard(int seat, int slot) const;
    void AddCard(int seat, CardValue card);
    int CountCards(int seat) const;
    int CountAllCards() const;
    bool AreAllHandsEmpty() const { return CountAllCards() == 0; }
    bool IsHandFaceUp(int seat) const { return seat == -1 || (seat >= 0 && seat < 4 && bHandFaceUp[seat]); }
    const CardValue* GetHand(int seat) const { return cards[seat]; }
    CardValue GetCommunityCard(int i) const { return i >= 0 && i < 2 ? community[i] : 0; }
    LetItRideBet* GetBet(int seat, int k) { return bets[seat * 3 + k].get(); }
    int GetBetIndex(const zelObject* bet) const;

    int GetNextSeatToBet() const;
    int GetFewestCardsInRound() const;
    int GetNextSeatToDeal() const;
    int GetNextSeatToDecide() const;
    int GetNextSeatToSettle() const;
    bool IsAnySeatStillBetting() const;
    bool IsAnySeatInRound() const;
    bool HasDecisionsLeft() const { return nStage < 2; }
    bool HasCommunityCardLeft() const { return !bCommunityUp[0] || !bCommunityUp[1]; }
    bool HasGoodCard(int seat) const;
    bool HasBadCard(int seat) const;
    int FindSeatWithGoodCard() const;
    int FindSeatWithBadCard() const;

    void ApplyDecision(int seat, bool letItRide);
    // A human's decision: coaching may hold it back once.
    void OnPlayerDecision(int seat, bool letItRide);
    void ClearDecisions();
    // card: the community card to turn up, 0 for the deck's next.
    void AdvanceStage(CardValue card = 0);
    void RevealCommunityCard(CardValue card = 0);
    void SettleSeat(int seat);
    void ShowTutorialAdvice(int seat);

    // The game's block of the profile: byte 0 the dealer talks, byte 1 the
    // results dialog after each round (both on by default).
    uint8_t* GetGameBlock(int seat) { return GetHost()->GetGameBlock(seat); }
    bool GetDealerTalks() { return GetBlockByte(-1, 0, 1) != 0; }
    void SetDealerTalks(bool on) { SetBlockByte(-1, 0, on ? 1 : 0); }
    bool GetShowResults() { return GetBlockByte(-1, 1, 1) != 0; }
    // The setters only write; the callers save the profile.
    void SetShowResults(bool on) { SetBlockByte(-1, 1, on ? 1 : 0); }

    uint8_t bCoachingShown = 0;
    uint8_t bHandFaceUp[4] = {};
    uint8_t bDecided[4] = {};
    uint8_t bSkipAnimation = 0;
    int32_t nStage = 0;
    uint8_t bCommunityUp[2] = {};
    int32_t nResult[4] = {-1, -1, -1, -1};
    uint8_t bComeback[4] = {};
    uint8_t bAIDecisionPending = 0;
    uint8_t bAILetItRide = 0;
    int32_t nPendingComment = -1;
    int32_t nCommentSpeaker = -1;

private:
    bool InRound(int seat) const;
    // The seat's cards without the newest community card.
    int CardsBeforeNewest(int seat, CardValue* out) const;
    std::unique_ptr<LetItRideBet> bets[12];
    CardValue cards[4][5] = {};
    CardValue community[2] = {};
};
