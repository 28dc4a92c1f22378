// The face maker driven through the window: the browser's pages and its
// window of page numbers, the tabs, choosing, removing and shifting parts,
// the linked eyes, random faces, closing with and without changes.
#include "tests/casino/FaceMakerFixture.h"

#include "data/DataIds.h"
#include "shell/FaceRecord.h"
#include "zellib/zelButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace tabletest {
namespace {

// A small catalogue: two torsos (the first with clothing keys 1 and 2, the
// second with 3), `heads` heads (the ten pictures round again), three pairs of
// eyes, two of brows, a nose and two mouths.
std::string Catalogue(int heads) {
    std::string s = "[TORSO]\n1=" + std::to_string(PIC_FACE_TORSOS) +
                    " 1-2\n2=" + std::to_string(PIC_FACE_TORSOS + 1) + " 3\n[CLOTHING]\n";
    for (int k = 1; k <= 3; ++k)
        s += std::to_string(k) + "=" + std::to_string(PIC_FACE_CLOTHING + k - 1) + "\n";
    s += "[HEAD]\n";
    for (int k = 1; k <= heads; ++k)
        s += std::to_string(k) + "=" + std::to_string(PIC_FACE_HEADS + (k - 1) % 10) + "\n";
    auto list = [&](const char* name, int first, int count, int step) {
        s += std::string("[") + name + "]\n";
        for (int k = 1; k <= count; ++k)
            s += std::to_string(k) + "=" + std::to_string(first + (k - 1) * step) + "\n";
    };
    list("LEYE", PIC_FACE_LEFT_EYES, 3, 3);
    list("REYE", PIC_FACE_RIGHT_EYES, 3, 3);
    list("LBROW", PIC_FACE_LEFT_BROWS, 2, 3);
    list("RBROW", PIC_FACE_RIGHT_BROWS, 2, 3);
    list("NOSE", PIC_FACE_NOSES, 1, 3);
    list("MOUTH", PIC_FACE_MOUTHS, 2, 3);
    return s;
}

class FaceMakerDialogTest : public FaceMakerFixture {
protected:
    int VisiblePieces() const {
        int n = 0;
        for (int i = 0; i < FM_PIECE_BUTTONS; ++i)
            if (Maker()->GetPieceButton(i) && Maker()->GetPieceButton(i)->IsVisible()) ++n;
        return n;
    }
    bool NudgeEnabled() const { return Maker()->GetNudgeButton(0)->IsEnabled(); }
};

} // namespace

TEST_F(FaceMakerDialogTest, NineHeadsLieOnTwoPages) {
    MakeCasino();
    FaceMakerDialog* d = OpenWith(Catalogue(9));
    Click(Tab(HEAD));
    EXPECT_EQ(d->GetCurrentKind(), HEAD);
    EXPECT_EQ(d->GetPageCount(), 2);
    EXPECT_EQ(VisiblePieces(), 8);
    EXPECT_EQ(PageLabel(0), "1");
    EXPECT_EQ(PageLabel(1), "2");
    EXPECT_EQ(PageLabel(2), "");
    EXPECT_FALSE(d->GetPageArrow(false)->IsEnabled());
    EXPECT_TRUE(d->GetPageArrow(true)->IsEnabled());
    Click(d->GetPageArrow(true));
    EXPECT_EQ(d->GetPage(), 1);
    EXPECT_EQ(VisiblePieces(), 1);
    EXPECT_FALSE(d->GetPageArrow(true)->IsEnabled());
    EXPECT_TRUE(d->GetPageArrow(false)->IsEnabled());
    // The piece on page 2 goes on the face; the page number takes us back.
    ClickPiece(0);
    EXPECT_EQ(Face()->GetPiece(HEAD), PIC_FACE_HEADS + 8);
    EXPECT_EQ(d->GetCurrentPiece(), 8);
    Click(d->GetPageButton(0));
    EXPECT_EQ(d->GetPage(), 0);
    EXPECT_EQ(VisiblePieces(), 8);
}

TEST_F(FaceMakerDialogTest, TheWindowOfPageNumbersFollowsThePage) {
    MakeCasino();
    FaceMakerDialog* d = OpenWith(Catalogue(120));
    Click(Tab(HEAD));
    ASSERT_EQ(d->GetPageCount(), 15);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(PageLabel(i), std::to_string(i + 1));
    // To page 11: the last button reads 11.
    for (int i = 0; i < 10; ++i)
        Click(d->GetPageArrow(true));
    EXPECT_EQ(d->GetPage(), 10);
    EXPECT_EQ(PageLabel(9), "11");
    EXPECT_EQ(PageLabel(0), "2");
    EXPECT_TRUE(d->GetPageButton(9)->IsChecked());
    // A click on "5" in the window.
    Click(d->GetPageButton(3));
    EXPECT_EQ(d->GetPage(), 4);
    EXPECT_EQ(PageLabel(0), "2");
    // Back to page 1: the first button reads 1.
    for (int i = 0; i < 4; ++i)
        Click(d->GetPageArrow(false));
    EXPECT_EQ(d->GetPage(), 0);
    EXPECT_EQ(PageLabel(0), "1");
    EXPECT_EQ(PageLabel(9), "10");
}

TEST_F(FaceMakerDialogTest, ATorsoBringsItsOwnClothing) {
    MakeCasino();
    FaceMakerDialog* d = OpenWith(Catalogue(3));
    // A new face: the first torso, its first clothing, the first head, tone 1.
    EXPECT_EQ(Face()->GetPiece(TORSO), PIC_FACE_TORSOS);
    EXPECT_EQ(Face()->GetPiece(CLOTHING), PIC_FACE_CLOTHING);
    EXPECT_EQ(Face()->GetPiece(HEAD), PIC_FACE_HEADS);
    EXPECT_EQ(Face()->GetSkinTone(), 1);
    EXPECT_FALSE(d->IsModified());
    ClickPiece(1);
    EXPECT_EQ(Face()->GetPiece(TORSO), PIC_FACE_TORSOS + 1);
    EXPECT_EQ(Face()->GetPiece(CLOTHING), PIC_FACE_CLOTHING + 2);
    EXPECT_TRUE(d->IsModified());
    Click(Tab(CLOTHING));
    EXPECT_EQ(VisiblePieces(), 1);
    Click(Tab(TORSO));
    ClickPiece(0);
    Click(Tab(CLOTHING));
    EXPECT_EQ(VisiblePieces(), 2);
    ClickPiece(1);
    EXPECT_EQ(Face()->GetPiece(CLOTHING), PIC_FACE_CLOTHING + 1);
    // The torso's slot shows it with a head and its clothing.
    Click(Tab(TORSO));
    EXPECT_TRUE(d->GetPieceButton(0)->GetTorsoView(0)->IsVisible());
    EXPECT_EQ(d->GetPieceButton(1)->GetTorsoView(2)->GetView(), PIC_FACE_CLOTHING + 2);
}

TEST_F(FaceMakerDialogTest, RemoveKeepsTheBodyAndTakesAwayTheRest) {
    MakeCasino();
    FaceMakerDialog* d = OpenWith(Catalogue(3));
    Click(d->FindButton(FM_RANDOM));
    struct Case {
        int tab;
        std::vector<int> kinds;     // what the tab's Remove touches
        std::vector<int32_t> after; // their pieces afterwards
    };
    const Case cases[] = {
        {TORSO, {TORSO, CLOTHING}, {PIC_FACE_TORSOS, PIC_FACE_CLOTHING}},
        {CLOTHING, {CLOTHING}, {PIC_FACE_CLOTHING}},
        {HEAD, {HEAD}, {PIC_FACE_HEADS}},
        {LEYE, {LEYE, REYE}, {0, 0}},
        {LBROW, {LBROW, RBROW}, {0, 0}},
        {NOSE, {NOSE}, {0}},
        {MOUTH, {MOUTH}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Click(Tab(c.tab));
        Click(d->FindButton(FM_REMOVE));
        for (size_t i = 0; i < c.kinds.size(); ++i)
            EXPECT_EQ(Face()->GetPiece(c.kinds[i]), c.after[i]) << c.kinds[i];
        // The nudge buttons: never for the body, not for a part that is gone.
        EXPECT_EQ(NudgeEnabled(), c.tab == HEAD);
    }
    Click(Tab(TORSO));
    EXPECT_FALSE(NudgeEnabled());
    EXPECT_TRUE(d->GetPieceButton(0)->IsChecked());
}

TEST_F(FaceMakerDialogTest, APatchLinksBothEyesAndAPreviewOneSide) {
    MakeCasino();
    FaceMakerDialog* d = OpenWith(Catalogue(3));
    Click(Tab(LEYE));
    EXPECT_TRUE(d->GetPatch(0)->IsEnabled());
    ClickPatch(1);
    EXPECT_EQ(Face()->GetPiece(LEYE), PIC_FACE_LEFT_EYES + 3);
    EXPECT_EQ(Face()->GetPiece(REYE), PIC_FACE_RIGHT_EYES + 3);
    EXPECT_TRUE(d->IsPairLinked());
    EXPECT_EQ(d->GetCurrentKind(), LEYE);
    // Linked, the arrows move both; the Up key is the up arrow's.
    Click(d->GetNudgeButton(1));
    m_oEvents.Key(SDL_SCANCODE_UP, SDLK_UP);
    Pass(2);
    EXPECT_EQ(Face()->GetXOffset(LEYE), 1);
    EXPECT_EQ(Face()->GetXOffset(REYE), 1);
    EXPECT_EQ(Face()->GetYOffset(LEYE), -1);
    EXPECT_EQ(Face()->GetYOffset(REYE), -1);
    // A click on the right eye's half: that side alone from now on.
    ClickPiece(2, 1);
    EXPECT_EQ(Face()->GetPiece(REYE), PIC_FACE_RIGHT_EYES + 6);
    EXPECT_EQ(Face()->GetPiece(LEYE), PIC_FACE_LEFT_EYES + 3);
    EXPECT_FALSE(d->IsPairLinked());
    EXPECT_EQ(d->GetCurrentKind(), REYE);
    Click(d->GetNudgeButton(3));
    EXPECT_EQ(Face()->GetXOffset(REYE), 0);
    EXPECT_EQ(Face()->GetXOffset(LEYE), 1);
    // The patches only work on the eyes and brows.
    Click(Tab(NOSE));
    EXPECT_FALSE(d->GetPatch(0)->IsEnabled());
}

TEST_F(FaceMakerDialogTest, AFaceWithOnlyARightEyeOpensOnItsRightEye) {
    MakeCasino();
    FaceRecord r;
    r.pieces[TORSO] = PIC_FACE_TORSOS;
    r.pieces[HEAD] = PIC_FACE_HEADS;
    r.pieces[REYE] = PIC_FACE_RIGHT_EYES + 6;
    r.skinTone = 3;
    SaveFaceFile("Wink.fac", r);
    FaceMakerDialog* d = OpenWith(Catalogue(3), "Wink.fac");
    EXPECT_EQ(Face()->GetPiece(REYE), PIC_FACE_RIGHT_EYES + 6);
    EXPECT_EQ(Face()->GetSkinTone(), 3);
    EXPECT_FALSE(d->IsModified());
    Click(Tab(LEYE));
    EXPECT_EQ(d->GetCurrentKind(), REYE);
    EXPECT_EQ(d->GetCurrentPiece(), 2);
    EXPECT_TRUE(d->GetPieceButton(5)->IsChecked());
    EXPECT_TRUE(NudgeEnabled());
}

TEST_F(FaceMakerDialogTest, RandomFacesAreWholeFaces) {
    MakeCasino();
    m_oApp.m_poRandom->SetSeed(4242);
    FaceMakerDialog* d = OpenFaceMaker();
    ASSERT_NE(d, nullptr);
    FMResourceManager* c = d->GetCatalogue();
    int glasses = 0, beards = 0;
    const int faces = 60;
    for (int i = 0; i < faces; ++i) {
        Click(d->FindButton(FM_RANDOM));
        const FaceRecord& r = Face()->GetRecord();
        for (int kind : {TORSO, HEAD, LEYE, REYE, HAIR, NOSE, MOUTH, LBROW, RBROW})
            EXPECT_GE(c->FindPieceIndex(kind, r.pieces[kind], 0), 0) << kind;
        EXPECT_GE(c->FindPieceIndex(CLOTHING, r.pieces[CLOTHING], r.pieces[TORSO]), 0);
        // The two sides are a pair.
        EXPECT_EQ(c->FindPieceIndex(LEYE, r.pieces[LEYE], 0), c->FindPieceIndex(REYE, r.pieces[REYE], 0));
        EXPECT_EQ(c->FindPieceIndex(LBROW, r.pieces[LBROW], 0), c->FindPieceIndex(RBROW, r.pieces[RBROW], 0));
        EXPECT_GE(r.skinTone, 0);
        EXPECT_LT(r.skinTone, NUM_SKIN_TONES);
        glasses += r.pieces[GLASSES] != 0;
        beards += r.pieces[FACIALHAIR] != 0;
        EXPECT_TRUE(d->IsModified());
    }
    // Each in about half of the faces.
    EXPECT_GT(glasses, faces / 5);
    EXPECT_LT(glasses, faces * 4 / 5);
    EXPECT_GT(beards, faces / 5);
    EXPECT_LT(beards, faces * 4 / 5);
}

TEST_F(FaceMakerDialogTest, DoneAsksOnlyAfterAChange) {
    MakeCasino();
    FaceMakerDialog* d = OpenFaceMaker();
    ASSERT_NE(d, nullptr);
    Click(d->FindButton(FM_DONE));
    EXPECT_TRUE(m_aBoxes.empty());
    EXPECT_EQ(Maker(), nullptr);
    // A random face: the question; No closes and keeps nothing.
    d = OpenFaceMaker();
    Click(d->FindButton(FM_RANDOM));
    m_aAnswers = {ZID_NO};
    Click(d->FindButton(FM_DONE));
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_NE(m_aBoxes[0].find("Save it before you close"), std::string::npos);
    EXPECT_EQ(Maker(), nullptr);
    // Yes: the save form; its Cancel closes both.
    d = OpenFaceMaker();
    Click(d->FindButton(FM_RANDOM));
    m_aAnswers = {ZID_YES};
    Click(d->FindButton(FM_DONE));
    ASSERT_NE(SaveDialog(), nullptr);
    EXPECT_TRUE(SaveDialog()->IsSaveForm());
    EXPECT_TRUE(Maker()->ClosesAfterSave());
    Click(SaveDialog()->FindButton(SAVE_FACE_CANCEL));
    EXPECT_EQ(SaveDialog(), nullptr);
    EXPECT_EQ(Maker(), nullptr);
}

TEST_F(FaceMakerDialogTest, SkinTonesAndNudgesAtTheirLimits) {
    MakeCasino();
    FaceMakerDialog* d = OpenWith(Catalogue(3));
    Click(d->GetToneButton(3));
    EXPECT_EQ(Face()->GetSkinTone(), 3);
    EXPECT_EQ(d->GetToneButton(3)->GetCelForLook(LOOK_NORMAL), 3);
    EXPECT_EQ(d->GetToneButton(1)->GetCelForLook(LOOK_NORMAL), 0);
    Click(Tab(MOUTH));
    ClickPiece(0);
    // Up until the mouth meets the top of the box: the button stops it there.
    const int top = Face()->GetMinYOffset(MOUTH);
    for (int i = 0; i < -top + 3; ++i)
        d->OnButton(FM_NUDGE_UP);
    EXPECT_EQ(Face()->GetYOffset(MOUTH), top);
    EXPECT_FALSE(d->CanNudgeInDirection(0));
    EXPECT_TRUE(d->CanNudgeInDirection(2));
}

// A face folder the casino may not write in is told as such, and the face saved
// earlier is said to be kept only when there was one.
TEST_F(FaceMakerDialogTest, AFaceThatCannotBeWrittenSaysWhyAndWhatIsKept) {
    MakeCasino();
    FaceMakerDialog* d = OpenFaceMaker();
    ASSERT_NE(d, nullptr);
    Click(d->FindButton(FM_RANDOM));
    const std::string folder = GetFaceFolder().string();
    const std::string refused = "The face could not be saved: the casino may not write in the folder\n" +
                                folder + "\nCheck that the folder is yours and not read-only.";
    const std::string kept = "\n\nThe face saved earlier under this name is kept as it was.";
    ASSERT_TRUE(d->SaveFaceFile("Old.fac"));
    struct Case {
        const char* file;
        int error;
        std::string told;
    } cases[] = {
        {"New.fac", EROFS, refused},
        {"Old.fac", EACCES, refused + kept},
        {"New.fac", ENOSPC, "The face could not be saved: there is no room left on the disk."},
        {"Old.fac", EDQUOT, "The face could not be saved: there is no room left on the disk." + kept},
    };
    for (const Case& c : cases) {
        SafeWriteFaults faults;
        faults.failAfterBytes = 0;
        faults.failErrno = c.error;
        SetSafeWriteFaults(faults);
        m_aBoxes.clear();
        EXPECT_FALSE(d->SaveFaceFile(c.file)) << c.file;
        ClearSafeWriteFaults();
        ASSERT_EQ(m_aBoxes.size(), 1u) << c.file;
        EXPECT_EQ(m_aBoxes[0], "Face Not Saved: " + c.told) << c.file << " " << c.error;
        EXPECT_FALSE(IsFaceFile("New.fac"));
    }
}

// The animated titles' cels lie side by side in one sheet: the glow of the
// leftmost tab must not spill into the cel before it, where it showed as a
// gold stripe beside the Save button. Right of the tab row nothing is drawn
// below the title's plate.
TEST(FaceMakerArt, TheTitlesDrawNothingBesideTheTabRow) {
    for (int title = 0; title < 10; ++title) {
        const auto picture = zeltest::LoadBuiltPicture("1000000.prf", PIC_FM_TITLES + title);
        ASSERT_NE(picture, nullptr) << title;
        for (int cel = 0; cel < picture->GetNumCels(0); ++cel) {
            std::string stray;
            int plateLeft = 640;
            for (int y = 0; y < picture->GetHeight(0, cel) && stray.empty(); ++y)
                for (int x = 0; x < picture->GetWidth(0, cel) && stray.empty(); ++x) {
                    if (!picture->IsOpaqueAt(0, cel, x, y, 1)) continue;
                    // In the dialog's coordinates.
                    const int dx = x + picture->GetXOffset(0, cel), dy = y + picture->GetYOffset(0, cel);
                    if (dy < 150)
                        plateLeft = std::min(plateLeft, dx);
                    else if (dx >= 470)
                        stray = std::to_string(dx) + ", " + std::to_string(dy);
                }
            EXPECT_NEAR(plateLeft, 496, 1) << title << " cel " << cel;
            EXPECT_EQ(stray, "") << title << " cel " << cel;
        }
    }
}

} // namespace tabletest
