// The books of one poker hand: who is still in and who is all-in, the chips
// each position has put in, whose turn it is in the ante round and in each
// betting round, the uncalled chips that go back, and at the showdown the
// levels of the side pots from the top down, the order of showing, the
// winners of high, low and high-low with declarations, and the odd chips.
// Positions are the players of the hand 0 .. n-1 clockwise; amounts are whole
// chips. The pot knows nothing of seats, cards, money or the screen.
#pragma once
#include "games/poker/PokerHandValue.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Told when a betting round opens (the table clears its per-round counts).
class PokerPotListener {
public:
    virtual ~PokerPotListener() = default;
    virtual void OnBettingRoundStarted() = 0;
};

class PokerPot {
public:
    // Result codes of the actions and the showdown; a position >= 0 otherwise.
    static constexpr short ENDOFROUND = -1;
    static constexpr short ONEPLAYERLEFT = -2;
    static constexpr short NOMOREBETTING = -3;
    static constexpr short SEVERALWINNERS = -4;
    static constexpr short NOWINNER = -5;

    // Declarations of the high-low games.
    static constexpr int32_t CARDSSPEAK = 0;
    static constexpr int32_t DECLAREHIGH = 1;
    static constexpr int32_t DECLARELOW = 2;
    static constexpr int32_t DECLAREHIGHLOW = 3;

    PokerPot() = default;
    ~PokerPot() { FreeArrays(); }
    PokerPot(const PokerPot&) = delete;
    PokerPot& operator=(const PokerPot&) = delete;

    void SetListener(PokerPotListener* listener) { m_poListener = listener; }

    // A new hand of n positions (at least 2).
    void Initialize(short shNumberOfPlayers);
    void FreeArrays();
    // Zeroes the hand's counts of bets, calls and checks of every position.
    void ResetTotals();

    // Ante round.
    void StartAnteRound(int32_t lAnte, short shInitialPlayer);
    short PayAnte();
    // Pays part of the ante (0: the whole ante) and goes all-in.
    short PayPartialAnte(int32_t lPartialAnteChips);

    // Betting round. A negative allowance does not limit raises.
    void StartBettingRound(short shInitialPlayer, short shRaisesAllowed);
    short Check();
    short Bet(int32_t lBetChips);
    short BetAllIn(int32_t lBetChips);
    short Call();
    // Calls with these chips (0: the whole call) and goes all-in.
    short CallAllIn(int32_t lChips);
    // Raises by these chips over the call.
    short Raise(int32_t lRaiseChips);
    short RaiseAllIn(int32_t lRaiseChips);
    short Fold();
    // Forced bets inside the first betting round; with bStillToAct the round
    // comes back to the blind (the big blind's option).
    short PostBlind(int32_t lChips, bool bStillToAct);
    short PostBlindRaise(int32_t lChips, bool bStillToAct);

    // Outside the rounds.
    short SetAllIn(short shAllInPlayer);
    void AddBonusChips(int32_t lBonusChips);
    // A position that gives up between rounds (it will not match the pot):
    // ONEPLAYERLEFT, NOMOREBETTING with the refund, or ENDOFROUND.
    short FoldBetweenRounds(short shFoldingPlayer);

    // The whole pot went to the last player left: the hand is settled though
    // its totals stay as they were.
    void MarkPaid() { bPaid = true; }
    bool IsPaid() const { return bPaid; }

    // Queries.
    bool IsInitialized() const { return bInitialized; }
    bool IsBettingRoundInProgress() const { return bBettingRoundInProgress; }
    bool IsAnteRoundInProgress() const { return bAnteRoundInProgress; }
    bool IsShowdownInProgress() const { return bShowdownInProgress; }
    short GetTotalPlayers() const { return shTotalPlayers; }
    short GetCurrentPlayer() const { return shCurrentPlayer; }
    bool IsCheckOrBetPossible() const;
    bool IsCallPossible() const;
    bool IsRaisePossible() const;
    int32_t GetCallChips() const;
    int32_t GetTotalPot() const;
    int32_t GetTotalBonusChips() const { return lTotalBonusChips; }
    int32_t GetCurrentBetLevel() const { return lCurrentBetLevel; }
    // A position's chips while a betting round is open, else 0.
    int32_t GetChipsInPot(short shPlayer) const;
    // A position's chips in the pot at any time (0 outside the hand's positions).
    int32_t GetChipsPutIn(short shPlayer) const;
    int32_t GetBonusChipInterest(short shPlayer) const;
    bool IsFolded(short shPlayer) const;
    bool IsAllIn(short shPlayer) const;
    short GetBetsOrRaisesThisRound(short shPlayer) const;
    short GetCallsThisRound(short shPlayer) const;
    short GetChecksThisRound(short shPlayer) const;
    short GetTotalBetsOrRaises(short shPlayer) const;
    short GetTotalCalls(short shPlayer) const;
    short GetTotalChecks(short shPlayer) const;
    short ActivePlayersLeft() const;
    short TotalPlayersLeft() const;
    int32_t GetRefundChips() const;
    short GetRefundPlayer() const;
    short GetLastPlayerLeft() const;

    // Showdown, level by level from the top.
    bool StartShowdown();
    short GetShowdownPlayer();
    void SetShowdownHand(short shShowdownPlayer, PokerHandValue phv);
    void SetShowdownHighLowHands(short shShowdownPlayer, PokerHandValue phvHigh, PokerHandValue phvLow,
                                 int32_t declShowdown);
    short ResolveShowdown(bool bHigh);
    int32_t GetShowdownChips(short shShowdownPlayer) const;
    short GetNextTieNotification();
    // The qualifier is the value a low must not exceed.
    void ResolveHighLowShowdown(PokerHandValue phvQualifier);
    short GetHighLowWinner(bool bHigh) const;
    short GetNextHighLowWinner(bool bHigh);
    int32_t GetHighLowShowdownChips(short shShowdownPlayer, bool bHigh) const;
    // The chips and bonus interest of the open showdown level.
    int32_t GetShowdownLevel() const { return lCurrentShowdownLevel; }
    int32_t GetShowdownBonusLevel() const { return lCurrentShowdownBonusLevel; }

private:
    bool Valid(short p) const { return p >= 0 && p < shTotalPlayers; }
    bool IsIn(short p) const { return !pbFolded[size_t(p)]; }
    bool IsActive(short p) const { return !pbFolded[size_t(p)] && !pbAllIn[size_t(p)]; }
    bool HasActedAndMatched(short p) const;
    bool IsEligible(short p) const;
    short NextPlayer();
    short NextAntePlayer();
    short EndAnteRound();
    void EndBettingRound() { bBettingRoundInProgress = false; }
    bool ActionPreconditions() const;
    void Stamp(short p);
    short BetChips(int32_t lBetChips, bool bAllIn);
    short RaiseChips(int32_t lRaiseChips, bool bAllIn);
    // The checks of recording a hand; false when the position is out of range.
    bool CheckShowdownHand(short shShowdownPlayer, bool bBonusLevel) const;
    void ComputeRefund();
    int32_t NextShowdownLevel();
    short GreatestStamp(const std::vector<short>& winners) const;
    void ShareAmong(const std::vector<short>& winners, int32_t lChips, std::vector<int32_t>& won);

    bool bBettingRoundInProgress = false;
    bool bInitialized = false;
    bool bPaid = false;
    bool bAnteRoundInProgress = false;
    bool bShowdownInProgress = false;
    bool bHighLowShowdownInProgress = false;
    bool bHaveShowdownResult = false;
    short shTotalPlayers = 0;
    short shCurrentPlayer = 0;
    int32_t lTotalPot = 0;
    int32_t lTotalBonusChips = 0;
    int32_t lCurrentBetLevel = 0;
    int32_t lAnteChips = 0;
    int32_t lRefundChips = 0;
    short shRefundPlayer = 0;
    int32_t lCurrentShowdownLevel = 0;
    int32_t lCurrentShowdownBonusLevel = 0;
    short shNextBetOrRaiseIndex = 0;
    short shFirstShowdownPlayer = -1;

    std::vector<bool> pbFolded;
    std::vector<bool> pbAllIn;
    std::vector<bool> pbActedThisRound;
    std::vector<bool> pbInShowdownYet;
    std::vector<bool> pbTieNotificationYet;
    std::vector<bool> pbHighWinner;
    std::vector<bool> pbLowWinner;
    std::vector<short> pshLastBetOrRaiseIndex;
    std::vector<short> pshBetsOrRaisesThisRound;
    std::vector<short> pshCallsThisRound;
    std::vector<short> pshChecksThisRound;
    std::vector<short> pshTotalBetsOrRaises;
    std::vector<short> pshTotalCalls;
    std::vector<short> pshTotalChecks;
    std::vector<int32_t> plChipsInPot;
    std::vector<int32_t> plBonusChipInterest;
    std::vector<int32_t> plShowdownChips;
    std::vector<int32_t> plHighShowdownChips;
    std::vector<int32_t> plLowShowdownChips;
    std::vector<PokerHandValue> pphvHigh;
    std::vector<PokerHandValue> pphvLow;
    std::vector<int32_t> pdeclShowdown;

    short shRaisesLeft = 0;
    PokerPotListener* m_poListener = nullptr;
};
