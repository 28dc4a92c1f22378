// A small room built from pictures of the data set: the casino table as
// background, a plane with an actor (a card) walking across it, and a chip
// prop flipping through its cels. Rendered tick by tick through the dirty
// rectangles, it must look exactly like a full repaint of the same scene.
// With ZEL_SAVE_FRAMES set the frames are written as PNG even when it does.
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelActor.h"
#include "zellib/zelCycle.h"
#include "zellib/zelMotion.h"

#include <cstdlib>
#include <cstring>

using namespace zeltest;

namespace {

constexpr int32_t kTable = 9901, kChips = 9902, kCard = 9903;

class TestRoom : public zelRoom {
public:
    void Init() override {
        SetPicture(kTable);
        zelRoom::Init();
        plane = new zelPlane(false, g_poShell->GetMainPlane(), 260, 200);
        plane->MoveTo(360, 30);
        plane->SetBackgroundColor(MakeColor(20, 60, 30));
        plane->Open();
        chip = new zelProp;
        chip->InitView(kChips, 120, 380, 5, 1);
        chip->SetLoop(1);
        chip->Show();
        chip->SetCycle(new zelCycleForward);
        card = new zelActor;
        card->SetPlane(plane);
        card->InitView(kCard, 20, 20, 5, 2);
        card->Show();
        card->SetMotion(new zelMotionTo(nullptr, 150, 70));
    }
    zelPlane* plane = nullptr;
    zelProp* chip = nullptr;
    zelActor* card = nullptr;
};

class TestRoomTest : public EngineTest {
protected:
    TestRoomTest() { m_bUseDataSet = true; }
    void SetUp() override {
        EngineTest::SetUp();
        shell->roomFactory = [](int32_t) { return new TestRoom; };
        StartRoom(10);
        room = static_cast<TestRoom*>(g_poRoom);
    }
    // Number of pixels where two frames differ.
    static int Differences(const FrameBuffer* a, const FrameBuffer* b) {
        int n = 0;
        for (int y = 0; y < a->GetHeight(); ++y)
            for (int x = 0; x < a->GetWidth(); ++x)
                n += (a->GetPixelRow(y)[x] & 0xFFFFFF) != (b->GetPixelRow(y)[x] & 0xFFFFFF);
        return n;
    }
    void Save(const FrameBuffer* frame, const std::string& name) {
        const std::string path =
            (std::filesystem::current_path() / ("engine-test-room-" + name + ".png")).string();
        if (WriteFramePng(frame, path)) ADD_FAILURE() << "wrote " << path << " to look at";
    }
    // The sprite's colour (red in the low byte) of a view's current cel at a
    // point of the window, or 0 with a transparent pixel.
    static uint32_t SpriteColour(zelView* v, int wx, int wy, int* alpha) {
        uint32_t c = 0;
        int kind = 0;
        const int x = wx - v->GetPlane()->GetX() - v->GetX(), y = wy - v->GetPlane()->GetY() - v->GetY();
        v->GetSprite()->GetPixel(v->GetLoop(), v->GetCel(), x, y, &c, &kind);
        *alpha = int(c >> 24);
        return c & 0xFFFFFF;
    }
    TestRoom* room = nullptr;
};

TEST_F(TestRoomTest, RendersLikeAFullRepaint) {
    ASSERT_NE(room->chip->GetSprite(), nullptr) << "the data set holds no TEX " << kChips;
    ASSERT_NE(room->card->GetSprite(), nullptr) << "the data set holds no TEX " << kCard;
    ASSERT_NE(MainPlane()->GetPicture()->GetSprite(), nullptr) << "the data set holds no TEX " << kTable;
    ASSERT_EQ(room->chip->GetLastCel(), 3);

    std::vector<int> chipCels;
    for (int t = 0; t < 40; ++t) {
        Pass(1);
        if (t % 4 == 3) chipCels.push_back(room->chip->GetCel());
    }
    EXPECT_EQ(chipCels, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2}));
    EXPECT_EQ(room->card->GetMotion(), nullptr);
    EXPECT_EQ(room->card->GetViewX(), 150);
    EXPECT_EQ(room->card->GetViewY(), 70);

    FrameBuffer* fb = Window()->GetFrameBuffer();
    const int w = fb->GetWidth(), h = fb->GetHeight();
    FrameBuffer incremental(w, h, 4, false);
    for (int y = 0; y < h; ++y)
        memcpy(incremental.GetPixelRow(y), fb->GetPixelRow(y), size_t(w) * 4);
    // What the screen got is what was drawn.
    const int onScreen = Differences(&incremental, Window()->GetScreen());
    EXPECT_EQ(onScreen, 0);

    // Paint the whole scene again from nothing.
    fb->FillRect(0, 0, w - 1, h - 1, MakeColor(255, 0, 255), BLEND_ALPHA);
    DrawAllPlanes(Window(), Rect(0, 0, w, h));
    const int differ = Differences(&incremental, fb);
    EXPECT_EQ(differ, 0);

    // Spot checks against the pictures themselves: an opaque pixel of the chip,
    // of the card, of the table, and the plane's colour beside the card.
    int alpha = 0;
    const int cx = 360 + room->card->GetX() + room->card->GetWidth() / 2;
    const int cy = 30 + room->card->GetY() + room->card->GetHeight() / 2;
    const uint32_t card = SpriteColour(room->card, cx, cy, &alpha);
    EXPECT_EQ(alpha, 255);
    EXPECT_EQ(Pixel(cx, cy), card);
    const uint32_t chip = SpriteColour(room->chip, 120, 380, &alpha);
    if (alpha == 255) {
        EXPECT_EQ(Pixel(120, 380), chip);
    }
    const uint32_t table = SpriteColour(MainPlane()->GetPicture(), 20, 300, &alpha);
    EXPECT_EQ(alpha, 255);
    EXPECT_EQ(Pixel(20, 300), table);
    EXPECT_EQ(Pixel(360 + 255, 30 + 5), MakeColor(20, 60, 30, 0));

    if (onScreen || differ || HasFailure() || getenv("ZEL_SAVE_FRAMES")) {
        Save(&incremental, "incremental");
        Save(fb, "repainted");
    }
}

} // namespace
