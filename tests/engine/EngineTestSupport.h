// The headless engine for tests: an application with a hand-driven tick
// source, a shell whose rooms come from a factory, the main plane's memory
// window, and pictures made with the sprite builder and handed to the
// resource manager.
#pragma once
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

class TestShell : public zelShell {
public:
    TestShell(int32_t width = 640, int32_t height = 480) : zelShell(width, height) {}

    const char* GetString(int32_t n) override { return Lookup(strings, n); }
    const char* GetKeyName(int32_t k) override { return Lookup(keyNames, k); }
    const char* GetTitle() override { return "%s - %s"; }
    const char* GetQuitText() override { return "Quit %s?"; }
    const char* GetQuitCaption() override { return "Quit"; }
    bool AreSoundEffectsOn() override { return soundEffectsOn; }
    int32_t GetMenuItemPicture(int32_t i) override { return Pick(menuItemPictures, i); }
    int32_t GetDropListItemPicture(int32_t i) override { return Pick(dropListPictures, i); }
    int32_t GetMenuTextFont() override { return menuFonts[0]; }
    int32_t GetMenuHiliteFont() override { return menuFonts[1]; }
    int32_t GetMenuDisabledFont() override { return menuFonts[2]; }
    int32_t GetSubMenuArrowPicture() override { return arrowPicture; }
    int32_t GetCheckMarkPicture() override { return checkPicture; }
    uint32_t GetEtchDarkColor() override { return 0; }
    uint32_t GetEtchLightColor() override { return 0xFFFFFFFF; }
    void OnDialogOpened() override { ++dialogOpened; }
    void OnDialogClosed() override { ++dialogClosed; }

    // The product's room change: the base, then the new room from the factory.
    void DisposeRoom(int32_t next) override {
        zelShell::DisposeRoom(next);
        if (next != -1 && roomFactory) {
            if (zelRoom* room = roomFactory(next)) room->Init();
        }
    }

    std::function<zelRoom*(int32_t)> roomFactory;
    bool soundEffectsOn = false;
    int dialogOpened = 0;
    int dialogClosed = 0;
    // What the menus ask for: texts, key names, item pictures (0 ends a
    // list), the menu fonts (text, highlight, disabled), arrow and check mark.
    std::map<int32_t, std::string> strings;
    std::map<int32_t, std::string> keyNames;
    std::vector<int32_t> menuItemPictures;
    std::vector<int32_t> dropListPictures;
    int32_t menuFonts[3] = {31, 31, 31};
    int32_t arrowPicture = 0;
    int32_t checkPicture = 0;

private:
    static const char* Lookup(const std::map<int32_t, std::string>& m, int32_t k) {
        auto it = m.find(k);
        return it == m.end() ? "" : it->second.c_str();
    }
    static int32_t Pick(const std::vector<int32_t>& v, int32_t i) {
        return i >= 0 && i < int32_t(v.size()) ? v[size_t(i)] : 0;
    }
};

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
