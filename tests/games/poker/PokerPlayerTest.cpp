// The seat record: kinds, places, chips and results, resets; the strategy of a
// character, the tournament skill and its modifiers, the play mode of a
// tournament hand and the sizing of a spread-limit bet or raise.
#include "games/poker/PokerPlayer.h"

#include "games/poker/PokerTournRecords.h"
#include "shell/Player.h"
#include "tests/games/poker/PokerPlayerTestUtil.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace pokertest;

TEST(PokerPlayerTest, SeatKindsFollowTheShellPlayer) {
    SeatTable t;
    PokerPlayer* p = t.Seat(0); // casino player 1
    struct Case {
        int32_t shellKind, stored;
        int32_t kind;
        bool human, taken;
    } cases[] = {
        {KIND_EMPTY, 1, 0, false, false},        // empty whatever is stored
        {KIND_COMPUTER, 2, 1, false, true},      //
        {KIND_HUMAN_PORTRAIT, 0, 2, true, true}, //
        {KIND_HUMAN_FACE, 1, 2, true, true},     // a made face is a human too
        {7, 1, 1, false, true},                  // no shell kind of its own: the stored one
        {-3, 2, 2, false, true},
    };
    for (const Case& c : cases) {
        t.casino.At(1).kind = c.shellKind;
        p->SetPlayerKind(c.stored);
        EXPECT_EQ(p->GetPlayerKind(), c.kind) << c.shellKind;
        EXPECT_EQ(p->IsHumanSeat(), c.human) << c.shellKind;
        EXPECT_EQ(p->IsSeatTaken(), c.taken) << c.shellKind;
        EXPECT_EQ(p->GetStoredPlayerKind(), c.stored);
    }
    // The stored kind is what a reset looks at: kind 0 keeps the seat's lists.
    zelList* before = p->GetHand();
    p->SetPlayerKind(0);
    p->Reset(false);
    EXPECT_EQ(p->GetHand(), before);
    // Construction maps the shell kind; the widow counts as a human until the table says otherwise.
    t.casino.At(2).kind = KIND_HUMAN_FACE;
    EXPECT_EQ(PokerPlayer(2).GetStoredPlayerKind(), 2);
    t.casino.At(2).kind = 9;
    EXPECT_EQ(PokerPlayer(2).GetStoredPlayerKind(), 0);
    EXPECT_EQ(PokerPlayer(-1).GetStoredPlayerKind(), 2);
    EXPECT_EQ(t.game->GetWidow()->GetStoredPlayerKind(), 1);
}

TEST(PokerPlayerTest, SeatPlacesAndTheFreshRecord) {
    SeatTable t;
    PokerPlayer p(3);
    // A fresh seat: status ACTIVE, no pot index, not drawn yet, no lists, no labels.
    EXPECT_EQ(p.GetPlayerStatus(), PokerPlayer::ACTIVE);
    EXPECT_EQ(p.GetPotIndex(), -1);
    EXPECT_EQ(p.GetSeatNumber(), 1);
    EXPECT_EQ(p.nCardsDrawn, -1);
    EXPECT_FALSE(p.bOpenedPot);
    EXPECT_EQ(p.GetHand(), nullptr);
    EXPECT_EQ(p.GetHandSecondRow(), nullptr);
    EXPECT_FALSE(p.GetLabels().handBalloon.bMade);
    const int32_t places[9][3] = {{-1, 119, 213}, {0, 14, 30},   {1, 218, 30}, {2, 530, 30}, {3, 530, 170},
                                  {4, 530, 310},  {5, 321, 310}, {6, 14, 310}, {7, 14, 170}};
    for (const auto& pl : places) {
        p.SetSeatNumber(pl[0]);
        EXPECT_EQ(p.GetSeatNumber(), pl[0]);
        EXPECT_EQ(p.GetSeatX(), pl[1]) << pl[0];
        EXPECT_EQ(p.GetSeatY(), pl[2]) << pl[0];
        EXPECT_EQ(p.LaysOutLeft(), pl[0] >= 2 && pl[0] <= 5) << pl[0];
    }
    // Another number is stored; the place stays.
    p.SetSeatNumber(9);
    EXPECT_EQ(p.GetSeatNumber(), 9);
    EXPECT_EQ(p.GetSeatX(), 14);
    EXPECT_EQ(p.GetSeatY(), 170);
}

TEST(PokerPlayerTest, ChipsMoveTheBankrollAtOnceAndTheHandIsRecorded) {
    SeatTable t;
    PokerPlayer* p = t.Seat(2); // casino player 3
    t.casino.At(3).bankroll = MakeMoney(1000, 25);
    t.casino.At(3).tableResult = 70;
    p->ResetNetChips();
    EXPECT_EQ(p->RemoveChips(45), 955);
    EXPECT_EQ(p->AddChips(45), 1000);
    EXPECT_EQ(p->GetNetChips(), 0);
    EXPECT_EQ(t.casino.At(3).bankroll, MakeMoney(1000, 25)); // the cents stay
    EXPECT_EQ(t.casino.bankrollsShown, (std::vector<int>{3, 3}));
    // A hand lost by $30: the round result is -30, the table result 30 lower.
    p->RemoveChips(10);
    p->RemoveChips(40);
    p->AddChips(20);
    EXPECT_EQ(p->GetNetChips(), -30);
    EXPECT_EQ(p->GetBank(), 970);
    p->RecordNetChips();
    EXPECT_EQ(t.casino.At(3).roundResult, -30);
    EXPECT_EQ(t.casino.At(3).tableResult, 40);
    p->SetBank(12);
    EXPECT_EQ(t.casino.At(3).bankroll, MakeMoney(12, 25));
    p->CountHandDealt();
    p->CountHandDealt();
    EXPECT_EQ(p->GetHandsDealt(), 2);
}

TEST(PokerPlayerTest, ResetsOfTheWidowAnEmptySeatAndAComputerSeat) {
    SeatTable t;
    zeltest::LogCapture log;
    // The widow: new lists only, no labels, no strategy.
    PokerPlayer* widow = t.game->GetWidow();
    GiveCards(*t.game, widow->GetHand(), {3, 4});
    widow->Reset(true);
    ASSERT_NE(widow->GetHand(), nullptr);
    EXPECT_EQ(widow->GetHand()->Size(), 0);
    EXPECT_NE(widow->GetHandSecondRow(), nullptr);
    EXPECT_FALSE(widow->GetLabels().handBalloon.bMade);
    EXPECT_FALSE(widow->GetLabels().actionText.bMade);
    EXPECT_EQ(widow->GetStrategy(), 0);
    // An empty seat keeps null lists, and its card and label calls do nothing.
    t.casino.At(4).kind = KIND_EMPTY;
    PokerPlayer empty(4);
    empty.SetSeatNumber(3);
    empty.Reset(false);
    EXPECT_EQ(empty.GetHand(), nullptr);
    EXPECT_EQ(empty.GetHandSecondRow(), nullptr);
    EXPECT_EQ(empty.GetPokerHand().Size(), 0);
    EXPECT_EQ(empty.GetPokerHandThreesNinesWild().Size(), 0);
    empty.SortAndLayOutCards();
    empty.HideCards();
    empty.ClearCards();
    empty.ShowUncontestedWinMarker();
    empty.SetActionText(1, 5);
    empty.HideActionText();
    empty.ShowHandCategory(0x20);
    EXPECT_FALSE(empty.GetLabels().uncontestedWinMarker.bShown);
    EXPECT_FALSE(empty.GetLabels().actionBalloon.bShown);
    EXPECT_FALSE(empty.GetLabels().handText.bShown);
    // A computer seat: counts cleared, labels made, its character's strategy with skill 0.
    PokerPlayer* p = t.Seat(3); // casino player 4, character 16
    p->CountHandDealt();
    p->SetTournamentSkill(2);
    p->Reset(false);
    EXPECT_EQ(p->GetHandsDealt(), 0);
    EXPECT_TRUE(p->GetLabels().handBalloon.bMade);
    EXPECT_TRUE(p->GetLabels().holeTags[2].bMade);
    EXPECT_EQ(p->GetStrategy(), 10);
    EXPECT_EQ(p->GetTournamentSkill(), 0);
    EXPECT_EQ(p->GetTournamentPlayBonus(), 0);
}

TEST(PokerPlayerTest, CharactersPlayTheirStrategies) {
    SeatTable t;
    PokerPlayer* p = t.Seat(0);
    const int32_t strategies[8] = {7, 2, 5, 10, 4, 9, 1, 6}; // characters 13-20
    for (int32_t id = 13; id <= 20; ++id) {
        t.casino.At(1).character = id;
        p->SetActLikeCharacter(-1);
        EXPECT_EQ(p->GetStrategy(), strategies[id - 13]) << id;
    }
    // The human's seat plays the table's act-like character instead of its own.
    PokerPlayer* human = t.Seat(5);
    t.game->SetActLikeCharacter(16);
    human->SetActLikeCharacter(-1);
    EXPECT_EQ(human->GetStrategy(), 10);
    t.game->SetActLikeCharacter(19);
    human->SetActLikeCharacter(-1);
    EXPECT_EQ(human->GetStrategy(), 1);
    // An unknown character plays strategy 1 after its reports.
    for (int32_t id : {12, 21, -1}) {
        t.casino.At(1).character = id;
        zeltest::LogCapture log;
        p->SetActLikeCharacter(-1);
        EXPECT_EQ(p->GetStrategy(), 1) << id;
        EXPECT_TRUE(
            log.Contains(id > 20 ? "nActLikeCharacter <= CID_YVONNE" : "nActLikeCharacter >= CID_BARB"));
        EXPECT_EQ(log.Count("Assert:"), 2) << log.All();
    }
    // Strategies 3 and 8 are reported but set, tables and all.
    for (int32_t s : {3, 8}) {
        zeltest::LogCapture log;
        p->SetStrategy(s);
        EXPECT_TRUE(log.Contains(s == 3 ? "n != 3" : "n != 8"));
        EXPECT_EQ(p->GetStrategy(), s);
        EXPECT_EQ(p->GetHoldemStrategyTable().shBaseWinShare, s == 3 ? 40 : 46);
    }
}

TEST(PokerPlayerTest, TournamentSkillLoadsTheModifiers) {
    SeatTable t(true);
    PokerPlayer* p = t.Seat(1);
    // Skill 3 of tournament 0: 80, 120, 5, 8, 10, 75, 0, 31 in the tournament table's order.
    p->SetNeverFoldThisHand(true);
    p->SetTournamentSkill(3);
    EXPECT_EQ(p->GetTournamentSkill(), 3);
    EXPECT_EQ(p->GetTournamentPlayBonus(), 80);
    EXPECT_EQ(p->GetTournamentWinChanceBonus(), 120);
    EXPECT_EQ(p->GetTournamentFoldToCallChance(), 5);
    EXPECT_EQ(p->GetTournamentNeverFoldChance(), 8);
    EXPECT_EQ(p->GetTournamentRaiseBonus(), 75);
    EXPECT_EQ(p->GetTournamentCheckRaiseThresholdCut(), 31);
    EXPECT_FALSE(p->GetNeverFoldThisHand());
    // The raise bonus at a bet level (10) gains 9 in the last round, or before the draw in lowball.
    struct Raise {
        bool last;
        int32_t variant, bonus;
    } raises[] = {{true, 0, 19}, {false, 0, 10},  {true, 3, 19},  {false, 6, 19},
                  {true, 6, 10}, {false, 13, 19}, {true, 13, 10}, {true, 12, 19}};
    for (const Raise& r : raises)
        EXPECT_EQ(p->GetTournamentRaiseBonusWhenIntended(r.last, r.variant), r.bonus)
            << r.last << " " << r.variant;
    // Each table answers the modifiers it is given: skill 2 of tournament 3 cuts the bet thresholds by 29.
    t.game->SetTournamentIndex(3);
    p->SetTournamentSkill(2);
    int32_t m[POKERTOURN_NUM_MODIFIERS];
    p->GetTournamentModifiers(m);
    EXPECT_EQ(std::vector<int32_t>(m, m + 8), (std::vector<int32_t>{125, 5, 1, 0, 38, 30, 29, 5}));
    EXPECT_EQ(p->GetTournamentBetThresholdCut(false, 0), 29);
    EXPECT_EQ(p->GetTournamentBetThresholdCut(true, 6), 30);
    // -1 counts as skill 0: every modifier zero, the flag cleared.
    p->SetNeverFoldThisHand(true);
    p->SetTournamentSkill(-1);
    EXPECT_EQ(p->GetTournamentSkill(), 0);
    p->GetTournamentModifiers(m);
    EXPECT_EQ(std::vector<int32_t>(m, m + 8), std::vector<int32_t>(8, 0));
    EXPECT_FALSE(p->GetNeverFoldThisHand());
}

TEST(PokerPlayerTest, BetSizeChancesByStrategy) {
    Draws draws(5);
    PokerPlayer p(1);
    p.SetBetSizeChances(4);
    const int16_t four[5] = {5, 2, 33, 30, 30}; // strategy 4 at aggressiveness 2
    EXPECT_EQ(p.GetMinimumBetChance(2), four[0]);
    EXPECT_EQ(p.GetLowishBetChance(2), four[1]);
    EXPECT_EQ(p.GetMedianBetChance(2), four[2]);
    EXPECT_EQ(p.GetHighishBetChance(2), four[3]);
    EXPECT_EQ(p.GetMaximumBetChance(2), four[4]);
    {
        zeltest::LogCapture log;
        p.SetBetSizeChances(11);
        EXPECT_TRUE(log.Contains("(shStrategyID > 0) && (shStrategyID <= 10)"));
        EXPECT_EQ(p.GetLowishBetChance(2), 2);
    }
    for (int s = 1; s <= 10; ++s) {
        p.SetBetSizeChances(int16_t(s));
        for (int a = 1; a <= 3; ++a)
            EXPECT_EQ(p.GetMinimumBetChance(a) + p.GetLowishBetChance(a) + p.GetMedianBetChance(a) +
                          p.GetHighishBetChance(a) + p.GetMaximumBetChance(a),
                      100)
                << s << " " << a;
    }
    // 0 draws the strategy: strategy 6's aggressiveness 3 is 1 / 22 / 30 / 26 / 21.
    for (int i = 0; i < 30; ++i) {
        draws.Sync();
        const int s = draws.Next(10) + 1;
        p.SetBetSizeChances(0);
        if (s == 6) {
            EXPECT_EQ(p.GetLowishBetChance(3), 22);
            EXPECT_EQ(p.GetMaximumBetChance(3), 21);
        }
        PokerPlayer q(1);
        q.SetBetSizeChances(int16_t(s));
        for (int a = 1; a <= 3; ++a)
            EXPECT_EQ(p.GetHighishBetChance(a), q.GetHighishBetChance(a));
    }
}

// The sizing classes at (5, 50): the median is 20; a lowish amount is 5-20, a
// median one 10-40, a highish one 25-50, all in steps of the minimum.
TEST(PokerPlayerTest, SpreadLimitAmountsClassByClass) {
    Draws draws(9);
    PokerPlayer p(1);
    for (int s : {1, 2, 4, 6, 10}) {
        p.SetBetSizeChances(int16_t(s));
        for (int16_t a = 1; a <= 3; ++a) {
            p.SetLimitBetOrRaiseAggressiveness(a);
            std::set<int32_t> classes[5];
            for (int i = 0; i < 3000; ++i) {
                draws.Sync();
                int r = draws.Next(100);
                int32_t want;
                int cls;
                const int chances[4] = {p.GetMinimumBetChance(a), p.GetLowishBetChance(a),
                                        p.GetMedianBetChance(a), p.GetHighishBetChance(a)};
                if (r < chances[0]) {
                    cls = 0, want = 5;
                } else if ((r -= chances[0]) < chances[1]) {
                    cls = 1, want = (draws.Next(4) + 1) * 5;
                } else if ((r -= chances[1]) < chances[2]) {
                    const int x1 = draws.Next(4), x2 = draws.Next(4);
                    cls = 2, want = (x1 + x2 + 2) * 5;
                } else if ((r -= chances[2]) < chances[3]) {
                    cls = 3, want = (draws.Next(6) + 1) * 5 + 20;
                } else {
                    cls = 4, want = 50;
                }
                const int32_t got = p.ChooseLimitBetOrRaise(5, 50);
                ASSERT_EQ(got, want) << "strategy " << s << " aggressiveness " << a;
                classes[cls].insert(got);
            }
            EXPECT_EQ(classes[1], (std::set<int32_t>{5, 10, 15, 20}));
            EXPECT_EQ(classes[2], (std::set<int32_t>{10, 15, 20, 25, 30, 35, 40}));
            EXPECT_EQ(classes[3], (std::set<int32_t>{25, 30, 35, 40, 45, 50}));
        }
    }
    // Aggressiveness 4 takes the maximum without a draw.
    p.SetLimitBetOrRaiseAggressiveness(4);
    draws.Sync();
    EXPECT_EQ(p.ChooseLimitBetOrRaise(5, 50), 50);
    EXPECT_EQ(draws.random.NextWord(), draws.twin.NextWord());
}

TEST(PokerPlayerTest, SpreadLimitAmountsStayWithinTheStakes) {
    Draws draws(13);
    PokerPlayer p(1);
    zeltest::LogCapture log;
    struct Stakes {
        int32_t lMin, lMax;
    } stakes[] = {{20, 20}, {25, 50}, {10, 20}, {100, 100}, {3, 7}};
    for (int s = 1; s <= 10; ++s) {
        p.SetBetSizeChances(int16_t(s));
        for (int16_t a = 1; a <= 4; ++a) {
            p.SetLimitBetOrRaiseAggressiveness(a);
            for (const Stakes& st : stakes)
                for (int i = 0; i < 200; ++i) {
                    const int32_t l = p.ChooseLimitBetOrRaise(st.lMin, st.lMax);
                    ASSERT_GE(l, st.lMin) << st.lMin << " " << st.lMax;
                    ASSERT_LE(l, st.lMax) << st.lMin << " " << st.lMax;
                    if (st.lMin == st.lMax) {
                        ASSERT_EQ(l, st.lMin);
                    }
                }
        }
    }
    EXPECT_TRUE(log.Contains("lMin < lMax"));
    EXPECT_TRUE(log.Contains("lMin < lMedian"));
    log.Clear();
    p.SetDesiredLimitBetOrRaiseChips(0);
    EXPECT_EQ(p.GetDesiredLimitBetOrRaiseChips(), 0);
    EXPECT_TRUE(log.Contains("lDesiredLimitBetOrRaiseChips > 0L"));
    p.SetDesiredLimitBetOrRaiseChips(35);
    EXPECT_EQ(p.GetDesiredLimitBetOrRaiseChips(), 35);
}

TEST(PokerPlayerTest, PlayModesOfLeaderAndChasers) {
    // Outside a casino tournament: always 0, without a draw.
    {
        SeatTable t;
        t.game->SetBigBet(10);
        t.Seat(0)->SetPlayMode(3);
        t.draws.Sync();
        t.Seat(0)->ChoosePlayMode();
        EXPECT_EQ(t.Seat(0)->GetPlayMode(), 0);
        EXPECT_EQ(t.draws.random.NextWord(), t.draws.twin.NextWord());
    }
    SeatTable t(true);
    t.game->SetBigBet(100);
    t.casino.m_iTournamentRounds = 10;
    PokerPlayer* leader = t.Seat(0);
    PokerPlayer* chaser = t.Seat(1);
    PokerPlayer* middle = t.Seat(2);
    for (int s = 0; s < 7; ++s)
        t.Seat(s)->SetBank(1000);
    leader->SetBank(5000);
    chaser->SetBank(1000);
    middle->SetBank(4700);
    int16_t pos;
    int32_t behind;
    t.game->GetTournamentPosition(0, &pos, &behind);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(behind, 4700 - 5000);
    t.game->GetTournamentPosition(1, &pos, &behind);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(behind, 4000);

    // 8 of 10 hands dealt: d = 2 / 2 + 1 = 2.
    t.hooks.handsDealt = 8;
    // The leader is 3 big bets ahead: mode 1 when R(5) + R(5) < 3 / 2.
    for (int i = 0; i < 50; ++i) {
        t.draws.Sync();
        const int r1 = t.draws.Next(5), r2 = t.draws.Next(5);
        leader->ChoosePlayMode();
        EXPECT_EQ(leader->GetPlayMode(), r1 + r2 < 1 ? 1 : 0);
    }
    // 40 big bets behind: t = 20, R(7) + R(5) is always below it; then R(3) picks 2 or 3.
    for (int i = 0; i < 50; ++i) {
        t.draws.Sync();
        t.draws.Next(7), t.draws.Next(5);
        const int pick = t.draws.Next(3);
        chaser->ChoosePlayMode();
        EXPECT_EQ(chaser->GetPlayMode(), pick == 0 ? 2 : 3);
    }
    // 3 big bets behind with 1 hand left (d = 1): t = 3.
    t.hooks.handsDealt = 12;
    std::set<int16_t> seen;
    for (int i = 0; i < 400; ++i) {
        t.draws.Sync();
        int want = 0;
        const int r1 = t.draws.Next(7), r2 = t.draws.Next(5);
        if (r1 + r2 < 3) {
            want = t.draws.Next(3) == 0 ? 2 : 3;
        } else {
            const int r3 = t.draws.Next(3), r4 = t.draws.Next(3);
            if (r3 + r4 < 3) want = t.draws.Next(3) == 0 ? 0 : 2;
        }
        middle->ChoosePlayMode();
        EXPECT_EQ(middle->GetPlayMode(), want);
        seen.insert(middle->GetPlayMode());
    }
    EXPECT_EQ(seen, (std::set<int16_t>{0, 2, 3}));
    // A leader less than one big bet ahead always plays mode 0; so does anyone without a big bet.
    middle->SetBank(5050);
    for (int i = 0; i < 30; ++i) {
        middle->ChoosePlayMode();
        EXPECT_EQ(middle->GetPlayMode(), 0);
    }
    t.game->SetBigBet(0);
    t.draws.Sync();
    chaser->ChoosePlayMode();
    EXPECT_EQ(chaser->GetPlayMode(), 0);
    EXPECT_EQ(t.draws.random.NextWord(), t.draws.twin.NextWord());
}

// A saved tournament's computer seats (strategies 1-10, skills 0-3) restored
// into a fresh table's players have the same tables and modifiers.
TEST(PokerPlayerTest, TournamentStrategiesAndSkillsSurviveSaveAndRestore) {
    zeltest::LogCapture log; // strategies 3 and 8 are reported
    for (int pass = 0; pass < 2; ++pass) {
        SeatTable saved(true);
        saved.game->SetTournamentIndex(pass == 0 ? 1 : 4);
        saved.game->SetCurrentRound(2);
        saved.game->SetDealer(0);
        saved.game->SetStakesMultiplier(1);
        int k = 0;
        for (int s = 0; s < 7; ++s) {
            if (s == PokerGame::HUMAN_SEAT) continue;
            PokerPlayer* p = saved.Seat(s);
            p->SetTournamentOpponent(k);
            p->SetStrategy(pass * 6 + k + 1 > 10 ? pass * 6 + k - 9 : pass * 6 + k + 1);
            p->SetTournamentSkill((k + pass) % 4);
            ++k;
        }
        PokerTournRecord record;
        saved.game->SaveTournamentState(record);
        std::vector<uint8_t> bytes(POKERTOURN_RECORD_SIZE);
        record.Write(bytes.data());
        PokerTournRecord read;
        read.Read(bytes.data());

        SeatTable fresh(true);
        fresh.game->SetTournamentIndex(saved.game->GetTournamentIndex());
        ASSERT_TRUE(fresh.game->RestoreTournamentState(read));
        for (int s = 0; s < 7; ++s) {
            if (s == PokerGame::HUMAN_SEAT) continue;
            PokerPlayer* a = saved.Seat(s);
            PokerPlayer* b = fresh.Seat(s);
            EXPECT_EQ(b->GetStrategy(), a->GetStrategy());
            EXPECT_EQ(b->GetTournamentSkill(), a->GetTournamentSkill());
            int32_t ma[8], mb[8];
            a->GetTournamentModifiers(ma);
            b->GetTournamentModifiers(mb);
            EXPECT_EQ(std::vector<int32_t>(mb, mb + 8), std::vector<int32_t>(ma, ma + 8)) << s;
            EXPECT_EQ(std::memcmp(&a->GetHoldemStrategyTable(), &b->GetHoldemStrategyTable(),
                                  sizeof(PokerHoldemStrategy)),
                      0);
            EXPECT_EQ(std::memcmp(&a->GetLowballStrategyTable(), &b->GetLowballStrategyTable(),
                                  sizeof(PokerLowballStrategy)),
                      0);
            EXPECT_EQ(std::memcmp(&a->GetCrossWidowStrategyTable(), &b->GetCrossWidowStrategyTable(),
                                  sizeof(PokerCrossWidowStrategy)),
                      0);
            EXPECT_EQ(std::memcmp(&a->GetFiveCardStudStrategyTable(), &b->GetFiveCardStudStrategyTable(),
                                  sizeof(PokerStudStrategy)),
                      0);
        }
        // A computer seat with a strategy outside 1-10 or a skill outside 0-3: no tournament to restore.
        for (auto damage : {+[](PokerTournRecord& r) { r.players[0].strategy = 11; },
                            +[](PokerTournRecord& r) { r.players[0].strategy = 0; },
                            +[](PokerTournRecord& r) { r.players[1].skill = 4; },
                            +[](PokerTournRecord& r) { r.players[1].skill = -1; }}) {
            PokerTournRecord bad = read;
            damage(bad);
            EXPECT_FALSE(bad.IsRestorable());
            EXPECT_FALSE(fresh.game->RestoreTournamentState(bad));
        }
    }
}
