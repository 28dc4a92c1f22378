// The slot hall played as a player plays it: every machine entered by a click
// on its hotspot on the casino floor at that hotspot's coin, credits bought at
// the money slot, coins bet by button, key or play max, spins by button, key
// and arm, three spins at each machine and two hundred at the first, one
// progressive top award paid and its meter reset, and out by the menu. Every
// spin's money is checked against what the machine settled, and the bankroll
// and the room-12 block against the profile on disc. Each spin is written to
// build/tests/rounds/slot-machines.tsv.
#include "tests/games/slots/SlotMachineFixture.h"

#include "casino/CasinoPlayer.h"
#include "games/slots/SlotMachineJackpotDisplays.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace slottest {
namespace {

struct SpinRow {
    int area = 0, hotspot = 0, machine = 0;
    int64_t denomination = 0; // the coin in cents
    int coins = 0;
    int stops[3] = {};
    int64_t paid = 0; // cents
    int32_t creditsBefore = 0, creditsAfter = 0;
    int64_t bankrollBefore = 0, bankrollAfter = 0;
};

struct Hotspot {
    int area, index, denomination;
};

class SlotMachineSession : public SlotMachineFixture {
protected:
    SlotMachineSession() { m_uSeed = 1207; }

    // Each machine's first hotspot on the floor.
    static std::map<int, Hotspot> HotspotsOfTheHall() {
        std::map<int, Hotspot> found;
        for (int area = 1; area <= FLOOR_AREAS; ++area)
            for (int i = 0; const FloorAction* a = GetFloorAction(area, i); ++i) {
                if (a->eKind != FloorAction::COMMAND) continue;
                const SlotHallMachine* m = FindSlotHallMachineByMenu(a->iParameter);
                if (!m || a->iCommand < SLOT_CMD_FIRST_COIN || a->iCommand > SLOT_CMD_LAST_COIN) continue;
                found.emplace(m->machine, Hotspot{area, i, CasinoShell::MenuIdToDenomination(a->iCommand)});
            }
        return found;
    }

    // One spin, its coins bet and its spin started four ways; the row's after left open.
    void PlaySpin(int spin, SpinRow& row) {
        SlotMachineState* s = State();
        const int maxCoins = s->GetMaxCreditsCanBetForThisMachine();
        if (s->GetCredits() < maxCoins) BuyCredits("100");
        row.denomination = s->GetCoinValueInCents();
        row.creditsBefore = s->GetCredits();
        row.bankrollBefore = BankrollCents();
        switch (spin % 4) {
        case 0:
            Click(Button(SMC_BET_ONE));
            Click(Button(SMC_SPIN));
            break;
        case 1:
            Click(Button(SMC_PLAY_MAX));
            break;
        case 2: {
            m_oEvents.Type("b");
            Pass();
            m_oEvents.Type("B");
            Pass();
            int x = 0, y = 0;
            ASSERT_TRUE(PointOnPicture(Screen()->GetArm(), &x, &y));
            Click(x, y);
            break;
        }
        default:
            m_oEvents.Type("m");
            Pass();
            m_oEvents.Type("s");
            Pass();
            break;
        }
        ASSERT_TRUE(Machine()->IsSpinning()) << spin;
        // The coins of the spin: what left the credits for it.
        ASSERT_TRUE(PassUntil([this] {
            return dynamic_cast<SpinReelsScript*>(Machine()->GetRoomScript()->GetScript()) != nullptr;
        }));
        row.coins = s->GetCreditsBet();
        EXPECT_EQ(s->GetCredits(), row.creditsBefore - row.coins);
        ASSERT_TRUE(Ready()) << spin;
        for (int r = 0; r < 3; ++r)
            row.stops[r] = s->GetStop(r);
        const int32_t paid = s->GetCredits() - (row.creditsBefore - row.coins);
        row.paid = int64_t(paid) * row.denomination;
        EXPECT_GE(paid, 0);
    }
};

TEST_F(SlotMachineSession, EveryMachineFromItsHotspot) {
    MakeCasino();
    GetPlayer(0)->SetBankroll(Money{200000, 0});
    const int64_t start = BankrollCents();
    const std::map<int, Hotspot> hotspots = HotspotsOfTheHall();
    std::vector<SpinRow> rows;
    int64_t won = 0;
    bool topAwardPaid = false;
    for (int index = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(index); ++index) {
        SCOPED_TRACE(d->id);
        auto it = hotspots.find(d->id);
        ASSERT_NE(it, hotspots.end()) << "machine " << d->id << " has no hotspot";
        const Hotspot& h = it->second;
        ClickHotspot(h.area, h.index);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Ready());
        ASSERT_EQ(MachineId(), d->id);
        EXPECT_EQ(m_poShell->GetMachineDenomination(), h.denomination);
        const size_t first = rows.size();
        const int spins = d->id == 1 ? 200 : 3;
        for (int spin = 0; spin < spins; ++spin) {
            SpinRow row;
            row.area = h.area;
            row.hotspot = h.index;
            row.machine = d->id;
            const bool jackpot = d->id == 9 && spin == 0;
            int32_t meter = 0;
            const int key = GetSlotJackpotKey(h.denomination);
            if (jackpot) {
                // The golden sevens on the centre line: the meter of the coin is paid.
                meter = m_poShell->GetJackpot(key);
                Stack(StopOf(0, 0), StopOf(1, 0), StopOf(2, 0));
            }
            PlaySpin(spin, row);
            if (HasFatalFailure()) return;
            if (jackpot) {
                State()->SetStopsStacker(nullptr);
                EXPECT_TRUE(State()->jackpot);
                EXPECT_LT(m_poShell->GetJackpot(key), meter);
                // One coin, the centre line: the meter's dollars in coins (20, 10 and 4 a dollar
                // at the cent coins, one a coin's worth of dollars from $1 up), less the 100
                // coins the classic machine keeps back.
                static const int64_t kCoinsPerHundred[12] = {2000, 1000, 400, 100, 20, 10, 4, 2, 1, 0, 0, 0};
                if (h.denomination <= 8) {
                    EXPECT_EQ(row.paid / row.denomination,
                              int64_t(meter) * kCoinsPerHundred[h.denomination] / 100 - 100);
                }
                topAwardPaid = row.paid > 0;
            }
            if (rows.size() > first) {
                rows.back().creditsAfter = row.creditsBefore;
                rows.back().bankrollAfter = row.bankrollBefore;
            }
            won += row.paid - int64_t(row.coins) * row.denomination;
            rows.push_back(row);
        }
        LeaveByMenu();
        rows.back().creditsAfter = 0;
        rows.back().bankrollAfter = BankrollCents();
        for (size_t i = first; i < rows.size(); ++i) {
            const SpinRow& r = rows[i];
            const int64_t before = int64_t(r.creditsBefore) * r.denomination + r.bankrollBefore;
            const int64_t after = int64_t(r.creditsAfter) * r.denomination + r.bankrollAfter;
            EXPECT_EQ(after - before, r.paid - int64_t(r.coins) * r.denomination) << "spin " << i;
        }
    }
    EXPECT_TRUE(topAwardPaid);
    EXPECT_EQ(BankrollCents(), start + won);
    EXPECT_EQ(CentsOnDisc(), start + won);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(GetSlotMachineWinnings(&probe).ToCents(), won);
    ASSERT_EQ(probe.GetGameSpecificSettingsSize(ROOM_SLOT_MACHINES), 8);

    std::filesystem::create_directories("rounds");
    std::ofstream out("rounds/slot-machines.tsv");
    out << "area\thotspot\tmachine\tdenomination\tcoins\tstops\tpaid\tcredits_before\tbankroll_before\t"
           "credits_after\tbankroll_after\n";
    for (const SpinRow& r : rows)
        out << r.area << '\t' << r.hotspot << '\t' << r.machine << '\t' << r.denomination << '\t' << r.coins
            << '\t' << r.stops[0] << ' ' << r.stops[1] << ' ' << r.stops[2] << '\t' << r.paid << '\t'
            << r.creditsBefore << '\t' << r.bankrollBefore << '\t' << r.creditsAfter << '\t'
            << r.bankrollAfter << '\n';
    EXPECT_TRUE(out.good());
}

} // namespace
} // namespace slottest
