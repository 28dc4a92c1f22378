// The casino session fixture at the video blackjack machine: the machine
// entered from the games menu or the floor by clicks, the next round's cards
// stacked, and the machine's buttons, touch buttons, keys and credit dialog
// used as a player does.
#pragma once
#include "casino/OutOfMoneyDialog.h"
#include "games/videoblackjack/VideoBlackjackDisplay.h"
#include "games/videoblackjack/VideoBlackjackRoom.h"
#include "games/videoblackjack/VideoBlackjackRoomInterface.h"
#include "tests/casino/MachineSessionFixture.h"

#include <string>
#include <vector>

namespace vbtest {

class VideoBlackjackFixture : public casinotest::MachineSessionFixture {
protected:
    VideoBlackjackRoom* Machine() {
        return dynamic_cast<VideoBlackjackRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr);
    }
    VideoBlackjackDisplay* Screen() { return g_poVideoBlackjackDisplay; }
    VideoBlackjackState* State() { return g_poVideoBlackjackState; }
    zelButton* Touch(int id) { return Screen()->TouchButton(id); }
    zelButton* Button(int id) { return Screen()->MachineButton(id); }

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
        ToTheFloor();
        ClickFloorHotspot(area, index);
        EXPECT_TRUE(PassUntil([this] { return Machine() && State() && Screen(); }));
        return Machine();
    }
    // No round script runs: the machine waits for the player.
    bool Ready() {
        return PassUntil([this] { return Machine() && Screen() && !Screen()->IsScriptRunning(); });
    }
    void BuyCredits(const char* count) {
        BuyCreditsAt(Button(VBM_ADD_CREDITS), count,
                     [this] { return Machine() && !Screen()->IsScriptRunning(); });
    }
    // Presses a touch button that must be live.
    void TouchOn(int id) {
        ASSERT_TRUE(Screen()->IsTouchButtonEnabled(id)) << "touch button " << id;
        Click(Touch(id));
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
