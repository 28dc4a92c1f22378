// The round as the table plays it, headless: a host that logs what the round
// asks of the room, deals at once and answers the human's dialogs from a
// script. Shoes are stacked, so every figure below is worked out by hand from
// the cards (seats are served 2, 0, 1, 3; the dealer's hole card comes first).
#include "games/blackjack/BlackjackGame.h"
#include "tests/games/blackjack/BlackjackTestTable.h"

#include <algorithm>
#include <deque>

namespace {

struct GameTable;

// The room's side of the round: cues, scripts done at once, the dialogs answered by the test.
struct LogHost : BlackjackGameHost {
    BlackjackGame* game = nullptr;
    bool cued = false;
    int32_t newRoundAfter = -1;
    bool resultsShown = false;
    std::vector<BlackjackAnnouncement> said;
    std::vector<int> actionDialogs; // seat * 10 + current hand
    std::vector<int> insuranceDialogs;
    std::vector<int> outOfMoney;
    std::vector<int> cardsAtActionDialog;
    int coachStarts = 0;
    bool coaching = false;
    int shuffles = 0;
    BlackjackState* state = nullptr;

    void CueRound(int32_t) override { cued = true; }
    void CueNewRound(int32_t ticks) override { newRoundAfter = ticks; }
    void StartDealScript() override {
        for (int target = game->GetNextDealTarget(); target != -1; target = game->GetNextDealTarget())
            game->DealCard(target);
        cued = true;
    }
    void StartHitScript() override {
        if (game->PrepareHit()) Log(BlackjackAnnouncement::DEALER_GROUP, BJ_PHRASE_DOUBLE_DOWN);
        game->DealCard(game->GetHitTarget());
        switch (game->FinishHit()) {
        case BlackjackHitEnd::CallTotal:
            game->Announce(nullptr);
            return;
        case BlackjackHitEnd::DealerBusts:
            Log(BlackjackAnnouncement::DEALER_GROUP, BJ_PHRASE_DEALER_BUSTS);
            break;
        case BlackjackHitEnd::PlayerBusts:
            Log(BlackjackAnnouncement::DEALER_GROUP, BJ_PHRASE_PLAYER_BUSTS);
            break;
        case BlackjackHitEnd::Done:
            break;
        }
        cued = true;
    }
    void PlayShuffle() override {
        ++shuffles;
        cued = true;
    }
    void Say(const BlackjackAnnouncement& what, zelScript*) override {
        said.push_back(what);
        cued = true;
    }
    void ShowActionDialog(int seat) override {
        actionDialogs.push_back(seat * 10 + state->GetCurrentHand(seat));
        cardsAtActionDialog.push_back(state->GetNumCardsPlayerHasInHand(seat));
    }
    void ShowInsuranceDialog(int seat) override { insuranceDialogs.push_back(seat); }
    void ShowOutOfMoneyDialog(int seat) override { outOfMoney.push_back(seat); }
    void ShowResultsDialog() override { resultsShown = true; }
    bool IsCoachingOn() override { return coaching; }
    void StartCoach(int) override { ++coachStarts; }

    void Log(BlackjackAnnouncement::Kind kind, int32_t phrase) {
        BlackjackAnnouncement a;
        a.kind = kind;
        a.phrase = phrase;
        said.push_back(a);
    }
    // The dealer's phrases and groups, in the order said.
    std::vector<int32_t> DealerLines() const {
        std::vector<int32_t> out;
        for (const auto& a : said)
            if (a.kind == BlackjackAnnouncement::DEALER_GROUP ||
                a.kind == BlackjackAnnouncement::DEALER_PHRASE)
                out.push_back(a.phrase);
        return out;
    }
    std::vector<std::pair<int, int32_t>> Comments() const {
        std::vector<std::pair<int, int32_t>> out;
        for (const auto& a : said)
            if (a.kind == BlackjackAnnouncement::CHARACTER)
                out.push_back({a.request.iSeat, a.request.iSituation});
        return out;
    }
};

// The casino's bet-placed call reaches the round, as the room's hook does.
struct GameTable : BlackjackTestTable {
    BlackjackGame* game = nullptr;
    void OnBetPlaced() override {
        if (game) game->OnBetPlaced();
    }
};

struct BlackjackGameTest : ::testing::Test {
    Random random{26};
    ScopedRandomSource source{&random};
    GameTable table;
    BlackjackState state{&table};
    BlackjackAI ai{&state};
    LogHost host;
    BlackjackGame game{&state, &ai, &host};
    // The human's scripted answers: bets by seat, actions, insurance.
    int32_t humanBet[BJ_SEATS] = {};
    std::deque<int> actions;
    std::deque<bool> insurance;

    void SetUp() override {
        state.InitTable();
        table.game = &game;
        host.game = &game;
        host.state = &state;
    }
    void Stack(const std::vector<int>& ranks) {
        LogicalDeck* shoe = state.GetShoe();
        int at = shoe->GetTopCard();
        for (int rank : ranks)
            shoe->SetCard(at--, Card(rank));
    }
    // Steps the round until it ends (or waits for an answer the script does not have).
    void Play(int maxSteps = 500) {
        game.StartRound(0);
        for (int i = 0; i < maxSteps; ++i) {
            if (host.resultsShown || host.newRoundAfter >= 0) return;
            if (host.cued) {
                host.cued = false;
                game.ContinueRound();
                continue;
            }
            const int seat = state.GetCurrentSeat();
            CasinoPlayer* p = state.GetSeatPlayer(seat);
            if (!p || !p->IsHuman()) return;
            if (!p->inRound && humanBet[seat] > 0) {
                const Money chip{humanBet[seat], 0};
                state.GetBet(seat)->PlaceChip(&chip, 0, true);
                continue;
            }
            if (host.insuranceDialogs.size() > answeredInsurance && !insurance.empty()) {
                ++answeredInsurance;
                const bool take = insurance.front();
                insurance.pop_front();
                game.SetInsurance(seat, take);
                continue;
            }
            if (host.actionDialogs.size() > answeredActions && !actions.empty()) {
                ++answeredActions;
                const int a = actions.front();
                actions.pop_front();
                game.DoPlayerAction(seat, a, true);
                continue;
            }
            return;
        }
        FAIL() << "the round did not end";
    }
    size_t answeredInsurance = 0, answeredActions = 0;
    int64_t Dollars(int seat) { return table.players[seat].GetBankroll().ToCents() / 100; }
};

// A human alone at seat 0 with $100 betting $10; the dealer's cards (hole, up).
struct HumanAlone : BlackjackGameTest {
    void SetUp() override {
        BlackjackGameTest::SetUp();
        table.Seat(0, 0, 100);
        humanBet[0] = 10;
    }
};

TEST_F(BlackjackGameTest, NobodyBetsTheTableClearsAndOpensAgainAfterAPause) {
    table.tournament = true;
    table.Seat(0, 0, 2); // below the $5 minimum, sat out in a tournament
    game.StartRound(0);
    for (int i = 0; i < 20 && host.newRoundAfter < 0; ++i) {
        ASSERT_TRUE(host.cued);
        host.cued = false;
        game.ContinueRound();
    }
    EXPECT_EQ(host.newRoundAfter, 200);
    EXPECT_EQ(host.DealerLines(), std::vector<int32_t>{BJ_PHRASE_OPEN_ROUND});
    EXPECT_TRUE(state.IsTableEmpty());
    // The next round opens with the phrase again.
    host.newRoundAfter = -1;
    table.players[0].sitsOut = 0;
    game.StartRound(0);
    host.cued = false;
    game.ContinueRound();
    game.ContinueRound();
    EXPECT_EQ(host.DealerLines().size(), 2u);
}

TEST_F(BlackjackGameTest, AceUpOverATenInsuranceInServiceOrderThenNobodyActs) {
    table.Seat(0, 0, 100).SetName("Ann");
    table.Seat(1, 0, 100).SetName("Bob");
    humanBet[0] = humanBet[1] = 10;
    // Seat 0: 10 7; seat 1: 9 8; dealer: ten in the hole, ace up.
    Stack({10, 9, 13, 7, 8, 1});
    insurance = {true, false};
    Play();
    EXPECT_EQ(host.insuranceDialogs, (std::vector<int>{0, 1}));
    EXPECT_TRUE(host.actionDialogs.empty());
    // Seat 0: -10 on the hand, +10 on the $5 insurance at 2 to 1; seat 1: -10.
    EXPECT_EQ(Dollars(0), 100);
    EXPECT_EQ(Dollars(1), 90);
    EXPECT_EQ(host.DealerLines(), (std::vector<int32_t>{BJ_PHRASE_OPEN_ROUND, BJ_PHRASE_ASK_INSURANCE,
                                                        BJ_PHRASE_DEALER_BLACKJACK}));
    EXPECT_TRUE(host.resultsShown);
}

TEST_F(HumanAlone, ATenUpOverAnAceIsTurnedAtOnceWithoutInsurance) {
    Stack({10, 1, 9, 10});
    Play();
    EXPECT_TRUE(host.insuranceDialogs.empty());
    EXPECT_TRUE(host.actionDialogs.empty());
    EXPECT_EQ(Dollars(0), 90);
    EXPECT_EQ(host.DealerLines(), (std::vector<int32_t>{BJ_PHRASE_OPEN_ROUND, BJ_PHRASE_DEALER_BLACKJACK}));
}

TEST_F(HumanAlone, InsuranceIsLostBeforeTheFirstChoice) {
    // 10 6 against a nine in the hole and an ace up.
    Stack({10, 9, 6, 1});
    insurance = {true};
    actions = {BJ_STAND};
    Play();
    ASSERT_EQ(host.actionDialogs.size(), 1u);
    // 100 - 10 - 5 insurance; the dealer's soft 20 beats 16.
    EXPECT_EQ(Dollars(0), 85);
    EXPECT_EQ(state.GetBet(0)->GetAmount(0, 1).ToCents(), 0);
}

TEST_F(HumanAlone, TheCoachRefusesAChoiceAgainstTheAdviceOnce) {
    host.coaching = true;
    // 10 2 against 7 in the hole and a ten up: the advice is a hit; the player stands twice.
    Stack({10, 7, 2, 10});
    actions = {BJ_STAND, BJ_STAND};
    Play();
    EXPECT_EQ(host.coachStarts, 1);
    EXPECT_EQ(host.actionDialogs, (std::vector<int>{0, 0}));
    EXPECT_EQ(state.GetNumCardsPlayerHasInHand(0, 0), 2); // stood on 12
    EXPECT_EQ(Dollars(0), 90);
}

TEST_F(HumanAlone, SplitEightsPlayTheNewHandFirstAndDealItsSecondCard) {
    // 8 8 against 10 in the hole and a six up; after the split hand 1 gets a 3,
    // hand 0 a ten; the dealer draws a ten to 26.
    Stack({8, 10, 8, 6, 3, 10, 10});
    actions = {BJ_SPLIT, BJ_STAND, BJ_STAND};
    Play();
    // The split choice on hand 0, then hand 1 with its two cards, then hand 0.
    EXPECT_EQ(host.actionDialogs, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(host.cardsAtActionDialog, (std::vector<int>{2, 2, 2}));
    // Two $10 hands won at even money.
    EXPECT_EQ(Dollars(0), 120);
}

TEST_F(HumanAlone, SplitAcesTakeOneCardEachWithoutAChoice) {
    Stack({1, 10, 1, 6, 9, 13, 10});
    actions = {BJ_SPLIT};
    Play();
    EXPECT_EQ(host.actionDialogs.size(), 1u);
    EXPECT_EQ(state.GetHandTotal(0, 1), 20);
    EXPECT_EQ(state.GetHandTotal(0, 0), 21);
    // 21 on a split ace pays even money, as does 20; the dealer busts at 26.
    EXPECT_EQ(Dollars(0), 120);
}

TEST_F(HumanAlone, ABustedHandLeavesTheDealerStanding) {
    // 10 6 hits a king; the dealer's 15 does not draw.
    Stack({10, 10, 6, 5, 13});
    actions = {BJ_HIT};
    Play();
    EXPECT_EQ(state.GetNumCardsOnTable(BJ_DEALER), 2);
    EXPECT_EQ(Dollars(0), 90);
    auto lines = host.DealerLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), BJ_PHRASE_PLAYER_BUSTS), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), BJ_PHRASE_DEALER_BUSTS), lines.end());
}

TEST_F(HumanAlone, TheDealerCallsHisTotalBeforeEachCardAndWhenHeStands) {
    struct Case {
        int draws[2];
        std::vector<int32_t> totals; // after the opening phrase, before the settlement
        int64_t dollars;
    };
    // Hole 10, up 6; the player stands on 20.
    const Case cases[] = {
        // 16, draws a five: 21 called before the settlement; 21 beats 20.
        {{5, 9}, {BJ_PHRASE_TOTAL_HARD + 16, BJ_PHRASE_TOTAL_HARD + 21}, 90},
        // 16, draws a king and busts: no final total, his bust phrase.
        {{13, 9}, {BJ_PHRASE_TOTAL_HARD + 16, BJ_PHRASE_DEALER_BUSTS}, 110},
        // 16, an ace (17 hard) stands.
        {{1, 9}, {BJ_PHRASE_TOTAL_HARD + 16, BJ_PHRASE_TOTAL_HARD + 17}, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws[0]);
        state.ClearTable();
        host = LogHost{};
        host.game = &game;
        host.state = &state;
        answeredActions = answeredInsurance = 0;
        table.players[0].SetBankroll(Money{100, 0});
        Stack({10, 10, 13, 6, c.draws[0], c.draws[1]});
        actions = {BJ_STAND};
        Play();
        std::vector<int32_t> lines = host.DealerLines();
        ASSERT_GE(lines.size(), c.totals.size() + 1);
        EXPECT_EQ(std::vector<int32_t>(lines.begin() + 1, lines.begin() + 1 + int(c.totals.size())),
                  c.totals);
        EXPECT_EQ(Dollars(0), c.dollars);
    }
}

TEST_F(HumanAlone, ASoftTotalIsCalledByItsHardTotal) {
    // The player hits 10 2 to 15 (hard: 51997 + 15); the dealer shows 6 over an ace:
    // soft 17 called as 52017 + 7, he stands on soft 17.
    Stack({10, 1, 2, 6, 3});
    actions = {BJ_HIT, BJ_STAND};
    Play();
    std::vector<int32_t> lines = host.DealerLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), BJ_PHRASE_TOTAL_HARD + 15), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), BJ_PHRASE_TOTAL_SOFT + 7), lines.end());
    EXPECT_EQ(Dollars(0), 90);
}

TEST_F(HumanAlone, OneDeckCallsOnlyTheDealersTotalsAndTalkOffSilencesHim) {
    BlackjackSettings(table.block).SetByte(BJ_DECK_COUNT_INDEX, 0);
    state.UpdateShoeForDeckSetting();
    Stack({10, 10, 2, 6, 3, 5});
    actions = {BJ_HIT, BJ_STAND};
    Play();
    std::vector<int32_t> lines = host.DealerLines();
    EXPECT_EQ(std::find(lines.begin(), lines.end(), BJ_PHRASE_TOTAL_HARD + 15), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), BJ_PHRASE_TOTAL_HARD + 16), lines.end());
    EXPECT_EQ(Dollars(0), 90); // 15 against 21

    state.ClearTable();
    host = LogHost{};
    host.game = &game;
    host.state = &state;
    answeredActions = answeredInsurance = 0;
    BlackjackSettings(table.block).SetByte(BJ_DEALER_TALKS, 0);
    Stack({10, 10, 2, 6, 3, 5});
    actions = {BJ_HIT, BJ_STAND};
    Play();
    EXPECT_TRUE(host.DealerLines().empty());
    for (const auto& a : host.said)
        EXPECT_EQ(a.kind, BlackjackAnnouncement::SILENCE);
    EXPECT_EQ(Dollars(0), 80);
}

TEST_F(BlackjackGameTest, AHumansBustDrawsAComputerCharactersComment) {
    table.Seat(0, 0, 100);
    table.Seat(2, 5, 500);
    humanBet[0] = 10;
    // Seat 2 is served first: 10 9; seat 0: 10 6, hits a king; dealer 10 in the hole, 8 up.
    Stack({10, 10, 10, 9, 6, 8, 13});
    actions = {BJ_HIT};
    Play();
    auto comments = host.Comments();
    bool bust = false;
    for (auto [seat, situation] : comments) {
        EXPECT_NE(seat, 0) << situation;
        if (situation == SITUATION_GENERIC_BAD_FOR_YOU) bust = seat == 2;
    }
    EXPECT_TRUE(bust);
    // Seat 2 stood on 19 and said so.
    EXPECT_NE(std::find(comments.begin(), comments.end(),
                        std::pair<int, int32_t>{2, SITUATION_BLACKJACK_I_STAND_SEVENTEEN_TO_NINETEEN}),
              comments.end());
}

TEST_F(BlackjackGameTest, TheSamePersonAtTwoSeatsIsOfferedOneOutOfMoneyDialog) {
    table.Seat(0, 0, 2).SetName("Ann");
    table.Seat(1, 0, 2).SetName("Ann");
    game.StartRound(0);
    for (int i = 0; i < 10 && host.cued; ++i) {
        host.cued = false;
        game.ContinueRound();
    }
    EXPECT_EQ(host.outOfMoney, std::vector<int>{0});
    // The dialog closed without a loan: seat 0 sits out, seat 1 goes quietly.
    table.players[0].sitsOut = 1;
    game.ContinueRound();
    for (int i = 0; i < 10 && host.cued && host.newRoundAfter < 0; ++i) {
        host.cued = false;
        game.ContinueRound();
    }
    EXPECT_EQ(host.outOfMoney, std::vector<int>{0});
    EXPECT_EQ(table.players[1].sitsOut, 1);
}

// Four computer characters, one stacked shoe: the table's round ends with the
// bankrolls of the round driver that the simulator plays.
TEST(BlackjackGameAgainstTheDriver, FourComputerSeatsEndWithTheDriversBankrolls) {
    const std::vector<int> shoe = {10, 8,  8, 1,  6, 9, 5, 3, 13, 7, 2, 11,
                                   4,  10, 6, 12, 9, 5, 1, 3, 10, 2, 7, 8};
    auto seatUp = [&](BlackjackTestTable& t) {
        const int characters[BJ_SEATS] = {3, 7, 12, 18};
        for (int seat = 0; seat < BJ_SEATS; ++seat)
            t.Seat(seat, characters[seat], 400 + 100 * seat);
    };
    auto stack = [&](BlackjackState& s) {
        int at = s.GetShoe()->GetTopCard();
        for (int rank : shoe)
            s.GetShoe()->SetCard(at--, Card(rank));
    };
    int64_t driver[BJ_SEATS] = {};
    {
        Random r{7};
        ScopedRandomSource src{&r};
        BlackjackTestTable t;
        seatUp(t);
        BlackjackState s{&t};
        BlackjackAI a{&s};
        s.InitTable();
        stack(s);
        BlackjackRound round{&s, &a};
        ASSERT_TRUE(round.PlayRound());
        for (int seat = 0; seat < BJ_SEATS; ++seat)
            driver[seat] = t.players[seat].GetBankroll().ToCents();
    }
    Random r{7};
    ScopedRandomSource src{&r};
    GameTable t;
    seatUp(t);
    BlackjackState s{&t};
    BlackjackAI a{&s};
    LogHost h;
    BlackjackGame g{&s, &a, &h};
    h.game = &g;
    h.state = &s;
    s.InitTable();
    stack(s);
    g.StartRound(0);
    for (int i = 0; i < 1000 && h.cued; ++i) {
        h.cued = false;
        g.ContinueRound();
    }
    ASSERT_EQ(h.newRoundAfter, 200); // a table of computers goes on by itself
    bool changed = false;
    for (int seat = 0; seat < BJ_SEATS; ++seat) {
        EXPECT_EQ(t.players[seat].GetBankroll().ToCents(), driver[seat]) << seat;
        changed |= driver[seat] != (400 + 100 * seat) * 100;
    }
    EXPECT_TRUE(changed);
}

} // namespace
