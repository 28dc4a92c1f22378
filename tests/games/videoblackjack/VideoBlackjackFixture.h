// The casino session fixture at the video blackjack machine: the machine
// entered from the games menu or the floor by clicks, the next round's cards
// stacked, and the machine's buttons, touch buttons, keys and credit dialog
// used as a player does.
#pragma once
#include "app/CasinoGames.h"
#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoShell.h"
#include "casino/CreditDialog.h"
#include "casino/OutOfMoneyDialog.h"
#include "games/videoblackjack/VideoBlackjackDisplay.h"
#include "games/videoblackjack/VideoBlackjackRoom.h"
#include "games/videoblackjack/VideoBlackjackRoomInterface.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "zellib/zelEditBox.h"
#include "zellib/zelMenu.h"

#include <string>
#include <vector>

namespace vbtest {

class VideoBlackjackFixture : public casinotest::CasinoSessionFixture<> {
protected:
    VideoBlackjackFixture() {
        m_iPassLimit = 3000;
        m_iBoxAnswer = ZID_YES;
    }
    CasinoShell* MakeCasino(const char* name = "Vic") {
        return StartCasino(new CasinoShell(MakeCasinoGame), name);
    }
    VideoBlackjackRoom* Machine() {
        return dynamic_cast<VideoBlackjackRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr);
    }
    zelPlane* Main() { return m_poShell->GetMainPlane(); }
    VideoBlackjackDisplay* Screen() { return g_poVideoBlackjackDisplay; }
    VideoBlackjackState* State() { return g_poVideoBlackjackState; }
    zelButton* Touch(int id) { return Screen()->TouchButton(id); }
    zelButton* Button(int id) { return Screen()->MachineButton(id); }

    void ClickMenuItem(int32_t menuId, int32_t itemId) {
        Room* room = m_poShell->GetCurrentRoom();
        ASSERT_NE(room, nullptr);
        zelMenu* menu = room->FindMenu(menuId);
        ASSERT_TRUE(PassUntil([&] {
            menu = room->FindMenu(menuId);
            return menu && menu->IsOpen() && menu->FindItem(itemId) && menu->FindItem(itemId)->IsVisible();
        })) << "menu "
            << menuId << " item " << itemId;
        Click(menu->FindItem(itemId));
    }
    void OpenMenuBar(int32_t menuId) {
        Room* room = m_poShell->GetCurrentRoom();
        ASSERT_NE(room, nullptr);
        ASSERT_NE(room->FindMenuButton(menuId), nullptr) << menuId;
        Click(room->FindMenuButton(menuId));
    }
    // From the games menu: Video Blackjack, the machine, the coin.
    VideoBlackjackRoom* EnterFromGamesMenu(int32_t machineMenu, int32_t coinCommand) {
        OpenMenuBar(MENU_TABLE_CASINO);
        ClickMenuItem(MENU_TABLE_CASINO, VB_MENU_TITLE);
        ClickMenuItem(VB_MENU_TITLE, machineMenu);
        ClickMenuItem(machineMenu, coinCommand);
        EXPECT_TRUE(PassUntil([this] { return Machine() && State() && Screen(); }));
        return Machine();
    }
    // From the floor: a click on the hotspot of area `area` whose index is `index`.
    VideoBlackjackRoom* EnterFromTheFloor(int area, int index) {
        m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
        EXPECT_TRUE(PassUntil([this] {
            zelButton* region = g_poCasinoNavigationRoom ? Main()->FindButton(1) : nullptr;
            return region && !region->IsHidden();
        }));
        g_poCasinoNavigationRoom->SetArea(area);
        Pass();
        int x = 0, y = 0;
        EXPECT_TRUE(PointOnPicture(Main()->FindButton(FLOOR_FIRST_HOTSPOT + index), &x, &y)) << area << index;
        Click(x, y);
        EXPECT_TRUE(PassUntil([this] { return Machine() && State() && Screen(); }));
        return Machine();
    }
    // No round script runs: the machine waits for the player.
    bool Ready() {
        return PassUntil([this] { return Machine() && Screen() && !Screen()->IsScriptRunning(); });
    }
    // The money slot, the credit dialog, the number typed and OK.
    void BuyCredits(const char* count) {
        Click(Button(VBM_ADD_CREDITS));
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
        ASSERT_TRUE(Ready());
    }
    // Presses a touch button that must be live.
    void TouchOn(int id) {
        ASSERT_TRUE(Screen()->IsTouchButtonEnabled(id)) << "touch button " << id;
        Click(Touch(id));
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

// "Ah Td 7c" as cards.
inline std::vector<CardValue> Cards(const std::string& text) {
    std::vector<CardValue> cards;
    static const std::string kRanks = "23456789TJQKA";
    for (size_t i = 0; i + 1 < text.size(); i += 3) {
        const int rank = int(kRanks.find(text[i])) + 2;
        const char s = text[i + 1];
        const int suit = s == 'c'   ? SUIT_CLUBS
                         : s == 'd' ? SUIT_DIAMONDS
                         : s == 'h' ? SUIT_HEARTS
                                    : SUIT_SPADES;
        cards.push_back(MakeCard(rank, suit));
    }
    return cards;
}

// A card as the rounds file writes it: "Ah", "Td".
inline std::string CardText(CardValue c) {
    static const char kRanks[] = "??23456789TJQKA";
    static const char kSuits[] = "?cdhs";
    const int rank = GetRank(c), suit = GetSuit(c);
    std::string s;
    s += rank >= 2 && rank <= 14 ? kRanks[rank] : '?';
    s += suit >= 1 && suit <= 4 ? kSuits[suit] : '?';
    return s;
}

} // namespace vbtest
