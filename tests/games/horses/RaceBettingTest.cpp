// The betting screen through the window's own keys and clicks: the focus in
// the top box with Tab between the rows, a click anywhere on a box giving it
// the focus, the amounts a box takes (whole dollars up to 1000), a $1 or $0
// box tidied when left, the warning while an amount has no kind, the bet
// lines' returns by the posted odds, each on its own row, the amount and its
// caret inside the box's frame, and the refusals of the start (no bet, an
// amount without a kind, more than the bankroll) that take nothing.
#include "casino/CasinoPlayer.h"
#include "tests/games/horses/RaceSessionFixture.h"
#include "zellib/zelCycle.h"
#include "zellib/zelEvent.h"
#include "zellib/zelProp.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

namespace {

class RaceBetting : public racetest::RaceFixture {
protected:
    void SetUp() override {
        racetest::RaceFixture::SetUp();
        if (HasFatalFailure()) return;
        Enter();
    }
    int Focused() {
        int focused = -1;
        for (int h = 0; h < RACE_HORSES; ++h)
            if (Box(h)->HasFocus()) {
                EXPECT_EQ(focused, -1) << "two boxes with the focus";
                focused = h;
            }
        return focused;
    }
    bool Warning() {
        zelProp* w = Display().GetBetTypeWarning();
        return w && w->GetCycle() != nullptr;
    }
};

TEST_F(RaceBetting, TheFocusStartsAtTheTopAndTabMovesDownAndShiftTabUp) {
    EXPECT_EQ(Focused(), 4);
    Tab();
    EXPECT_EQ(Focused(), 3);
    for (int i = 0; i < 3; ++i)
        Tab();
    EXPECT_EQ(Focused(), 0);
    Tab();
    EXPECT_EQ(Focused(), 4);
    // Shift+Tab goes up a row, the top wrapping to the bottom.
    zelEvent e;
    e.m_iType = EVENT_KEY;
    e.m_ucKey = '\t';
    e.m_uModifiers = MOD_SHIFT | MOD_CONTROL;
    Box(4)->OnKeyDown(&e);
    EXPECT_EQ(Focused(), 0);
    Box(0)->OnKeyDown(&e);
    EXPECT_EQ(Focused(), 1);
}

TEST_F(RaceBetting, ABoxTakesWholeDollarsUpToAThousand) {
    for (char c : std::string("1000"))
        Key(c);
    EXPECT_EQ(Text(4), "1000");
    Key('0');
    EXPECT_EQ(Text(4), "1000");
    Backspace();
    EXPECT_EQ(Text(4), "100");
    Backspace();
    Backspace();
    Backspace();
    EXPECT_EQ(Text(4), "");
    // 101 takes nothing more but Backspace.
    for (char c : std::string("101"))
        Key(c);
    for (char c : std::string("1.-a0"))
        Key(c);
    EXPECT_EQ(Text(4), "101");
    Backspace();
    EXPECT_EQ(Text(4), "10");
    // Letters, the point and the minus never go in.
    Backspace();
    Backspace();
    for (char c : std::string("a.-x"))
        Key(c);
    EXPECT_EQ(Text(4), "");
    // The other boxes take no keys until they have the focus.
    EXPECT_EQ(Text(3), "");
}

TEST_F(RaceBetting, ABoxLeftBehindHoldsNoDollarAndNoZero) {
    TypeBet(2, "1");
    TypeBet(3, "0");
    EXPECT_EQ(Text(2), "2");
    TypeBet(1, "5");
    EXPECT_EQ(Text(3), "");
    EXPECT_EQ(Text(1), "5");
}

TEST_F(RaceBetting, TheWarningFlashesUntilEveryAmountHasAKind) {
    EXPECT_FALSE(Warning());
    TypeBet(0, "20");
    EXPECT_TRUE(Warning());
    // No kind: no odds, no return, no token.
    EXPECT_TRUE(Display().GetBetOddsText(0)->IsHidden());
    EXPECT_TRUE(Display().GetBetPayoutText(0)->IsHidden());
    EXPECT_TRUE(Display().GetBetToken(0)->IsHidden());
    TypeBet(3, "4");
    Click(Kind(0, HORSE_PLACE));
    EXPECT_TRUE(Warning());
    Click(Kind(3, HORSE_WIN));
    EXPECT_FALSE(Warning());
    EXPECT_TRUE(Display().GetBetTypeWarning()->IsHidden());
    EXPECT_FALSE(Display().GetBetToken(0)->IsHidden());
    EXPECT_EQ(State().horses[0].betType, HORSE_PLACE);
    EXPECT_EQ(State().horses[3].betType, HORSE_WIN);
}

TEST_F(RaceBetting, TheBetLinesReturnByThePostedOdds) {
    // Odds of our own on the board: show at 3 - 2, win at 7 - 1.
    State().horses[1].odds[HORSE_SHOW] = {3, 2};
    State().horses[2].odds[HORSE_WIN] = {7, 1};
    TypeBet(1, "1");
    Click(Kind(1, HORSE_SHOW));
    // Choosing a kind raises the $1 to the smallest bet, $2, which returns $3.
    EXPECT_EQ(Text(1), "2");
    EXPECT_STREQ(Display().GetBetOddsText(1)->GetText(), "3 - 2");
    EXPECT_STREQ(Display().GetBetPayoutText(1)->GetText(), "$3.00");
    // Typed down to $1 again, the return is $1 (integer division).
    ClickEnd(1);
    Backspace();
    Key('1');
    EXPECT_EQ(Text(1), "1");
    EXPECT_STREQ(Display().GetBetPayoutText(1)->GetText(), "$1.00");
    // Leaving the box raises its $1 to $2 again.
    TypeBet(2, "15");
    EXPECT_EQ(Text(1), "2");
    Click(Kind(2, HORSE_WIN));
    EXPECT_STREQ(Display().GetBetPayoutText(2)->GetText(), "$105.00");
    EXPECT_STREQ(Display().GetTotalPayoutText()->GetText(), "$108.00");
    EXPECT_STREQ(Display().GetTotalBetText()->GetText(), "$17.00");
    // Clear takes every amount and kind away.
    Click(Button(RACE_BUTTON_CLEAR));
    for (int h = 0; h < RACE_HORSES; ++h) {
        EXPECT_EQ(Text(h), "") << h;
        EXPECT_EQ(State().horses[h].betType, HORSE_NO_BET) << h;
        EXPECT_FALSE(Kind(h, 0)->IsChecked() || Kind(h, 1)->IsChecked() || Kind(h, 2)->IsChecked()) << h;
    }
    EXPECT_STREQ(Display().GetTotalBetText()->GetText(), "$0.00");
    EXPECT_TRUE(Display().GetTotalPayoutText()->IsHidden());
}

TEST_F(RaceBetting, EachRowsOddsAndReturnStandOnThatRow) {
    for (int h = 0; h < RACE_HORSES; ++h)
        Bet(h, "10", HORSE_WIN);
    for (int h = 0; h < RACE_HORSES; ++h) {
        const Rect row = Kind(h, HORSE_WIN)->GetRect();
        for (zelText* t : {Display().GetBetOddsText(h), Display().GetBetPayoutText(h)}) {
            ASSERT_FALSE(t->IsHidden()) << h;
            const Rect r = t->GetRect();
            // Its middle on the middle of the row's buttons, within a few pixels.
            EXPECT_NEAR(r.top + r.bottom, row.top + row.bottom, 6) << h << " " << t->GetText();
        }
    }
}

TEST_F(RaceBetting, ABoxsAmountAndCaretStayInsideItsFrame) {
    for (int h = 0; h < RACE_HORSES; ++h) {
        HorseRacingBetEditBox* box = Box(h);
        ASSERT_NE(box->GetBackground(), nullptr) << h;
        const Rect frame = box->GetBackground()->GetRect();
        const Rect text = box->GetRect();
        // Inside the border, and below the chrome strip along the top (5 pixels).
        EXPECT_GE(text.left, frame.left + 2) << h;
        EXPECT_LE(text.right, frame.right - 2) << h;
        EXPECT_GE(text.top, frame.top + 5) << h;
        EXPECT_LE(text.bottom, frame.bottom - 2) << h;
        // A line of digits and the caret drawn on it fit the text's own box.
        EXPECT_LE(box->GetLineHeight(), text.bottom - text.top) << h;
        EXPECT_LE(box->GetCharHeight('|'), text.bottom - text.top) << h;
    }
}

// A click on the box's top strip or border, off the cream the amount keeps
// to, still puts the amount typed next into that box.
TEST_F(RaceBetting, AClickAnywhereOnABoxTypesIntoIt) {
    for (int h = 0; h < RACE_HORSES; ++h) {
        const Rect frame = Box(h)->GetBackground()->GetRect();
        const int32_t x0 = Plane()->GetX(), y0 = Plane()->GetY();
        const int32_t midX = (frame.left + frame.right) / 2, midY = (frame.top + frame.bottom) / 2;
        const struct {
            int32_t x, y;
        } edges[] = {
            {midX, frame.top + 1}, {frame.left + 1, midY}, {frame.right - 2, midY}, {midX, frame.bottom - 1}};
        for (const auto& at : edges) {
            Click(h == 0 ? Box(1) : Box(0));
            Click(x0 + at.x, y0 + at.y);
            EXPECT_EQ(Focused(), h) << h << " at " << at.x << "," << at.y;
        }
        Key('7');
        EXPECT_EQ(Text(h), "7") << h;
    }
}

TEST_F(RaceBetting, ARefusedStartTakesNothing) {
    CasinoPlayer* me = GetPlayer(0);
    const int64_t before = me->GetBankroll().ToCents();
    // No bet at all.
    Click(Button(RACE_BUTTON_START));
    EXPECT_EQ(CountBoxes(GetString(STR_RACE_NO_BET)), 1);
    // An amount without a kind, beside a complete bet.
    Bet(0, "10", HORSE_WIN);
    TypeBet(1, "5");
    Click(Button(RACE_BUTTON_START));
    EXPECT_EQ(CountBoxes(GetString(STR_RACE_NO_KIND)), 1);
    // More than the bankroll's whole dollars.
    Click(Button(RACE_BUTTON_CLEAR));
    me->AddToBankroll(Money{-(me->GetBankrollDollars() - 30), 0});
    const int64_t thirty = me->GetBankroll().ToCents();
    Bet(0, "31", HORSE_WIN);
    Click(Button(RACE_BUTTON_START));
    EXPECT_EQ(CountBoxes(GetString(STR_NOT_ENOUGH_MONEY)), 1);
    EXPECT_EQ(me->GetBankroll().ToCents(), thirty);
    EXPECT_EQ(Display().GetSection(), -1);
    EXPECT_NE(before, thirty);
    // Exactly the bankroll is taken.
    ClickEnd(0);
    Backspace();
    Key('0');
    EXPECT_EQ(Text(0), "30");
    Click(Button(RACE_BUTTON_START));
    EXPECT_EQ(me->GetBankroll().ToCents(), thirty - 3000);
}

// The betting screen stays up a moment after the start: a second click on
// it then (start again, clear, another kind) changes neither the stake nor
// the bet that was placed.
TEST_F(RaceBetting, ClicksAfterTheStartLeaveThePlacedBetAlone) {
    const int32_t followUps[] = {RACE_BUTTON_START, RACE_BUTTON_CLEAR,
                                 RACE_FIRST_KIND_BUTTON + 3 * 1 + HORSE_WIN};
    CasinoPlayer* me = GetPlayer(0);
    for (int32_t id : followUps) {
        SCOPED_TRACE(id);
        const int64_t before = me->GetBankroll().ToCents();
        Bet(1, "40", HORSE_SHOW);
        const int32_t payout =
            40 * State().horses[1].odds[HORSE_SHOW].num / State().horses[1].odds[HORSE_SHOW].den;
        Click(Button(RACE_BUTTON_START));
        ASSERT_NE(Button(RACE_BUTTON_START), nullptr) << "the betting screen is still up";
        if (id == RACE_BUTTON_START || id == RACE_BUTTON_CLEAR)
            Click(Button(id));
        else
            Click(Kind(1, HORSE_WIN));
        EXPECT_EQ(me->GetBankroll().ToCents(), before - 4000);
        EXPECT_EQ(State().horses[1].betAmount, 40);
        EXPECT_EQ(State().horses[1].betType, HORSE_SHOW);
        EXPECT_EQ(State().horses[1].payout, payout);
        ASSERT_TRUE(RunToResults());
        EXPECT_EQ(me->GetBankroll().ToCents(), before - 4000 + State().GetHorseWinnings(1) * 100);
        RaceAgain();
    }
}

} // namespace
