// One seat of the poker table: the casino player behind it (by index), its
// cards, its status in the hand, its place in the pot, the dealer button, the
// chips it won or lost in the hand, what it says and the labels it shows, and
// for computer play its strategy with the strategy tables of every game
// family, its tournament skill and modifiers, its spread-limit bet sizing and
// what it has learnt of the other seats. Everything that belongs to the person
// (name, kind, bankroll, character) is read from the casino player on demand.
// Nothing here needs a window: the labels are data the poker room draws.
#pragma once
#include "games/poker/PokerHand.h"
#include "games/poker/PokerOpponentModel.h"
#include "games/poker/PokerSeatLabels.h"
#include "games/poker/PokerStrategyTables.h"
#include "games/poker/PokerTourn.h"
#include "zellib/zelList.h"
#include "zellib/zelObject.h"

#include <cstdint>

class Card;
class Character;
class PokerCasino;
class zelScript;

// The kinds PokerPlayer::GetPlayerKind answers.
constexpr int32_t kPokerEmptySeat = 0, kPokerComputer = 1, kPokerHuman = 2;

// The family getters: one set per family word F, defined in the family's source.
#define POKER_COMMON_STRATEGY_GETTERS(F)                                                                     \
    void Set##F##Strategy(int16_t shStrategyID);                                                             \
    double Get##F##BaseWinShare() const;                                                                     \
    double Get##F##OldBetsWeight() const;                                                                    \
    double Get##F##OldCallsWeight() const;                                                                   \
    double Get##F##CurrentBetsWeight() const;                                                                \
    double Get##F##CurrentCallsWeight() const;                                                               \
    int16_t Get##F##CallIntentChance() const;                                                                \
    int16_t Get##F##IntentDropChance() const;                                                                \
    int16_t Get##F##PassiveIntentChance() const;                                                             \
    int16_t Get##F##BetThresholdNoise() const;                                                               \
    int16_t Get##F##BetThreshold(int16_t shMagnitude) const;                                                 \
    int16_t Get##F##RaiseChance(int16_t shMagnitude) const;                                                  \
    int16_t Get##F##PotOddsNoise() const;                                                                    \
    int16_t Get##F##CheckedPotBetFactor() const;                                                             \
    int16_t Get##F##CheckBiasPenalty() const;                                                                \
    int16_t Get##F##CheckBiasRange() const;

// The opponent-model operations of a family word F (see the generic ones below).
#define POKER_OPPONENT_COUNTS(F)                                                                             \
    void Reset##F##OpponentModel(int16_t shSeat) {                                                           \
        ResetOpponentModel(PokerFamily::F, shSeat);                                                          \
    }                                                                                                        \
    void Count##F##OpponentHandDealt(int16_t shSeat, int16_t shPlayerCount) {                                \
        CountOpponentHandDealt(PokerFamily::F, shSeat, shPlayerCount);                                       \
    }                                                                                                        \
    void Count##F##OpponentUncontestedWin(int16_t shSeat, int16_t shPlayerCount) {                           \
        CountOpponentUncontestedWin(PokerFamily::F, shSeat, shPlayerCount);                                  \
    }
#define POKER_OPPONENT_SHOWDOWNS(F)                                                                          \
    void Count##F##OpponentShowdown(int16_t shSeat, int16_t shPlayerCount) {                                 \
        CountOpponentShowdown(PokerFamily::F, shSeat, 1, shPlayerCount);                                     \
    }
#define POKER_OPPONENT_ESTIMATE(F)                                                                           \
    double Estimate##F##OpponentUncontestedRate(int16_t shSeat, int16_t shPlayerCount) {                     \
        return EstimateOpponentUncontestedRate(PokerFamily::F, shSeat, shPlayerCount);                       \
    }
#define POKER_OPPONENT_FLOPS(F)                                                                              \
    void Count##F##OpponentSawFlop(int16_t shSeat, int16_t shPlayerCount) {                                  \
        CountOpponentSawFlop(PokerFamily::F, shSeat, shPlayerCount);                                         \
    }

class PokerPlayer : public zelObject {
public:
    static constexpr int32_t NOTPLAYING = 0;
    static constexpr int32_t ACTIVE = 1;
    static constexpr int32_t ALLIN = 2;
    static constexpr int32_t FOLDED = 3;
    static constexpr int MAX_TAGS = PokerSeatLabels::MAX_TAGS;
    static constexpr int MAX_HOLE_TAGS = PokerSeatLabels::MAX_HOLE_TAGS;
    // A seat's cards and their tags lie above every seated character's
    // portrait and face (up to about 230) and below the name plaques.
    static constexpr int32_t kCardPriority = 240;
    // The casino's poker characters, and the strategy an unknown one plays.
    static constexpr int32_t FIRST_POKER_CHARACTER = 13;
    static constexpr int32_t LAST_POKER_CHARACTER = 20;

    // The casino player 0-7 behind the seat; -1 for the widow.
    explicit PokerPlayer(int32_t nCasinoPlayerIn);
    ~PokerPlayer() override;
    PokerPlayer(const PokerPlayer&) = delete;
    PokerPlayer& operator=(const PokerPlayer&) = delete;

    // New empty card lists; unless bCardsOnly also the hand count, the labels
    // and the strategy of the seat's character. Nothing for an empty seat.
    void Reset(bool bCardsOnly);

    // ---- the seat
    int32_t GetCasinoPlayer() const { return nCasinoPlayer; }
    const char* GetName();
    // The casino player's character; null where there is none (no shell).
    Character* GetCharacter();
    // The shell player's kind 2 or 3.
    bool IsHumanSeat();
    // The shell player's kind is not 0.
    bool IsSeatTaken();
    // 0 empty, 1 computer, 2 human: from the shell player's kind, else the stored kind.
    int32_t GetPlayerKind();
    void SetPlayerKind(int32_t nKind) { nPlayerKind = nKind; }
    int32_t GetStoredPlayerKind() const { return nPlayerKind; }
    int32_t GetPlayerStatus() const { return nPlayerStatus; }
    void SetPlayerStatus(int32_t nStatus) { nPlayerStatus = nStatus; }
    int32_t GetPotIndex() const { return nPotIndex; }
    void SetPotIndex(int32_t nIndex) { nPotIndex = nIndex; }
    void SetDealer(bool b) { bDealer = b; }
    bool IsDealer() const { return bDealer; }
    int32_t GetSeatNumber() const { return nSeatNumber; }
    // The seat -1 .. 7 and its place on the screen (kept for any other number).
    void SetSeatNumber(int32_t nSeat);
    int32_t GetSeatX() const { return nSeatX; }
    int32_t GetSeatY() const { return nSeatY; }
    // Seats 2-5 lay their cards and labels out to the left of their place.
    bool LaysOutLeft() const { return nSeatNumber >= 2 && nSeatNumber <= 5; }

    // ---- chips and bankroll (whole dollars)
    int32_t GetBank();
    // Sets the bankroll's dollars, keeping its cents.
    void SetBank(int32_t lDollars);
    // Chips from the pot to the seat, and into the pot; both move the bankroll
    // at once, refresh the seat's bankroll label and answer the bank after.
    int32_t AddChips(int32_t lAmount);
    int32_t RemoveChips(int32_t lAmount);
    void ResetNetChips() { lNetChips = 0; }
    int32_t GetNetChips() const { return lNetChips; }
    void CountHandDealt() { ++nHandsDealt; }
    int32_t GetHandsDealt() const { return nHandsDealt; }
    // The hand's net chips into the casino player's round and table results.
    void RecordNetChips();

    // ---- strategies, tournament modifiers and bet sizing
    int32_t GetTournamentOpponent() const { return nTournamentOpponent; }
    void SetTournamentOpponent(int32_t n) { nTournamentOpponent = n; }
    int32_t GetStrategy() const { return nStrategyID; }
    // Strategy 1-10 (3 and 8 are reported, but set) for every game family.
    void SetStrategy(int32_t n);
    // The strategy of the seat's character (the table's act-like character for
    // the human), then the tournament skill.
    void SetActLikeCharacter(int32_t nSkill);
    int32_t GetTournamentSkill() const { return nTournamentSkill; }
    // Skill 0-3 (-1 counts as 0); loads the eight tournament modifiers.
    void SetTournamentSkill(int32_t n);
    void LoadTournamentModifiers();
    // The eight modifiers in the tournament table's order.
    void GetTournamentModifiers(int32_t out[POKERTOURN_NUM_MODIFIERS]) const;
    // Strategy 1-10, 0 for a drawn one.
    void SetBetSizeChances(int16_t shStrategyID);
    int32_t GetTournamentPlayBonus() const { return nTournamentPlayBonus; }
    int32_t GetTournamentWinChanceBonus() const { return nTournamentWinChanceBonus; }
    int32_t GetTournamentFoldToCallChance() const { return nTournamentFoldToCallChance; }
    int32_t GetTournamentNeverFoldChance() const { return nTournamentNeverFoldChance; }
    // The two chances alone (the rest of the skill's modifiers stay).
    void SetTournamentNeverFoldChance(int32_t n) { nTournamentNeverFoldChance = n; }
    void SetTournamentFoldToCallChance(int32_t n) { nTournamentFoldToCallChance = n; }
    // Plus 9 in the last betting round, or before the draw in lowball.
    int32_t GetTournamentRaiseBonusWhenIntended(bool bLastRound, int32_t variant) const;
    int32_t GetTournamentRaiseBonus() const { return nTournamentRaiseBonus; }
    // Plus 1 in the last betting round.
    int32_t GetTournamentBetThresholdCut(bool bLastRound, int32_t variant) const;
    int32_t GetTournamentCheckRaiseThresholdCut() const { return nTournamentCheckRaiseThresholdCut; }
    bool GetNeverFoldThisHand() const { return bNeverFoldThisHand; }
    void SetNeverFoldThisHand(bool b) { bNeverFoldThisHand = b; }
    // The play mode of this hand: 0 outside a casino tournament, else by the
    // seat's standing and the hands left (1 tighter, 2 and 3 looser).
    void ChoosePlayMode();
    int16_t GetPlayMode() const { return shPlayMode; }
    void SetPlayMode(int16_t shMode) { shPlayMode = shMode; }
    // 1-4, set by a decision before it bets or raises.
    void SetLimitBetOrRaiseAggressiveness(int16_t sh) { shLimitBetOrRaiseAggressiveness = sh; }
    int16_t GetLimitBetOrRaiseAggressiveness() const { return shLimitBetOrRaiseAggressiveness; }
    // A spread-limit amount in [lMin, lMax] by the aggressiveness's chances.
    int32_t ChooseLimitBetOrRaise(int32_t lMin, int32_t lMax);
    void SetDesiredLimitBetOrRaiseChips(int32_t l) { lDesiredLimitBetOrRaiseChips = l; }
    int32_t GetDesiredLimitBetOrRaiseChips() const;
    // Percent chances of the five amount classes at aggressiveness 1-3.
    int16_t GetMinimumBetChance(int a) const { return shMinimumBetChance[Aggr(a)]; }
    int16_t GetLowishBetChance(int a) const { return shLowishBetChance[Aggr(a)]; }
    int16_t GetMedianBetChance(int a) const { return shMedianBetChance[Aggr(a)]; }
    int16_t GetHighishBetChance(int a) const { return shHighishBetChance[Aggr(a)]; }
    int16_t GetMaximumBetChance(int a) const { return shMaximumBetChance[Aggr(a)]; }

    // ---- the strategy tables: getters bent by the play mode
    const PokerHoldemStrategy& GetHoldemStrategyTable() const { return HoldemStrategyTable; }
    const PokerOmahaStrategy& GetOmahaStrategyTable() const { return OmahaStrategyTable; }
    const PokerOmahaHiLoStrategy& GetOmahaHiLoStrategyTable() const { return OmahaHiLoStrategyTable; }
    const PokerStudStrategy& GetStudStrategyTable() const { return StudStrategyTable; }
    const PokerStudStrategy& GetStudHiLoStrategyTable() const { return StudHiLoStrategyTable; }
    const PokerDrawStrategy& GetDrawStrategyTable() const { return DrawStrategyTable; }
    const PokerLowballStrategy& GetLowballStrategyTable() const { return LowballStrategyTable; }
    const PokerStudStrategy& GetFiveCardStudStrategyTable() const { return FiveCardStudStrategyTable; }
    const PokerSuitSplitStrategy& GetSuitSplitStrategyTable() const { return SuitSplitStrategyTable; }
    const PokerCrossWidowStrategy& GetCrossWidowStrategyTable() const { return CrossWidowStrategyTable; }
    // The same records to change in place (tests and tools set single cells).
    PokerHoldemStrategy& EditHoldemStrategyTable() { return HoldemStrategyTable; }
    PokerOmahaStrategy& EditOmahaStrategyTable() { return OmahaStrategyTable; }
    PokerOmahaHiLoStrategy& EditOmahaHiLoStrategyTable() { return OmahaHiLoStrategyTable; }
    PokerStudStrategy& EditStudStrategyTable() { return StudStrategyTable; }
    PokerStudStrategy& EditStudHiLoStrategyTable() { return StudHiLoStrategyTable; }
    PokerDrawStrategy& EditDrawStrategyTable() { return DrawStrategyTable; }
    PokerLowballStrategy& EditLowballStrategyTable() { return LowballStrategyTable; }
    PokerStudStrategy& EditFiveCardStudStrategyTable() { return FiveCardStudStrategyTable; }
    PokerSuitSplitStrategy& EditSuitSplitStrategyTable() { return SuitSplitStrategyTable; }
    PokerCrossWidowStrategy& EditCrossWidowStrategyTable() { return CrossWidowStrategyTable; }

    POKER_COMMON_STRATEGY_GETTERS(Holdem)
    // Chance 0-1 to play a starting hand of strength 1-6 with 2-8 players.
    double GetHoldemStartingHandChance(int16_t shHandStrength, int16_t shPlayerCount) const;
    int16_t GetHoldemPreflopTrials() const;
    double GetHoldemDrawWeight() const;
    int16_t GetHoldemOddsNoiseA() const;
    int16_t GetHoldemOddsNoiseB() const;

    POKER_COMMON_STRATEGY_GETTERS(Omaha)
    int16_t GetOmahaPreflopPlayChance() const;
    int16_t GetOmahaStartScoreDivisor() const;
    int16_t GetOmahaStartRankBonus() const;
    int16_t GetOmahaStartSecondRankBonus() const;
    int16_t GetOmahaStartKickerBonus() const;
    int16_t GetOmahaEstimateWeight1() const;
    int16_t GetOmahaEstimateWeight2() const;
    int16_t GetOmahaEstimateWeight3() const;

    POKER_COMMON_STRATEGY_GETTERS(OmahaHiLo)
    int16_t GetOmahaHiLoPreflopPlayChance() const;
    int16_t GetOmahaHiLoStartScoreDivisor() const;
    int16_t GetOmahaHiLoStartRankBonus() const;
    int16_t GetOmahaHiLoStartSecondRankBonus() const;
    int16_t GetOmahaHiLoStartKickerBonus() const;
    int16_t GetOmahaHiLoStartPatternBonus() const;
    int16_t GetOmahaHiLoEstimateWeight1() const;
    int16_t GetOmahaHiLoEstimateWeight2() const;
    int16_t GetOmahaHiLoEstimateWeight3() const;

    POKER_COMMON_STRATEGY_GETTERS(Stud)
    int16_t GetStudThirdStreetIntentOdds() const;
    POKER_COMMON_STRATEGY_GETTERS(StudHiLo)
    int16_t GetStudHiLoThirdStreetIntentOdds() const;
    POKER_COMMON_STRATEGY_GETTERS(FiveCardStud)
    int16_t GetFiveCardStudThirdStreetIntentOdds() const;

    POKER_COMMON_STRATEGY_GETTERS(Draw)
    int16_t GetDrawCheckPenalty() const;
    double GetDrawStoodPatWeight() const;
    double GetDrawOneCardWeight() const;
    double GetDrawTwoCardWeight() const;
    double GetDrawThreeCardWeight() const;
    // Thousandths by draw hand index 0-31; 0 outside (reported).
    int16_t GetDrawHandWinChance(int16_t shHandIndex) const;
    int16_t GetDrawTwoCardDrawChance() const;
    int16_t GetDrawGrownPotOpenChance() const;

    POKER_COMMON_STRATEGY_GETTERS(Lowball)
    int16_t GetLowballCheckPenalty() const;
    double GetLowballStoodPatWeight() const;
    double GetLowballOneCardWeight() const;
    double GetLowballMultiCardWeight() const;
    // Thousandths by lowball hand index 0-68; 0 outside (reported).
    int16_t GetLowballHandWinChance(int16_t shHandIndex) const;

    POKER_COMMON_STRATEGY_GETTERS(SuitSplit)
    int16_t GetSuitSplitCheckPenalty() const;
    int16_t GetSuitSplitPotentialWeight() const;

    POKER_COMMON_STRATEGY_GETTERS(CrossWidow)
    int16_t GetCrossWidowCheckPenalty() const;
    int16_t GetCrossWidowPotentialWeight() const;
    // 0 in a play mode outside 0-3 (reported): callers must not divide by it then.
    int16_t GetCrossWidowLineChoiceFactor() const;

    // ---- cards in hand
    // The cards in hand and the second row, latest first. Null before the
    // first Reset (an empty seat never has them).
    zelList* GetHand() const { return hand; }
    zelList* GetHandSecondRow() const { return handSecondRow; }
    // Hides the tags (but at the widow) and every card's view.
    void HideCards();
    // Empties both lists (the cards belong to the deck).
    void ClearCards();
    // Highest sort key first (lowest in lowball); wild cards first.
    void SortCards();
    // Places the cards of the hand beside the seat, faces up, stacked from the
    // first card dealt (leftmost, lowest) to the last.
    void LayOutCards();
    void SortAndLayOutCards();
    // The same places without changing what the cards show; in front of the
    // table's cards or below them.
    void LayOutCardsAtPriority(bool bFront);
    // Tags under the hand's cards that the given cards hold: type 0 and 1 the
    // first pair, 2 the second pair, 3 the hole cards; as many as the set has.
    void TagCards(PokerHand cards, int16_t shTagType);
    void HideCardTags();
    // A card's poker card (the empty card, reported, for a number outside 0-51).
    static PokerCard& ToPokerCard(PokerCard& pc, const Card& card);
    static PokerCard& ToPokerCardThreesNinesWild(PokerCard& pc, const Card& card);
    static PokerCard& ToPokerCardQueenOfSpadesWild(PokerCard& pc, const Card& card);
    // The hand's cards as poker cards in list order (latest first); a card
    // with a number outside 0-51 is left out.
    PokerHand GetPokerHand() const;
    // The hand then the second row, threes and nines wild.
    PokerHand GetPokerHandThreesNinesWild() const;
    PokerHand GetPokerHandQueenOfSpadesWild() const;
    // The five-card cross widow's turned-up cards of one line: top, bottom
    // and centre, or (bSecondLine) left, right and centre; the k-th card dealt
    // is up when shCardsToUse >= k.
    PokerHand GetCrossWidowLine(bool bSecondLine, int16_t shCardsToUse) const;
    // The first shCardsToUse cards dealt to a four-card widow.
    PokerHand GetFourCardWidowHand(int16_t shCardsToUse) const;
    // A stud hand's up cards (dealt 3rd-6th, or 2nd-6th in five-card stud),
    // and its hole cards (the rest).
    PokerHand GetLogicalStudHandShowing() const;
    PokerHand GetLogicalStudHandShowingThreesNinesWild() const;
    PokerHand GetLogicalStudHandHidden() const;

    // ---- table talk: a request to the seat's character, then the cue
    // The request for this seat goes to the shell; cue is cued when it is over.
    void ReactToSituation(int32_t situation, int32_t alternativeSituation, double alternativeChance,
                          double importance, zelScript* cue, int32_t cueTicks);
    // Level 1-5 as importance 0.5, 0.75, 1.0, 0.25, 0.125; any other 0.5.
    void Comment(zelScript* cue, int32_t situation, int16_t level);
    static double GetCommentImportance(int16_t level);
    void SayFold(zelScript* cue);
    void SayFoldLastRound(zelScript* cue);
    void SayFoldBigPot(zelScript* cue);
    void SayCheck(zelScript* cue);
    void SayCall(zelScript* cue);
    void SayCallEarly(zelScript* cue);
    void SayCallMidRound(zelScript* cue);
    void SayCallLastRound(zelScript* cue);
    void SayStudCall(zelScript* cue);
    void SayBet(zelScript* cue);
    void SayBetLastRound(zelScript* cue);
    void SayRaise(zelScript* cue);
    void SayRaiseLastRound(zelScript* cue);
    void SaySituation1205(zelScript* cue);
    void SaySituation1206(zelScript* cue);
    void SaySituation1196(zelScript* cue);
    void SayAllIn(zelScript* cue);
    void SaySituation1193(zelScript* cue);
    void SaySituation1191(zelScript* cue);
    void SayNothingDraw1(zelScript* cue);
    void SaySituation1194(zelScript* cue);
    void SaySituation1192(zelScript* cue);
    void SayNothingDraw2(zelScript* cue);
    void SaySituation1203(zelScript* cue);
    void SaySituation1204(zelScript* cue);
    void SaySituation1181Or1004(zelScript* cue);
    void SaySituation1181Or1004Again(zelScript* cue);
    void SaySituation1182Or1004(zelScript* cue);
    void SaySituation1183Or1004(zelScript* cue);
    void SaySituation1184Or1004(zelScript* cue);
    void SaySituation1189(zelScript* cue);
    void SaySituation1195(zelScript* cue);
    void SaySituation1201(zelScript* cue);
    void SaySituation1185Or1005(zelScript* cue);
    void SaySituation1185Or1005Again(zelScript* cue);
    void SaySituation1186Or1005(zelScript* cue);
    void SaySituation1187Or1005(zelScript* cue);
    void SaySituation1188Or1007(zelScript* cue);
    void SaySituation1202(zelScript* cue);
    void SaySituation1260Or1010(zelScript* cue);
    void SaySituation1190Or1002(zelScript* cue);
    void SaySituation1002Or1010(zelScript* cue);
    void SaySituation1017(zelScript* cue);
    void SaySituation1021(zelScript* cue);
    void SaySituation1006(zelScript* cue);
    void SaySituation1022(zelScript* cue);
    void SaySituation1003(zelScript* cue);
    void SaySituation1212(zelScript* cue);
    void SaySituation1214(zelScript* cue);
    void SaySituation1213(zelScript* cue);
    void SaySituation1215(zelScript* cue);
    void SaySituation1223(zelScript* cue);
    void SaySituation1224(zelScript* cue);
    // Events with no situation of the shell's: they only cue.
    void SaySituation51(zelScript* cue);
    void SaySituation52(zelScript* cue);
    void SaySituation53(zelScript* cue);
    void SaySituation54(zelScript* cue);
    void SaySituation55(zelScript* cue);
    void SaySituation56(zelScript* cue);
    void SaySituation57(zelScript* cue);
    void SaySituation58(zelScript* cue);
    void SaySituation59(zelScript* cue);

    // ---- seat labels (data the poker room draws)
    const PokerSeatLabels& GetLabels() const { return labels; }
    // Each label is made once, hidden, at its place; later calls keep them.
    void CreateHandLabels();
    void CreateActionLabels();
    // The name of a category byte (0x10 .. 0xF0, or 0xCE) in the hand balloon.
    void ShowHandCategory(uint8_t ucCategory);
    // A no-pair value as its five ranks ("K-J-8-5-3"), any other by its category's name.
    void ShowHandValue(const PokerHandValue& value);
    // The same into the second line, under the balloon of the high hand.
    void ShowLowHandValue(const PokerHandValue& value);
    void HideHandText();
    void HideLowHandText();
    // The action balloon with the code's line and, for a bet, raise or blind,
    // the amount in dollars under it.
    void SetActionText(int32_t code, int32_t amount);
    // The two lines; the balloon stays.
    void HideActionText();
    // The markers; at the human's seat each of the first three also tells the table.
    void ShowUncontestedWinMarker();
    void ShowShowdownWinMarker();
    // Marks a winner of the low half (0) or of the half a suit rule gives (1-4).
    void ShowShowdownMarker(int16_t shType);
    void HideUncontestedWinMarker();
    void HideShowdownMarker();
    void HideShowdownWinMarker();
    // The casino shows the seat's money; these are only where the room hooks in.
    void ResetChipsDisplay() {}
    void RefreshChipsDisplay() {}

    // ---- the opponent model: seat 0 .. table size - 1, players 2 .. table
    // size, hold'em strength 1-6. Arguments out of range are reported, write
    // nothing, and estimates answer the prior.
    PokerOpponentModel* GetOpponentModel() const { return opponentModel; }
    void ResetOpponentModel(PokerFamily family, int16_t shSeat);
    void CountOpponentHandDealt(PokerFamily family, int16_t shSeat, int16_t shPlayerCount);
    // Hold'em, Omaha and Omaha high-low only.
    void CountOpponentSawFlop(PokerFamily family, int16_t shSeat, int16_t shPlayerCount);
    void CountOpponentUncontestedWin(PokerFamily family, int16_t shSeat, int16_t shPlayerCount);
    // The strength is read in hold'em only.
    void CountOpponentShowdown(PokerFamily family, int16_t shSeat, int16_t shHandStrength,
                               int16_t shPlayerCount);
    // The share of hands the seat wins with everyone else folded (not trash pass).
    double EstimateOpponentUncontestedRate(PokerFamily family, int16_t shSeat, int16_t shPlayerCount);
    // The share of the hands a seat plays that have this starting strength.
    double EstimateHoldemOpponentHandChance(int16_t shSeat, int16_t shHandStrength, int16_t shPlayerCount);
    POKER_OPPONENT_COUNTS(Holdem)
    POKER_OPPONENT_COUNTS(Omaha)
    POKER_OPPONENT_COUNTS(OmahaHiLo)
    POKER_OPPONENT_COUNTS(Stud)
    POKER_OPPONENT_COUNTS(FiveCardStud)
    POKER_OPPONENT_COUNTS(StudHiLo)
    POKER_OPPONENT_COUNTS(Draw)
    POKER_OPPONENT_COUNTS(Lowball)
    POKER_OPPONENT_COUNTS(SuitSplit)
    POKER_OPPONENT_COUNTS(CrossWidow)
    POKER_OPPONENT_COUNTS(TrashPass)
    POKER_OPPONENT_FLOPS(Holdem)
    POKER_OPPONENT_FLOPS(Omaha)
    POKER_OPPONENT_FLOPS(OmahaHiLo)
    void CountHoldemOpponentShowdown(int16_t shSeat, int16_t shHandStrength, int16_t shPlayerCount) {
        CountOpponentShowdown(PokerFamily::Holdem, shSeat, shHandStrength, shPlayerCount);
    }
    POKER_OPPONENT_SHOWDOWNS(Omaha)
    POKER_OPPONENT_SHOWDOWNS(OmahaHiLo)
    POKER_OPPONENT_SHOWDOWNS(Stud)
    POKER_OPPONENT_SHOWDOWNS(FiveCardStud)
    POKER_OPPONENT_SHOWDOWNS(StudHiLo)
    POKER_OPPONENT_SHOWDOWNS(Draw)
    POKER_OPPONENT_SHOWDOWNS(Lowball)
    POKER_OPPONENT_SHOWDOWNS(SuitSplit)
    POKER_OPPONENT_SHOWDOWNS(CrossWidow)
    POKER_OPPONENT_SHOWDOWNS(TrashPass)
    POKER_OPPONENT_ESTIMATE(Holdem)
    POKER_OPPONENT_ESTIMATE(Omaha)
    POKER_OPPONENT_ESTIMATE(OmahaHiLo)
    POKER_OPPONENT_ESTIMATE(Stud)
    POKER_OPPONENT_ESTIMATE(FiveCardStud)
    POKER_OPPONENT_ESTIMATE(StudHiLo)
    POKER_OPPONENT_ESTIMATE(Draw)
    POKER_OPPONENT_ESTIMATE(Lowball)
    POKER_OPPONENT_ESTIMATE(SuitSplit)
    POKER_OPPONENT_ESTIMATE(CrossWidow)

    // Written by the draw play script: cards exchanged at this hand's draw (-1
    // until the seat has drawn), and the seat opened a jackpots deal.
    int32_t nCardsDrawn = -1;
    bool bOpenedPot = false;
    bool bBetBeforeDraw = false;
    // The human's chips put in during the current betting round.
    int32_t lRoundChips = 0;

private:
    PokerCasino* Casino() const;
    static int Aggr(int a) { return a >= 1 && a <= 3 ? a - 1 : 0; }
    // Seats at the table: the opponent model's seats and sizes go up to it.
    int TableSize() const;
    bool CheckModelArguments(int16_t shSeat, int16_t shPlayerCount);
    double UncontestedPrior(PokerFamily family, int16_t shPlayerCount, int16_t* weight) const;
    void SayEither(zelScript* cue, int32_t situation, int32_t alternative, int16_t level);
    static void CueAtOnce(zelScript* cue);
    void ShowHandText(PokerSeatLabel& line, const PokerHandValue& value);
    // The table's flag of the human's win (uncontested, high, low).
    void TellTableHumanWon(int flag);

    int32_t nCasinoPlayer;
    zelList* hand = nullptr;          // owned; the cards are not
    zelList* handSecondRow = nullptr; // owned; the cards are not
    int32_t nSeatX = 0;
    int32_t nSeatY = 0;
    PokerSeatLabels labels;
    int16_t shPlayMode = 0;
    int32_t lNetChips = 0;
    int32_t nHandsDealt = 0;
    int32_t nPlayerKind = 0;
    int32_t nTournamentOpponent = -1;
    int32_t nPlayerStatus = ACTIVE;
    int32_t nPotIndex = -1;
    bool bDealer = false;
    int32_t nSeatNumber = 1;
    int32_t lDesiredLimitBetOrRaiseChips = 0;
    int16_t shLimitBetOrRaiseAggressiveness = 0;
    int16_t shMinimumBetChance[3] = {};
    int16_t shLowishBetChance[3] = {};
    int16_t shMedianBetChance[3] = {};
    int16_t shHighishBetChance[3] = {};
    int16_t shMaximumBetChance[3] = {};
    PokerHoldemStrategy HoldemStrategyTable = {};
    PokerOmahaStrategy OmahaStrategyTable = {};
    PokerOmahaHiLoStrategy OmahaHiLoStrategyTable = {};
    PokerStudStrategy StudStrategyTable = {};
    PokerStudStrategy StudHiLoStrategyTable = {};
    PokerDrawStrategy DrawStrategyTable = {};
    PokerLowballStrategy LowballStrategyTable = {};
    PokerStudStrategy FiveCardStudStrategyTable = {};
    PokerSuitSplitStrategy SuitSplitStrategyTable = {};
    PokerCrossWidowStrategy CrossWidowStrategyTable = {};
    int32_t nStrategyID = 0;
    int32_t nTournamentSkill = 0;
    int32_t nTournamentPlayBonus = 0;
    int32_t nTournamentWinChanceBonus = 0;
    int32_t nTournamentFoldToCallChance = 0;
    int32_t nTournamentRaiseBonusWhenIntended = 0;
    int32_t nTournamentRaiseBonus = 0;
    int32_t nTournamentBetThresholdCut = 0;
    int32_t nTournamentCheckRaiseThresholdCut = 0;
    int32_t nTournamentNeverFoldChance = 0;
    bool bNeverFoldThisHand = false;
    PokerOpponentModel* opponentModel = nullptr; // owned
};
