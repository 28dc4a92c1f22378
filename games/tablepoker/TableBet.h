// What the banked poker tables need of the casino: the room's seats, limits
// and hooks, and a bet holding a Money per seat and part with the casino's
// chip placement. The rooms fill the
// host with their displays, dialogs and tutorial; tests and the simulator use
// TableSeats, which shows nothing.
#pragma once
#include "casino/CasinoPlayer.h"
#include "casino/Money.h"
#include "shell/LogicalDeck.h"
#include "zellib/zelObject.h"

#include <cstdint>
#include <string>
#include <vector>

enum : int32_t { TABLE_SEATS = 5, DEALER_SEAT = 4, BET_PARTS = 4 };

// The room's side of a table: its seats' players, limits, tournament standing,
// and every display, dialog and tutorial call the rules make. The defaults do
// nothing, as a table without a screen needs.
class TablePokerHost {
public:
    virtual ~TablePokerHost() = default;
    virtual CasinoPlayer* GetPlayer(int seat) = 0;
    virtual int32_t GetMinimumBet() = 0;
    virtual int32_t GetMaximumBet() = 0;

    // A message box for a human (text and caption are message numbers; an
    // argument fills the text's one number, when it has one).
    virtual void ShowMessage(int32_t text, int32_t caption, int32_t argument = 0) {
        (void)text, (void)caption, (void)argument;
    }
    virtual void ShowWaitIndicator(bool show, int seat, bool allowLoan) {
        (void)show, (void)seat, (void)allowLoan;
    }
    virtual void RemoveAllChips(int betIndex) { (void)betIndex; }
    virtual void ShowBetStack(int seat, int betIndex) { (void)seat, (void)betIndex; }
    virtual void OnBetPlaced() {}
    virtual void PlayChipSound() {}
    // The room script runs the game's next step.
    virtual void CueGameStep() {}
    virtual void HideActionDialog() {}
    virtual bool IsCoachingOn() { return false; }
    virtual bool IsTutorialOn() { return false; }
    virtual void StartTutorial() {}
    // The tutorial dialog's step: its title message and its composed text.
    virtual void SetTutorialStep(int step, int32_t titleMessage, const char* text) {
        (void)step, (void)titleMessage, (void)text;
    }
    // 1 + the other human seats whose player has this seat's name.
    virtual int CountSeatsSharingName(int seat);

    virtual bool InATournament() { return false; }
    virtual bool IsAnyTournamentMode() { return InATournament(); }
    virtual int32_t GetTournamentRounds() { return 0; }
    virtual int32_t GetTournamentRound() { return 0; }
    virtual int32_t GetTournamentRoundsLeft() { return 0; }
    virtual Money GetTournamentLeaderBankroll() { return {}; }
    virtual Money GetTournamentLeaderMargin() { return {}; }
    virtual int32_t GetAmountBehindLeader(int seat) {
        (void)seat;
        return 0;
    }

    bool CanMeetMinimumBet(int seat) {
        CasinoPlayer* p = GetPlayer(seat);
        return p && p->GetBankrollDollars() >= GetMinimumBet();
    }
};

// Five seats held by value with fixed limits: the host of tests and of the simulator.
class TableSeats : public TablePokerHost {
public:
    TableSeats(int32_t minimum = 5, int32_t maximum = 500) : m_iMinimum(minimum), m_iMaximum(maximum) {}
    CasinoPlayer* GetPlayer(int seat) override {
        return seat >= 0 && seat < TABLE_SEATS ? &players[seat] : nullptr;
    }
    int32_t GetMinimumBet() override { return m_iMinimum; }
    int32_t GetMaximumBet() override { return m_iMaximum; }
    void SetLimits(int32_t minimum, int32_t maximum) { m_iMinimum = minimum, m_iMaximum = maximum; }
    void ShowMessage(int32_t text, int32_t caption, int32_t argument) override {
        messages.push_back({text, caption, argument});
    }
    void RemoveAllChips(int betIndex) override { removedChips.push_back(betIndex); }
    bool IsCoachingOn() override { return coaching; }
    bool IsTutorialOn() override { return tutorial || coaching; }
    void StartTutorial() override { ++tutorialStarts; }
    void SetTutorialStep(int step, int32_t titleMessage, const char* text) override;
    void CueGameStep() override { ++cues; }

    struct Message {
        int32_t text, caption, argument;
    };
    CasinoPlayer players[TABLE_SEATS];
    std::vector<Message> messages;
    std::vector<int> removedChips;
    std::string tutorialText;
    int32_t tutorialTitle = 0;
    int tutorialStep = -1, tutorialStarts = 0, cues = 0;
    bool coaching = false, tutorial = false;

private:
    int32_t m_iMinimum, m_iMaximum;
};

enum : int32_t { BET_LOSE = 0, BET_WIN = 1, BET_PUSH = 2 };
constexpr int32_t MAX_TABLE_PAYOUT = 1000000000;

// A win of that many whole dollars, held at the payout limit.
Money CapWinnings(int64_t dollars);
// Stake and win together, held at the payout limit.
Money PaybackOf(const Money& win, const Money& stake);

// A bet on the table: a Money for each seat 0-4 and part 0-3. PlaceChip moves
// chips from the current player's bankroll with the casino's limits.
class TableBet : public zelObject {
public:
    explicit TableBet(TablePokerHost* host) : m_poHost(host) {}

    void SetId(int32_t id) { m_iId = id; }
    int32_t GetId() const { return m_iId; }

    virtual bool CanAddChip() { return true; }
    bool CanRemoveChip() { return CanAddChip(); }
    void SetAmount(const Money& amount, int seat, int part);
    void ClearAmount(int seat, int part) { SetAmount({}, seat, part); }
    virtual void OnAmountChanged(int seat, int part) { (void)seat, (void)part; }
    // A positive amount adds chips, a negative one takes them back; zero takes
    // the player's chip in hand (or the table minimum).
    virtual void PlaceChip(const Money* amount, int part, bool enforceLimits);

    Money GetAmount(int seat, int part) const;
    bool HasBet(int seat, int part) const { return !GetAmount(seat, part).IsZero(); }
    Money GetSeatTotal(int seat) const;
    void ClearAll();

    // What an addition of amount (zero: the chip in hand) would make of the
    // spot of the current seat: the whole dollars the spot takes, or a refusal
    // message (0 when it may be placed). Changes nothing.
    struct Placement {
        int32_t take = 0;
        int32_t refusal = 0, caption = 0, argument = 0;
    };
    Placement PreviewChip(const Money* amount, int part, bool enforceLimits) const;

    // Settles the seat's part-0 stake: lost (chips removed, stake off the round
    // result), won at multiplier times its whole dollars, or pushed; a win or
    // push pays stake and win back and the spot shows them. The streak counts
    // the bet; answers true when a win ended a losing streak below
    // comebackBelow.
    bool SettleStake(int seat, int outcome, int64_t multiplier, int32_t comebackBelow);

protected:
    // The seat whose player places chips now (the room's current player), -1 none.
    virtual int CurrentSeat() const = 0;
    TablePokerHost* Host() const { return m_poHost; }

private:
    TablePokerHost* m_poHost;
    int32_t m_iId = 0;
    Money m_aAmounts[TABLE_SEATS][BET_PARTS] = {};
};

// What every table's state shares: the host, the deck, the current seat with
// the room's wait indicator, and cards in fixed hands (0 an empty slot).
class TableState : public zelObject {
public:
    explicit TableState(TablePokerHost* host) : m_poHost(host) {}
    ~TableState() override;

    void SetCurrentSeat(int seat, bool loanAllowed);
    CasinoPlayer* GetCurrentPlayer() { return nCurrentSeat == -1 ? nullptr : GetPlayer(nCurrentSeat); }
    CasinoPlayer* GetPlayer(int seat) const { return m_poHost->GetPlayer(seat); }
    bool IsOccupied(int seat) const {
        CasinoPlayer* p = GetPlayer(seat);
        return p && !p->IsEmpty();
    }
    TablePokerHost* GetHost() const { return m_poHost; }
    LogicalDeck* GetDeck() { return m_poDeck; }

    int32_t nCurrentSeat = -1;

protected:
    // Creates the deck when there is none, builds it and shuffles it.
    void BuildDeck(int type);
    void ShuffleDeck();

private:
    TablePokerHost* m_poHost;
    LogicalDeck* m_poDeck = nullptr;
};

// Into the first empty slot; a full hand takes no more.
void AddCardToHand(CardValue* hand, int size, CardValue card);
int CountHandCards(const CardValue* hand, int size);
