// For the table poker tournaments played through the casino ($1,000 buy-in,
// four seats): each round's bankrolls against the seats' round results, and
// the winner's board, when it comes, read (the name it shows, the leading
// seat, the bankrolls then) and clicked away as the player would; then the
// prize, the player's money and the table's statistics on disc.
#pragma once
#include "casino/BettingControls.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoWaitingDialog.h"
#include "casino/TournamentWinnerDialog.h"
#include "games/tablepoker/TablePokerSettings.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tptest {

// The rack's button of that chip, or -1.
inline int ChipButtonOf(BettingControls* rack, int32_t dollars) {
    for (int i = 0; i < 4; ++i)
        if (rack && rack->GetChipButton(i) && rack->GetChipButton(i)->denomination == dollars) return i;
    return -1;
}

class TournamentWatch {
public:
    // `start`: the player's bankroll before the buy-in was set aside.
    explicit TournamentWatch(int64_t startCents) : m_iStart(startCents) {
        SetCasinoDialogLoopHook([this](zelDialogBox* d) { OnDialog(d); });
    }
    ~TournamentWatch() { SetCasinoDialogLoopHook(nullptr); }
    TournamentWatch(const TournamentWatch&) = delete;
    TournamentWatch& operator=(const TournamentWatch&) = delete;

    // With a round's results shown: every seat's bankroll moved by its result.
    void CheckRound(int round) {
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(GetPlayer(seat)->GetBankroll(), (before[seat] + GetPlayer(seat)->GetRoundResult()))
                << "round " << round << ", seat " << seat;
            before[seat] = GetPlayer(seat)->GetBankroll();
        }
    }
    // Once the casino is back on its floor.
    void CheckEnd(int room) {
        ASSERT_TRUE(shown) << "no winner was shown";
        EXPECT_EQ(named, leaderName);
        // The leader's last round is in its bankroll, and the buy-in on top.
        EXPECT_EQ(leaderBankroll, (before[leader] + leadersLastRound + Money{1000, 0}));
        // The money set aside is back beside what the tournament left, on disc too.
        CasinoPlayer* me = GetPlayer(0);
        EXPECT_EQ(me->GetBankroll().ToCents(), m_iStart - 100000 + playerBankroll.ToCents());
        CasinoPlayer probe;
        ASSERT_TRUE(probe.LoadProfile("user0.log"));
        EXPECT_EQ(probe.GetCasinoSettings().GetBankroll(), me->GetBankroll());
        // The table's statistics: the tournament's net once, nothing at the regular table.
        const TablePokerSettings block(*FindTablePokerBlockLayout(room), probe.GetGameSpecificSettings(room),
                                       size_t(probe.GetGameSpecificSettingsSize(room)));
        EXPECT_EQ(block.GetTournament(), (playerBankroll - Money{1000, 0}));
        EXPECT_EQ(block.GetRegular(), Money{});
    }

    bool shown = false;

private:
    void OnDialog(zelDialogBox* d) {
        auto* w = dynamic_cast<TournamentWinnerDialog*>(d);
        if (!w || shown) return;
        shown = true;
        if (zelText* t = w->FindText(0)) named = t->GetText();
        for (int seat = 0; seat < 4; ++seat)
            if (leader < 0 || GetPlayer(seat)->GetBankroll() > GetPlayer(leader)->GetBankroll())
                leader = seat;
        leaderBankroll = GetPlayer(leader)->GetBankroll();
        leadersLastRound = GetPlayer(leader)->GetRoundResult();
        leaderName = GetPlayer(leader)->GetName();
        playerBankroll = GetPlayer(0)->GetBankroll();
        zelEvent click;
        click.m_iType = EVENT_BUTTON_UP;
        w->HandleEvent(&click);
    }

    int64_t m_iStart;
    // Each seat's bankroll as the round begins.
    std::vector<Money> before = std::vector<Money>(4, Money{1000, 0});
    std::string named, leaderName;
    int leader = -1;
    // With the prize paid: the leader's and the player's bankrolls, the leader's last round.
    Money leaderBankroll, playerBankroll, leadersLastRound;
};

} // namespace tptest
