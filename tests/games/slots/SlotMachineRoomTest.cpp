// The slot machine room played by clicks: a spin's pay from the machine's own
// table (pinned by hand), the controls and keys that follow the bet and stay
// dead during a spin, the counters at their limits, the lamps of a five-line
// machine, the reader board, each way out of the room, and the way out of money.
#include "tests/games/slots/SlotMachineFixture.h"

#include "casino/CasinoPlayer.h"
#include "games/slots/SlotMachineJackpotDisplays.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XvfbRun.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/sdl/Window.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace slottest {
namespace {

class SlotMachineRoomTest : public SlotMachineFixture {
protected:
    // The six credits digits read left to right, blanks dropped.
    std::string CreditsShown() {
        std::string s;
        for (int i = 5; i >= 0; --i)
            s += Screen()->GetCreditDigit(i)->GetText();
        return s;
    }
    std::string PaidShown() {
        std::string s;
        for (int i = 3; i >= 0; --i)
            s += Screen()->GetPaidDigit(i)->GetText();
        return s;
    }
    // One spin by the Spin button, waited for to its end.
    void Spin() {
        ASSERT_TRUE(Button(SMC_SPIN)->IsEnabled());
        Click(Button(SMC_SPIN));
        ASSERT_TRUE(Machine()->IsSpinning());
        ASSERT_TRUE(Ready());
    }
};

// Garden Bugs at 25 cents pays from its table: three bees 100 coins for one,
// three butterflies 50, the golden bugs 1000; a blank line nothing.
TEST_F(SlotMachineRoomTest, ASpinPaysWhatItsTableSays) {
    MakeCasino();
    const int64_t start = BankrollCents();
    ASSERT_NE(EnterFromGamesMenu(1, 2), nullptr);
    ASSERT_TRUE(Ready());
    EXPECT_EQ(MachineId(), 1);
    EXPECT_EQ(State()->GetCoinValueInCents(), 25);
    BuyCredits("20");
    EXPECT_EQ(BankrollCents(), start - 500);
    EXPECT_EQ(CreditsShown(), "20");
    const struct {
        int symbol;
        int32_t paid;
        bool bigWin;
    } cases[] = {{5, 100, true}, {4, 50, false}, {6, 1000, true}, {-1, 0, false}};
    int32_t credits = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        // A blank stop (odd) on every reel, or the symbol on each.
        const int s0 = c.symbol < 0 ? 1 : StopOf(0, c.symbol), s1 = c.symbol < 0 ? 1 : StopOf(1, c.symbol),
                  s2 = c.symbol < 0 ? 1 : StopOf(2, c.symbol);
        ASSERT_TRUE(s0 >= 0 && s1 >= 0 && s2 >= 0);
        Stack(s0, s1, s2);
        Click(Button(SMC_BET_ONE));
        EXPECT_EQ(State()->GetCreditsBet(), 1);
        Spin();
        credits += c.paid - 1;
        EXPECT_EQ(State()->GetCredits(), credits);
        EXPECT_EQ(CreditsShown(), std::to_string(credits));
        EXPECT_EQ(PaidShown(), std::to_string(c.paid));
        EXPECT_EQ(!Screen()->GetBigWin()->IsHidden(), c.bigWin);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(State()->GetStop(r), (r == 0 ? s0 : r == 1 ? s1 : s2));
        if (c.paid) {
            // The win's cell: row 1's base (9) less the line's row; its pay column's line.
            const int column = c.symbol == 6 ? 0 : c.symbol == 5 ? 1 : 2;
            EXPECT_EQ(Screen()->GetCellMarker(0)->GetCel(), 9 - (7 - 1 - column));
            EXPECT_EQ(Screen()->GetRowMarker(0)->GetCel(), column);
            EXPECT_FALSE(Screen()->GetCellMarker(0)->IsHidden());
            if (c.symbol == 5) Screenshot("slot-classic");
        } else {
            // No win, credits in, nothing bet: no cell lit.
            EXPECT_FALSE(Screen()->GetBetMarker()->IsVisible());
            EXPECT_TRUE(State()->attract);
        }
    }
    EXPECT_EQ(BankrollCents(), start - 500);
    // Out by the menu: the credits back in the bankroll, the visit in the block.
    LeaveByMenu();
    const int64_t won = int64_t(credits - 20) * 25;
    EXPECT_EQ(BankrollCents(), start + won);
    EXPECT_EQ(CentsOnDisc(), start + won);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(GetSlotMachineWinnings(&probe).ToCents(), won);
}

// A cell lit with no coin bet would read as a bet. An empty machine runs its
// marker through the table; with credits in nothing is lit until a coin is
// bet, after a purchase and after a spin alike, on one line or several.
TEST_F(SlotMachineRoomTest, AtBetZeroWithCreditsInNoCellIsLit) {
    MakeCasino();
    const int64_t start = BankrollCents();
    // Garden Bugs (one line) and Desert Emerald (five lines) at $1.
    for (int machine : {1, 20}) {
        SCOPED_TRACE(machine);
        ASSERT_NE(EnterFromGamesMenu(machine, 3), nullptr);
        ASSERT_TRUE(Ready());
        zelProp* marker = Screen()->GetBetMarker();
        EXPECT_TRUE(marker->IsVisible());
        EXPECT_NE(marker->GetCycle(), nullptr);
        BuyCredits("10");
        EXPECT_FALSE(marker->IsVisible());
        Pass(30);
        EXPECT_FALSE(marker->IsVisible());
        Click(Button(SMC_BET_ONE));
        if (machine == 1) {
            // One line: the first coin's column.
            EXPECT_TRUE(marker->IsVisible());
            EXPECT_EQ(marker->GetCel(), 0);
            EXPECT_EQ(marker->GetCycle(), nullptr);
        } else {
            // Several lines: the line lamps show the bet, no row is lit.
            EXPECT_FALSE(marker->IsVisible());
        }
        // A blank on every reel: the coin is lost, nothing is lit.
        Stack(1, 1, 1);
        Click(Button(SMC_SPIN));
        ASSERT_TRUE(Ready());
        EXPECT_EQ(State()->GetCredits(), 9);
        EXPECT_EQ(State()->GetCreditsBet(), 0);
        EXPECT_FALSE(marker->IsVisible());
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(Screen()->GetCellMarker(i)->IsVisible()) << i;
            EXPECT_FALSE(Screen()->GetRowMarker(i)->IsVisible()) << i;
        }
        // Cashed out, the empty machine runs its marker again.
        Click(Button(SMC_CASH_OUT));
        Pass(3);
        EXPECT_TRUE(marker->IsVisible());
        EXPECT_NE(marker->GetCycle(), nullptr);
        LeaveByMenu();
    }
    // One $1 coin lost at each machine.
    EXPECT_EQ(BankrollCents(), start - 200);
}

// Buttons, menu commands and keys follow the bet; during a spin none acts,
// and the arm pulls only while spinning is offered.
TEST_F(SlotMachineRoomTest, ControlsAndKeysFollowTheBetAndRestDuringASpin) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(1, 3), nullptr);
    ASSERT_TRUE(Ready());
    // Nothing on the machine: no spin, no cash out, and the arm does nothing.
    EXPECT_FALSE(Button(SMC_SPIN)->IsEnabled());
    EXPECT_FALSE(Button(SMC_CASH_OUT)->IsEnabled());
    EXPECT_FALSE(Machine()->IsMenuItemEnabled(SLOT_CMD_CASH_OUT));
    int x = 0, y = 0;
    ASSERT_TRUE(PointOnPicture(Screen()->GetArm(), &x, &y));
    Click(x, y);
    EXPECT_FALSE(Machine()->IsSpinning());
    BuyCredits("10");
    EXPECT_TRUE(Button(SMC_CASH_OUT)->IsEnabled());
    // Upper and lower case alike.
    m_oEvents.Type("B");
    Pass();
    EXPECT_EQ(State()->GetCreditsBet(), 1);
    EXPECT_TRUE(Button(SMC_SPIN)->IsEnabled());
    m_oEvents.Type("m");
    Pass();
    EXPECT_EQ(State()->GetCreditsBet(), 3);
    EXPECT_EQ(State()->GetCredits(), 7);
    // At the maximum no more betting is offered, by button, command or key.
    for (int id : {SMC_MAX_BET, SMC_BET_ONE, SMC_PLAY_MAX})
        EXPECT_FALSE(Button(id)->IsEnabled()) << id;
    for (int32_t c : {SLOT_CMD_MAX_BET, SLOT_CMD_BET_ONE, SLOT_CMD_PLAY_MAX})
        EXPECT_FALSE(Machine()->IsMenuItemEnabled(c)) << c;
    m_oEvents.Type("b");
    Pass();
    EXPECT_EQ(State()->GetCreditsBet(), 3);
    // The arm pulls: the spin starts at its turning point; nothing acts meanwhile.
    Stack(1, 1, 1);
    ASSERT_TRUE(PointOnPicture(Screen()->GetArm(), &x, &y));
    Click(x, y);
    ASSERT_TRUE(Machine()->IsSpinning());
    for (int id = 0; id < SMC_COMMANDS; ++id)
        EXPECT_FALSE(Button(id)->IsEnabled()) << id;
    m_oEvents.Type("c");
    Pass();
    m_oEvents.Type("P");
    Pass();
    EXPECT_EQ(State()->GetCredits(), 7);
    ASSERT_TRUE(PassUntil(
        [this] { return dynamic_cast<SpinReelsScript*>(Machine()->GetRoomScript()->GetScript()); }));
    ASSERT_TRUE(Ready());
    EXPECT_EQ(State()->GetCreditsBet(), 0);
    EXPECT_EQ(State()->GetCredits(), 7);
    // Play max by key bets three and spins at once.
    m_oEvents.Type("p");
    Pass();
    EXPECT_TRUE(Machine()->IsSpinning());
    ASSERT_TRUE(Ready());
    EXPECT_EQ(State()->GetCredits(), 4);
    // Cash out by key: the credits to the bankroll, the coins falling.
    const int64_t before = BankrollCents();
    m_oEvents.Type("C");
    Pass();
    EXPECT_EQ(State()->GetCredits(), 0);
    EXPECT_EQ(BankrollCents(), before + 400);
    EXPECT_FALSE(Screen()->GetCashOut()->IsHidden());
}

// The counters at their limits and the big win's threshold.
TEST_F(SlotMachineRoomTest, CountersAtTheirLimits) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(1, 0), nullptr);
    ASSERT_TRUE(Ready());
    State()->SetCredits(999999);
    Screen()->ShowCredits();
    EXPECT_EQ(CreditsShown(), "999999");
    Screen()->ShowPaid(9999);
    EXPECT_EQ(PaidShown(), "9999");
    Screen()->ShowPaid(12000);
    EXPECT_EQ(PaidShown(), GetString(STR_SLOT_PAID_OVERFLOW));
    Screen()->ShowPaid(7);
    EXPECT_EQ(PaidShown(), "7");
    // A win of 999,999 + 20 stops the meter at 999,999; the rest goes to the bankroll.
    const int64_t before = BankrollCents();
    State()->SetCredits(999999 + 20);
    EXPECT_EQ(State()->GetCredits(), 999999);
    EXPECT_EQ(BankrollCents(), before + 20 * 5);
    for (const auto& [win, big] : {std::pair{99, false}, std::pair{100, true}}) {
        State()->win = win;
        Screen()->StartAttract();
        Screen()->ShowWinningLines();
        EXPECT_EQ(!Screen()->GetBigWin()->IsHidden(), big) << win;
    }
    State()->win = 0;
}

// The spin's waits follow the speed setting d: 9d ticks before the first reel
// stops, 5d between stops, and no bounce at speed 0.
TEST_F(SlotMachineRoomTest, TheSpinsWaitsFollowTheSpeed) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(1, 3), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("10");
    for (const int speed : {10, 0}) {
        SCOPED_TRACE(speed);
        m_poShell->GetLoggedInPlayer()->GetGameSettings()->ucSpeed = uint8_t(speed);
        Stack(1, 1, 1);
        Click(Button(SMC_BET_ONE));
        Click(Button(SMC_SPIN));
        // Ticks until each reel shows its stops again.
        int ticks = 0, stopped[3] = {-1, -1, -1};
        bool spun[3] = {};
        while (Machine()->IsSpinning() && ticks < 1000) {
            Pass();
            ++ticks;
            for (int r = 0; r < 3; ++r) {
                const bool shown = !Screen()->GetReel(r)->GetSymbolView(1)->IsHidden();
                if (!shown) spun[r] = true;
                if (spun[r] && shown && stopped[r] < 0) stopped[r] = ticks;
            }
        }
        ASSERT_FALSE(Machine()->IsSpinning());
        ASSERT_GE(stopped[0], 0);
        EXPECT_GE(stopped[0], 9 * speed);
        EXPECT_LE(stopped[0], 9 * speed + 4);
        EXPECT_GE(stopped[1] - stopped[0], 5 * speed);
        EXPECT_LE(stopped[1] - stopped[0], 5 * speed + 2);
        EXPECT_GE(stopped[2] - stopped[1], 5 * speed);
        if (speed == 0) {
            EXPECT_LE(ticks, 20);
        }
    }
}

// A five-line machine lights a lamp per coin bet; its reader board shows the
// meter of its coin centred and leaves no digit of a longer amount behind.
TEST_F(SlotMachineRoomTest, LineLampsAndTheReaderBoard) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(20, 3), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("10");
    for (int i = 0; i < 3; ++i)
        Click(Button(SMC_BET_ONE));
    for (int lamp = 0; lamp < 8; ++lamp)
        EXPECT_EQ(!Screen()->GetLineLamp(lamp)->IsHidden(), lamp >= 3 && lamp <= 5) << lamp;
    EXPECT_EQ(Screen()->GetReaderBoard(), nullptr);
    // Palm trees on the centre line: the first line wins.
    Stack(StopOf(0, 1), StopOf(1, 1), StopOf(2, 1));
    Click(Button(SMC_SPIN));
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(State()->lineWon[0]);
    Screenshot("slot-five-line");
    LeaveByMenu();

    // The classic progressive machine's scroller runs its messages and the meter.
    ASSERT_NE(EnterFromGamesMenu(9, 3), nullptr);
    ASSERT_TRUE(Ready());
    ASSERT_NE(Screen()->GetScroller(), nullptr);
    ASSERT_TRUE(PassUntil([this] { return Screen()->GetScroller()->GetStep() == 3; }));
    Screenshot("slot-scroller");
    LeaveByMenu();

    ASSERT_NE(EnterFromGamesMenu(21, 3), nullptr);
    ASSERT_TRUE(Ready());
    SlotMachineReaderBoard* board = Screen()->GetReaderBoard();
    ASSERT_NE(board, nullptr);
    m_poShell->SetJackpotMeter(1, 1234567);
    board->LayOutAmount();
    EXPECT_STREQ(board->GetAmountText(), "$1,234,567");
    int32_t left = 10000, right = 0;
    for (int i = 0; i < SLOT_READER_DIGITS; ++i) {
        zelView* d = board->GetDigit(i);
        EXPECT_EQ(!d->IsHidden(), i < 10) << i;
        if (i < 10) {
            EXPECT_EQ(d->GetCel(), SlotMachineReaderBoard::GetDigitCel("$1,234,567"[i])) << i;
            left = std::min(left, d->GetRect().left);
            right = std::max(right, d->GetRect().right);
        }
    }
    // Centred on the board within a pixel.
    const int32_t margin =
        (board->GetBoard()->GetRect().left + board->GetBoard()->GetRect().right) - (left + right);
    EXPECT_LE(std::abs(margin), 1);
    Screenshot("slot-reader-board");
    m_poShell->SetJackpotMeter(1, 9000);
    board->LayOutAmount();
    for (int i = 0; i < SLOT_READER_DIGITS; ++i)
        EXPECT_EQ(!board->GetDigit(i)->IsHidden(), i < 6) << i;
}

// On a machine of several lines every row a line pays on shows whole: each
// reel's symbols lie where the glass is open and above the meter panel, with a
// symbol on the centre line and with a blank there. The lamps of the top and
// bottom lines stand at the stops those lines pay on, next to the centre: on
// the symbols a blank centre brings, else on the blanks between the symbols.
TEST_F(SlotMachineRoomTest, EveryPaidRowShowsInTheReelWindow) {
    MakeCasino();
    const auto panel = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_SLOT_LARGE_PANEL);
    ASSERT_NE(panel, nullptr);
    // The pay lines printed across the window let the reels show through.
    auto opaque = [](const TSprite& p, int x, int y) {
        uint32_t colour = 0;
        int kind = 0;
        p.GetPixel(0, 0, x - p.GetXOffset(0, 0), y - p.GetYOffset(0, 0), &colour, &kind);
        return colour >> 24 >= 0xF0;
    };
    int meters = 480;
    for (int y = 479; y >= 0; --y)
        if (opaque(*panel, 320, y)) meters = y;
    ASSERT_LT(meters, 480);
    for (int index = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(index); ++index) {
        if (!d->largeFormat || d->lines == 1) continue;
        SCOPED_TRACE("machine " + std::to_string(d->id));
        ASSERT_NE(EnterFromGamesMenu(d->id, 3), nullptr);
        ASSERT_TRUE(Ready());
        const auto glass = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", d->screen.glass);
        ASSERT_NE(glass, nullptr);
        BuyCredits("10");
        for (int centre : {0, -1}) {
            SCOPED_TRACE(centre < 0 ? "a blank on the centre line" : "a symbol on the centre line");
            const int stops[3] = {StopOf(0, centre), StopOf(1, centre), StopOf(2, centre)};
            for (int stop : stops)
                ASSERT_GE(stop, 0);
            Stack(stops[0], stops[1], stops[2]);
            Click(Button(SMC_BET_ONE));
            Click(Button(SMC_SPIN));
            ASSERT_TRUE(Ready());
            for (int reel = 0; reel < 3; ++reel)
                for (int v = 1; v <= 3; ++v) {
                    const zelView* view = Screen()->GetReel(reel)->GetSymbolView(v);
                    if (view->IsHidden()) continue;
                    const Rect r = view->GetRect();
                    EXPECT_LE(r.bottom, meters) << "reel " << reel << ", row " << v << " under the meters";
                    std::string covered;
                    for (int y = r.top; y < r.bottom && covered.empty(); ++y)
                        for (int x = r.left; x < r.right && covered.empty(); ++x)
                            if (opaque(*glass, x, y - Screen()->GetFrontY()))
                                covered = std::to_string(x) + ", " + std::to_string(y);
                    EXPECT_EQ(covered, "") << "reel " << reel << ", row " << v << " under the glass";
                }
            const SlotMachineReel* first = Screen()->GetReel(0);
            for (int line : {2, 3}) {
                const Rect lamp = Screen()->GetLineLamp(d->lines == 3 ? line - 1 : line + 2)->GetRect();
                const int mid = (lamp.top + lamp.bottom) / 2;
                const Rect near = first->GetSymbolView(line == 2 ? 1 : 3)->GetRect();
                if (centre < 0) {
                    EXPECT_TRUE(mid >= near.top && mid < near.bottom) << "line " << line << " at " << mid;
                } else {
                    const Rect middle = first->GetSymbolView(2)->GetRect();
                    const int from = line == 2 ? near.bottom : middle.bottom,
                              to = line == 2 ? middle.top : near.top;
                    EXPECT_TRUE(mid >= from - 1 && mid <= to) << "line " << line << " at " << mid;
                }
            }
        }
        LeaveByMenu();
    }
}

// The classic progressive machine's text scrolls inside its display only:
// beside the display nothing changes while the amount leaves it and the next
// message runs through it.
TEST_F(SlotMachineRoomTest, TheScrollingTextStaysInItsDisplay) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(9, 3), nullptr);
    ASSERT_TRUE(Ready());
    SlotMachineTextScroller* scroller = Screen()->GetScroller();
    ASSERT_NE(scroller, nullptr);
    ASSERT_TRUE(PassUntil([&] { return scroller->GetStep() == 3; }));
    Pass(2);
    FrameBuffer* fb = MainWindow() ? MainWindow()->GetFrameBuffer() : nullptr;
    ASSERT_NE(fb, nullptr);
    const Rect box = scroller->GetBox();
    const int px = Main()->GetX(), py = Main()->GetY();
    // The rows of the display, left and right of it, as drawn now: the amount is centred in it.
    auto beside = [&] {
        std::vector<uint32_t> pixels;
        for (int y = box.top; y < box.bottom; ++y) {
            const uint32_t* row = fb->GetPixelRow(py + y);
            for (int x = 0; x < Main()->GetWidth(); ++x)
                if (x < box.left || x >= box.right) pixels.push_back(row[px + x]);
        }
        return pixels;
    };
    const std::vector<uint32_t> before = beside();
    // The count-up over: the amount scrolls away and a message follows.
    m_poShell->SetJackpotMeter(1, GetSlotJackpotMeter() + GetSlotJackpotIncrement(3));
    bool scrolled = false;
    for (int i = 0; i < m_iPassLimit && !(scrolled && scroller->GetStep() != 4); ++i) {
        Pass();
        if (scroller->GetStep() == 4 && scroller->GetTextX() < box.left) scrolled = true;
        ASSERT_EQ(beside(), before) << "step " << scroller->GetStep() << ", text at " << scroller->GetTextX();
    }
    EXPECT_TRUE(scrolled);
}

// Leaving with a bet not spun brings it back; leaving while the reels turn
// settles the spin first; cashing out pays the credits. Only a machine with
// nothing on it is left without a question, and nothing is ever at stake.
TEST_F(SlotMachineRoomTest, EachWayOutOfTheRoom) {
    MakeCasino();
    const int64_t start = BankrollCents();
    ASSERT_NE(EnterFromGamesMenu(1, 3), nullptr);
    ASSERT_TRUE(Ready());
    const size_t boxes = m_aBoxes.size();
    LeaveByMenu();
    EXPECT_EQ(m_aBoxes.size(), boxes);
    ASSERT_NE(EnterFromGamesMenu(1, 3), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("10");
    Click(Button(SMC_BET_ONE));
    Click(Button(SMC_BET_ONE));
    LeaveByMenu();
    ASSERT_EQ(m_aBoxes.size(), boxes + 1);
    EXPECT_EQ(m_aBoxes.back().find("at stake"), std::string::npos) << m_aBoxes.back();
    EXPECT_EQ(BankrollCents(), start);
    EXPECT_EQ(CentsOnDisc(), start);

    // Three bees for one coin at $1: 100 coins, settled though the reels still turn.
    ASSERT_NE(EnterFromGamesMenu(1, 3), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("10");
    Stack(StopOf(0, 5), StopOf(1, 5), StopOf(2, 5));
    Click(Button(SMC_BET_ONE));
    Click(Button(SMC_SPIN));
    ASSERT_TRUE(PassUntil([this] {
        auto* spin = dynamic_cast<SpinReelsScript*>(Machine()->GetRoomScript()->GetScript());
        return spin && spin->IsEvaluated();
    }));
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    EXPECT_EQ(BankrollCents(), start + 9900);
    EXPECT_EQ(CentsOnDisc(), start + 9900);

    // Leaving just after the spin starts: its outcome is drawn then, and paid.
    ASSERT_NE(EnterFromGamesMenu(1, 3), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("10");
    Stack(StopOf(0, 4), StopOf(1, 4), StopOf(2, 4));
    Click(Button(SMC_BET_ONE));
    m_oEvents.Type("s");
    Pass();
    ASSERT_TRUE(Machine()->IsSpinning());
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    EXPECT_EQ(BankrollCents(), start + 9900 + 4900);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(GetSlotMachineWinnings(&probe), (Money{148, 0}));
}

// The system's quit (a logout, a kill by signal, the close box with no
// question) pays back the credits and a bet not spun before the program ends.
TEST_F(SlotMachineRoomTest, TheSystemsQuitPaysBackTheCredits) {
    MakeCasino();
    const int64_t start = BankrollCents();
    ASSERT_NE(EnterFromGamesMenu(1, 3), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("10");
    Click(Button(SMC_BET_ONE));
    ASSERT_EQ(CentsOnDisc(), start - 1000);
    EXPECT_TRUE(m_poShell->QueryQuit(true));
    EXPECT_EQ(BankrollCents(), start);
    EXPECT_EQ(CentsOnDisc(), start);
    EXPECT_TRUE(m_poShell->QueryQuit(true));
    EXPECT_EQ(CentsOnDisc(), start);
}

// A bankroll that cannot pay one coin: the machine offers the way out of
// money as it opens, and the money slot does again.
TEST_F(SlotMachineRoomTest, NoCoinToBuyOpensTheOutOfMoneyDialog) {
    MakeCasino();
    GetPlayer(0)->SetBankroll(Money{0, 3});
    // Id 10 and unknown ids play machine 8.
    m_poShell->SetMachineSelection(10);
    m_poShell->SetMachineDenomination(0);
    m_poShell->SetNewRoom(ROOM_SLOT_MACHINES);
    ASSERT_TRUE(PassUntil([this] { return Machine() && State(); }));
    EXPECT_EQ(MachineId(), 8);
    ASSERT_TRUE(PassUntil([] { return g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen(); }));
    for (int id : {SMC_MAX_BET, SMC_BET_ONE, SMC_PLAY_MAX})
        EXPECT_FALSE(Button(id)->IsEnabled()) << id;
}

// Credits bought with the whole bankroll empty it, but the machine holds
// them: no out-of-money dialog, and the player spins on. The credit dialog
// says beforehand that $5 buys twenty quarters, and thirty asked buy twenty.
TEST_F(SlotMachineRoomTest, CreditsBoughtWithTheWholeBankrollKeepThePlayerPlaying) {
    MakeCasino();
    GetPlayer(0)->SetBankroll(Money{5, 0});
    ASSERT_NE(EnterFromGamesMenu(1, 2), nullptr);
    ASSERT_TRUE(Ready());
    Click(Button(SMC_MONEY_SLOT));
    ASSERT_TRUE(PassUntil([] { return g_poCreditDialog && g_poCreditDialog->IsOpen(); }));
    zelText* most = g_poCreditDialog->FindText(CREDIT_DIALOG_FOR_SALE);
    ASSERT_NE(most, nullptr);
    char text[128];
    FormatMessageText(text, GetString(STR_CREDITS_FOR_SALE), {20});
    EXPECT_STREQ(most->GetText(), text);
    Click(g_poCreditDialog->FindButton(1));
    ASSERT_TRUE(PassUntil([] { return !g_poCreditDialog; }));
    BuyCredits("30");
    EXPECT_EQ(State()->GetCredits(), 20);
    EXPECT_EQ(BankrollCents(), 0);
    Pass(5);
    EXPECT_FALSE(g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen());
    EXPECT_TRUE(Button(SMC_BET_ONE)->IsEnabled());
    Click(Button(SMC_BET_ONE));
    EXPECT_EQ(State()->GetCreditsBet(), 1);
    Spin();
    EXPECT_FALSE(g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen());
}

TEST(SlotMachineXvfb, ScreenshotsOfTheMachines) {
    zeltest::CheckScreenshotsOnEveryScreen(
        "SlotMachineRoomTest.*", "slot-machines",
        {"slot-classic.png", "slot-five-line.png", "slot-reader-board.png", "slot-scroller.png"});
}

} // namespace
} // namespace slottest
