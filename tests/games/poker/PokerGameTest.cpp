// The poker game object: seats and the seven-seat table, the dealer and the
// turn, dealing with the reuse of the discards, stud's short deck, the cards'
// flights to their places, the cross widow, and a leaving human's pot.
#include "games/poker/PokerGame.h"

#include "games/poker/CardView.h"
#include "games/poker/Deck.h"
#include "shell/Player.h"
#include "shell/ShellUtilities.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/games/poker/PokerTableFixture.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Random.h"
#include "zellib/zelRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace pokertest;

TEST(PokerGameTest, SeatsAndTheSevenSeatTable) {
    Table t;
    ASSERT_EQ(t.game->GetPlayerList()->Size(), 8);
    // The index is the table seat, the value the casino's number for who sits there. Casino player
    // 0, the human, sits at seat 5, so casino players 1 to 5 take seats 0 to 4, while 6 and 7 sit
    // at the seats of their own number.
    const int casinoPlayerOfSeat[8] = {1, 2, 3, 4, 5, 0, 6, 7};
    for (int seat = 0; seat < 8; ++seat) {
        EXPECT_EQ(t.game->GetPlayer(seat)->GetCasinoPlayer(), casinoPlayerOfSeat[seat]) << seat;
        EXPECT_EQ(t.game->GetPlayer(seat)->GetSeatNumber(), seat);
    }
    EXPECT_EQ(t.game->GetHumanSeat(), 5);
    EXPECT_EQ(t.game->GetHumanPlayer()->GetCasinoPlayer(), 0);
    // Here the answer is the casino's number for the human, 0, not the table seat 5 checked above.
    EXPECT_EQ(t.game->GetHumanCasinoSeat(), 0);
    EXPECT_EQ(t.game->GetPlayer(5)->GetSeatX(), 321);
    EXPECT_EQ(t.game->GetPlayer(5)->GetSeatY(), 310);
    // The widow is a player object too, but its seat number -1 keeps it apart from the seats 0 to
    // 7.
    EXPECT_EQ(t.game->GetWidow()->GetSeatNumber(), -1);
    EXPECT_EQ(t.game->GetWidow()->GetSeatX(), 119);
    EXPECT_EQ(t.game->GetWidow()->GetSeatY(), 213);
    EXPECT_EQ(pokerGame, t.game.get());

    // Seven seats by the casino's flag or by a tournament: seat 7 stays empty.
    Random random(3);
    // Declared after the generator it points to, so it is destroyed first and never outlives it.
    ScopedRandomSource source(&random);
    // Each pass sets just one of the two flags, so either one alone must be enough to close seat
    // 7.
    for (bool tournament : {false, true}) {
        PokerTableCasino casino;
        casino.SeatEveryone(MakeMoney(1000, 0));
        casino.m_bSevenSeat = !tournament;
        casino.m_bInTournament = tournament;
        RecordingHooks hooks;
        PokerGame game(&casino, &hooks);
        game.OpenTable();
        EXPECT_EQ(game.GetNumberOfPlayersAtTable(), 7);
        EXPECT_EQ(game.GetPlayerList()->Size(), 7);
        EXPECT_EQ(game.GetPlayer(7), nullptr);
        EXPECT_EQ(game.GetHumanSeat(), 5);
        // A tournament without a saved one in progress starts a new one.
        EXPECT_EQ(hooks.newTournaments, tournament ? 1 : 0);
    }
}

TEST(PokerGameTest, TheHumansBankrollIsZeroedOnlyAtASevenSeatTable) {
    Random random(3);
    ScopedRandomSource source(&random);
    for (bool seven : {false, true}) {
        PokerTableCasino casino;
        casino.SeatEveryone(MakeMoney(1000, 25));
        casino.m_bSevenSeat = seven;
        { PokerGame game(&casino); }
        // The game above is built and destroyed without OpenTable being called, so neither the
        // zeroing nor the untouched 1000 and 25 depends on the table having opened.
        EXPECT_EQ(casino.At(0).bankroll, seven ? MakeMoney(0, 0) : MakeMoney(1000, 25)) << seven;
        EXPECT_EQ(casino.At(1).bankroll, MakeMoney(1000, 25));
    }
}

TEST(PokerGameTest, TheDealerPassesEmptySeatsAndTheTurnDoesNot) {
    Table t;
    // Seats 6, 7 and 0 (casino players 6, 7 and 1) empty.
    for (int cp : {6, 7, 1})
        t.casino.At(cp).kind = KIND_EMPTY;
    // From seat 5 the dealer must step over 6, 7 and 0 and stop at 1, which covers both the
    // skipping and the wrap past the last seat in one move.
    t.game->SetDealer(5);
    t.game->AdvanceDealer();
    EXPECT_EQ(t.game->GetDealer(), 1);
    EXPECT_TRUE(t.game->GetPlayer(1)->IsDealer());
    EXPECT_FALSE(t.game->GetPlayer(5)->IsDealer());
    t.game->AdvanceDealer();
    EXPECT_EQ(t.game->GetDealer(), 2);
    // Casino player 1 sits at seat 0, so this fills seat 0 again. Seats 6 and 7 stay empty, and
    // the dealer is placed on 7 directly to test the single step from 7 to 0.
    t.casino.At(1).kind = KIND_COMPUTER;
    t.game->SetDealer(7);
    t.game->AdvanceDealer();
    EXPECT_EQ(t.game->GetDealer(), 0); // from the last seat to the first
    t.game->SetCurrentPlayer(7);
    t.game->AdvanceCurrentPlayer();
    EXPECT_EQ(t.game->GetCurrentPlayer(), 0);
    t.game->AdvanceCurrentPlayer();
    EXPECT_EQ(t.game->GetCurrentPlayer(), 1);
}

TEST(PokerGameTest, DiscardsAreReshuffledWhenTheDeckRunsOut) {
    Table t(false, 5); // five card draw
    t.game->SetShowCards(false);
    t.game->ShuffleDeck();
    // Dealing round the table 52 times leaves seats 0 to 3 with seven cards and seats 4 to 7 with
    // six, since 52 = 6 * 8 + 4. The discards below are taken out of these hands.
    for (int i = 0; i < 52; ++i)
        ASSERT_EQ(t.game->DealCard(t.game->GetPlayer(i % 8), 1, false, nullptr, false, 0, false), 0);
    EXPECT_EQ(t.game->GetDeckPosition(), 52);
    // Ten discards, in the order the players threw them.
    std::vector<Card*> discards;
    for (int seat = 0; seat < 5; ++seat)
        for (int k = 0; k < 2; ++k) {
            Card* c = static_cast<Card*>(t.game->GetPlayer(seat)->GetHand()->At(0));
            // The card leaves the hand before it joins the pile, so it is never in both lists.
            // Index 0 is the newest card, as a hand's list holds the latest card first.
            t.game->GetPlayer(seat)->GetHand()->Remove(c);
            t.game->AddToDiscardPile(c);
            discards.push_back(c);
        }
    // Clearing the recorded sounds makes the counts of 913 below start with the first reshuffle of
    // the discards.
    t.hooks.sounds.clear();
    PokerPlayer* p = t.game->GetPlayer(6);
    std::vector<Card*> dealt;
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(t.game->DealCard(p, 1, false, nullptr, false, 0, false), 0);
        dealt.push_back(static_cast<Card*>(p->GetHand()->At(0)));
    }
    // One 913 for six cards: the pile is shuffled once and then dealt from, not shuffled again for
    // each card. The pile also keeps the cards already dealt from it, which is why its entries 0
    // to 5 can be compared with them.
    EXPECT_EQ(t.hooks.Count(913), 1);
    // Dealt in the pile's new order, which is not the order they were thrown in.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dealt[size_t(i)], t.game->GetDiscardPile()->At(i));
    EXPECT_NE(std::vector<Card*>(discards.begin(), discards.begin() + 6), dealt);
    // Three more discards come while four of the first ten are still undealt.
    std::vector<Card*> later;
    // These three join a pile that is partly dealt. They must wait until the four cards left of
    // the first ten are gone, so they may not turn up in the next four deals.
    for (int k = 0; k < 3; ++k) {
        Card* c = static_cast<Card*>(t.game->GetPlayer(7)->GetHand()->At(0));
        t.game->GetPlayer(7)->GetHand()->Remove(c);
        t.game->AddToDiscardPile(c);
        later.push_back(c);
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(t.game->DealCard(p, 1, false, nullptr, false, 0, false), 0);
        dealt.push_back(static_cast<Card*>(p->GetHand()->At(0)));
    }
    // Sets are compared because the shuffled order is not fixed. The list of dealt cards has ten
    // entries, so equality with ten different discards also shows that no card was dealt twice.
    std::set<Card*> first(discards.begin(), discards.end());
    EXPECT_EQ(std::set<Card*>(dealt.begin(), dealt.end()), first);
    // The last of them reshuffles the three new ones, which come next.
    EXPECT_EQ(t.hooks.Count(913), 2);
    // The count of 913 was already 2 before this loop, so the second shuffle came with the tenth
    // card and not with the request for the eleventh.
    std::set<Card*> next;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(t.game->DealCard(p, 1, false, nullptr, false, 0, false), 0);
        next.insert(static_cast<Card*>(p->GetHand()->At(0)));
    }
    EXPECT_EQ(next, std::set<Card*>(later.begin(), later.end()));
    // Nothing left anywhere: no card, and nothing changes.
    const int size = p->GetHand()->Size();
    // All 52 cards of the deck and all 13 discards have been dealt again by now. The call must
    // answer NO_CARD and leave the hand at its old size.
    EXPECT_EQ(t.game->DealCard(p, 1, false, nullptr, false, 0, false), PokerGame::NO_CARD);
    EXPECT_EQ(p->GetHand()->Size(), size);
}

TEST(PokerGameTest, StudRunsOutAfterTheFiftySecondCard) {
    Table t(false, 3); // 7 card stud
    t.game->SetShowCards(false);
    t.game->ShuffleDeck();
    // Eight players, seven cards each: the deck holds 52 of the 56.
    int dealt = 0, short3 = 0;
    for (int card = 0; card < 7; ++card)
        for (int seat = 0; seat < 8; ++seat) {
            // The third argument turns the card face up: cards 2 to 5 of each hand are open, the
            // first two and the last are closed.
            int32_t r =
                t.game->DealCard(t.game->GetPlayer(seat), 1, card >= 2 && card < 6, nullptr, false, 0, false);
            if (r == PokerGame::NO_CARD)
                ++short3;
            else
                ++dealt;
        }
    EXPECT_EQ(dealt, 52);
    EXPECT_EQ(short3, 4);
    // Six full rounds use 48 cards, so the seventh round has four left. They go to seats 0 to 3,
    // and seats 4 to 7 stay at six cards.
    for (int seat = 4; seat < 8; ++seat)
        EXPECT_EQ(t.game->GetPlayer(seat)->GetHand()->Size(), 6) << seat;
    EXPECT_EQ(t.game->GetPlayer(0)->GetHand()->Size(), 7);
}

TEST(PokerGameTest, WhatADealtCardReports) {
    // Card numbers run 13 to a suit, so cards of one rank lie 13 apart: 28 = 2 * 13 + 2 has the
    // rank of card 2. Option 1 reports threes and fours, option 2 the queen of spades, and option
    // 0 nothing. The last row's cards must give 0, such as the queen under option 1 or a four
    // under option 2.
    struct Case {
        int32_t card, studOption, result;
    } cases[] = {
        {2, 1, 1},  {15, 1, 1}, {28, 1, 1}, {41, 1, 1}, // threes
        {3, 1, 2},  {16, 1, 2}, {29, 1, 2}, {42, 1, 2}, // fours
        {11, 2, 4},                                     // the queen of spades
        {11, 1, 0}, {24, 2, 0}, {2, 0, 0},  {3, 2, 0},  {0, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PokerGame::GetDealResult(c.card, c.studOption), c.result) << c.card << " " << c.studOption;
}

TEST(PokerGameTest, ALeavingHumansPotGoesToAComputerSeat) {
    using S = int32_t;
    const S A = PokerPlayer::ACTIVE, I = PokerPlayer::ALLIN, F = PokerPlayer::FOLDED;
    // The status list is in seat order, and allowed names the seats that may win. Seat 5 is the
    // leaving human, so it is never allowed, whatever its status. Seat 7 is active in each case
    // and still never allowed, which pins the choice to the computers at seats 0 to 6.
    struct Case {
        const char* name;
        S status[8];
        std::set<int> allowed;
    } cases[] = {
        {"active computers take it", {A, F, A, I, F, A, A, A}, {0, 2, 6}},
        {"only one is active", {F, F, I, A, I, A, F, A}, {3}},
        {"nobody active: an all-in computer", {F, I, F, F, I, A, F, A}, {1, 4}},
        {"everybody folded: any computer at seats 0-6", {F, F, F, F, F, F, F, A}, {0, 1, 2, 3, 4, 6}},
    };
    for (const Case& c : cases) {
        Table t;
        std::set<int> seen;
        // The winner may differ from draw to draw. The forfeit is repeated so that each allowed
        // seat gets a chance to appear in the set.
        for (int draw = 0; draw < 40; ++draw) {
            // Winnings are wiped before each draw. Otherwise an earlier winner would start above
            // 1000 and the comparison with 1040 below would fail.
            for (int cp = 0; cp < 8; ++cp)
                t.casino.At(cp).bankroll = MakeMoney(1000, 0);
            t.game->thePot.Initialize(8);
            // Eight antes of 5 make the pot of 40. They are entered in the pot only and do not
            // touch the bankrolls, so a losing seat must still show exactly 1000.
            t.game->thePot.StartAnteRound(5, 0);
            for (int i = 0; i < 8; ++i)
                t.game->thePot.PayAnte();
            for (int seat = 0; seat < 8; ++seat)
                t.game->GetPlayer(seat)->SetPlayerStatus(c.status[seat]);
            t.game->ForfeitPotToComputer();
            EXPECT_EQ(t.hooks.roundsEnded, draw + 1);
            // The whole pot of 40 to one seat.
            for (int seat = 0; seat < 8; ++seat) {
                int32_t bank = t.game->GetPlayer(seat)->GetBank();
                // A bank of neither 1040 nor 1000 fails, so a pot split between seats would be
                // noticed.
                if (bank == 1040)
                    seen.insert(seat);
                else
                    EXPECT_EQ(bank, 1000) << c.name << " seat " << seat;
            }
        }
        // Equality works both ways: no forbidden seat may win, and each allowed seat must have won
        // at least once in the forty draws.
        EXPECT_EQ(seen, c.allowed) << c.name;
    }
}

TEST(PokerGameTest, PlayMenuItemsAndTheDealScript) {
    Table t(false, 0, true);
    PokerGame& game = *t.game;
    RecordingHooks& hooks = t.hooks;
    PokerTableCasino& casino = t.casino;
    hooks.menu.clear();
    game.SetPlayMenuItems(true, true);
    ASSERT_EQ(hooks.menu.size(), 4u);
    EXPECT_EQ(hooks.menu[0].command, 3205015);
    EXPECT_EQ(hooks.menu[0].text, 3205005);
    EXPECT_EQ(hooks.menu[1].text, 3205006);
    EXPECT_TRUE(hooks.menu[3].enable);
    // Each call reports its four items afresh, so the list is emptied first to make indexes 0 to 3
    // belong to this call.
    hooks.menu.clear();
    game.SetPlayMenuItems(false, false);
    EXPECT_EQ(hooks.menu[0].text, 3205011);
    EXPECT_FALSE(hooks.menu[2].enable);
    EXPECT_EQ(hooks.menu[3].command, 3205020);
    casino.m_iSelectedGame = 4;
    game.StartDealScript();
    casino.m_iSelectedGame = -1;
    game.ApplySelectedVariant(-1);
    zeltest::LogCapture log;
    game.StartDealScript(); // no game chosen: no deal script
    // A single entry covers both calls: selection 4 started the stud script, and the call without
    // a chosen game added nothing.
    EXPECT_EQ(hooks.dealScripts, std::vector<int32_t>{PokerGame::STUDPOKER});
}

TEST(PokerGameTest, TheHandsBooksReachTheCasinoPlayers) {
    Table t;
    PokerPlayer* p = t.game->GetPlayer(2);
    EXPECT_EQ(p->RemoveChips(30), 970);
    EXPECT_EQ(p->AddChips(12), 982);
    t.game->RecordAllNetChips();
    // Seat 2 belongs to casino player 3. The net result is 12 - 30 = -18, and it must reach both
    // the round's and the table's books.
    EXPECT_EQ(t.casino.At(3).roundResult, -18);
    EXPECT_EQ(t.casino.At(3).tableResult, -18);
    EXPECT_TRUE(t.game->IsHandRecorded());
    // Pot positions map back to seats.
    t.game->GetPlayer(4)->SetPotIndex(2);
    EXPECT_EQ(t.game->GetPlayerWithPotIndex(2), 4);
    zeltest::LogCapture log;
    EXPECT_EQ(t.game->GetPlayerWithPotIndex(6), -1);
    // The human's bankroll as whole dollars, and set for every human seat.
    t.game->SetHumanBankrolls(250);
    EXPECT_EQ(t.casino.At(0).bankroll, MakeMoney(250, 0));
    EXPECT_EQ(t.game->GetHumanBankrollDollars(), 250);
    // A hand is in progress while the pot holds chips before its showdown.
    EXPECT_FALSE(t.game->IsHandInProgress());
    // Opening a betting round on an empty pot is not yet a hand in progress; the first chips bet
    // make it one.
    t.game->thePot.Initialize(2);
    t.game->thePot.StartBettingRound(0, 3);
    EXPECT_FALSE(t.game->IsHandInProgress());
    t.game->thePot.Bet(5);
    EXPECT_TRUE(t.game->IsHandInProgress());
    // A seat whose chips fall below the bet unit: a human is asked, a computer replaced.
    t.casino.At(0).bankroll = MakeMoney(0, 50);
    t.casino.At(4).bankroll = MakeMoney(0, 0);
    t.game->ReplaceBrokePlayers();
    // Both lists hold casino player numbers, not seats: 0 is the human at seat 5, and 4 is the
    // computer at seat 3.
    EXPECT_EQ(t.hooks.outOfMoney, std::vector<int>{0});
    EXPECT_EQ(t.hooks.replaced, std::vector<int>{4});
}

// ---- the cards' flights, on a headless engine -----------------------------------

namespace {

// Gives the tests a headless engine with card pictures and a running room, so that cards really
// move and their final places can be read from their views.
class PokerDealingTest : public zeltest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<zeltest::Image> cels;
        // The loop includes kBackCel, so the back has a cel as well as every face. A view's cel
        // can then be compared directly with the card's number.
        for (int c = 0; c <= Card::kBackCel; ++c)
            cels.push_back(zeltest::Image::Solid(10, 14, 0xFF000000u | uint32_t(c)));
        AddSprite(Card::kPicture, {cels});
        AddSprite(100, {{zeltest::Image::Solid(640, 480, 0xFF206010u)}});
        // The factory must be in place before StartRoom, which needs it to build the room with the
        // 640 by 480 picture.
        shell->roomFactory = [](int32_t) {
            zelRoom* r = new zelRoom;
            r->SetPicture(100);
            return r;
        };
        StartRoom(3);
    }
    // Flies every card of the list home; answers false when one is still moving.
    bool Land(zelList* cards) {
        // A card has landed when its view no longer has a motion. Looking before each pass lets an
        // empty or already landed list succeed at once, and the limit of 400 passes turns a stuck
        // card into a failed test instead of an endless loop.
        for (int t = 0; t < 400; ++t) {
            bool moving = false;
            for (int i = 0; i < cards->Size(); ++i)
                moving |= static_cast<Card*>(cards->At(i))->GetView()->GetMotion() != nullptr;
            if (!moving) return true;
            Pass(1);
        }
        return false;
    }
};

} // namespace

TEST_F(PokerDealingTest, CardsFlyFromTheDealerToTheirPlaces) {
    Table t;
    t.game->ShuffleDeck();
    t.game->SetDealer(3);
    PokerPlayer* right = t.game->GetPlayer(0); // lays out to the right of (14, 30)
    PokerPlayer* left = t.game->GetPlayer(3);  // to the left of (530, 170)
    ASSERT_EQ(t.game->DealCard(right, 1, false, nullptr, false, 0, false), 0);
    Card* first = static_cast<Card*>(right->GetHand()->At(0));
    // The motion must be read before Land runs, because it is gone once the card has arrived.
    CardMotion* m = static_cast<CardMotion*>(first->GetView()->GetMotion());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetTargetX(), 14 + 86);
    EXPECT_EQ(m->GetTargetY(), 30 + 8);
    EXPECT_EQ(m->GetSavedPriority(), PokerPlayer::kCardPriority + 11);
    // The last argument puts the card in the second row. With the first deal, the right player
    // gets two cards in the hand and one in the second row, the left player one in each.
    t.game->DealCard(right, 1, true, nullptr, false, 0, false);
    t.game->DealCard(right, 1, true, nullptr, false, 0, true);
    t.game->DealCard(left, 1, true, nullptr, false, 0, false);
    t.game->DealCard(left, 1, true, nullptr, false, 0, true);
    EXPECT_EQ(t.hooks.Count(100002), 5);
    ASSERT_TRUE(Land(right->GetHand()));
    ASSERT_TRUE(Land(right->GetHandSecondRow()));
    ASSERT_TRUE(Land(left->GetHand()));
    ASSERT_TRUE(Land(left->GetHandSecondRow()));
    const int32_t kFirst = PokerPlayer::kCardPriority + 11;
    // Index 0 is the newest card, so the right player's first card is at index 1. The next card
    // lies 13 further right, 100 + 13 = 113, with a priority one higher. The second row lies 18
    // higher than the first for both players: 20 against 38, and 160 against 178.
    struct Expect {
        PokerPlayer* p;
        bool secondRow;
        int index;
        int32_t x, y, priority;
        bool face;
    } expects[] = {
        {right, false, 1, 100, 38, kFirst, false}, // the first card, face down
        {right, false, 0, 113, 38, kFirst + 1, true},
        {right, true, 0, 14 + 86 + 2 * 13, 20, kFirst + 1, true}, // (m + 1) cards on from the first place
        {left, false, 0, 530 - 85, 178, kFirst, true},
        {left, true, 0, 530 - 85 + 2 * 13, 160, kFirst, true},
    };
    // The saved priority seen during the flight must be the view's own after landing, and the cel
    // tells whether the card lies open.
    for (const Expect& e : expects) {
        zelList* row = e.secondRow ? e.p->GetHandSecondRow() : e.p->GetHand();
        Card* c = static_cast<Card*>(row->At(e.index));
        CardView* v = c->GetView();
        EXPECT_EQ(v->GetX(), e.x) << e.p->GetSeatNumber() << " " << e.secondRow << " " << e.index;
        EXPECT_EQ(v->GetY(), e.y) << e.p->GetSeatNumber() << " " << e.secondRow << " " << e.index;
        EXPECT_EQ(v->GetPriority(), e.priority);
        EXPECT_EQ(v->GetCel(), e.face ? c->GetNumber() : Card::kBackCel);
    }
}

TEST_F(PokerDealingTest, TheCrossWidowTopLeftBottomRightCentre) {
    Table t(false, -1);
    t.game->SetVariant(21);
    t.game->ShuffleDeck();
    PokerPlayer* widow = t.game->GetWidow();
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(t.game->DealCrossWidowCard(widow, nullptr));
    EXPECT_EQ(t.hooks.Count(903), 5);
    ASSERT_TRUE(Land(widow->GetHand()));
    // From the widow's place (119, 213); the list holds the latest card first.
    const int32_t places[5][3] = {
        {218, 192, 100}, {205, 214, 101}, {218, 236, 104}, {231, 214, 103}, {218, 214, 102}};
    // The first card dealt is at index 4, so 4 - k walks the hand in dealing order. The centre is
    // at (218, 214), with the side cards 13 to the left and right and the others 22 above and
    // below. Priorities follow the layout, not the dealing: top, left, centre, right, bottom are
    // 100 to 104, so the centre, dealt last, has 102.
    for (int k = 0; k < 5; ++k) {
        CardView* v = static_cast<Card*>(widow->GetHand()->At(4 - k))->GetView();
        EXPECT_EQ(v->GetX(), places[k][0]) << k;
        EXPECT_EQ(v->GetY(), places[k][1]) << k;
        EXPECT_EQ(v->GetPriority(), places[k][2]) << k;
        EXPECT_EQ(v->GetCel(), Card::kBackCel);
    }
    // The capture has to exist before the call whose message it is to hold. A sixth card is
    // refused with false and a logged message, since the cross has only five places.
    zeltest::LogCapture log;
    EXPECT_FALSE(t.game->DealCrossWidowCard(widow, nullptr));
    EXPECT_TRUE(log.Contains("nCurrentHandSize < 5"));
}
