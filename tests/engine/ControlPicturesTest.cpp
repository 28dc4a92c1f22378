// The data set's pictures of the menus and controls have the cels and sizes
// the controls and the shell's dialogs build on.
#include "tests/engine/TextTestSupport.h"

#include "zellib/platform/TSprite.h"

#include <gtest/gtest.h>

using namespace zeltest;

namespace {

struct Picture {
    int32_t number;
    int cels;
    int width, height; // of cel 0
};

TEST(ControlPictures, CelsAndSizes) {
    DataSetApp data;
    const Picture pictures[] = {
        {3200000, 4, 30, 28},   {3200001, 4, 46, 28},   {3200002, 4, 57, 28},   {3200004, 4, 39, 28},
        {3200005, 7, 160, 20},  {3200006, 7, 200, 20},  {3200007, 7, 250, 20},  {3200008, 7, 310, 20},
        {3200009, 3, 8, 20},    {3200010, 3, 10, 20},   {3200203, 4, 16, 16},   {3200204, 4, 16, 16},
        {3200205, 4, 16, 16},   {3200206, 4, 16, 16},   {3200207, 1, 16, 18},   {3200208, 1, 18, 16},
        {3200209, 4, 160, 22},  {3200210, 1, 60, 22},   {3200211, 1, 214, 40},  {3200212, 1, 14, 18},
        {3200216, 1, 232, 128}, {3200217, 1, 200, 16},  {3200218, 1, 160, 132}, {3200219, 2, 110, 24},
        {3200220, 2, 110, 24},  {3200225, 4, 16, 11},   {3200226, 4, 16, 11},   {3200227, 1, 218, 46},
        {3200233, 1, 268, 46},  {3200235, 1, 232, 226}, {3200236, 1, 307, 128}, {3200238, 1, 275, 16},
    };
    for (const Picture& p : pictures) {
        Resource* r = data.Manager()->Get(kResTEX, p.number);
        TSprite* s = dynamic_cast<TSprite*>(r);
        ASSERT_NE(s, nullptr) << p.number;
        ASSERT_EQ(s->GetNumLoops(), 1) << p.number;
        EXPECT_EQ(s->GetNumCels(0), p.cels) << p.number;
        EXPECT_EQ(s->GetWidth(0, 0), p.width) << p.number;
        EXPECT_EQ(s->GetHeight(0, 0), p.height) << p.number;
        data.Manager()->Release(r);
    }
    // Menu item pictures: every cel as wide as the menu; caps 6 high, the separator 8.
    for (int32_t n = 3200005; n <= 3200008; ++n) {
        Resource* r = data.Manager()->Get(kResTEX, n);
        TSprite* s = static_cast<TSprite*>(r);
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(s->GetWidth(0, c), s->GetWidth(0, 0)) << n << " cel " << c;
        EXPECT_EQ(s->GetHeight(0, 4), 6);
        EXPECT_EQ(s->GetHeight(0, 5), 6);
        EXPECT_EQ(s->GetHeight(0, 6), 8);
        data.Manager()->Release(r);
    }
    // The settings dialog's two tabs stand at its corner, side by side under the title band.
    for (int32_t n : {3200219, 3200220}) {
        Resource* r = data.Manager()->Get(kResTEX, n);
        TSprite* s = static_cast<TSprite*>(r);
        EXPECT_EQ(s->GetYOffset(0, 0), 32);
        EXPECT_EQ(s->GetXOffset(0, 0), n == 3200219 ? 8 : 120);
        data.Manager()->Release(r);
    }
}

} // namespace
