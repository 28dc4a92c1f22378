// Two hundred and more RoadKill spins played as a player plays them: in from
// the games menu and from every RoadKill hotspot of the floor, credits bought
// at the bill slot, bets and spins by the deck's buttons, the keys and the
// machine menu, two timed bonuses that collect critters (one hauled away by
// the tow truck) and run out, and out by the Casino menu. Every spin's credits
// are checked against the pay table and the collection ladder, the bankroll
// and the slot machines' block against the profile on disc. Each spin is
// written to build/tests/rounds/roadkill.tsv.
#include "tests/games/slots/RoadKillFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace rktest {
namespace {

struct SpinRow {
    int machine = 0;
    int64_t denomination = 0; // the coin in cents
    int bet = 0;
    std::vector<int> reels;
    bool bonus = false;
    int32_t paid = 0, collection = 0;
    int32_t creditsBefore = 0, creditsAfter = 0;
    int64_t bankrollBefore = 0, bankrollAfter = 0;
};

class RoadKillSession : public RoadKillFixture {
protected:
    RoadKillSession() { m_uSeed = 1701; }

    int64_t CoinCents() { return Machine()->CreditsToMoney(1).ToCents(); }

    void Bet(int how) {
        switch (how % 3) {
        case 0:
            Click(Button(RK_BET_ONE));
            break;
        case 1:
            m_oEvents.Type("b");
            break;
        default:
            OpenMenuBar(THEMED_MENU_ACTIONS);
            ClickMenuItem(THEMED_MENU_ACTIONS, SLOT_CMD_BET_ONE);
            break;
        }
        Pass();
    }
    void Spin(int how) {
        switch (how % 3) {
        case 0:
            Click(Button(RK_SPIN));
            break;
        case 1:
            m_oEvents.Type("s");
            break;
        default:
            OpenMenuBar(THEMED_MENU_ACTIONS);
            ClickMenuItem(THEMED_MENU_ACTIONS, SLOT_CMD_SPIN);
            break;
        }
    }

    // The spins at one machine, then out by the menu; each row closed at the next bet.
    void PlayAt(int machine, int spins, std::vector<SpinRow>* rows) {
        SoundEffects(false);
        BuyCredits("300");
        SpinRow* open = nullptr;
        for (int i = 0; i < spins; ++i) {
            ASSERT_TRUE(Idle());
            SpinRow row;
            row.machine = machine;
            row.denomination = CoinCents();
            row.creditsBefore = Machine()->credits;
            row.bankrollBefore = BankrollCents();
            row.bonus = Machine()->timedBonus != 0;
            if (open) {
                open->creditsAfter = row.creditsBefore;
                open->bankrollAfter = row.bankrollBefore;
            }
            const int bet = 1 + (i % 5 == 0 ? 1 : 0);
            if (i % 4 == 1) {
                // Play Max: two credits and the spin, by button or key.
                if (i % 8 == 1)
                    Click(Button(RK_PLAY_MAX));
                else
                    m_oEvents.Type("p");
                row.bet = MAX_ROADKILL_BET;
            } else {
                for (int b = 0; b < bet; ++b)
                    Bet(i + b);
                row.bet = Machine()->bet;
                ASSERT_EQ(row.bet, bet) << i;
                Spin(i);
            }
            ASSERT_TRUE(PassUntil([this] { return Room()->IsSpinning(); })) << i;
            ASSERT_TRUE(Idle());
            row.reels = ShownReels();
            row.paid = PayPerCredit(row.reels) * row.bet;
            rows->push_back(row);
            open = &rows->back();
        }
        // The last row closes on leaving.
        if (open) {
            open->creditsAfter = Machine()->credits;
            open->bankrollAfter = BankrollCents();
        }
        LeaveByMenu();
    }
};

// What the timed bonuses collected and paid, row by row: a bonus spin's win
// of a critter other than the skunk puts it in the pickup once, four tow
// trucks empty it, and the row that ends the bonus (the next row plays
// without one) is paid by the ladder. A bonus left unfinished pays nothing.
void SettleCollections(std::vector<SpinRow>* rows) {
    std::vector<bool> have(8, false);
    for (size_t i = 0; i < rows->size(); ++i) {
        SpinRow& r = (*rows)[i];
        if (!r.bonus) {
            std::fill(have.begin(), have.end(), false);
            continue;
        }
        int symbol = ROADKILL_WILD;
        for (int s : r.reels)
            if (s != ROADKILL_WILD) symbol = s;
        if (PayPerCredit(r.reels) > 0 && symbol != ROADKILL_WILD && symbol < 8) have[size_t(symbol)] = true;
        if (symbol == 9 && std::count(r.reels.begin(), r.reels.end(), 9) +
                                   std::count(r.reels.begin(), r.reels.end(), ROADKILL_WILD) ==
                               4)
            std::fill(have.begin(), have.end(), false);
        const bool last = i + 1 == rows->size() || (*rows)[i + 1].machine != r.machine;
        if (!last && !(*rows)[i + 1].bonus)
            r.collection = CollectionPay(int(std::count(have.begin(), have.end(), true)));
    }
}

TEST_F(RoadKillSession, TwoHundredSpinsFromEveryWayIn) {
    MakeCasino();
    const int64_t start = BankrollCents();
    std::vector<SpinRow> rows;
    // The first bonus collects a raccoon, a squirrel, a frog and the raccoon
    // again; the second sees its moose and deer hauled away by the tow truck.
    Stack({-2, -2, -2, 8, 3, -2, 6, -2, 7, 3});
    EnterFromGamesMenu(3);
    PlayAt(0, 40, &rows);
    struct Way {
        int area, index, spins;
    };
    const Way ways[] = {{1, 6, 40}, {1, 8, 30}, {1, 10, 30}, {1, 12, 30}, {4, 11, 20}, {4, 12, 20}};
    int machine = 0;
    for (const Way& w : ways) {
        if (machine == 0) Stack({-2, 8, 0, 2, 9, -2, 4});
        EnterFromTheFloor(w.area, w.index);
        EXPECT_EQ(Machine()->denomination, 3);
        PlayAt(++machine, w.spins, &rows);
    }
    ASSERT_GE(rows.size(), 200u);
    SettleCollections(&rows);

    // Every row: the credits moved by the pay table and the collections; the
    // bankroll only by the purchases and the credits going back.
    int64_t net = 0;
    int bonusSpins = 0, collectionsPaid = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SpinRow& r = rows[i];
        EXPECT_EQ(r.creditsAfter - r.creditsBefore, r.paid + r.collection - r.bet) << "row " << i;
        bonusSpins += r.bonus ? 1 : 0;
        collectionsPaid += r.collection ? 1 : 0;
        net += (r.paid + r.collection - r.bet) * r.denomination;
    }
    EXPECT_GE(collectionsPaid, 2);
    EXPECT_GT(bonusSpins, 40);
    EXPECT_EQ(BankrollCents(), start + net);
    EXPECT_EQ(CentsOnDisc(), start + net);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(GetSlotMachineWinnings(&probe).ToCents(), net);

    std::filesystem::create_directories("rounds");
    std::ofstream out("rounds/roadkill.tsv");
    out << "denomination\tbet\treels\tbonus\tpaid\tcollection\tcredits_before\tbankroll_before\tcredits_"
           "after\t"
           "bankroll_after\n";
    for (const SpinRow& r : rows) {
        std::string reels;
        for (int s : r.reels)
            reels += (reels.empty() ? "" : " ") + std::to_string(s);
        out << r.denomination << '\t' << r.bet << '\t' << reels << '\t' << (r.bonus ? 1 : 0) << '\t'
            << r.paid * r.denomination << '\t' << r.collection * r.denomination << '\t' << r.creditsBefore
            << '\t' << r.bankrollBefore << '\t' << r.creditsAfter << '\t' << r.bankrollAfter << '\n';
    }
    EXPECT_TRUE(out.good());
}

} // namespace
} // namespace rktest
