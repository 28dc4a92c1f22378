// The chip rack: which chips it shows for a bankroll, how the arrows move it,
// what the chips add to the chip in hand (and take off), held buttons, the
// clear button's hint and the amount label, through the window's input.
#include "tests/casino/HighCardFixture.h"

#include "casino/BettingControls.h"
#include "zellib/zelText.h"

namespace tabletest {
namespace {

class BettingControlsTest : public HighCardFixture {
protected:
    void SetUp() override {
        HighCardFixture::SetUp();
        MakeCasino();
        room = EnterTable();
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(PassUntil([&] { return room->IsBetting() && room->GetTurn() == 0; }));
        rack = room->GetBettingControls();
        me = GetPlayer(0);
    }
    // The dollars the four chip buttons show, lowest first.
    std::vector<int64_t> Chips() {
        std::vector<int64_t> v;
        for (int i = 0; i < 4; ++i)
            v.push_back(kRackChipCents[rack->GetChipButton(i)->rackIndex] / 100);
        return v;
    }
    // The bankroll set straight in the block: no card upgrade comes of it.
    void Fit(int32_t bankroll) {
        me->GetCasinoSettings().SetBankroll(Money{bankroll, 0});
        rack->Show();
    }
    // The middle of chip button i, where its picture is solid.
    void ClickChip(int i, bool right = false) {
        CasinoChipButton* b = rack->GetChipButton(i);
        Click(b->GetViewX() + 20, b->GetViewY() + 18, right);
    }
    void ClickArrow(int i) {
        ChipButtonCycleButton* b = rack->GetCycleButton(i);
        Click(b->GetRect().left + 11, b->GetRect().top + 13);
    }

    HighCardRoom* room = nullptr;
    BettingControls* rack = nullptr;
    CasinoPlayer* me = nullptr;
};

TEST_F(BettingControlsTest, TheRackFitsTheBankrollAndTheArrowsMoveIt) {
    // $80: the largest chip allowed is $50; one step up, then no more.
    Fit(80);
    EXPECT_EQ(rack->GetMaxChip(), 50);
    EXPECT_EQ(Chips(), (std::vector<int64_t>{1, 5, 10, 25}));
    EXPECT_FALSE(rack->GetCycleButton(0)->IsEnabled());
    EXPECT_TRUE(rack->GetCycleButton(1)->IsEnabled());
    ClickArrow(1);
    EXPECT_EQ(Chips(), (std::vector<int64_t>{5, 10, 25, 50}));
    EXPECT_FALSE(rack->GetCycleButton(1)->IsEnabled());
    rack->CycleChips(1);
    EXPECT_EQ(Chips(), (std::vector<int64_t>{5, 10, 25, 50}));
    ClickArrow(0);
    EXPECT_EQ(Chips(), (std::vector<int64_t>{1, 5, 10, 25}));

    // From $30,000 with the rack at $1,000 to $25,000, down to $600: four steps down.
    Fit(30000);
    for (int i = 0; i < 7; ++i)
        rack->CycleChips(1);
    EXPECT_EQ(Chips(), (std::vector<int64_t>{1000, 5000, 10000, 25000}));
    Fit(600);
    EXPECT_EQ(rack->GetMaxChip(), 500);
    EXPECT_EQ(Chips(), (std::vector<int64_t>{25, 50, 100, 500}));

    // Never past either end of the list, whatever the bankroll allows.
    Fit(2000000000);
    for (int i = 0; i < 30; ++i)
        rack->CycleChips(1);
    EXPECT_EQ(Chips(), (std::vector<int64_t>{500000, 1000000, 10000000, 100000000}));
    EXPECT_EQ(rack->GetChipButton(3)->rackIndex, NUM_RACK_CHIPS - 1);
    EXPECT_EQ(GetRackChipPicture(rack->GetChipButton(3)->denomination), PIC_RACK_HUNDRED_MILLION);
    for (int i = 0; i < 30; ++i)
        rack->CycleChips(0);
    EXPECT_EQ(rack->GetChipButton(0)->rackIndex, 0);
    EXPECT_EQ(rack->GetChipButton(0)->GetView(), PIC_RACK_QUARTER);
}

TEST_F(BettingControlsTest, ChipsAddAndTakeOffWithinTheCapAndTheBankroll) {
    room->maximumBet = 100;
    struct Case {
        const char* what;
        int32_t bankroll, inHand;
        int chip; // the button, on the rack of 1, 5, 10, 25
        bool right;
        int32_t after;
    };
    const Case cases[] = {
        {"at the cap a chip adds nothing", 500, 100, 3, false, 100},
        {"at the cap a right click takes off", 500, 100, 3, true, 75},
        {"cut to the cap", 500, 90, 3, false, 100},
        {"cut to the bankroll", 45, 40, 2, false, 45},
        {"never below nothing", 500, 5, 2, true, 0},
        {"plain", 500, 15, 1, false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fit(c.bankroll);
        me->SetCurrentBet(Money{c.inHand, 0});
        ClickChip(c.chip, c.right);
        EXPECT_EQ(me->GetCurrentBet(), (Money{c.after, 0}));
    }
    // The chip in hand, $20, is drawn beside the seat: two $10 chips.
    EXPECT_NE(me->GetChipView(1), nullptr);
    EXPECT_EQ(me->GetChipView(2), nullptr);
}

TEST_F(BettingControlsTest, HeldButtonsRepeatUntilTheyMustStop) {
    Fit(3);
    me->SetCurrentBet(Money{});
    CasinoChipButton* one = rack->GetChipButton(0);
    const int x = one->GetViewX() + 20, y = one->GetViewY() + 18;
    m_oEvents.MoveTo(x, y);
    m_oEvents.Button(x, y, false, true);
    std::vector<int> adds;
    for (int tick = 1; tick <= 200; ++tick) {
        const int32_t before = me->GetCurrentBetDollars();
        Pass();
        if (me->GetCurrentBetDollars() != before) adds.push_back(tick);
    }
    // Each repeat waits the delay of 60 ticks and then the interval of 6 (the
    // press itself starts the wait a tick late); with $3 in hand, the whole
    // bankroll, the release adds nothing.
    EXPECT_EQ(adds, (std::vector<int>{61, 127, 193}));
    m_oEvents.Button(x, y, false, false);
    Pass();
    EXPECT_EQ(me->GetCurrentBetDollars(), 3);

    // The left arrow held from $10 at the bottom: two steps, then it is disabled and stops.
    Fit(1000);
    rack->CycleChips(1);
    rack->CycleChips(1);
    ASSERT_EQ(Chips()[0], 10);
    ChipButtonCycleButton* down = rack->GetCycleButton(0);
    const int ax = down->GetRect().left + 11, ay = down->GetRect().top + 13;
    m_oEvents.MoveTo(ax, ay);
    m_oEvents.Button(ax, ay, false, true);
    Pass(400);
    EXPECT_EQ(Chips()[0], 1);
    EXPECT_FALSE(down->IsEnabled());
    m_oEvents.Button(ax, ay, false, false);
    Pass();
    EXPECT_EQ(Chips()[0], 1);
}

TEST_F(BettingControlsTest, TheClearButtonsHintAndTheAmountLabel) {
    ClearCurrentBetButton* clear = rack->GetClearButton();
    MoveTo(clear->GetViewX() + 12, clear->GetViewY() + 12);
    ASSERT_NE(clear->GetHint(), nullptr);
    EXPECT_STREQ(clear->GetHint()->GetText(), GetString(STR_RACK_CLEAR));
    EXPECT_EQ(clear->GetHint()->GetX(), 409);
    EXPECT_EQ(clear->GetHint()->GetY(), 439);
    MoveTo(300, 200);
    EXPECT_EQ(clear->GetHint(), nullptr);

    // The label's right end stays put: "$1.00" starts at 615 - 8 x 3.
    struct Case {
        int32_t dollars, cents;
        const char* text;
        int32_t x;
    };
    const Case cases[] = {{1, 0, "$1.00", 591}, {25, 50, "$25.50", 583}, {100000, 0, "$100,000.00", 543}};
    for (const Case& c : cases) {
        Fit(1000000);
        me->SetCurrentBet(Money{c.dollars, c.cents});
        EXPECT_STREQ(rack->GetAmountText()->GetText(), c.text);
        EXPECT_EQ(rack->GetAmountText()->GetX(), c.x);
        EXPECT_EQ(rack->GetAmountText()->GetY(), 461);
    }
    Click(clear->GetViewX() + 12, clear->GetViewY() + 12);
    EXPECT_TRUE(me->GetCurrentBet().IsZero());
    EXPECT_STREQ(rack->GetAmountText()->GetText(), "$0.00");
}

} // namespace
} // namespace tabletest
