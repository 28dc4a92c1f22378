// The casino session fixture at the video poker machine: the machine entered
// from the games menu by clicks, the deck stacked for the next deal, and the
// machine's buttons, cards and credit dialog used as a player does.
#pragma once
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "casino/CreditDialog.h"
#include "casino/OutOfMoneyDialog.h"
#include "games/videopoker/VideoPokerDisplay.h"
#include "games/videopoker/VideoPokerRoom.h"
#include "games/videopoker/VideoPokerRoomInterface.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "zellib/zelMenu.h"

#include <string>
#include <vector>

namespace vptest {

class VideoPokerFixture : public casinotest::CasinoSessionFixture<> {
protected:
    VideoPokerFixture() {
        m_iPassLimit = 3000;
        m_iBoxAnswer = ZID_YES;
    }
    CasinoShell* MakeCasino(const char* name = "Vic") {
        return StartCasino(new CasinoShell(MakeCasinoGame), name);
    }
    VideoPokerRoom* Machine() {
        return dynamic_cast<VideoPokerRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr);
    }
    zelPlane* Main() { return m_poShell->GetMainPlane(); }
    zelButton* Button(int command) { return Main()->FindButton(command); }
    VideoPokerDisplay* Screen() { return g_poVideoPokerDisplay; }
    VideoPokerState* State() { return g_poVideoPokerState; }

    // Opens a menu of the room's bar and clicks an item of the menu shown.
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
    // From the games menu: Video Poker, the variant, the coin.
    VideoPokerRoom* EnterFromGamesMenu(int32_t variantMenu, int32_t coinCommand) {
        OpenMenuBar(MENU_TABLE_CASINO);
        ClickMenuItem(MENU_TABLE_CASINO, VP_MENU_TITLE);
        ClickMenuItem(VP_MENU_TITLE, variantMenu);
        ClickMenuItem(variantMenu, coinCommand);
        EXPECT_TRUE(PassUntil([this] { return Machine() && State() && Screen(); }));
        return Machine();
    }
    // Waits for the machine to take the player's next command: no reveal.
    bool Ready() {
        return PassUntil([this] { return Machine() && !Machine()->IsRevealing(); });
    }
    // The bill slot, the credit dialog, the number typed and OK.
    void BuyCredits(const char* count) {
        Click(Button(VPC_BUY_CREDITS));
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
    // The next deal's cards, in the order they come off the deck (then the draw's).
    void Stack(const std::vector<CardValue>& cards) {
        ASSERT_NE(State(), nullptr);
        State()->SetDeckStacker([cards](LogicalDeck& deck) {
            int at = deck.GetTopCard();
            for (CardValue c : cards)
                deck.SetCard(at--, c);
        });
    }
    void Unstack() {
        if (State()) State()->SetDeckStacker(nullptr);
    }
    // Clicks the cards whose values are given.
    void Hold(const std::vector<CardValue>& cards) {
        for (CardValue c : cards) {
            const int slot = Screen()->FindCardSlot(c);
            ASSERT_GE(slot, 0) << c;
            Click(Screen()->GetCard(slot));
        }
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

// Cards by rank (2-14, 15 the jokers with suits 1 and 2) and suit 1-4.
inline CardValue C(int rank, int suit) {
    return MakeCard(rank, suit);
}

} // namespace vptest
