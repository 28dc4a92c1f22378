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
#include "tests/casino/MachineSessionFixture.h"
#include "zellib/zelMenu.h"

#include <string>
#include <vector>

namespace vptest {

class VideoPokerFixture : public casinotest::MachineSessionFixture {
protected:
    VideoPokerRoom* Machine() {
        return dynamic_cast<VideoPokerRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr);
    }
    zelButton* Button(int command) { return Main()->FindButton(command); }
    VideoPokerDisplay* Screen() { return g_poVideoPokerDisplay; }
    VideoPokerState* State() { return g_poVideoPokerState; }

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
        BuyCreditsAt(Button(VPC_BUY_CREDITS), count,
                     [this] { return Machine() && !Machine()->IsRevealing(); });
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
};

// Cards by rank (2-14, 15 the jokers with suits 1 and 2) and suit 1-4.
inline CardValue C(int rank, int suit) {
    return MakeCard(rank, suit);
}

} // namespace vptest
