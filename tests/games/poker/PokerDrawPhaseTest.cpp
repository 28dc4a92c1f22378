// The draw of five-card draw and lowball: from the dealer's left round to
// the dealer, every player still in throws away cards (the human in the
// discard dialog, at most three; a computer by its strategy) and is dealt as
// many new ones, with the remarks on standing pat and drawing one.
#include "data/DataIds.h"
#include "shell/SpeechSituations.h"
#include "tests/games/poker/PokerScriptBench.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace pokertest;

namespace {

constexpr int kCasinoPlayerOfSeat[8] = {1, 2, 3, 4, 5, 0, 6, 7};

std::vector<int32_t> Situations(RecordingCasino& casino, int seat = -1) {
    std::vector<int32_t> out;
    for (const SituationRequest& r : casino.requests)
        if (seat < 0 || r.iSeat == kCasinoPlayerOfSeat[seat]) out.push_back(r.iSituation);
    return out;
}

std::vector<int> Numbers(zelList* list) {
    std::vector<int> v;
    for (int i = 0; i < list->Size(); ++i)
        v.push_back(static_cast<Card*>(list->At(i))->GetNumber());
    return v;
}

} // namespace

// The draw begins: every seat's action hidden and its count -1, the big bet
// from now on, and the first seat still in after the dealer.
TEST(PokerDrawPhase, TheDrawStartsLeftOfTheDealer) {
    ScriptBench<PokerDrawPlayScript> b(5);
    PokerDrawHandVariables& v = b.game->drawHand;
    b.DealIn({1, 3, 4, 6}, v);
    b.Seat(4)->SetPlayerStatus(PokerPlayer::FOLDED);
    b.Seat(4)->nCardsDrawn = 2;
    b.Seat(6)->SetPlayerStatus(PokerPlayer::ALLIN);
    b.Seat(1)->SetActionText(5, 0);
    b.game->SetDealer(3);
    EXPECT_EQ(b.Run(14), 15);
    EXPECT_TRUE(v.bAfterDraw);
    EXPECT_EQ(b.game->GetCurrentPlayer(), 6); // seat 4 folded: skipped; all-in seat 6 draws
    EXPECT_EQ(v.pDrawPlayer, b.Seat(6));
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(b.Seat(s)->nCardsDrawn, -1) << s;
    EXPECT_FALSE(b.Balloon(1).bShown);
}

// A computer's discards leave from position 4 down, any number up to five;
// its remark: one card 1193, standing pat 1191, but not in lowball and not
// as the dealer, and nothing for other draws. Standing pat shows its balloon
// and deals nothing; each card drawn is dealt one at a time.
TEST(PokerDrawPhase, AComputerDrawsAndRemarks) {
    struct Case {
        int variant;
        std::vector<bool> discard; // positions 0-4
        bool bDealer;
        std::vector<int32_t> said;
    } cases[] = {
        {5, {false, false, false, false, false}, false, {SITUATION_POKER_I_STAND_PAT}},
        {5, {true, false, false, false, false}, false, {SITUATION_POKER_I_TAKE_ONE}},
        {5, {true, false, false, false, false}, true, {}},
        {6, {true, false, false, false, false}, false, {}},
        {5, {true, true, false, false, false}, false, {}},
        {5, {true, true, true, true, true}, false, {}},
    };
    for (const Case& c : cases) {
        ScriptBench<PokerDrawPlayScript> b(c.variant);
        PokerDrawHandVariables& v = b.game->drawHand;
        b.DealIn({2, 4}, v);
        b.Give(2, {"As", "Kd", "7c", "3h", "2s"});
        b.game->SetDealer(c.bDealer ? 2 : 4);
        b.game->SetCurrentPlayer(2);
        int drawn = 0;
        for (int i = 0; i < 5; ++i)
            drawn += v.bDiscard[i] = c.discard[size_t(i)];
        b.Seat(2)->nCardsDrawn = drawn;
        EXPECT_EQ(b.Run(17), 18);
        EXPECT_EQ(b.Ticks(), 0);
        EXPECT_EQ(Situations(b.casino, 2), c.said) << c.variant << " " << drawn;
        // The discards go, the kept cards keep their order.
        const std::vector<int> before = Numbers(b.Seat(2)->GetHand());
        EXPECT_EQ(b.Run(18), 20);
        EXPECT_EQ(b.Ticks(), 4);
        std::vector<int> kept;
        for (int pos = 0; pos < 5; ++pos)
            if (!c.discard[size_t(pos)]) kept.push_back(before[size_t(pos)]);
        EXPECT_EQ(Numbers(b.Seat(2)->GetHand()), kept);
        EXPECT_EQ(b.game->GetDiscardPile()->Size(), drawn);
        // The replacements, one a state; standing pat waits 4 ticks.
        v.nCardsReplaced = 0;
        int32_t next = 20, states = 0;
        while (next == 20 && states < 10) {
            next = b.Run(20);
            ++states;
        }
        EXPECT_EQ(next, 21);
        EXPECT_EQ(states, std::max(drawn, 1));
        EXPECT_EQ(b.Balloon(2).message,
                  drawn == 0 ? STR_POKER_ACTION_STANDS_PAT : STR_POKER_ACTION_DRAWS_1 + drawn - 1);
        if (drawn == 0) {
            EXPECT_EQ(b.Ticks(), 4);
        }
        EXPECT_EQ(b.Seat(2)->GetHand()->Size(), 5);
    }
}

// The human's discards come from the dialog: at most three however many
// buttons show marked, the buttons from the left being positions 4 down to 0.
// The dialog opens with the limit 3 and the strategy's choice as its hint.
TEST(PokerDrawPhase, TheHumanDiscardsAtMostThreeInTheDialog) {
    ScriptBench<PokerDrawPlayScript> b(5);
    PokerDrawHandVariables& v = b.game->drawHand;
    b.DealIn({2, 5}, v);
    b.Give(5, {"As", "Kd", "7c", "3h", "2s"}); // positions 4 3 2 1 0
    b.game->SetCurrentPlayer(5);
    EXPECT_EQ(b.Run(15), 19);
    EXPECT_EQ(b.hooks.discardDialogs, 1);
    EXPECT_EQ(b.hooks.discardLimit, 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(b.hooks.hint[i], v.bDiscard[i]);
    b.hooks.discardResult = 0;
    EXPECT_EQ(b.Run(19), 19); // not answered: polled again
    EXPECT_EQ(b.Ticks(), 0);
    b.hooks.discardResult = 32700;
    const bool marked[5] = {false, true, true, true, true}; // Kd 7c 3h 2s
    for (int i = 0; i < 5; ++i)
        b.hooks.marked[i] = marked[i];
    EXPECT_EQ(b.Run(19), 20);
    EXPECT_EQ(b.Seat(5)->nCardsDrawn, 3);
    EXPECT_EQ(b.hooks.discardResult, 0);
    EXPECT_EQ(Numbers(b.Seat(5)->GetHand()), (std::vector<int>{N("2s"), N("As")}));
    EXPECT_EQ(Numbers(b.game->GetDiscardPile()), (std::vector<int>{N("Kd"), N("7c"), N("3h")}));
}

// After the human's draw in five-card draw one ACTIVE computer, drawn
// evenly, remarks on standing pat or drawing one; nobody when none is ACTIVE,
// nothing for an all-in human, nothing in lowball.
TEST(PokerDrawPhase, AComputerRemarksOnTheHumansDraw) {
    struct Case {
        int variant;
        int32_t humanStatus, drawn;
        bool bComputersActive;
        int32_t said; // -1 none
    } cases[] = {
        {5, PokerPlayer::ACTIVE, 0, true, SITUATION_POKER_YOU_STAND_PAT},
        {5, PokerPlayer::ACTIVE, 1, true, SITUATION_POKER_YOU_TAKE_ONE},
        {5, PokerPlayer::ACTIVE, 2, true, -1},
        {5, PokerPlayer::ACTIVE, 0, false, -1},
        {5, PokerPlayer::ALLIN, 0, true, -1},
        {6, PokerPlayer::ACTIVE, 0, true, -1},
    };
    std::set<int> whiners;
    for (int round = 0; round < 30; ++round)
        for (const Case& c : cases) {
            ScriptBench<PokerDrawPlayScript> b(c.variant);
            b.random = Random(uint32_t(round + 1));
            PokerDrawHandVariables& v = b.game->drawHand;
            b.DealIn({1, 2, 5, 7}, v);
            b.Give(5, {"As", "Kd", "7c", "3h", "2s"});
            b.Seat(5)->SetPlayerStatus(c.humanStatus);
            b.Seat(5)->nCardsDrawn = c.drawn;
            if (!c.bComputersActive)
                for (int s : {1, 2, 7})
                    b.Seat(s)->SetPlayerStatus(s == 1 ? PokerPlayer::ALLIN : PokerPlayer::FOLDED);
            b.game->SetDealer(7);
            b.game->SetCurrentPlayer(5);
            const int32_t next = b.Run(21);
            EXPECT_EQ(next, c.humanStatus == PokerPlayer::ACTIVE && c.variant == 5 ? 22 : 23);
            if (next == 22) b.Run(22);
            const std::vector<int32_t> said = Situations(b.casino);
            if (c.said < 0) {
                EXPECT_TRUE(said.empty()) << c.drawn;
            } else {
                ASSERT_EQ(said.size(), 1u);
                EXPECT_EQ(said[0], c.said);
                whiners.insert(b.casino.requests[0].iSeat);
            }
        }
    EXPECT_EQ(whiners,
              (std::set<int>{kCasinoPlayerOfSeat[1], kCasinoPlayerOfSeat[2], kCasinoPlayerOfSeat[7]}));
}

// Whole draws: from the dealer's left round to the dealer, who draws last
// (the human too); the second betting round opens half a second after the
// dealer's draw; folded players keep -1.
TEST(PokerDrawPhase, TheDealerDrawsLast) {
    for (int dealer : {3, 5}) {
        DriverTable t(5);
        t.Take({0, 3, 5, 6}, 1000, 5);
        t.NextDealer(dealer);
        t.actions[0] = {POKER_ACTION_FOLD};
        t.d.answerMakePlay = [](const PokerHandDriver::MakePlayRequest&, int) { return 1; };
        ASSERT_TRUE(t.RunUntil(false, 24));
        std::vector<int> drawers;
        for (const auto& e : t.d.GetStates())
            if (!e.deal && (e.state == 16 || e.state == 19)) drawers.push_back(e.seat);
        const std::vector<int> expected = dealer == 3 ? std::vector<int>{5, 6, 3} : std::vector<int>{6, 3, 5};
        EXPECT_EQ(drawers, expected);
        EXPECT_EQ(t.Seat(0)->nCardsDrawn, -1);
        t.PlayOn();
        EXPECT_EQ(t.TicksBetween(24, 3), 30);
    }
}

// Eight humans each change three: the deck's 52 run out and the draws come
// from the discards, shuffled; every hand still holds five different cards.
TEST(PokerDrawPhase, TheDiscardPileRefillsTheDeck) {
    DriverTable t(5);
    t.Take({0, 1, 2, 3, 4, 5, 6, 7}, 1000);
    for (int s = 0; s < 8; ++s)
        t.CasinoSeat(s).kind = KIND_HUMAN_PORTRAIT;
    t.d.answerMakePlay = [&](const PokerHandDriver::MakePlayRequest&, int) { return 1; };
    t.d.answerDiscard = [](int32_t limit, const bool*, bool marked[5]) {
        EXPECT_EQ(limit, 3);
        marked[0] = marked[2] = marked[4] = true;
    };
    zeltest::LogCapture log;
    ASSERT_TRUE(t.RunUntil(false, 24));
    std::set<int> cards;
    for (int s = 0; s < 8; ++s) {
        ASSERT_EQ(t.Seat(s)->GetHand()->Size(), 5) << s;
        for (int n : Numbers(t.Seat(s)->GetHand()))
            cards.insert(n);
        EXPECT_EQ(t.Seat(s)->nCardsDrawn, 3);
    }
    EXPECT_EQ(cards.size(), 40u);
    EXPECT_EQ(t.Game().GetDeckPosition(), 52);
    EXPECT_EQ(t.Game().GetDiscardPileCounter(), 12);
    EXPECT_FALSE(log.Contains("Assert:")) << log.All();
}
