// The baccarat table: the eight-deck shoe, the Player and Banker hands, the
// twelve bet spots of the four seats (three each: tie, banker, player), the
// rules of the coup (card values, naturals, both drawing rules, the outcome of
// each bet), the settlement against the seats' bankrolls and the score card of
// the shoe. Seats 0-3; the Player hand is position 0, the Banker hand
// position 4. Seats bet in the order 2, 0, 1, 3 and are settled in the order
// 3, 1, 0, 2. A tie pushes the banker and player bets.
#pragma once
#include "casino/CasinoBet.h"
#include "casino/Money.h"
#include "casino/TableGameHost.h"
#include "games/baccarat/BaccaratSettings.h"
#include "shell/LogicalDeck.h"
#include "zellib/zelObject.h"

#include <cstdint>
#include <memory>

class BaccaratState;
class CasinoPlayer;

constexpr int BAC_SEATS = 4;
constexpr int BAC_POSITIONS = 5;
constexpr int BAC_PLAYER_HAND = 0;
constexpr int BAC_BANKER_HAND = 4;
constexpr int BAC_HAND_CARDS = 3;
constexpr int BAC_SPOTS = 12;
constexpr int BAC_SCORE_CARD_SIZE = 100;
constexpr int32_t BAC_MAX_PAYOUT = 1000000000;
// A new shoe before a coup once this many cards are dealt, or this many hands recorded.
constexpr int BAC_SHOE_CARD_LIMIT = 400;
constexpr int BAC_SHOE_HAND_LIMIT = 99;

extern const int kBaccaratBettingOrder[BAC_SEATS];
extern const int kBaccaratSettlingOrder[BAC_SEATS];

// The three spots of a seat: index = seat x 3 + kind.
enum BaccaratSpotKind : int { BAC_TIE = 0, BAC_BANKER = 1, BAC_PLAYER = 2 };

// What a spot's bet did.
enum BaccaratOutcome : int32_t {
    BAC_LOST = 0,
    BAC_PLAYER_WON = 1,
    BAC_TIE_WON = 2,
    BAC_PUSHED = 4, // a banker or player bet on a tie: the stake comes back
    BAC_BANKER_WON = 8,
};

// The score card's codes: one side, plus 16 when seat 0 had chips on it,
// plus 8 when seat 0 had none anywhere; 0 a hand seat 0 spread over spots.
enum : int32_t {
    SCORE_BLANK = 0,
    SCORE_BANKER = 1,
    SCORE_PLAYER = 2,
    SCORE_TIE = 4,
    SCORE_NO_BET = 8,
    SCORE_WON = 16,
};

// What the table asks of its room: the display's chips and signs, the card
// sound. Limits, seats, the block and the wait indicator are a table game's.
class BaccaratTableHost : public TableGameHost {
public:
    virtual int GetGameBlockSize(int seat) { return (void)seat, BACCARAT_SETTINGS_SIZE; }
    // A spot's stack for the seat changed.
    virtual void ShowSeatStack(int seat, int spot) { (void)seat, (void)spot; }
    // A spot's result sign (outcome as settled), or none.
    virtual void ShowBetResult(int seat, int spot, int outcome) { (void)seat, (void)spot, (void)outcome; }
    virtual void HideBetResult(int spot) { (void)spot; }
    // The outcome signs over the hands go at the start of a round.
    virtual void HideOutcome() {}
    virtual void PlayCardSound() {}
};

// One spot. It only ever carries chips of its own seat (part 0), and its
// chips come from and go to that seat's player.
class BaccaratBet : public CasinoBet, public TableGameBets {
public:
    BaccaratBet(BaccaratState* state, BaccaratTableHost* host, int index);
    int GetIndex() const { return m_iIndex; }
    int GetSeat() const { return m_iIndex / 3; }
    int GetKind() const { return m_iIndex % 3; }

    // Only the human whose betting turn it is, until the bet is confirmed.
    bool CanAddChip() override;
    // A human's click while the seats before it still bet waits for its turn.
    bool HoldChip() override;
    void OnAmountChanged(int seat, int part) override;
    // Settles the seat's stake by the outcome (BaccaratOutcome).
    void Settle(int seat, int outcome);

    // -1 before the bet is settled, then 0 lost, 1 a banker or player bet won, 2 a tie bet won, 3 pushed.
    int32_t lResult = -1;

protected:
    int GetBettingSeat() const override { return GetSeat(); }

private:
    BaccaratState* m_poState;
    BaccaratTableHost* m_poBaccaratHost;
    int m_iIndex;
};

class BaccaratState : public zelObject {
public:
    explicit BaccaratState(BaccaratTableHost* host);
    ~BaccaratState() override;
    BaccaratState(const BaccaratState&) = delete;
    BaccaratState& operator=(const BaccaratState&) = delete;

    BaccaratTableHost* GetHost() const { return m_poHost; }
    LogicalDeck* GetShoe() const { return pShoe.get(); }
    BaccaratBet* GetBet(int index) const;
    // The seat's player, null for an empty seat.
    CasinoPlayer* GetSeatPlayer(int seat) const;

    // ---- rules (read the hands only)
    static int GetCardValue(CardValue card);
    int GetHandTotal(int position) const;
    int GetPlayerTotal() const { return GetHandTotal(BAC_PLAYER_HAND); }
    int GetBankerTotal() const { return GetHandTotal(BAC_BANKER_HAND); }
    bool IsNatural(int position) const;
    bool PlayerHasNatural() const { return IsNatural(BAC_PLAYER_HAND); }
    bool BankerHasNatural() const { return IsNatural(BAC_BANKER_HAND); }
    // Asked once both hands hold two cards.
    bool PlayerDraws() const;
    // Asked after the Player's decision.
    bool BankerDraws() const;
    int GetBetOutcome(int seat, int index) const;
    bool WonOnNatural(int seat) const;

    // ---- cards
    CardValue GetCard(int position, int slot) const;
    void SetCard(int position, int slot, CardValue card);
    int GetNumCards(int position) const;
    // Into the first empty slot; the card sound; counted as dealt.
    void AddCard(int position, CardValue card);
    bool IsTableEmpty() const;
    bool IsFaceUp(int position) const { return IsPosition(position) && abFaceUp[position] != 0; }

    // ---- seats and turns
    int GetNextSeatToBet() const;
    int GetNextSeatToSettle() const;
    bool IsBettingOpen() const;
    // Clicks on a human's spots before its betting turn; cleared with the table.
    HeldChips& GetHeldChips() { return m_oHeldChips; }
    void SetCurrentSeat(int seat, bool loanAllowed = false);
    int GetCurrentSeat() const { return lCurrentSeat; }
    CasinoPlayer* GetCurrentSeatPlayer() const;
    bool HasSeatBet(int seat) const;
    // The seat's chips still on its spots (none once it is settled).
    Money GetSeatMoneyInPlay(int seat) const;
    // The seat's stakes not yet settled go back to its bankroll; every spot of the seat is cleared.
    void ReturnSeatBets(int seat);
    // Spot id (0-11) to its seat; another id asserts and answers 0.
    int GetSeatOfBet(int id) const;
    // The spot's index, -1 (after an assertion) for a spot not at this table.
    int GetBetIndex(const BaccaratBet* bet) const;

    // ---- round and shoe
    void InitTable();
    void ClearTable();
    void CheckNewShoe();
    void SettleSeat(int seat);
    void RecordHand();
    void DebugPrintTotals(int round) const;

    // ---- settings of the logged-in player's block (seat -1) or a seat's
    BaccaratSettings GetSettingsBlock(int seat = -1) const;
    bool DealerTalks() const { return GetSettingsBlock().DealerTalks(); }
    void SetDealerTalks(bool on) { GetSettingsBlock().SetDealerTalks(on); }
    bool ShowResultsDialog() const { return GetSettingsBlock().ShowResultsDialog(); }
    // Also saves the logged-in player's profile.
    void SetShowResultsDialog(bool on);

    // ---- the score card and counters
    int32_t lShoeNumber = 0;
    int32_t lHandsThisShoe = 0;
    int32_t lScoreCardIndex = 0;
    int32_t lHandsPlayed = 0;
    int32_t lHandsWon = 0;
    int32_t lHandsLost = 0;
    int32_t lBankerWins = 0;
    int32_t lPlayerWins = 0;
    int32_t alScoreCode[BAC_SCORE_CARD_SIZE] = {};
    int32_t alScoreCount[BAC_SCORE_CARD_SIZE] = {};
    int32_t lCardsDealt = 0;
    // The round flow's pending comment and its seat (4 the dealer), -1 none.
    int32_t lTalkEvent = -1;
    int32_t lTalkSeat = -1;
    uint8_t abStreakBroken[BAC_SEATS] = {};

private:
    static bool IsPosition(int position) { return position >= 0 && position < BAC_POSITIONS; }
    static bool IsSeat(int seat) { return seat >= 0 && seat < BAC_SEATS; }
    void ClearScoreCard();
    bool SpotHasBet(int index) const;

    BaccaratTableHost* m_poHost;
    HeldChips m_oHeldChips;
    std::unique_ptr<BaccaratBet> apBets[BAC_SPOTS];
    CardValue awHands[BAC_POSITIONS][BAC_HAND_CARDS] = {};
    uint8_t abFaceUp[BAC_POSITIONS] = {};
    std::unique_ptr<LogicalDeck> pShoe;
    int32_t lCurrentSeat = -1;
};
