/*
 * Runs the engine without a screen, one fresh application, clock and shell for each test. SetUp()
 * builds them in the order they depend on each other, and TearDown() takes them down and resets
 * the state that outlives a test: hooks, archive folders and names, and debug echo. In between, a
 * test moves time with Pass(), delivers input with Send() and reads the result from the memory
 * window with Pixel(). Pictures go from Image through BuildTex() to the resource manager.
 */
#include "tests/engine/EngineTestSupport.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/PngFile.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TEX.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelFeature.h"
#include "zellib/zelHooks.h"

#include "tests/support/TestSupport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zeltest {

Image Image::Solid(int w, int h, uint32_t colour) {
    return From(w, h, [colour](int, int) { return colour; });
}

Image Image::From(int w, int h, const std::function<uint32_t(int, int)>& colour) {
    Image im;
    im.width = w;
    im.height = h;
    // Four bytes a pixel without padding, red first, taken from the lowest byte of the colour. In
    // an image 20 wide, pixel (1, 2) starts at byte (2 * 20 + 1) * 4 = 164.
    im.rgba.resize(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = colour(x, y);
            uint8_t* p = &im.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = uint8_t(c);
            p[1] = uint8_t(c >> 8);
            p[2] = uint8_t(c >> 16);
            p[3] = uint8_t(c >> 24);
        }
    return im;
}

bool WriteFramePng(const FrameBuffer* frame, const std::string& path) {
    if (!frame) return false;
    const int w = frame->GetWidth(), h = frame->GetHeight();
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = frame->GetPixelRow(y);
        uint8_t* dst = &rgb[size_t(y) * size_t(w) * 3];
        for (int x = 0; x < w; ++x)
            PixelToRGB(dst + 3 * x, src[x]);
    }
    return WritePng(path, rgb.data(), w, h, 3);
}

std::vector<uint8_t> BuildTex(const std::vector<std::vector<Image>>& loops) {
    TEX tex;
    std::vector<int> counts;
    for (const auto& loop : loops) {
        for (const Image& im : loop) {
            // AddImage() gets a copy to work on, so the caller's image stays as it was.
            std::vector<uint8_t> px = im.rgba;
            tex.AddImage(px.data(), im.width, im.height, 4, false, true);
        }
        counts.push_back(int(loop.size()));
    }
    // One palette for all loops: build them as one loop, then split.
    tex.FinishLoop(4);
    // Loops of 2 and 3 images have gone in as five cels, and counts {2, 3} part them again.
    // Offsets can be set only afterwards, as they are addressed by loop and cel.
    tex.SplitLastLoop(counts);
    for (size_t l = 0; l < loops.size(); ++l)
        for (size_t c = 0; c < loops[l].size(); ++c)
            tex.SetCelOffsets(int(l), int(c), loops[l][c].xOffset, loops[l][c].yOffset);
    return tex.Write();
}

void EngineTest::SetUp() {
    SetDebugEcho(false);
    app = new VApplication;
    timer = new ManualTimer(1000);
    app->m_poTimer = timer;
    if (m_bUseDataSet) {
        AddPrfFolder(DataDir().string().c_str());
        AddResourcePackageName("Dovra Casino 6.prf");
    }
    app->Init();
    shell = new TestShell(640, 480);
    shell->Init();
}

void EngineTest::TearDown() {
    delete shell;
    shell = nullptr;
    // The timer is deleted here, so the application must let go of it first.
    app->m_poTimer = nullptr;
    delete timer;
    delete app;
    app = nullptr;
    if (!m_sSettingsPath.empty()) std::filesystem::remove(m_sSettingsPath);
    if (m_bUseDataSet) {
        FreePrfFolders();
        ClearPrfNames();
    }
    GetEngineHooks() = zelEngineHooks();
    SetDebugEcho(true);
}

void EngineTest::RemakeShell() {
    delete shell;
    shell = new TestShell(640, 480);
    shell->Init();
}

void EngineTest::UseSettings(const std::string& lines) {
    // The process id keeps test programs running side by side from sharing a file.
    m_sSettingsPath = (std::filesystem::temp_directory_path() /
                       ("zel_engine_settings_" + std::to_string(::getpid()) + ".ini"))
                          .string();
    {
        // The inner block closes the file, so its text is on disk before OpenSettings() reads it.
        std::ofstream f(m_sSettingsPath, std::ios::trunc);
        f << "[Settings]\n" << lines << "\n";
    }
    app->OpenSettings(m_sSettingsPath.c_str());
}

void EngineTest::Pass(int32_t ticks) {
    timer->Advance(ticks);
    shell->Doit();
}

void EngineTest::StartRoom(int32_t number) {
    shell->SetNewRoom(number);
    // SetNewRoom() only asks for the room; this pass starts it.
    Pass(1);
}

void EngineTest::AddSprite(int32_t number, const std::vector<std::vector<Image>>& loops) {
    std::vector<uint8_t> bytes = BuildTex(loops);
    ResourceManager* rm = app->m_poResourceManager;
    rm->AddResource(new TSprite(kResTEX, number, bytes.data(), uint32_t(bytes.size()), rm));
}

MemoryWindow* EngineTest::Window() const {
    return static_cast<MemoryWindow*>(MainPlane()->GetWindow());
}

uint32_t EngineTest::Pixel(int x, int y) const {
    FrameBuffer* fb = Window()->GetFrameBuffer();
    return PixelToColor(fb->GetPixelRow(y)[x]) & 0x00FFFFFF;
}

void EngineTest::Flush() {
    Window()->FlushDirtyRects();
}

void EngineTest::Send(int32_t type, int32_t x, int32_t y, uint32_t modifiers) {
    zelEvent e;
    e.m_iType = type;
    e.m_uModifiers = modifiers;
    zelPlane* p = shell->GetEventTarget(x, y, Window());
    e.m_pPlane = p;
    // For a plane at (100, 50), window position (130, 58) becomes (30, 8). With no plane there the
    // window position is kept.
    e.m_iX = p ? x - p->GetX() : x;
    e.m_iY = p ? y - p->GetY() : y;
    shell->HandleEvent(&e);
}

} // namespace zeltest
