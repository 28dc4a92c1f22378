// Hands played at the poker table as a player plays them: each of the seven
// games, four from the floor's tables and three from the poker menu at the
// other stakes, the deal box's button and the turn and draw boxes clicked,
// the player calling, betting and folding by turns. Every hand moves money between the seats only; the
// player's share of it is what the profile on disc and the table's result hold once the player leaves.
#include "games/poker/PokerNewTournamentDialog.h"
#include "games/poker/PokerSettings.h"
#include "games/poker/PokerTournamentEndRoundDialog.h"
#include "games/poker/PokerTournamentInProgressDialog.h"
#include "games/poker/PokerTournamentSheet.h"
#include "games/poker/PokerTournamentWinnerDialog.h"
#include "shell/Character.h"
#include "tests/games/poker/PokerRoomFixture.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelSound.h"

#include <fstream>
#include <set>

namespace pokertest {
namespace {

class PokerSession : public PokerRoomFixture {
protected:
    // The turn box's advice, or a call where it gives none.
    static int32_t Advised() {
        const int16_t advice = TurnBox() ? TurnBox()->GetSuggestedButton() : 0;
        return advice > 0 ? int32_t(advice) : MAKE_PLAY_CALL_OR_CHECK;
    }
    void PrepareProfile(CasinoPlayer* p) override {
        PokerRoomFixture::PrepareProfile(p);
        // Enough for the $1,000 table's bets, so that no box about money comes up.
        p->SetBankroll(Money{200000, 0});
    }
    static int64_t SeatsCents() {
        int64_t sum = 0;
        for (int cp = 0; cp < 8; ++cp)
            if (CasinoPlayer* p = GetPlayer(cp)) sum += p->GetBankroll().ToCents();
        return sum;
    }
    static Money TableResultOf(CasinoPlayer* p) {
        return PokerSettings(p->GetGameSpecificSettings(ROOM_POKER),
                             size_t(p->GetGameSpecificSettingsSize(ROOM_POKER)))
            .GetTableResult();
    }
    Money TableResultOnDisc() {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return TableResultOf(&probe);
    }
    void Leave() {
        m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
        ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    }

    // ---- tournaments
    // The floor's tournament desk.
    void EnterLobby() { EnterFromTheFloor(CMD_POKER_TOURNAMENT_LOBBY, -1); }
    // A new tournament from the lobby: its chip, the tier's chip, OK; the table's deal box up.
    void StartTournament(int32_t tournament, int32_t tier) {
        EnterLobby();
        ClickChip(tournament);
        PokerNewTournamentDialog* sheet = Lobby()->GetNewTournamentDialog();
        ASSERT_NE(sheet, nullptr);
        Click(sheet->FindButton(PokerTournamentSheet::BUTTON_FIRST_TIER + tier));
        Click(sheet->FindButton(PokerTournamentSheet::BUTTON_OK));
        ASSERT_TRUE(PassUntil([] { return DealBoxOpen(); }));
    }
    static int64_t ChipsAndAside() {
        CasinoPlayer* me = GetLoggedInCasinoPlayer();
        return me->GetBankroll().ToCents() + me->GetSetAsideBankroll().ToCents();
    }
    // Tournament hands until the condition holds (checked between and within
    // hands); after each hand the disc holds chips + set-aside. The number of
    // hands played, or -1 when the table stalls.
    int PlayTournamentUntil(const std::function<bool()>& stop, int limit = 400) {
        for (int hand = 0; hand < limit; ++hand) {
            if (stop()) return hand;
            if (!DealBoxOpen()) {
                if (!PassUntil([&] { return stop() || DealBoxOpen(); })) return -1;
                if (stop()) return hand;
            }
            if (!PlayHand(stop)) return -1;
            if (roomPoker) {
                EXPECT_EQ(CentsOnDisc(), ChipsAndAside()) << "hand " << hand;
            }
        }
        return -1;
    }
    PokerTournRecord RecordOnDisc(int tournament) {
        PokerTournRecord r;
        std::ifstream in(GetUserFilePath("user0.pok"), std::ios::binary);
        std::vector<uint8_t> bytes(POKERTOURN_FILE_SIZE);
        in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
        EXPECT_EQ(size_t(in.gcount()), POKERTOURN_FILE_SIZE);
        r.Read(bytes.data() + size_t(tournament) * POKERTOURN_RECORD_SIZE);
        return r;
    }
};

TEST_F(PokerSession, EveryGameAtEveryStakesMovesMoneyOnlyBetweenTheSeats) {
    CasinoPlayer* me = GetLoggedInCasinoPlayer();
    ASSERT_NE(me, nullptr);
    const int32_t answers[3] = {MAKE_PLAY_CALL_OR_CHECK, MAKE_PLAY_RAISE_OR_OPEN, MAKE_PLAY_FOLD};
    int answered = 0;
    // Hold'em, seven card stud, five card draw and Omaha at the floor's $5
    // tables; the other three through the games menu at the higher stakes.
    struct Visit {
        int game, stakes;
        bool floor;
    } visits[] = {{0, 0, true}, {2, 1, false}, {3, 0, true}, {4, 2, false},
                  {5, 0, true}, {6, 3, false}, {1, 0, true}};
    for (const Visit& v : visits) {
        const int game = v.game, stakes = v.stakes;
        SCOPED_TRACE(testing::Message() << "game " << game << " stakes " << stakes);
        const int64_t startCents = me->GetBankroll().ToCents();
        const int64_t startResult = TableResultOf(me).ToCents();
        if (v.floor)
            EnterFromTheFloor(CMD_POKER_FIRST_STAKES, MENU_POKER_FIRST_GAME + game);
        else
            EnterTable(game, stakes);
        ASSERT_EQ(m_poShell->GetPokerVariant(), game);
        const int32_t kStakes[4] = {5, 25, 250, 1000};
        ASSERT_EQ(m_poShell->GetTableMinimum(), kStakes[stakes]);
        ASSERT_NE(Game(), nullptr);
        EXPECT_EQ(Game()->GetNumberOfPlayersAtTable(), 8);
        for (int hand = 0; hand < 30; ++hand) {
            turnAnswer = [&answers, hand] { return answers[hand % 3]; };
            const int64_t before = SeatsCents();
            // Up to the hand's end, before the broke seats are replaced for the next.
            ASSERT_TRUE(PlayHand([] { return ScriptState() >= RoomPokerScript::STATE_REMARKS; })) << hand;
            EXPECT_EQ(SeatsCents(), before) << "hand " << hand;
            ASSERT_TRUE(PlayOn()) << hand;
        }
        answered += turnsAnswered + drawsAnswered;
        turnsAnswered = drawsAnswered = 0;
        const int64_t net = me->GetBankroll().ToCents() - startCents;
        Leave();
        EXPECT_EQ(CentsOnDisc(), startCents + net);
        EXPECT_EQ(TableResultOf(me).ToCents(), startResult + net);
        EXPECT_EQ(TableResultOnDisc().ToCents(), startResult + net);
    }
    EXPECT_GT(answered, 0);
}

// Tier 0 of the first tournament: the fee paid from the lobby, a few hands at
// the seven-seat table, the table left (the tournament saved), resumed from
// the lobby with the same chips, round 1 played to its end, and forfeited by
// the key x.
TEST_F(PokerSession, ATournamentLeftResumedPlayedThroughRoundOneAndForfeited) {
    CasinoPlayer* me = GetLoggedInCasinoPlayer();
    const int64_t start = me->GetBankroll().ToCents();
    turnAnswer = Advised;
    StartTournament(0, 0);
    EXPECT_EQ(Game()->GetNumberOfPlayersAtTable(), 7);
    EXPECT_EQ(me->GetBankroll().ToCents(), 100000);
    EXPECT_EQ(me->GetSetAsideBankroll().ToCents(), start - 100000);
    EXPECT_EQ(CentsOnDisc(), start);
    Screenshot("poker-session-tournament");
    ASSERT_EQ(PlayTournamentUntil([] { return Game()->GetHandsPlayed() >= 5; }), 5);
    const int64_t chips = me->GetBankroll().ToCents();
    const int64_t aside = me->GetSetAsideBankroll().ToCents();
    ASSERT_GT(chips, 0);

    // Left between hands: the tournament is saved, nothing of the money lost.
    m_aBoxes.clear();
    OpenMenuBar(MENU_TABLE_CASINO);
    ClickMenuItem(MENU_TABLE_CASINO, CMD_LEAVE_TABLE);
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    EXPECT_EQ(CountBoxes("saved"), 1);
    // Away from the table the chips are the record's, the bankroll the money outside them.
    EXPECT_EQ(me->GetBankroll().ToCents(), aside);
    EXPECT_EQ(CentsOnDisc(), aside);
    const PokerTournRecord saved = RecordOnDisc(0);
    EXPECT_EQ(saved.savedTier, 0);
    EXPECT_EQ(saved.round, 1);
    EXPECT_EQ(saved.totalHands, 5);
    EXPECT_EQ(int64_t(saved.humanBankroll) * 100, chips);
    EXPECT_EQ(saved.played, 0);

    // Resumed from the lobby's in-progress box: the same hand count and chips.
    EnterLobby();
    ClickChip(0);
    PokerTournamentInProgressDialog* box = Lobby()->GetSavedTournamentDialog();
    ASSERT_NE(box, nullptr);
    Screenshot("poker-session-resume");
    Click(box->FindButton(PokerTournamentSheet::BUTTON_OK));
    ASSERT_TRUE(PassUntil([] { return DealBoxOpen(); }));
    EXPECT_EQ(Game()->GetCurrentRound(), 1);
    EXPECT_EQ(Game()->GetHandsPlayed(), 5);
    EXPECT_EQ(Game()->GetNumberOfPlayersAtTable(), 7);
    EXPECT_EQ(me->GetBankroll().ToCents(), chips);
    EXPECT_EQ(me->GetSetAsideBankroll().ToCents(), aside);
    EXPECT_EQ(CentsOnDisc(), chips + aside);
    // Until it is left again the file holds no tournament to resume: after a
    // crash the chips, now in the profile, are not resumed a second time.
    EXPECT_EQ(RecordOnDisc(0).savedTier, -1);

    // Round 1 to its end: the box names who goes on.
    ASSERT_GT(PlayTournamentUntil([] { return roomPoker && Room()->GetEndOfRoundDialog(); }), 0);
    EXPECT_EQ(Game()->GetHandsPlayed(), 14);
    EXPECT_EQ(Room()->GetEndOfRoundDialog()->GetRound(), 1);
    EXPECT_EQ(Room()->GetEndOfRoundDialog()->GetAdvancingCount(), 3);
    Screenshot("poker-session-end-of-round");

    // The key x asks, and the forfeit leaves for the lobby: the chips are
    // gone, the money outside them back, the tournament counted once.
    m_iBoxAnswer = ZID_OK;
    m_aBoxes.clear();
    const int64_t asideNow = me->GetSetAsideBankroll().ToCents();
    EXPECT_EQ(asideNow, aside);
    // (A player whose chips are all gone is not asked.)
    const bool asked = !Game()->HumanWasEliminated();
    m_oEvents.Type("x");
    ASSERT_TRUE(PassUntil([] { return Lobby() != nullptr; }));
    EXPECT_EQ(m_aBoxes.size(), asked ? 1u : 0u);
    EXPECT_EQ(me->GetSetAsideBankroll().ToCents(), 0);
    EXPECT_EQ(me->GetBankroll().ToCents(), aside);
    EXPECT_EQ(CentsOnDisc(), aside);
    EXPECT_EQ(GetTournamentRecord(0).played, 1);
    EXPECT_EQ(GetSavedTier(0), -1);
    Leave();
    EXPECT_EQ(RecordOnDisc(0).played, 1);
    EXPECT_EQ(RecordOnDisc(0).savedTier, -1);
}

// A whole tournament played as the turn box advises, to its end: the winner
// box and its place's prize when the player reaches the last round, else out
// after round 1 or 2 with the fee lost. Either way it is counted once.
// Left in the middle of a hand: the box asks first and No keeps the player in
// the hand; Yes gives up the chips already in the pot and saves the rest.
TEST_F(PokerSession, ATournamentLeftMidHandAsksFirstAndGivesUpOnlyThePot) {
    CasinoPlayer* me = GetLoggedInCasinoPlayer();
    StartTournament(0, 0);
    // A hand that ends without the player's turn is followed by the next one.
    auto myTurn = [] { return TurnBox() && TurnBox()->IsOpen(); };
    for (int hand = 0; hand < 20 && !myTurn(); ++hand)
        ASSERT_TRUE(PlayHand(myTurn));
    ASSERT_TRUE(myTurn());
    const int64_t chips = me->GetBankroll().ToCents();

    m_aBoxes.clear();
    m_iBoxAnswer = ZID_NO;
    OpenMenuBar(MENU_TABLE_CASINO);
    ClickMenuItem(MENU_TABLE_CASINO, CMD_LEAVE_TABLE);
    Pass(3);
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_EQ(m_aBoxes[0].back(), '?') << m_aBoxes[0];
    ASSERT_NE(Room(), nullptr);
    EXPECT_TRUE(TurnBox()->IsOpen());
    EXPECT_EQ(me->GetBankroll().ToCents(), chips);

    m_iBoxAnswer = ZID_YES;
    OpenMenuBar(MENU_TABLE_CASINO);
    ClickMenuItem(MENU_TABLE_CASINO, CMD_LEAVE_TABLE);
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    EXPECT_EQ(CountBoxes("saved"), 1);
    const PokerTournRecord saved = RecordOnDisc(0);
    EXPECT_EQ(saved.savedTier, 0);
    EXPECT_EQ(int64_t(saved.humanBankroll) * 100, chips);
}

TEST_F(PokerSession, ATournamentPlayedToItsEnd) {
    CasinoPlayer* me = GetLoggedInCasinoPlayer();
    const int64_t start = me->GetBankroll().ToCents();
    turnAnswer = Advised;
    StartTournament(1, 0);
    const int64_t aside = me->GetSetAsideBankroll().ToCents();
    auto over = [] { return !roomPoker || Room()->GetWinnerDialog(); };
    for (int round = 1; round <= 2 && roomPoker; ++round) {
        ASSERT_GE(PlayTournamentUntil([&] { return over() || Room()->GetEndOfRoundDialog(); }), 0);
        if (!roomPoker || Room()->GetWinnerDialog()) break;
        EXPECT_EQ(Room()->GetEndOfRoundDialog()->GetRound(), round);
        Click(Room()->GetEndOfRoundDialog()->FindButton(PokerTournamentEndRoundDialog::BUTTON_OK));
        ASSERT_TRUE(PassUntil([] { return !roomPoker || DealBoxOpen(); }));
    }
    if (roomPoker) {
        EXPECT_EQ(Game()->GetCurrentRound(), 3);
        ASSERT_GE(PlayTournamentUntil(over, 3000), 0);
        PokerTournamentWinnerDialog* winner = Room()->GetWinnerDialog();
        ASSERT_NE(winner, nullptr);
        Pass(10);
        Screenshot("poker-session-winner");
        // The player's place: standings slot 6 is first, 0 seventh.
        int place = -1;
        for (int slot = 0; slot < 7; ++slot)
            if (Game()->GetStanding(slot) == Game()->GetHumanSeat()) place = 6 - slot;
        ASSERT_GE(place, 0);
        // Tier 0 ($1,000 fee) pays 30, 10 and 5 times the fee to the first three, the fee to the rest.
        const int64_t prizeCents[7] = {3000000, 1000000, 500000, 100000, 100000, 100000, 100000};
        Click(winner->FindButton(PokerTournamentWinnerDialog::BUTTON_OK));
        ASSERT_TRUE(PassUntil([] { return Lobby() != nullptr; }));
        EXPECT_EQ(me->GetBankroll().ToCents(), aside + prizeCents[place]) << "place " << place + 1;
        EXPECT_EQ(IsTierWon(1, 0), place == 0);
    } else {
        ASSERT_TRUE(PassUntil([] { return Lobby() != nullptr; }));
        EXPECT_EQ(me->GetBankroll().ToCents(), start - 100000);
    }
    EXPECT_EQ(CentsOnDisc(), me->GetBankroll().ToCents());
    EXPECT_EQ(GetTournamentRecord(1).played, 1);
    EXPECT_EQ(GetSavedTier(1), -1);
}

// With speech on, the remarks at the end of a tournament's round are heard:
// a character's voice plays and its mouth moves with the line.
TEST_F(PokerSession, TheRoundsEndRemarksAreSpokenWithLipSync) {
    CasinoPlayer* me = GetLoggedInCasinoPlayer();
    me->GetGameSettings()->ucSpeech = 1;
    me->GetGameSettings()->cTalkLevel = 3;
    turnAnswer = Advised;
    StartTournament(2, 0);
    ASSERT_TRUE(PlayTournamentUntil([] { return Game()->GetHandsPlayed() >= 13; }) >= 0);
    bool voiced = false;
    std::set<int32_t> mouths;
    auto watch = [&] {
        if (!roomPoker) return true;
        if (ScriptState() == RoomPokerScript::STATE_REMARKS)
            for (int cp = 1; cp < 8; ++cp) {
                CasinoPlayer* p = GetPlayer(cp);
                Character* c = p && !p->IsEmpty() ? p->GetCharacterObject() : nullptr;
                if (!c) continue;
                voiced |= c->GetVoice() && c->GetVoice()->GetPlayHandle() != 0;
                if (c->IsTalking()) mouths.insert(c->GetHead()->GetCel() + 1000 * cp);
            }
        return Room()->GetEndOfRoundDialog() != nullptr;
    };
    // Who speaks is the characters' own choice, and the voices play in real
    // time beside the test's clock: the second round's end is a second chance.
    for (int round = 1; round <= 2; ++round) {
        ASSERT_GE(PlayTournamentUntil(watch), 0);
        ASSERT_NE(Room()->GetEndOfRoundDialog(), nullptr);
        if (round == 2 || (voiced && mouths.size() >= 2)) break;
        Click(Room()->GetEndOfRoundDialog()->FindButton(PokerTournamentEndRoundDialog::BUTTON_OK));
        ASSERT_TRUE(PassUntil([] { return !roomPoker || DealBoxOpen(); }));
        ASSERT_NE(roomPoker, nullptr);
    }
    EXPECT_TRUE(voiced);
    EXPECT_GE(mouths.size(), 2u);
}

TEST(PokerSessionXvfb, ScreenshotsOfATournamentLeftResumedAndPlayedOn) {
    zeltest::CheckScreenshotsOnEveryScreen(
        "PokerSession.ATournament*", "poker-session",
        {"poker-session-tournament.png", "poker-session-resume.png", "poker-session-end-of-round.png"});
}

} // namespace
} // namespace pokertest
