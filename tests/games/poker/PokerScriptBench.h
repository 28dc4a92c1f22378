// Benches for the deal and play scripts' tests. ScriptBench runs one state of
// a family's script at a time on a table the test lays out (seats, banks,
// cards, the pot), on a clock of its own, so a state's next state, its delay
// and what it did can be read at once. DriverTable plays whole hands through
// PokerHandDriver with the deck stacked and the decisions scripted.
#pragma once
#include "games/poker/Deck.h"
#include "games/poker/PokerDrawScript.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHandDriver.h"
#include "games/poker/PokerHoldScript.h"
#include "games/poker/PokerHoldemAI.h"
#include "games/poker/PokerStudScript.h"
#include "shell/Player.h"
#include "tests/games/poker/PokerPlayerTestUtil.h"
#include "tests/games/poker/PokerTableFixture.h"
#include "zellib/zelScript.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace pokertest {

// A table card by its short name: rank 23456789TJQKA, suit s c d h.
inline int N(const std::string& t) {
    static const std::string ranks = "A23456789TJQK", suits = "scdh";
    return int(suits.find(t.at(1)) * 13 + ranks.find(t.at(0)));
}

// The room's hooks of the scripts, recorded.
struct ScriptHooks : RecordingHooks {
    void RunMakePlayDialog(int32_t nRaise, bool bFirstRound, bool bMayNotOpen, int16_t button) override {
        makePlay.push_back({nRaise, bFirstRound, bMayNotOpen, button});
    }
    int32_t GetMakePlayResult() override { return makePlayResult; }
    void RunDiscardDialog(int32_t nLimit, const bool abHint[5]) override {
        discardLimit = nLimit;
        for (int i = 0; i < 5; ++i)
            hint[i] = abHint[i];
        ++discardDialogs;
    }
    int32_t GetDiscardResult() override { return discardResult; }
    void SetDiscardResult(int32_t code) override { discardResult = code; }
    bool IsDiscardButtonSelected(int button) override { return button >= 0 && button < 5 && marked[button]; }
    void SetTutorialStepText(int step, const char* title, const char* text) override {
        tutorialStep = step;
        tutorialTitle = title ? title : "(none)";
        tutorial = text ? text : "";
    }
    void OnTournamentWinner() override { ++winnerCalls; }
    void AddPotChips(int32_t dollars) override { potChips.push_back(dollars); }
    struct MakePlay {
        int32_t nRaise;
        bool bFirstRound, bMayNotOpen;
        int16_t button;
    };
    std::vector<MakePlay> makePlay;
    int32_t makePlayResult = 0;
    int32_t discardLimit = 0, discardResult = 0, discardDialogs = 0;
    bool hint[5] = {};
    bool marked[5] = {};
    int tutorialStep = -1;
    std::string tutorialTitle, tutorial;
    int winnerCalls = 0;
    std::vector<int32_t> potChips;
};

// One family script on a table of the test's: the human at seat 5 and the
// casino characters at the others, each with $1,000, stakes from a minimum
// of 10 (antes and blinds 5, bets 10 and 20).
template <class Script> struct ScriptBench {
    explicit ScriptBench(int variant, bool tournament = false) {
        casino.SeatEveryone(MakeMoney(1000, 0));
        casino.m_bInTournament = tournament;
        casino.m_iSelectedGame = -1;
        game = std::make_unique<PokerGame>(&casino, &hooks);
        game->OpenTable();
        game->SetVariant(variant);
        game->SetStakesFromMinimum(10);
        game->SeedDeck(7);
        // A dealt card is put in its place at once: nothing here moves the flights.
        game->SetCardFlights(false);
        for (int s = 0; s < game->GetNumberOfPlayersAtTable(); ++s) {
            Seat(s)->CreateHandLabels();
            Seat(s)->CreateActionLabels();
            Seat(s)->SetStrategy(1);
        }
        script = std::make_unique<Script>();
    }
    PokerPlayer* Seat(int s) const { return game->GetPlayer(s); }
    PokerPot& Pot() { return game->thePot; }
    // Only these seats are taken, each with the dollars.
    void Take(const std::vector<int>& seats, int32_t dollars = 1000) {
        for (int s = 0; s < game->GetNumberOfPlayersAtTable(); ++s) {
            PokerTableCasino::Seat& c = casino.At(Seat(s)->GetCasinoPlayer());
            bool bTaken = false;
            for (int t : seats)
                bTaken = bTaken || t == s;
            if (!bTaken) c.kind = 0;
            c.bankroll = MakeMoney(dollars, 0);
        }
    }
    void Bank(int seat, int32_t dollars) {
        casino.At(Seat(seat)->GetCasinoPlayer()).bankroll = MakeMoney(dollars, 0);
    }
    int32_t Dollars(int seat) { return Seat(seat)->GetBank(); }
    // The seats in the hand, ACTIVE with pot indexes in seat order, the pot made for them.
    void DealIn(const std::vector<int>& seats, PokerHandVariables& v) {
        for (int s = 0; s < game->GetNumberOfPlayersAtTable(); ++s) {
            Seat(s)->SetPlayerStatus(PokerPlayer::NOTPLAYING);
            Seat(s)->SetPotIndex(-1);
        }
        int i = 0;
        for (int s : seats) {
            Seat(s)->SetPlayerStatus(PokerPlayer::ACTIVE);
            Seat(s)->SetPotIndex(i++);
        }
        v.nPlayersDealt = v.nPlayersLeft = int32_t(seats.size());
        Pot().Initialize(int16_t(seats.size()));
    }
    // Cards to a seat (the widow for seat -1) in the order dealt.
    void Give(int seat, const std::vector<std::string>& cards) {
        PokerPlayer* p = seat < 0 ? game->GetWidow() : Seat(seat);
        for (const std::string& c : cards) {
            Card* card = DeckCard(*game, N(c));
            // Shown cards have views: the tags go under them.
            if (game->IsShowingCards() && !card->GetView()) card->CreateView();
            p->GetHand()->AddToFront(card);
        }
    }
    // The card the deck deals next.
    void NextCard(const std::string& name) {
        Deck* deck = game->GetDeck();
        const int at = game->GetDeckPosition();
        for (int j = 0; j < deck->Size(); ++j)
            if (deck->At(j)->GetNumber() == N(name)) {
                Card* c = deck->At(at);
                deck->SetAt(at, deck->At(j));
                deck->SetAt(j, c);
                return;
            }
    }
    // Runs one state; answers the state it named next.
    int32_t Run(int32_t state) {
        // As the engine does: the timer that fell due is cleared before the state runs.
        script->ClearTicks();
        script->SetState(state);
        return script->GetNextState();
    }
    // The delay the last state set (-1 for none: it waits for a cue).
    int32_t Ticks() const { return script->HasTimer() ? script->GetTimer() - now : -1; }
    const PokerSeatLabel& Balloon(int seat) { return Seat(seat)->GetLabels().actionText; }
    const PokerSeatLabels& Labels(int seat) { return Seat(seat)->GetLabels(); }
    // The tags of a kind (0-1 the first pair, 2 the second, 3 the hole cards) that show.
    int TagsShown(int seat, int type) {
        const PokerSeatLabels& l = Seat(seat)->GetLabels();
        const PokerSeatLabel* tags = type <= 1 ? l.firstPairTags : type == 2 ? l.secondPairTags : l.holeTags;
        const int n = type == 3 ? PokerSeatLabels::MAX_HOLE_TAGS : PokerSeatLabels::MAX_TAGS;
        int shown = 0;
        for (int i = 0; i < n; ++i)
            shown += tags[i].bShown;
        return shown;
    }
    const PokerSeatLabel& Amount(int seat) { return Seat(seat)->GetLabels().actionAmountText; }

    Random random{5};
    ScopedRandomSource source{&random};
    int32_t now = 1000;
    zelScriptClock clock{&now};
    RecordingCasino casino;
    ScriptHooks hooks;
    std::unique_ptr<PokerGame> game;
    std::unique_ptr<Script> script;
};

// Whole hands through the driver: every seat taken by a casino character with
// $1,000 unless the test says otherwise, decisions the test scripts by seat
// (check or call when it has none), and the deck stacked after the shuffle.
struct DriverTable {
    explicit DriverTable(int variant, int speed = 0, bool sevenSeats = false)
        : d(Setup(variant, speed, sevenSeats)) {
        for (int cp = 0; cp < POKER_CASINO_PLAYERS; ++cp)
            d.Casino().At(cp).kind = KIND_COMPUTER;
        d.decide = [this](int seat, int32_t* action) {
            auto it = actions.find(seat);
            if (it == actions.end() || it->second.empty()) {
                // The human answers the dialog.
                if (!bScriptAll || Seat(seat)->GetPlayerKind() == 2) return false;
                *action = d.Game().thePot.IsCheckOrBetPossible() ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
                return true;
            }
            *action = it->second.front();
            it->second.pop_front();
            return true;
        };
        d.trace = &trace;
    }
    static PokerHandDriver::Setup Setup(int variant, int speed, bool sevenSeats) {
        PokerHandDriver::Setup s;
        s.variant = variant;
        s.speed = speed;
        s.sevenSeats = sevenSeats;
        return s;
    }
    PokerGame& Game() { return d.Game(); }
    PokerPlayer* Seat(int s) { return d.Game().GetPlayer(s); }
    PokerTableCasino::Seat& CasinoSeat(int s) { return d.Casino().At(Seat(s)->GetCasinoPlayer()); }
    // Only these seats are taken (the human at humanSeat), each with the dollars.
    void Take(const std::vector<int>& seats, int32_t dollars = 1000, int humanSeat = -1) {
        for (int s = 0; s < d.Game().GetNumberOfPlayersAtTable(); ++s) {
            bool bTaken = false;
            for (int t : seats)
                bTaken = bTaken || t == s;
            CasinoSeat(s).kind = !bTaken ? KIND_EMPTY : s == humanSeat ? KIND_HUMAN_PORTRAIT : KIND_COMPUTER;
            CasinoSeat(s).bankroll = MakeMoney(dollars, 0);
        }
    }
    // The button moves to this seat at the next hand (when it plays).
    void NextDealer(int seat) {
        const int n = d.Game().GetNumberOfPlayersAtTable();
        d.Game().SetDealerSeat((seat + n - 1) % n);
    }
    // After the shuffle the deck's top cards are these, in this order.
    void Stack(const std::vector<std::string>& cards) { stacked = cards; }
    // The cards each playing seat is dealt (seat order from the dealer's
    // left, one card a round), then the cards that follow.
    void Deal(const std::vector<std::vector<std::string>>& hands, const std::vector<std::string>& rest = {}) {
        std::vector<std::string> order;
        for (size_t round = 0; round < hands[0].size(); ++round)
            for (const auto& h : hands)
                order.push_back(h[round]);
        order.insert(order.end(), rest.begin(), rest.end());
        Stack(order);
    }
    // Starts a hand and plays it until the state has run (false if the hand ends first).
    bool RunUntil(bool bDeal, int32_t state) {
        d.StartHand();
        return Continue(bDeal, state);
    }
    bool Continue(bool bDeal, int32_t state) {
        while (Step()) {
            const auto& e = d.GetStates().back();
            if (e.deal == bDeal && e.state == state) return true;
        }
        return false;
    }
    PokerHandDriver::Result Play() {
        d.StartHand();
        return PlayOn();
    }
    // The hand started goes on to its end.
    PokerHandDriver::Result PlayOn() {
        while (Step()) {
        }
        return d.GetResult();
    }
    bool Step() {
        const bool bMore = d.Step();
        // The shuffle has been made when the deal script sets up its pot.
        if (!stacked.empty() && !d.GetStates().empty() && d.GetStates().back().deal &&
            d.GetStates().back().state == 2) {
            Deck* deck = d.Game().GetDeck();
            for (size_t i = 0; i < stacked.size(); ++i)
                for (int j = int(i); j < deck->Size(); ++j)
                    if (deck->At(j)->GetNumber() == N(stacked[i])) {
                        Card* c = deck->At(int(i));
                        deck->SetAt(int(i), deck->At(j));
                        deck->SetAt(j, c);
                        break;
                    }
            stacked.clear();
        }
        return bMore;
    }
    // Ticks between the first entries of two play states (from, to) of the hand.
    int32_t TicksBetween(int32_t from, int32_t to, int occurrence = 0) const {
        int32_t start = -1;
        int seen = 0;
        for (const auto& e : d.GetStates()) {
            if (e.deal) continue;
            if (e.state == from && start < 0 && seen++ == occurrence) start = e.tick;
            if (e.state == to && start >= 0) return e.tick - start;
        }
        return -1;
    }
    int Count(int32_t state) const {
        int n = 0;
        for (const auto& e : d.GetStates())
            n += !e.deal && e.state == state;
        return n;
    }
    // Dollars each seat won or lost in the hand.
    int64_t Net(int seat) const { return d.GetDollarsOut(seat) - d.GetDollarsIn(seat); }
    bool Said(int seat, int32_t situation) const {
        for (const auto& s : d.GetSaid())
            if (s.seat == seat && s.situation == situation) return true;
        return false;
    }

    Random random{5};
    ScopedRandomSource source{&random};
    PokerHandDriver d;
    // Decisions by seat, taken in turn; with bScriptAll every other computer checks or calls.
    std::map<int, std::deque<int32_t>> actions;
    bool bScriptAll = true;
    std::vector<std::string> stacked;
    std::string trace;
};

} // namespace pokertest
