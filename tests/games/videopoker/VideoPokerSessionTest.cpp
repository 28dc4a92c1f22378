// Three hundred hands of video poker played as a player plays them: in from
// the games menu at three machines (jacks or better 9/6, deuces wild 16/13,
// deuces and jokers), credits bought at the bill slot, coins bet by button or
// key, the advised cards held by clicking them, the draw, and out by the
// menu. Every hand's money is checked against what the machine settled, and
// the bankroll and the room-15 block against the profile on disc. Each hand
// is written to build/tests/rounds/video-poker.tsv.
#include "tests/games/videopoker/VideoPokerFixture.h"

#include "casino/CasinoPlayer.h"
#include "casino/GameMoneyBlock.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vptest {
namespace {

// A card as the rounds file writes it: "Ah", "Td", "2c"; the jokers "X1", "X2".
std::string CardText(CardValue c) {
    const int rank = GetRank(c), suit = GetSuit(c);
    if (rank == 15) return suit == 2 ? "X2" : "X1";
    static const char kRanks[] = "??23456789TJQKA";
    static const char kSuits[] = "?cdhs";
    std::string s;
    s += kRanks[rank];
    s += kSuits[suit];
    return s;
}

std::string CardsText(const std::vector<CardValue>& cards) {
    std::string s;
    for (CardValue c : cards)
        if (c) s += (s.empty() ? "" : " ") + CardText(c);
    return s.empty() ? "-" : s;
}

struct HandRow {
    int variant = 0;
    int64_t denomination = 0; // the coin in cents
    int coins = 0;
    std::vector<CardValue> dealt, held, final;
    int64_t paid = 0; // cents
    int32_t creditsBefore = 0, creditsAfter = 0;
    int64_t bankrollBefore = 0, bankrollAfter = 0;
};

class VideoPokerSession : public VideoPokerFixture {
protected:
    VideoPokerSession() { m_uSeed = 4711; }

    std::vector<CardValue> Slots() {
        std::vector<CardValue> v;
        for (int i = 0; i < 5; ++i)
            v.push_back(Screen()->GetCard(i)->m_wCard);
        return v;
    }
    std::vector<CardValue> HeldInSlotOrder() {
        std::vector<CardValue> v;
        for (CardValue c : Slots())
            if (State()->IsHeld(c)) v.push_back(c);
        return v;
    }
    // One hand: the coins bet three ways, the advised cards held by clicks,
    // the draw by button or key; the row of the hand, its after left open.
    void PlayHand(int hand, HandRow& row) {
        VideoPokerState* s = State();
        if (s->GetCredits() < 5) BuyCredits("200");
        row.variant = s->GetVariant();
        row.denomination = s->GetCoinValueInCents();
        row.creditsBefore = s->GetCredits();
        row.bankrollBefore = BankrollCents();
        if (hand % 7 == 3) {
            // Three coins, then the deal.
            for (int i = 0; i < 3; ++i)
                Click(Button(VPC_BET_ONE));
            EXPECT_TRUE(Button(VPC_DEAL_OR_DRAW)->IsEnabled());
            m_oEvents.Type("d");
            Pass();
        } else if (hand % 5 == 1) {
            // Bet one five times: the fifth deals.
            for (int i = 0; i < 5; ++i)
                Click(Button(VPC_BET_ONE));
        } else {
            Click(Button(VPC_BET_MAX));
        }
        row.coins = s->GetCreditsBet();
        ASSERT_TRUE(PassUntil([&] { return s->phase == 1 && !Machine()->IsRevealing(); })) << hand;
        row.dealt = Slots();
        EXPECT_EQ(s->GetCredits(), row.creditsBefore - row.coins);
        // The cards the advice keeps, clicked one by one.
        VideoPokerAI& ai = s->GetAI();
        std::vector<CardValue> advised;
        for (int i = 0; i < ai.CountAdvised(); ++i)
            advised.push_back(s->GetHand()[ai.GetAdvisedPositions()[i]]);
        Hold(advised);
        row.held = HeldInSlotOrder();
        EXPECT_EQ(row.held.size(), advised.size());
        const int32_t beforeDraw = s->GetCredits();
        if (hand % 2)
            Click(Button(VPC_DEAL_OR_DRAW));
        else {
            m_oEvents.Type("D");
            Pass();
        }
        ASSERT_TRUE(PassUntil([&] { return s->phase == 0 && !Machine()->IsRevealing(); })) << hand;
        row.final = Slots();
        const int32_t paidCredits = s->GetCredits() - beforeDraw;
        row.paid = int64_t(paidCredits) * row.denomination;
        // The win meter shows what was paid.
        EXPECT_STREQ(Screen()->GetWinText()->GetText(),
                     paidCredits ? std::to_string(paidCredits).c_str() : GetString(STR_VP_NO_WIN));
    }
};

TEST_F(VideoPokerSession, ThreeHundredHandsAtThreeMachines) {
    MakeCasino();
    const int64_t start = BankrollCents();
    std::vector<HandRow> rows;
    int64_t won = 0;
    const struct {
        int32_t menu;
        int variant;
    } machines[] = {{3208016, 0}, {3208021, 5}, {3208022, 10}};
    for (const auto& m : machines) {
        SCOPED_TRACE(m.variant);
        ASSERT_NE(EnterFromGamesMenu(m.menu, 3208023), nullptr);
        ASSERT_TRUE(Ready());
        EXPECT_EQ(State()->GetVariant(), m.variant);
        const size_t first = rows.size();
        for (int hand = 0; hand < 100; ++hand) {
            HandRow row;
            PlayHand(hand, row);
            if (HasFatalFailure()) return;
            if (!rows.empty() && rows.size() > first) {
                rows.back().creditsAfter = row.creditsBefore;
                rows.back().bankrollAfter = row.bankrollBefore;
            }
            won += row.paid - int64_t(row.coins) * row.denomination;
            rows.push_back(row);
        }
        // Out by the menu: what was on the machine is back in the bankroll.
        LeaveByMenu();
        rows.back().creditsAfter = 0;
        rows.back().bankrollAfter = BankrollCents();
        // Each hand changed the money on the machine and in the bankroll by
        // exactly what it settled; purchases between hands move it, never change it.
        for (size_t i = first; i < rows.size(); ++i) {
            const HandRow& r = rows[i];
            const int64_t before = int64_t(r.creditsBefore) * r.denomination + r.bankrollBefore;
            const int64_t after = int64_t(r.creditsAfter) * r.denomination + r.bankrollAfter;
            EXPECT_EQ(after - before, r.paid - int64_t(r.coins) * r.denomination) << "hand " << i;
        }
    }
    ASSERT_GE(rows.size(), 300u);
    EXPECT_EQ(BankrollCents(), start + won);
    EXPECT_EQ(CentsOnDisc(), start + won);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(GetVideoPokerWinnings(&probe).ToCents(), won);
    ASSERT_EQ(probe.GetGameSpecificSettingsSize(ROOM_VIDEO_POKER), 8);

    std::filesystem::create_directories("rounds");
    std::ofstream out("rounds/video-poker.tsv");
    out << "variant\tdenomination\tcoins\tdealt\theld\tfinal\tpaid\tcredits_before\tbankroll_before\t"
           "credits_after\tbankroll_after\n";
    for (const HandRow& r : rows)
        out << r.variant << '\t' << r.denomination << '\t' << r.coins << '\t' << CardsText(r.dealt) << '\t'
            << CardsText(r.held) << '\t' << CardsText(r.final) << '\t' << r.paid << '\t' << r.creditsBefore
            << '\t' << r.bankrollBefore << '\t' << r.creditsAfter << '\t' << r.bankrollAfter << '\n';
    EXPECT_TRUE(out.good());
}

// A damaged room-15 block in the profile reads as nothing and is logged; the
// rest of the profile stays, and the next visit's result replaces it.
TEST_F(VideoPokerSession, ADamagedBlockReadsAsNothing) {
    MakeCasino();
    CasinoPlayer* me = GetPlayer(0);
    WriteGameMoneyBlock(me->GetGameSpecificSettings(ROOM_VIDEO_POKER), 8, Money{12, 150});
    ASSERT_TRUE(me->SaveProfile());
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    zeltest::LogCapture log;
    EXPECT_EQ(GetVideoPokerWinnings(&probe), Money{});
    EXPECT_TRUE(log.Contains("no amount"));
    EXPECT_EQ(probe.GetCasinoSettings().GetBankroll(), me->GetBankroll());
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208023), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("10");
    Click(Button(VPC_CASH_OUT));
    LeaveByMenu();
    CasinoPlayer after;
    ASSERT_TRUE(after.LoadProfile("user0.log"));
    EXPECT_EQ(GetVideoPokerWinnings(&after), Money{});
}

} // namespace
} // namespace vptest
