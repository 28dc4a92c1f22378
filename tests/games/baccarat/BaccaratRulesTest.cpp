// The coup: card values, naturals, both drawing rules cell by cell, the deal
// order, and the outcome of each spot, on hands worked out by hand.
#include "tests/games/baccarat/BaccaratTestTable.h"

#include <string>

namespace {

using BaccaratRulesTest = BaccaratFixture;

} // namespace

TEST_F(BaccaratRulesTest, CardValuesAndTotals) {
    // Tens and court cards count 0, an ace 1 (either rank), the sum is taken mod 10.
    struct Row {
        std::vector<int> cards;
        int total;
        bool natural;
    } rows[] = {
        {{5, 5}, 0, false},    {{9, 13}, 9, true},    {{1, 7}, 8, true},     {{14, 7}, 8, true},
        {{10, 12}, 0, false},  {{11, 8}, 8, true},    {{4, 5, 9}, 8, false}, {{6, 7}, 3, false},
        {{9, 9, 9}, 7, false}, {{3, 3, 3}, 9, false},
    };
    for (const Row& r : rows) {
        for (int slot = 0; slot < 3; ++slot)
            state.SetCard(BAC_PLAYER_HAND, slot, 0);
        Hands(r.cards, {});
        EXPECT_EQ(state.GetPlayerTotal(), r.total) << r.cards[0] << "," << r.cards[1];
        EXPECT_EQ(state.PlayerHasNatural(), r.natural) << r.cards[0] << "," << r.cards[1];
    }
}

TEST_F(BaccaratRulesTest, TheBankersThirdCardRuleCellByCell) {
    // Rows: the Banker's total 0-7; columns: the Player's third card 0-9,
    // then the Player standing ('D' draws, 'S' stands).
    const char* const rule[8] = {
        "DDDDDDDDDD D", "DDDDDDDDDD D", "DDDDDDDDDD D", "DDDDDDDDSD D",
        "SSDDDDDDSS D", "SSSSDDDDSS D", "SSSSSSDDSS S", "SSSSSSSSSS S",
    };
    for (int b = 0; b < 8; ++b)
        for (int v = 0; v <= 10; ++v) {
            for (int slot = 0; slot < 3; ++slot)
                state.SetCard(BAC_PLAYER_HAND, slot, 0), state.SetCard(BAC_BANKER_HAND, slot, 0);
            // The Banker's total b on two cards without a natural; a Player
            // of 0 with the third card v, or standing on 6.
            Hands({}, {b == 0 ? 10 : b, 13});
            if (v < 10)
                Hands({10, 12, v == 0 ? 10 : v}, {});
            else
                Hands({3, 3}, {});
            const bool draws = rule[b][v < 10 ? v : 11] == 'D';
            EXPECT_EQ(state.BankerDraws(), draws) << "banker " << b << " third card " << v;
        }
    // Nobody draws against a natural.
    Hands({1, 7}, {2, 10});
    state.SetCard(BAC_PLAYER_HAND, 2, 0);
    EXPECT_FALSE(state.PlayerDraws());
    EXPECT_FALSE(state.BankerDraws());
    Hands({10, 10}, {4, 5});
    EXPECT_FALSE(state.PlayerDraws());
}

TEST_F(BaccaratRulesTest, ThePlayerDrawsOnZeroToFive) {
    for (int p = 0; p < 10; ++p) {
        Hands({p == 0 ? 10 : p, 10}, {3, 10});
        EXPECT_EQ(state.PlayerDraws(), p <= 5) << p;
    }
}

TEST_F(BaccaratRulesTest, CoupsDealtFromTheShoe) {
    // Cards as the shoe deals them: Player, Banker, Player, Banker, then the
    // third cards the rules ask for (spare cards behind show what is not dealt).
    struct Row {
        const char* what;
        std::vector<int> shoe;
        int playerCards, bankerCards, player, banker;
        int tie, bankerSpot, playerSpot; // outcomes of the three spots
    } rows[] = {
        {"5-5 against 9-K: a Banker natural",
         {5, 9, 5, 13, 7, 7},
         2,
         2,
         0,
         9,
         BAC_LOST,
         BAC_BANKER_WON,
         BAC_LOST},
        {"3-3 against 4-2: both stand on 6",
         {3, 4, 3, 2, 7, 7},
         2,
         2,
         6,
         6,
         BAC_TIE_WON,
         BAC_PUSHED,
         BAC_PUSHED},
        {"A-2 draws a 9 against 10-4: the Banker stands",
         {1, 10, 2, 4, 9, 5},
         3,
         2,
         2,
         4,
         BAC_LOST,
         BAC_BANKER_WON,
         BAC_LOST},
        {"Player stands on 7, the Banker draws on 5",
         {3, 2, 4, 3, 4, 7},
         2,
         3,
         7,
         9,
         BAC_LOST,
         BAC_BANKER_WON,
         BAC_LOST},
        {"Player natural 8 against 7", {1, 3, 7, 4, 9, 9}, 2, 2, 8, 7, BAC_LOST, BAC_LOST, BAC_PLAYER_WON},
        {"both draw: 2-3 gets 6, 4-2 gets 10",
         {2, 4, 3, 2, 6, 10},
         3,
         3,
         1,
         6,
         BAC_LOST,
         BAC_BANKER_WON,
         BAC_LOST},
        {"Player 0 draws an 8, Banker 3 stands",
         {10, 1, 10, 2, 8, 5},
         3,
         2,
         8,
         3,
         BAC_LOST,
         BAC_LOST,
         BAC_PLAYER_WON},
    };
    for (const Row& r : rows) {
        state.ClearTable();
        Stack(r.shoe);
        const int sounds = table.cardSounds;
        BaccaratDeal(&state, 0, false).DealAll();
        EXPECT_EQ(state.GetNumCards(BAC_PLAYER_HAND), r.playerCards) << r.what;
        EXPECT_EQ(state.GetNumCards(BAC_BANKER_HAND), r.bankerCards) << r.what;
        EXPECT_EQ(state.GetPlayerTotal(), r.player) << r.what;
        EXPECT_EQ(state.GetBankerTotal(), r.banker) << r.what;
        EXPECT_EQ(table.cardSounds - sounds, r.playerCards + r.bankerCards) << r.what;
        for (int seat = 0; seat < BAC_SEATS; ++seat) {
            EXPECT_EQ(state.GetBetOutcome(seat, seat * 3 + BAC_TIE), r.tie) << r.what;
            EXPECT_EQ(state.GetBetOutcome(seat, seat * 3 + BAC_BANKER), r.bankerSpot) << r.what;
            EXPECT_EQ(state.GetBetOutcome(seat, seat * 3 + BAC_PLAYER), r.playerSpot) << r.what;
        }
    }
}

TEST_F(BaccaratRulesTest, TheDealPausesAndItsOrder) {
    // Delay 10 waits 20 ticks between steps; 0 deals on consecutive steps.
    for (int ticks : {0, 20}) {
        state.ClearTable();
        Stack({1, 2, 3, 4, 9, 9});
        BaccaratDeal deal(&state, ticks, false);
        std::vector<int> pauses, dealtTo;
        for (int pause = deal.Step(); pause >= 0; pause = deal.Step()) {
            pauses.push_back(pause);
            if (deal.DealtCard())
                dealtTo.push_back(state.GetNumCards(BAC_PLAYER_HAND) * 10 +
                                  state.GetNumCards(BAC_BANKER_HAND));
        }
        // Start, four cards with a check after each, totals, the Player's third (A-3 = 4 draws), the Banker's
        // (2-4 = 6 against a 9: stands).
        EXPECT_EQ(pauses, (std::vector<int>{0, ticks, ticks, ticks, ticks, ticks, ticks, ticks, ticks, ticks,
                                            ticks, ticks}));
        EXPECT_EQ(dealtTo, (std::vector<int>{10, 11, 21, 22, 32}));
    }
}

TEST_F(BaccaratRulesTest, WonOnANaturalNeedsTheSideOfTheNatural) {
    table.Seat(1, 13, 1000);
    struct Row {
        std::vector<int> player, banker;
        int kind;
        bool natural;
    } rows[] = {
        {{10, 3}, {9, 10}, BAC_BANKER, true}, {{10, 3}, {9, 10}, BAC_PLAYER, false},
        {{4, 4}, {2, 3}, BAC_PLAYER, true},   {{4, 4, 1}, {2, 3}, BAC_PLAYER, false},
        {{4, 4}, {4, 4}, BAC_TIE, false},     {{2, 3, 3}, {1, 2, 3}, BAC_BANKER, false},
    };
    for (const Row& r : rows) {
        state.ClearTable();
        Hands(r.player, r.banker);
        Bet(1, r.kind, 10);
        EXPECT_EQ(state.WonOnNatural(1), r.natural) << r.kind;
    }
}
