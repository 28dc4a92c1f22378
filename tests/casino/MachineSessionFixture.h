// The casino session fixture at a machine: credits bought through the
// machine's money slot and the credit dialog, the bankroll in memory and on
// disc, and the way out by the Casino menu. The machines' fixtures derive
// from it.
#pragma once
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "casino/CreditDialog.h"
#include "casino/TutorialDialog.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/sdl/Window.h"
#include "zellib/zelEditBox.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace casinotest {

class MachineSessionFixture : public CasinoSessionFixture<> {
protected:
    MachineSessionFixture() {
        m_iPassLimit = 3000;
        m_iBoxAnswer = ZID_YES;
    }
    CasinoShell* MakeCasino(const char* name = "Vic") {
        return StartCasino(new CasinoShell(MakeCasinoGame), name);
    }
    zelPlane* Main() { return m_poShell->GetMainPlane(); }

    // The money slot clicked, the number typed in the credit dialog and OK;
    // then the machine is waited for until `ready` holds.
    void BuyCreditsAt(zelButton* slot, const char* count, const std::function<bool()>& ready) {
        Click(slot);
        ASSERT_TRUE(PassUntil([] { return g_poCreditDialog && g_poCreditDialog->IsOpen(); }));
        zelEditBox* box = g_poCreditDialog->FindEditBox(0);
        ASSERT_NE(box, nullptr);
        Click(box);
        for (int i = 0; i < 8; ++i)
            m_oEvents.Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
        m_oEvents.Type(count);
        Pass(2);
        Click(g_poCreditDialog->FindButton(0));
        ASSERT_TRUE(PassUntil([] { return !g_poCreditDialog || !g_poCreditDialog->IsOpen(); }));
        ASSERT_TRUE(PassUntil(ready));
    }
    int64_t BankrollCents() { return GetPlayer(0)->GetBankroll().ToCents(); }
    int64_t CentsOnDisc() {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return probe.GetCasinoSettings().GetBankroll().ToCents();
    }
    // The largest step of a colour channel between neighbouring pixels of the
    // screen as drawn inside (x, y, w, h) of the main plane: a plain ground
    // steps a little, a letter or a frame's edge a lot. -1 without a screen.
    int LargestStep(int32_t x, int32_t y, int32_t w, int32_t h) {
        Window* window = MainWindow();
        FrameBuffer* fb = window ? window->GetFrameBuffer() : nullptr;
        if (!fb) return -1;
        const int px = Main()->GetX() + x, py = Main()->GetY() + y;
        int step = 0;
        auto channels = [&](uint32_t a, uint32_t b) {
            for (int shift = 0; shift < 24; shift += 8)
                step = std::max(step, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
        };
        for (int row = py; row < py + h; ++row)
            for (int col = px; col < px + w; ++col) {
                const uint32_t here = fb->GetPixelRow(row)[col];
                if (col + 1 < px + w) channels(here, fb->GetPixelRow(row)[col + 1]);
                if (row + 1 < py + h) channels(here, fb->GetPixelRow(row + 1)[col]);
            }
        return step;
    }
    // A plain ground's largest step: the cabinets' gradients and dotted grain
    // stay under it, letters and frames on them rise far above.
    static constexpr int kPlainStep = 100;
    // The step of the screen under the folded tutorial panel, drawn with the
    // panel put away (it stays away). -1 without the panel folded.
    int StepUnderFoldedTutorial() {
        TutorialDialog* tutorial = GetTutorialDialog();
        if (!tutorial || !tutorial->IsOpen() || tutorial->IsExpanded()) return -1;
        const int32_t x = tutorial->GetX(), y = tutorial->GetY();
        const int32_t w = tutorial->GetWidth(), h = tutorial->GetHeight();
        tutorial->CloseAll();
        Pass(2);
        return LargestStep(x, y, w, h);
    }
    // Back to the floor through the Casino menu's Leave item.
};

} // namespace casinotest
