/*
 * Puts the engine on the data set's archive for each test and gives tests ways to draw and to
 * measure what was drawn. SetUp registers the archive, starts the engine and opens a white room;
 * TearDown undoes this in reverse. Tests then add texts or fonts, call Repaint, and read pixels
 * back with InkBounds or CountPixels, which rely on the white background.
 */
#include "tests/engine/TextEngineTest.h"

#include "tests/engine/TextTestSupport.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/zelButton.h"
#include "zellib/zelFont.h"
#include "zellib/zelRoom.h"
#include "zellib/zelText.h"

#include <algorithm>

namespace zeltest {

void TextEngineTest::SetUp() {
    AddPrfFolder(DataDir().c_str());
    AddResourcePackageName("Dovra Casino 6.prf");
    zelButton::SetHotkeyPause(0);
    EngineTest::SetUp();
    // The factory must be in place before StartRoom, because the shell makes a room at a room
    // change only when it has one.
    shell->roomFactory = [](int32_t) { return new zelRoom; };
    StartRoom(1);
    MainPlane()->SetBackgroundColor(0xFFFFFF);
    Repaint();
}

void TextEngineTest::TearDown() {
    EngineTest::TearDown();
    FreePrfFolders();
    ClearPrfNames();
    // The pause is static and outlives the test, so it is set back here.
    zelButton::SetHotkeyPause(100);
}

void TextEngineTest::AddFixedFont(int32_t font, int32_t glyphWidth, int32_t lineHeight, int32_t spacing) {
    const int32_t glyphs = 0x89, step = glyphWidth + 1;
    const int32_t sheet = 2600 + (font - 200);
    // Each glyph gets a column of its own plus one transparent column. With glyphWidth 8 the step
    // is 9, so 'A' (65) fills x 585 to 592 and 593 stays clear.
    AddSprite(sheet, {{Image::From(glyphs * step, lineHeight, [&](int x, int) {
                  const int g = x / step;
                  if (x % step == glyphWidth || g <= ' ') return MakeColor(0, 0, 0, 0);
                  return MakeColor(0, 0, 0, 255);
              })}});
    std::vector<uint8_t> b;
    Put16(b, sheet);
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, spacing);
    Put16(b, lineHeight);
    Put16(b, glyphs);
    for (int g = 0; g < glyphs; ++g) {
        // Bounds are inclusive, so left 1 and right 0 make a control code zero pixels wide. The
        // space keeps a full-width cell and is blank only on the sheet.
        const bool empty = g < 32;
        Put16(b, 0);
        Put16(b, empty ? 1 : g * step);
        Put16(b, lineHeight - 1);
        Put16(b, empty ? 0 : g * step + glyphWidth - 1);
    }
    ResourceManager* rm = app->m_poResourceManager;
    Resource* r = new Resource(kResFONT, font, b.data(), uint32_t(b.size()), rm);
    rm->AddResource(r);
    rm->Release(r);
}

zelText* TextEngineTest::AddText(const char* text, int32_t font, int32_t width, int32_t height,
                                 uint32_t justification, int32_t x, int32_t y) {
    return MainPlane()->AddText(nullptr, -1, text, font, width, height, x, y, 10, justification, -1);
}

void TextEngineTest::Repaint() {
    Window()->AddDirtyRect(Rect(0, 0, 640, 480));
    Flush();
}

Rect TextEngineTest::InkBounds(const Rect& rect) const {
    // Starts inside out so that the first ink pixel sets all four sides; with no ink it stays
    // inverted and an empty Rect is returned.
    Rect ink(rect.right, rect.bottom, rect.left, rect.top);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (Pixel(x, y) != 0xFFFFFF) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
    return ink.IsEmpty() ? Rect() : ink;
}

int32_t TextEngineTest::CountPixels(const Rect& rect, uint32_t colour) const {
    int32_t n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (Pixel(x, y) == colour) ++n;
    return n;
}

void TextEngineTest::SendKey(uint8_t key) {
    zelEvent e;
    e.m_iType = EVENT_KEY;
    e.m_ucKey = key;
    zelPlane* p = shell->GetEventTarget(0, 0, Window());
    e.m_pPlane = p;
    shell->HandleEvent(&e);
}

} // namespace zeltest
