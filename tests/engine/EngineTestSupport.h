// The headless engine for tests: an application with a hand-driven tick
// source, a shell whose rooms come from a factory, the main plane's memory
// window, and pictures made with the sprite builder and handed to the
// resource manager.
#pragma once
#include "tests/engine/TestShell.h"
#include "zellib/platform/MemoryWindow.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelRoom.h"
#include "zellib/zelShell.h"

#include <gtest/gtest.h>

class FrameBuffer;

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zeltest {

// One RGBA image (rows top to bottom) and where its cel's offsets put it.
struct Image {
    int width = 0, height = 0, xOffset = 0, yOffset = 0;
    std::vector<uint8_t> rgba;

    static Image Solid(int w, int h, uint32_t colour);
    // colour(x, y) answers MakeColor(r, g, b, a).
    static Image From(int w, int h, const std::function<uint32_t(int x, int y)>& colour);
};
// Writes a frame buffer as an RGB PNG; false when it cannot.
bool WriteFramePng(const FrameBuffer* frame, const std::string& path);

// "TEX " bytes with one loop per list of images.
std::vector<uint8_t> BuildTex(const std::vector<std::vector<Image>>& loops);

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new shell in place of the old one (after settings were changed).
    void RemakeShell();
    // Opens a settings file holding these lines under [Settings].
    void UseSettings(const std::string& lines);

    // Advances the clock by ticks and runs one pass of the main loop.
    void Pass(int32_t ticks = 1);
    // Starts the first room (from the factory) at the next update step and runs it.
    void StartRoom(int32_t number);
    // Adds a picture to the resource manager under number; it stays locked.
    void AddSprite(int32_t number, const std::vector<std::vector<Image>>& loops);
    MemoryWindow* Window() const;
    zelPlane* MainPlane() const { return shell->GetMainPlane(); }
    // The frame buffer's pixel as MakeColor(r, g, b).
    uint32_t Pixel(int x, int y) const;
    // Flushes the window's dirty rectangles now.
    void Flush();
    // Delivers an event the way the input functions do: position relative to
    // the plane under the pointer.
    void Send(int32_t type, int32_t x, int32_t y, uint32_t modifiers = MOD_LEFT_BUTTON);

    // Set by a fixture's constructor: the built data set's archive is searched.
    bool m_bUseDataSet = false;
    std::string m_sSettingsPath;
    VApplication* app = nullptr;
    ManualTimer* timer = nullptr;
    TestShell* shell = nullptr;
};

} // namespace zeltest
