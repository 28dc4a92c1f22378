// The stud streets: after the two hole cards of the deal, five streets dealt
// card by card from the dealer's left to the dealer, four face up and the
// seventh face down (face up to the human, whose hole cards are then
// tagged), each followed by its betting round, and the remarks on a pair
// among the up cards of fourth street.
#include "data/DataIds.h"
#include "shell/SpeechSituations.h"
#include "tests/games/poker/PokerScriptBench.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

constexpr int kCasinoPlayerOfSeat[8] = {1, 2, 3, 4, 5, 0, 6, 7};

} // namespace

// Seven cards each: two from the deal, five streets, the human's three hole
// cards tagged after the seventh; an all-in seat gets every card. (Which
// cards show their faces is seen on the table in PokerScriptsXvfb.)
TEST(PokerStudStreets, FiveStreetsDealtCardByCard) {
    DriverTable t(3, 0);
    t.d.Game().SetShowCards(true);
    t.Take({1, 4, 5}, 1000, 5);
    t.CasinoSeat(4).bankroll = MakeMoney(20, 0);
    t.NextDealer(1);
    // Seat 1 bets or raises whenever it can: seat 4's $20 go all-in.
    t.d.decide = [&](int seat, int32_t* action) {
        PokerPot& pot = t.Game().thePot;
        if (seat == 1)
            *action = pot.IsCheckOrBetPossible() ? POKER_ACTION_BET
                      : pot.IsRaisePossible()    ? POKER_ACTION_RAISE
                                                 : POKER_ACTION_CALL;
        else
            *action = pot.IsCheckOrBetPossible() ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
        return true;
    };
    t.d.answerMakePlay = [](const PokerHandDriver::MakePlayRequest&, int) { return 1; };
    ASSERT_FALSE(t.Play().stalled);
    for (int s : {1, 4, 5})
        EXPECT_EQ(t.Seat(s)->GetHand()->Size(), 7) << s;
    EXPECT_EQ(t.Seat(4)->GetPlayerStatus(), PokerPlayer::ALLIN);
    int holeTags = 0;
    for (const PokerSeatLabel& l : t.Seat(5)->GetLabels().holeTags)
        holeTags += l.bShown;
    EXPECT_EQ(holeTags, 3);
    // The streets go round from the dealer's left: 4, 5 then the dealer 1.
    std::vector<int> order;
    for (const auto& e : t.d.GetStates())
        if (!e.deal && e.state == 17 && (e.seat == 1 || e.seat == 4 || e.seat == 5)) order.push_back(e.seat);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ((std::vector<int>{order[0], order[1], order[2]}), (std::vector<int>{4, 5, 1}));
    EXPECT_EQ(t.Count(14), 5);
    EXPECT_EQ(t.Count(2), 1);
    EXPECT_EQ(t.Count(3), 4);
}

// The seventh card: the human's hole cards are tagged, a computer's are not;
// a folded seat gets nothing and is passed at the next tick.
TEST(PokerStudStreets, TheSeventhStreetTagsTheHumansHoleCards) {
    for (int seat : {2, 5}) {
        ScriptBench<PokerStudPlayScript> b(3);
        PokerStudHandVariables& v = b.game->studHand;
        b.DealIn({2, 5}, v);
        b.Give(2, {"As", "Ks", "Qs", "Js", "9s", "8s"});
        b.Give(5, {"Ad", "Kd", "Qd", "Jd", "9d", "8d"});
        v.nStreet = 7;
        b.game->SetDealer(seat);
        b.game->SetCurrentPlayer(seat - 1);
        b.NextCard("5h");
        EXPECT_EQ(b.Run(15), 17);
        EXPECT_EQ(b.game->GetCurrentPlayer(), seat);
        EXPECT_EQ(b.Seat(seat)->GetHand()->Size(), 7);
        EXPECT_EQ(b.Run(17), 19);
        int tags = 0;
        for (const PokerSeatLabel& l : b.Seat(seat)->GetLabels().holeTags)
            tags += l.bShown;
        EXPECT_EQ(tags, seat == 5 ? 3 : 0);
        EXPECT_EQ(b.Run(19), 3);
    }
    // A folded seat gets nothing and is passed at the next tick.
    ScriptBench<PokerStudPlayScript> b(3);
    b.DealIn({2, 5}, b.game->studHand);
    b.Seat(2)->SetPlayerStatus(PokerPlayer::FOLDED);
    b.game->studHand.nStreet = 5;
    b.game->SetCurrentPlayer(1);
    EXPECT_EQ(b.Run(15), 17);
    EXPECT_EQ(b.Ticks(), 0);
    EXPECT_EQ(b.Seat(2)->GetHand()->Size(), 0);
}

// A pair among the up cards on fourth street of seven-card stud: a computer
// remarks on its own (1203), an ACTIVE computer on the human's (1204); once
// a street, never on another street, never in the high-low game and never
// for a seat no longer in the hand.
TEST(PokerStudStreets, AnOpenPairOnFourthStreetBringsARemark) {
    struct Case {
        int variant, street, seat;
        int32_t status;
        bool bAlready;
        int32_t said; // -1: state 18 is not reached
    } cases[] = {
        {3, 4, 2, PokerPlayer::ACTIVE, false, SITUATION_POKER_MY_SHOWN_CARDS_IMPROVE},
        {3, 4, 2, PokerPlayer::ALLIN, false, SITUATION_POKER_MY_SHOWN_CARDS_IMPROVE},
        {3, 4, 5, PokerPlayer::ACTIVE, false, SITUATION_POKER_YOUR_SHOWN_CARDS_IMPROVE},
        {3, 4, 2, PokerPlayer::FOLDED, false, -1},
        {3, 4, 2, PokerPlayer::ACTIVE, true, -1},
        {3, 5, 2, PokerPlayer::ACTIVE, false, -1},
        {4, 4, 2, PokerPlayer::ACTIVE, false, -1},
    };
    for (const Case& c : cases) {
        ScriptBench<PokerStudPlayScript> b(c.variant);
        PokerStudHandVariables& v = b.game->studHand;
        b.DealIn({2, 5, 6}, v);
        b.Give(c.seat, {"2s", "3d", "Kc", "Kh"});
        b.Seat(c.seat)->SetPlayerStatus(c.status);
        v.nStreet = c.street;
        v.bOpenPairComment = c.bAlready;
        b.game->SetDealer(6);
        b.game->SetCurrentPlayer(c.seat);
        const int32_t next = b.Run(17);
        EXPECT_EQ(next, c.said >= 0 ? 18 : 15) << c.variant << " " << c.street << " " << c.status;
        if (next != 18) continue;
        EXPECT_EQ(b.Run(18), 15);
        EXPECT_TRUE(v.bOpenPairComment);
        ASSERT_EQ(b.casino.requests.size(), 1u);
        EXPECT_EQ(b.casino.requests[0].iSituation, c.said);
        // The human's pair: seat 2 or 6 remarks, the ACTIVE computers.
        if (c.seat == 5)
            EXPECT_TRUE(b.casino.requests[0].iSeat == kCasinoPlayerOfSeat[2] ||
                        b.casino.requests[0].iSeat == kCasinoPlayerOfSeat[6]);
        else
            EXPECT_EQ(b.casino.requests[0].iSeat, kCasinoPlayerOfSeat[c.seat]);
    }
    // The human's pair with every computer folded or all-in: nobody remarks.
    ScriptBench<PokerStudPlayScript> b(3);
    b.DealIn({2, 5, 6}, b.game->studHand);
    b.Give(5, {"2s", "3d", "Kc", "Kh"});
    b.Seat(2)->SetPlayerStatus(PokerPlayer::FOLDED);
    b.Seat(6)->SetPlayerStatus(PokerPlayer::ALLIN);
    b.game->studHand.nStreet = 4;
    b.game->SetDealer(6);
    b.game->SetCurrentPlayer(5);
    EXPECT_EQ(b.Run(17), 18);
    EXPECT_EQ(b.Run(18), 15);
    EXPECT_EQ(b.Ticks(), 0);
    EXPECT_TRUE(b.casino.requests.empty());
}

// The street begins with its counter and the balloons hidden; its deal ends
// at the dealer, into the forced bet on third street and the best up cards later.
TEST(PokerStudStreets, AStreetBeginsAndEnds) {
    ScriptBench<PokerStudPlayScript> b(3);
    PokerStudHandVariables& v = b.game->studHand;
    b.DealIn({2, 5}, v);
    v.nStreet = 2;
    v.bOpenPairComment = true;
    b.Seat(2)->SetActionText(5, 0);
    b.game->SetDealer(5);
    EXPECT_EQ(b.Run(14), 15);
    EXPECT_EQ(v.nStreet, 3);
    EXPECT_FALSE(v.bOpenPairComment);
    EXPECT_FALSE(b.Balloon(2).bShown);
    EXPECT_EQ(b.game->GetCurrentPlayer(), 5);
    EXPECT_EQ(b.Run(19), 2);
    v.nStreet = 4;
    EXPECT_EQ(b.Run(19), 3);
}
