// The login dialog's picture chooser: stock portraits and saved faces, the
// radio buttons between them, the choice written into the profile, the face
// maker's hooks and the product's own portraits.
#include "shell/LoginPictureScroll.h"

#include "LoginFixture.h"
#include "shell/FaceMakerFace.h"
#include "shell/NewPlayerDialog.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelView.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace shelltest;
using zeltest::MessageBoxCapture;

namespace fs = std::filesystem;

namespace {

// Faces must be on disk before OpenLogin for the dialog to list them, so the tests that need faces
// call SaveFace ahead of it. A face added while the dialog is open has to be announced through
// AddSavedFace.
class PictureChooserTest : public LoginFixture {
protected:
    // Every byte of the record gets the same value, so a 32-bit piece reads as that byte four
    // times over, whatever the byte order: fill 0x11 gives 0x11111111. The tests use this to tell
    // which file a shown face came from.
    void SaveFace(const char* name, uint8_t fill) {
        // Succeeds quietly when the folder already exists, so several faces can be saved in a row.
        fs::create_directories(GetFaceFolder());
        zeltest::WriteFileBytes(GetFaceFolder() / name, std::vector<unsigned char>(FACE_RECORD_SIZE, fill));
    }
    int RadioChoice(LoginDialog* d) { return d->FindRadioButtonGroup(0)->GetSelectedId(); }
};

} // namespace

TEST_F(PictureChooserTest, PortraitsScrollAndTheChoiceGoesIntoTheProfile) {
    MakeLobby();
    // Portrait 2 rather than 0, so that a chooser merely starting at its first picture would fail
    // the selection check.
    MakeProfile(0, "Ann", KIND_HUMAN_PORTRAIT, 2);
    LoginDialog* d = OpenLogin(true);
    LoginPictureScroll* chooser = d->GetPictureScroll();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(d->IsPortraitMode());
    EXPECT_EQ(RadioChoice(d), LOGIN_PORTRAITS);
    EXPECT_EQ(chooser->GetNumItems(), m_poShell->GetNumberOfShellPictures());
    EXPECT_EQ(chooser->GetSelection(), 2);
    zelView* face = chooser->GetPortraitView();
    zelView* body = chooser->GetPortraitBackView();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetView(), m_poShell->GetHumanPicture(2, false));
    EXPECT_EQ(face->GetCel(), 0);
    EXPECT_EQ(face->GetViewX(), 339);
    EXPECT_EQ(face->GetViewY(), 65);
    EXPECT_TRUE(body->IsVisible());
    EXPECT_EQ(body->GetCel(), body->GetLastCel());
    // With a last cel of 0 the body and the face would use the same cel number, and the two cel
    // checks above would not tell them apart.
    EXPECT_GT(body->GetLastCel(), 0);
    EXPECT_GT(face->GetPriority(), body->GetPriority());

    // The arrow changes the profile's picture at once, before OK.
    Click(d, chooser->GetForwardArrow());
    EXPECT_EQ(chooser->GetSelection(), 3);
    EXPECT_EQ(d->GetSelectedItem()->cPortraitIndex, 3);
    EXPECT_EQ(face->GetView(), m_poShell->GetHumanPicture(3, false));
    EXPECT_EQ(d->GetLastPortraitIndex(), 3);
    Click(d, d->FindButton(LOGIN_OK));
    Player back;
    // A fresh Player reads the file of profile 0, so the 3 expected below can only come from what
    // OK wrote to disk, not from the dialog's memory.
    ASSERT_TRUE(back.LoadProfile("user0.log"));
    EXPECT_EQ(back.GetGameSettings()->iPortrait, 3);
}

TEST_F(PictureChooserTest, ChoosingFacesWithoutAnyOpensTheFaceMakerInstead) {
    MakeLobby();
    MakeProfile(0, "Ann");
    LoginDialog* d = OpenLogin(true);
    // Has to exist before the click, or the message raised by it would not be counted.
    MessageBoxCapture boxes;
    Click(d, d->FindRadioButton(LOGIN_FACES, 0));
    // No face maker here: its message, then the dialog is back with the portraits.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(g_poLoginDialog, d);
    EXPECT_TRUE(d->IsOpen());
    EXPECT_TRUE(d->IsPortraitMode());
    EXPECT_EQ(RadioChoice(d), LOGIN_PORTRAITS);
    // The same for the face maker's button.
    Click(d, d->FindButton(LOGIN_FACE_MAKER));
    EXPECT_TRUE(d->IsOpen());
}

TEST_F(PictureChooserTest, SavedFacesAndBackToThePortraitLastShown) {
    SaveFace("bright.fac", 0x11);
    SaveFace("dark.fac", 0x22);
    SaveFace("short.fac", 0x33);
    // Replaces the full-sized record just written under this name, leaving the size as the only
    // thing wrong with it. Of three files in the folder, two are then expected in the chooser.
    zeltest::WriteFileBytes(GetFaceFolder() / "short.fac", {1, 2}); // not 76 bytes: not a face
    MakeLobby();
    MakeProfile(0, "Ann", KIND_HUMAN_PORTRAIT, 5);
    MakeProfile(1, "Bob", KIND_HUMAN_FACE, 0, "dark.fac");
    MakeProfile(2, "Cy", KIND_HUMAN_FACE, 0, "gone.fac");
    LoginDialog* d = OpenLogin(true);
    LoginPictureScroll* chooser = d->GetPictureScroll();
    ASSERT_EQ(chooser->GetSavedFaces().Count(), 2);

    // Ann: portrait 5; to the faces and back again.
    Click(d, d->FindRadioButton(LOGIN_FACES, 0));
    EXPECT_FALSE(d->IsPortraitMode());
    EXPECT_EQ(chooser->GetNumItems(), 2);
    ASSERT_NE(chooser->GetFace(), nullptr);
    EXPECT_EQ(chooser->GetFace()->GetRecord().pieces[TORSO], 0x11111111);
    EXPECT_EQ(chooser->GetFace()->GetX(), 339);
    // The portrait view is only hidden and its pointer stays valid. The face object is different:
    // GetFace returns null once portraits are shown again, so callers must check it.
    EXPECT_FALSE(chooser->GetPortraitView()->IsVisible());
    EXPECT_EQ(d->GetSelectedItem()->cKind, KIND_HUMAN_FACE);
    // Ann's profile names no face, so switching modes picks the first one and writes both kind and
    // file name into her list item.
    EXPECT_STREQ(d->GetSelectedItem()->szFaceName, "bright.fac");
    Click(d, chooser->GetForwardArrow());
    EXPECT_STREQ(d->GetSelectedItem()->szFaceName, "dark.fac");
    EXPECT_EQ(chooser->GetFace()->GetRecord().pieces[TORSO], 0x22222222);
    Click(d, d->FindRadioButton(LOGIN_PORTRAITS, 0));
    EXPECT_TRUE(d->IsPortraitMode());
    // The face selection had moved on to 1, yet the portrait returns to 5: the last portrait is
    // remembered apart from the current selection.
    EXPECT_EQ(chooser->GetSelection(), 5);
    EXPECT_EQ(chooser->GetFace(), nullptr);
    EXPECT_TRUE(chooser->GetPortraitView()->IsVisible());
    EXPECT_EQ(d->GetSelectedItem()->cKind, KIND_HUMAN_PORTRAIT);
    EXPECT_EQ(d->GetSelectedItem()->cPortraitIndex, 5);

    // Bob is shown by his face, and the radio buttons follow.
    d->GetList()->SetSelection(1, true);
    EXPECT_FALSE(d->IsPortraitMode());
    EXPECT_EQ(RadioChoice(d), LOGIN_FACES);
    // Index 1 is the place of dark.fac in the list bright.fac, dark.fac.
    EXPECT_EQ(chooser->GetSelection(), 1);
    // Cy's face is gone: the first stock portrait.
    d->GetList()->SetSelection(2, true);
    EXPECT_TRUE(d->IsPortraitMode());
    EXPECT_EQ(RadioChoice(d), LOGIN_PORTRAITS);
    // Cy's profile was made with the face kind. Just selecting him turns his list item into a
    // portrait one, before any OK.
    EXPECT_EQ(d->GetSelectedItem()->cKind, KIND_HUMAN_PORTRAIT);
    EXPECT_EQ(chooser->GetSelection(), 0);

    // Bob logs in with his face.
    d->GetList()->SetSelection(1, true);
    Click(d, d->FindButton(LOGIN_OK));
    // OK seats the selected profile, here Bob and not the first in the list, at seat 0.
    Player* main = m_poShell->GetSeatPlayer(0);
    EXPECT_EQ(main->GetKind(), KIND_HUMAN_FACE);
    EXPECT_STREQ(main->GetGameSettings()->szFaceFile, "dark.fac");
}

TEST_F(PictureChooserTest, TheFaceMakerKeepsTheSavedFacesCurrent) {
    SaveFace("one.fac", 1);
    MakeLobby();
    MakeProfile(0, "Ann", KIND_HUMAN_FACE, 0, "one.fac");
    LoginDialog* d = OpenLogin(true);
    ASSERT_FALSE(d->IsPortraitMode());
    SaveFace("two.fac", 2);
    // The file is written first because the call also selects the new face and shows its record,
    // checked below as 0x02020202.
    d->AddSavedFace("two.fac");
    EXPECT_EQ(d->GetPictureScroll()->GetSavedFaces().Count(), 2);
    EXPECT_STREQ(d->GetSelectedItem()->szFaceName, "two.fac");
    EXPECT_EQ(d->GetPictureScroll()->GetFace()->GetRecord().pieces[TORSO], 0x02020202);

    // Deleting removes the file as well as the entry, and the choice falls back to the face that
    // remains.
    d->DeleteSavedFace("two.fac");
    EXPECT_FALSE(fs::exists(GetFaceFolder() / "two.fac"));
    EXPECT_STREQ(d->GetSelectedItem()->szFaceName, "one.fac");
    // The last one goes: the portraits.
    d->DeleteSavedFace("one.fac");
    EXPECT_TRUE(d->IsPortraitMode());
    EXPECT_EQ(RadioChoice(d), LOGIN_PORTRAITS);
    EXPECT_EQ(d->GetSelectedItem()->cKind, KIND_HUMAN_PORTRAIT);
}

TEST_F(PictureChooserTest, AProfileWithAProductPortraitOpensThemAll) {
    MakeLobby();
    const int shellPictures = m_poShell->GetNumberOfShellPictures();
    MakeProfile(0, "Ann", KIND_HUMAN_PORTRAIT, shellPictures + 4);
    LoginDialog* d = OpenLogin(true);
    // SetUp clears this flag before each test, so opening the dialog is what set it.
    EXPECT_TRUE(g_bShowProductPortraits);
    EXPECT_EQ(d->GetPictureScroll()->GetNumItems(), m_poShell->GetNumberOfHumanPictures());
    // Product portraits are numbered after the stock ones, so a saved index keeps its meaning in
    // the longer list. With 10 stock pictures, say, index 14 would still select 14.
    EXPECT_EQ(d->GetPictureScroll()->GetSelection(), shellPictures + 4);
}

TEST_F(PictureChooserTest, TheHiddenPressShowsTheProductPortraits) {
    MakeLobby();
    MakeProfile(0, "Ann");
    LoginDialog* d = OpenLogin(true);
    LoginPictureScroll* chooser = d->GetPictureScroll();
    const int shellPictures = m_poShell->GetNumberOfShellPictures();
    ASSERT_EQ(chooser->GetNumItems(), shellPictures);
    MessageBoxCapture boxes;

    // A plain press and one with only some of the keys do nothing of the sort.
    d->OpenNewPlayerDialog();
    NewPlayerDialog* n = d->GetNewPlayerDialog();
    // Click puts the modifiers on the move, the press and the release alike, so the keys count as
    // held throughout.
    Click(n, n->FindButton(0), MOD_SHIFT | MOD_CONTROL);
    EXPECT_FALSE(g_bShowProductPortraits);
    // Shift, control and alt together: the product's portraits, and the press still acts as OK.
    size_t asked = boxes.Boxes().size();
    Click(n, n->FindButton(0), MOD_SHIFT | MOD_CONTROL | MOD_ALT);
    EXPECT_TRUE(g_bShowProductPortraits);
    // The count was taken after the two-key press, so a message from that one cannot be mistaken
    // for this one's.
    EXPECT_EQ(boxes.Boxes().size(), asked + 1); // the empty name's message: it was an OK
    // The chooser that is already open grows in place; the login dialog is not reopened.
    EXPECT_EQ(chooser->GetNumItems(), m_poShell->GetNumberOfHumanPictures());
    // This index lies past the stock range of 0 to shellPictures - 1, so it could not be chosen
    // before the press.
    chooser->Select(shellPictures + 1);
    EXPECT_EQ(d->GetSelectedItem()->cPortraitIndex, shellPictures + 1);
}

TEST_F(PictureChooserTest, TheHiddenPressDoesNothingWhileFacesAreShown) {
    SaveFace("one.fac", 1);
    MakeLobby();
    MakeProfile(0, "Ann", KIND_HUMAN_FACE, 0, "one.fac");
    LoginDialog* d = OpenLogin(true);
    // Without this check the test could pass for the wrong reason, since the outcome depends on
    // faces being the mode shown.
    ASSERT_FALSE(d->IsPortraitMode());
    MessageBoxCapture boxes;
    d->OpenNewPlayerDialog();
    NewPlayerDialog* n = d->GetNewPlayerDialog();
    // The same three keys that switch the flag on in portrait mode.
    Click(n, n->FindButton(0), MOD_SHIFT | MOD_CONTROL | MOD_ALT);
    EXPECT_FALSE(g_bShowProductPortraits);
}
