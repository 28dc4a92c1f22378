// What the banked poker tables need of the casino: the room's seats, limits
// and hooks, the bets' table, and the settlement their bets share. The rooms fill the
// host with their displays, dialogs and tutorial; tests and the simulator use
// TableSeats, which shows nothing.
#pragma once
#include "casino/CasinoBet.h"
#include "casino/CasinoPlayer.h"
#include "casino/Money.h"
#include "casino/TableGameHost.h"
#include "shell/LogicalDeck.h"
#include "shell/SpeechSituations.h"
#include "zellib/zelObject.h"

#include <cstdint>
#include <string>
#include <vector>

struct TutorialTopicTable;

enum : int32_t { TABLE_SEATS = BET_SEATS, DEALER_SEAT = 4 };

// The room's side of a table: its seats' players, limits, tournament standing,
// and every display, dialog and tutorial call the rules make. The defaults do
// nothing, as a table without a screen needs.
class TablePokerHost : public TableGameHost {
public:
    // The player of a seat 0-4 (4: the dealer's place), empty or not.
    virtual CasinoPlayer* GetPlayer(int seat) = 0;
    CasinoPlayer* GetSeatPlayer(int seat) override {
        return seat >= 0 && seat < 4 ? GetPlayer(seat) : nullptr;
    }
    // The player whose settings apply: seat 0's.
    virtual CasinoPlayer* GetLoggedInPlayer() { return GetPlayer(0); }

    virtual void RemoveAllChips(int betIndex) { (void)betIndex; }
    virtual void ShowBetStack(int seat, int betIndex) { (void)seat, (void)betIndex; }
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

    virtual int32_t GetTournamentRoundsLeft() { return 0; }
    virtual Money GetTournamentLeaderBankroll() { return {}; }
    virtual Money GetTournamentLeaderMargin() { return {}; }
    virtual int32_t GetAmountBehindLeader(int seat) {
        (void)seat;
        return 0;
    }

    // ---- what the rounds ask (three card poker, let it ride)
    // The round's next step after the logged-in player's speed delay.
    virtual void PauseGameStep() { CueGameStep(); }
    // A fresh table and then the next step, after this many ticks.
    virtual void CueNewRound(int32_t ticks) {
        (void)ticks;
        CueGameStep();
    }
    // The deal; the round goes on when every hand has its cards.
    virtual void StartDeal() {}
    // The dealer says a phrase, then the round goes on (at once when he may not).
    virtual void SayDealerPhrase(int32_t phrase) {
        (void)phrase;
        CueGameStep();
    }
    // A character says its line for the situation, then the round goes on.
    virtual void ReactToSituation(const SituationRequest& request) {
        (void)request;
        CueGameStep();
    }
    // The same, the character keeping still as it speaks.
    virtual void ReactWithoutGesture(const SituationRequest& request) { ReactToSituation(request); }
    // A question with Yes and No: the text (its %s the argument) and caption
    // are message numbers; true for Yes. A table without a screen answers No.
    virtual bool AskYesNo(int32_t text, const char* argument, int32_t caption) {
        (void)text, (void)argument, (void)caption;
        return false;
    }
    // A box with OK: the text's %s are the name and then the two sums of
    // dollars (written "$2,500"); text and caption are message numbers.
    virtual void TellPlayerOf(int32_t text, const char* name, int64_t dollars1, int64_t dollars2,
                              int32_t caption) {
        (void)text, (void)name, (void)dollars1, (void)dollars2, (void)caption;
    }
    // The computer characters at the table, and one of them at random (-1: none).
    virtual int CountAIPlayers();
    virtual int PickRandomAISeat();
    // The human's turns: the casino's dialogs and the action dialog, each of
    // which brings the round back.
    virtual void ShowFinishedBettingDialog() {}
    virtual void ShowOutOfMoneyDialog(int seat) { (void)seat; }
    virtual void ShowActionDialog() {}
    virtual void ShowResultsDialog() {}
    // Another computer character takes the seat of one that cannot bet.
    virtual void ChangePlayerAtSeat(int seat) { (void)seat; }
    virtual void HideMenus() {}
    virtual void Refresh() {}
    // The tutorial's topics for the turn; null clears them.
    virtual void SetTutorialTopics(const TutorialTopicTable* table) { (void)table; }
    // After the round in a tournament: true while the tournament goes on.
    virtual bool EndTournamentRound() { return true; }
    virtual bool IsLastTournamentRound() { return !InATournament(); }
    virtual int GetTournamentLeaderSeat() { return -1; }
    virtual int GetTournamentLeaderSeatIfAllCanBet() { return -1; }

    bool CanMeetMinimumBet(int seat) {
        CasinoPlayer* p = GetPlayer(seat);
        return p && p->GetBankrollDollars() >= GetMinimumBet();
    }
};

// Five seats held by value with fixed limits: the host of tests and of the simulator.
class TableSeats : public TablePokerHost {
public:
    TableSeats(int32_t minimum = 5, int32_t maximum = 500) : m_iMinimum(minimum), m_iMaximum(maximum) {
        for (int seat = 0; seat < TABLE_SEATS; ++seat)
            players[seat].SetSeat(seat);
    }
    CasinoPlayer* GetPlayer(int seat) override {
        return seat >= 0 && seat < TABLE_SEATS ? &players[seat] : nullptr;
    }
    int32_t GetMinimumBet() override { return m_iMinimum; }
    int32_t GetMaximumBet() override { return m_iMaximum; }
    void SetLimits(int32_t minimum, int32_t maximum) { m_iMinimum = minimum, m_iMaximum = maximum; }
    uint8_t* GetGameBlock(int seat) override {
        std::vector<uint8_t>& b = blocks[seat == -1 ? 0 : seat < 0 || seat >= TABLE_SEATS ? 0 : seat];
        return b.empty() ? nullptr : b.data();
    }
    void SaveLoggedInPlayer() override { ++saves; }
    void ShowMessage(int32_t text, int32_t caption) override { messages.push_back({text, caption, 0}); }
    void TellPlayerOf(int32_t text, const char*, int64_t dollars1, int64_t, int32_t caption) override {
        messages.push_back({text, caption, int32_t(dollars1)});
    }
    void TellPlayer(int32_t message, int32_t caption, int32_t minimum) override {
        messages.push_back({message, caption, minimum});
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
    std::vector<uint8_t> blocks[TABLE_SEATS]; // each seat's block of the game, empty for none
    std::vector<Message> messages;
    std::vector<int> removedChips;
    std::string tutorialText;
    int32_t tutorialTitle = 0;
    int tutorialStep = -1, tutorialStarts = 0, cues = 0, saves = 0;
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

// The casino's bet with what the poker tables add: its place among the
// table's bets, what a chip would do to it before it is placed, and the
// settlement of a seat's stake.
class TablePokerBet : public CasinoBet {
public:
    explicit TablePokerBet(TablePokerHost* host) : m_poHost(host) {}

    void SetId(int32_t id) { m_iId = id; }
    int32_t GetId() const { return m_iId; }

    // What CasinoBet::PlaceChip would make of an addition (zero: the chip in
    // hand) to the current player's spot: the whole dollars the spot takes,
    // or the message it would refuse with (-1 without a player). Changes nothing.
    struct Placement {
        int32_t take = 0;
        int32_t refusal = 0, caption = 0, argument = 0;
    };
    Placement PreviewChip(const Money* amount, int part, bool enforceLimits);

    // Settles the seat's part-0 stake: lost (chips removed, stake off the round
    // result), won at multiplier times its whole dollars, or pushed; a win or
    // push pays stake and win back and the spot shows them. The streak counts
    // the bet; answers true when a win ended a losing streak below
    // comebackBelow.
    bool SettleStake(int seat, int outcome, int64_t multiplier, int32_t comebackBelow);

protected:
    TablePokerHost* Host() const { return m_poHost; }

private:
    TablePokerHost* m_poHost;
    int32_t m_iId = 0;
};

// What every table's state shares: the host, the deck, the current seat with
// the room's wait indicator, and cards in fixed hands (0 an empty slot).
class TableState : public zelObject {
public:
    explicit TableState(TablePokerHost* host) : m_poHost(host), m_oBetTable(this) {}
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
    // What the table's bets ask of it: the current seat's player and the room.
    CasinoBetTable* GetBetTable() { return &m_oBetTable; }

    int32_t nCurrentSeat = -1;

    // A byte of a player's block of this game (seat -1: the logged-in player),
    // or the fallback while the player has no such block.
    uint8_t GetBlockByte(int seat, int at, uint8_t fallback);
    void SetBlockByte(int seat, int at, uint8_t value);

protected:
    // Creates the deck when there is none, builds it and shuffles it.
    void BuildDeck(int type);
    void ShuffleDeck();

private:
    class BetTable : public TableGameBets {
    public:
        explicit BetTable(TableState* state) : TableGameBets(state->m_poHost), m_poState(state) {}

    protected:
        int GetBettingSeat() const override { return m_poState->nCurrentSeat; }

    private:
        TableState* m_poState;
    };
    TablePokerHost* m_poHost;
    BetTable m_oBetTable;
    LogicalDeck* m_poDeck = nullptr;
};

// Into the first empty slot; a full hand takes no more.
void AddCardToHand(CardValue* hand, int size, CardValue card);
int CountHandCards(const CardValue* hand, int size);
