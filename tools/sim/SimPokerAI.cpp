// dovra-sim pokerai: whole hands between the computer players' strategies
// through the table's real deal, pot and decisions (the seven casino games
// through the table's own deal and play scripts). Every action a decision
// answers is checked against the pot and the table's rules; a refused one is
// counted, logged and played as the nearest legal action. Chips go round
// between the seats, so over all strategies returned equals wagered.
#include "games/poker/PokerAIDispatch.h"
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerDrawai.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHandDriver.h"
#include "games/poker/PokerHandRunner.h"
#include "games/poker/PokerHoldemAI.h"
#include "games/poker/PokerStudAI.h"
#include "shell/Player.h"
#include "shell/ShellUtilities.h"
#include "tools/sim/Sim.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/Random.h"
#include "zellib/platform/SafeWrite.h"

#include <atomic>
#include <cstring>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Zero lies outside the 1-10 that ParseStrategies accepts as numbers, so no real strategy can be
// mistaken for it.
constexpr int kRandom = 0; // a seat that plays at random
// While this is set, the debug listener in RunPokerAI ignores assertions. It is thread_local so
// that one stream filling its seats does not hide assertions raised by hands on other threads.
thread_local bool t_bSettingUp = false;

// The variants whose decisions the seats can make.
bool IsPlayable(int variant) {
    // The game number is read from a throwaway table set to the variant. A variant whose game
    // number is not in the list below is skipped under "all" and refused when asked for by number.
    PokerTableCasino casino;
    casino.m_iSelectedGame = -1;
    PokerGame game(&casino);
    game.SetShowCards(false);
    game.OpenTable();
    game.SetVariant(variant);
    const int32_t g = game.GetGameNumber();
    return g == PokerGame::HOLDEM || g == PokerGame::OMAHA || g == PokerGame::SUIT_SPLIT_WIDOW ||
           g == PokerGame::CROSS_WIDOW || g == PokerGame::DRAW_5_CARD || g == PokerGame::FIVE_CARD_STUD ||
           g == PokerGame::SEVEN_CARD_STUD || g == PokerGame::STUD_DECLARE;
}

// Below a pair of jacks a jackpots pot may not be opened.
bool MayOpenJackpots(PokerPlayer* p) {
    // The test is "not below", so a hand that ranks level with the jacks value may open.
    PokerHandValue v;
    p->GetPokerHand().Evaluate(v, true, true, true, true, false, false, false);
    return !(v < PokerHandValue(OnePair, JackValue));
}

// A decision as the table allows it: the code itself when legal, else the
// nearest legal one with why it was not.
int32_t CheckDecision(int32_t code, bool bCanCheck, bool bRaiseRule, bool bJackpotsOpen, const char** why) {
    // *why is written only when the code is refused. Callers must start it at null and then read
    // it as the refused flag. The returns use the comma operator: the reason is stored first, and
    // the value after the comma is returned.
    switch (code) {
    case POKER_ACTION_FOLD:
        // Checking costs nothing here, so the seat stays in the hand.
        if (bCanCheck) return *why = "fold with nothing to call", POKER_ACTION_CHECK;
        return code;
    case POKER_ACTION_CHECK:
        // A check that is not free becomes a call rather than a fold, so the seat still plays on.
        if (!bCanCheck) return *why = "check facing a bet", POKER_ACTION_CALL;
        return code;
    case POKER_ACTION_BET:
        // This keeps the aggressive intent where the pot still takes a raise, and otherwise falls
        // back to calling. The jackpots test comes after it because it matters only to a real
        // opening bet.
        if (!bCanCheck) return *why = "bet facing a bet", bRaiseRule ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
        if (bJackpotsOpen) return *why = "jackpots opened below a pair of jacks", POKER_ACTION_CHECK;
        return code;
    case POKER_ACTION_CALL:
        if (bCanCheck) return *why = "call with nothing to call", POKER_ACTION_CHECK;
        return code;
    case POKER_ACTION_RAISE:
        if (bCanCheck) return *why = "raise with nothing to raise", POKER_ACTION_BET;
        if (!bRaiseRule) return *why = "raise past the cap", POKER_ACTION_CALL;
        return code;
    default:
        *why = "action code outside 0-4";
        // An unknown code becomes the passive action. This also keeps the result within the five
        // codes that ChooseAction uses as an array index.
        return bCanCheck ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
    }
}

// The trace file, written through the safe writer; false (and a message) when it fails.
bool WriteTrace(const std::string& path, const std::string& text) {
    // A false result makes RunPokerAI return 1 even when no action was refused and no hand
    // stalled.
    if (WriteFileSafely(path, text)) return true;
    fprintf(stderr, "pokerai: the trace could not be written to %s\n", path.c_str());
    return false;
}

// Running sums for one result line. Because the squares are summed too, the standard error can be
// worked out at the end without keeping single hands, and the streams' shares can simply be added.
struct SeatMoney {
    int64_t hands = 0, wagered = 0, returned = 0;
    long double net = 0, net2 = 0;
    void Merge(const SeatMoney& o) {
        hands += o.hands, wagered += o.wagered, returned += o.returned;
        net += o.net, net2 += o.net2;
    }
};

// Answers the questions PokerHandRunner asks while it runs a hand: seats with a strategy go to the
// inherited decision functions, random seats mostly to the base class or a random choice. Answers
// are checked before they are handed back, and the On... hooks keep the AI state, the opponents'
// statistics and the chip counts in step with the hand.
class DecidingRunner : public PokerHandRunner {
public:
    // The strategies are copied and are indexed by seat, so the list needs an entry for every seat
    // that may be asked. The log is only pointed to: it must outlive the runner, and null turns
    // logging off.
    DecidingRunner(PokerGame& game, const std::vector<int>& strategies, std::vector<std::string>* log)
        : PokerHandRunner(game), m_aStrategies(strategies), m_poLog(log) {}

    // This grows over the runner's whole life, unlike in, out and dealt, which OnHandDealt clears.
    // The caller sets seed and hand, which serve only to label log lines.
    int64_t illegal = 0;
    uint32_t seed = 0;
    int64_t hand = 0;
    // Chips in and out of each seat in the current hand.
    int64_t in[PokerGame::MAX_SEATS] = {}, out[PokerGame::MAX_SEATS] = {};
    // Tells a seat that sat the hand out from one that was dealt in and moved no chips. The caller
    // counts a hand only for dealt seats.
    bool dealt[PokerGame::MAX_SEATS] = {};

protected:
    // Works out the street, limit and jackpots state, asks the seat's strategy for a code, then
    // passes that code through CheckDecision. The runner's bCanRaise is not used; whether a raise
    // is legal is asked of the pot itself.
    Action ChooseAction(int seat, bool bCanCheck, bool bCanRaise) override {
        (void)bCanRaise;
        PokerGame& g = m_oGame;
        PokerPot& pot = g.thePot;
        // The strategy calls below take no seat, so the current player has to be set before them.
        g.SetCurrentPlayer(seat);
        PokerPlayer* p = g.GetPlayer(seat);
        const int32_t left = pot.TotalPlayersLeft();
        const int32_t type = g.GetGameType();
        const bool bBeforeDraw = !IsAfterDraw();
        // Seven-card stud bets on streets 3-7, five-card stud on 2-5, the
        // trash-pass game from 8 on (its third and last round at the late limit).
        const bool bFive = g.GetGameNumber() == PokerGame::FIVE_CARD_STUD;
        const bool bTrash = g.GetGameNumber() == PokerGame::STUD_DECLARE;
        // Betting rounds count from 1, so the offset gives the street of the first bet: round 1 is
        // street 3 in seven-card stud, 2 in five-card stud and 8 in the trash-pass game.
        const int32_t street = (bTrash ? 7 : bFive ? 1 : 2) + GetBettingRound();
        // For the stud games all three tests come to the same thing: the late limit starts in
        // round 3. That is street 5 in seven-card stud (2 + 3) and street 4 in five-card stud (1 +
        // 3).
        const bool bLate = type == PokerGame::WIDOWPOKER  ? IsLateBettingRound(GetWidowCardsShown())
                           : type == PokerGame::DRAWPOKER ? !bBeforeDraw
                           : bTrash                       ? GetBettingRound() >= 3
                                                          : street >= (bFive ? 4 : 5);
        // True means that a bet now would be a forbidden opening, not that the pot is open. It
        // needs bCanCheck, because once someone has bet, a hand below jacks may still call or
        // raise.
        const bool bJackpotsOpen = type == PokerGame::DRAWPOKER && bBeforeDraw && g.GetDrawOption() == 1 &&
                                   bCanCheck && !MayOpenJackpots(p);
        // What the stud play script works out when a betting round starts.
        if (type == PokerGame::STUDPOKER && GetBettingRound() != m_iRoundScanned) {
            // Noting the round first makes the scan run once per betting round, at its first
            // decision; later decisions in the round reuse what it found.
            m_iRoundScanned = GetBettingRound();
            if (g.GetSuitSplitRules() == PokerGame::SPLIT_SPADE_IN_HOLE)
                FindHighestUnseenSpade();
            else if (bFive)
                ComputeBestNextCardValues();
        }
        int32_t code;
        if (m_aStrategies[size_t(seat)] == kRandom) {
            // The same random choice serves every game type, whatever its name says.
            // FinishDecision is told whether the late limit applies.
            code = FinishDecision(p, ChooseRandomStudAction(street, m_iDealt, left), bLate);
            // The table offers no opening bet below jacks.
            if (bJackpotsOpen && code == POKER_ACTION_BET) code = POKER_ACTION_CHECK;
        } else if (type == PokerGame::WIDOWPOKER) {
            code = ChooseHoldemAction(GetWidowCardsShown(), m_iDealt, left);
        } else if (type == PokerGame::DRAWPOKER) {
            code = ChooseDrawAction(bBeforeDraw, m_iDealt, left, GetAnteMultiplier());
        } else {
            code = ChooseStudAction(street, m_iDealt, left, bLate);
        }
        // The first bet before a jackpots draw opens the pot.
        if (type == PokerGame::DRAWPOKER && bBeforeDraw && code == POKER_ACTION_BET && g.GetDrawOption() == 1)
            p->bOpenedPot = true;
        // Kept for ChooseAmount, which has to know whether this decision chose an amount of its
        // own. It is taken from the seat's answer before CheckDecision may replace it.
        m_bSized = g.GetLimitType() == PokerGame::SPREAD_LIMIT &&
                   (code == POKER_ACTION_BET || code == POKER_ACTION_RAISE);
        const char* why = nullptr;
        const int32_t legal = CheckDecision(code, bCanCheck, pot.IsRaisePossible(), bJackpotsOpen, &why);
        if (why) Refuse(seat, why, code);
        // Indexed by the action code, so the order must follow the POKER_ACTION codes 0-4: fold,
        // check, bet, call, raise.
        static constexpr Action kActions[] = {FOLD, CHECK, BET, CALL, RAISE};
        return kActions[legal];
    }

    int32_t ChooseAmount(int seat, int32_t lMinimum, int32_t lMaximum) override {
        // With fixed limits, or when the last decision was neither a bet nor a raise, the seat has
        // no amount of its own and takes the minimum.
        if (!m_bSized) return lMinimum;
        int32_t l = m_oGame.GetPlayer(seat)->GetDesiredLimitBetOrRaiseChips();
        // An amount outside the range counts as illegal and is then moved to the nearer end. With
        // limits of 10 to 50, a wish for 60 is logged and played as 50.
        if (l < lMinimum || l > lMaximum) {
            Refuse(seat, "spread amount outside the round's limits", l);
            l = l < lMinimum ? lMinimum : lMaximum;
        }
        return l;
    }

    void ChooseDiscards(int seat, bool abDiscard[5]) override {
        if (m_aStrategies[size_t(seat)] == kRandom) return PokerHandRunner::ChooseDiscards(seat, abDiscard);
        m_oGame.SetCurrentPlayer(seat);
        const int32_t left = m_oGame.thePot.TotalPlayersLeft();
        // High games and the others use separate discard rules. Both read the current player set
        // above, as neither is given the seat.
        if (m_oGame.GetHighlowType() == PokerGame::HIGH)
            ChooseDrawDiscards(abDiscard, left);
        else
            ChooseLowballDiscards(abDiscard, left);
    }

    bool MatchesPot(int seat, int street) override {
        if (m_aStrategies[size_t(seat)] == kRandom) return PokerHandRunner::MatchesPot(seat, street);
        m_oGame.SetCurrentPlayer(seat);
        return ConfirmStudAction(street);
    }

    void ChooseCardsToPass(int seat, int32_t positions[3]) override {
        const int size = m_oGame.GetPlayer(seat)->GetHand()->Size();
        // The strategy's choice is used only for a full hand of seven; any other size is left to
        // the base class, as for random seats.
        if (m_aStrategies[size_t(seat)] == kRandom || size != 7)
            return PokerHandRunner::ChooseCardsToPass(seat, positions);
        ChooseCardsToPassForSeat(seat, positions);
        if (!IsLegalPass(positions, size)) {
            Refuse(seat, "a pass that is not three positions in descending order", positions[0]);
            // The three lowest positions in descending order, which meets the rule just tested and
            // exists in any seven-card hand.
            positions[0] = 2, positions[1] = 1, positions[2] = 0;
        }
    }

    void ChooseArrangement(int seat, bool abDrop[7], int16_t ashOrder[7]) override {
        // Every seat arranges its cards at random here, with no look at its strategy.
        ChooseRandomPass(seat, abDrop, ashOrder);
        if (!IsLegalArrangement(abDrop, ashOrder)) {
            // No single value describes a bad arrangement, so 0 is logged. The replacement drops
            // the first two cards, marked -1 in the order, and gives the other five the orders 0
            // to 4, so card 2 gets 0 and card 6 gets 4.
            Refuse(seat, "an arrangement that is not a permutation", 0);
            for (int i = 0; i < 7; ++i)
                abDrop[i] = i < 2, ashOrder[i] = int16_t(i < 2 ? -1 : i - 2);
        }
    }

    // A deal nobody opened, or one that showed the queen of spades, is dealt
    // again: the seats are rated afresh for the new cards.
    void OnRedealt() override {
        // Only the card ratings start over. The chip counts, the play mode and the never-fold roll
        // stay as OnHandDealt left them, so chips already put in still count towards this hand.
        PokerGame& g = m_oGame;
        // The new deal starts again at round 1. Without this, a scan already made in round 1 would
        // be taken as done and the old cards' results would be used.
        m_iRoundScanned = -1;
        if (g.GetGameType() == PokerGame::DRAWPOKER) g.aiState.DealDrawHand();
        if (g.GetGameType() == PokerGame::STUDPOKER)
            for (int s : m_aSeats)
                g.aiState.DealStudSeat(s);
    }

    void DeclareCrossWidow(int seat, int32_t& declaration, bool& bSecondLine) override {
        if (m_aStrategies[size_t(seat)] == kRandom)
            return PokerHandRunner::DeclareCrossWidow(seat, declaration, bSecondLine);
        m_oGame.SetCurrentPlayer(seat);
        ChooseCrossWidowDeclaration(declaration, bSecondLine);
        // The range test relies on the three declarations being consecutive values from
        // DECLAREHIGH to DECLAREHIGHLOW.
        if (declaration < PokerPot::DECLAREHIGH || declaration > PokerPot::DECLAREHIGHLOW) {
            Refuse(seat, "a declaration that is not high, low or both", declaration);
            declaration = PokerPot::DECLAREHIGH;
        }
    }

    int32_t ChooseDeclaration(int seat) override {
        // Strategy seats declare at random here too.
        return RandomYesNo(seat) ? PokerPot::DECLAREHIGH : PokerPot::DECLARELOW;
    }

    bool WantsBonusPayment(int) override { return false; }

    // Prepares the hand before any decision: clears the per-hand counts, rolls for never folding,
    // sets up the AI state for the game type, then lets every seat's player count the deal.
    void OnHandDealt(const std::vector<int>& seats) override {
        PokerGame& g = m_oGame;
        // The number dealt in is fixed for the whole hand. Folds do not lower it; decisions get
        // the players still left as a separate number.
        m_iDealt = int(seats.size());
        m_iRoundScanned = -1;
        m_aSeats = seats;
        for (int s = 0; s < PokerGame::MAX_SEATS; ++s)
            in[s] = out[s] = 0, dealt[s] = false;
        const int n = g.GetNumberOfPlayersAtTable();
        for (int s = 0; s < n; ++s) {
            PokerPlayer* p = g.GetPlayer(s);
            if (!p || !p->IsSeatTaken()) continue;
            // Rolled once a hand for each taken seat, even one that is not dealt in, and not
            // rolled again when the cards are redealt.
            p->SetNeverFoldThisHand(RandomNumber(100) < p->GetTournamentNeverFoldChance());
        }
        // The draw state is set up once for the whole table, the stud state for each table seat,
        // and the widow state only for seats that were dealt in.
        if (g.GetGameType() == PokerGame::DRAWPOKER) g.aiState.DealDrawHand();
        for (int s = 0; s < n; ++s) {
            if (PokerPlayer* p = g.GetPlayer(s)) p->bOpenedPot = false;
            if (g.GetGameType() == PokerGame::STUDPOKER) g.aiState.DealStudSeat(s);
        }
        for (int s : seats) {
            dealt[s] = true;
            PokerPlayer* p = g.GetPlayer(s);
            p->ChoosePlayMode();
            if (g.GetGameType() == PokerGame::WIDOWPOKER) g.aiState.DealWidowSeat(s);
        }
        // Each observer counts every dealt seat, its own included: with eight players dealt in,
        // each one records eight hands.
        ForEachObserver([&](PokerPlayer* o) {
            for (int s : seats)
                o->CountOpponentHandDealt(g.GetGameFamily(), int16_t(s), int16_t(m_iDealt));
        });
    }

    void OnWidowDealt(int widowCards) override {
        PokerGame& g = m_oGame;
        const PokerFamily f = g.GetGameFamily();
        // Counts at the moment three widow cards are out, and only for these three families. Other
        // widow sizes and games leave the statistics alone.
        if (widowCards != 3 ||
            (f != PokerFamily::Holdem && f != PokerFamily::Omaha && f != PokerFamily::OmahaHiLo))
            return;
        ForEachObserver([&](PokerPlayer* o) {
            for (int s : m_aSeats)
                if (g.GetPlayer(s)->GetPlayerStatus() == PokerPlayer::ACTIVE)
                    o->CountOpponentSawFlop(f, int16_t(s), int16_t(m_iDealt));
        });
    }

    void OnUncontestedWin(int position) override {
        PokerGame& g = m_oGame;
        // The runner names players by their position in the pot. The statistics go by table seat,
        // so the position has to be converted first.
        const int s = g.GetPlayerWithPotIndex(position);
        ForEachObserver([&](PokerPlayer* o) {
            o->CountOpponentUncontestedWin(g.GetGameFamily(), int16_t(s), int16_t(m_iDealt));
        });
    }

    void OnShown(int position) override {
        PokerGame& g = m_oGame;
        const int s = g.GetPlayerWithPotIndex(position);
        // Games other than Holdem have no starting strength here and report a constant 1.
        int16_t strength = 1;
        if (g.GetGameFamily() == PokerFamily::Holdem) {
            PokerWidowAIState& w = g.aiState.widow;
            // A rating of -1 means the AI has not rated this seat's cards, so the stored strength
            // cannot be used and is worked out now, before it is reported.
            if (w.shWidowCardsRated[s] == -1)
                w.shStartingStrength[s] = g.GetPlayer(s)->GetPokerHand().GetHoldemStrength();
            strength = w.shStartingStrength[s];
        }
        ForEachObserver([&](PokerPlayer* o) {
            o->CountOpponentShowdown(g.GetGameFamily(), int16_t(s), strength, int16_t(m_iDealt));
        });
    }

    void OnChips(int position, int32_t chipsIn, int32_t chipsOut) override {
        const int s = m_oGame.GetPlayerWithPotIndex(position);
        // A position that belongs to no seat is dropped, which also keeps the array writes below
        // in bounds.
        if (s < 0 || s >= PokerGame::MAX_SEATS) return;
        // Added rather than set, because chips may move for the same seat several times in one
        // hand.
        in[s] += chipsIn;
        out[s] += chipsOut;
    }

private:
    // Calls f for every occupied seat at the table, not just those in the hand, so players who
    // folded or sat out still gather statistics.
    template <class F> void ForEachObserver(F f) {
        const int n = m_oGame.GetNumberOfPlayersAtTable();
        for (int s = 0; s < n; ++s) {
            PokerPlayer* p = m_oGame.GetPlayer(s);
            if (p && p->GetPlayerKind() != kPokerEmptySeat) f(p);
        }
    }

    void Refuse(int seat, const char* why, int32_t value) {
        // The count goes up for every refusal, but at most 50 lines are kept. The log belongs to
        // the stream, so that limit is shared by all the variants it plays.
        ++illegal;
        if (m_poLog && m_poLog->size() < 50) {
            char line[200];
            snprintf(line, sizeof line, "illegal action: seed %u hand %lld variant %d seat %d: %s (%d)", seed,
                     (long long)hand, m_oGame.GetVariant(), seat, why, value);
            m_poLog->push_back(line);
        }
    }

    std::vector<int> m_aStrategies;
    std::vector<std::string>* m_poLog;
    std::vector<int> m_aSeats;
    int m_iDealt = 0;
    // -1 matches no betting round, so the first stud decision of a hand triggers a scan.
    int m_iRoundScanned = -1;
    bool m_bSized = false;
};

std::vector<int> ParseStrategies(const std::string& list) {
    std::vector<int> out;
    std::stringstream in(list);
    std::string item;
    // An empty entry in the middle, as in "1,,2", is refused below, but a single trailing comma
    // adds no entry: "1,2," gives two seats.
    while (std::getline(in, item, ',')) {
        if (item == "random") {
            out.push_back(kRandom);
            continue;
        }
        char* end = nullptr;
        long v = strtol(item.c_str(), &end, 10);
        // *end is nonzero when anything follows the number, so "4x" and "2.5" are refused rather
        // than cut short. A number too large for a long is held at the limit by strtol and fails
        // the upper bound.
        if (item.empty() || *end || v < 1 || v > 10)
            throw sim::UsageError("--strategies: each entry is 1-10 or random, not \"" + item + "\"");
        out.push_back(int(v));
    }
    if (out.size() < 2 || out.size() > 8) throw sim::UsageError("--strategies: 2 to 8 entries");
    return out;
}

std::string StrategyName(int strategy) {
    // The name is also the key of the results, so seats with the same strategy are added up on one
    // line.
    return strategy == kRandom ? "random" : "strategy-" + std::to_string(strategy);
}

// What a scripted table of the seven casino games needs from the run.
struct ScriptedRun {
    // One entry per seat, in seat order, as ParseStrategies returned them.
    std::vector<int> strategies;
    int skill = 0;
    int speed = 4;
    // -1 means that no seat is the human's.
    int humanSeat = -1;
    bool bTrace = false;
    // Gives the result line for a seat, so the human's seat gets a line of its own whatever
    // strategy was listed for it.
    std::function<std::string(int variant, int seat)> lineName;
};

// One stream's share of what the tables give.
struct StreamOut {
    // These point at one stream's slots in the vectors RunPokerAI owns. No other stream writes to
    // those slots, so nothing here needs a lock.
    std::map<std::string, SeatMoney>* money;
    int64_t* illegal;
    int64_t* stalls;
    std::vector<std::string>* log;
    std::string* trace;
};

// The seven casino games play through the table's deal and play scripts: the
// strategies decide in the scripts' dispatchers, a random seat is given its
// action, the human's dialogs take the button they preselect, and every
// action is checked before the script carries it out.
void PlayScriptedTable(sim::Stream& s, int variant, const ScriptedRun& run, const StreamOut& out) {
    PokerHandDriver::Setup setup;
    setup.variant = variant;
    setup.minimum = 10;
    setup.speed = run.speed;
    // The deck seed comes from the stream's own generator, so the cards follow from the stream's
    // seed.
    setup.deckSeed = s.random->NextWord();
    PokerHandDriver d(setup);
    PokerGame& game = d.Game();
    PokerTableCasino& casino = d.Casino();
    // All casino players are emptied first, so that only the seats filled in the next loop take
    // part.
    for (int cp = 0; cp < POKER_CASINO_PLAYERS; ++cp)
        casino.At(cp).kind = KIND_EMPTY;
    const int seats = int(run.strategies.size());
    for (int i = 0; i < seats; ++i) {
        PokerPlayer* p = game.GetPlayer(i);
        casino.At(p->GetCasinoPlayer()).kind = i == run.humanSeat ? KIND_HUMAN_PORTRAIT : KIND_COMPUTER;
        t_bSettingUp = true;
        // A random seat still needs a valid strategy and gets 1; its betting actions are answered
        // by d.decide instead.
        p->SetStrategy(run.strategies[size_t(i)] == kRandom ? 1 : run.strategies[size_t(i)]);
        t_bSettingUp = false;
        p->SetTournamentSkill(run.skill);
    }
    int64_t hand = 0;
    // hand is captured by reference, so each log line carries the number of the hand being played
    // at that moment.
    auto refuse = [&](int seat, const char* why, int32_t value) {
        ++*out.illegal;
        if (out.log->size() >= 50) return;
        char line[200];
        snprintf(line, sizeof line, "illegal action: seed %u hand %lld variant %d seat %d: %s (%d)", s.seed,
                 (long long)hand, variant, seat, why, value);
        out.log->push_back(line);
    };
    d.decide = [&](int seat, int32_t* action) {
        // False leaves the decision to the script. The seat bound is tested first because it
        // protects the index into the strategies.
        if (seat >= seats || seat == run.humanSeat || run.strategies[size_t(seat)] != kRandom) return false;
        // The cast gives all the branches one common base type, so v refers to the game's own hand
        // variables and not to a copy.
        PokerHandVariables& v = game.GetGameType() == PokerGame::WIDOWPOKER ? game.holdemHand
                                : game.GetGameType() == PokerGame::STUDPOKER
                                    ? static_cast<PokerHandVariables&>(game.studHand)
                                    : game.drawHand;
        *action = FinishDecision(game.GetPlayer(seat),
                                 ChooseRandomStudAction(0, v.nPlayersDealt, v.nPlayersLeft), false);
        return true;
    };
    d.checkAction = [&](int seat, int32_t* action) {
        const char* why = nullptr;
        const int32_t legal = CheckDecision(*action, game.thePot.IsCheckOrBetPossible(),
                                            game.thePot.IsRaisePossible(), false, &why);
        if (!why) return;
        // Logged before the action is overwritten, so the line shows the code that was refused.
        refuse(seat, why, *action);
        *action = legal;
    };
    // Declared outside the loop because the driver keeps its address; it is emptied before each
    // hand.
    std::string handTrace;
    if (run.bTrace) d.trace = &handTrace;
    // The lower bounds of 1 keep the product from being zero, which would leave every seat without
    // money.
    const int32_t bigBet = std::max(1, game.GetBigBet()) * std::max(1, game.GetBetUnit());
    for (; hand < s.rounds; ++hand) {
        // Every seat gets a fresh bankroll each hand, so earlier wins and losses cannot carry
        // over. With a big bet of 20 and a draw of 80, a seat starts with (20 + 80) * 20 = 2000.
        for (int i = 0; i < seats; ++i)
            casino.At(game.GetPlayer(i)->GetCasinoPlayer()).bankroll =
                MakeMoney((20 + int32_t(s.random->Get(281))) * bigBet, 0);
        handTrace.clear();
        const PokerHandDriver::Result r = d.PlayHand();
        // Appended before the stall test, so the events of a stalled hand reach the trace as well.
        if (run.bTrace) {
            char head[64];
            snprintf(head, sizeof head, "hand\t%d\t%d\n", variant, s.index);
            *out.trace += head + handTrace;
        }
        if (r.stalled) {
            ++*out.stalls;
            if (out.log->size() < 50) {
                char line[160];
                snprintf(line, sizeof line, "stall: seed %u hand %lld variant %d in the %s script's state %d",
                         s.seed, (long long)hand, variant, r.stalledInDeal ? "deal" : "play", r.stallState);
                out.log->push_back(line);
            }
        }
        // A hand that was not played adds no money and no hand count, though it still uses up one
        // of the stream's rounds.
        if (!r.played) continue;
        for (int i = 0; i < seats; ++i) {
            // A negative pot index means the seat was not in this hand.
            if (game.GetPlayer(i)->GetPotIndex() < 0) continue;
            const std::string name = run.lineName(variant, i);
            SeatMoney& m = (*out.money)[name];
            // Dividing by the bet unit turns dollars into bet units: with a unit of 5, 100 dollars
            // count as 20.
            const int64_t w = d.GetDollarsIn(i) / game.GetBetUnit(),
                          ret = d.GetDollarsOut(i) / game.GetBetUnit();
            ++m.hands, m.wagered += w, m.returned += ret;
            m.net += ret - w, m.net2 += (long double)(ret - w) * (ret - w);
            // The results take the amounts times 100, while SeatMoney keeps them unscaled, so
            // won/hand and se/hand are in whole units.
            s.results[name].Add(w * 100, ret * 100);
        }
    }
}

int RunPokerAI(sim::Context& ctx, sim::Results& results) {
    std::vector<std::string> choices = {"all"};
    for (int v = 0; v < PokerGame::NUM_VARIANTS; ++v)
        choices.push_back(std::to_string(v));
    const std::string which = ctx.args.Choice("--variant", choices, "0");
    ScriptedRun run;
    run.strategies = ParseStrategies(ctx.args.String("--strategies", "1,2,4,5,6,7,9,10"));
    const std::vector<int>& strategies = run.strategies;
    run.skill = int(ctx.args.Int("--skill", 0, 0, 3));
    run.speed = int(ctx.args.Int("--speed", 4, 0, 10));
    // The default of -1 lies outside the range the user may give, so it can only mean that the
    // option was absent.
    run.humanSeat = int(ctx.args.Int("--human", -1, 0, PokerGame::MAX_SEATS - 1));
    const std::string traceFile = ctx.args.String("--trace", "");
    ctx.args.Finish();
    if (ctx.exact) throw sim::UsageError("pokerai has no exact mode");
    // This can be tested only once the strategies are parsed, since their number decides which
    // seats exist.
    if (run.humanSeat >= int(strategies.size()))
        throw sim::UsageError("--human: the seat must be one of the --strategies seats (0-" +
                              std::to_string(strategies.size() - 1) + ")");
    run.bTrace = !traceFile.empty();
    std::vector<int> variants;
    for (int v = 0; v < PokerGame::NUM_VARIANTS; ++v) {
        if (which != "all" && which != std::to_string(v)) continue;
        // Under "all" an unplayable variant is left out without a message; one asked for by number
        // ends the run with a usage error.
        if (IsPlayable(v))
            variants.push_back(v);
        else if (which != "all")
            throw sim::UsageError("pokerai: the computer players cannot play variant " + which + " yet");
    }
    const bool bAll = which == "all";
    // With several variants the names get a prefix, such as "v7:strategy-4", so that one
    // strategy's results in different games stay apart.
    auto lineName = [&](int variant, int strategy) {
        return (bAll ? "v" + std::to_string(variant) + ":" : std::string()) + StrategyName(strategy);
    };
    // Holds references to locals of this function, so run must not be used after RunPokerAI
    // returns.
    run.lineName = [&](int variant, int seat) {
        if (seat == run.humanSeat)
            return (bAll ? "v" + std::to_string(variant) + ":" : std::string()) + "human";
        return lineName(variant, strategies[size_t(seat)]);
    };

    // Each stream has its own slot in the vectors below. They are sized before the run and do not
    // grow, so streams can write side by side without locks.
    constexpr int64_t kStreams = 64;
    std::vector<std::map<std::string, SeatMoney>> money(static_cast<size_t>(kStreams));
    std::vector<int64_t> illegal(static_cast<size_t>(kStreams), 0);
    std::vector<int64_t> stalls(static_cast<size_t>(kStreams), 0);
    std::vector<std::vector<std::string>> logs(static_cast<size_t>(kStreams));
    std::vector<std::string> traces(static_cast<size_t>(kStreams));

    // A broken rule of the pot or a decision's contract is reported by an
    // assertion: any one fails the run.
    static std::atomic<int64_t> s_iAsserts;
    // The counter is static so that the listener can reach it without a capture. It therefore
    // keeps its value between calls and has to be cleared for each run.
    s_iAsserts = 0;
    const int listener = AddDebugListener([](const char* text) {
        if (t_bSettingUp || !text || strncmp(text, "Assert:", 7) != 0) return;
        // Every assertion is counted, but only the first 20 are printed.
        if (++s_iAsserts <= 20) fprintf(stderr, "%s\n", text);
    });
    results = sim::RunRounds(
        ctx,
        [&](sim::Stream& s) {
            const size_t k = size_t(s.index);
            for (int variant : variants) {
                // The casino games go through their scripts. All other variants are played below
                // by DecidingRunner and leave no trace.
                if (variant < PokerGame::NUM_CASINO_GAMES) {
                    PlayScriptedTable(s, variant, run,
                                      {&money[k], &illegal[k], &stalls[k], &logs[k], &traces[k]});
                    continue;
                }
                PokerTableCasino casino;
                casino.SeatEveryone(MakeMoney(1000, 0));
                casino.m_iSelectedGame = -1;
                PokerGame game(&casino);
                game.SetShowCards(false);
                game.OpenTable();
                // Everyone is seated while the table opens; then all are emptied, and only the
                // seats with a strategy are filled again as computer players.
                for (int cp = 0; cp < POKER_CASINO_PLAYERS; ++cp)
                    casino.At(cp).kind = KIND_EMPTY;
                game.SetVariant(variant);
                game.SetStakesFromMinimum(10);
                // Spread limits with room to choose an amount in every round.
                game.SetSpreadMaximumEarly(50);
                game.SetSpreadMaximumLate(100);
                game.SeedDeck(s.random->NextWord());
                // Padded to every seat the table can have, so the runner can index it by seat. -1
                // marks an unused seat and differs from kRandom.
                std::vector<int> bySeat(PokerGame::MAX_SEATS, -1);
                for (size_t i = 0; i < strategies.size(); ++i) {
                    PokerPlayer* p = game.GetPlayer(int(i));
                    casino.At(p->GetCasinoPlayer()).kind = KIND_COMPUTER;
                    // Strategies 3 and 8 are reported when set, and set: that is no fault of play.
                    t_bSettingUp = true;
                    p->SetStrategy(strategies[i] == kRandom ? 1 : strategies[i]);
                    t_bSettingUp = false;
                    p->SetTournamentSkill(run.skill);
                    bySeat[i] = strategies[i];
                }
                DecidingRunner runner(game, bySeat, &logs[size_t(s.index)]);
                runner.seed = s.seed;
                const int32_t bigBet = std::max(1, game.GetBigBet()) * std::max(1, game.GetBetUnit());
                for (int64_t r = 0; r < s.rounds; ++r) {
                    runner.hand = r;
                    for (size_t i = 0; i < strategies.size(); ++i) {
                        PokerPlayer* p = game.GetPlayer(int(i));
                        casino.At(p->GetCasinoPlayer()).bankroll =
                            MakeMoney((20 + int32_t(s.random->Get(281))) * bigBet, 0);
                    }
                    PokerHandTally one;
                    // A hand the runner could not play is left out of the money and the hand
                    // counts.
                    if (!runner.PlayHand(one)) continue;
                    for (size_t i = 0; i < strategies.size(); ++i) {
                        if (!runner.dealt[i]) continue;
                        SeatMoney& m = money[size_t(s.index)][lineName(variant, strategies[i])];
                        // Taken as the runner reports them, in chips, without the division that
                        // the scripted tables' dollars need.
                        const int64_t w = runner.in[i], ret = runner.out[i];
                        ++m.hands, m.wagered += w, m.returned += ret;
                        m.net += ret - w, m.net2 += (long double)(ret - w) * (ret - w);
                        s.results[lineName(variant, strategies[i])].Add(w * 100, ret * 100);
                    }
                }
                // Added once the variant's hands are over. It is a sum because one stream may play
                // several variants, each with a new runner.
                illegal[size_t(s.index)] += runner.illegal;
            }
            // Reported once per stream. Under "all" every variant plays the full s.rounds hands,
            // so more hands are played than this number says.
            s.Done(s.rounds);
        },
        kStreams);
    RemoveDebugListener(listener);

    // The per-hand winnings of each line and their standard error.
    std::map<std::string, SeatMoney> total;
    for (const auto& stream : money)
        for (const auto& [name, m] : stream)
            total[name].Merge(m);
    // Mean and standard error from the sums alone. Two hands that net +10 and -4 give net 6 and
    // net2 116, so the mean is 3, the variance (116 - 2 * 9) / 1 = 98 and the error sqrt(98) /
    // sqrt(2) = 7.
    for (const auto& [name, m] : total) {
        char a[64], b[64];
        const long double mean = m.hands ? m.net / m.hands : 0;
        const long double var = m.hands > 1 ? (m.net2 - m.hands * mean * mean) / (m.hands - 1) : 0;
        snprintf(a, sizeof a, "%.4Lf", mean);
        // Rounding can leave a variance that should be zero slightly negative, so it is held at 0
        // before the root. A line without hands shows 0.
        snprintf(b, sizeof b, "%.4Lf", m.hands ? sqrtl(var > 0 ? var : 0) / sqrtl(m.hands) : 0.0L);
        // The two strings fill the won/hand and se/hand columns named in the registration below,
        // in that order.
        results.SetExtra(name, {a, b});
    }
    int64_t count = 0, stalled = 0;
    for (int64_t n : illegal)
        count += n;
    for (int64_t n : stalls)
        stalled += n;
    // Printed after all streams have ended and in stream order, so lines from different threads do
    // not mix.
    for (const auto& l : logs)
        for (const std::string& line : l)
            fprintf(stderr, "%s\n", line.c_str());
    // Set even when the count is zero, so the line is there in every run.
    results["illegal-actions"].SetExact(count, 0, 0);
    results.SetExtra("illegal-actions", {"0", "0"});
    if (s_iAsserts > 0)
        fprintf(stderr, "pokerai: %lld assertions during the hands\n", (long long)s_iAsserts.load());
    if (stalled > 0) fprintf(stderr, "pokerai: %lld hands stalled\n", (long long)stalled);
    bool bTraced = true;
    // Joined in stream order, whichever stream finished first. Only scripted tables write a trace,
    // so a run without a casino game gives an empty file.
    if (run.bTrace) {
        std::string all;
        for (const std::string& t : traces)
            all += t;
        bTraced = WriteTrace(traceFile, all);
    }
    // Zero only when no action was refused, no assertion fired, no hand stalled and any trace
    // asked for was written.
    return count == 0 && s_iAsserts == 0 && stalled == 0 && bTraced ? 0 : 1;
}

// Constructed at program start, which is what registers the command. The help text repeats by hand
// the ranges and defaults checked in ParseStrategies and RunPokerAI, so a change there has to be
// made here too.
sim::Registrar g_oPokerAI{sim::Game{"pokerai",
                                    "hands between the computer players' strategies; every action legal",
                                    "--variant V      0-22 or all (default 0)\n"
                                    "--strategies L   one seat per entry, 2-8 of 1-10 or random "
                                    "(default 1,2,4,5,6,7,9,10)\n"
                                    "--skill K        every seat's tournament skill 0-3 (default 0)\n"
                                    "--speed N        the player's speed setting 0-10 (default 4)\n"
                                    "--human SEAT     that seat is the human's, answering with the\n"
                                    "                 buttons its dialogs preselect (line \"human\")\n"
                                    "--trace FILE     every event of the scripted hands, one line each",
                                    RunPokerAI,
                                    2000,
                                    false,
                                    {"won/hand", "se/hand"}}};

} // namespace
