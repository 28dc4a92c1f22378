// Laying out and drawing a wrapped paragraph of 400 characters, once in a
// sprite font and once in a scalable font whose glyph cache is already warm.
// The "tick" counter is one frame's layout and drawing as a fraction of the
// 16.7 ms one tick allows.
#include "zellib/platform/Debug.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include "tests/engine/TestShell.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

std::string Paragraph() {
    const std::string words =
        "The dealer turns the last card and the table waits while the chips are counted "
        "twice before the winners are paid and a new hand begins. ";
    std::string text;
    while (text.size() < 400)
        text += words;
    text.resize(400);
    return text;
}

void Run(benchmark::State& state, int32_t font, int32_t pointSize) {
    SetDebugEcho(false);
    AddPrfFolder(ZEL_DATA_DIR);
    AddResourcePackageName("Dovra Casino 6.prf");
    VApplication* app = new VApplication;
    ManualTimer* timer = new ManualTimer(1000);
    app->m_poTimer = timer;
    app->Init();
    zeltest::TestShell* shell = new zeltest::TestShell;
    shell->Init();
    const std::string text = Paragraph();
    {
        // A first text of the same font, size and colour warms the glyph cache.
        zelText warm;
        warm.SetFont(font, pointSize, zelFont::DEFAULT_COLOR);
        zelText* t =
            shell->GetMainPlane()->AddText(nullptr, -1, text.c_str(), font, 300, 400, 20, 20, 1, 5, -1);
        t->SetFont(font, pointSize, zelFont::DEFAULT_COLOR);
        if (!t->GetFont().GetGlyphSprite()) state.SkipWithError("the data set's fonts were not found");
        const Rect clip(0, 0, 640, 480);
        double seconds = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            t->Draw(clip);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.counters["lines"] = t->CountLines();
        state.counters["tick"] =
            state.iterations() ? seconds / double(state.iterations()) / (1.0 / 60.0) : 0.0;
    }
    delete shell;
    app->m_poTimer = nullptr;
    delete timer;
    delete app;
    FreePrfFolders();
    ClearPrfNames();
}

void BM_SpriteFontParagraph(benchmark::State& state) {
    Run(state, 31, -1);
}
BENCHMARK(BM_SpriteFontParagraph)->Unit(benchmark::kMicrosecond);

void BM_ScalableFontParagraph(benchmark::State& state) {
    Run(state, 140, 12);
}
BENCHMARK(BM_ScalableFontParagraph)->Unit(benchmark::kMicrosecond);

} // namespace
