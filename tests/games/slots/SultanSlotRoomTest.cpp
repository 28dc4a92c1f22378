// The Sultan's room played through its window: in at a coin from the menus,
// credits bought and cut to the bankroll, spins stacked and played by the
// buttons, the keys and the menu, the symbols' fades, the lit pay table, the
// lamp's multiplier for the next spin, the counters, the ways out; and the
// screenshots of a paying spin and of a multiplier.
#include "casino/GameMoneyBlock.h"
#include "casino/OutOfMoneyDialog.h"
#include "casino/TutorialDialog.h"
#include "games/slots/SultanSlotRoomInterface.h"
#include "shell/Player.h"
#include "tests/games/slots/SultanSlotFixture.h"
#include "tests/support/MenuChecks.h"
#include "tests/support/XvfbRun.h"

namespace sultantest {
namespace {

class SultanSlotRoomTest : public SultanSlotFixture {
protected:
    void EnterWithCredits(int denomination, const char* credits) {
        MakeCasino();
        ASSERT_NE(EnterFromGamesMenu(denomination), nullptr);
        BuyCredits(credits);
    }
    // Spins with the bet placed, then waits until the machine is idle again.
    void SpinAndWait() {
        Click(Button(SB_SPIN));
        ASSERT_TRUE(Idle());
    }
    void BetOne(int times) {
        for (int i = 0; i < times; ++i)
            Click(Button(SB_BET_ONE));
    }
    bool CreditDialogOpen() { return g_poCreditDialog && g_poCreditDialog->IsOpen(); }
};

TEST_F(SultanSlotRoomTest, TwoHundredFiftyDollarsAPlayFromTheGamesMenu) {
    MakeCasino();
    const int64_t start = BankrollCents();
    SultanSlotRoom* room = EnterFromGamesMenu(9);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(m_poShell->GetMachineSelection(), -1);
    EXPECT_EQ(m_poShell->GetMachineDenomination(), 9);
    EXPECT_EQ(Screen()->CoinPlate()->GetCel(), 9);
    BuyCredits("2");
    EXPECT_EQ(Slot()->credits, 2);
    EXPECT_EQ(BankrollCents(), start - 50000);
    // A new player's block of the machine is 8 zero bytes.
    ASSERT_EQ(GetPlayer(0)->GetGameSpecificSettingsSize(ROOM_SULTAN_SLOT), 8);
    const uint8_t* block = GetPlayer(0)->GetGameSpecificSettings(ROOM_SULTAN_SLOT);
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(block[i], 0) << i;
    // The menus: tidy, Quit last, the loan in; the machine's menu on the bar with no bet max.
    for (int32_t id : {int32_t(MENU_TABLE_FILE), int32_t(MENU_TABLE_CASINO), int32_t(MENU_TABLE_OPTIONS),
                       int32_t(MENU_TABLE_HELP), int32_t(THEMED_MENU_ACTIONS)})
        EXPECT_TRUE(zeltest::IsTidyMenu(room->FindMenu(id))) << id;
    const std::vector<int32_t> file = zeltest::MenuItemIds(room->FindMenu(MENU_TABLE_FILE));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.back(), CMD_QUIT);
    EXPECT_NE(room->FindMenu(MENU_TABLE_FILE)->FindItem(CMD_LOAN), nullptr);
    for (int32_t gone : {CMD_SAVE, CMD_RESTORE, CMD_PAUSE, CMD_CHANGE_PLAYER})
        EXPECT_EQ(room->FindMenu(MENU_TABLE_FILE)->FindItem(gone), nullptr) << gone;
    EXPECT_NE(room->FindMenu(MENU_TABLE_HELP)->FindItem(CMD_CASINO_TUTORIAL_SWITCH), nullptr);
    EXPECT_EQ(zeltest::MenuItemIds(room->FindMenu(THEMED_MENU_ACTIONS)),
              (std::vector<int32_t>{SLOT_CMD_CASH_OUT, SLOT_CMD_SPIN, SLOT_CMD_BET_ONE, SLOT_CMD_PLAY_MAX}));
    zelMenuButton* game = room->FindMenuButton(THEMED_MENU_ACTIONS);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetView(), PIC_MENU_BAR_GAME);
    TutorialDialog* tutorial = GetTutorialDialog();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->GetStepCount(), 5);
    // The folded panel waits over plain cabinet, clear of the art's words and frames.
    EXPECT_LE(StepUnderFoldedTutorial(), kPlainStep);
}

// A purchase buys what the bankroll covers; nothing when it covers nothing;
// with no coin left to buy, the out-of-money dialog.
TEST_F(SultanSlotRoomTest, PurchasesAreCutToTheBankroll) {
    struct Case {
        int64_t bankroll;
        const char* asked;
        int32_t credits;
        int64_t charged;
    };
    const Case cases[] = {{240, "10", 9, 225}, {750, "10", 10, 250}};
    MakeCasino();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bankroll);
        GetPlayer(0)->SetBankroll(Money{int32_t(c.bankroll / 100), int32_t(c.bankroll % 100)});
        ASSERT_NE(EnterFromGamesMenu(2), nullptr);
        BuyCredits(c.asked);
        EXPECT_EQ(Slot()->credits, c.credits);
        EXPECT_EQ(BankrollCents(), c.bankroll - c.charged);
        Room()->OnCreditsBought(0);
        ASSERT_TRUE(Idle());
        EXPECT_EQ(Slot()->credits, c.credits);
        EXPECT_EQ(BankrollCents(), c.bankroll - c.charged);
        LeaveByMenu();
        EXPECT_EQ(BankrollCents(), c.bankroll);
    }
    EXPECT_FALSE(g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen());
    GetPlayer(0)->SetBankroll(Money{0, 20});
    ASSERT_NE(EnterFromGamesMenu(2), nullptr);
    ASSERT_TRUE(PassUntil([] { return g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen(); }));
    for (int id : {SB_BET_ONE, SB_BET_MAX, SB_PLAY_MAX, SB_SPIN, SB_CASH_OUT})
        EXPECT_FALSE(Button(id)->IsEnabled()) << id;
}

// Nine fades, the drawn symbols left in the windows; every button, key and
// the money slot dead while the reels turn; a paying spin lights its cell.
TEST_F(SultanSlotRoomTest, ASpinFadesItsSymbolsInAndPaysByTheTable) {
    EnterWithCredits(3, "50");
    StackReels(2, 2, 5);
    BetOne(1);
    EXPECT_EQ(Slot()->curBet, 1);
    EXPECT_EQ(Slot()->credits, 49);
    EXPECT_FALSE(Room()->IsRoundUnderWay()) << "a bet alone";
    Click(Button(SB_SPIN));
    ASSERT_TRUE(PassUntil([this] { return Room()->GetRoomState() == SRS_SPIN; }));
    EXPECT_TRUE(Room()->IsRoundUnderWay());
    Pass(20);
    for (int id : {SB_BET_ONE, SB_BET_MAX, SB_PLAY_MAX, SB_SPIN, SB_CASH_OUT})
        EXPECT_FALSE(Button(id)->IsEnabled()) << id;
    Click(Screen()->MoneySlot());
    Pass(2);
    EXPECT_FALSE(CreditDialogOpen());
    m_oEvents.Type("b");
    Pass(2);
    EXPECT_EQ(Slot()->curBet, 1);
    auto* spin = dynamic_cast<SultanSpinScript*>(Room()->GetRoomScript()->GetScript());
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(PassUntil([&] { return Room()->GetRoomScript()->GetScript() == nullptr; }));
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(Room()->IsRoundUnderWay());
    const int32_t shown[3] = {2, 2, 5};
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(Screen()->Icon(r)->IsVisible()) << r;
        EXPECT_EQ(Screen()->Icon(r)->GetAlpha(), 255) << r;
        EXPECT_EQ(Screen()->Icon(r)->GetCel(), shown[r]) << r;
    }
    EXPECT_EQ(Slot()->credits, 49);
    EXPECT_EQ(Slot()->curBet, 0);
    EXPECT_EQ(Screen()->Counter(SC_PAID)->GetShownValue(), 0);
    // Three crowns at three credits: 1,500, the cell lit in the third column.
    StackReels(0, 0, 0);
    Click(Button(SB_PLAY_MAX));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Slot()->paid, 1500);
    EXPECT_EQ(Slot()->credits, 49 - 3 + 1500);
    EXPECT_EQ(Screen()->Counter(SC_CREDITS)->GetShownValue(), 1546);
    EXPECT_EQ(Screen()->Counter(SC_PAID)->GetShownValue(), 1500);
    EXPECT_EQ(Screen()->Light(0)->GetCel(), 14);
    EXPECT_EQ(Screen()->Light(1)->GetCel(), 0);
    EXPECT_EQ(Screen()->Light(2)->GetCel(), 9);
    EXPECT_NE(Screen()->Light(0)->GetCycle(), nullptr);
    Screenshot("sultan");
}

// Three sevens pay nothing and wake the lamp; its multiplier pays the next
// spin; three sevens under it draw a new one; any other spin ends it.
TEST_F(SultanSlotRoomTest, ThreeSevensRevealAMultiplierForTheNextSpin) {
    EnterWithCredits(3, "100");
    StackReels(7, 7, 7);
    StackMultiplier(5);
    Click(Button(SB_PLAY_MAX));
    ASSERT_TRUE(PassUntil([this] { return Room()->GetRoomState() == SRS_MULTIPLIER_START; }));
    // Nothing takes money while the lamp reveals its value.
    Click(Screen()->MoneySlot());
    Pass(2);
    EXPECT_FALSE(CreditDialogOpen());
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(PassUntil([this] { return Screen()->MultiplierValue()->GetCycle() == nullptr; }));
    EXPECT_EQ(Slot()->paid, 0);
    EXPECT_EQ(Slot()->credits, 97);
    EXPECT_EQ(Slot()->multiplier, 5);
    EXPECT_TRUE(Screen()->MultiplierFrame()->IsVisible());
    EXPECT_TRUE(Screen()->MultiplierValue()->IsVisible());
    EXPECT_EQ(Screen()->MultiplierValue()->GetCel(), 5);
    EXPECT_EQ(Screen()->MultiplierValue()->GetAlpha(), 255);
    Screenshot("sultan-multiplier");
    // Three crowns at three credits under x25: 37,500.
    StackReels(0, 0, 0);
    Click(Button(SB_PLAY_MAX));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Slot()->paid, 37500);
    EXPECT_EQ(Slot()->credits, 97 - 3 + 37500);
    EXPECT_EQ(Slot()->multiplier, SLTNMP_1X);
    EXPECT_FALSE(Screen()->MultiplierFrame()->IsVisible());
    EXPECT_FALSE(Screen()->MultiplierAnimation()->IsVisible());
    // Sevens under a multiplier replace it; a loss under it ends it, paying nothing.
    StackReels(7, 7, 7);
    StackMultiplier(0);
    BetOne(1);
    SpinAndWait();
    EXPECT_EQ(Slot()->multiplier, 0);
    StackReels(7, 7, 7);
    StackMultiplier(3);
    BetOne(1);
    Click(Button(SB_SPIN));
    ASSERT_TRUE(PassUntil([this] { return Room()->GetRoomState() == SRS_MULTIPLIER_CHANGE; }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Slot()->multiplier, 3);
    EXPECT_EQ(Screen()->MultiplierValue()->GetCel(), 3);
    const int32_t before = Slot()->credits;
    StackReels(1, 2, 3);
    BetOne(1);
    SpinAndWait();
    EXPECT_EQ(Slot()->paid, 0);
    EXPECT_EQ(Slot()->credits, before - 1);
    EXPECT_EQ(Slot()->multiplier, SLTNMP_1X);
    EXPECT_FALSE(Screen()->MultiplierValue()->IsVisible());
}

TEST_F(SultanSlotRoomTest, WithAnimationOffTheMultiplierShowsAtOnce) {
    EnterWithCredits(3, "20");
    m_poShell->GetLoggedInPlayer()->GetGameSettings()->ucAnimations = 0;
    StackReels(7, 7, 7);
    StackMultiplier(1);
    BetOne(1);
    Click(Button(SB_SPIN));
    ASSERT_TRUE(PassUntil([this] { return Room()->GetRoomState() == SRS_EVALUATE; }));
    ASSERT_TRUE(PassUntil([this] { return Room()->GetRoomState() != SRS_EVALUATE; }));
    Pass();
    EXPECT_EQ(Screen()->MultiplierAnimation()->GetCel(), Screen()->MultiplierAnimation()->GetLastCel());
    EXPECT_EQ(Screen()->MultiplierValue()->GetAlpha(), 255);
    EXPECT_TRUE(Screen()->MultiplierFrame()->IsVisible());
    ASSERT_TRUE(Idle());
    StackReels(4, 4, 5);
    BetOne(1);
    Click(Button(SB_SPIN));
    ASSERT_TRUE(PassUntil([this] { return Room()->GetRoomState() == SRS_MULTIPLIER_END; }));
    Pass();
    EXPECT_FALSE(Screen()->MultiplierAnimation()->IsVisible());
    EXPECT_FALSE(Screen()->MultiplierValue()->IsVisible());
    EXPECT_FALSE(Screen()->MultiplierFrame()->IsVisible());
}

// B, P, S, C in either case act as their buttons; M, whose item the machine
// menu lacks, does nothing; the menu's items act too.
TEST_F(SultanSlotRoomTest, KeysAndTheMenuActLikeTheButtons) {
    EnterWithCredits(3, "30");
    StackReels(1, 2, 3);
    StackReels(1, 2, 3);
    StackReels(1, 2, 3);
    m_oEvents.Type("b");
    Pass(2);
    EXPECT_EQ(Slot()->curBet, 1);
    m_oEvents.Type("m");
    Pass(2);
    EXPECT_EQ(Slot()->curBet, 1);
    EXPECT_EQ(Slot()->credits, 29);
    m_oEvents.Type("S");
    ASSERT_TRUE(PassUntil([this] { return Room()->GetRoomState() == SRS_SPIN; }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Slot()->credits, 29);
    m_oEvents.Type("P");
    ASSERT_TRUE(PassUntil([this] { return Room()->GetRoomState() == SRS_SPIN; }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Slot()->credits, 26);
    OpenMenuBar(THEMED_MENU_ACTIONS);
    ClickMenuItem(THEMED_MENU_ACTIONS, SLOT_CMD_PLAY_MAX);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Slot()->credits, 23);
    const int64_t bankroll = BankrollCents();
    m_oEvents.Type("c");
    Pass(2);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Slot()->credits, 0);
    EXPECT_EQ(BankrollCents(), bankroll + 2300);
    EXPECT_FALSE(Button(SB_CASH_OUT)->IsEnabled());
    EXPECT_FALSE(Room()->IsMenuItemEnabled(SLOT_CMD_CASH_OUT));
}

// Cash-out and leaving pay the credits and an unspun bet; leaving while the
// reels turn finishes the spin's money first.
TEST_F(SultanSlotRoomTest, EachWayOutPaysWhatIsOnTheMachine) {
    EnterWithCredits(4, "23");
    const int64_t start = BankrollCents();
    BetOne(3);
    Click(Button(SB_CASH_OUT));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(BankrollCents(), start + 23 * 500);
    BuyCredits("23");
    BetOne(3);
    LeaveByMenu();
    EXPECT_EQ(BankrollCents(), start + 23 * 500);
    // Three diamonds at one credit pay 100 credits, spun as the player leaves.
    ASSERT_NE(EnterFromGamesMenu(4), nullptr);
    StackReels(1, 1, 1);
    BuyCredits("10");
    BetOne(1);
    Click(Button(SB_SPIN));
    ASSERT_TRUE(PassUntil([this] { return Room()->GetRoomState() == SRS_SPIN; }));
    Pass(30);
    LeaveByMenu();
    EXPECT_EQ(BankrollCents(), start + 23 * 500 + (100 - 1) * 500);
    EXPECT_EQ(CentsOnDisc(), BankrollCents());
}

// The counters roll like an odometer and never show more than their digits hold.
TEST_F(SultanSlotRoomTest, CountersRollAndStopAtTheirDigits) {
    EnterWithCredits(3, "9");
    SultanCounterDisplay* credits = Screen()->Counter(SC_CREDITS);
    EXPECT_EQ(credits->GetShownValue(), 9);
    EXPECT_EQ(credits->Digit(0)->GetViewX(), 31 + 17 * 8);
    EXPECT_EQ(credits->Digit(8)->GetViewX(), 31);
    credits->SetValue(10);
    std::vector<int32_t> units, tens;
    ASSERT_TRUE(PassUntil([&] {
        if (units.empty() || units.back() != credits->Digit(0)->GetCel())
            units.push_back(credits->Digit(0)->GetCel());
        if (tens.empty() || tens.back() != credits->Digit(1)->GetCel())
            tens.push_back(credits->Digit(1)->GetCel());
        return !credits->IsRolling();
    }));
    EXPECT_EQ(units, (std::vector<int32_t>{27, 28, 29, 0}));
    EXPECT_EQ(tens, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(credits->GetValue(), 10);
    SultanCounterDisplay* paid = Screen()->Counter(SC_PAID);
    paid->SetValue(150000);
    ASSERT_TRUE(PassUntil([&] { return !paid->IsRolling(); }, 20000));
    EXPECT_EQ(paid->GetShownValue(), 99999);
    SultanCounterDisplay* bet = Screen()->Counter(SC_BET);
    bet->SetValue(10);
    ASSERT_TRUE(PassUntil([&] { return !bet->IsRolling(); }));
    EXPECT_EQ(bet->GetShownValue(), 9);
}

TEST_F(SultanSlotRoomTest, TheSongRestartsOnlyWhileIdle) {
    EnterWithCredits(3, "10");
    if (!m_poShell->IsBackgroundMusicOn()) GTEST_SKIP() << "the player's music is off";
    const int32_t first = Room()->GetSongTime();
    EXPECT_GT(first, m_poShell->GetGameTime());
    EXPECT_LE(first, m_poShell->GetGameTime() + 3600);
    StackReels(1, 2, 3);
    BetOne(1);
    Click(Button(SB_SPIN));
    ASSERT_TRUE(PassUntil([this] { return Room()->GetRoomState() == SRS_SPIN; }));
    EXPECT_EQ(Room()->GetSongTime(), first);
}

TEST(SultanSlotEntry, MenusCoinsAndTheBlock) {
    SultanSlotRoomInterface entry;
    EXPECT_FALSE(entry.HandleMenuCommand(SLOT_CMD_FIRST_COIN, SLOT_MENU_ROADKILL));
    EXPECT_FALSE(entry.HandleMenuCommand(SLOT_CMD_SPIN, SLOT_MENU_SULTAN));
    EXPECT_EQ(entry.GetSizeOfGameSpecificSettings(), 8);
    uint8_t block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    entry.ClearStatistics(block);
    for (uint8_t b : block)
        EXPECT_EQ(b, 0);
    EXPECT_EQ(entry.GetFileMenuItems()[0].iId, -1);
    EXPECT_TRUE(entry.OpenGame(THEMED_MENU_MACHINES));
    EXPECT_FALSE(entry.OpenGame(ROOM_SULTAN_SLOT));
    EXPECT_NE(entry.GetMenuBarButtonDesc(THEMED_MENU_ACTIONS), nullptr);
    EXPECT_EQ(entry.GetMenuBarButtonDesc(SLOT_MENU_ACTIONS), nullptr);
    const GameMenuTables menus = MakeThemedMachineMenus();
    const MenuDefinition* machines = menus.FindMenu(THEMED_MENU_MACHINES);
    ASSERT_NE(machines, nullptr);
    EXPECT_EQ(machines->aiItems[0], SLOT_MENU_ROADKILL);
    EXPECT_EQ(machines->aiItems[1], SLOT_MENU_SULTAN);
    EXPECT_EQ(machines->aiItems[2], -1);
    struct Key {
        int key;
        int32_t command;
    };
    for (const Key& k : {Key{'b', SLOT_CMD_BET_ONE}, Key{'C', SLOT_CMD_CASH_OUT}, Key{'m', SLOT_CMD_MAX_BET},
                         Key{'P', SLOT_CMD_PLAY_MAX}, Key{'s', SLOT_CMD_SPIN}, Key{'t', -1}})
        EXPECT_EQ(ThemedMachineKeyCommand(k.key), k.command) << char(k.key);
}

TEST(SultanSlotXvfb, ScreenshotsOfTheMachine) {
    zeltest::CheckScreenshotsOnEveryScreen("SultanSlotRoomTest.ASpin*:SultanSlotRoomTest.ThreeSevens*",
                                           "sultan", {"sultan.png", "sultan-multiplier.png"});
}

// A button that does nothing looks it: with nothing bet the spin button wears
// its greyed face, unlike its lit one, and takes the lit one with a bet.
TEST_F(SultanSlotRoomTest, TheSpinButtonLooksDisabledUntilABet) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(3), nullptr);
    zelButton* spin = Button(SB_SPIN);
    ASSERT_NE(spin, nullptr);
    ASSERT_FALSE(spin->IsEnabled());
    const int32_t lit = spin->GetCelForLook(0), greyed = spin->GetCelForLook(2);
    EXPECT_EQ(spin->GetCel(), greyed);
    const auto faces = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_SULTAN_BUTTONS);
    ASSERT_NE(faces, nullptr);
    ASSERT_LT(greyed, faces->GetNumCels(0));
    // The face's middle, beside its word.
    auto face = [&faces](int cel) {
        uint32_t colour = 0;
        int kind = 0;
        faces->GetPixel(0, cel, 6, faces->GetHeight(0, cel) / 2, &colour, &kind);
        return colour;
    };
    EXPECT_NE(face(greyed), face(lit));
    BuyCredits("5");
    Click(Button(SB_BET_ONE));
    ASSERT_TRUE(spin->IsEnabled());
    EXPECT_EQ(spin->GetCel(), lit);
}

} // namespace
} // namespace sultantest
