// The human settings dialog from the players page: a removed face falls back
// to the first portrait, Cancel hands back nothing, the picture in view is the
// choice, the two lists remember their places, and faces the face maker saves
// or the save-face dialog deletes show up at once.
#include "shell/HumanSettingsDialog.h"
#include "tests/casino/FaceMakerFixture.h"

#include "shell/LoginDialog.h"
#include "shell/SettingsDialog.h"
#include "zellib/zelButton.h"
#include "zellib/zelRadioButton.h"

#include "zellib/platform/Bytes.h"

#include <filesystem>
#include <string>

namespace tabletest {
namespace {

class HumanSettingsDialogTest : public FaceMakerFixture {
protected:
    // Tess at the table, her picture as given, the dialog open for her seat.
    HumanSettingsDialog* Open(int kind, int portrait, const char* face) {
        MakeCasino(ROOM_BLACKJACK);
        EnterTable();
        GameSettings* s = GetPlayer(0)->GetGameSettings();
        s->iKind = kind;
        s->iPortrait = portrait;
        CopyTextBounded(s->szFaceFile, sizeof s->szFaceFile, face);
        m_poShell->GetCurrentRoom()->OpenSettingsDialog(4);
        settings = g_poSettingsDialog;
        if (!settings) return nullptr;
        settings->OnButton(SETTINGS_PICTURE + 0);
        Pass(2);
        return g_poHumanSettingsDialog;
    }
    int32_t Radio(HumanSettingsDialog* d) { return d->FindRadioButtonGroup(0)->GetSelectedId(); }
    const GameSettings* Copy() { return settings->GetEditPlayer(0)->GetGameSettings(); }

    SettingsDialog* settings = nullptr;
};

TEST_F(HumanSettingsDialogTest, ARemovedFaceShowsTheFirstPortraitAndOkHandsItBack) {
    HumanSettingsDialog* d = Open(KIND_HUMAN_FACE, 0, "gone.fac");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(m_poShell->GetDialog(), d);
    EXPECT_TRUE(d->IsShowingPortraits());
    EXPECT_EQ(Radio(d), HUMAN_SETTINGS_PORTRAITS);
    EXPECT_EQ(d->GetPictureScroll()->GetSelection(), 0);
    EXPECT_STREQ(d->FindText(1)->GetText(), "Tess");
    Click(d->FindButton(HUMAN_SETTINGS_OK));
    Pass(2);
    EXPECT_EQ(g_poHumanSettingsDialog, nullptr);
    EXPECT_EQ(Copy()->iKind, KIND_HUMAN_PORTRAIT);
    EXPECT_EQ(Copy()->iPortrait, 0);
}

TEST_F(HumanSettingsDialogTest, TheArrowsChooseAndCancelHandsBackNothing) {
    HumanSettingsDialog* d = Open(KIND_HUMAN_PORTRAIT, 4, "");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetPictureScroll()->GetSelection(), 4);
    d->GetPictureScroll()->Scroll(0, 2);
    EXPECT_EQ(d->GetPortraitIndex(), 6);
    Click(d->FindButton(HUMAN_SETTINGS_CANCEL));
    Pass(2);
    EXPECT_EQ(Copy()->iPortrait, 4);
    d = (settings->OnButton(SETTINGS_PICTURE + 0), Pass(2), g_poHumanSettingsDialog);
    ASSERT_NE(d, nullptr);
    d->GetPictureScroll()->Scroll(0, 3);
    Click(d->FindButton(HUMAN_SETTINGS_OK));
    Pass(2);
    EXPECT_EQ(Copy()->iPortrait, 7);
}

TEST_F(HumanSettingsDialogTest, EachListRemembersItsPlaceAndSavedOrDeletedFacesShowAtOnce) {
    FaceRecord r;
    SaveFaceFile("ann.fac", r);
    SaveFaceFile("bea.fac", r);
    SaveFaceFile("cid.fac", r);
    HumanSettingsDialog* d = Open(KIND_HUMAN_PORTRAIT, 5, "");
    ASSERT_NE(d, nullptr);
    FaceSettings& faces = d->GetPictureScroll()->GetSavedFaces();
    ASSERT_EQ(faces.Count(), 3);
    d->FindRadioButtonGroup(0)->SelectId(HUMAN_SETTINGS_FACES);
    EXPECT_FALSE(d->IsShowingPortraits());
    EXPECT_EQ(d->GetKind(), KIND_HUMAN_FACE);
    d->GetPictureScroll()->Select(2);
    EXPECT_STREQ(d->GetFaceName(), faces.GetName(2));
    d->FindRadioButtonGroup(0)->SelectId(HUMAN_SETTINGS_PORTRAITS);
    EXPECT_EQ(d->GetPortraitIndex(), 5);
    d->FindRadioButtonGroup(0)->SelectId(HUMAN_SETTINGS_FACES);
    EXPECT_EQ(d->GetPictureScroll()->GetSelection(), 2);

    // A face saved meanwhile is shown with the faces button on.
    SaveFaceFile("dot.fac", r);
    d->FindRadioButtonGroup(0)->SelectId(HUMAN_SETTINGS_PORTRAITS);
    d->OnFaceSaved("dot.fac");
    EXPECT_EQ(Radio(d), HUMAN_SETTINGS_FACES);
    EXPECT_STREQ(d->GetFaceName(), "dot.fac");
    // The face last shown deleted: the one before it; the last one deleted: the portraits.
    const int32_t last = d->GetLastFaceIndex();
    const std::string before = faces.GetName(last - 1);
    d->OnFaceDeleted(std::string(faces.GetName(last)).c_str());
    EXPECT_STREQ(d->GetFaceName(), before.c_str());
    while (faces.Count() > 0)
        d->OnFaceDeleted(std::string(faces.GetName(0)).c_str());
    EXPECT_TRUE(d->IsShowingPortraits());
    EXPECT_EQ(Radio(d), HUMAN_SETTINGS_PORTRAITS);
    EXPECT_EQ(d->GetPortraitIndex(), 0);
}

TEST_F(HumanSettingsDialogTest, PickingFacesWithNoneSavedOpensTheFaceMaker) {
    HumanSettingsDialog* d = Open(KIND_HUMAN_PORTRAIT, 1, "");
    ASSERT_NE(d, nullptr);
    d->FindRadioButtonGroup(0)->SelectId(HUMAN_SETTINGS_FACES);
    Pass(2);
    EXPECT_FALSE(d->IsOpen());
    ASSERT_NE(Maker(), nullptr);
    // The face maker closed without a face: back here, on the portraits.
    m_poShell->GetCurrentRoom()->CloseFaceMaker();
    Pass(2);
    EXPECT_TRUE(d->IsOpen());
    EXPECT_EQ(Radio(d), HUMAN_SETTINGS_PORTRAITS);
}

TEST_F(HumanSettingsDialogTest, TheProductPortraitsAreListedOnlyOnceTheLoginHasSetTheSwitch) {
    const bool saved = g_bShowProductPortraits;
    g_bShowProductPortraits = false;
    HumanSettingsDialog* d = Open(KIND_HUMAN_PORTRAIT, 24, "");
    ASSERT_NE(d, nullptr);
    const int32_t shellPictures = m_poShell->GetNumberOfShellPictures();
    EXPECT_EQ(d->GetPictureScroll()->GetNumItems(), shellPictures);
    // The last shell portrait is the end of the list.
    d->GetPictureScroll()->Scroll(0, 1);
    EXPECT_EQ(d->GetPortraitIndex(), shellPictures - 1);
    g_bShowProductPortraits = true;
    EXPECT_EQ(d->GetPictureScroll()->GetNumItems(), shellPictures + m_poShell->GetNumberOfProductPictures());
    d->GetPictureScroll()->Scroll(0, 1);
    EXPECT_EQ(d->GetPortraitIndex(), shellPictures);
    g_bShowProductPortraits = saved;
}

} // namespace
} // namespace tabletest
