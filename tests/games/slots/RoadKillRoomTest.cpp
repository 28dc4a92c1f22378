// The RoadKill room by real input: the entry's menus and block, the rolling
// counters and the bonus clock, the spin's timing, the timed bonus and its
// collection, the money slot and the purchases, the keys, and each way out.
#include "casino/GameMoneyBlock.h"
#include "casino/OutOfMoneyDialog.h"
#include "tests/games/slots/RoadKillFixture.h"
#include "tests/support/XvfbRun.h"

#include <gtest/gtest.h>

namespace rktest {
namespace {

using RoadKillRoom = RoadKillFixture;

TEST_F(RoadKillRoom, EveryCoinOfItsMenuEntersAtThatCoin) {
    MakeCasino();
    for (int d : {0, 3, 6, 11}) {
        EnterFromGamesMenu(d);
        EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_ROADKILL_SLOT) << d;
        EXPECT_EQ(GetCasinoShell()->GetMachineSelection(), -1);
        EXPECT_EQ(Machine()->denomination, d);
        EXPECT_EQ(Screen()->GetCoinSign()->GetCel(), d);
        LeaveByMenu();
    }
    // The same items under the Sultan's menu are not this entry's.
    RoadKillSlotRoomInterface entry;
    EXPECT_FALSE(entry.HandleMenuCommand(SLOT_CMD_FIRST_COIN, SLOT_MENU_SULTAN));
    EXPECT_FALSE(entry.HandleMenuCommand(SLOT_CMD_SPIN, SLOT_MENU_ROADKILL));
}

TEST_F(RoadKillRoom, EntryBlockAndMenus) {
    RoadKillSlotRoomInterface entry;
    EXPECT_EQ(entry.GetSizeOfGameSpecificSettings(), 8);
    uint8_t block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    entry.WriteDefaultSettings(block);
    EXPECT_EQ(std::vector<uint8_t>(block, block + 8), std::vector<uint8_t>(8, 0));
    block[0] = 9;
    entry.ClearStatistics(block);
    EXPECT_EQ(block[0], 0);
    EXPECT_STREQ(entry.GetKey(), "RoadKill");
    // Not in the games menu of its own: the slot hall's classic group lists it.
    const MenuItemDefinition* title = entry.GetFileMenuItems();
    EXPECT_TRUE(!title || title[0].iId == -1);
    // The machine menu: cash out, spin, bet one, play max; no bet max.
    const MenuDefinition* menus = entry.GetMenuDefinitions();
    bool found = false;
    for (const MenuDefinition* m = menus; m->iMenuId != -1; ++m) {
        if (m->iMenuId != THEMED_MENU_ACTIONS) continue;
        found = true;
        EXPECT_EQ(m->aiItems[0], SLOT_CMD_CASH_OUT);
        EXPECT_EQ(m->aiItems[1], SLOT_CMD_SPIN);
        EXPECT_EQ(m->aiItems[2], SLOT_CMD_BET_ONE);
        EXPECT_EQ(m->aiItems[3], SLOT_CMD_PLAY_MAX);
        EXPECT_EQ(m->aiItems[4], -1);
    }
    EXPECT_TRUE(found);
    EXPECT_NE(entry.GetMenuBarButtonDesc(THEMED_MENU_ACTIONS), nullptr);
    EXPECT_FALSE(entry.OpenGame(SLOT_MENU_ROADKILL));
}

// The folded tutorial panel waits over plain cabinet, clear of the
// marquee, the signs and the counters.
TEST_F(RoadKillRoom, TheFoldedTutorialCoversNoArt) {
    MakeCasino();
    EnterFromGamesMenu(3);
    EXPECT_LE(StepUnderFoldedTutorial(), kPlainStep);
}

TEST_F(RoadKillRoom, CountersRollDigitByDigit) {
    uint32_t ms = 0;
    SetRoadKillCounterClock([&ms] { return ms; });
    MakeCasino();
    EnterFromGamesMenu(3);
    RoadKillSlotCounter* c = Screen()->GetCounter(RK_CREDITS_COUNTER);
    c->SetValue(1234);
    // The ones digit moves at once; the thousands not before 900 ms have passed.
    int firstThousands = -1;
    for (int step = 0; step < 2000 && c->IsRolling(); ++step) {
        Pass();
        ms += 1000 / 60;
        if (step == 5) {
            EXPECT_NE(c->GetDigit(0)->GetCel(), 0);
        }
        if (firstThousands < 0 && c->GetDigit(3)->GetCel() != 0) firstThousands = int(ms);
    }
    EXPECT_FALSE(c->IsRolling());
    EXPECT_GE(firstThousands, 900);
    EXPECT_EQ(c->GetValue(), 1234);
    const int expected[4] = {4, 3, 2, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c->GetDigit(i)->GetCel(), 2 * expected[i]) << i;
    EXPECT_EQ(c->GetDigit(4)->GetCel(), 0);
    // Places: the left edge, the ones digit last.
    EXPECT_EQ(c->GetDigit(8)->GetViewX(), 527);
    EXPECT_EQ(c->GetDigit(0)->GetViewX(), 527 + 8 * 9);
    // Down again, and a one-digit counter given 10 shows 9.
    c->SetValue(1200);
    ASSERT_TRUE(PassUntil([c] { return !c->IsRolling(); }));
    EXPECT_EQ(c->GetDigit(1)->GetCel(), 0);
    EXPECT_EQ(c->GetDigit(2)->GetCel(), 4);
    RoadKillSlotCounter* bet = Screen()->GetCounter(RK_BET_COUNTER);
    bet->SetValue(10);
    ASSERT_TRUE(PassUntil([bet] { return !bet->IsRolling(); }));
    EXPECT_EQ(bet->GetValue(), 9);
    EXPECT_EQ(bet->GetDigit(0)->GetCel(), 18);
}

// From a press of Spin to the pay: 210 + 10 (the engine's pass without sound) + 25 + 20 + 15 ticks.
TEST_F(RoadKillRoom, ASpinTakesItsTicksAndTheMoneySlotIsDeadMeanwhile) {
    MakeCasino();
    EnterFromGamesMenu(3);
    SoundEffects(false);
    BuyCredits("20");
    Stack({-1});
    Click(Button(RK_BET_ONE));
    Pass();
    ASSERT_TRUE(Button(RK_SPIN)->IsEnabled());
    Click(Button(RK_SPIN));
    ASSERT_TRUE(PassUntil([this] { return Room()->IsSpinning(); }));
    const int32_t start = m_poShell->GetGameTime();
    Pass(2);
    EXPECT_TRUE(Screen()->GetSpinningReel(0)->IsVisible());
    EXPECT_FALSE(Screen()->GetStoppedReel(0)->IsVisible());
    // Every control is off and the money slot opens nothing.
    for (int id = RK_PLAY_MAX; id <= RK_CASH_OUT; ++id)
        EXPECT_FALSE(Button(id)->IsEnabled()) << id;
    Click(Button(RK_MONEY_SLOT));
    Pass(3);
    EXPECT_TRUE(!g_poCreditDialog || !g_poCreditDialog->IsOpen());
    ASSERT_TRUE(PassUntil([this] { return Room()->GetRoomScript()->GetState() == 3; }));
    const int32_t took = m_poShell->GetGameTime() - start;
    EXPECT_GE(took, 280);
    EXPECT_LE(took, 284);
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(Screen()->GetSpinningReel(0)->IsVisible());
    EXPECT_EQ(Machine()->credits, 19);
    EXPECT_EQ(PayPerCredit(ShownReels()), 0);
}

// Four raccoons on a bet of two pay 500; the pay sign lights the raccoon's line (cel 1).
TEST_F(RoadKillRoom, AWinPaysByThePayTable) {
    MakeCasino();
    EnterFromGamesMenu(3);
    SoundEffects(false);
    BuyCredits("10");
    Stack({3});
    Click(Button(RK_PLAY_MAX));
    ASSERT_TRUE(PassUntil([this] { return Room()->IsSpinning(); }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(PayPerCredit(ShownReels()), 250);
    EXPECT_EQ(Machine()->paid, 500);
    EXPECT_EQ(Machine()->credits, 508);
    EXPECT_EQ(Screen()->GetPaySign()->GetCel(), 1);
    ASSERT_TRUE(PassUntil([this] { return !Screen()->GetCounter(RK_CREDITS_COUNTER)->IsRolling(); }));
    Screenshot("roadkill");
}

// The bonus clock runs 2:00 to 0:00 while critters are collected; then the
// collection is paid once, also when a purchase brings the idle state back.
TEST_F(RoadKillRoom, TheTimedBonusCollectsAndPaysOnce) {
    MakeCasino();
    EnterFromGamesMenu(3);
    SoundEffects(false);
    BuyCredits("50");
    Stack({8, 3, 6, 3});
    Click(Button(RK_PLAY_MAX));
    ASSERT_TRUE(PassUntil([this] { return Room()->IsSpinning(); }));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Machine()->timedBonus);
    RoadKillSlotTimer* t = Screen()->GetTimer();
    Pass(6);
    EXPECT_EQ(t->GetDigit(0)->GetCel(), 2);
    EXPECT_EQ(t->GetDigit(1)->GetCel(), 0);
    EXPECT_EQ(t->GetDigit(2)->GetCel(), 0);
    for (int spin = 0; spin < 3; ++spin) {
        Click(Button(RK_PLAY_MAX));
        ASSERT_TRUE(PassUntil([this] { return Room()->IsSpinning(); }));
        ASSERT_TRUE(Idle());
    }
    // Raccoon and squirrel: two critters, the raccoon once.
    EXPECT_EQ(CollectedShown(), 2);
    Screenshot("roadkill-bonus");
    const int32_t before = Machine()->credits;
    ASSERT_TRUE(
        PassUntil([t] { return t->GetDigit(0)->GetCel() == 0 && t->GetDigit(1)->GetCel() == 3; }, 8000));
    ASSERT_TRUE(PassUntil([this] { return !Machine()->timedBonus; }, 8000));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(t->GetDigit(0)->GetCel(), 0);
    EXPECT_EQ(t->GetDigit(1)->GetCel(), 0);
    EXPECT_EQ(t->GetDigit(2)->GetCel(), 0);
    EXPECT_EQ(Machine()->credits, before + 50);
    EXPECT_EQ(CollectedShown(), 2);
    BuyCredits("5");
    EXPECT_EQ(Machine()->credits, before + 55);
    // The next spin empties the pickup.
    Stack({-1});
    Click(Button(RK_BET_ONE));
    Click(Button(RK_SPIN));
    ASSERT_TRUE(PassUntil([this] { return Room()->IsSpinning(); }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(CollectedShown(), 0);
}

TEST_F(RoadKillRoom, PurchasesAreCutToTheBankroll) {
    MakeCasino();
    GetPlayer(0)->AddToBankroll(MakeMoney(37, 40) - GetPlayer(0)->GetBankroll());
    EnterFromGamesMenu(4);
    BuyCredits("0");
    EXPECT_EQ(Machine()->credits, 0);
    BuyCredits("100");
    // $37.40 buys seven $5 credits.
    EXPECT_EQ(Machine()->credits, 7);
    EXPECT_EQ(BankrollCents(), 240);
    // Cash out: the seven credits back, nothing left to buy with: the out-of-money dialog.
    Click(Button(RK_CASH_OUT));
    Pass(2);
    EXPECT_EQ(BankrollCents(), 3740);
    GetPlayer(0)->AddToBankroll(MakeMoney(-37, 0));
    Room()->RefreshBankrollDisplay();
    Room()->GetRoomScript()->Wait(1, 0);
    EXPECT_TRUE(PassUntil([] { return g_poOutOfMoneyDialog != nullptr; }));
}

TEST_F(RoadKillRoom, KeysFollowTheMachineMenu) {
    MakeCasino();
    EnterFromGamesMenu(3);
    SoundEffects(false);
    BuyCredits("10");
    m_oEvents.Type("b");
    Pass(2);
    EXPECT_EQ(Machine()->bet, 1);
    // m (bet max) has no item in the machine menu: nothing.
    m_oEvents.Type("m");
    Pass(2);
    EXPECT_EQ(Machine()->bet, 1);
    Stack({-1});
    m_oEvents.Type("s");
    ASSERT_TRUE(PassUntil([this] { return Room()->IsSpinning(); }));
    // Keys while the reels turn do nothing: the spin's bet stays as it was.
    m_oEvents.Type("b");
    Pass(2);
    EXPECT_EQ(Machine()->bet, 1);
    ASSERT_TRUE(Idle());
    m_oEvents.Type("c");
    Pass(2);
    EXPECT_EQ(Machine()->credits, 0);
}

// Credits and an unspun bet go back; a spin under way is paid first.
TEST_F(RoadKillRoom, LeavingPaysBackWhatTheMachineHolds) {
    MakeCasino();
    EnterFromGamesMenu(5);
    SoundEffects(false);
    const int64_t start = BankrollCents();
    BuyCredits("10");
    Click(Button(RK_BET_ONE));
    Click(Button(RK_BET_ONE));
    LeaveByMenu();
    EXPECT_EQ(BankrollCents(), start);
    EXPECT_EQ(CentsOnDisc(), start);

    EnterFromGamesMenu(5);
    SoundEffects(false);
    BuyCredits("10");
    Stack({7});
    Click(Button(RK_PLAY_MAX));
    ASSERT_TRUE(PassUntil([this] { return Room()->IsSpinning(); }));
    Pass(30);
    LeaveByMenu();
    // Four frogs on two credits of $10: 12 credits won, 2 bet.
    EXPECT_EQ(BankrollCents(), start + 10 * 1000);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetCasinoSettings().GetBankroll().ToCents(), start + 10 * 1000);
    EXPECT_EQ(GetSlotMachineWinnings(&probe).ToCents(), 10 * 1000);
    ASSERT_EQ(probe.GetGameSpecificSettingsSize(ROOM_ROADKILL_SLOT), 8);
}

// Credits, bets and wins all go back, so leaving asks nothing; only a bonus
// collection not yet paid is lost, and then the question names it.
TEST_F(RoadKillRoom, LeavingAsksOnlyForAnUnpaidCollection) {
    MakeCasino();
    const int64_t start = BankrollCents();
    const size_t boxes = m_aBoxes.size();
    EnterFromGamesMenu(3);
    SoundEffects(false);
    LeaveByMenu();
    EnterFromGamesMenu(3);
    SoundEffects(false);
    BuyCredits("10");
    Click(Button(RK_BET_ONE));
    LeaveByMenu();
    EXPECT_EQ(m_aBoxes.size(), boxes);
    EXPECT_EQ(BankrollCents(), start);

    // $1 credits: the bonus sign on two credits, then four raccoons on two:
    // 50 - 2 - 2 + 500 = 546 credits, and one critter collected, worth 10.
    EnterFromGamesMenu(3);
    SoundEffects(false);
    BuyCredits("50");
    Stack({8, 3});
    for (int spin = 0; spin < 2; ++spin) {
        Click(Button(RK_PLAY_MAX));
        ASSERT_TRUE(PassUntil([this] { return Room()->IsSpinning(); }));
        ASSERT_TRUE(Idle());
    }
    ASSERT_TRUE(Machine()->timedBonus);
    EXPECT_EQ(Machine()->credits, 546);
    EXPECT_EQ(CollectedShown(), 1);
    m_iBoxAnswer = ZID_NO;
    OpenMenuBar(MENU_TABLE_CASINO);
    ClickMenuItem(MENU_TABLE_CASINO, CMD_LEAVE_TABLE);
    Pass(3);
    ASSERT_NE(Room(), nullptr);
    ASSERT_EQ(m_aBoxes.size(), boxes + 1);
    EXPECT_NE(m_aBoxes.back().find("You still have $10.00 at stake"), std::string::npos) << m_aBoxes.back();
    m_iBoxAnswer = ZID_YES;
    LeaveByMenu();
    EXPECT_EQ(m_aBoxes.size(), boxes + 2);
    EXPECT_EQ(BankrollCents(), start + 49600);
    EXPECT_EQ(CentsOnDisc(), start + 49600);
}

TEST(RoadKillXvfb, ScreenshotsOfTheMachine) {
    zeltest::CheckScreenshotsOnEveryScreen("RoadKillRoom.AWinPaysByThePayTable:RoadKillRoom.TheTimedBonus*",
                                           "roadkill", {"roadkill.png", "roadkill-bonus.png"});
}

} // namespace
} // namespace rktest
