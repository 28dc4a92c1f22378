// Two hundred spins and more at the Sultan's machine played as a player plays
// them: in from the slot machines' menus and from every floor hotspot of the
// machine, credits bought at the money slot, bets and spins by the buttons,
// the keys and the machine's menu, and out by the menu. Every spin's money is
// checked against the pay table (under the multiplier the last three sevens
// drew), the bankroll and the slot machines' block against the profile on
// disc. Each spin is written to build/tests/rounds/sultan.tsv.
#include "casino/CasinoNavigationRoom.h"
#include "tests/games/slots/SultanSlotFixture.h"

#include <filesystem>
#include <fstream>

namespace sultantest {
namespace {

// Credits three alike pay for a bet of one, two and three credits, the crown
// first; the sevens pay nothing and wake the lamp.
constexpr int32_t kPays[7][3] = {{200, 500, 1500}, {100, 250, 500}, {25, 50, 75}, {18, 36, 54},
                                 {14, 28, 42},     {5, 10, 15},     {2, 4, 6}};
constexpr int32_t kMultipliers[6] = {2, 3, 5, 7, 10, 25};

struct SpinRow {
    int64_t denomination = 0; // the coin in cents
    int bet = 0;
    int multiplier = -1; // the index in force
    int reels[3] = {};
    int32_t paid = 0;
    int32_t creditsBefore = 0, creditsAfter = 0;
    int64_t bankrollBefore = 0, bankrollAfter = 0;
};

int64_t CoinCents(int denomination) {
    static const int64_t cents[12] = {5, 10, 25, 100, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000};
    return cents[denomination];
}

class SultanSession : public SultanSlotFixture {
protected:
    SultanSession() {
        m_uSeed = 1618;
        m_iStartDollars = 2000000;
    }

    int32_t ExpectedPaid(const SpinRow& r) {
        if (r.reels[0] != r.reels[1] || r.reels[1] != r.reels[2] || r.reels[0] == 7) return 0;
        const int32_t win = kPays[r.reels[0]][r.bet - 1];
        return r.multiplier >= 0 ? win * kMultipliers[r.multiplier] : win;
    }

    // One spin: the bet by one of four ways, then waited for; the row's after left open.
    void PlaySpin(int spin, SpinRow& row) {
        SultanSlot* s = Slot();
        if (s->credits < 3) BuyCredits("60");
        ASSERT_TRUE(Idle());
        row.denomination = CoinCents(s->denomination);
        row.multiplier = s->multiplier;
        row.creditsBefore = s->credits;
        row.bankrollBefore = BankrollCents();
        switch (spin % 4) {
        case 0:
            // Bet One once or twice, then the Spin button.
            for (int i = 0; i <= spin / 4 % 2; ++i)
                Click(Button(SB_BET_ONE));
            row.bet = s->curBet;
            Click(Button(SB_SPIN));
            break;
        case 1:
            row.bet = 3;
            Click(Button(SB_PLAY_MAX));
            break;
        case 2:
            m_oEvents.Type("b");
            Pass(2);
            row.bet = s->curBet;
            m_oEvents.Type("s");
            break;
        default:
            row.bet = 3;
            OpenMenuBar(THEMED_MENU_ACTIONS);
            ClickMenuItem(THEMED_MENU_ACTIONS, SLOT_CMD_PLAY_MAX);
            break;
        }
        ASSERT_TRUE(PassUntil([this] { return Room()->GetRoomState() != SRS_IDLE; }));
        ASSERT_TRUE(Idle());
        for (int r = 0; r < 3; ++r)
            row.reels[r] = s->reelSymbols[r];
        row.paid = s->paid;
        EXPECT_EQ(row.paid, ExpectedPaid(row)) << "spin " << spin;
        EXPECT_EQ(s->credits, row.creditsBefore - row.bet + row.paid) << "spin " << spin;
        EXPECT_EQ(BankrollCents(), row.bankrollBefore) << "spin " << spin;
    }

    // The spins at one machine; out by the menu. Each spin's money moved by what it paid.
    void PlayAt(int spins, std::vector<SpinRow>* rows, int64_t* won) {
        const size_t first = rows->size();
        for (int spin = 0; spin < spins; ++spin) {
            SpinRow row;
            PlaySpin(spin, row);
            if (HasFatalFailure()) return;
            if (rows->size() > first) {
                rows->back().creditsAfter = row.creditsBefore;
                rows->back().bankrollAfter = row.bankrollBefore;
            }
            *won += int64_t(row.paid - row.bet) * row.denomination;
            rows->push_back(row);
        }
        LeaveByMenu();
        rows->back().creditsAfter = 0;
        rows->back().bankrollAfter = BankrollCents();
        for (size_t i = first; i < rows->size(); ++i) {
            const SpinRow& r = (*rows)[i];
            const int64_t before = r.creditsBefore * r.denomination + r.bankrollBefore;
            const int64_t after = r.creditsAfter * r.denomination + r.bankrollAfter;
            EXPECT_EQ(after - before, int64_t(r.paid - r.bet) * r.denomination) << "spin " << i;
        }
    }
};

TEST_F(SultanSession, TwoHundredSpinsWithAMultiplierWonAndUsed) {
    MakeCasino();
    const int64_t start = BankrollCents();
    std::vector<SpinRow> rows;
    int64_t won = 0;
    // A dollar a credit from the games menu.
    ASSERT_NE(EnterFromGamesMenu(3), nullptr);
    PlayAt(160, &rows, &won);
    if (HasFatalFailure()) return;
    // Every hotspot of the machine on the floor enters it at its coin.
    int hotspots = 0;
    for (int area = 1; area <= FLOOR_AREAS; ++area)
        for (int i = 0; const FloorAction* a = GetFloorAction(area, i); ++i) {
            if (a->eKind != FloorAction::COMMAND || a->iParameter != SLOT_MENU_SULTAN) continue;
            SCOPED_TRACE(testing::Message() << "area " << area << " hotspot " << i);
            ++hotspots;
            ASSERT_NE(EnterFromTheFloor(area, i), nullptr);
            EXPECT_EQ(m_poShell->GetMachineSelection(), -1);
            EXPECT_EQ(Slot()->denomination, a->iCommand - SLOT_CMD_FIRST_COIN);
            PlayAt(8, &rows, &won);
            if (HasFatalFailure()) return;
        }
    EXPECT_GE(hotspots, 1);
    ASSERT_GE(rows.size(), 200u);
    int sevens = 0, multiplied = 0;
    for (const SpinRow& r : rows) {
        sevens += r.reels[0] == 7 && r.reels[1] == 7 && r.reels[2] == 7;
        multiplied += r.multiplier >= 0 && r.paid > 0;
    }
    EXPECT_GT(sevens, 0);
    EXPECT_GT(multiplied, 0);
    EXPECT_EQ(BankrollCents(), start + won);
    EXPECT_EQ(CentsOnDisc(), start + won);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(GetSlotMachineWinnings(&probe).ToCents(), won);
    ASSERT_EQ(probe.GetGameSpecificSettingsSize(ROOM_SULTAN_SLOT), 8);
    const uint8_t* block = probe.GetGameSpecificSettings(ROOM_SULTAN_SLOT);
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(block[i], 0) << i;

    std::filesystem::create_directories("rounds");
    std::ofstream out("rounds/sultan.tsv");
    out << "denomination\tbet\tmultiplier\treels\tpaid\tcredits_before\tbankroll_before\tcredits_after\t"
           "bankroll_after\n";
    for (const SpinRow& r : rows)
        out << r.denomination << '\t' << r.bet << '\t' << r.multiplier << '\t' << r.reels[0] << ' '
            << r.reels[1] << ' ' << r.reels[2] << '\t' << r.paid << '\t' << r.creditsBefore << '\t'
            << r.bankrollBefore << '\t' << r.creditsAfter << '\t' << r.bankrollAfter << '\n';
    EXPECT_TRUE(out.good());
}

} // namespace
} // namespace sultantest
