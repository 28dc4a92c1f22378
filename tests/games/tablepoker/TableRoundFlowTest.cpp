// The rounds of three card poker, let it ride, Caribbean stud and pai gow
// played headless through a host that records what the room would be asked to do: who speaks when,
// whose turn waits for the human, the deal, the coaching, the tutorial's
// advice, the tournament's standings and the end of the round.
#include "casino/CasinoDealer.h"
#include "casino/TutorialTopics.h"
#include "data/DataIds.h"
#include "games/tablepoker/CaribbeanStudAI.h"
#include "games/tablepoker/CaribbeanStudGame.h"
#include "games/tablepoker/CaribbeanStudState.h"
#include "games/tablepoker/LetItRideAI.h"
#include "games/tablepoker/LetItRideGame.h"
#include "games/tablepoker/LetItRideState.h"
#include "games/tablepoker/PaiGowAI.h"
#include "games/tablepoker/PaiGowGame.h"
#include "games/tablepoker/PaiGowState.h"
#include "games/tablepoker/ThreeCardPokerAI.h"
#include "games/tablepoker/ThreeCardPokerGame.h"
#include "games/tablepoker/ThreeCardPokerState.h"
#include "shell/SpeechSituations.h"

#include "tests/games/tablepoker/TablePokerTestUtil.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using tptest::Cards;

namespace {

// What the room script and the dialogs would do next.
enum class Next { Nothing, Step, NewRound, Deal };

class RecordingHost : public TableSeats {
public:
    RecordingHost() : TableSeats(5, 500) {}

    void CueGameStep() override { Due(Next::Step, "step"); }
    void PauseGameStep() override { Due(Next::Step, "pause"); }
    void CueNewRound(int32_t ticks) override { Due(Next::NewRound, "new round " + std::to_string(ticks)); }
    void StartDeal() override { Due(Next::Deal, "deal"); }
    void SayDealerPhrase(int32_t phrase) override { Due(Next::Step, "dealer " + std::to_string(phrase)); }
    void ReactToSituation(const SituationRequest& r) override {
        Due(Next::Step, "seat " + std::to_string(r.iSeat) + " says " + std::to_string(r.iSituation));
    }
    void ShowFinishedBettingDialog() override { Log("betting dialog"); }
    void ShowOutOfMoneyDialog(int seat) override { Log("out of money " + std::to_string(seat)); }
    void ShowActionDialog() override { Log("action dialog"); }
    void HideActionDialog() override { Log("action dialog closed"); }
    void ShowResultsDialog() override { Log("results dialog"); }
    void ChangePlayerAtSeat(int seat) override { Log("change seat " + std::to_string(seat)); }
    void SetTutorialTopics(const TutorialTopicTable* t) override {
        topics = t;
        if (t) Log("topics");
    }
    void StartTutorial() override { Log("coach"); }
    bool AskYesNo(int32_t text, const char*, int32_t) override {
        Log("asked " + std::to_string(text));
        return false;
    }
    bool InATournament() override { return tournament; }
    bool EndTournamentRound() override {
        Log("tournament round");
        return true;
    }
    int GetTournamentLeaderSeat() override { return leader; }
    bool IsLastTournamentRound() override { return lastRound; }

    void Due(Next n, const std::string& what) {
        next = n;
        Log(what);
    }
    void Log(const std::string& what) { log.push_back(what); }
    // The lines of the log that start with the prefix, in order.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& l : log)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    // The first such line at or after `from`, -1 when none.
    int Index(const std::string& line, int from = 0) const {
        if (from < 0) return -1;
        auto it = std::find(log.begin() + std::min<size_t>(size_t(from), log.size()), log.end(), line);
        return it == log.end() ? -1 : int(it - log.begin());
    }

    Next next = Next::Nothing;
    std::vector<std::string> log;
    const TutorialTopicTable* topics = nullptr;
    bool tournament = false, lastRound = false;
    int leader = -1;
};

void Computer(CasinoPlayer& p, int character, int32_t bank) {
    p.SetKind(KIND_COMPUTER);
    p.SetCharacter(character);
    p.SetName("cpu");
    p.SetBankroll(Money{bank, 0});
}

void Human(CasinoPlayer& p, int32_t bank) {
    p.SetKind(KIND_HUMAN_PORTRAIT);
    p.SetName("me");
    p.SetBankroll(Money{bank, 0});
}

// The next cards off the deck, in the order they are dealt.
void Stack(LogicalDeck* deck, const std::string& cards) {
    int at = deck->GetTopCard();
    for (CardValue c : Cards(cards))
        deck->SetCard(at--, c);
}

int NextHand(ThreeCardPokerState& s) {
    return s.GetNextHandToDeal();
}
int NextHand(LetItRideState& s) {
    return s.GetNextSeatToDeal();
}

// Plays the room script's part until the round waits for the human, or a
// new round is due.
template <class Game, class State>
void PlayOn(RecordingHost& host, Game& game, State& state, int limit = 400) {
    for (int i = 0; i < limit && host.next != Next::Nothing; ++i) {
        const Next n = host.next;
        if (n == Next::NewRound) return;
        host.next = Next::Nothing;
        if (n == Next::Deal) {
            // The deal script: every hand its cards, then the round goes on.
            host.Log("dealt");
            for (int hand; (hand = NextHand(state)) != -1;)
                for (int k = 0; k < 3; ++k)
                    state.AddCard(hand, state.GetDeck()->DealCard());
        }
        game.Step();
    }
}

struct ThreeCard {
    ThreeCard() : state(&host), ai(&state), game(&state, &ai) {
        host.blocks[0].assign(20, 0);
        host.blocks[0][0] = host.blocks[0][1] = 1;
        state.Init();
    }
    // A new round (its shuffle), these cards on top of the deck, and on until the round waits.
    void Start(const std::string& cards = "") {
        game.NewRound(0);
        Stack(state.GetDeck(), cards);
        PlayOn(host, game, state);
    }
    void Go() {
        host.next = Next::Step;
        PlayOn(host, game, state);
    }
    RecordingHost host;
    ThreeCardPokerState state;
    ThreeCardPokerAI ai;
    ThreeCardPokerGame game;
};

const std::string kQualifies = "dealer " + std::to_string(PHRASE_TCP_QUALIFIED);
const std::string kNotQualified = "dealer " + std::to_string(PHRASE_TCP_NOT_QUALIFIED);
const std::string kPairPlusWins = "dealer " + std::to_string(PHRASE_TCP_PAIR_PLUS);

std::string Says(int seat, int32_t situation) {
    return "seat " + std::to_string(seat) + " says " + std::to_string(situation);
}

class ThreeCardRound : public tptest::StringsFixture {};

} // namespace

TEST_F(ThreeCardRound, NobodyAtTheTable) {
    ThreeCard t;
    tptest::ScopedSeed seed(1);
    t.Start("Qc 6d 4h");
    // Opening and bets closed, the dealer alone dealt, turned up and called, the end.
    const std::vector<std::string> expected = {"step",          "step",          "dealer 170000", "step",
                                               "dealer 170006", "deal",          "dealt",         "step",
                                               kQualifies,      "results dialog"};
    EXPECT_EQ(t.host.log, expected);
    EXPECT_EQ(t.state.CountCards(DEALER_SEAT), 3);
    EXPECT_TRUE(t.state.IsHandFaceUp(DEALER_SEAT));
}

TEST_F(ThreeCardRound, EverySeatFoldsAndTheDealerIsStillCalled) {
    ThreeCard t;
    tptest::ScopedSeed seed(2);
    for (int seat : {0, 1, 2})
        Computer(t.host.players[seat], 13 + seat, 2000);
    // Seats 2, 0, 1 then the dealer: three folding hands, a dealer without a queen.
    t.Start("2c 5d 9h 3c 6d Th 4c 7d Jh 2s 8d Jc");
    EXPECT_GT(t.host.Index(kNotQualified), t.host.Index("dealt"));
    for (int seat : {0, 1, 2}) {
        EXPECT_TRUE(t.state.bFolded[seat]) << seat;
        EXPECT_LT(t.host.players[seat].GetRoundResult().dollars, 0) << seat;
        // A character says it folds, and it is never settled afterwards.
        EXPECT_NE(t.host.Index(Says(seat, SITUATION_POKER_I_FOLD)), -1) << seat;
    }
    EXPECT_EQ(t.host.log.back(), "results dialog");
    // Folded hands stay face down.
    EXPECT_FALSE(t.state.IsHandFaceUp(0));
}

TEST_F(ThreeCardRound, PairPlusOnlyIsSettledWithTheDealerCallFirst) {
    ThreeCard t;
    tptest::ScopedSeed seed(3);
    // $7 at a $5 table: no ante (it could not be matched), only pair plus.
    Computer(t.host.players[3], 17, 7);
    t.Start("9c 9d 2h Kc Kd 3s");
    EXPECT_FALSE(t.state.HasAnte(3));
    EXPECT_TRUE(t.host.Lines("action").empty());
    // A pair on $5 of pair plus pays 1 to 1: the dealer calls it with the cards up, then the seat comments.
    const int call = t.host.Index(kPairPlusWins);
    ASSERT_NE(call, -1);
    EXPECT_GT(call, t.host.Index(kQualifies));
    EXPECT_EQ(t.host.players[3].GetRoundResult(), (Money{5, 0}));
    EXPECT_EQ(t.host.players[3].GetBankrollDollars(), 12);
    EXPECT_GT(t.host.Index(Says(3, SITUATION_GENERIC_POSITIVE_HAPPY)), call);
}

TEST_F(ThreeCardRound, TheHumanBetsPlaysAndIsCoachedOnce) {
    ThreeCard t;
    tptest::ScopedSeed seed(4);
    Human(t.host.players[0], 1000);
    t.host.coaching = true;
    // Seat 0 gets K-9-2 (play), the dealer J-8-5 (no queen).
    t.Start("Kh 9s 2c Jd 8c 5h");
    ASSERT_EQ(t.host.log.back(), "betting dialog");
    EXPECT_EQ(t.host.topics, &kThreeCardPokerTutorial1);
    // $10 ante and $5 pair plus, then Done.
    Money ten{10, 0}, five{5, 0};
    t.state.GetBet(0, THREE_CARD_ANTE)->PlaceChip(&ten, 0, true);
    t.state.GetBet(0, THREE_CARD_PAIR_PLUS)->PlaceChip(&five, 0, true);
    t.host.players[0].inRound = 1;
    t.Go();
    ASSERT_EQ(t.host.log.back(), "action dialog");
    EXPECT_TRUE(t.state.IsHandFaceUp(0));
    // The decision topics, with the advice as step 1.
    EXPECT_EQ(t.host.topics, &kThreeCardPokerTutorial2);
    EXPECT_EQ(t.host.tutorialStep, 1);
    EXPECT_EQ(t.host.tutorialTitle, STR_ADVICE_TITLE);
    EXPECT_NE(t.host.tutorialText.find(GetString(STR_TCP_PLAY)), std::string::npos) << t.host.tutorialText;
    // Folding against the advice brings the coach, once; the second fold goes through.
    t.state.OnPlayerDecision(0, true);
    EXPECT_EQ(t.host.log.back(), "coach");
    EXPECT_FALSE(t.state.bDecided[0]);
    t.state.OnPlayerDecision(0, true);
    EXPECT_TRUE(t.state.bFolded[0]);
    EXPECT_EQ(t.host.players[0].GetBankrollDollars(), 985);
    PlayOn(t.host, t.game, t.state);
    EXPECT_EQ(t.host.log.back(), "results dialog");
}

TEST_F(ThreeCardRound, TheDealerNotQualifyingPaysTheAnteAndPushesThePlay) {
    ThreeCard t;
    tptest::ScopedSeed seed(5);
    Human(t.host.players[0], 1000);
    t.Start("Kh 9s 2c Jd 8c 5h");
    Money ten{10, 0};
    t.state.GetBet(0, THREE_CARD_ANTE)->PlaceChip(&ten, 0, true);
    t.host.players[0].inRound = 1;
    t.Go();
    t.state.OnPlayerDecision(0, false);
    PlayOn(t.host, t.game, t.state);
    // Ante +10, play pushed: $1,010, and the human's comment comes from nobody (no character seated).
    EXPECT_EQ(t.host.players[0].GetBankrollDollars(), 1010);
    EXPECT_EQ(t.host.players[0].GetRoundResult(), (Money{10, 0}));
    EXPECT_TRUE(t.host.Lines("seat").empty());
}

TEST_F(ThreeCardRound, TheResultsDialogOffStartsTheNextRoundAfter200Ticks) {
    ThreeCard t;
    tptest::ScopedSeed seed(6);
    t.host.blocks[0][1] = 0;
    t.Start();
    EXPECT_EQ(t.host.Lines("new round"), std::vector<std::string>{"new round 200"});
}

TEST_F(ThreeCardRound, ABrokeHumanSitsATournamentRoundOut) {
    ThreeCard t;
    tptest::ScopedSeed seed(7);
    Human(t.host.players[0], 3);
    Computer(t.host.players[1], 16, 800);
    t.host.tournament = true;
    t.host.leader = 1;
    t.Start();
    EXPECT_TRUE(t.host.players[0].sitsOut);
    EXPECT_TRUE(t.host.Lines("betting").empty());
    EXPECT_TRUE(t.host.Lines("out of money").empty());
    // The standings once, after the last settlement and before the end of the tournament round.
    const auto standings = t.host.Lines(Says(1, SITUATION_GENERIC_I_AM_AHEAD_IN_TOURNAMENT));
    const auto standings2 = t.host.Lines(Says(1, SITUATION_GENERIC_I_AM_BEHIND_IN_TOURNAMENT));
    EXPECT_LE(standings.size() + standings2.size(), 1u);
    EXPECT_EQ(t.host.Lines("tournament round").size(), 1u);
    EXPECT_EQ(t.host.log.back(), "results dialog");
    // Outside a tournament the broke human gets the out-of-money dialog.
    ThreeCard u;
    Human(u.host.players[0], 3);
    u.Start();
    EXPECT_EQ(u.host.log.back(), "out of money 0");
}

TEST_F(ThreeCardRound, ThePlayerWhoWinsTheTournamentIsNamedAtTheEnd) {
    ThreeCard t;
    tptest::ScopedSeed seed(8);
    Computer(t.host.players[2], 18, 900);
    t.host.tournament = t.host.lastRound = true;
    t.host.leader = 2;
    t.Start();
    const int standings = t.host.Index(Says(2, SITUATION_GENERIC_I_WON_TOURNAMENT));
    ASSERT_NE(standings, -1);
    EXPECT_LT(standings, t.host.Index("tournament round"));
    EXPECT_EQ(t.host.Lines(Says(2, SITUATION_GENERIC_I_WON_TOURNAMENT)).size(), 1u);
}

// ---------------------------------------------------------------- let it ride

namespace {

struct LetItRide {
    LetItRide() : state(&host), ai(&state), game(&state, &ai) {
        host.blocks[0].assign(20, 0);
        host.blocks[0][0] = host.blocks[0][1] = 1;
        state.Init();
    }
    // A new round (its shuffle), these cards on top of the deck, and on until the round waits.
    void Start(const std::string& cards = "") {
        game.NewRound(0);
        Stack(state.GetDeck(), cards);
        PlayOn(host, game, state);
    }
    RecordingHost host;
    LetItRideState state;
    LetItRideAI ai;
    LetItRideGame game;
};

class LetItRideRound : public tptest::StringsFixture {};

} // namespace

TEST_F(LetItRideRound, NobodyBetsAndANewRoundFollowsWithoutTheClosingPhrase) {
    LetItRide t;
    tptest::ScopedSeed seed(11);
    // Stop after the second opening: the table keeps starting rounds.
    t.game.NewRound(0);
    PlayOn(t.host, t.game, t.state, 5);
    EXPECT_EQ(t.host.Lines("dealer " + std::to_string(PHRASE_BETS_CLOSED)).size(), 0u);
    EXPECT_EQ(t.host.Lines("dealer " + std::to_string(PHRASE_PLACE_BETS)).size(), 2u);
    EXPECT_EQ(t.host.Index("deal"), -1);
}

TEST_F(LetItRideRound, ATournamentRoundNobodyPlaysStillEnds) {
    LetItRide t;
    tptest::ScopedSeed seed(12);
    Human(t.host.players[0], 10);
    t.host.tournament = true;
    t.Start();
    EXPECT_TRUE(t.host.players[0].sitsOut);
    EXPECT_EQ(t.host.Lines("tournament round").size(), 1u);
    EXPECT_EQ(t.host.log.back(), "results dialog");
}

TEST_F(LetItRideRound, ACharacterSaysItPullsBackBeforeItDoes) {
    LetItRide t;
    tptest::ScopedSeed seed(13);
    Computer(t.host.players[1], 19, 3000);
    // Seat 1: 2-7-9 offsuit (pull back), then 4s and Kd come up.
    t.Start("2c 7d 9h 4s Kd");
    const std::string pulls = Says(1, SITUATION_LET_IT_RIDE_TAKE_BACK_BET);
    ASSERT_EQ(t.host.Lines(pulls).size(), 2u);
    // Both came back before the showdown.
    EXPECT_EQ(t.state.nStage, 2);
    EXPECT_FALSE(t.state.GetBet(1, 0)->HasBet(1, 0));
    EXPECT_FALSE(t.state.GetBet(1, 1)->HasBet(1, 0));
    // Only the third bet was lost.
    const Money third = Money{} - t.host.players[1].GetRoundResult();
    EXPECT_EQ(t.host.players[1].GetBankroll() + third, (Money{3000, 0}));
    EXPECT_EQ(t.host.log.back(), "results dialog");
}

TEST_F(LetItRideRound, TheHumanIsCoachedOnceAndTheCommentsOnHimComeFromACharacter) {
    LetItRide t;
    tptest::ScopedSeed seed(14);
    Human(t.host.players[0], 1000);
    Computer(t.host.players[2], 13, 3000);
    t.host.coaching = true;
    // Seat 2 then seat 0: seat 0 holds a pair of tens (ride); the board 5h 5d.
    t.Start("2c 7d 9h Tc Ts 3d 5h 5d");
    // The character bet first; the human's turn waits for chips.
    ASSERT_TRUE(t.state.GetBet(2, 0)->HasBet(2, 0));
    EXPECT_EQ(t.state.nCurrentSeat, 0);
    EXPECT_EQ(t.host.topics, &kLetItRideTutorial1);
    Money ten{10, 0};
    t.state.GetBet(0, 1)->PlaceChip(&ten, 0, true);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(t.state.GetBet(0, k)->GetAmount(0, 0), ten) << k;
    PlayOn(t.host, t.game, t.state);
    ASSERT_EQ(t.host.log.back(), "action dialog");
    EXPECT_EQ(t.host.topics, &kLetItRideTutorial2);
    EXPECT_NE(t.host.tutorialText.find(GetString(STR_LIR_LET_IT_RIDE)), std::string::npos)
        << t.host.tutorialText;
    // Pulling back a pair of tens: the coach stops it once.
    t.state.OnPlayerDecision(0, false);
    EXPECT_EQ(t.host.log.back(), "coach");
    t.state.OnPlayerDecision(0, true);
    PlayOn(t.host, t.game, t.state);
    ASSERT_EQ(t.host.log.back(), "action dialog");
    t.state.OnPlayerDecision(0, true);
    PlayOn(t.host, t.game, t.state);
    // Two pair, tens and fives: 2 to 1 on each of three $10 bets.
    EXPECT_EQ(t.host.players[0].GetRoundResult(), (Money{60, 0}));
    EXPECT_EQ(t.host.players[0].GetBankrollDollars(), 1060);
    // The comment on the human's win is said by the character, with the human's situation.
    EXPECT_NE(t.host.Index(Says(2, SITUATION_GENERIC_GOOD_FOR_YOU)), -1);
}

TEST_F(LetItRideRound, TheResultsDialogOffStartsTheNextRoundAfter200Ticks) {
    LetItRide t;
    tptest::ScopedSeed seed(15);
    t.host.blocks[0][1] = 0;
    Computer(t.host.players[3], 20, 3000);
    t.Start();
    EXPECT_EQ(t.host.Lines("new round"), std::vector<std::string>{"new round 200"});
}

// ---------------------------------------------------------------- Caribbean stud

namespace {

struct Caribbean {
    Caribbean() : state(&host), ai(&state), game(&state, &ai) {
        host.blocks[0].assign(20, 0);
        host.blocks[0][0] = host.blocks[0][1] = 1;
        state.InitializeBets();
    }
    // A new round (its shuffle), these cards on top of the deck, and on until the round waits.
    void Start(const std::string& cards = "") {
        game.NewRound(0);
        Stack(state.GetDeck(), cards);
        PlayOn();
    }
    void Go() {
        host.next = Next::Step;
        PlayOn();
    }
    void PlayOn() {
        for (int i = 0; i < 400 && host.next != Next::Nothing; ++i) {
            const Next n = host.next;
            if (n == Next::NewRound) return;
            host.next = Next::Nothing;
            if (n == Next::Deal) {
                // One card a pass to every seat that bet, then the dealer, five passes.
                host.Log("dealt");
                while (state.CountCards(DEALER_SEAT) < 5)
                    state.AddCard(state.GetNextSeatToDeal(), state.GetDeck()->DealCard());
            }
            game.Step();
            for (int seat = 0; seat < 4; ++seat)
                lowest[seat] = std::min<int64_t>(lowest[seat], host.players[seat].GetBankrollDollars());
        }
    }
    void Ante(int seat, int32_t dollars) {
        Money m{dollars, 0};
        state.GetAnte(seat)->PlaceChip(&m, 0, true);
        host.players[seat].inRound = 1;
    }
    RecordingHost host;
    CaribbeanStudState state;
    CaribbeanStudAI ai;
    CaribbeanStudGame game;
    // Each seat's lowest bankroll after any step.
    int64_t lowest[4] = {INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX};
};

class CaribbeanRound : public tptest::StringsFixture {};

} // namespace

TEST_F(CaribbeanRound, NobodyBetsAndTheDealerAloneIsDealtAndTurnedUp) {
    Caribbean t;
    tptest::ScopedSeed seed(21);
    // No ace-king: the dealer does not qualify.
    t.Start("2c 5d 9h Jc 3s");
    EXPECT_EQ(t.state.CountCards(DEALER_SEAT), 5);
    EXPECT_TRUE(t.state.bHandFaceUp[DEALER_SEAT]);
    const int dealt = t.host.Index("dealt");
    ASSERT_NE(dealt, -1);
    EXPECT_GT(t.host.Index("dealer " + std::to_string(PHRASE_CS_NOT_QUALIFIED)), dealt);
    EXPECT_EQ(t.host.log.back(), "results dialog");
}

TEST_F(CaribbeanRound, ARoyalWithTheSideBetIsCalledFirstAndTheHumanIsPaidWithTheDollarBooked) {
    Caribbean t;
    tptest::ScopedSeed seed(22);
    Computer(t.host.players[2], 14, 5000);
    Human(t.host.players[0], 1000);
    // One card a pass to seats 2 and 0, then the dealer: seat 2 a royal flush,
    // seat 0 two nines, the dealer ace-king (qualifies) with the 3h up.
    t.Start("As 9c Ah Ks 9d Kd Qs 4h 7c Js 6c 5s Ts 2d 3h");
    ASSERT_EQ(t.host.log.back(), "betting dialog");
    const int64_t ante2 = t.state.GetAnte(2)->GetAmount(2, 0).dollars;
    ASSERT_GE(ante2, 5);
    // Both side bets down; the human antes $10 with a dollar for the jackpot.
    if (!t.state.HasJackpotBet(2)) t.state.PlaceJackpotBet(2);
    t.state.PlaceJackpotBet(0);
    t.Ante(0, 10);
    t.Go();
    ASSERT_EQ(t.host.log.back(), "action dialog");
    EXPECT_TRUE(t.state.bHandFaceUp[0]);
    // The character's decision took two steps: a pause, then the raise and its comment.
    const int pause = t.host.Index("pause", t.host.Index("dealt"));
    ASSERT_NE(pause, -1);
    EXPECT_EQ(t.host.log[size_t(pause) + 1], "step");
    EXPECT_EQ(t.host.log[size_t(pause) + 2], Says(2, SITUATION_CARRIBEAN_STUD_I_CALL));
    t.state.Decide(0, false);
    EXPECT_EQ(t.host.log[t.host.log.size() - 2], "action dialog closed");
    t.PlayOn();
    // Nines beat ace-king: $10 on the ante and $20 on the raise, the side dollar lost.
    EXPECT_EQ(t.host.players[0].GetBankrollDollars(), 1000 + 10 + 20 - 1);
    EXPECT_EQ(t.host.players[0].GetRoundResult(), (Money{29, 0}));
    // The royal: the ante even money, the raise 100 to 1, the jackpot $200,000 for the dollar.
    EXPECT_EQ(t.host.players[2].GetRoundResult().dollars, ante2 + 200 * ante2 + 200000 - 1);
    EXPECT_EQ(t.host.players[2].GetBankrollDollars(), 5000 + ante2 + 200 * ante2 + 200000 - 1);
    const int call = t.host.Index("dealer " + std::to_string(PHRASE_CS_ROYAL_JACKPOT));
    const int cheer = t.host.Index(Says(2, SITUATION_CARRIBEAN_STUD_I_GOT_HUGE_JACKPOT));
    ASSERT_NE(call, -1);
    EXPECT_GT(cheer, call);
    EXPECT_EQ(t.host.Lines("dealer " + std::to_string(PHRASE_CS_ROYAL_JACKPOT)).size(), 1u);
    EXPECT_EQ(t.host.log.back(), "results dialog");
}

TEST_F(CaribbeanRound, TheHumanFoldingAPairIsCoachedOnceWithTheAdviceInStepOne) {
    Caribbean t;
    tptest::ScopedSeed seed(23);
    Human(t.host.players[0], 1000);
    t.host.coaching = true;
    // Seat 0 two kings; the dealer's up card the 8d.
    t.Start("Kh 2c Kc 3c 5d 4c 7s 6c 9h 8d");
    ASSERT_EQ(t.host.log.back(), "betting dialog");
    EXPECT_EQ(t.host.topics, &kCaribbeanStudTutorial1);
    t.Ante(0, 10);
    t.Go();
    ASSERT_EQ(t.host.log.back(), "action dialog");
    EXPECT_EQ(t.host.topics, &kCaribbeanStudTutorial2);
    EXPECT_EQ(t.host.tutorialStep, 1);
    EXPECT_EQ(t.host.tutorialTitle, STR_ADVICE_TITLE);
    EXPECT_NE(t.host.tutorialText.find(GetString(STR_ADVICE_RAISE)), std::string::npos)
        << t.host.tutorialText;
    t.state.Decide(0, true);
    EXPECT_EQ(t.host.log.back(), "coach");
    EXPECT_FALSE(t.state.bDecided[0]);
    t.state.Decide(0, true);
    EXPECT_TRUE(t.state.bDecided[0]);
    t.PlayOn();
    EXPECT_EQ(t.host.players[0].GetBankrollDollars(), 990);
    EXPECT_EQ(t.state.nAnteResult[0], CARIBBEAN_ANTE_RESULT_FOLDED);
}

// A character's jackpot dollar goes down only while the bankroll still
// covers the raise. With $15 at a $5 table it antes $5 and must keep $10 for
// raising its aces, so the dollar never comes; from $16 it may, and leaves
// exactly the $10. The dealer does not qualify: the ante wins $5, the raise
// pushes, and the dollar, when down, is lost.
TEST_F(CaribbeanRound, ACharactersJackpotDollarLeavesItsRaiseCovered) {
    struct Case {
        int32_t bank;
        bool dollarMayCome;
    } cases[] = {{15, false}, {16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        bool dollarCame = false;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            Caribbean t;
            tptest::ScopedSeed random(seed);
            Computer(t.host.players[2], 14, c.bank);
            t.Start("Ah 2c Ad 3c 7s 4d 8s 5h 9c Jd");
            ASSERT_EQ(t.state.nRaiseResult[2], CARIBBEAN_RAISE_RETURNED) << seed;
            ASSERT_EQ(t.state.GetRaise(2)->GetAmount(2, 0), (Money{10, 0})) << seed;
            EXPECT_GE(t.lowest[2], 0) << seed;
            const int32_t result = t.host.players[2].GetRoundResult().dollars;
            EXPECT_TRUE(result == 5 || (c.dollarMayCome && result == 4)) << seed << ": " << result;
            EXPECT_EQ(t.host.players[2].GetBankrollDollars(), c.bank + result) << seed;
            dollarCame = dollarCame || result == 4;
        }
        EXPECT_EQ(dollarCame, c.dollarMayCome);
    }
}

TEST_F(CaribbeanRound, TheResultsDialogOffStartsTheNextRoundAfter200Ticks) {
    Caribbean t;
    tptest::ScopedSeed seed(24);
    t.host.blocks[0][1] = 0;
    t.Start();
    EXPECT_EQ(t.host.Lines("new round"), std::vector<std::string>{"new round 200"});
}

// ---------------------------------------------------------------- pai gow

namespace {

struct PaiGow {
    PaiGow() : state(&host), game(&state, state.GetAI()) {
        host.blocks[0].assign(24, 0);
        host.blocks[0][0] = host.blocks[0][1] = host.blocks[0][2] = host.blocks[0][3] = 1;
        state.InitializeBets();
    }
    void Start() {
        game.NewRound(0);
        PlayOn();
    }
    void Go() {
        host.next = Next::Step;
        PlayOn();
    }
    void PlayOn() {
        for (int i = 0; i < 400 && host.next != Next::Nothing; ++i) {
            const Next n = host.next;
            if (n == Next::NewRound) return;
            host.next = Next::Nothing;
            if (n == Next::Deal) {
                // Seven cards to each of the five hands, then sorted as the table shows them.
                host.Log("dealt");
                for (int seat; (seat = state.GetNextSeatToDeal()) != -1;)
                    for (int k = 0; k < 7; ++k)
                        state.AddCard(seat, state.GetDeck()->DealCard());
                for (int seat = 0; seat < 5; ++seat)
                    state.SortHand(seat);
            }
            game.Step();
        }
    }
    RecordingHost host;
    PaiGowState state;
    PaiGowGame game;
};

class PaiGowRound : public tptest::StringsFixture {};

} // namespace

TEST_F(PaiGowRound, ACharacterBetsSetsItsHandsAndIsSettledAgainstTheDealersBank) {
    PaiGow t;
    tptest::ScopedSeed seed(31);
    Computer(t.host.players[1], 15, 3000);
    t.Start();
    EXPECT_EQ(t.state.bankerSeat, -1);
    EXPECT_NE(t.host.Index("dealt"), -1);
    for (int seat = 0; seat < 5; ++seat)
        EXPECT_EQ(t.state.CountCards(seat), 7) << seat;
    // The character thought before it bet, and its hands were set the house way.
    EXPECT_TRUE(t.state.handSet[1]);
    EXPECT_TRUE(t.state.handSet[DEALER_SEAT]);
    EXPECT_TRUE(t.state.IsHouseWaySplit(1));
    CasinoPlayer& p = t.host.players[1];
    EXPECT_EQ(p.GetBankroll() - (Money{3000, 0}), p.GetRoundResult());
    EXPECT_EQ(t.host.log.back(), "results dialog");
}

// The bank's turn comes to seat 0 and its token goes there whatever happens:
// a human who may bank is asked, one who may not is told why, and the
// dealer banks for a character without a word.
TEST_F(PaiGowRound, WhenTheBankComesRoundThePlayerIsAskedOrToldWhyNot) {
    struct Case {
        const char* what;
        bool human;
        int32_t bank;
        bool twice, asked;
        int32_t told, required;
    };
    // Rotation on at a $500 maximum: seat 0 against the characters of seats 1
    // and 2 needs 500 x (1 + 2) = $1,500.
    const Case cases[] = {
        {"can bank", true, 1500, false, true, 0, 0},
        {"short", true, 1499, false, false, STR_PG_BANK_PASSES, 1500},
        {"two seats", true, 5000, true, false, STR_PG_BANK_PASSES_TWICE, 0},
        {"a character", false, 5000, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        PaiGow t;
        tptest::ScopedSeed seed(33);
        t.host.blocks[0][4] = 1;
        if (c.human)
            Human(t.host.players[0], c.bank);
        else
            Computer(t.host.players[0], 15, c.bank);
        Computer(t.host.players[1], 16, 3000);
        Computer(t.host.players[2], 17, 3000);
        if (c.twice) Human(t.host.players[3], 3000);
        t.state.bankerRotation = 1; // the next place of 3, 1, 0, 2, 4 is seat 0's
        t.game.NewRound(0);
        t.game.Step();
        EXPECT_EQ(t.state.GetBankerCandidate(), 0) << c.what;
        EXPECT_EQ(t.state.bankerSeat, DEALER_SEAT) << c.what;
        EXPECT_EQ(t.host.Lines("asked").size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            EXPECT_NE(t.host.Index("asked " + std::to_string(STR_PG_BANK_OFFER)), -1) << c.what;
        }
        if (c.told == 0) {
            EXPECT_TRUE(t.host.messages.empty()) << c.what;
        } else {
            ASSERT_EQ(t.host.messages.size(), 1u) << c.what;
            EXPECT_EQ(t.host.messages[0].text, c.told) << c.what;
            EXPECT_EQ(t.host.messages[0].caption, STR_PG_BANK_CAPTION) << c.what;
            EXPECT_EQ(t.host.messages[0].argument, c.required) << c.what;
        }
    }
}

TEST_F(PaiGowRound, AFoulSplitIsRefusedAndTheSameSeatChoosesAgain) {
    PaiGow t;
    tptest::ScopedSeed seed(32);
    Human(t.host.players[0], 1000);
    t.Start();
    // The human's first chip is the whole bet; nothing goes on until it is down.
    ASSERT_EQ(t.state.GetNextSeatToBet(), 0);
    EXPECT_EQ(t.host.topics, nullptr);
    Money ten{10, 0};
    t.state.GetBet(0)->PlaceChip(&ten, 0, true);
    t.host.players[0].inRound = 1;
    t.Go();
    ASSERT_EQ(t.state.GetNextSeatToSetHand(), 0);
    EXPECT_TRUE(t.state.handShown[0]);
    // Two aces low over a king-high five is foul.
    const std::vector<CardValue> seven = tptest::Cards("3c 5d 9h Qs Kc Ah Ad");
    for (int i = 0; i < 7; ++i)
        t.state.SetCard(0, i, seven[size_t(i)]);
    t.state.AddLowCard(0, tptest::Card("Ah"));
    t.state.AddLowCard(0, tptest::Card("Ad"));
    EXPECT_EQ(t.game.ConfirmSplit(0), PaiGowSplit::Foul);
    ASSERT_FALSE(t.host.messages.empty());
    EXPECT_EQ(t.host.messages.back().text, STR_PG_FOUL_SPLIT);
    EXPECT_FALSE(t.state.handSet[0]);
    EXPECT_EQ(t.state.GetNextSeatToSetHand(), 0);
    // King-queen low under the aces is fine.
    t.state.AddLowCard(0, tptest::Card("Kc"));
    t.state.AddLowCard(0, tptest::Card("Qs"));
    EXPECT_EQ(t.game.ConfirmSplit(0), PaiGowSplit::Taken);
    EXPECT_TRUE(t.state.handSet[0]);
    t.Go();
    EXPECT_EQ(t.host.players[0].GetBankroll() - (Money{990, 0}), t.host.players[0].GetRoundResult() + ten);
    EXPECT_EQ(t.host.log.back(), "results dialog");
}
