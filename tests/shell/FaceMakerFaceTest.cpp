// A face drawn from its record with the face archive's pieces: the layers and
// their priorities, the skin tone, the shifts held inside the face box, the
// glint of the glasses, the hit test and the file it is loaded from.
#include "shell/FaceMakerFace.h"

#include "LoginFixture.h"
#include "data/DataIds.h"
#include "shell/FMResourceManager.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelCycle.h"
#include "zellib/zelEvent.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace shelltest;

namespace {

class FaceMakerFaceTest : public LoginFixture {
protected:
    void SetUp() override {
        AddResourcePackageName("1000000.prf");
        LoginFixture::SetUp();
        SetFaceMakerPathSetting("");
        MakeLobby();
        m_poFace = new FaceMakerFace;
        m_poFace->SetPosition(200, 100);
        m_poFace->CreateFeatures(g_poShell->GetMainPlane());
    }
    void TearDown() override {
        // The layers go before their plane.
        delete m_poFace;
        LoginFixture::TearDown();
    }
    FacialFeature* Layer(int kind, int j = 0) {
        return m_poFace->GetFeature(FaceMakerFace::GetFirstLayer(kind) + j);
    }
    FaceMakerFace* m_poFace = nullptr;
};

} // namespace

TEST_F(FaceMakerFaceTest, EachKindHasItsLayersAtItsPriorities) {
    struct Row {
        int kind, layers, first;
        int offsets[3];
    };
    // The layering of a face: the back of the hair behind the head, its front
    // above the eyes, the glasses over all.
    const Row rows[] = {
        {TORSO, 2, 0, {10, 1}},       {CLOTHING, 1, 2, {15}},       {HEAD, 2, 3, {20, 2}},
        {LEYE, 3, 5, {62, 61, 60}},   {REYE, 3, 8, {62, 61, 60}},   {HAIR, 2, 11, {110, 6}},
        {NOSE, 3, 13, {32, 31, 30}},  {MOUTH, 3, 16, {52, 51, 50}}, {LBROW, 3, 19, {45, 44, 43}},
        {RBROW, 3, 22, {42, 41, 40}}, {FACIALHAIR, 1, 25, {80}},    {GLASSES, 1, 26, {120}}};
    for (int base : {10, 110}) {
        m_poFace->SetBasePriority(base);
        for (const Row& r : rows) {
            EXPECT_EQ(FaceMakerFace::GetLayerCount(r.kind), r.layers) << r.kind;
            EXPECT_EQ(FaceMakerFace::GetFirstLayer(r.kind), r.first) << r.kind;
            for (int j = 0; j < r.layers; ++j)
                EXPECT_EQ(Layer(r.kind, j)->GetPriority(), base + r.offsets[j]) << r.kind << " " << j;
        }
    }
    // A fresh face: tone 0, nothing; Reset: tone 1, no shifts, all hidden.
    FaceMakerFace fresh;
    EXPECT_EQ(fresh.GetSkinTone(), 0);
    EXPECT_EQ(fresh.GetPiece(HEAD), 0);
    m_poFace->SetPiece(HEAD, PIC_FACE_HEADS);
    m_poFace->Nudge(HEAD, true, true);
    EXPECT_TRUE(m_poFace->IsShown());
    m_poFace->Reset();
    EXPECT_EQ(m_poFace->GetSkinTone(), 1);
    EXPECT_EQ(m_poFace->GetPiece(HEAD), 0);
    EXPECT_EQ(m_poFace->GetXOffset(HEAD), 0);
    EXPECT_TRUE(m_poFace->AreAllHidden());
}

TEST_F(FaceMakerFaceTest, TorsoHeadHairAndNoseShowTheirViewsAndCels) {
    m_poFace->SetSkinTone(2);
    m_poFace->SetPiece(TORSO, PIC_FACE_TORSOS);
    EXPECT_EQ(Layer(TORSO)->GetView(), PIC_FACE_TORSOS);
    EXPECT_EQ(Layer(TORSO)->GetCel(), 2);
    EXPECT_EQ(Layer(TORSO, 1)->GetView(), PIC_FACE_TORSOS);
    EXPECT_EQ(Layer(TORSO, 1)->GetCel(), 4);
    // The tone changes the first layer only.
    m_poFace->SetSkinTone(3);
    EXPECT_EQ(Layer(TORSO)->GetCel(), 3);
    EXPECT_EQ(Layer(TORSO, 1)->GetCel(), 4);

    m_poFace->SetPiece(HEAD, PIC_FACE_HEADS + 4);
    EXPECT_EQ(Layer(HEAD)->GetCel(), 3);
    EXPECT_EQ(Layer(HEAD, 1)->GetCel(), 4);
    m_poFace->SetPiece(HAIR, PIC_FACE_HAIR + 9);
    EXPECT_EQ(Layer(HAIR)->GetView(), PIC_FACE_HAIR + 9);
    EXPECT_EQ(Layer(HAIR)->GetCel(), 0);
    EXPECT_EQ(Layer(HAIR, 1)->GetCel(), 1);
    EXPECT_LT(Layer(HAIR, 1)->GetPriority(), Layer(HEAD)->GetPriority());
    EXPECT_GT(Layer(HAIR)->GetPriority(), Layer(LEYE)->GetPriority());
    m_poFace->SetPiece(NOSE, PIC_FACE_NOSES + 3);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(Layer(NOSE, j)->GetView(), PIC_FACE_NOSES + 3 + j);
        EXPECT_TRUE(Layer(NOSE, j)->IsVisible());
    }
    // Every layer stands at the anchor plus the kind's shift.
    EXPECT_EQ(Layer(NOSE)->GetViewX(), 200);
    EXPECT_EQ(Layer(NOSE)->GetViewY(), 100);
    m_poFace->ClearPiece(NOSE);
    for (int j = 0; j < 3; ++j) {
        EXPECT_FALSE(Layer(NOSE, j)->IsVisible());
        EXPECT_EQ(Layer(NOSE, j)->GetView(), 0);
    }
}

TEST_F(FaceMakerFaceTest, ShiftsStayInTheBoxAndOutOfRangeOnesArePulledIn) {
    m_poFace->SetPiece(MOUTH, PIC_FACE_MOUTHS);
    // Up until it stops: the top of the mouth's highest layer meets the box's top.
    for (int i = 0; i < 200; ++i)
        m_poFace->Nudge(MOUTH, false, false);
    const int top = m_poFace->GetYOffset(MOUTH);
    EXPECT_EQ(top, m_poFace->GetMinYOffset(MOUTH));
    int highest = INT_MAX, lowest = INT_MIN;
    for (int j = 0; j < 3; ++j) {
        highest = std::min(highest, Layer(MOUTH, j)->GetRect().top);
        lowest = std::max(lowest, Layer(MOUTH, j)->GetRect().bottom);
    }
    EXPECT_EQ(highest, 100);
    m_poFace->Nudge(MOUTH, false, false);
    EXPECT_EQ(m_poFace->GetYOffset(MOUTH), top);
    // Down until it stops: still inside the box (the limit takes the lowest
    // layer's offset and the tallest layer's height, so it may stop short).
    for (int i = 0; i < 200; ++i)
        m_poFace->Nudge(MOUTH, false, true);
    const int bottom = m_poFace->GetYOffset(MOUTH);
    EXPECT_EQ(bottom, m_poFace->GetMaxYOffset(MOUTH));
    EXPECT_GT(bottom, 0);
    lowest = INT_MIN;
    for (int j = 0; j < 3; ++j)
        lowest = std::max(lowest, Layer(MOUTH, j)->GetRect().bottom);
    EXPECT_LE(lowest, 100 + FACE_BOX_HEIGHT);
    EXPECT_GT(lowest, 100 + FACE_BOX_HEIGHT - 8);

    // A record with shifts out of range: the head's are pulled in and stored
    // back on the first drawing; the torso's stay as they are.
    FaceRecord r;
    r.pieces[TORSO] = PIC_FACE_TORSOS;
    r.pieces[HEAD] = PIC_FACE_HEADS;
    r.xOffsets[TORSO] = 90;
    r.xOffsets[HEAD] = 120;
    r.yOffsets[HEAD] = -120;
    m_poFace->SetRecord(r);
    m_poFace->UpdateAllFeatures();
    EXPECT_EQ(m_poFace->GetXOffset(TORSO), 90);
    EXPECT_EQ(m_poFace->GetXOffset(HEAD), m_poFace->GetMaxXOffset(HEAD));
    EXPECT_EQ(m_poFace->GetYOffset(HEAD), m_poFace->GetMinYOffset(HEAD));
    EXPECT_LT(m_poFace->GetMaxXOffset(HEAD), 120);
    EXPECT_GE(Layer(HEAD)->GetRect().top, 100);
}

TEST_F(FaceMakerFaceTest, GlassesWithAGlintCycleAndPlainOnesStandStill) {
    m_poFace->SetPiece(GLASSES, PIC_FACE_GLASSES);
    EXPECT_EQ(Layer(GLASSES)->GetCycle(), nullptr);
    EXPECT_EQ(Layer(GLASSES)->GetCycleSpeed(), 4);
    m_poFace->SetPiece(GLASSES, PIC_FACE_GLASSES + 7); // the sunglasses' glint
    ASSERT_NE(Layer(GLASSES)->GetCycle(), nullptr);
    EXPECT_NE(dynamic_cast<zelCycleForward*>(Layer(GLASSES)->GetCycle()), nullptr);
    EXPECT_EQ(Layer(GLASSES)->GetCycleSpeed(), 10);
    EXPECT_GT(Layer(GLASSES)->GetLastCel(), 0);
    m_poFace->ClearPiece(GLASSES);
    EXPECT_EQ(Layer(GLASSES)->GetCycle(), nullptr);
}

TEST_F(FaceMakerFaceTest, PiecesOfNoPictureShowNothing) {
    for (int32_t piece : {-1, INT32_MIN, INT32_MAX - 1, 123}) {
        m_poFace->SetPiece(NOSE, piece);
        m_poFace->SetPiece(HAIR, piece);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(Layer(NOSE, j)->GetSprite(), nullptr) << piece;
        EXPECT_EQ(Layer(HAIR)->GetSprite(), nullptr) << piece;
    }
}

TEST_F(FaceMakerFaceTest, AClickCountsOnTheFacesPixelsOnly) {
    m_poFace->SetPiece(HEAD, PIC_FACE_HEADS);
    zelEvent e;
    e.m_iType = EVENT_BUTTON_DOWN;
    // The middle of the face, and the box's corner where no piece is.
    e.m_iX = 250;
    e.m_iY = 135;
    EXPECT_TRUE(m_poFace->HitTest(&e));
    e.m_iX = 201;
    e.m_iY = 101;
    EXPECT_FALSE(m_poFace->HitTest(&e));
    m_poFace->HideAll();
    e.m_iX = 250;
    e.m_iY = 135;
    EXPECT_FALSE(m_poFace->HitTest(&e));
}

TEST_F(FaceMakerFaceTest, LoadFileTakesOnlyAFaceFile) {
    FaceRecord r;
    r.pieces[HEAD] = PIC_FACE_HEADS + 1;
    ASSERT_TRUE(WriteFaceFile("Round.fac", r));
    EXPECT_TRUE(m_poFace->LoadFile("Round.fac"));
    EXPECT_EQ(m_poFace->GetPiece(HEAD), PIC_FACE_HEADS + 1);
    zeltest::WriteFileBytes(GetFaceFolder() / "Big.fac", std::vector<unsigned char>(77, 1));
    EXPECT_FALSE(m_poFace->LoadFile("Big.fac"));
    EXPECT_FALSE(m_poFace->LoadFile("Missing.fac"));
    EXPECT_FALSE(m_poFace->LoadFile("../Round.fac"));
    EXPECT_EQ(m_poFace->GetPiece(HEAD), PIC_FACE_HEADS + 1);
}

// The data set's catalogue against its pictures: the counts the face archive
// is made with, every layer of every piece a picture, and every cel of it
// inside the face box when the piece sits unshifted.
TEST_F(FaceMakerFaceTest, EveryPieceOfTheDataSetIsDrawnInsideTheFaceBox) {
    FMResourceManager catalogue;
    struct Count {
        int kind, pieces;
    };
    // 6 torsos, 10 heads, 12 eye pairs, 32 hair (8 styles x 4 colours), 10
    // noses, 12 mouths, 10 brow pairs, 10 beards, 8 glasses.
    const Count counts[] = {{TORSO, 6},  {HEAD, 10},  {LEYE, 12},  {REYE, 12},       {HAIR, 32},  {NOSE, 10},
                            {MOUTH, 12}, {LBROW, 10}, {RBROW, 10}, {FACIALHAIR, 10}, {GLASSES, 8}};
    for (const Count& c : counts)
        EXPECT_EQ(catalogue.GetPieceCount(c.kind, 0), c.pieces) << GetFacePartName(c.kind);
    // 16 clothing pieces in all, three or four to a torso.
    std::set<int32_t> clothing;
    for (int t = 0; t < catalogue.GetPieceCount(TORSO, 0); ++t) {
        const int32_t torso = catalogue.GetPieceNumber(TORSO, t, 0);
        const int n = catalogue.GetPieceCount(CLOTHING, torso);
        EXPECT_TRUE(n == 3 || n == 4) << torso;
        for (int i = 0; i < n; ++i)
            clothing.insert(catalogue.GetPieceNumber(CLOTHING, i, torso));
    }
    EXPECT_EQ(clothing.size(), 16u);

    auto checkPiece = [&](int kind, int32_t piece) {
        m_poFace->Reset();
        m_poFace->SetPiece(kind, piece);
        for (int j = 0; j < FaceMakerFace::GetLayerCount(kind); ++j) {
            const FacialFeature* l = Layer(kind, j);
            ASSERT_NE(l->GetSprite(), nullptr) << piece << " layer " << j;
            const TSprite* s = l->GetSprite();
            for (int cel = 0; cel < s->GetNumCels(l->GetLoop()); ++cel) {
                const int x = s->GetXOffset(l->GetLoop(), cel), y = s->GetYOffset(l->GetLoop(), cel);
                EXPECT_TRUE(x >= 0 && y >= 0 && x + s->GetWidth(l->GetLoop(), cel) <= FACE_BOX_WIDTH &&
                            y + s->GetHeight(l->GetLoop(), cel) <= FACE_BOX_HEIGHT)
                    << "picture " << l->GetView() << " cel " << cel;
            }
        }
        // The toned kinds carry the four tones and their layer behind.
        const int cels = Layer(kind)->GetSprite()->GetNumCels(0);
        EXPECT_EQ(cels, kind == TORSO || kind == HEAD ? 5 : kind == HAIR ? 2 : cels) << piece;
        EXPECT_GT(cels, 0) << piece;
    };
    for (const Count& c : counts)
        for (int i = 0; i < catalogue.GetPieceCount(c.kind, 0); ++i)
            checkPiece(c.kind, catalogue.GetPieceNumber(c.kind, i, 0));
    for (int32_t piece : clothing)
        checkPiece(CLOTHING, piece);
}
