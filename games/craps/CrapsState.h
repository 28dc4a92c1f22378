// The craps table: the 76 bet spots with the money of the four seats, the
// dice, the point, the shooter and the seat whose turn it is, the per-roll
// bookkeeping and the table options, with the rule book's queries for the
// current dice and point. CrapsBet is one spot: the opening amount of each
// seat's flat bet, the outcome of its last settlement, the click rules of
// the layout (full odds, the horn's multiple of four, commission on buy and
// lay bets) and the settlement of a seat's money.
#pragma once
#include "casino/CasinoBet.h"
#include "casino/TableGameHost.h"
#include "games/craps/CrapsRules.h"
#include "zellib/zelObject.h"

#include <cstdint>
#include <vector>

class CasinoPlayer;
class CrapsState;

constexpr int CRAPS_SEATS = TABLE_GAME_SEATS;
constexpr int CRAPS_OPTIONS_SIZE = 24;

// The options block of a player's craps settings.
enum CrapsOption : int {
    CRAPS_OPTION_ODDS_INDEX = 0, // 0-4: 1, 2, 3, 5, 10 times the flat bet
    CRAPS_OPTION_FULL_ODDS = 1,  // a human's click on an odds spot puts the full odds
    CRAPS_OPTION_DICE_PANEL = 2,
    CRAPS_OPTION_STICKMAN_TALKS = 3,
    CRAPS_OPTION_NO_SHOOTER = 4, // the dice are thrown for the table
    CRAPS_OPTION_SHOW_RESULTS = 5,
    CRAPS_OPTION_BETS_WORKING = 6, // the option bets work on the come-out roll
};

// Fills a new player's craps block with its defaults.
void WriteCrapsDefaultOptions(uint8_t block[CRAPS_OPTIONS_SIZE]);
// An option byte of a block (the defaults without one); a damaged byte reads as its default.
uint8_t ReadCrapsOption(const uint8_t* block, int option);

// What the craps table asks of its room besides a table game's own: the
// displays that follow the chips, the shooter question, the dice and the
// seats that change.
class CrapsTableHost : public TableGameHost {
public:
    // The shooter question (text with the player's name, caption): true for yes.
    virtual bool AskYesNo(int32_t text, int32_t caption, const char* name) {
        (void)text, (void)caption, (void)name;
        return false;
    }
    // Displays: a seat's chips on a spot, the outcome badge, the flashing
    // spots of a type, the thrown dice.
    virtual void RefreshAreaStack(int spot, int seat) { (void)spot, (void)seat; }
    virtual void ShowResultBadge(int spot, int seat, int outcome) { (void)spot, (void)seat, (void)outcome; }
    virtual void FlashBetType(int type) { (void)type; }
    virtual void OnDiceRolled() {}
    // Another computer character takes a broke computer's seat.
    virtual void ChangePlayerAtSeat(int seat) { (void)seat; }
    // A seven-out in a casino tournament ends a tournament round.
    virtual void EndTournamentRound() {}
    // The seat's chips on the spot have pictures on the felt (a tournament
    // may hide a seat's money).
    virtual bool HasChipViews(int spot, int seat) { return (void)spot, (void)seat, true; }
};

// The coaching of a human still betting: the messages that make up the text
// of each of the tutorial's two steps, in order.
struct CrapsCoaching {
    std::vector<int32_t> step0, step1;
};

// What settling a seat's chips on a spot with an outcome does to its money:
// what goes to the bankroll, what the seat's chips there become, and the win
// or loss it counts in the round.
struct CrapsSettlement {
    Money paid, onSpot, result;
};

class CrapsBet : public CasinoBet {
public:
    CrapsBet(CrapsState* state, int spot);

    int GetType() const { return m_iType; }
    int GetSpot() const { return m_iSpot; }
    bool CanAddChip() override;
    bool CanRemoveChip() override;
    // Seat 4 (the dealer) holds nothing here. The seat's first chips (and,
    // on the line bets, later chips with no odds behind) set its opening amount.
    void SetAmount(Money amount, int seat, int part) override;
    void OnAmountChanged(int seat, int part) override;
    // A human's click: full odds, the horn's multiple of four, commission on
    // buy and lay bets; then the casino's placement.
    void PlaceChip(const Money* amount, int part, bool checkLimits) override;
    // The casino's placement alone, as the computer players make it.
    void PlaceChipWithoutClickRules(const Money* amount, int part, bool checkLimits) {
        CasinoBet::PlaceChip(amount, part, checkLimits);
    }
    // The opening amount of the flat bet behind an odds spot, else this spot's own.
    Money GetOpeningAmount(int seat) const;
    // Pays, takes or returns the seat's money for an outcome.
    void Settle(int seat, int outcome);
    // What Settle would do, leaving the spot and the player as they are.
    CrapsSettlement GetSettlement(int seat, int outcome) const;
    // The seat's chips put here since the last throw, and the commission they cost.
    Money GetFreshAmount(int seat) const;
    int32_t GetFreshCommission(int seat) const;
    // The dice are out: every chip on the spot now rides on them.
    void ForgetFreshChips();
    // Takes a buy's or lay's commission from the bankroll (a negative fee gives it back).
    static void PayCommission(CasinoPlayer* player, int32_t fee);
    int32_t lastOutcome = -1;

    // The horn a click puts for the chip in hand at a table minimum: a multiple of four.
    static int32_t GetHornClickAmount(const Money& chip, int32_t minimum);

private:
    // The click's placement; answers the commission it charged (negative when given back).
    int32_t PlaceByClickRules(CasinoPlayer* player, Money chip, int part, bool checkLimits);

    CrapsState* m_poState;
    int m_iSpot, m_iType;
    Money openingAmounts[CRAPS_SEATS] = {};
    Money freshAmounts[CRAPS_SEATS] = {};
    int32_t freshCommissions[CRAPS_SEATS] = {};
};

class CrapsState : public zelObject, public TableGameBets {
public:
    explicit CrapsState(CrapsTableHost* host);
    // Deletes the 76 spots.
    ~CrapsState() override;
    CrapsState(const CrapsState&) = delete;
    CrapsState& operator=(const CrapsState&) = delete;

    void Init();
    void ResetRound();
    CrapsTableHost* GetHost() const { return m_poHost; }

    // ---- options (the logged-in player's block; a byte out of range reads as its default)
    const uint8_t* GetOptions(int seat) const;
    int32_t GetOddsMultiple() const;
    void SetOddsIndex(int index);
    bool GetAutoFullOdds() const;
    void SetAutoFullOdds(bool on);
    bool GetShowDicePanel() const;
    void SetShowDicePanel(bool on);
    bool GetStickmanTalks() const;
    void SetStickmanTalks(bool on);
    bool GetNoShooter() const;
    void SetNoShooter(bool on);
    bool GetShowResults() const;
    void SetShowResults(bool on);
    bool GetBetsWorking() const;
    void SetBetsWorking(bool on);

    // ---- spots and holdings (a seat holds a spot when its part 0 there is not zero)
    CrapsBet* GetBet(int spot) const;
    int GetSpotIndex(const CasinoBet* bet) const;
    int GetSpotIndexOfType(int type) const;
    CrapsBet* GetBetOfType(int type) const;
    bool HasBetOfType(int seat, int type) const;
    bool AnySeatHasBetOfType(int type) const;
    int CountSeatsWithBet(int type) const;
    bool HasAnyBet(int seat) const;
    bool HasComeNumbers(int seat) const;
    bool HasDontComeNumbers(int seat) const;
    bool HasComeBetWithoutOdds(int seat, bool highlight, bool any);
    bool HasDontComeBetWithoutOdds(int seat, bool highlight, bool any);
    void ClearSeatBets(int seat);
    // A spot of the seat shows no chips.
    bool HasHiddenBet(int seat) const;
    // The seat's money still at stake: all of it until the seat is settled
    // this roll, then the spots the roll left alone and the place bets that
    // won and stay up.
    Money GetSeatMoneyInPlay(int seat) const;
    // That money back to the bankroll, and the seat's spots emptied.
    void ReturnSeatBets(int seat);
    // What a player at the seat loses by walking away now: the money in play
    // less what leaving gives back (a roll's win makes up for no other spot).
    Money GetSeatMoneyLostByLeaving(int seat) const;
    // The player walks away. A seat the dice have reached is settled first,
    // as the roll settles it, so its wins are paid and its losses counted.
    // Then whatever the seat could take down itself comes back to the
    // bankroll with its commission, as a right click gives it, and so do the
    // chips no throw has reached; what is in contract stays with the house.
    // The seat's spots are emptied. Answers what was left in contract (the
    // round result counts the settled roll already).
    Money LeaveSeat(int seat);
    // Every spot the seat holds, from the last to the first, settled with the
    // roll's outcome; the number of spots won and lost.
    void SettleSeat(int seat, int* wins = nullptr, int* losses = nullptr);
    // The point the next betting turn sees: after a thrown roll, the one it sets.
    int GetPointAfterRoll() const;
    // The seated player with the largest positive (most negative) round
    // result, the first found on ties; -1 none.
    int GetBiggestWinnerSeat() const;
    int GetBiggestLoserSeat() const;

    // ---- seats
    int GetCurrentSeat() const { return currentSeat; }
    void SetCurrentSeat(int seat, bool enableLoan);
    int NextSeatToBet() const;
    int NextSeatToSettle() const;
    int CountActiveSeats() const;
    bool CanLeaveWithoutAsking() const;
    bool IsTableUnlimited() const;
    bool IsRollPending() const { return rolled == 0; }
    bool IsSpotLost(int spot) const;
    bool AnySpotLost() const;
    // Spots won or returned lose their chips; place bets stay up.
    void ClearPaidSpots();
    // Spots lost lose their chips (the display sweeps them first).
    void ClearLostSpots();
    // Every come and don't come bet in the box that had no action goes to the
    // bet on the rolled number (a don't come bet on 12 stays in the box).
    void TransferComeBets();
    bool WillReturnOdds() const;
    bool IsShortOfMoney(int seat) const;
    int GetPoorestSeat() const;
    int GetRichestSeat() const;
    bool IsTrailingInTournament(int seat) const;
    // Whether the seat could still make a useful bet this roll (the coach's test).
    bool SeatMayBetMore(int seat) const;
    // The coaching texts for the current seat; prompt asks for the odds advice.
    CrapsCoaching GetCoachingTexts(bool prompt) const;

    // ---- shooter and dice
    void ChooseShooter();
    bool WillShoot(int seat) const;
    void RollDice();
    // The dice as they fall, for tests and a scripted throw.
    void SetDice(int d1, int d2);
    // The next throw falls so (tests, the screenshots' table); 0 draws as usual.
    void FixNextRoll(int d1, int d2) { fixedDie1 = d1, fixedDie2 = d2; }

    // ---- the rule book for the current dice, point and options
    CrapsRoll GetRoll() const;
    int GetBetOutcome(int type) const;
    int32_t GetPayoutNumerator(int type) const;
    int32_t GetPayoutDenominator(int type) const;
    bool IsBetWorking(int type) const;
    bool IsNatural() const;
    bool IsPointMade() const;
    bool IsComeOutCraps() const;
    bool IsSevenOut() const;
    bool EstablishesPoint() const;
    bool IsFieldWin() const;
    int32_t GetMaxOdds(int seat, int spot) const;
    bool CanPlaceBet(const CrapsBet* bet) const;
    bool CanAddToBet(const CrapsBet* bet) const;
    bool CanTakeDownBet(const CrapsBet* bet) const;
    // The click rules' test of a right click on the spot, for a seat at its
    // own betting turn with the point as given.
    bool SeatMayTakeDown(const CrapsBet* bet, int seat, int atPoint) const;

    CrapsBet* bets[CRAPS_SPOTS] = {};
    int32_t shooter = -1;
    int32_t lastShooter = 1;
    int32_t rollCount = 0;
    uint8_t shooterChosen = 0;
    int32_t point = 0;
    int32_t die1 = 1, die2 = 1;
    uint8_t rolled = 0;
    uint8_t coachingShown = 0;
    int32_t currentSeat = -1;
    int32_t shooterStreak = 0;
    int32_t statsSeat = -1;
    int32_t pendingTalk = -1, pendingTalkArg = -1;
    int32_t lastRollKind = 0; // 0 none yet, 1 point made, 2 seven-out, 3 come-out craps, 4 natural
    int32_t fixedDie1 = 0, fixedDie2 = 0;
    uint8_t pointUpdated = 0; // the settled roll has moved the point already

protected:
    int GetBettingSeat() const override { return currentSeat; }

private:
    // The seat's money at stake on a spot.
    Money GetSeatStake(const CrapsBet* bet, int seat) const;
    // What leaving now gives back of the seat's stake on the spot (what the
    // roll pays there, when it settles the spot), and the commission that
    // comes back with it.
    Money GetSeatMoneyBackOnLeaving(const CrapsBet* bet, int seat, int32_t* commission) const;
    bool CanPlaceBetFor(const CrapsBet* bet, int seat, int atPoint) const;
    bool CanAddToBetFor(const CrapsBet* bet, int seat, int atPoint) const;
    bool CanTakeDownBetFor(const CrapsBet* bet, int seat) const;
    uint8_t Option(int option) const;
    void SetOption(int option, uint8_t value);

    CrapsTableHost* m_poHost;
};

// The order in which seats bet (0, 3, 2, 1) and are settled (3, 2, 1, 0).
extern const int kCrapsBettingOrder[CRAPS_SEATS];
