/*
 * Runs a real room with a picture, changes a label between two passes and compares the screen
 * pixels under it.
 */
#include "tests/engine/EngineTestSupport.h"

#include "zellib/platform/MemoryWindow.h"
#include "zellib/zelPlane.h"
#include "zellib/zelRoom.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zeltest;

namespace {
class PlainRoom : public zelRoom {
public:
    void Init() override {
        // The picture is chosen before the base Init runs.
        SetPicture(9901);
        zelRoom::Init();
    }
};

class TextRedrawTest : public EngineTest {
protected:
    // Set in the constructor because that runs before SetUp.
    TextRedrawTest() { m_bUseDataSet = true; }
};

// Copies a rectangle whose right and bottom edges are excluded, and masks the top byte so only
// colour is compared.
std::vector<uint32_t> Area(const FrameBuffer* f, int x0, int y0, int x1, int y1) {
    std::vector<uint32_t> px;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            px.push_back(f->GetPixelRow(y)[x] & 0xFFFFFF);
    return px;
}
} // namespace

// A label changed while its room runs must reach the screen.
TEST_F(TextRedrawTest, ChangedTextReachesTheScreen) {
    shell->roomFactory = [](int32_t) { return new PlainRoom; };
    StartRoom(10);
    zelText* label = MainPlane()->AddText(nullptr, 100, "Chips: 0", 5, 400, 24, 120, 40, 20,
                                          JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
    ASSERT_NE(label, nullptr);
    Pass();
    // Exactly the label's box: 120+400 by 40+24.
    const auto before = Area(Window()->GetScreen(), 120, 40, 520, 64);
    label->SetText("Chips: 7");
    Pass();
    EXPECT_NE(Area(Window()->GetScreen(), 120, 40, 520, 64), before);
}
