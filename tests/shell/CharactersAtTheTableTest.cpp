// Four computer characters at a blackjack table play one round headless: the
// round's comments go to the shell as the room sends them, and each seat's
// character answers with a line of its own, in its own voice, for the
// situation it was given.
#include "CharacterFixture.h"
#include "games/blackjack/BlackjackGame.h"
#include "shell/SpeechSituations.h"
#include "tests/games/blackjack/BlackjackTestTable.h"
#include "zellib/zelSound.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace shelltest;

namespace {

// The room's side of the round: deals at once, and sends each character's
// comment to the shell; the round goes on when the line is over.
struct SpeakingHost : BlackjackGameHost {
    BlackjackGame* game = nullptr;
    Shell* shell = nullptr;
    bool cued = false, over = false;
    struct Said {
        int seat;
        int32_t situation, alternative;
        int32_t line; // what the seat's character began to say, or -1
    };
    std::vector<Said> said;

    void CueRound(int32_t) override { cued = true; }
    void CueNewRound(int32_t) override { over = true; }
    void StartDealScript() override {
        for (int target = game->GetNextDealTarget(); target != -1; target = game->GetNextDealTarget())
            game->DealCard(target);
        cued = true;
    }
    void StartHitScript() override {
        game->PrepareHit();
        game->DealCard(game->GetHitTarget());
        if (game->FinishHit() == BlackjackHitEnd::CallTotal) {
            game->Announce(nullptr);
            return;
        }
        cued = true;
    }
    void PlayShuffle() override { cued = true; }
    void Say(const BlackjackAnnouncement& what, zelScript*) override {
        if (what.kind == BlackjackAnnouncement::CHARACTER) {
            SituationRequest r = what.request;
            // The line picked is the one whose used mark the request sets.
            const int32_t id = shell->GetSeatPlayer(r.iSeat)->GetCharacterNumber();
            std::vector<std::pair<SituationInstance*, std::vector<uint8_t>>> before;
            for (int32_t s : {r.iSituation, r.iAlternative})
                if (SituationInstance* row = s == -1 ? nullptr : shell->FindSituationInstance(id, s, -1))
                    before.push_back({row, std::vector<uint8_t>(row->aucUsed, row->aucUsed + 30)});
            shell->ReactToSituation(&r, nullptr, 0, what.flag);
            int32_t line = -1;
            for (auto& [row, used] : before)
                for (int i = 0; i < 30; ++i)
                    if (row->aucUsed[i] && !used[size_t(i)]) line = row->iFirstLine + i;
            said.push_back({r.iSeat, r.iSituation, r.iAlternative, line});
        }
        cued = true;
    }
    void ShowActionDialog(int) override {}
    void ShowInsuranceDialog(int) override {}
    void ShowOutOfMoneyDialog(int) override {}
    void ShowResultsDialog() override { over = true; }
};

// The casino's bet-placed call reaches the round, as the room's hook does.
struct SpeakingTable : BlackjackTestTable {
    BlackjackGame* game = nullptr;
    void OnBetPlaced() override {
        if (game) game->OnBetPlaced();
    }
};

class CharactersAtTheTableTest : public CharacterFixture {};

} // namespace

TEST_F(CharactersAtTheTableTest, EachCharacterAnswersTheRoundsSituationsWithALineOfItsOwn) {
    MakeTable();
    const int32_t ids[BJ_SEATS] = {13, 14, 15, 16}; // Barb, Derek, Eddie, Kelly
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        Seat(seat, ids[seat]);

    // The table's players keep their bankrolls in the casino's block.
    m_poRoomShell->m_iProductSize = CASINO_SETTINGS_SIZE;
    Random random{7};
    ScopedRandomSource source{&random};
    SpeakingTable table;
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        table.Seat(seat, ids[seat], 500);
    BlackjackState state{&table};
    state.InitTable();
    BlackjackAI ai{&state};
    SpeakingHost host;
    BlackjackGame game{&state, &ai, &host};
    host.game = &game;
    host.shell = m_poShell;
    table.game = &game;
    // A stacked shoe that gives every seat a hand to play: the round raises
    // hits, stands and a bust.
    LogicalDeck* shoe = state.GetShoe();
    int at = shoe->GetTopCard();
    for (int rank : {10, 1, 10, 10, 5, 13, 6, 10, 6, 7, 13, 9, 8, 4, 2})
        shoe->SetCard(at--, Card(rank));

    game.StartRound(0);
    for (int i = 0; i < 600 && !host.over; ++i) {
        if (host.cued) {
            host.cued = false;
            game.ContinueRound();
        }
        Pass(1);
    }
    ASSERT_TRUE(host.over) << "the round did not end";

    // Several game situations were raised, and every character spoke.
    std::set<int32_t> situations;
    std::set<int> speakers;
    int spoken = 0;
    for (const auto& s : host.said) {
        SCOPED_TRACE(testing::Message() << "seat " << s.seat << " situation " << s.situation);
        if (s.line == -1) continue;
        ++spoken;
        speakers.insert(s.seat);
        const int32_t situation = (s.line % 1000000) / 100;
        situations.insert(situation);
        // The line is the seat's own character's, for the situation asked (or its alternative).
        EXPECT_EQ(s.line / 1000000, GetSpeechLinePrefix(ids[s.seat]));
        EXPECT_TRUE(situation == s.situation || situation == s.alternative);
        const SituationInstance* row = m_poShell->FindSituationInstance(ids[s.seat], situation, -1);
        ASSERT_NE(row, nullptr);
        EXPECT_GE(s.line, row->iFirstLine);
        EXPECT_LT(s.line, row->iFirstLine + m_poShell->FindSituation(situation)->iLineCount);
        EXPECT_TRUE(m_poShell->IsLineResourcePresent(s.line));
    }
    EXPECT_GE(spoken, 4);
    EXPECT_EQ(speakers.size(), size_t(BJ_SEATS));
    int gameSituations = 0;
    for (int32_t s : situations)
        gameSituations += s >= SITUATION_POKER_I_FOLD ? 1 : 0;
    EXPECT_GE(gameSituations, 3);
}
