// What the three card poker and let it ride sessions share: the casino with
// the player in seat 0, the way in from the casino floor by a click on the
// table, the results dialog awaited, the deck stacked for a round, and the
// bankroll read back from disc.
#pragma once
#include "app/CasinoGames.h"
#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoStatistics.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "games/tablepoker/TablePokerSettings.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "tests/games/tablepoker/TablePokerTestUtil.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tptest {

class TableSession : public casinotest::CasinoSessionFixture<> {
protected:
    explicit TableSession(const char* player) : m_pcPlayer(player) {
        m_iPassLimit = 6000;
        m_iBoxAnswer = ZID_YES;
    }
    void SetUp() override {
        casinotest::CasinoSessionFixture<>::SetUp();
        if (HasFatalFailure()) return;
        StartCasino(new CasinoShell(MakeCasinoGame), m_pcPlayer);
    }

    // In by the games menu's table of that minimum (`command`) under the
    // game's menu `menu`, until the room is `RoomT`.
    template <class RoomT> void EnterByGamesMenu(int32_t room, int32_t menu, int32_t command) {
        RoomInterface* game = m_poShell->GetGame(room);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->HandleMenuCommand(command, menu));
        ASSERT_TRUE(
            PassUntil([this] { return dynamic_cast<RoomT*>(m_poShell->GetCurrentRoom()) != nullptr; }));
    }
    // The chip of the rack's button i (0: $1, 1: $5, 2: $10...).
    void TakeChip(int i) {
        auto* room = dynamic_cast<CasinoRoom*>(m_poShell->GetCurrentRoom());
        ASSERT_NE(room, nullptr);
        Click(room->GetBettingControls()->GetChipButton(i));
    }
    // The finished-betting dialog's button.
    void Done() { Click(g_poFinishedBettingDialog->FindButton(0)); }
    // Animation, speech and pauses off, at the fastest speed: hundreds of
    // rounds in seconds.
    static void PlayQuickly(CasinoPlayer* p) {
        p->GetGameSettings()->ucAnimations = 0;
        p->GetGameSettings()->ucSpeech = 0;
        p->GetGameSettings()->cTalkLevel = 0;
        p->GetGameSettings()->ucSpeed = 0;
    }
    // From the casino floor: the area with the table whose games menu is
    // `base` shown, and a click on the table; its minimum in `minimum`.
    void EnterFromTheFloor(int32_t base, int32_t* minimum) {
        ToTheFloor();
        static const int32_t kMinimums[4] = {5, 10, 25, 100};
        for (int area = 1; area <= FLOOR_AREAS; ++area) {
            for (int i = 0; const FloorAction* a = GetFloorAction(area, i); ++i) {
                if (a->eKind != FloorAction::COMMAND || a->iParameter != base || a->iCommand < 5008 ||
                    a->iCommand > 5011)
                    continue;
                *minimum = kMinimums[a->iCommand - 5008];
                ClickFloorHotspot(area, i);
                return;
            }
        }
        FAIL() << "no table of " << base << " on the floor";
    }
    // The game's statistics adder adds both money fields of its block (the
    // block at `offset` of the probe's settings) with Money addition:
    // 1.00 + 10.75 + 2.50.
    void ExpectTheAdderAddsBothFields(int32_t room, CasinoPlayer& probe, int offset) {
        auto* adder = dynamic_cast<CasinoStatisticsAdder*>(m_poShell->GetGame(room));
        ASSERT_NE(adder, nullptr);
        TablePokerSettings block(*FindTablePokerBlockLayout(room), probe.GetGameSpecificSettings(room),
                                 offset);
        block.SetRegular(Money{10, 75});
        block.SetTournament(Money{2, 50});
        Money total{1, 0}, table, tournaments;
        adder->AddStatistics(&probe, &total, &table, &tournaments);
        EXPECT_EQ(total, (Money{14, 25}));
        EXPECT_EQ(table, (Money{10, 75}));
        EXPECT_EQ(tournaments, (Money{2, 50}));
    }
    bool ResultsShown() {
        return PassUntil(
            [] { return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen(); });
    }
    // The hands given (hand number to cards; the dealer's or the shared cards
    // as hand 4, `lastHand` cards), the others cards no given hand holds,
    // laid on the deck in the order the deal takes them: seats 2, 0, 1, 3 as
    // `inRound` says they play, then hand 4.
    static void LayDeck(LogicalDeck* deck, const std::map<int, std::string>& hands, int lastHand,
                        const std::function<bool(int)>& inRound) {
        std::vector<CardValue> taken;
        for (const auto& [hand, cards] : hands)
            for (CardValue c : Cards(cards))
                taken.push_back(c);
        std::vector<CardValue> spare;
        for (CardValue c : Cards("2c 7d 9h 3c 8d Th 4c 9s Jd 6c Ts Kh 2d 3h 5c 8h"))
            if (std::find(taken.begin(), taken.end(), c) == taken.end()) spare.push_back(c);
        size_t next = 0;
        std::vector<CardValue> order;
        for (int hand : {2, 0, 1, 3, 4}) {
            if (hand < 4 && !inRound(hand)) continue;
            auto it = hands.find(hand);
            if (it != hands.end()) {
                for (CardValue c : Cards(it->second))
                    order.push_back(c);
            } else {
                for (int k = 0; k < (hand == 4 ? lastHand : 3); ++k)
                    order.push_back(spare.at(next++));
            }
        }
        int at = deck->GetTopCard();
        for (CardValue c : order) {
            // The card comes off the deck where it lay before, so no card is there twice.
            for (int i = 0; i < at; ++i)
                if (deck->GetCard(i) == c) deck->SetCard(i, deck->GetCard(at));
            deck->SetCard(at--, c);
        }
    }
    static bool InRound(int seat) {
        CasinoPlayer* p = GetPlayer(seat);
        return p && p->inRound;
    }
    int64_t CentsOnDisc() {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return probe.GetCasinoSettings().GetBankroll().ToCents();
    }

private:
    const char* m_pcPlayer;
};

} // namespace tptest
