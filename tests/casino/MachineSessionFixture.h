// The casino session fixture at a machine: credits bought through the
// machine's money slot and the credit dialog, the bankroll in memory and on
// disc, and the way out by the Casino menu. The machines' fixtures derive
// from it.
#pragma once
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "casino/CreditDialog.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "zellib/zelEditBox.h"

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
    // Back to the floor through the Casino menu's Leave item.
    void LeaveByMenu() {
        OpenMenuBar(MENU_TABLE_CASINO);
        ClickMenuItem(MENU_TABLE_CASINO, CMD_LEAVE_TABLE);
        ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    }
};

} // namespace casinotest
