// Saving, loading and deleting faces from the face maker, through the window:
// the list shows only faces, a name already saved is replaced only when the
// player says so (whatever its case), a failed write keeps the old face, and
// a face that players wear is deleted only as they allow.
#include "tests/casino/FaceMakerFixture.h"

#include "data/DataIds.h"
#include "shell/LoginDialog.h"
#include "shell/LoginPictureScroll.h"
#include "shell/PlayerProfiles.h"
#include "zellib/zelButton.h"
#include "zellib/zelEditBox.h"

#include <gtest/gtest.h>

#include <string>

namespace tabletest {
namespace {

class SaveFaceDialogTest : public FaceMakerFixture {
protected:
    FaceRecord Record(int head, int tone) {
        FaceRecord r;
        r.pieces[TORSO] = PIC_FACE_TORSOS;
        r.pieces[CLOTHING] = PIC_FACE_CLOTHING + 6;
        r.pieces[HEAD] = PIC_FACE_HEADS + head;
        r.skinTone = int8_t(tone);
        return r;
    }
    // The face maker with a face of its own (head 5, tone 3), and the form opened by its button.
    SaveFaceDialog* OpenForm(bool save) {
        FaceMakerDialog* d = OpenFaceMaker();
        EXPECT_NE(d, nullptr);
        Click(Tab(HEAD));
        ClickPiece(5);
        Click(d->GetToneButton(3));
        Click(d->FindButton(save ? FM_SAVE : FM_LOAD));
        return SaveDialog();
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        SavedFacesListBox* list = SaveDialog()->GetList();
        for (int i = 0; i < list->GetNumItems(); ++i)
            names.push_back(list->GetItemText(i));
        return names;
    }
    void Type(const char* text) {
        m_oEvents.Type(text);
        Pass(2);
    }
    FaceRecord OnDisc(const char* name) {
        FaceRecord r;
        EXPECT_TRUE(ReadFaceFile(name, &r)) << name;
        return r;
    }
};

} // namespace

TEST_F(SaveFaceDialogTest, OnlyFacesAreListedAndLoadBringsOneIn) {
    MakeCasino();
    SaveFaceFile("Smiley.fac", Record(2, 0));
    zeltest::WriteFileBytes(FaceFile("Junk.fac"), std::vector<unsigned char>(100, 1));
    SaveFaceDialog* s = OpenForm(false);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->IsSaveForm());
    EXPECT_EQ(Listed(), std::vector<std::string>{"Smiley"});
    // The first face is chosen and shown.
    EXPECT_EQ(s->GetPreview()->GetPiece(HEAD), PIC_FACE_HEADS + 2);
    Click(s->FindButton(SAVE_FACE_OK));
    EXPECT_EQ(SaveDialog(), nullptr);
    EXPECT_TRUE(Face()->GetRecord().SameFace(Record(2, 0)));
    EXPECT_FALSE(Maker()->IsModified());
    EXPECT_EQ(Maker()->GetToneButton(0)->GetCelForLook(LOOK_NORMAL), 3);
}

TEST_F(SaveFaceDialogTest, WithoutSavedFacesTheLoadFormSaysSo) {
    MakeCasino();
    SaveFaceDialog* s = OpenForm(false);
    EXPECT_EQ(s, nullptr);
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_NE(m_aBoxes[0].find("You have not saved any faces yet."), std::string::npos);
    EXPECT_NE(Maker(), nullptr);
}

TEST_F(SaveFaceDialogTest, ANewNameIsSavedAndTheFaceMakerKeepsItsFace) {
    MakeCasino();
    SaveFaceDialog* s = OpenForm(true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetPreview()->GetPiece(HEAD), PIC_FACE_HEADS + 5);
    // Only letters, digits and blanks reach the field, and at most 20.
    Type("Gr/um.py!");
    EXPECT_EQ(s->GetTypedName(), "Grumpy");
    Type(" the Second of Many Names");
    EXPECT_EQ(s->GetTypedName().size(), size_t(FACE_NAME_MAX));
    for (int i = 0; i < 20; ++i)
        m_oEvents.Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
    Pass(2);
    EXPECT_EQ(s->GetTypedName(), "");
    // An empty name is refused.
    Click(s->FindButton(SAVE_FACE_OK));
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_NE(m_aBoxes[0].find("Please type a name"), std::string::npos);
    ASSERT_NE(SaveDialog(), nullptr);
    Type("Grumpy");
    m_oEvents.Enter();
    Pass(2);
    EXPECT_EQ(SaveDialog(), nullptr);
    EXPECT_TRUE(OnDisc("Grumpy.fac").SameFace(Face()->GetRecord()));
    EXPECT_FALSE(Maker()->IsModified());
    // The player at the table now names the face, and the profile says so.
    EXPECT_STREQ(GetPlayer(0)->GetGameSettings()->szFaceFile, "Grumpy.fac");
    EXPECT_EQ(GetPlayer(0)->GetKind(), KIND_HUMAN_PORTRAIT);
    Player back;
    ASSERT_TRUE(back.LoadProfile("user0.log"));
    EXPECT_STREQ(back.GetGameSettings()->szFaceFile, "Grumpy.fac");
}

// A face's name keeps every letter typed, as the player's name does (one byte
// each in the profile, UTF-8 in the folder), up to its 20 letters.
TEST_F(SaveFaceDialogTest, AnAccentedNameIsSavedWholeAndReadBack) {
    MakeCasino();
    SaveFaceDialog* s = OpenForm(true);
    ASSERT_NE(s, nullptr);
    Type("Beard Jos\xC3\xA9");
    EXPECT_EQ(s->GetTypedName(), "Beard Jos\xE9");
    m_oEvents.Enter();
    Pass(2);
    ASSERT_EQ(SaveDialog(), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(FaceFile("Beard Jos\xC3\xA9.fac")));
    EXPECT_TRUE(OnDisc("Beard Jos\xE9.fac").SameFace(Face()->GetRecord()));
    Player back;
    ASSERT_TRUE(back.LoadProfile("user0.log"));
    EXPECT_STREQ(back.GetGameSettings()->szFaceFile, "Beard Jos\xE9.fac");
    // Listed again under its whole name.
    Click(Maker()->FindButton(FM_LOAD));
    ASSERT_NE(SaveDialog(), nullptr);
    EXPECT_EQ(Listed(), std::vector<std::string>{"Beard Jos\xE9"});
    Click(SaveDialog()->FindButton(SAVE_FACE_CANCEL));

    // An accented letter at the limit is one letter: the twentieth goes in whole, a
    // twenty-first does not.
    Click(Maker()->FindButton(FM_SAVE));
    s = SaveDialog();
    ASSERT_NE(s, nullptr);
    Type("Nineteen Letters Ok\xC3\xA9\xC3\xA9");
    EXPECT_EQ(s->GetTypedName(), "Nineteen Letters Ok\xE9");
    m_oEvents.Enter();
    Pass(2);
    EXPECT_TRUE(OnDisc("Nineteen Letters Ok\xE9.fac").SameFace(Face()->GetRecord()));
    EXPECT_TRUE(std::filesystem::is_regular_file(FaceFile("Nineteen Letters Ok\xC3\xA9.fac")));
}

TEST_F(SaveFaceDialogTest, ASavedNameAsksFirstWhateverItsCase) {
    MakeCasino();
    SaveFaceFile("Smiley.fac", Record(2, 0));
    SaveFaceDialog* s = OpenForm(true);
    // Typing another case selects nothing; the exact name selects its face.
    Type("smiley");
    EXPECT_EQ(s->GetList()->GetSelection(), -1);
    Click(s->FindButton(SAVE_FACE_OK));
    ASSERT_NE(s->GetSaveOver(), nullptr);
    EXPECT_EQ(s->GetSaveOver()->GetFileName(), "Smiley.fac");
    EXPECT_EQ(s->GetSaveOver()->GetPreview()->GetPiece(HEAD), PIC_FACE_HEADS + 2);
    // No: back to the form with the name still typed.
    Click(s->GetSaveOver()->FindButton(SAVE_FACE_CANCEL));
    EXPECT_EQ(s->GetSaveOver(), nullptr);
    EXPECT_EQ(s->GetTypedName(), "smiley");
    EXPECT_TRUE(OnDisc("Smiley.fac").SameFace(Record(2, 0)));
    // Clicking the listed face types its name.
    Click(s->GetList()->GetRow(0));
    EXPECT_EQ(s->GetTypedName(), "Smiley");
    Click(s->FindButton(SAVE_FACE_OK));
    ASSERT_NE(s->GetSaveOver(), nullptr);
    // Yes writes the listed face's own file and closes both questions.
    Click(s->GetSaveOver()->FindButton(SAVE_FACE_OK));
    EXPECT_EQ(SaveDialog(), nullptr);
    EXPECT_TRUE(OnDisc("Smiley.fac").SameFace(Face()->GetRecord()));
    EXPECT_FALSE(std::filesystem::exists(FaceFile("smiley.fac")));
    // A file of the typed name that is no face is left alone.
    zeltest::WriteFileBytes(FaceFile("Junk.fac"), std::vector<unsigned char>(100, 1));
    Click(Maker()->FindButton(FM_SAVE));
    Type("Junk");
    Click(SaveDialog()->FindButton(SAVE_FACE_OK));
    EXPECT_NE(m_aBoxes.back().find("not a face"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(FaceFile("Junk.fac")), 100u);
    EXPECT_NE(SaveDialog(), nullptr);
}

TEST_F(SaveFaceDialogTest, AWriteThatFailsKeepsTheOldFaceAndSaysSo) {
    MakeCasino();
    SaveFaceFile("Smiley.fac", Record(2, 0));
    GetPlayer(0)->SetKind(KIND_HUMAN_FACE);
    strcpy(GetPlayer(0)->GetGameSettings()->szFaceFile, "Smiley.fac");
    SaveFaceDialog* s = OpenForm(true);
    Type("Smiley");
    Click(s->FindButton(SAVE_FACE_OK));
    ASSERT_NE(s->GetSaveOver(), nullptr);
    // The disc fills up half way through the new file.
    SetSafeWriteFaults({.failAfterBytes = 30, .beforeRename = nullptr});
    Click(s->GetSaveOver()->FindButton(SAVE_FACE_OK));
    ClearSafeWriteFaults();
    ASSERT_FALSE(m_aBoxes.empty());
    EXPECT_NE(m_aBoxes.back().find("could not be saved"), std::string::npos);
    EXPECT_TRUE(OnDisc("Smiley.fac").SameFace(Record(2, 0)));
    EXPECT_FALSE(std::filesystem::exists(FaceFile("Smiley.fac.tmp")));
    // The face maker keeps its face and its changes; the form stays for another try.
    EXPECT_EQ(Face()->GetPiece(HEAD), PIC_FACE_HEADS + 5);
    EXPECT_TRUE(Maker()->IsModified());
    ASSERT_NE(SaveDialog(), nullptr);
    EXPECT_EQ(SaveDialog()->GetSaveOver(), nullptr);
    EXPECT_STREQ(GetPlayer(0)->GetGameSettings()->szFaceFile, "Smiley.fac");
}

TEST_F(SaveFaceDialogTest, DeletingAsksEachPlayerWhoWearsTheFace) {
    MakeCasino();
    SaveFaceFile("Smiley.fac", Record(2, 0));
    SaveFaceFile("Grumpy.fac", Record(3, 1));
    for (int n : {3, 4}) {
        Player p;
        p.InitSeat(0, KIND_HUMAN_FACE);
        p.SetName(n == 3 ? "Ann" : "Bob");
        strcpy(p.GetGameSettings()->szFaceFile, "Smiley.fac");
        p.SetProfileFile(ProfileFileName(n).c_str());
        ASSERT_TRUE(p.SaveProfile());
    }
    SaveFaceDialog* s = OpenForm(false);
    ASSERT_EQ(Listed(), (std::vector<std::string>{"Grumpy", "Smiley"}));
    s->GetList()->SetSelection(1, true);
    // Ann says yes, Bob no: nothing is deleted.
    m_aAnswers = {ZID_YES, ZID_NO};
    Click(s->FindButton(SAVE_FACE_DELETE));
    ASSERT_EQ(m_aBoxes.size(), 2u);
    EXPECT_NE(m_aBoxes[0].find("Ann wears this face"), std::string::npos);
    EXPECT_NE(m_aBoxes[1].find("Bob wears this face"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(FaceFile("Smiley.fac")));
    EXPECT_EQ(Listed().size(), 2u);
    // Both say yes: gone, from the disc and the list.
    m_aAnswers = {ZID_YES, ZID_YES};
    Click(s->FindButton(SAVE_FACE_DELETE));
    EXPECT_FALSE(std::filesystem::exists(FaceFile("Smiley.fac")));
    EXPECT_EQ(Listed(), std::vector<std::string>{"Grumpy"});
    // A face nobody wears: one question. The last one goes: no preview, no Delete.
    s->GetList()->SetSelection(0, true);
    m_aAnswers = {ZID_YES};
    Click(s->FindButton(SAVE_FACE_DELETE));
    EXPECT_NE(m_aBoxes.back().find("Delete this face?"), std::string::npos);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(s->GetPreview()->AreAllHidden());
    EXPECT_FALSE(s->FindButton(SAVE_FACE_DELETE)->IsEnabled());
    EXPECT_EQ(SaveDialog(), s);
}

// The box speaks of the casino: a seated player wears the face on the floor too.
TEST_F(SaveFaceDialogTest, AFaceWornByASeatedPlayerIsNotDeleted) {
    MakeCasino();
    SaveFaceFile("Smiley.fac", Record(2, 0));
    GetPlayer(0)->SetKind(KIND_HUMAN_FACE);
    strcpy(GetPlayer(0)->GetGameSettings()->szFaceFile, "Smiley.fac");
    SaveFaceDialog* s = OpenForm(false);
    Click(s->FindButton(SAVE_FACE_DELETE));
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_NE(m_aBoxes[0].find("A player in the casino is wearing this face"), std::string::npos)
        << m_aBoxes[0];
    EXPECT_TRUE(std::filesystem::exists(FaceFile("Smiley.fac")));
    EXPECT_EQ(Listed().size(), 1u);
}

TEST_F(SaveFaceDialogTest, LoadingAFileThatIsNoFaceChangesNothing) {
    MakeCasino();
    zeltest::WriteFileBytes(FaceFile("Junk.fac"), std::vector<unsigned char>(100, 1));
    FaceMakerDialog* d = OpenFaceMaker("Junk.fac");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_NE(m_aBoxes[0].find("\"Junk.fac\" is not a face"), std::string::npos);
    // A new face instead, unchanged.
    EXPECT_EQ(Face()->GetPiece(HEAD), PIC_FACE_HEADS);
    EXPECT_FALSE(d->IsModified());
    EXPECT_FALSE(d->LoadFace("../Junk", false));
    EXPECT_FALSE(d->SaveFace("../Junk"));
    EXPECT_FALSE(d->SaveFaceFile("x/y.fac"));
}

} // namespace tabletest
