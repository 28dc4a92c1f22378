// Video blackjack: a one-seat blackjack machine played in credits from one
// 52-card deck, in a standard variant (one split a round) and a bonus variant
// (no split, three bonus hands paid 2 to 1). The state holds the rules, the
// hands and the round's steps; the round's timed scripts call the steps state
// by state, and without a screen the steps run at once.
#pragma once
#include "casino/CasinoMachineState.h"
#include "shell/LogicalDeck.h"

#include <memory>
#include <vector>

constexpr int VB_MAX_CARDS_PER_HAND = 6;
constexpr int VB_DEALER_HAND = 0;
constexpr int VB_PLAYER_HAND1 = 1;
constexpr int VB_PLAYER_HAND2 = 2;
constexpr int VB_MAX_BET = 5;

enum VideoBlackjackResult {
    VB_NO_HAND = 0,
    VB_BLACKJACK = 1,
    VB_WIN = 2,
    VB_LOSE = 3,
    VB_PUSH = 4,
    VB_BUST = 5,
    VB_BONUS = 6,
};

// The coins the machine offers: $1, $5, $25 and $100 (denominations 3, 4, 6, 8).
bool IsVideoBlackjackCoin(int denomination);

// The round's timed scripts.
enum VideoBlackjackScript { VBS_DEAL, VBS_SPLIT, VBS_DEALER, VBS_SHOW_HOLE_CARD };

class VideoBlackjackState;

// What the machine shows and asks of its screen and room. The base shows
// nothing, runs every script to its end at once and answers no dialog.
class VideoBlackjackDisplayBase {
public:
    virtual ~VideoBlackjackDisplayBase() = default;
    virtual void ShowCard(CardValue /*card*/, int /*hand*/, int /*slot*/, bool /*faceUp*/, bool /*doubled*/) {
    }
    virtual void HideCard(int /*hand*/, int /*slot*/) {}
    virtual void HideAllCards() {}
    virtual void ClearForDeal() {}
    virtual void ShowHoleCard() {}
    virtual void FlashPayGlass() {}
    virtual void ShowBet() {}
    virtual void ShowCredits() {}
    virtual void ShowActiveHand(int /*hand*/) {}
    virtual void HideActiveHand() {}
    // The insurance question (Yes and No), or the actions the rules allow.
    virtual void ShowInsuranceOffer() {}
    virtual void ShowActions(bool /*hit*/, bool /*stand*/, bool /*doubleDown*/, bool /*split*/) {}
    virtual void DisableActionButtons() {}
    virtual void CloseInsuranceOffer() {}
    virtual void ShowHandResult(int /*hand*/) {}
    virtual void UpdateMachineButtons() {}
    virtual void ShowRoundOver() {}
    virtual void SetPromptBlinking(bool /*on*/) {}
    virtual void OnBetChanged() {}
    virtual void ResetAnimations() {}
    virtual void PlayCashOut() {}
    virtual void PlaySound(int /*sound*/) {}
    virtual void ShowOutOfMoneyDialog() {}
    virtual void ShowCreditDialog() {}
    // Runs a script as the room script's child; its states call the state's steps.
    virtual void StartScript(VideoBlackjackState& state, VideoBlackjackScript script);
    // The rules ask the tutorial for nothing; the room fills its topics.
};

class VideoBlackjackState : public CasinoMachineState {
public:
    explicit VideoBlackjackState(VideoBlackjackDisplayBase* display = nullptr);
    ~VideoBlackjackState() override;

    int32_t GetMaxCreditsCanBetForThisMachine() override { return VB_MAX_BET; }

    // A machine without the casino shell: its coin, variant and seat-0 player.
    void PlayHeadless(int denomination, int variant, CasinoPlayer* player);
    // 1 the bonus machine; the casino's machine selection, any other than 1
    // playing the standard machine (0).
    int GetVariant();
    // The coin the machine plays (its denomination index).
    int GetCoinDenomination() { return GetDenominationIndex(); }
    // The cards the next draws take before the deck's (a test stacks a round).
    void StackCards(std::vector<CardValue> cards) { m_aStacked = std::move(cards); }

    // ---- rules
    int GetNumCards(int hand) const;
    static int GetCardValue(CardValue card);
    static bool IsAce(CardValue card) { return GetRank(card) == RANK_ACE; }
    int GetHandTotal(int hand, bool withHoleCard = true) const;
    bool Busted(int hand) const { return GetHandTotal(hand) > 21; }
    bool Is21(int hand) const { return GetHandTotal(hand) == 21; }
    bool IsTie(int hand) const { return GetHandTotal(hand) == GetHandTotal(VB_DEALER_HAND); }
    bool IsBlackjack(int hand) const;
    bool IsSixCardWin(int hand) const;
    bool IsBonusHand(int hand);
    bool IsFiveCard21(int hand) const;
    bool IsTripleSevens(int hand) const;
    bool IsSuited678(int hand) const;
    int GetHandResult(int whichHand);
    int GetDealerResult() const { return Busted(VB_DEALER_HAND) ? VB_BUST : 0; }
    static double GetPayoutFactor(int code);
    static int GetResultSound(int code);
    // The credits a hand returns; pays a blackjack's half credit in money, and
    // on the dealer's blackjack gives an insured hand 1 its bet and the
    // insurance its cost back.
    int32_t GetHandPayout(int whichHand);
    int32_t GetRoundPayout();
    void PayHalfCredit();

    bool CanHit() const;
    bool CanStand() const;
    bool CanDouble();
    bool CanSplit();
    // True at most once a round: the dealer shows an ace over two cards, no
    // player hand has more than two and the bankroll pays the insurance.
    bool ShouldOfferInsurance();

    bool CanAffordDoubleBet();
    void PayDoubleBet();
    void PaySplitBet();
    Money GetInsuranceCost();
    bool CanAffordInsurance();
    bool BuyInsurance();

    // ---- deck and hands
    void Init();
    void ShuffleDeck();
    void ClearHands();
    void ResetRound();
    void AddCard(int hand, CardValue card, bool faceUp, bool doubled);
    CardValue RemoveCard(int hand, int slot);
    void DealCardTo(int hand, bool faceUp);

    // ---- the round
    void DoMachineButton(int button);
    void AddCredits();
    void Deal();
    void AfterDeal();
    void OnInsurance(bool take);
    void Hit();
    void Stand();
    void DoubleDown();
    void Split();
    void NextHand();
    void OnBust();
    void StartDealerTurn();
    void StartShowHoleCard();
    void EndRound();
    void PayRound();
    // The actions the player may take now, or the insurance question.
    void UpdateActionButtons();

    // One state of a round script: does its work and answers the next state
    // (-1 when the script ends); *delay is the script's step delay in units
    // of its delay setting (0 or 1).
    int RunScriptState(VideoBlackjackScript script, int state, int* delay);

    // ---- fields
    std::unique_ptr<LogicalDeck> deck;
    int32_t cardsDealt = 0;
    int32_t currentHand = 0;
    bool split = false;
    bool insuranceTaken = false;
    bool insuranceOffered = false;
    CardValue hands[3][VB_MAX_CARDS_PER_HAND] = {};
    bool roundDealt = false;
    int32_t handBet[3] = {};
    // Whether the round is over and paid (no further action applies).
    bool roundOver = false;

protected:
    // The deck's next card (a test stacks its own).
    virtual CardValue DrawCard();
    int GetDenominationIndex() override;
    CasinoPlayer* GetMachinePlayer() override;

private:
    VideoBlackjackDisplayBase* m_poDisplay;
    VideoBlackjackDisplayBase m_oNoDisplay;
    CardValue m_uSplitCard = 0;
    std::vector<CardValue> m_aStacked;
    int m_iHeadlessDenomination = -1;
    int m_iHeadlessVariant = -1;
    CasinoPlayer* m_poHeadlessPlayer = nullptr;
};

// The dealer's rule: stand with six cards or on 17 or more, soft 17 included.
class VideoBlackjackAI {
public:
    static bool DealerStands(const VideoBlackjackState& state);
};
