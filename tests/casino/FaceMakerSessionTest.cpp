// The face maker as a new player meets it: a new player opens it from the
// login dialog, builds a face with the mouse, saves it under a name, finds it
// chosen in the login dialog and logs in wearing it. Under Xvfb the face
// maker's and the save dialog's screenshots are kept.
#include "tests/casino/FaceMakerFixture.h"

#include "tests/support/XvfbRun.h"

#include "shell/Character.h"
#include "shell/GettingStartedDialog.h"
#include "shell/LoginDialog.h"
#include "shell/LoginPictureScroll.h"
#include "shell/NewPlayerDialog.h"
#include "shell/SetupWizardDialog.h"
#include "zellib/zelButton.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tabletest {
namespace {

class FaceMakerSession : public FaceMakerFixture {};

TEST_F(FaceMakerSession, ANewPlayerBuildsAFaceSavesItAndWearsIt) {
    MakeCasino();
    // Two faces of Tess's from before.
    for (int i = 0; i < 2; ++i) {
        FaceRecord r;
        r.pieces[TORSO] = PIC_FACE_TORSOS + 2;
        r.pieces[CLOTHING] = PIC_FACE_CLOTHING + 11 + i;
        r.pieces[HEAD] = PIC_FACE_HEADS + 4 + i;
        r.pieces[HAIR] = PIC_FACE_HAIR + 8 + 20 * i;
        r.skinTone = int8_t(3 - i);
        SaveFaceFile(i ? "Sunday Best.fac" : "Lucky.fac", r);
    }
    m_poShell->GetCurrentRoom()->OpenLoginDialog(true, true, -1, -1, false);
    Pass(2);
    LoginDialog* login = g_poLoginDialog;
    ASSERT_NE(login, nullptr);
    Click(login->FindButton(LOGIN_NEW_PLAYER));
    ASSERT_NE(login->GetNewPlayerDialog(), nullptr);
    m_oEvents.Type("Maya");
    Pass(2);
    Click(login->GetNewPlayerDialog()->FindButton(0));
    if (g_poSetupWizardDialog) Click(g_poSetupWizardDialog->FindButton(WIZARD_DONE));
    ASSERT_NE(login->GetSelectedItem(), nullptr);
    ASSERT_STREQ(login->GetSelectedItem()->GetText(), "Maya");

    // The face maker, from the login dialog: a new face to start from.
    Click(login->FindButton(LOGIN_FACE_MAKER));
    FaceMakerDialog* d = Maker();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(login->IsClosed());
    // Its title on the band above its top edge.
    zelDialogBox* band = d->GetTitleBand();
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->IsOpen());
    ASSERT_NE(band->FindText(0), nullptr);
    EXPECT_STREQ(band->FindText(0)->GetText(), "Face Maker");
    EXPECT_GE(band->GetY(), 0);
    EXPECT_GE(band->GetY() + band->GetHeight(), d->GetY());
    EXPECT_LE(band->GetY(), d->GetY() - 20);
    EXPECT_EQ(m_poShell->GetDialog(), d);
    Click(Tab(HAIR));
    ClickPiece(5);
    Click(Tab(LEYE));
    ClickPatch(2);
    Screenshot("face-maker-eyes");
    Click(Tab(LBROW));
    ClickPatch(1);
    Click(Tab(NOSE));
    ClickPiece(3);
    Click(Tab(MOUTH));
    ClickPiece(1);
    Click(d->GetToneButton(2));
    Click(Tab(GLASSES));
    ClickPiece(0);
    Click(Tab(MOUTH));
    Screenshot("face-maker");
    EXPECT_TRUE(d->IsModified());
    const FaceRecord built = Face()->GetRecord();
    EXPECT_EQ(built.pieces[HAIR], PIC_FACE_HAIR + 5);
    EXPECT_EQ(built.pieces[GLASSES], PIC_FACE_GLASSES);
    // The body, the clothing, the head and the hair have solid pixels of their own.
    EXPECT_GE(CheckFacePixels(Face(), d), 4);

    // Saved under her name; the face maker stays open, and Done closes it.
    Click(d->FindButton(FM_SAVE));
    ASSERT_NE(SaveDialog(), nullptr);
    m_oEvents.Type("Beard Jos\xC3\xA9");
    Pass(3);
    Screenshot("save-face");
    m_oEvents.Enter();
    Pass(2);
    EXPECT_EQ(SaveDialog(), nullptr);
    FaceRecord onDisc;
    ASSERT_TRUE(ReadFaceFile("Beard Jos\xE9.fac", &onDisc));
    EXPECT_TRUE(onDisc.SameFace(built));
    EXPECT_FALSE(d->IsModified());
    Click(d->FindButton(FM_DONE));
    EXPECT_EQ(Maker(), nullptr);

    // The login dialog is back, showing the face chosen for Maya.
    ASSERT_EQ(g_poLoginDialog, login);
    EXPECT_TRUE(login->IsOpen());
    EXPECT_FALSE(login->IsPortraitMode());
    EXPECT_STREQ(login->GetSelectedItem()->szFaceName, "Beard Jos\xE9.fac");
    FaceMakerFace* shown = login->GetPictureScroll()->GetFace();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->GetRecord().SameFace(onDisc));
    Pass(2);
    EXPECT_GE(CheckFacePixels(shown, login), 4);
    Screenshot("face-login");

    // She logs in wearing it.
    Click(login->FindButton(LOGIN_OK));
    EXPECT_EQ(g_poLoginDialog, nullptr);
    Player* main = m_poShell->GetLoggedInPlayer();
    EXPECT_STREQ(main->GetName(), "Maya");
    EXPECT_EQ(main->GetKind(), KIND_HUMAN_FACE);
    EXPECT_STREQ(main->GetGameSettings()->szFaceFile, "Beard Jos\xE9.fac");

    // At the table her seat wears the face read from her file.
    ASSERT_NE(EnterTable(), nullptr);
    // New to the game, she is met by its first steps, and goes on to the table.
    ASSERT_NE(g_poGettingStartedDialog, nullptr);
    Click(g_poGettingStartedDialog->FindButton(GETTING_STARTED_OK));
    Pass(3);
    Character* seat = main->GetCharacterObject();
    ASSERT_NE(seat, nullptr);
    ASSERT_NE(seat->GetFace(), nullptr);
    EXPECT_TRUE(seat->GetFace()->IsShown());
    EXPECT_TRUE(seat->GetFace()->GetRecord().SameFace(onDisc));
    EXPECT_GE(CheckFacePixels(seat->GetFace(), seat->GetPlane()), 4);
    Screenshot("face-seat");
}

// The session once more on an X server of its own, for each screen size, bare
// and with a window manager; the first configuration's pictures go to the
// build's "screenshots" folder under the plain names.
TEST(FaceMakerXvfb, Screenshots) {
    zeltest::CheckScreenshotsOnEveryScreen(
        "FaceMakerSession.*", "face",
        {"face-maker.png", "face-maker-eyes.png", "save-face.png", "face-login.png", "face-seat.png"});
}

} // namespace
} // namespace tabletest
