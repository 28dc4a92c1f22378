// Three hundred rounds of video blackjack played as a player plays them: in
// from the games menu and from every floor hotspot of the machine, credits
// bought at the bill slot, bets by button, key and menu, every action by the
// touch buttons as basic strategy says, insurance taken and refused, and out
// by the menu. Every round's money is checked against what the machine
// settled by the rules' payouts, the bankroll and the room-14 block against
// the profile on disc. Each round is written to build/tests/rounds/video-blackjack.tsv.
#include "casino/GameMoneyBlock.h"
#include "games/videoblackjack/VideoBlackjackPlay.h"
#include "tests/games/videoblackjack/VideoBlackjackFixture.h"

#include <filesystem>
#include <fstream>

namespace vbtest {
namespace {

struct RoundRow {
    int variant = 0;
    int64_t denomination = 0; // the coin in cents
    int bet = 0;
    std::vector<CardValue> dealer, hand1, hand2;
    int bet1 = 0, bet2 = 0;
    bool insurance = false;
    int64_t settled = 0; // cents, by the payouts
    int32_t creditsBefore = 0, creditsAfter = 0;
    int64_t bankrollBefore = 0, bankrollAfter = 0;
};

std::string CardsText(const std::vector<CardValue>& cards) {
    std::string s;
    for (CardValue c : cards)
        s += (s.empty() ? "" : " ") + CardText(c);
    return s.empty() ? "-" : s;
}

std::vector<CardValue> HandCards(const VideoBlackjackState& s, int hand) {
    std::vector<CardValue> v;
    for (CardValue c : s.hands[hand])
        if (c) v.push_back(c);
    return v;
}

class VideoBlackjackSession : public VideoBlackjackFixture {
protected:
    VideoBlackjackSession() { m_uSeed = 2718; }

    // What a hand returns beyond its bet, in cents: 3 to 2, even money,
    // 2 to 1 for a bonus hand, the bet lost; an insured hand 1 against the
    // dealer's blackjack comes out even.
    static int64_t HandNet(int code, int bet, int64_t coin, bool insuredAgainstBlackjack) {
        if (insuredAgainstBlackjack) return 0;
        switch (code) {
        case VB_BLACKJACK:
            return bet * coin * 3 / 2;
        case VB_WIN:
            return bet * coin;
        case VB_BONUS:
            return 2 * bet * coin;
        case VB_PUSH:
            return 0;
        default:
            return -bet * coin;
        }
    }

    // One round: the bet four ways, the insurance answered, basic strategy by
    // the touch buttons; the row's after left open.
    void PlayRound(int round, RoundRow& row) {
        VideoBlackjackState* s = State();
        if (s->GetCredits() < 20) BuyCredits("200");
        ASSERT_TRUE(Ready());
        row.variant = s->GetVariant();
        row.denomination = s->GetCoinValueInCents();
        row.creditsBefore = s->GetCredits();
        row.bankrollBefore = BankrollCents();
        switch (round % 4) {
        case 0:
            for (int i = 0; i < 5; ++i)
                Click(Button(VBM_BET_ONE));
            break;
        case 1:
            Click(Button(VBM_BET_MAX));
            break;
        case 2:
            m_oEvents.Type("m");
            Pass();
            break;
        default:
            m_oEvents.Type("b");
            Pass();
            m_oEvents.Type("B");
            Pass();
            TouchOn(VBT_DEAL);
            break;
        }
        ASSERT_TRUE(s->roundDealt) << round << " credits " << s->GetCredits() << " bankroll "
                                   << BankrollCents();
        row.bet = s->handBet[VB_PLAYER_HAND1];
        EXPECT_EQ(row.bet, round % 4 == 3 ? 2 : 5);
        // Each step: the question, an action, or the round is paid.
        for (int step = 0; step < 20 && !s->roundOver; ++step) {
            ASSERT_TRUE(Ready());
            if (s->roundOver) break;
            if (Screen()->IsTouchButtonEnabled(VBT_YES)) {
                // Taken every other time it is asked.
                const bool take = round % 2 == 0;
                TouchOn(take ? VBT_YES : VBT_NO);
                continue;
            }
            switch (BasicStrategyAction(*s)) {
            case VBA_SPLIT:
                TouchOn(VBT_SPLIT);
                break;
            case VBA_DOUBLE:
                TouchOn(VBT_DOUBLE);
                break;
            case VBA_HIT:
                TouchOn(VBT_HIT);
                break;
            default:
                TouchOn(VBT_STAND);
                break;
            }
        }
        ASSERT_TRUE(Ready());
        ASSERT_TRUE(s->roundOver) << round;
        row.dealer = HandCards(*s, VB_DEALER_HAND);
        row.hand1 = HandCards(*s, VB_PLAYER_HAND1);
        row.hand2 = HandCards(*s, VB_PLAYER_HAND2);
        row.bet1 = s->handBet[VB_PLAYER_HAND1];
        row.bet2 = s->split ? s->handBet[VB_PLAYER_HAND2] : 0;
        row.insurance = s->insuranceTaken;
        const bool dealerBlackjack = s->IsBlackjack(VB_DEALER_HAND);
        row.settled = HandNet(s->GetHandResult(VB_PLAYER_HAND1), row.bet1, row.denomination,
                              row.insurance && dealerBlackjack);
        if (s->split)
            row.settled += HandNet(s->GetHandResult(VB_PLAYER_HAND2), row.bet2, row.denomination, false);
        // A lost insurance costs half the bet.
        if (row.insurance && !dealerBlackjack) row.settled -= row.bet * row.denomination / 2;
    }

    // The rounds at one machine; out by the menu. Each round's money moved by what it settled.
    void PlayAt(int rounds, std::vector<RoundRow>* rows, int64_t* won) {
        const size_t first = rows->size();
        for (int round = 0; round < rounds; ++round) {
            RoundRow row;
            PlayRound(round, row);
            if (HasFatalFailure()) return;
            if (rows->size() > first) {
                rows->back().creditsAfter = row.creditsBefore;
                rows->back().bankrollAfter = row.bankrollBefore;
            }
            *won += row.settled;
            rows->push_back(row);
        }
        LeaveByMenu();
        rows->back().creditsAfter = 0;
        rows->back().bankrollAfter = BankrollCents();
        for (size_t i = first; i < rows->size(); ++i) {
            const RoundRow& r = (*rows)[i];
            const int64_t before = int64_t(r.creditsBefore) * r.denomination + r.bankrollBefore;
            const int64_t after = int64_t(r.creditsAfter) * r.denomination + r.bankrollAfter;
            EXPECT_EQ(after - before, r.settled) << "round " << i;
        }
    }
};

TEST_F(VideoBlackjackSession, ThreeHundredRoundsAtBothMachines) {
    MakeCasino();
    const int64_t start = BankrollCents();
    std::vector<RoundRow> rows;
    int64_t won = 0;
    // The standard machine at $5 from the games menu.
    ASSERT_NE(EnterFromGamesMenu(VB_MENU_STANDARD, VB_CMD_FIRST_COIN + 1), nullptr);
    ASSERT_TRUE(Ready());
    PlayAt(110, &rows, &won);
    if (HasFatalFailure()) return;
    // Every hotspot of the machine on the floor enters it at its coin; the
    // bonus machine (area 6) plays 110 rounds, the others a few.
    int hotspots = 0;
    for (int area = 1; area <= FLOOR_AREAS; ++area)
        for (int i = 0; const FloorAction* a = GetFloorAction(area, i); ++i) {
            if (a->eKind != FloorAction::COMMAND ||
                (a->iParameter != VB_MENU_STANDARD && a->iParameter != VB_MENU_BONUS))
                continue;
            SCOPED_TRACE(testing::Message() << "area " << area << " hotspot " << i);
            ++hotspots;
            ASSERT_NE(EnterFromTheFloor(area, i), nullptr);
            ASSERT_TRUE(Ready());
            EXPECT_EQ(State()->GetVariant(), a->iParameter == VB_MENU_BONUS ? 1 : 0);
            EXPECT_EQ(State()->GetCoinDenomination(), VideoBlackjackCoinDenomination(a->iCommand));
            PlayAt(a->iParameter == VB_MENU_BONUS ? 110 : 30, &rows, &won);
            if (HasFatalFailure()) return;
        }
    EXPECT_EQ(hotspots, 4);
    ASSERT_GE(rows.size(), 300u);
    int splits = 0, doubles = 0, insured = 0, refused = 0, bonusRounds = 0;
    for (const RoundRow& r : rows) {
        splits += !r.hand2.empty();
        doubles += r.bet1 == 2 * r.bet || (r.bet2 == 2 * r.bet);
        insured += r.insurance;
        refused += !r.insurance && r.dealer.size() >= 2 && GetRank(r.dealer[1]) == RANK_ACE;
        bonusRounds += r.variant == 1;
    }
    EXPECT_GT(splits, 0);
    EXPECT_GT(doubles, 0);
    EXPECT_GT(insured, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GE(bonusRounds, 100);
    EXPECT_EQ(BankrollCents(), start + won);
    EXPECT_EQ(CentsOnDisc(), start + won);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(GetVideoBlackjackResult(&probe).ToCents(), won);
    ASSERT_EQ(probe.GetGameSpecificSettingsSize(ROOM_VIDEO_BLACKJACK), 8);

    std::filesystem::create_directories("rounds");
    std::ofstream out("rounds/video-blackjack.tsv");
    out << "variant\tdenomination\tbet\tdealer\thand1\thand2\tbet1\tbet2\tinsurance\tcredits_before\t"
           "bankroll_before\tcredits_after\tbankroll_after\n";
    for (const RoundRow& r : rows) {
        out << r.variant << '\t' << r.denomination << '\t' << r.bet << '\t' << CardsText(r.dealer) << '\t'
            << CardsText(r.hand1) << '\t' << CardsText(r.hand2) << '\t' << r.bet1 << '\t';
        if (r.hand2.empty())
            out << '-';
        else
            out << r.bet2;
        out << '\t' << (r.insurance ? 1 : 0) << '\t' << r.creditsBefore << '\t' << r.bankrollBefore << '\t'
            << r.creditsAfter << '\t' << r.bankrollAfter << '\n';
    }
    EXPECT_TRUE(out.good());
}

} // namespace
} // namespace vbtest
