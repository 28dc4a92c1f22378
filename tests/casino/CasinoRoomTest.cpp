// The casino room at the test table: the strip, the menus and commands, the
// idle comment, the keno clock, leaving, the tournament login and the order
// in which the room takes itself down.
#include "tests/casino/HighCardFixture.h"

#include "casino/BettingControls.h"
#include "casino/CasinoNetPlaque.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "zellib/zelText.h"

namespace tabletest {
namespace {

using CasinoRoomTest = HighCardFixture;

TEST_F(CasinoRoomTest, TheTableOpensWithItsStripRackAndPlaques) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->GetMenuFrame(), nullptr);
    EXPECT_EQ(room->GetMenuFrame()->GetView(), PIC_STRIP_WIDE);
    EXPECT_EQ(room->GetMenuFrame()->GetCel(), 0);
    ASSERT_NE(room->GetBettingControls(), nullptr);
    for (int s = 0; s < HIGH_CARD_SEATS; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(s);
        EXPECT_FALSE(p->IsEmpty());
        ASSERT_NE(p->GetCharacterObject(), nullptr);
        Plaque* plaque = p->GetCharacterObject()->GetPlaque();
        ASSERT_NE(plaque, nullptr);
        EXPECT_EQ(plaque->GetView(), PIC_PLAQUE);
        EXPECT_EQ(plaque->GetViewX(), kHighCardSeats[s].x - 19);
        EXPECT_EQ(plaque->GetViewY(), kHighCardSeats[s].y + 74);
    }
}

} // namespace
} // namespace tabletest

namespace tabletest {
namespace {

// Counts its cues; nobody runs it but the test.
class CountingScript : public zelScript {
public:
    void ChangeState() override { ++cued; }
    int cued = 0;
};

TEST_F(CasinoRoomTest, TheNetPlaqueTurnsOverAndBackCueingItsScript) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    CasinoPlayer* p = GetPlayer(1);
    auto* plaque = dynamic_cast<CasinoNetPlaque*>(p->GetNetPlaque());
    ASSERT_NE(plaque, nullptr);
    EXPECT_TRUE(plaque->IsHidden());
    CountingScript script;
    script.Init(nullptr);
    script.Doit();
    script.cued = 0;
    auto pass = [&] {
        Pass();
        script.Doit();
    };
    p->FlipPlaqueIn(&script, "Won:", "A text far too long for the net plaque's second line");
    EXPECT_FALSE(plaque->IsHidden());
    EXPECT_TRUE(plaque->GetFirstLine()->IsHidden()); // shown once the turn is done
    ASSERT_TRUE(PassUntil([&] { return plaque->GetCycle() == nullptr; }, 200));
    pass();
    EXPECT_EQ(script.cued, 1);
    EXPECT_EQ(plaque->GetCel(), 0);
    EXPECT_STREQ(plaque->GetFirstLine()->GetText(), "Won:");
    EXPECT_FALSE(plaque->GetFirstLine()->IsHidden());
    EXPECT_FALSE(plaque->GetSecondLine()->IsHidden());
    EXPECT_LE(plaque->GetSecondLine()->GetWidth(), plaque->GetWidth() - 6);
    // Already up: nothing turns, the script is cued at once.
    p->FlipPlaqueIn(&script, "Lost:", "$5.00");
    EXPECT_EQ(plaque->GetCycle(), nullptr);
    pass();
    EXPECT_EQ(script.cued, 2);
    p->FlipPlaqueOut(&script);
    ASSERT_TRUE(PassUntil([&] { return plaque->IsHidden(); }, 200));
    pass();
    EXPECT_EQ(script.cued, 3);
    EXPECT_TRUE(plaque->GetFirstLine()->IsHidden());
    // Hidden, or without a plaque at all: cued at once.
    p->FlipPlaqueOut(&script);
    pass();
    GetPlayer(3)->DeleteNetPlaque();
    GetPlayer(3)->FlipPlaqueIn(&script, "Won:", "$1.00");
    pass();
    EXPECT_EQ(script.cued, 5);
}

} // namespace
} // namespace tabletest
