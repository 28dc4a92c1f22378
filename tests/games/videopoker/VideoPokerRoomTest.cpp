// The video poker machine played through the window's own input: in from the
// games menu, credits bought at the bill slot, coins bet with the buttons,
// cards held by clicks and keys, the draw, the pay table's lights and the win,
// and every way out of the room. The deck is stacked, so each figure below is
// worked out by hand from the machine's posted pay table.
#include "tests/games/videopoker/VideoPokerFixture.h"

#include "casino/CasinoPlayer.h"
#include "casino/TutorialDialog.h"
#include "tests/support/MenuChecks.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelEvent.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

#include <algorithm>

namespace vptest {
namespace {

class VideoPokerRoomTest : public VideoPokerFixture {};

TEST_F(VideoPokerRoomTest, AHandFromTheGamesMenuToThePaidWin) {
    MakeCasino();
    // Jacks or better 9/6 with $5 coins.
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208024), nullptr);
    EXPECT_EQ(m_poShell->GetMachineSelection(), 0);
    EXPECT_EQ(m_poShell->GetMachineDenomination(), 4);
    ASSERT_TRUE(Ready());
    EXPECT_STREQ(Screen()->GetCoinLabel()->GetText(), "$5");
    // The opening hand shows, unpaid: no credits on the machine.
    EXPECT_EQ(State()->GetCredits(), 0);
    const int64_t start = BankrollCents();
    BuyCredits("40");
    EXPECT_EQ(State()->GetCredits(), 40);
    EXPECT_EQ(BankrollCents(), start - 20000);
    EXPECT_STREQ(Screen()->GetCreditMeter()->GetText(), "40");
    // A pair of kings dealt with three to a flush: the advice keeps the kings.
    Stack({C(13, SUIT_SPADES), C(13, SUIT_HEARTS), C(4, SUIT_CLUBS), C(7, SUIT_CLUBS), C(9, SUIT_CLUBS),
           C(13, SUIT_CLUBS), C(2, SUIT_DIAMONDS), C(5, SUIT_SPADES)});
    Click(Button(VPC_BET_MAX));
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 1 && !Machine()->IsRevealing(); }));
    EXPECT_EQ(State()->GetCredits(), 35);
    // The dealt pair of kings pays as it stands: its row and cell are lit steadily.
    EXPECT_TRUE(Screen()->GetRowHighlight()->IsVisible());
    EXPECT_EQ(Screen()->GetRowHighlight()->GetCel(), 6 * 8 + 5);
    EXPECT_EQ(Screen()->GetCellHighlight()->GetCel(), 6 * 8 + 5 + 5);
    EXPECT_EQ(Screen()->GetRowHighlight()->GetCycle(), nullptr);
    Hold({C(13, SUIT_SPADES), C(13, SUIT_HEARTS)});
    EXPECT_TRUE(Screen()->GetHeldLabel(Screen()->FindCardSlot(C(13, SUIT_SPADES)))->IsVisible());
    Screenshot("video-poker");
    Click(Button(VPC_DEAL_OR_DRAW));
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 0 && !Machine()->IsRevealing(); }));
    // Three kings for five coins: 3 x 5 = 15 credits.
    EXPECT_EQ(State()->GetCredits(), 35 + 15);
    EXPECT_STREQ(Screen()->GetWinText()->GetText(), "15");
    // The winning row flashes seven times, then stays lit.
    ASSERT_TRUE(PassUntil([this] { return Screen()->GetRowHighlight()->GetCycle() == nullptr; }));
    EXPECT_TRUE(Screen()->GetRowHighlight()->IsVisible());
    EXPECT_EQ(Screen()->GetRowHighlight()->GetCel(), 6 * 6 + 5);
    Screenshot("video-poker-paid");
    LeaveByMenu();
    // 50 credits of $5 back: $250 for the $200 paid in.
    EXPECT_EQ(BankrollCents(), start + 5000);
    EXPECT_EQ(CentsOnDisc(), start + 5000);
}

// With nothing on the machine the columns take turns, and only the columns.
// Bet one lights the columns of one and two coins at once and sweeps to the
// third from the first; bet max sweeps to the fifth and deals.
TEST_F(VideoPokerRoomTest, TheBetsColumnsSweepAndTheMeterStopsAt999999) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208023), nullptr);
    ASSERT_TRUE(Ready());
    zelProp* column = Screen()->GetColumnHighlight();
    int last = 0;
    for (int tick = 0; tick < 600; ++tick) {
        Pass();
        ASSERT_LT(column->GetCel(), VP_MAX_COINS) << tick;
        last = std::max(last, int(column->GetCel()));
    }
    EXPECT_EQ(last, VP_MAX_COINS - 1);
    BuyCredits("10");
    for (int press = 1; press <= 3; ++press) {
        Click(Button(VPC_BET_ONE));
        EXPECT_EQ(State()->GetCreditsBet(), press);
        EXPECT_TRUE(column->IsVisible());
        if (press < 3) {
            EXPECT_EQ(column->GetCycle(), nullptr) << press;
            EXPECT_EQ(column->GetCel(), press - 1);
        }
    }
    // The third press: from the first column towards the third.
    ASSERT_NE(column->GetCycle(), nullptr);
    ASSERT_TRUE(PassUntil([&] { return column->GetCycle() == nullptr; }));
    EXPECT_EQ(column->GetCel(), 2);
    Click(Button(VPC_BET_MAX));
    EXPECT_EQ(State()->GetCreditsBet(), 5);
    EXPECT_EQ(column->GetCel(), 0);
    ASSERT_TRUE(PassUntil([&] { return column->GetCycle() == nullptr; }));
    EXPECT_EQ(column->GetCel(), 4);
    EXPECT_TRUE(Machine()->IsRevealing() || State()->phase == 1);
    ASSERT_TRUE(Ready());
    Click(Button(VPC_DEAL_OR_DRAW));
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 0 && !Machine()->IsRevealing(); }));

    // 999,990 credits and 20 bought: the meter stops at 999,999, nine coins
    // are charged, and the purchase still shows.
    State()->SetCredits(999990);
    const int64_t before = BankrollCents();
    BuyCredits("20");
    EXPECT_EQ(State()->GetCredits(), 999999);
    EXPECT_EQ(BankrollCents(), before - 900);
    EXPECT_TRUE(Screen()->GetCreditsAdded()->IsVisible());
    // Nothing more fits: the meter does not move and nothing is charged.
    Screen()->GetCreditsAdded()->Hide();
    BuyCredits("5");
    EXPECT_EQ(State()->GetCredits(), 999999);
    EXPECT_EQ(BankrollCents(), before - 900);
    EXPECT_FALSE(Screen()->GetCreditsAdded()->IsVisible());
}

// At bet 0 a lit column would read as a bet: with credits in and no coin
// bet, before the first coin and after a hand, no column is lit; the next
// Bet One lights the first. An empty machine keeps its sweep.
TEST_F(VideoPokerRoomTest, AtBetZeroWithCreditsInNoColumnIsLit) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208023), nullptr);
    ASSERT_TRUE(Ready());
    zelProp* column = Screen()->GetColumnHighlight();
    EXPECT_TRUE(column->IsVisible());
    EXPECT_NE(column->GetCycle(), nullptr);
    BuyCredits("10");
    EXPECT_EQ(State()->GetCreditsBet(), 0);
    EXPECT_FALSE(column->IsVisible());
    EXPECT_EQ(column->GetCycle(), nullptr);
    Pass(60);
    EXPECT_FALSE(column->IsVisible());
    // Two coins on nothing: 2, 5, 7, 9, jack of mixed suits, then the same drawn.
    Stack({C(2, SUIT_SPADES), C(5, SUIT_HEARTS), C(7, SUIT_CLUBS), C(9, SUIT_DIAMONDS), C(11, SUIT_SPADES),
           C(3, SUIT_HEARTS), C(4, SUIT_CLUBS), C(8, SUIT_DIAMONDS), C(10, SUIT_HEARTS)});
    Click(Button(VPC_BET_ONE));
    Click(Button(VPC_BET_ONE));
    EXPECT_TRUE(column->IsVisible());
    EXPECT_EQ(column->GetCel(), 1);
    Click(Button(VPC_DEAL_OR_DRAW));
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 1 && !Machine()->IsRevealing(); }));
    Hold({C(11, SUIT_SPADES)});
    Click(Button(VPC_DEAL_OR_DRAW));
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 0 && !Machine()->IsRevealing(); }));
    // 3, 4, 8, 10 and the jack pay nothing: 8 credits left, nothing bet, no column.
    EXPECT_EQ(State()->GetCredits(), 8);
    EXPECT_EQ(State()->GetCreditsBet(), 0);
    EXPECT_FALSE(column->IsVisible());
    Click(Button(VPC_BET_ONE));
    EXPECT_TRUE(column->IsVisible());
    EXPECT_EQ(column->GetCel(), 0);
}

// The opening hand's one-coin value is nobody's win: once credits are in,
// the win meter reads 0 until a hand of the player's own pays, and that win
// stays through the next purchase.
TEST_F(VideoPokerRoomTest, TheWinMeterWaitsForThePlayersOwnHand) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208023), nullptr);
    ASSERT_TRUE(Ready());
    // An opening pair of kings: one coin's pay, 1, on the meter and nothing paid.
    const std::vector<CardValue> kings = {C(13, SUIT_SPADES),  C(13, SUIT_HEARTS),  C(4, SUIT_CLUBS),
                                          C(7, SUIT_CLUBS),    C(9, SUIT_DIAMONDS), C(13, SUIT_CLUBS),
                                          C(2, SUIT_DIAMONDS), C(5, SUIT_SPADES)};
    Stack(kings);
    State()->DealAttractHand();
    EXPECT_STREQ(Screen()->GetWinText()->GetText(), "1");
    EXPECT_TRUE(Screen()->GetWinText()->IsVisible());
    const int64_t start = BankrollCents();
    BuyCredits("10");
    EXPECT_EQ(BankrollCents(), start - 1000);
    EXPECT_EQ(State()->GetCredits(), 10);
    EXPECT_STREQ(Screen()->GetWinText()->GetText(), "0");
    // One coin on the kings, two held, the third drawn: 3 x 1 = 3 credits.
    Click(Button(VPC_BET_ONE));
    Click(Button(VPC_DEAL_OR_DRAW));
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 1 && !Machine()->IsRevealing(); }));
    Hold({C(13, SUIT_SPADES), C(13, SUIT_HEARTS)});
    Click(Button(VPC_DEAL_OR_DRAW));
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 0 && !Machine()->IsRevealing(); }));
    EXPECT_EQ(State()->GetCredits(), 9 + 3);
    EXPECT_STREQ(Screen()->GetWinText()->GetText(), "3");
    BuyCredits("5");
    EXPECT_EQ(State()->GetCredits(), 17);
    EXPECT_EQ(BankrollCents(), start - 1500);
    EXPECT_STREQ(Screen()->GetWinText()->GetText(), "3");
    EXPECT_TRUE(Screen()->GetWinText()->IsVisible());
}

// Keys act only while their command is on; a key that does nothing is left
// for others. Upper and lower case alike.
TEST_F(VideoPokerRoomTest, KeysActOnlyWhileTheirCommandIsOn) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208023), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("20");
    auto key = [this](char c) {
        zelEvent e;
        e.m_iType = EVENT_KEY;
        e.m_ucKey = uint8_t(c);
        Machine()->HandleEvent(&e);
        return e.m_bClaimed;
    };
    // Betting: no card to hold, nothing to draw.
    EXPECT_FALSE(key('5'));
    EXPECT_FALSE(key('d'));
    EXPECT_FALSE(key('a'));
    EXPECT_TRUE(key('B'));
    EXPECT_EQ(State()->GetCreditsBet(), 1);
    Stack({C(2, SUIT_CLUBS), C(5, SUIT_HEARTS), C(9, SUIT_SPADES), C(11, SUIT_DIAMONDS), C(14, SUIT_CLUBS),
           C(3, SUIT_HEARTS), C(8, SUIT_HEARTS)});
    EXPECT_TRUE(key('d'));
    // During the reveal every command is off.
    ASSERT_TRUE(Machine()->IsRevealing());
    EXPECT_FALSE(key('5'));
    EXPECT_FALSE(key('c'));
    ASSERT_TRUE(Ready());
    // Holding: 5 takes the fifth card on the screen, A all, R none.
    EXPECT_TRUE(key('5'));
    EXPECT_TRUE(State()->IsHeld(Screen()->GetCard(4)->m_wCard));
    EXPECT_TRUE(Screen()->GetHeldLabel(4)->IsVisible());
    EXPECT_TRUE(key('A'));
    EXPECT_EQ(State()->CountHeld(), 5);
    EXPECT_TRUE(key('r'));
    EXPECT_EQ(State()->CountHeld(), 0);
    // No betting while a hand is out.
    EXPECT_FALSE(key('b'));
    EXPECT_FALSE(key('m'));
    // T holds what the advice holds: the ace (jack and ace of different suits: the higher card).
    EXPECT_TRUE(key('t'));
    EXPECT_GE(State()->CountHeld(), 1);
    EXPECT_TRUE(key('D'));
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 0 && !Machine()->IsRevealing(); }));
    EXPECT_FALSE(key('1'));
}

// A press taken on a card in the hold phase toggles it wherever it is
// released; a press during the reveal or on no card does nothing.
TEST_F(VideoPokerRoomTest, ACardPressToggleItsHoldOnlyWhileHolding) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208023), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("20");
    Stack({C(2, SUIT_CLUBS), C(5, SUIT_HEARTS), C(9, SUIT_SPADES), C(11, SUIT_DIAMONDS), C(14, SUIT_CLUBS)});
    Click(Button(VPC_BET_MAX));
    ASSERT_TRUE(Machine()->IsRevealing());
    // The first card shows while the others turn: a click on it holds nothing.
    ASSERT_TRUE(PassUntil([this] { return Screen()->GetCard(0)->IsVisible(); }));
    Click(Screen()->GetCard(0));
    EXPECT_EQ(State()->CountHeld(), 0);
    ASSERT_TRUE(Ready());
    ASSERT_EQ(State()->phase, 1);
    VideoPokerCardDisplay* card = Screen()->GetCard(2);
    const Rect r = card->GetRect();
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    m_oEvents.MoveTo(x, y);
    m_oEvents.Button(x, y, false, true);
    Pass();
    m_oEvents.MoveTo(600, 100);
    m_oEvents.Button(600, 100, false, false);
    Pass();
    EXPECT_TRUE(State()->IsHeld(card->m_wCard));
    // A click above the cards holds nothing more.
    Click(VP_CARD_X0 + 60, 250);
    EXPECT_EQ(State()->CountHeld(), 1);
    // Released on another card, the press still belongs to the card it took.
    m_oEvents.MoveTo(x, y);
    m_oEvents.Button(x, y, false, true);
    Pass();
    const Rect o = Screen()->GetCard(4)->GetRect();
    m_oEvents.Button((o.left + o.right) / 2, (o.top + o.bottom) / 2, false, false);
    Pass();
    EXPECT_EQ(State()->CountHeld(), 0);
}

// With coaching on, the first draw against the advice is stopped, the holds
// are cleared and the tutorial opens; the next draw goes ahead.
TEST_F(VideoPokerRoomTest, TheCoachStopsTheFirstDrawAgainstTheAdvice) {
    MakeCasino();
    CasinoPlayer* me = GetPlayer(0);
    me->SetTutorialSwitch(true, ROOM_VIDEO_POKER);
    me->SetCoachingSwitch(true, ROOM_VIDEO_POKER);
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208023), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("20");
    // Four to a royal flush in hearts: the advice holds the four.
    Stack({C(10, SUIT_HEARTS), C(11, SUIT_HEARTS), C(12, SUIT_HEARTS), C(13, SUIT_HEARTS), C(4, SUIT_CLUBS),
           C(14, SUIT_HEARTS), C(6, SUIT_SPADES)});
    Click(Button(VPC_BET_MAX));
    ASSERT_TRUE(Ready());
    Hold({C(4, SUIT_CLUBS)});
    Click(Button(VPC_DEAL_OR_DRAW));
    // Stopped: the player's holds are cleared and the tutorial, started,
    // holds the advised four to show the better play.
    EXPECT_EQ(State()->phase, 1);
    EXPECT_FALSE(Machine()->IsRevealing());
    EXPECT_EQ(State()->CountHeld(), 4);
    EXPECT_FALSE(State()->IsHeld(C(4, SUIT_CLUBS)));
    EXPECT_TRUE(Screen()->GetHeldLabel(0)->IsVisible());
    // The tutorial's hint holds them again after a release.
    m_oEvents.Type("r");
    Pass();
    EXPECT_EQ(State()->CountHeld(), 0);
    m_oEvents.Type("t");
    Pass();
    EXPECT_EQ(State()->CountHeld(), 4);
    // Now the player goes against it again: this draw goes ahead.
    m_oEvents.Type("r");
    Pass();
    Hold({C(4, SUIT_CLUBS)});
    Click(Button(VPC_DEAL_OR_DRAW));
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 0 && !Machine()->IsRevealing(); }));
    // The four of clubs kept, the ace of hearts and six of spades drawn with
    // two more: no pair of jacks, nothing paid.
    EXPECT_EQ(State()->GetCredits(), 15);
}

// Every way out: a bet not yet dealt comes back; a dealt hand asks, and a
// yes loses its bet; a drawn hand is settled first.
TEST_F(VideoPokerRoomTest, EachWayOutOfTheRoom) {
    MakeCasino();
    const int64_t start = BankrollCents();
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208023), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("10");
    Click(Button(VPC_BET_ONE));
    Click(Button(VPC_BET_ONE));
    EXPECT_TRUE(Machine()->CanLeaveWithoutAsking());
    EXPECT_FALSE(Machine()->IsRoundUnderWay());
    const size_t boxes = m_aBoxes.size();
    LeaveByMenu();
    EXPECT_EQ(m_aBoxes.size(), boxes);
    // All ten coins back: nothing was played.
    EXPECT_EQ(BankrollCents(), start);
    EXPECT_EQ(CentsOnDisc(), start);

    ASSERT_NE(EnterFromGamesMenu(3208016, 3208023), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("10");
    Stack({C(2, SUIT_CLUBS), C(5, SUIT_HEARTS), C(9, SUIT_SPADES), C(11, SUIT_DIAMONDS), C(14, SUIT_CLUBS)});
    Click(Button(VPC_BET_MAX));
    ASSERT_TRUE(Ready());
    EXPECT_FALSE(Machine()->CanLeaveWithoutAsking());
    EXPECT_TRUE(Machine()->IsRoundUnderWay());
    // Asked, and no: the hand stays.
    m_iBoxAnswer = ZID_NO;
    OpenMenuBar(MENU_TABLE_CASINO);
    ClickMenuItem(MENU_TABLE_CASINO, CMD_LEAVE_TABLE);
    Pass(3);
    EXPECT_NE(Machine(), nullptr);
    ASSERT_EQ(m_aBoxes.size(), boxes + 1);
    // The question names what leaving loses: five $1 coins, not the credits.
    EXPECT_NE(m_aBoxes.back().find("You still have $5.00 at stake"), std::string::npos) << m_aBoxes.back();
    // Quitting the program now loses the same five coins, and its question says so.
    OpenMenuBar(MENU_TABLE_FILE);
    ClickMenuItem(MENU_TABLE_FILE, CMD_QUIT);
    Pass(3);
    EXPECT_NE(Machine(), nullptr);
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
    ASSERT_EQ(m_aBoxes.size(), boxes + 2);
    EXPECT_NE(m_aBoxes.back().find("You still have $5.00 at stake: quit now, and it is lost."),
              std::string::npos)
        << m_aBoxes.back();
    // Asked, and yes: the five coins bet are lost, the other five come back.
    m_iBoxAnswer = ZID_YES;
    LeaveByMenu();
    EXPECT_EQ(m_aBoxes.size(), boxes + 3);
    EXPECT_EQ(BankrollCents(), start - 500);
    EXPECT_EQ(CentsOnDisc(), start - 500);

    // The draw made and leaving while its cards turn: three of a kind is paid.
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208023), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("10");
    Stack({C(7, SUIT_CLUBS), C(7, SUIT_HEARTS), C(2, SUIT_SPADES), C(4, SUIT_DIAMONDS), C(9, SUIT_CLUBS),
           C(7, SUIT_SPADES), C(3, SUIT_HEARTS), C(12, SUIT_CLUBS)});
    Click(Button(VPC_BET_MAX));
    ASSERT_TRUE(Ready());
    Hold({C(7, SUIT_CLUBS), C(7, SUIT_HEARTS)});
    Click(Button(VPC_DEAL_OR_DRAW));
    ASSERT_TRUE(Machine()->IsRevealing());
    EXPECT_TRUE(Machine()->CanLeaveWithoutAsking());
    EXPECT_TRUE(Machine()->IsRoundUnderWay()) << "the draw's cards still turn";
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    // Five credits left, fifteen paid: twenty back for ten paid in.
    EXPECT_EQ(BankrollCents(), start - 500 + 1000);
    EXPECT_EQ(CentsOnDisc(), start - 500 + 1000);
    // The visits' results: 0, -5 and +10 dollars in the room-15 block.
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(GetVideoPokerWinnings(&probe), (Money{5, 0}));
}

// Every coin's value ends before the glass's "A COIN" (printed from x 201).
TEST_F(VideoPokerRoomTest, TheCoinsValueEndsBeforeACoin) {
    MakeCasino();
    const struct {
        int32_t command;
        const char* text;
    } cases[] = {{3208023, "$1"}, {3208024, "$5"}, {3208025, "$25"}, {3208026, "$100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_NE(EnterFromGamesMenu(3208016, c.command), nullptr);
        ASSERT_TRUE(Ready());
        zelText* label = Screen()->GetCoinLabel();
        EXPECT_STREQ(label->GetText(), c.text);
        EXPECT_LE(label->GetX() + label->GetWidth(), 198);
    }
}

// Another machine chosen from the Casino menu: the credits go back at this
// machine's coin, not the next one's; a move refused keeps the coin.
TEST_F(VideoPokerRoomTest, AnotherMachineFromTheMenuPaysTheCreditsAtThisMachinesCoin) {
    MakeCasino();
    const int64_t start = BankrollCents();
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208023), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("10");
    ASSERT_EQ(BankrollCents(), start - 1000);
    // The same variant at $5 coins: ten $1 credits are worth $10.
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208024), nullptr);
    ASSERT_TRUE(Ready());
    EXPECT_EQ(BankrollCents(), start);
    EXPECT_EQ(State()->CreditsToMoney(1), (Money{5, 0}));

    // A $5 hand dealt; another machine asked for and refused: the machine
    // keeps its coin, and the bet lost on leaving is five $5 coins.
    BuyCredits("10");
    Stack({C(2, SUIT_CLUBS), C(5, SUIT_HEARTS), C(9, SUIT_SPADES), C(11, SUIT_DIAMONDS), C(14, SUIT_CLUBS)});
    Click(Button(VPC_BET_MAX));
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(Machine()->IsRoundUnderWay());
    m_iBoxAnswer = ZID_NO;
    OpenMenuBar(MENU_TABLE_CASINO);
    ClickMenuItem(MENU_TABLE_CASINO, VP_MENU_TITLE);
    ClickMenuItem(VP_MENU_TITLE, 3208016);
    ClickMenuItem(3208016, 3208023);
    Pass(3);
    ASSERT_NE(Machine(), nullptr);
    EXPECT_EQ(State()->CreditsToMoney(1), (Money{5, 0}));
    m_iBoxAnswer = ZID_YES;
    LeaveByMenu();
    EXPECT_EQ(BankrollCents(), start - 2500);
    EXPECT_EQ(CentsOnDisc(), start - 2500);
}

// A bankroll that cannot pay one coin: the bill slot offers the way out of
// money, at a cent coin too, and so does the machine as it opens.
TEST_F(VideoPokerRoomTest, NoCoinToBuyOpensTheOutOfMoneyDialog) {
    MakeCasino();
    GetPlayer(0)->SetBankroll(Money{0, 5});
    // A start in the room by the "Room" setting plays its coin: 10 cents here.
    m_poShell->SetMachineSelection(42);
    m_poShell->SetMachineDenomination(1);
    m_poShell->SetNewRoom(ROOM_VIDEO_POKER);
    ASSERT_TRUE(PassUntil([this] { return Machine() && State(); }));
    // A selection outside the variants plays jacks or better 9/6.
    EXPECT_EQ(State()->GetVariant(), 0);
    EXPECT_EQ(Screen()->GetPayTable()->GetView(), GetVideoPokerPayTablePicture(0));
    EXPECT_STREQ(Screen()->GetCoinLabel()->GetText(), "$0.10");
    ASSERT_TRUE(PassUntil([] { return g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen(); }));
    EXPECT_FALSE(Button(VPC_BET_ONE)->IsEnabled());
    EXPECT_FALSE(Button(VPC_BET_MAX)->IsEnabled());
}

// Buying credits with the whole bankroll empties it, but the machine now holds
// the credits: no out-of-money dialog, and the next deal plays as ever.
TEST_F(VideoPokerRoomTest, CreditsBoughtWithTheWholeBankrollKeepThePlayerPlaying) {
    MakeCasino();
    GetPlayer(0)->SetBankroll(Money{100, 0});
    ASSERT_NE(EnterFromGamesMenu(3208017, 3208024), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("20");
    EXPECT_EQ(State()->GetCredits(), 20);
    EXPECT_EQ(BankrollCents(), 0);
    Pass(5);
    EXPECT_FALSE(g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen());
    Click(Button(VPC_BET_MAX));
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 1 && !Machine()->IsRevealing(); }));
    EXPECT_EQ(State()->GetCredits(), 15);
}

// Bet Max with no credits buys what the bankroll pays: the two coins it
// leaves less than a coin for are in play, so no out-of-money question.
TEST_F(VideoPokerRoomTest, TheLastCoinsBetFromTheBankrollAskNothing) {
    MakeCasino();
    GetPlayer(0)->SetBankroll(Money{12, 0});
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208024), nullptr);
    ASSERT_TRUE(Ready());
    Stack({C(13, SUIT_SPADES), C(13, SUIT_HEARTS), C(4, SUIT_CLUBS), C(7, SUIT_CLUBS), C(9, SUIT_CLUBS),
           C(2, SUIT_DIAMONDS), C(5, SUIT_SPADES), C(8, SUIT_HEARTS)});
    Click(Button(VPC_BET_MAX));
    EXPECT_FALSE(g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen());
    EXPECT_EQ(State()->GetCreditsBet(), 2);
    EXPECT_EQ(BankrollCents(), 200);
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 1 && !Machine()->IsRevealing(); }));
    Hold({C(13, SUIT_SPADES), C(13, SUIT_HEARTS)});
    Click(Button(VPC_DEAL_OR_DRAW));
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 0 && !Machine()->IsRevealing(); }));
    // Kings pay one coin per coin bet.
    EXPECT_EQ(State()->GetCredits(), 2);
    EXPECT_FALSE(g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen());
}

// The WILD ribbon on a deuce lies on the card's plain face only: every corner
// index, the pip and the rank under it stay readable, for each suit.
TEST(VideoPokerArt, TheWildRibbonLeavesTheDeucesPrintingClear) {
    const auto cards = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_VP_CARDS);
    const auto wild = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_VP_WILD);
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(wild, nullptr);
    for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit) {
        const int cel = GetVideoPokerCardCel(MakeCard(2, suit));
        std::string over;
        for (int y = 0; y < wild->GetHeight(0, 0) && over.empty(); ++y)
            for (int x = 0; x < wild->GetWidth(0, 0) && over.empty(); ++x) {
                if (!wild->IsOpaqueAt(0, 0, x, y, 1)) continue;
                // The same point of the card, both pictures placed at the card's slot.
                const int cx = x + wild->GetXOffset(0, 0) - cards->GetXOffset(0, cel);
                const int cy = y + wild->GetYOffset(0, 0) - cards->GetYOffset(0, cel);
                uint32_t c = 0;
                int kind = 0;
                cards->GetPixel(0, cel, cx, cy, &c, &kind);
                if (!cards->IsOpaqueAt(0, cel, cx, cy, 1)) continue;
                // Ink is anything darker than the cream of the face.
                const int r = int(c & 0xFF), g = int(c >> 8 & 0xFF), b = int(c >> 16 & 0xFF);
                if (std::min({r, g, b}) < 200) over = std::to_string(cx) + ", " + std::to_string(cy);
            }
        EXPECT_EQ(over, "") << "suit " << suit;
    }
}

// Win sounds by the payout: up to 20 credits the bells ring four times, more
// six times, over 100 with the fanfare; the top hand rings seventeen times and
// the fanfare four.
TEST_F(VideoPokerRoomTest, TheWinSoundsFollowThePayout) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(3208016, 3208023), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("100");
    // One play of each, to count the plays by.
    zelSound probe;
    const int32_t bellLength = probe.Play(SND_BELLS);
    const int32_t fanfareLength = probe.Play(SND_FANFARE);
    probe.Stop(false);
    ASSERT_GT(bellLength, 0);
    ASSERT_GT(fanfareLength, 0);
    struct Case {
        std::vector<CardValue> cards;
        int paid, bells;
        bool fanfare;
        int fanfareLoops;
    } cases[] = {
        // A straight for five coins: 4 x 5 = 20.
        {{C(5, SUIT_CLUBS), C(6, SUIT_HEARTS), C(7, SUIT_SPADES), C(8, SUIT_DIAMONDS), C(9, SUIT_CLUBS)},
         20,
         3,
         false,
         0},
        // A flush: 6 x 5 = 30.
        {{C(2, SUIT_CLUBS), C(6, SUIT_CLUBS), C(9, SUIT_CLUBS), C(11, SUIT_CLUBS), C(13, SUIT_CLUBS)},
         30,
         5,
         false,
         0},
        // Four of a kind: 25 x 5 = 125.
        {{C(8, SUIT_CLUBS), C(8, SUIT_HEARTS), C(8, SUIT_SPADES), C(8, SUIT_DIAMONDS), C(3, SUIT_CLUBS)},
         125,
         5,
         true,
         0},
        // The royal flush for five coins: 5000.
        {{C(10, SUIT_SPADES), C(11, SUIT_SPADES), C(12, SUIT_SPADES), C(13, SUIT_SPADES), C(14, SUIT_SPADES)},
         5000,
         16,
         true,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        Stack(c.cards);
        const int32_t before = State()->GetCredits();
        Click(Button(VPC_BET_MAX));
        ASSERT_TRUE(Ready());
        m_oEvents.Type("a");
        Pass();
        Click(Button(VPC_DEAL_OR_DRAW));
        ASSERT_TRUE(PassUntil([this] { return State()->phase == 0 && !Machine()->IsRevealing(); }));
        EXPECT_EQ(State()->GetCredits(), before - 5 + c.paid);
        // A sound played n more times lasts n + 1 of its plays.
        zelSound* bells = Screen()->GetWinSound(0);
        zelSound* fanfare = Screen()->GetWinSound(1);
        EXPECT_EQ(bells->GetNumber(), SND_BELLS);
        EXPECT_NEAR(bells->GetEndTick() - bells->GetStartTick(), (c.bells + 1) * bellLength, c.bells + 1);
        if (c.fanfare) {
            EXPECT_EQ(fanfare->GetNumber(), SND_FANFARE);
            EXPECT_NEAR(fanfare->GetEndTick() - fanfare->GetStartTick(), (c.fanfareLoops + 1) * fanfareLength,
                        c.fanfareLoops + 1);
        } else {
            EXPECT_TRUE(fanfare->IsDone());
        }
        Screen()->GetWinSound(0)->Stop(false);
        Screen()->GetWinSound(1)->Stop(false);
    }
}

// The machine's menus: the loan office first and Quit last in the File menu,
// no settings page, the tutorial's items first in Help, the machine's own
// menu on the Game button between Options and Help, and no stray separator.
TEST_F(VideoPokerRoomTest, TheMenusOfTheMachine) {
    MakeCasino();
    GetPlayer(0)->SetTutorialSwitch(true, ROOM_VIDEO_POKER);
    VideoPokerRoom* room = EnterFromGamesMenu(3208021, 3208023);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Ready());
    for (int32_t id : {int32_t(MENU_TABLE_FILE), int32_t(MENU_TABLE_CASINO), int32_t(MENU_TABLE_OPTIONS),
                       int32_t(MENU_TABLE_HELP), int32_t(VP_MENU_ACTIONS)})
        EXPECT_TRUE(zeltest::IsTidyMenu(room->FindMenu(id))) << id;
    const std::vector<int32_t> file = zeltest::MenuItemIds(room->FindMenu(MENU_TABLE_FILE));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.front(), CMD_LOAN);
    EXPECT_EQ(file.back(), CMD_QUIT);
    for (int32_t gone : {CMD_SAVE, CMD_RESTORE, CMD_PAUSE, CMD_CHANGE_PLAYER})
        EXPECT_EQ(room->FindMenu(MENU_TABLE_FILE)->FindItem(gone), nullptr) << gone;
    EXPECT_EQ(room->FindMenu(MENU_TABLE_OPTIONS)->FindItem(CMD_SETTINGS_GAME), nullptr);
    const std::vector<int32_t> help = zeltest::MenuItemIds(room->FindMenu(MENU_TABLE_HELP));
    ASSERT_GE(help.size(), 2u);
    EXPECT_EQ(help[0], CMD_CASINO_TUTORIAL);
    EXPECT_EQ(help[1], CMD_CASINO_TUTORIAL_SWITCH);
    zelMenuButton* game = room->FindMenuButton(VP_MENU_ACTIONS);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetView(), PIC_MENU_BAR_GAME);
    EXPECT_GT(game->GetViewX(), room->FindMenuButton(MENU_TABLE_OPTIONS)->GetViewX());
    EXPECT_GT(room->FindMenuButton(MENU_TABLE_HELP)->GetViewX(), game->GetViewX());
    // Opened from its button, the menu lights no item: the pointer is on none.
    OpenMenuBar(VP_MENU_ACTIONS);
    zelMenu* actions = room->FindMenu(VP_MENU_ACTIONS);
    ASSERT_TRUE(actions && actions->IsOpen());
    for (int32_t i = 0; i < actions->GetItemCount(); ++i)
        EXPECT_NE(actions->GetItem(i)->GetState(), LOOK_HOVER) << actions->GetItem(i)->GetId();
    m_oEvents.Type("\x1b");
    Pass();

    // The tutorial by phase: the betting topics, then the holding topics with
    // the advice for the hand in step 1, then the betting topics again.
    TutorialDialog* tutorial = GetTutorialDialog();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->GetKind(), 0);
    EXPECT_EQ(tutorial->GetStepCount(), 7);
    // The betting step sends the player to the deal button by its own name.
    EXPECT_NE(
        std::string(GetString(STR_VP_TUTORIAL_BET)).find(std::string("press ") + GetString(STR_VP_DEAL_DRAW)),
        std::string::npos);
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_CASINO_TUTORIAL));
    ASSERT_NO_FATAL_FAILURE(ExpectTutorialTitlesOnOneLine(tutorial));
    BuyCredits("10");
    // Deuces wild 16/13: four deuces dealt, the advice keeps them.
    Stack({C(2, SUIT_CLUBS), C(2, SUIT_HEARTS), C(2, SUIT_SPADES), C(2, SUIT_DIAMONDS), C(9, SUIT_CLUBS)});
    Click(Button(VPC_BET_MAX));
    ASSERT_TRUE(Ready());
    EXPECT_EQ(tutorial->GetKind(), 1);
    const TutorialDialog::Step* advice = tutorial->GetStep(1);
    ASSERT_NE(advice, nullptr);
    EXPECT_EQ(advice->ownText, std::string(GetString(State()->GetAI().GetAdviceMessage())));
    EXPECT_EQ(advice->ownTitle, std::string(GetString(STR_ADVICE_TITLE)));
    EXPECT_TRUE(room->IsMenuItemEnabled(CMD_CASINO_TUTORIAL));
    // The deuces carry their wild overlay.
    EXPECT_TRUE(Screen()->GetCard(0)->GetOverlay() && Screen()->GetCard(0)->GetOverlay()->IsVisible());
    // T holds what the advice holds: the four deuces at least.
    m_oEvents.Type("t");
    Pass();
    EXPECT_EQ(State()->CountHeld(), State()->GetAI().CountAdvised());
    for (int suit = 1; suit <= 4; ++suit)
        EXPECT_TRUE(State()->IsHeld(C(2, suit))) << suit;
    Click(Button(VPC_DEAL_OR_DRAW));
    ASSERT_TRUE(PassUntil([this] { return State()->phase == 0 && !Machine()->IsRevealing(); }));
    EXPECT_EQ(tutorial->GetKind(), 0);
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_CASINO_TUTORIAL));
    // Four deuces pay 100 a coin: 500 for five.
    EXPECT_EQ(State()->GetCredits(), 5 + 500);
}

TEST(VideoPokerXvfb, ScreenshotsOfTheMachine) {
    zeltest::CheckScreenshotsOnEveryScreen("VideoPokerRoomTest.*", "video-poker",
                                           {"video-poker.png", "video-poker-paid.png"});
}

} // namespace
} // namespace vptest
