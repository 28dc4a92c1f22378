// The save and restore dialog over a game room that keeps a state of its own:
// the thumbnail of the screen without the dialog, typed names that find a
// save, overwriting, restoring with the room's state, deleting, and the
// refusals that keep the dialog open.
#include "shell/SaveRestoreDialog.h"
#include "data/DataIds.h"

#include "LoginFixture.h"
#include "shell/Input.h"
#include "zellib/platform/Bitmap.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/SafeWrite.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace shelltest;
using zeltest::MessageBoxCapture;

namespace fs = std::filesystem;

namespace {

// A table whose state is four bytes: the chips in front of the player.
class ChipsRoom : public Room {
public:
    bool CanSaveGame() override { return true; }
    // Because this table may not be left without asking, restoring over it brings up the leave
    // question that the restore test counts.
    bool CanLeaveWithoutAsking() override { return false; }
    // The size must agree with the bytes that WriteSaveState fills and ReadSaveState takes; change
    // all three together.
    int32_t GetSaveStateSize() override { return 4; }
    void WriteSaveState(uint8_t* b) override {
        // Lowest byte first, whatever the machine's own byte order: 1234 is 0x4D2 and is written
        // as D2 04 00 00.
        for (int i = 0; i < 4; ++i)
            b[i] = uint8_t(m_uChips >> (8 * i));
    }
    void ReadSaveState(const uint8_t* b) override {
        // The upper bytes are widened to unsigned before the shift. A plain b[3] would be promoted
        // to int, and 0x80 or more shifted by 24 would not fit in it.
        m_uChips = b[0] | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        // Counting the reads tells a restore that never reached the room from one that happened to
        // bring back the same number of chips.
        ++m_iReads;
    }
    bool DiscardSaveWhenPlayersMissing(int32_t value) override {
        // Agrees only when the value handed in equals the chips on the table, so the test with the
        // missing player also checks which value arrives: 3.
        return m_bDiscard && value == int32_t(m_uChips);
    }
    uint32_t m_uChips = 0;
    int m_iReads = 0;
    bool m_bDiscard = false;
};

class SaveRestoreDialogTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        m_poShell = new TestShell();
        m_poShell->AddGame(new TestGame("blackjack", 8, {1, 1, 4, 1, 4, 0, 0}));
        // The factory is in place before Init and knows room 0 alone; any other number gets a null
        // room.
        m_poShell->m_fnRooms = [](int room) -> Room* { return room == 0 ? new ChipsRoom : nullptr; };
        m_poShell->Init();
        MakeProfile(3, "Ann");
        // The saves in these tests land in a folder named after this profile file: user3.log gives
        // user3/blackjack0.sav.
        ASSERT_TRUE(m_poShell->GetSeatPlayer(0)->LoadProfile("user3.log"));
        GoTo(0);
        // GoogleTest does not run a test's body after a fatal failure in SetUp, so the tests can
        // use Table() without checking it for null.
        ASSERT_NE(Table(), nullptr);
    }
    void TearDown() override {
        // The write faults outlive a single test object. Clearing them here keeps a test that
        // stopped early from breaking the saves of the next one.
        ClearSafeWriteFaults();
        LoginFixture::TearDown();
    }
    // Looked up anew on each call, so it follows the shell if the room object changes, and gives
    // null when the current room is of another type.
    ChipsRoom* Table() { return dynamic_cast<ChipsRoom*>(m_poShell->GetCurrentRoom()); }
    FrameBuffer* Frame() { return m_poShell->GetMainPlane()->GetWindow()->GetFrameBuffer(); }
    SaveRestoreDialog* Open(bool save) {
        Table()->OpenSaveRestoreDialog(save);
        // Null when the room did not put up a dialog, as happens on a restore with nothing saved.
        return g_poSaveRestoreDialog;
    }
    void Type(SaveRestoreDialog* d, const char* text) {
        // The cast keeps a character above 127 from turning into a negative key code where char is
        // signed.
        for (const char* p = text; *p; ++p)
            Key(d, uint8_t(*p));
    }
    std::string Text(zelPlane* p, int32_t id) {
        zelText* t = p->FindText(id);
        return t ? t->GetText() : "<none>";
    }
    // Saves the table now under that name through the dialog.
    void SaveAs(const char* name) {
        SaveRestoreDialog* d = Open(true);
        ASSERT_NE(d, nullptr);
        // Sets the name in one go instead of key by key, so this helper does not depend on the
        // matching that typing sets off.
        d->GetNameField()->SetText(name);
        Click(d, d->FindButton(SAVE_OK));
        // The dialog closes only when the save went through; a refusal or a failed write leaves it
        // open and is caught here.
        ASSERT_EQ(g_poSaveRestoreDialog, nullptr) << name;
    }
};

} // namespace

TEST_F(SaveRestoreDialogTest, SavingKeepsAThumbnailOfTheScreenWithoutTheDialog) {
    // A screen of known pixels: each column its own colour.
    FrameBuffer* frame = Frame();
    // Painted before the dialog opens, since the thumbnail is taken from the screen as it stood
    // without it. Red is the column modulo 256 and green a third of the column, so a pixel tells
    // where it came from.
    for (int x = 0; x < 640; ++x)
        frame->FillRect(x, 0, x, 479, MakeColor(uint8_t(x), uint8_t(x / 3), 200), BLEND_ALPHA);
    Table()->m_uChips = 1234;
    MessageBoxCapture boxes;
    SaveRestoreDialog* d = Open(true);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsOpen());
    EXPECT_TRUE(d->IsSave());
    EXPECT_EQ(d->FindButton(SAVE_DELETE), nullptr);
    EXPECT_EQ(Text(d, SAVE_TEXT_TITLE), GetString(STR_SAVE_TITLE));
    EXPECT_EQ(d->GetX(), (640 - 560) / 2);
    EXPECT_TRUE(d->GetThumbnailFeature()->IsVisible());
    const uint8_t* thumb = d->GetThumbnail();
    // Thumbnail column x shows screen column 3x. Column 100 comes from 300, which gives red 300 -
    // 256 = 44 and green 100; the last column, 211, comes from 633.
    for (int x : {0, 1, 100, 211}) {
        // Rows are 212 pixels of four bytes with no padding: row 50, column 100 starts at (50 *
        // 212 + 100) * 4 = 42800.
        const uint8_t* px = thumb + (size_t(50) * 212 + size_t(x)) * 4;
        EXPECT_EQ(px[0], 200) << x;                  // blue
        EXPECT_EQ(px[1], uint8_t((x * 3) / 3)) << x; // green
        EXPECT_EQ(px[2], uint8_t(x * 3)) << x;       // red
    }
    Type(d, "Big hand");
    EXPECT_STREQ(d->GetSaveName(), "Big hand");
    // Key 13 is Enter, which does the same as clicking OK.
    Key(d, 13);
    EXPECT_EQ(g_poSaveRestoreDialog, nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
    ASSERT_TRUE(fs::exists(UserFile("user3") / "blackjack0.sav"));
    SaveGameHeader header;
    ASSERT_TRUE(m_poShell->GetGameSaver().ReadHeader("user3/blackjack0.sav", &header));
    EXPECT_STREQ(header.szName, "Big hand");
    EXPECT_EQ(memcmp(header.aThumbnail.data(), thumb, SAVE_THUMBNAIL_BYTES), 0);
    std::vector<unsigned char> bytes = zeltest::ReadFileBytes(UserFile("user3") / "blackjack0.sav");
    ASSERT_GE(bytes.size(), 4u);
    // The four state bytes close the file, lowest first, so the byte fourth from the end is 0xD2
    // for 1234 chips.
    EXPECT_EQ(bytes[bytes.size() - 4], 1234 & 0xFF); // the room's state at the end
}

TEST_F(SaveRestoreDialogTest, TypingAListedNameChoosesThatSaveAndOkAsks) {
    // New names are saved without a question. The count of one box further down relies on that.
    MessageBoxCapture boxes(ZID_NO);
    SaveAs("Evening Game");
    SaveAs("Morning");
    SaveRestoreDialog* d = Open(true);
    ASSERT_EQ(d->GetList()->GetNumItems(), 2);
    EXPECT_EQ(d->GetItem(0)->GetText(), std::string("Evening Game"));
    // The match ignores case, and the field then takes over the save's own spelling.
    Type(d, "evening game");
    // The save of that name is chosen and its exact name is in the field.
    ASSERT_EQ(d->GetList()->GetSelection(), 0);
    EXPECT_STREQ(d->GetSaveName(), "Evening Game");
    EXPECT_EQ(Text(d, SAVE_TEXT_SELECTED_NAME), "Evening Game");
    EXPECT_EQ(Text(d, SAVE_TEXT_DATE_LABEL), GetString(STR_SAVE_DATE_LABEL));
    EXPECT_FALSE(Text(d, SAVE_TEXT_DATE).empty());
    // Typing on so that nothing matches clears the save's texts.
    Type(d, "s");
    EXPECT_EQ(d->GetList()->GetSelection(), -1);
    EXPECT_EQ(Text(d, SAVE_TEXT_SELECTED_NAME), "");
    EXPECT_EQ(Text(d, SAVE_TEXT_DATE), "");

    // Choosing a save in the list fills the field, and OK asks before saving over it.
    d->GetList()->SetSelection(1, true);
    EXPECT_STREQ(d->GetSaveName(), "Morning");
    Click(d, d->FindButton(SAVE_OK));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_SAVE_OVERWRITE));
    EXPECT_EQ(g_poSaveRestoreDialog, d) << "a refused save keeps the dialog";
    boxes.SetAnswer(ZID_YES);
    Table()->m_uChips = 77;
    Click(d, d->FindButton(SAVE_OK));
    EXPECT_EQ(g_poSaveRestoreDialog, nullptr);
    // Still two: saving under a listed name replaces that save and does not add a third.
    EXPECT_EQ(m_poShell->GetGameSaver().ListSaves().size(), 2u);
}

TEST_F(SaveRestoreDialogTest, RefusedAndFailedSavesKeepTheDialogOpen) {
    MessageBoxCapture boxes;
    SaveRestoreDialog* d = Open(true);
    Click(d, d->FindButton(SAVE_OK)); // no name
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_SAVE_NAME_EMPTY));
    EXPECT_EQ(g_poSaveRestoreDialog, d);
    EXPECT_TRUE(d->IsOpen());

    Type(d, "Lost");
    SafeWriteFaults faults;
    // The write begins and then breaks off, which is harder than failing at once: nothing may be
    // left under the save's name.
    faults.failAfterBytes = 1000;
    SetSafeWriteFaults(faults);
    Click(d, d->FindButton(SAVE_OK));
    // Cleared right after the click so that the fault touches this one save.
    ClearSafeWriteFaults();
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, GetString(STR_SAVE_FAILED));
    EXPECT_TRUE(d->IsOpen());
    // The typed name survives the failure, so the player can try again without typing it anew.
    EXPECT_STREQ(d->GetSaveName(), "Lost");
    EXPECT_FALSE(fs::exists(UserFile("user3") / "blackjack0.sav"));
    Click(d, d->FindButton(SAVE_CANCEL));
    EXPECT_EQ(g_poSaveRestoreDialog, nullptr);
}

TEST_F(SaveRestoreDialogTest, RestoringPutsTheTableBack) {
    MessageBoxCapture boxes(ZID_YES);
    Table()->m_uChips = 500;
    SaveAs("Five hundred");
    Table()->m_uChips = 20;
    SaveAs("Twenty");
    // Neither of the saved amounts, so the 20 found after the restore can only have been read from
    // the second save.
    Table()->m_uChips = 9;

    SaveRestoreDialog* d = Open(false);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsSave());
    EXPECT_EQ(Text(d, SAVE_TEXT_TITLE), GetString(STR_RESTORE_TITLE));
    ASSERT_NE(d->FindButton(SAVE_DELETE), nullptr);
    // A restore chooses from the list alone. That is why the first save is selected from the start
    // and its texts are already filled in.
    EXPECT_EQ(d->GetNameField(), nullptr);
    ASSERT_EQ(d->GetList()->GetSelection(), 0);
    EXPECT_EQ(Text(d, SAVE_TEXT_SELECTED_NAME), "Five hundred");
    // The date as the format gives it: "Tue Mar 05, 2024, 09:41PM".
    std::string date = Text(d, SAVE_TEXT_DATE);
    // In the sample, index 3 is the space after the weekday, 10 and 11 are the comma and space
    // after the day, and 23 and 24 are the half of the day. These places hold for any date because
    // every part has a fixed width.
    ASSERT_EQ(date.size(), 25u) << date;
    EXPECT_EQ(date[3], ' ');
    EXPECT_EQ(date.substr(10, 2), ", ");
    EXPECT_TRUE(date.substr(23) == "AM" || date.substr(23) == "PM") << date;

    d->GetList()->SetSelection(1, true);
    Click(d, d->FindButton(SAVE_OK));
    EXPECT_EQ(g_poSaveRestoreDialog, nullptr);
    EXPECT_EQ(Table()->m_uChips, 20u);
    EXPECT_EQ(Table()->m_iReads, 1);
    ASSERT_EQ(boxes.Boxes().size(), 1u); // leaving the game being played
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_RESTORE_LEAVE));
}

TEST_F(SaveRestoreDialogTest, RestoringWithoutSavesSaysSo) {
    MessageBoxCapture boxes;
    SaveRestoreDialog* d = Open(false);
    // No dialog is made when there is nothing to list; the message takes its place.
    EXPECT_EQ(d, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_CAPTION_SAVED_GAMES));
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_RESTORE_NONE));
}

TEST_F(SaveRestoreDialogTest, ADamagedSaveIsRefusedAndItsPictureLeftEmpty) {
    MessageBoxCapture boxes(ZID_YES);
    SaveAs("Fine");
    std::vector<unsigned char> bytes = zeltest::ReadFileBytes(UserFile("user3") / "blackjack0.sav");
    // The cut falls within the room's four state bytes at the end. What comes before them is
    // whole, so the save is still listed and is refused only when it is restored.
    bytes.resize(bytes.size() - 2);
    zeltest::WriteFileBytes(UserFile("user3") / "blackjack0.sav", bytes);
    Table()->m_uChips = 31;
    SaveRestoreDialog* d = Open(false);
    ASSERT_NE(d, nullptr);
    Click(d, d->FindButton(SAVE_OK));
    EXPECT_EQ(boxes.Boxes().back().text, GetString(STR_RESTORE_REFUSED));
    // The chips and the read count together show that the file was turned down before the room was
    // given anything, not read and then undone.
    EXPECT_EQ(Table()->m_uChips, 31u);
    EXPECT_EQ(Table()->m_iReads, 0);

    // A file that no longer reads shows the empty well.
    d = Open(false);
    // The file goes only after the dialog is up, because a restore with no saves left would not
    // open one.
    fs::remove(UserFile("user3") / "blackjack0.sav");
    d->GetThumbnailFeature()->LoadThumbnail();
    // The mask drops the top byte, so just the three colour bytes are compared.
    EXPECT_EQ(d->GetThumbnailFeature()->GetBitmap()->GetPixelRow(80)[100] & 0xFFFFFF, 0x141A38u);
}

TEST_F(SaveRestoreDialogTest, MissingPlayersInARoomThatDiscardsSuchSaves) {
    MessageBoxCapture boxes(ZID_YES);
    Player* bob = m_poShell->SeatHuman(1, "Bob");
    bob->SetProfileFile("user5.log");
    // Bob's profile has to exist while the game is saved. Deleting it afterwards is what makes him
    // a missing player at the restore.
    ASSERT_TRUE(bob->SaveProfile());
    Table()->m_uChips = 3;
    SaveAs("With Bob");
    fs::remove(UserFile("user5.log"));
    Table()->m_bDiscard = true;
    SaveRestoreDialog* d = Open(false);
    Click(d, d->FindButton(SAVE_OK));
    EXPECT_EQ(boxes.Boxes().back().text, GetString(STR_RESTORE_DISCARDED));
    // Discarding deletes the file as well as refusing the restore, and the room's state is never
    // read.
    EXPECT_FALSE(fs::exists(UserFile("user3") / "blackjack0.sav"));
    EXPECT_EQ(Table()->m_iReads, 0);
}

TEST_F(SaveRestoreDialogTest, DeletingSaves) {
    MessageBoxCapture boxes(ZID_YES);
    SaveAs("A");
    SaveAs("B");
    SaveRestoreDialog* d = Open(false);
    ASSERT_EQ(d->GetList()->GetNumItems(), 2);
    boxes.SetAnswer(ZID_NO);
    Click(d, d->FindButton(SAVE_DELETE));
    EXPECT_EQ(boxes.Boxes().back().text, GetString(STR_DELETE_SAVE_QUESTION));
    EXPECT_EQ(boxes.Boxes().back().caption, GetString(STR_LABEL_DELETE));
    EXPECT_EQ(d->GetList()->GetNumItems(), 2);

    boxes.SetAnswer(ZID_YES);
    Click(d, d->FindButton(SAVE_DELETE));
    EXPECT_FALSE(fs::exists(UserFile("user3") / "blackjack0.sav"));
    // The list shrinks at once and the selection stays at index 0, where B has moved up. B keeps
    // its file, blackjack1.sav; files are not renumbered.
    ASSERT_EQ(d->GetList()->GetNumItems(), 1);
    EXPECT_EQ(d->GetList()->GetSelection(), 0);
    EXPECT_EQ(Text(d, SAVE_TEXT_SELECTED_NAME), "B");

    // A file that cannot be deleted is reported and stays listed.
    fs::remove(UserFile("user3") / "blackjack1.sav");
    // A directory with something in it now stands where the file was, and deleting it as a file
    // fails.
    fs::create_directories(UserFile("user3") / "blackjack1.sav" / "x");
    size_t asked = boxes.Boxes().size();
    Click(d, d->FindButton(SAVE_DELETE));
    // Two more boxes: the question, then the report of the failure.
    ASSERT_EQ(boxes.Boxes().size(), asked + 2);
    EXPECT_EQ(boxes.Boxes().back().text, GetString(STR_SAVE_DELETE_FAILED));
    EXPECT_EQ(d->GetList()->GetNumItems(), 1);
    fs::remove_all(UserFile("user3") / "blackjack1.sav");
    // The dialog still lists B, so the delete only needs a file to remove; one byte is enough, as
    // it need not be a readable save.
    zeltest::WriteFileBytes(UserFile("user3") / "blackjack1.sav", {0});

    // Deleting the last one closes the dialog.
    Click(d, d->FindButton(SAVE_DELETE));
    EXPECT_EQ(g_poSaveRestoreDialog, nullptr);
    EXPECT_FALSE(fs::exists(UserFile("user3") / "blackjack1.sav"));
}

TEST_F(SaveRestoreDialogTest, HelpLines) {
    MessageBoxCapture boxes;
    SaveRestoreDialog* d = Open(true);
    HelpGroupBox* help = d->GetHelpBox();
    // Moves the mouse to the middle of the feature and returns a copy of the help text, since the
    // next move changes what the box holds.
    auto over = [&](zelFeature* f) {
        Rect r = f->GetRect();
        Send(d, EVENT_MOUSE_MOVE, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        return std::string(help->GetHelpText());
    };
    EXPECT_EQ(over(d->FindButton(SAVE_OK)), GetString(STR_SAVE_HELP_OK));
    EXPECT_EQ(over(d->GetThumbnailFeature()), GetString(STR_SAVE_HELP_PICTURE));
    EXPECT_EQ(over(d->GetNameField()),
              std::string(GetString(STR_SAVE_HELP_NAME)) + " " + GetString(STR_NAME_LIMIT_SAVE));
    EXPECT_EQ(over(d->GetList()->GetBackground()), GetString(STR_SAVE_HELP_LIST));
    // A spot over none of these features empties the box, so old help does not linger.
    Send(d, EVENT_MOUSE_MOVE, 540, 20);
    EXPECT_STREQ(help->GetHelpText(), "");
}

// The name field's help with its limit is there from the start; a 21st
// character or one that cannot be kept gets its note.
TEST_F(SaveRestoreDialogTest, TheHelpBoxTellsTheNameLimitAndRefusedLetters) {
    MessageBoxCapture boxes;
    SaveRestoreDialog* d = Open(true);
    HelpGroupBox* help = d->GetHelpBox();
    EXPECT_EQ(std::string(help->GetHelpText()),
              std::string(GetString(STR_SAVE_HELP_NAME)) + " " + GetString(STR_NAME_LIMIT_SAVE));
    // The text has 26 characters and the field keeps 20, the last of them the space after "the".
    // The six letters of "tables" are dropped, and the note about the limit replaces the longer
    // help.
    Type(d, "Friday night at the tables");
    EXPECT_STREQ(d->GetSaveName(), "Friday night at the ");
    EXPECT_STREQ(help->GetHelpText(), GetString(STR_NAME_LIMIT_SAVE));
    // Reports the character straight to the window, without a key press. The note changes but the
    // name must stay as it was.
    OnUnstorableChar(d->GetWindow());
    EXPECT_STREQ(help->GetHelpText(), GetString(STR_NAME_UNSTORABLE));
    EXPECT_STREQ(d->GetSaveName(), "Friday night at the ");
}

// Enter on the question that deletes a save keeps the save.
TEST_F(SaveRestoreDialogTest, TheDeleteQuestionDefaultsToNo) {
    MessageBoxCapture boxes(ZID_YES);
    SaveAs("A");
    SaveRestoreDialog* d = Open(false);
    boxes.SetAnswer(-1);
    Click(d, d->FindButton(SAVE_DELETE));
    // The flag makes the second button the default, which in a yes/no question is No.
    EXPECT_TRUE(boxes.Boxes().back().flags & ZMB_DEFBUTTON2);
    EXPECT_TRUE(fs::exists(UserFile("user3") / "blackjack0.sav"));
    EXPECT_EQ(d->GetList()->GetNumItems(), 1);
}
