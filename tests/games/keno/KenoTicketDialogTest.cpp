// The keno ticket window: its pages, the editor's rules as the window shows
// them, playing, copying and deleting tickets, the games field, the lists and
// the drop lists, and what it does with money and with the players' profiles.
#include "tests/games/keno/KenoRoomFixture.h"

#include "games/keno/KenoPayoutDisplay.h"
#include "games/keno/KenoRoomInterface.h"
#include "games/keno/KenoTicketLists.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelText.h"

namespace kenotest {
namespace {

class KenoTicketDialogTest : public KenoRoomFixture {};

TEST_F(KenoTicketDialogTest, ANewPlayersPageAndAQuickPickOfTen) {
    MakeCasino();
    ASSERT_NE(EnterLounge(), nullptr);
    // Nobody holds a ticket for the game: the window opens by itself on page 1 of 1.
    KenoTicketDialog* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->GetTicketCountText()->GetText(), "1/1");
    const KenoTicketRecord* t = w->GetShownRecord();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetModeByte(), KENO_MODE_OWN_PICK);
    EXPECT_EQ(t->cDollarsPerGame, 1);
    EXPECT_EQ(t->cGames, 1);
    EXPECT_EQ(t->iFirstGame, 0);
    EXPECT_STREQ(w->GetCostText()->GetText(), "$1");
    EXPECT_STREQ(w->GetWinningsText()->GetText(), GetString(STR_KENO_NOT_PLAYED));
    EXPECT_FALSE(w->GetButton(KENO_BUTTON_PLAY)->IsEnabled());
    EXPECT_FALSE(w->GetButton(KENO_BUTTON_COPY)->IsEnabled());
    // Quick pick 10: ten crosses, the count 10, the $1 ticket made $2.
    w->GetDropList(KENO_DROP_LIST_MODE)->SelectItem(KENO_ENTRY_QUICK_10, true);
    EXPECT_EQ(w->CountCheckedNumbers(), 10);
    EXPECT_STREQ(w->GetSpotCountText()->GetText(), "10");
    EXPECT_EQ(t->cDollarsPerGame, 2);
    EXPECT_EQ(t->GetModeByte(), KENO_MODE_QUICK_10);
    int crosses = 0;
    for (int n = 1; n <= 80; ++n)
        if (w->GetNumberBox(n)->GetCrossText()) ++crosses;
    EXPECT_EQ(crosses, 10);
    EXPECT_TRUE(w->GetButton(KENO_BUTTON_PLAY)->IsEnabled());
    // A click on one of them takes it off, and the ticket becomes the player's own pick.
    int picked = 0;
    for (int n = 1; n <= 80 && !picked; ++n)
        if (w->GetNumberBox(n)->IsChecked()) picked = n;
    Click(w->GetNumberBox(picked));
    EXPECT_EQ(w->CountCheckedNumbers(), 9);
    EXPECT_EQ(t->GetModeByte(), KENO_MODE_OWN_PICK);
    EXPECT_EQ(w->GetDropList(KENO_DROP_LIST_MODE)->GetSelectedId(), KENO_ENTRY_OWN_PICK);
    EXPECT_EQ(t->cDollarsPerGame, 1);
}

} // namespace
} // namespace kenotest
