// What the craps table shows and how its spots take chips, in the casino
// room under SDL's dummy driver: where each seat's chips stand and how a
// stack is built, the puck and its sound, the result plaques and the
// shooter's badge; a click on every printed spot, on the line pair, off
// every spot, and the casino's refusals; and the chips' journeys after a roll.
#include "tests/games/craps/CrapsRoomFixture.h"

#include "casino/CasinoNetPlaque.h"
#include "games/craps/CrapsRules.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelActor.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelText.h"

#include <string>

namespace crapstest {
namespace {

class CrapsDisplay : public CrapsRoomFixture {
protected:
    CrapsDisplay() {
        m_uSeed = 11;
        m_bAnimations = false;
        m_iBoxAnswer = ZID_NO;
    }
    // The table entered, Tess's turn to bet; `alone` without characters.
    void SetUpTable(bool alone) {
        m_bAlone = alone;
        MakeCasino();
        ASSERT_NE(EnterTable(), nullptr);
        ASSERT_TRUE(MyTurn());
    }
    int m_iOffers = 0;
    bool m_bBadgeWhileOffered = false;
    zelActor* Chip(int area, int seat, int i) { return D().GetArea(area)->GetChip(seat, 0, i); }
    bool UnderAPlate(int32_t x, int32_t y) {
        for (int seat = 0; seat < 4; ++seat) {
            Character* c = g_poProductShell->GetSeatCharacter(seat);
            Plaque* plate = c ? c->GetPlaque() : nullptr;
            if (!plate || !plate->IsVisible()) continue;
            const Rect r = plate->GetRect();
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
        }
        return false;
    }
};

TEST_F(CrapsDisplay, WhereEachSeatsChipsStandAndHowAStackIsBuilt) {
    SetUpTable(false);
    for (int seat = 0; seat < 4; ++seat) {
        S().GetBet(17)->SetAmount(Money{5, 0}, seat, 0);
        zelActor* chip = Chip(17, seat, 0);
        ASSERT_NE(chip, nullptr) << seat;
        EXPECT_EQ(chip->GetViewX(), 169) << seat;
        EXPECT_EQ(chip->GetViewY(), 209) << seat;
        S().GetBet(17)->ClearAmount(seat, 0);
    }
    S().GetBet(0)->SetAmount(Money{5, 0}, 3, 0);
    ASSERT_NE(Chip(0, 3, 0), nullptr);
    EXPECT_EQ(Chip(0, 3, 0)->GetViewX(), 498);
    EXPECT_EQ(Chip(0, 3, 0)->GetViewY(), 89);
    // $7: a five and two ones, bottom first, 2 pixels a chip.
    S().GetBet(75)->SetAmount(Money{7, 0}, 0, 0);
    for (int i = 0; i < 3; ++i) {
        zelActor* chip = Chip(75, 0, i);
        ASSERT_NE(chip, nullptr) << i;
        EXPECT_EQ(chip->GetView(), PIC_CRAPS_CHIPS);
        EXPECT_EQ(chip->GetViewX(), 240);
        EXPECT_EQ(chip->GetViewY(), 219 - 2 * i);
        EXPECT_EQ(chip->GetPriority(), 20 + i);
        EXPECT_EQ(chip->GetCel() / 3, i == 0 ? 1 : 0) << i; // $5 cels 3-5, $1 cels 0-2
    }
    EXPECT_EQ(Chip(75, 0, 3), nullptr);
    S().ClearSeatBets(0);
    S().ClearSeatBets(3);
}

TEST_F(CrapsDisplay, ThePuckGoesOnAndOffWithOneFlipEach) {
    SetUpTable(true);
    zelView* puck = D().GetPuck();
    auto roll = [this](int d1, int d2) {
        S().SetDice(d1, d2);
        D().MovePuck(d1 + d2);
        if (S().EstablishesPoint())
            S().point = d1 + d2;
        else if (S().IsPointMade() || S().IsSevenOut())
            S().point = 0;
    };
    EXPECT_EQ(puck->GetCel(), 1);
    for (auto [d1, d2] : {std::pair{3, 4}, {5, 6}, {1, 1}, {1, 2}, {6, 6}}) {
        roll(d1, d2);
        EXPECT_EQ(puck->GetCel(), 1);
        EXPECT_EQ(puck->GetViewX(), 47);
    }
    EXPECT_EQ(m_poShell->Played(SND_PUCK_FLIP), 0);
    roll(2, 4);
    EXPECT_EQ(puck->GetCel(), 0);
    EXPECT_EQ(puck->GetViewX(), 208);
    EXPECT_EQ(puck->GetViewY(), 69);
    EXPECT_EQ(m_poShell->Played(SND_PUCK_FLIP), 1);
    roll(4, 4);
    EXPECT_EQ(puck->GetViewX(), 208);
    EXPECT_EQ(m_poShell->Played(SND_PUCK_FLIP), 1);
    roll(1, 5); // the point made
    EXPECT_EQ(puck->GetCel(), 1);
    EXPECT_EQ(puck->GetViewX(), 47);
    EXPECT_EQ(m_poShell->Played(SND_PUCK_FLIP), 2);
    roll(5, 5);
    roll(3, 4); // a seven-out
    EXPECT_EQ(puck->GetCel(), 1);
    EXPECT_EQ(m_poShell->Played(SND_PUCK_FLIP), 4);
}

TEST_F(CrapsDisplay, ThePlaquesSayHowTheRollWentAndTheShootersBadgeKeepsOffThem) {
    SetUpTable(false);
    CasinoPlayer* me = GetPlayer(0);
    auto lines = [me] {
        auto* plaque = dynamic_cast<CasinoNetPlaque*>(me->GetNetPlaque());
        return plaque
                   ? std::string(plaque->GetFirstLine()->GetText()) + "|" + plaque->GetSecondLine()->GetText()
                   : std::string();
    };
    struct Case {
        Money result;
        const char* shown;
    } cases[] = {
        {{0, 0}, "Even:|$0"}, {{0, 75}, "Even:|$0"}, {{-1500, 0}, "Lost:|$1,500"}, {{35, 0}, "Won:|$35"}};
    for (const Case& c : cases) {
        me->SetRoundResult(c.result);
        D().ShowSeatResult(0);
        EXPECT_EQ(lines(), c.shown);
        me->FlipPlaqueOut(nullptr);
        ASSERT_TRUE(PassUntil([me] { return dynamic_cast<zelView*>(me->GetNetPlaque())->IsHidden(); }, 200));
    }
    // The badge rides the shooter's name plate, and is hidden without a shooter.
    zelView* badge = D().GetShooterBadge();
    S().shooter = 2;
    D().RefreshSeats();
    Plaque* plate = g_poProductShell->GetSeatCharacter(2)->GetPlaque();
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(badge->IsVisible());
    EXPECT_EQ(badge->GetViewX(), plate->GetViewX());
    EXPECT_EQ(badge->GetPriority(), plate->GetPriority() + 1);
    // While the shooter's result is up the badge goes and is not moved.
    GetPlayer(2)->SetRoundResult(Money{-10, 0});
    D().ShowSeatResult(2);
    EXPECT_FALSE(badge->IsVisible());
    S().shooter = 3;
    D().RefreshSeats();
    EXPECT_EQ(badge->GetViewX(), plate->GetViewX());
    S().shooter = -1;
    D().RefreshSeats();
    EXPECT_FALSE(badge->IsVisible());
}

// While the dice are offered nobody wears the shooter's badge: not the seat
// the table starts with, nor the one who has just sevened out; nor while the
// house throws.
TEST_F(CrapsDisplay, NoShootersBadgeWhileTheDiceLookForAShooter) {
    zelMessageBox::SetResponder([this](const char*, const char* caption, unsigned) {
        if (std::string(caption) == GetString(STR_CRAPS_SHOOT_CAPTION)) {
            ++m_iOffers;
            zelView* badge = g_poCrapsDisplay ? g_poCrapsDisplay->GetShooterBadge() : nullptr;
            m_bBadgeWhileOffered = m_bBadgeWhileOffered || (badge && badge->IsVisible());
        }
        return m_iBoxAnswer;
    });
    m_iBoxAnswer = ZID_YES;
    SetUpTable(false);
    EXPECT_EQ(m_iOffers, 1);
    EXPECT_FALSE(m_bBadgeWhileOffered);
    EXPECT_EQ(S().shooter, 0);
    // Tess sevens out with her badge on; the dice then go round again.
    D().RefreshSeats();
    EXPECT_TRUE(D().GetShooterBadge()->IsVisible());
    S().point = 6;
    S().shooterChosen = 0;
    S().lastShooter = 1; // the walk starts with Tess again
    D().RefreshSeats();
    EXPECT_FALSE(D().GetShooterBadge()->IsVisible());
    S().ChooseShooter();
    EXPECT_EQ(m_iOffers, 2);
    EXPECT_FALSE(m_bBadgeWhileOffered);
    // Nobody shoots from now on: the house throws Tess's next roll, and her badge goes.
    D().RefreshSeats();
    EXPECT_TRUE(D().GetShooterBadge()->IsVisible());
    S().SetNoShooter(true);
    D().RefreshSeats();
    EXPECT_FALSE(D().GetShooterBadge()->IsVisible());
    S().SetNoShooter(false);
    S().point = 0;
}

// ---------------------------------------------------------------- the spots

class CrapsBetAreas : public CrapsDisplay {};

TEST_F(CrapsBetAreas, EveryPrintedSpotTakesTheChipAtEachSeatsPlace) {
    SetUpTable(true);
    TakeChip(1); // $5
    CasinoPlayer* me = GetPlayer(0);
    for (int area = 0; area < CRAPS_SPOTS; ++area) {
        const int type = GetCrapsSpotType(area);
        // Bets on the numbers only arrive from the come boxes.
        if (IsCrapsComeNumber(type) || IsCrapsDontComeNumber(type)) continue;
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(std::to_string(area) + " at seat " + std::to_string(seat) + "'s place");
            // A seat's name plate (an empty seat's too) may lie over the point.
            if (UnderAPlate(SpotX(area, seat), SpotY(area, seat))) continue;
            S().ClearSeatBets(0);
            me->SetBankroll(Money{1000, 0});
            // The table as the spot needs it: a point, the bet behind the odds.
            const bool comeOut = type == CRAPS_PASS || type == CRAPS_DONT_PASS;
            S().point = comeOut ? 0 : 6;
            const int flat = GetCrapsFlatTypeOfOdds(type);
            if (flat >= 0) S().GetBetOfType(flat)->SetAmount(Money{10, 0}, 0, 0);
            ClickSpot(area, seat);
            EXPECT_GT(S().GetBet(area)->GetAmount(0, 0).dollars, 0);

            for (int other = 0; other < CRAPS_SPOTS; ++other) {
                if (other != area && GetCrapsSpotType(other) != flat) {
                    EXPECT_FALSE(S().GetBet(other)->HasBet(0, 0)) << other;
                }
            }
        }
    }
    S().ClearSeatBets(0);
    S().point = 0;
}

// The boxes along the felt's left edge print their border on its first two
// columns; every seat's chip on them starts right of that border, whole on
// the screen, and the player's chip leaves the box's dice in view.
TEST_F(CrapsBetAreas, TheChipsOnTheBoxesAtTheLeftEdgeKeepClearOfTheBorderAndTheDice) {
    SetUpTable(true);
    constexpr int32_t kBorder = 2;
    zelView* felt = D().GetTable();
    TSprite* printing = felt->GetSprite();
    ASSERT_NE(printing, nullptr);
    auto dieUnder = [&](const Rect& r) {
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x) {
                uint32_t colour = 0;
                int kind = 0;
                printing->GetPixel(0, felt->GetCel(), x - felt->GetRect().left, y - felt->GetRect().top,
                                   &colour, &kind);
                const int red = int(colour & 0xFF), green = int(colour >> 8 & 0xFF),
                          blue = int(colour >> 16 & 0xFF);
                if (colour >> 24 == 0xFF && red >= 120 && green <= 70 && blue <= 70)
                    return std::to_string(x) + ", " + std::to_string(y);
            }
        return std::string();
    };
    for (int area = 0; area < CRAPS_SPOTS; ++area) {
        for (int seat = 0; seat < 4; ++seat) {
            if (!D().GetArea(area)->Contains(kBorder, SpotY(area, seat))) continue;
            SCOPED_TRACE(std::to_string(area) + " at seat " + std::to_string(seat));
            S().GetBet(area)->SetAmount(Money{1, 0}, seat, 0);
            zelActor* chip = Chip(area, seat, 0);
            ASSERT_NE(chip, nullptr);
            Rect ink;
            chip->GetOpaqueBounds(&ink);
            const Rect r = chip->GetRect();
            EXPECT_GT(r.left + ink.left, kBorder);
            if (seat == 0) {
                EXPECT_EQ(dieUnder(Rect(r.left + ink.left, r.top + ink.top, r.left + ink.right,
                                        r.top + ink.bottom)),
                          "");
            }
            S().GetBet(area)->ClearAmount(seat, 0);
        }
    }
}

TEST_F(CrapsBetAreas, TheLinePairClickOffTheSpotsAndTheCasinosRefusals) {
    SetUpTable(true);
    TakeChip(2); // $10
    CasinoPlayer* me = GetPlayer(0);
    // On the come-out the pass line takes the click; with the point on and the
    // line held, the same pixels give the line's odds.
    ClickSpot(0);
    EXPECT_EQ(On(CRAPS_PASS), 10);
    S().point = 8;
    ClickSpot(0);
    EXPECT_EQ(On(CRAPS_PASS), 10);
    EXPECT_EQ(On(CRAPS_PASS_ODDS), 25); // the full double odds of $10 on 8
    // Off every spot: the rail, the wall, the felt between the boxes, the seats' corner.
    const int32_t bankroll = me->GetBankrollDollars();
    for (auto [x, y] :
         {std::pair{320, 6}, {600, 20}, {70, 10}, {178, 180}, {140, 400}, {535, 440}, {30, 60}}) {
        Click(x, y);
        EXPECT_EQ(me->GetBankrollDollars(), bankroll) << x << "," << y;
    }
    EXPECT_EQ(On(CRAPS_PASS) + On(CRAPS_PASS_ODDS), 35);
    // The casino's refusals: a spot at the maximum, a chip beyond the bankroll, a bankroll under the minimum.
    S().GetBetOfType(CRAPS_FIELD)->SetAmount(Money{1000, 0}, 0, 0);
    m_aBoxes.clear();
    ClickSpot(75);
    me->SetBankroll(Money{7, 0});
    ClickSpot(6);
    me->SetBankroll(Money{3, 0});
    TakeChip(0); // $1
    ClickSpot(7);
    ASSERT_EQ(m_aBoxes.size(), 3u);
    EXPECT_EQ(m_aBoxes[0],
              std::string(GetString(STR_AT_TABLE_MAXIMUM_CAPTION)) + ": " + GetString(STR_AT_TABLE_MAXIMUM));
    EXPECT_NE(m_aBoxes[1].find(GetString(STR_NOT_ENOUGH_MONEY_CAPTION)), std::string::npos);
    EXPECT_NE(m_aBoxes[2].find(GetString(STR_BELOW_MINIMUM_CAPTION)), std::string::npos);
    EXPECT_EQ(On(CRAPS_BIG_6) + On(CRAPS_BIG_8), 0);
    S().ClearSeatBets(0);
    S().point = 0;
}

TEST_F(CrapsBetAreas, TheBuyBadgeAndTheLayBoxesTag) {
    SetUpTable(true);
    S().point = 5;
    TakeChip(3);   // $25
    ClickSpot(63); // buy 4
    EXPECT_EQ(On(CRAPS_BUY), 25);
    zelView* badge = D().GetArea(63)->GetBuyLayBadge(0);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->IsVisible());
    EXPECT_EQ(badge->GetView(), PIC_CRAPS_BUY_BADGE);
    zelActor* top = Chip(63, 0, D().GetArea(63)->GetTopChipIndex(0, 0));
    EXPECT_EQ(badge->GetViewX(), top->GetViewX() + 2);
    EXPECT_EQ(badge->GetPriority(), top->GetPriority() + 1);
    // Taken down, the badge goes (and the commission comes back).
    ClickSpot(63, 0, true);
    EXPECT_EQ(On(CRAPS_BUY), 0);
    EXPECT_EQ(D().GetArea(63)->GetBuyLayBadge(0), nullptr);
    // The tag over a lay box while the pointer is on its printing, and only one at a time.
    MoveTo(SpotX(70, 1), SpotY(70, 1));
    BetTag* tag = D().GetArea(70)->GetHoverTag();
    ASSERT_NE(tag, nullptr);
    EXPECT_STREQ(tag->GetText(), GetString(STR_CRAPS_LAY_TAG));
    MoveTo(SpotX(64, 2), SpotY(64, 2));
    EXPECT_EQ(D().GetArea(70)->GetHoverTag(), nullptr);
    ASSERT_NE(D().GetArea(64)->GetHoverTag(), nullptr);
    EXPECT_STREQ(D().GetArea(64)->GetHoverTag()->GetText(), GetString(STR_CRAPS_BUY_TAG));
    MoveTo(SpotX(64, 0), SpotY(64, 0) + 60);
    EXPECT_EQ(D().GetArea(64)->GetHoverTag(), nullptr);
    S().point = 0;
}

// Each buy and lay box's tag stands in its own column's don't come row,
// which holds no printing: inside the row's lines and the column's, shadow
// and all, and wide enough for its whole text on one line.
TEST_F(CrapsBetAreas, TheCommissionTagsStandClearOfThePrinting) {
    SetUpTable(true);
    S().point = 5;
    for (int area = 63; area <= 74; ++area) {
        SCOPED_TRACE(area);
        const int column = (area - 63) % 6;
        MoveTo(SpotX(area, 1), SpotY(area, 1));
        BetTag* tag = D().GetArea(area)->GetHoverTag();
        ASSERT_NE(tag, nullptr);
        const int32_t left = CRAPS_COLUMN_LEFT + CRAPS_COLUMN_WIDTH * column;
        const int32_t rowTop = CRAPS_DONT_COME_TOP - CRAPS_CHIP_LIFT,
                      rowBottom = CRAPS_BOX_TOP - CRAPS_CHIP_LIFT;
        const Rect r = tag->GetRect();
        EXPECT_GT(r.left, left + 1);
        EXPECT_LT(r.right + 2, left + CRAPS_COLUMN_WIDTH - 1);
        EXPECT_GT(r.top, rowTop + 1);
        EXPECT_LT(r.bottom + 2, rowBottom - 1);
        EXPECT_EQ(tag->CountLines(), 1);
        EXPECT_LE(tag->GetTextWidth(), r.Width());
    }
    S().point = 0;
}

// A box that opens over a buy or lay box under the pointer takes the
// pointer: the commission's tag must not stay up beside it, modal or not.
TEST_F(CrapsBetAreas, NoBuyOrLayTagStaysUpUnderABox) {
    SetUpTable(true);
    const int32_t x = SpotX(64, 2), y = SpotY(64, 2);
    for (const bool modal : {true, false}) {
        SCOPED_TRACE(modal);
        MoveTo(x, y);
        ASSERT_NE(D().GetArea(64)->GetHoverTag(), nullptr);
        zelDialogBox* box = new zelDialogBox(modal, nullptr);
        box->SetPicture(PIC_DIALOG_SETTINGS, 0);
        box->MoveTo(x - 40, y - 40);
        box->Open();
        Pass(2);
        EXPECT_EQ(D().GetArea(64)->GetHoverTag(), nullptr);
        MoveTo(x + 1, y);
        EXPECT_EQ(D().GetArea(64)->GetHoverTag(), nullptr);
        delete box;
        MoveTo(x, y);
        EXPECT_NE(D().GetArea(64)->GetHoverTag(), nullptr);
        MoveTo(x, y + 60);
    }
}

// ---------------------------------------------------------------- the chips after a roll

class CrapsChips : public CrapsDisplay {
protected:
    // The spot's chips lose, win or come back for the seat, as the round settles them.
    void Settle(int area, int seat, int32_t dollars, int outcome) {
        S().GetBet(area)->SetAmount(Money{dollars, 0}, seat, 0);
        S().GetBet(area)->Settle(seat, outcome);
    }
};

TEST_F(CrapsChips, WithSpeedZeroEveryChipJumpsAndTheLostGoToTheHouse) {
    SetUpTable(false);
    Settle(0, 2, 25, CRAPS_LOSE);
    ASSERT_EQ(D().GetArea(0)->GetResultBadge(2)->GetView(), PIC_CRAPS_LOST_BADGE);
    D().CollectLosingChips();
    EXPECT_FALSE(D().AreChipsMoving());
    for (int i = 0; i <= D().GetArea(0)->GetTopChipIndex(2, 0); ++i) {
        EXPECT_EQ(Chip(0, 2, i)->GetViewX(), 15);
        EXPECT_EQ(Chip(0, 2, i)->GetViewY(), 128);
    }
    EXPECT_EQ(D().GetArea(0)->GetResultBadge(2), nullptr);
    // Without animation the stickman does not sweep: the round clears the spot itself.
    EXPECT_FALSE(D().RemoveLosingBets());
    S().ClearLostSpots();
    EXPECT_EQ(On(CRAPS_PASS, 2), 0);
    EXPECT_EQ(Chip(0, 2, 0), nullptr);
}

TEST_F(CrapsChips, APlaceBetStaysWhileTheFieldGoesHomeAndAComeBetTravelsToItsNumber) {
    SetUpTable(false);
    S().point = 5;
    S().SetDice(5, 3);
    Settle(59, 0, 12, CRAPS_WIN); // place 6
    Settle(75, 0, 10, CRAPS_WIN); // the field
    D().ReturnWinningChips();
    EXPECT_EQ(Chip(59, 0, 0)->GetViewX(), SpotX(59, 0));
    EXPECT_EQ(Chip(59, 0, 0)->GetViewY(), SpotY(59, 0));
    EXPECT_EQ(D().GetArea(59)->GetResultBadge(0), nullptr);
    EXPECT_EQ(Chip(75, 0, 0)->GetViewX(), 229);
    EXPECT_EQ(Chip(75, 0, 0)->GetViewY(), 406);
    S().ClearPaidSpots();
    EXPECT_EQ(On(CRAPS_PLACE + 2), 12);
    EXPECT_EQ(On(CRAPS_FIELD), 0);
    // Seat 1's come bet on a roll of 8 slides to its place on the come 8 and becomes that bet.
    S().GetBetOfType(CRAPS_COME)->SetAmount(Money{15, 0}, 1, 0);
    D().MoveComeChips();
    EXPECT_EQ(Chip(4, 1, 0)->GetViewX(), SpotX(39, 1));
    EXPECT_EQ(Chip(4, 1, 0)->GetViewY(), SpotY(39, 1));
    S().TransferComeBets();
    EXPECT_EQ(On(CRAPS_COME, 1), 0);
    EXPECT_EQ(On(CRAPS_COME_NUMBER + 3, 1), 15);
    EXPECT_EQ(Chip(39, 1, 0)->GetViewX(), SpotX(39, 1));
    // A don't come bet on a 12 stays in its box.
    S().SetDice(6, 6);
    S().GetBetOfType(CRAPS_DONT_COME)->SetAmount(Money{10, 0}, 0, 0);
    D().MoveComeChips();
    S().TransferComeBets();
    EXPECT_EQ(On(CRAPS_DONT_COME), 10);
    EXPECT_EQ(Chip(5, 0, 0)->GetViewX(), SpotX(5, 0));
    for (int seat = 0; seat < 4; ++seat)
        S().ClearSeatBets(seat);
    S().point = 0;
}

} // namespace
} // namespace crapstest
