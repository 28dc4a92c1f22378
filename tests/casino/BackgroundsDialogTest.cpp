// The table background and card-back dialogs at a casino table: their lists,
// previews and selections, what Apply and OK store and tell the room, Cancel,
// the list without the data disc, and the help panels.
#include "shell/BackgroundsDialog.h"
#include "shell/CardsDialog.h"
#include "tests/casino/CasinoFixture.h"

#include "data/DataIds.h"
#include "zellib/zelButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelListBox.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <strings.h>

namespace casinotest {
namespace {

// Each test seats a player with Enter, opens a dialog through the room and drives it by calling
// SetSelection and OnButton directly. Button 0 stores the choice and closes, 1 closes without
// storing, and 2 stores but leaves the dialog open. Results are read from the room, from the
// player's settings in memory and, through OnDisc, from the saved profile. After button 0 or 1 the
// dialog and list pointers must not be used again.
class BackgroundsDialogTest : public CasinoFixture {
protected:
    // The base teardown runs first, while the disc flag still has the value the test ran with.
    void TearDown() override {
        CasinoFixture::TearDown();
        m_oApp.m_bNoDisc = false;
    }
    // The settings go into the player's memory before the table is entered, so the room and its
    // dialogs start from them. Nothing is saved here; a value reaches the profile only when a
    // dialog stores it.
    Room* Enter(int32_t background, int32_t back = PIC_CARD_BACKS) {
        MakeShell();
        me = SeatHuman(0, "Tess", "user0.log");
        me->GetGameSettings()->iBackground = background;
        me->GetGameSettings()->iCardBack = back;
        EnterTable(ROOM_BLACKJACK);
        return m_poShell->GetCurrentRoom();
    }
    // The cast is unchecked: the list must hold PictureListItem rows and i must be a valid row.
    static int32_t EntryOf(zelListBox* list, int32_t i) {
        return static_cast<PictureListItem*>(list->GetItem(i))->m_iEntryId;
    }
    // Loads the profile into a second player, so the value comes from the file and not from the
    // settings held by me. The member pointer picks the field, so one helper serves both dialogs.
    int32_t OnDisc(int32_t GameSettings::*field) {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return probe.GetGameSettings()->*field;
    }
    // Hands the help box a made-up move four pixels inside the feature's top left corner. The
    // window's own input is not involved.
    static std::string HelpOver(HelpGroupBox* help, zelFeature* f) {
        zelEvent e;
        e.m_iType = EVENT_MOUSE_MOVE;
        e.m_iX = f->GetX() + 4;
        e.m_iY = f->GetY() + 4;
        help->HandleEvent(&e);
        return help->GetHelpText();
    }

    CasinoPlayer* me = nullptr;
};

TEST_F(BackgroundsDialogTest, TheFeltsAreSortedTheRandomOneLastAndTheCurrentOneShown) {
    Room* room = Enter(PIC_FELTS + 5);
    room->OpenBackgroundsDialog();
    BackgroundsDialog* d = g_poBackgroundsDialog;
    ASSERT_NE(d, nullptr);
    zelListBox* list = d->FindListBox(0);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetNumItems(), PIC_FELTS_COUNT + 1);
    // Stops before row PIC_FELTS_COUNT, as the random entry there is outside the sorting. Equal
    // names may stand side by side.
    for (int32_t i = 1; i < PIC_FELTS_COUNT; ++i)
        EXPECT_LE(strcasecmp(list->GetItemText(i - 1), list->GetItemText(i)), 0) << i;
    EXPECT_EQ(EntryOf(list, PIC_FELTS_COUNT), -1);
    EXPECT_STREQ(list->GetItemText(PIC_FELTS_COUNT), GetString(STR_BACKGROUND_RANDOM));
    EXPECT_EQ(d->GetSelectedBackground(), PIC_FELTS + 5);
    EXPECT_EQ(d->FindView(0)->GetView(), m_poShell->GetBackgroundPreview(PIC_FELTS + 5));
    EXPECT_STREQ(d->FindText(1)->GetText(), m_poShell->GetBackgroundName(PIC_FELTS + 5));
    list->SetSelection(PIC_FELTS_COUNT, true);
    EXPECT_EQ(d->FindView(0)->GetView(), PIC_FELT_PREVIEW_RANDOM);
    EXPECT_STREQ(d->FindText(1)->GetText(), GetString(STR_BACKGROUND_RANDOM));
}

TEST_F(BackgroundsDialogTest, ApplyLaysANewFeltOnlyWhenTheChoiceChanged) {
    Room* room = Enter(PIC_FELTS + 5);
    // A marker that is no felt in the list: if Apply laid the unchanged felt again, this number
    // would be gone.
    room->SetPicture(12345);
    room->OpenBackgroundsDialog();
    BackgroundsDialog* d = g_poBackgroundsDialog;
    zelListBox* list = d->FindListBox(0);
    // The same felt: saved, the room left alone.
    d->OnButton(2);
    EXPECT_EQ(room->GetPicture(), 12345);
    // Rows are sorted by name, so the row of a felt has to be searched by its entry id; -1 means
    // not found.
    int32_t other = -1;
    for (int32_t i = 0; i < list->GetNumItems(); ++i)
        if (EntryOf(list, i) == PIC_FELTS + 9) other = i;
    ASSERT_GE(other, 0);
    list->SetSelection(other, true);
    d->OnButton(0);
    EXPECT_EQ(g_poBackgroundsDialog, nullptr);
    EXPECT_EQ(room->GetPicture(), PIC_FELTS + 9);
    EXPECT_EQ(OnDisc(&GameSettings::iBackground), PIC_FELTS + 9);
    // Cancel keeps what was stored.
    room->OpenBackgroundsDialog();
    // The earlier dialog has closed, so the new one is reached through the global pointer again.
    g_poBackgroundsDialog->FindListBox(0)->SetSelection(0, true);
    g_poBackgroundsDialog->OnButton(1);
    EXPECT_EQ(me->GetGameSettings()->iBackground, PIC_FELTS + 9);
}

TEST_F(BackgroundsDialogTest, AStoredFeltThatIsNotListedSelectsNothingAndIsKept) {
    Room* room = Enter(777);
    room->OpenBackgroundsDialog();
    // Here -1 is a row index meaning no selection, while the random row's entry id is also -1. OK
    // must not take one for the other, or 777 would be overwritten.
    EXPECT_EQ(g_poBackgroundsDialog->FindListBox(0)->GetSelection(), -1);
    g_poBackgroundsDialog->OnButton(0);
    EXPECT_EQ(me->GetGameSettings()->iBackground, 777);
}

TEST_F(BackgroundsDialogTest, WithoutTheDataDiscTheListIsLocked) {
    // Set before Enter, so the shell, the table and the dialog all come up with the disc missing.
    m_oApp.m_bNoDisc = true;
    Room* room = Enter(PIC_FELTS + 2);
    room->OpenBackgroundsDialog();
    EXPECT_FALSE(g_poBackgroundsDialog->FindListBox(0)->IsScrollingEnabled());
}

TEST_F(BackgroundsDialogTest, ACardBackIsChosenFromTheListAndTheRoomAlwaysHears) {
    Room* room = Enter(PIC_FELTS, PIC_CARD_BACKS + 3);
    room->OpenCardsDialog();
    CardsDialog* d = g_poCardsDialog;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetPictureNumber(), PIC_DIALOG_CARDS);
    EXPECT_STREQ(d->FindText(0)->GetText(), "Cards");
    zelListBox* list = d->FindListBox(0);
    ASSERT_NE(list, nullptr);
    // Unlike the felts, there is no extra random row, and row i is picture PIC_CARD_BACKS + i: row
    // 7 below gives PIC_CARD_BACKS + 7.
    ASSERT_EQ(list->GetNumItems(), PIC_CARD_BACKS_COUNT);
    // Listed in their order, each row named.
    for (int32_t i = 0; i < list->GetNumItems(); ++i) {
        EXPECT_EQ(static_cast<PictureListItem*>(list->GetItem(i))->m_iEntryId, PIC_CARD_BACKS + i);
        EXPECT_STRNE(list->GetItemText(i), "");
    }
    EXPECT_EQ(d->GetSelectedCardBack(), PIC_CARD_BACKS + 3);
    EXPECT_EQ(d->FindView(0)->GetView(), PIC_CARD_BACKS + 3);
    list->SetSelection(7, true);
    EXPECT_EQ(d->FindView(0)->GetView(), PIC_CARD_BACKS + 7);
    d->OnButton(2);
    EXPECT_EQ(m_poShell->GetPlayerCardBack(), PIC_CARD_BACKS + 7);
    EXPECT_EQ(OnDisc(&GameSettings::iCardBack), PIC_CARD_BACKS + 7);
    // The list is still alive after Apply. Row 1 is selected but cancelled, so the back applied
    // from row 7 must remain.
    list->SetSelection(1, true);
    d->OnButton(1);
    EXPECT_EQ(g_poCardsDialog, nullptr);
    EXPECT_EQ(m_poShell->GetPlayerCardBack(), PIC_CARD_BACKS + 7);
}

TEST_F(BackgroundsDialogTest, TheHelpPanelsNameTheControlUnderThePointer) {
    Room* room = Enter(PIC_FELTS);
    room->OpenBackgroundsDialog();
    BackgroundsDialog* b = g_poBackgroundsDialog;
    EXPECT_EQ(b->GetHelpBox()->GetHelpText(), std::string());
    EXPECT_EQ(HelpOver(b->GetHelpBox(), b->FindButton(1)), GetString(STR_BACKGROUNDS_HELP_CANCEL));
    EXPECT_EQ(HelpOver(b->GetHelpBox(), b->FindListBox(0)->GetBackground()),
              GetString(STR_BACKGROUNDS_HELP_LIST));
    // The preview has no help of its own, so the list's text from the move before must be cleared.
    EXPECT_EQ(HelpOver(b->GetHelpBox(), b->FindView(0)), "");
    b->OnButton(1);
    room->OpenCardsDialog();
    CardsDialog* c = g_poCardsDialog;
    EXPECT_EQ(HelpOver(c->GetHelpBox(), c->FindButton(2)), GetString(STR_CARDS_HELP_APPLY));
    EXPECT_EQ(HelpOver(c->GetHelpBox(), c->FindListBox(0)->GetBackground()), GetString(STR_CARDS_HELP_LIST));
}

} // namespace
} // namespace casinotest
