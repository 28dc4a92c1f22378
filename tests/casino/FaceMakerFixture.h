// The casino with its face archive, for the face maker driven through the
// window: the test table's fixture with "1000000.prf" among the archives and
// the face maker opened from the current room.
#pragma once
#include "shell/FMResourceManager.h"
#include "shell/FaceMakerDialog.h"
#include "shell/FaceMakerFace.h"
#include "shell/Room.h"
#include "shell/SaveFaceDialog.h"
#include "tests/casino/HighCardFixture.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/SafeWrite.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/sdl/Window.h"
#include "zellib/zelRadioButton.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tabletest {

class FaceMakerFixture : public HighCardFixture {
protected:
    void SetUp() override {
        AddResourcePackageName("1000000.prf");
        HighCardFixture::SetUp();
        SetFaceMakerPathSetting("");
        // The answers a test lines up go first, then the fixture's one answer.
        zelMessageBox::SetResponder([this](const char* text, const char* caption, unsigned) {
            m_aBoxes.push_back(std::string(caption) + ": " + text);
            if (m_aAnswers.empty()) return m_iBoxAnswer;
            const int answer = m_aAnswers.front();
            m_aAnswers.erase(m_aAnswers.begin());
            return answer;
        });
    }
    void TearDown() override {
        ClearSafeWriteFaults();
        HighCardFixture::TearDown();
    }

    FaceMakerDialog* OpenFaceMaker(const char* face = nullptr) {
        m_poShell->GetCurrentRoom()->OpenFaceMaker(face);
        Pass(2);
        return g_poFaceMakerDialog;
    }
    // The face maker on a catalogue of the test's, as the room opens it.
    FaceMakerDialog* OpenWith(const std::string& catalogue, const char* face = nullptr) {
        g_poFaceMakerDialog = new FaceMakerDialog(new FMResourceManager(catalogue), face);
        g_poFaceMakerDialog->Build();
        g_poFaceMakerDialog->Show();
        Pass(2);
        return g_poFaceMakerDialog;
    }
    FaceMakerDialog* Maker() const { return g_poFaceMakerDialog; }
    FaceMakerFace* Face() const { return Maker()->GetFace(); }
    SaveFaceDialog* SaveDialog() const { return g_poSaveFaceDialog; }
    void SaveFaceFile(const char* name, const FaceRecord& r) { ASSERT_TRUE(WriteFaceFile(name, r)); }
    // The visible number of page-number button i ("" when hidden).
    std::string PageLabel(int i) const {
        zelRadioButton* b = Maker()->GetPageButton(i);
        return b && b->IsVisible() ? b->GetText() : "";
    }
    zelRadioButton* Tab(int kind) const { return Maker()->GetTabGroup()->FindById(FM_TAB_FIRST + kind); }
    // A click on the piece of slot k (the side of a pair, for the eyes and brows).
    void ClickPiece(int slot, int side = -1) {
        const int x = FaceMakerSlotX(slot) + (side < 0 ? 70 : side == 0 ? 8 : 92);
        const int y = FaceMakerSlotY(slot) + 10;
        Click(Maker()->GetX() + x, Maker()->GetY() + y);
    }
    void ClickPatch(int slot) {
        Click(Maker()->GetX() + FaceMakerSlotX(slot) + 51, Maker()->GetY() + FaceMakerSlotY(slot) + 30);
    }
    std::filesystem::path FaceFile(const char* name) const { return GetFaceFolder() / name; }

    // Checks the screen where the face lies against its pieces' pictures: at a
    // pixel where the face's highest layer there is solid, the frame buffer
    // shows that layer's colour. Answers how many layers were seen.
    int CheckFacePixels(const FaceMakerFace* face, const zelPlane* plane) {
        FrameBuffer* fb = MainWindow() ? MainWindow()->GetFrameBuffer() : nullptr;
        if (!fb) {
            ADD_FAILURE() << "no frame buffer";
            return 0;
        }
        std::vector<const FacialFeature*> layers;
        for (int i = 0; i < FACE_FEATURE_PROPS; ++i)
            if (const FacialFeature* l = face->GetFeature(i); l && l->IsVisible() && l->GetSprite())
                layers.push_back(l);
        // The alpha of a layer's picture at a point of the plane.
        auto pixelOf = [](const FacialFeature* l, int x, int y, uint32_t* colour) {
            const Rect r = l->GetRect();
            if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return 0u;
            l->GetSprite()->GetPixel(l->GetLoop(), l->GetCel(), x - r.left, y - r.top, colour, nullptr);
            return *colour >> 24;
        };
        std::set<const FacialFeature*> seen;
        for (int y = face->GetY(); y < face->GetY() + FACE_BOX_HEIGHT; ++y)
            for (int x = face->GetX(); x < face->GetX() + FACE_BOX_WIDTH; ++x) {
                // The face's highest layer that has anything here decides the pixel when it is solid.
                const FacialFeature* top = nullptr;
                uint32_t colour = 0;
                for (const FacialFeature* l : layers) {
                    uint32_t c = 0;
                    if (pixelOf(l, x, y, &c) == 0) continue;
                    if (!top || l->GetPriority() > top->GetPriority()) {
                        top = l;
                        colour = c;
                    }
                }
                if (!top || (colour >> 24) != 255 || seen.count(top)) continue;
                const int sx = plane->GetX() + x, sy = plane->GetY() + y;
                const uint32_t shown = PixelToColor(fb->GetPixelRow(sy)[sx]) & 0xFFFFFF;
                EXPECT_EQ(shown, colour & 0xFFFFFF)
                    << "layer of picture " << top->GetView() << " at " << sx << "," << sy;
                seen.insert(top);
            }
        return int(seen.size());
    }

    std::vector<int> m_aAnswers;
};

} // namespace tabletest
