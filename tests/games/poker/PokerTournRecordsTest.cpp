// The tournament records: the accessors on the logged-in player's block, the
// file's exact bytes, a saved tournament restored into a new table, and the
// file missing, unreadable, short, long, out of range, killed or on a full disc.
#include "games/poker/PokerTournRecords.h"

#include "games/poker/PokerGame.h"
#include "games/poker/PokerPlayScript.h"
#include "tests/games/poker/PokerTableFixture.h"
#include "tests/shell/ShellFixture.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/SafeWrite.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace shelltest;

namespace {

// A shell whose room 10 carries the 13,028-byte tournament block.
class PokerTournRecordsTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        std::vector<int> sizes(11, 4);
        sizes[POKERTOURN_BLOCK_ROOM] = int(POKERTOURN_BLOCK_SIZE);
        MakeShell(sizes);
        for (int g = 0; g < 11; ++g)
            m_poShell->Game(g)->m_ucFill = 0;
        m_poAnn = m_poShell->SeatHuman(0, "Ann");
        m_poAnn->SetProfileFile("user3.log");
        m_poAnn->ResetGameData(POKERTOURN_BLOCK_ROOM);
        ASSERT_NE(GetTournamentRecords(), nullptr);
        // Every record empty, no tournament in progress.
        for (int t = 0; t < 8; ++t)
            PutTournamentRecord(t, PokerTournRecord());
    }
    void TearDown() override {
        ClearSafeWriteFaults();
        ShellFixture::TearDown();
    }
    std::vector<uint8_t> Records() const {
        const uint8_t* r = GetTournamentRecords();
        return std::vector<uint8_t>(r, r + POKERTOURN_FILE_SIZE);
    }
    std::vector<uint8_t> File() const { return zeltest::ReadFileBytes(UserFile("user3.pok")); }
    bool HasFile() const { return std::filesystem::exists(UserFile("user3.pok")); }

    Player* m_poAnn = nullptr;
};

// A record every field of which is in range and tells which field it is.
PokerTournRecord SampleRecord() {
    PokerTournRecord r;
    r.savedTier = 2;
    r.tier = 2;
    r.variant = 9;
    r.tierWon[1] = r.tierWon[3] = 1;
    r.lastMinimum = 300;
    r.reserved = 0x1234;
    r.humanBankroll = 20500;
    r.round = 2;
    r.roundEndPending = 1;
    r.roundStarted[0] = r.roundStarted[1] = 1;
    r.handsInRound[0] = 14;
    r.handsInRound[1] = 9;
    r.handsInRound[2] = 1;
    r.totalHands = 22;
    r.dealer = 6;
    r.stakesMultiplier = 3;
    for (int s = 0; s < 7; ++s) {
        r.seatOpponent[s] = s == 5 ? -1 : 10 + s;
        r.standings[s] = s < 2 ? s : -1;
        PokerTournPlayerEntry& p = r.players[s];
        p.name = s == 5 ? "Ann" : "Seat" + std::to_string(s);
        p.bank = 1000 * (s + 1);
        p.kind = s == 5 ? 2 : 1;
        p.casinoSeat = s == 5 ? 0 : s + 1;
        p.opponent = s == 5 ? 0 : 10 + s;
        p.strategy = s == 5 ? 0 : 2;
        p.skill = s == 5 ? 0 : 1 + s % 3;
    }
    r.humanOutHand = -1;
    r.played = 7;
    r.won = 2;
    r.handsWon = 41;
    r.handsPlayed = 150;
    r.prizeMoney = 45000;
    for (int i = 0; i < 31; ++i)
        r.pool[i] = {i * 100 - 1, i % 4, uint8_t(i % 2), i % 9 - 1, 1 + i % 3};
    return r;
}

} // namespace

TEST_F(PokerTournRecordsTest, TheAccessorsAndTheirSaves) {
    EXPECT_EQ(GetTournamentFileName(), "user3.pok");
    SetSavedTier(3, 2);
    EXPECT_EQ(GetSavedTier(3), 2);
    EXPECT_FALSE(HasFile()); // storing a tier does not save

    SetTierWon(3, 4);
    EXPECT_TRUE(HasFile());
    EXPECT_TRUE(IsTierWon(3, 4));
    EXPECT_FALSE(HasWonLowerTier(3)); // the top tier does not count
    SetTierWon(3, 1);
    EXPECT_TRUE(HasWonLowerTier(3));
    EXPECT_EQ(CountTiersWon(3), 2);
    EXPECT_EQ(CountTiersWon(2), 0);

    RecordTournamentPlayed(3, true);
    RecordTournamentPlayed(3, false);
    RecordTournamentHand(3, true);
    RecordTournamentHand(3, false);
    RecordTournamentHand(3, false);
    AddTournamentPrizeMoney(3, 5000);
    const std::vector<uint8_t> saved = File();
    AddTournamentPlayed(3); // counted, saved by the next save
    EXPECT_EQ(File(), saved);
    // Record 3 starts at 3 x 1628; the statistics at 988.
    const uint8_t* r = GetTournamentRecords() + 3 * 1628;
    EXPECT_EQ(LoadLE32s(r + 988), 3); // played
    EXPECT_EQ(LoadLE32s(r + 992), 1); // won
    EXPECT_EQ(LoadLE32s(r + 996), 1); // hands won
    EXPECT_EQ(LoadLE32s(r + 1000), 3);
    EXPECT_EQ(LoadLE32s(r + 1004), 5000);
    EXPECT_EQ(r[12 + 1], 1);
    EXPECT_EQ(r[12 + 4], 1);

    PokerTournRecord s = SampleRecord();
    PutTournamentRecord(6, s);
    EXPECT_EQ(GetSavedRound(6), 2);
    EXPECT_EQ(GetSavedHand(6), 9);
    EXPECT_EQ(GetSavedBankroll(6), 20500);
    EXPECT_TRUE(IsTournamentInProgress(6));

    // Clearing ends every saved tournament and forgets the won tiers.
    ClearTournamentStatistics();
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(GetSavedTier(t), -1);
        EXPECT_EQ(CountTiersWon(t), 0);
        PokerTournRecord c = GetTournamentRecord(t);
        EXPECT_EQ(c.played + c.won + c.handsWon + c.handsPlayed + c.prizeMoney, 0);
    }
    EXPECT_EQ(GetTournamentRecord(6).humanBankroll, 20500); // the state itself stays
    EXPECT_EQ(File(), Records());
}

TEST_F(PokerTournRecordsTest, TheFileByteForByte) {
    PokerTournRecord s = SampleRecord();
    s.players[2].name = std::string(150, 'x'); // cut to 99 characters
    PutTournamentRecord(1, s);
    ASSERT_TRUE(SaveTournamentRecords());
    std::vector<uint8_t> file = File();
    ASSERT_EQ(file.size(), 13024u);

    // The record laid out by hand from its offsets; padding is zero.
    std::vector<uint8_t> want(1628, 0);
    uint8_t* p = want.data();
    StoreLE32(p + 0, 2);
    StoreLE32(p + 4, 2);
    StoreLE32(p + 8, 9);
    p[13] = p[15] = 1;
    StoreLE32(p + 20, 300);
    StoreLE32(p + 24, 0x1234);
    StoreLE32(p + 28, 20500);
    StoreLE32(p + 32, 2);
    p[36] = 1;
    p[37] = p[38] = 1;
    StoreLE32(p + 40, 14);
    StoreLE32(p + 44, 9);
    StoreLE32(p + 48, 1);
    StoreLE32(p + 52, 22);
    StoreLE16(p + 56, 6);
    StoreLE16(p + 58, 3);
    for (int seat = 0; seat < 7; ++seat) {
        StoreLE32(p + 60 + 4 * seat, uint32_t(seat == 5 ? -1 : 10 + seat));
        StoreLE32(p + 88 + 4 * seat, uint32_t(seat < 2 ? seat : -1));
        uint8_t* e = p + 120 + 124 * seat;
        std::string name = seat == 5   ? "Ann"
                           : seat == 2 ? std::string(99, 'x')
                                       : "Seat" + std::to_string(seat);
        memcpy(e, name.data(), name.size());
        StoreLE32(e + 100, uint32_t(1000 * (seat + 1)));
        StoreLE32(e + 104, seat == 5 ? 2 : 1);
        StoreLE32(e + 108, uint32_t(seat == 5 ? 0 : seat + 1));
        StoreLE32(e + 112, uint32_t(seat == 5 ? 0 : 10 + seat));
        StoreLE32(e + 116, seat == 5 ? 0 : 2);
        StoreLE32(e + 120, uint32_t(seat == 5 ? 0 : 1 + seat % 3));
    }
    StoreLE32(p + 116, uint32_t(-1));
    StoreLE32(p + 988, 7);
    StoreLE32(p + 992, 2);
    StoreLE32(p + 996, 41);
    StoreLE32(p + 1000, 150);
    StoreLE32(p + 1004, 45000);
    for (int i = 0; i < 31; ++i) {
        uint8_t* e = p + 1008 + 20 * i;
        StoreLE32(e, uint32_t(i * 100 - 1));
        StoreLE32(e + 4, uint32_t(i % 4));
        e[8] = uint8_t(i % 2);
        StoreLE32(e + 12, uint32_t(i % 9 - 1));
        StoreLE32(e + 16, uint32_t(1 + i % 3));
    }
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 1628, file.begin() + 2 * 1628), want);
    // An empty record is all zero but for its -1 tier.
    std::vector<uint8_t> empty(1628, 0);
    StoreLE32(empty.data(), uint32_t(-1));
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 1628), empty);
}

TEST_F(PokerTournRecordsTest, MissingUnreadableShortLongAndDamagedFiles) {
    SetDebugEcho(false);
    PokerTournRecord s = SampleRecord();
    for (int t = 0; t < 8; ++t)
        PutTournamentRecord(t, s);
    const std::vector<uint8_t> block = Records();

    // Missing: written from the block as it is.
    LoadTournamentRecords();
    EXPECT_EQ(Records(), block);
    EXPECT_EQ(File(), block);

    // Unreadable (a folder stands in its place): block and file alone.
    std::filesystem::remove(UserFile("user3.pok"));
    std::filesystem::create_directory(UserFile("user3.pok"));
    LoadTournamentRecords();
    EXPECT_EQ(Records(), block);
    EXPECT_TRUE(std::filesystem::is_directory(UserFile("user3.pok")));
    std::filesystem::remove(UserFile("user3.pok"));

    // Short: three whole records and part of a fourth; only the three count.
    PokerTournRecord other = s;
    other.prizeMoney = 99;
    std::vector<uint8_t> bytes(1628 * 3 + 700);
    for (int t = 0; t < 4; ++t) {
        std::vector<uint8_t> rec(1628);
        other.Write(rec.data());
        memcpy(bytes.data() + 1628 * t, rec.data(), std::min<size_t>(1628, bytes.size() - 1628 * t));
    }
    zeltest::WriteFileBytes(UserFile("user3.pok"), bytes);
    LoadTournamentRecords();
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(GetTournamentRecord(t).prizeMoney, t < 3 ? 99 : 45000) << t;

    // Long: the first 13,024 bytes.
    std::vector<uint8_t> longer(13024 + 40, 0);
    for (int t = 0; t < 8; ++t) {
        PokerTournRecord r = s;
        r.won = 100 + t;
        r.Write(longer.data() + 1628 * t);
    }
    zeltest::WriteFileBytes(UserFile("user3.pok"), longer);
    LoadTournamentRecords();
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(GetTournamentRecord(t).won, 100 + t);

    // A record with a field out of range holds no tournament; the others keep theirs.
    struct Damage {
        const char* field;
        void (*apply)(PokerTournRecord&);
    } damages[] = {
        {"round", [](PokerTournRecord& r) { r.round = 4; }},
        {"tier", [](PokerTournRecord& r) { r.tier = 5; }},
        {"variant", [](PokerTournRecord& r) { r.variant = 23; }},
        {"dealer", [](PokerTournRecord& r) { r.dealer = 7; }},
        {"multiplier", [](PokerTournRecord& r) { r.stakesMultiplier = 0; }},
        {"seat opponent", [](PokerTournRecord& r) { r.seatOpponent[3] = 31; }},
        {"standings", [](PokerTournRecord& r) { r.standings[6] = 7; }},
        {"kind", [](PokerTournRecord& r) { r.players[1].kind = 3; }},
        {"casino seat", [](PokerTournRecord& r) { r.players[4].casinoSeat = 8; }},
        {"opponent row", [](PokerTournRecord& r) { r.players[0].opponent = 31; }},
        {"strategy", [](PokerTournRecord& r) { r.players[2].strategy = 11; }},
        {"seat skill", [](PokerTournRecord& r) { r.players[3].skill = 4; }},
        {"pool round", [](PokerTournRecord& r) { r.pool[30].round = 4; }},
        {"pool strategy", [](PokerTournRecord& r) { r.pool[0].strategyCode = 8; }},
        {"pool skill", [](PokerTournRecord& r) { r.pool[12].skill = 0; }},
        {"saved tier", [](PokerTournRecord& r) { r.savedTier = 5; }},
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> file(13024);
        for (int t = 0; t < 8; ++t) {
            PokerTournRecord r = s;
            if (t == 4) d.apply(r);
            r.Write(file.data() + 1628 * t);
        }
        zeltest::WriteFileBytes(UserFile("user3.pok"), file);
        LoadTournamentRecords();
        for (int t = 0; t < 8; ++t) {
            EXPECT_EQ(GetSavedTier(t), t == 4 ? -1 : 2) << d.field << " " << t;
            EXPECT_EQ(IsTournamentInProgress(t), t != 4) << d.field << " " << t;
        }
        EXPECT_EQ(GetTournamentRecord(4).played, 7) << d.field; // the statistics stay
    }
    // The human's seat carries no strategy or skill worth checking.
    PokerTournRecord human = s;
    human.players[5].strategy = 99;
    PutTournamentRecord(0, human);
    EXPECT_TRUE(IsTournamentInProgress(0));
    SetDebugEcho(true);
}

// A full disc or a kill before the rename: the old file stays whole.
TEST_F(PokerTournRecordsTest, AFailedSaveLeavesTheOldFile) {
    SetDebugEcho(false);
    ASSERT_TRUE(SaveTournamentRecords());
    const std::vector<uint8_t> old = File();
    PutTournamentRecord(2, SampleRecord());
    SafeWriteFaults full;
    full.failAfterBytes = 5000;
    SetSafeWriteFaults(full);
    zeltest::LogCapture log;
    EXPECT_FALSE(SaveTournamentRecords());
    EXPECT_TRUE(log.Contains("Could not write the tournament file"));
    EXPECT_EQ(File(), old);
    ClearSafeWriteFaults();
    for (bool beforeRename : {true, false}) {
        SCOPED_TRACE(beforeRename);
        pid_t pid = fork();
        if (pid == 0) {
            if (beforeRename) {
                SafeWriteFaults faults;
                faults.beforeRename = [](const char*) { _exit(99); };
                SetSafeWriteFaults(faults);
            } else {
                signal(SIGXFSZ, SIG_DFL);
                rlimit limit{4096, 4096};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            SaveTournamentRecords();
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (beforeRename)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 99);
        else
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
        EXPECT_EQ(File(), old);
    }
    SetDebugEcho(true);
}

// A tournament saved from one table into the block and the file comes back
// whole in a new table, and the minimum bet follows the saved hand count.
TEST_F(PokerTournRecordsTest, ASavedTournamentResumesAtANewTable) {
    struct Hand {
        int32_t hand, minimum;
        bool raised;
    } hands[] = {{8, 10, true}, {15, 15, true}, {3, 5, false}};
    for (const Hand& h : hands) {
        pokertest::RecordingHooks hooks;
        PokerTableCasino casino;
        casino.SeatEveryone(MakeMoney(1000, 0));
        casino.m_bInTournament = true;
        casino.m_iTournament = 5;
        casino.m_iTier = 0;
        {
            PokerGame game(&casino, &hooks);
            game.OpenTable();
            game.SetTournamentIndex(5);
            game.SetVariant(5);
            game.SetCurrentRound(1);
            game.SetHandInRound(1, h.hand);
            game.SetHandsPlayed(h.hand - 1);
            game.SetDealer(2);
            game.SetStakesMultiplier(2);
            for (int seat = 0; seat < 7; ++seat) {
                if (seat == 5) continue;
                game.GetPlayer(seat)->SetTournamentOpponent(8 + seat);
                game.GetPlayer(seat)->SetStrategy(seat == 3 ? 9 : 4);
                game.GetPlayer(seat)->SetTournamentSkill(2);
                game.SetSeatOpponent(seat, 8 + seat);
                casino.At(game.GetPlayer(seat)->GetCasinoPlayer()).name = GetTournamentOpponentName(8 + seat);
            }
            casino.At(3).bankroll = MakeMoney(1730, 0);
            ASSERT_TRUE(game.SaveTournamentState());
            SetSavedTier(5, 0);
            ASSERT_TRUE(SaveTournamentRecords());
        }
        // A new visit: the records come from the file, the table from the record.
        PutTournamentRecord(5, PokerTournRecord());
        LoadTournamentRecords();
        ASSERT_TRUE(IsTournamentInProgress(5));
        PokerTableCasino fresh;
        fresh.SeatEveryone(MakeMoney(50, 0));
        fresh.m_bInTournament = true;
        fresh.m_iTournament = 5;
        pokertest::RecordingHooks freshHooks;
        PokerGame game(&fresh, &freshHooks);
        game.OpenTable(); // finds the saved tournament and resumes it
        EXPECT_EQ(freshHooks.restores, 1);
        EXPECT_EQ(freshHooks.newTournaments, 0);
        EXPECT_TRUE(fresh.m_bTournamentPlaying);
        EXPECT_EQ(game.GetVariant(), 5);
        EXPECT_EQ(game.GetDealer(), 2);
        EXPECT_EQ(game.GetStakesMultiplier(), 2);
        EXPECT_EQ(game.GetHandsPlayed(), h.hand - 1);
        EXPECT_EQ(game.GetPlayer(2)->GetBank(), 1730);
        EXPECT_EQ(fresh.At(3).bankroll, MakeMoney(1730, 0));
        EXPECT_EQ(game.GetPlayer(3)->GetStrategy(), 9);
        EXPECT_EQ(game.GetPlayer(3)->GetTournamentSkill(), 2);
        EXPECT_EQ(game.GetPlayer(0)->GetTournamentOpponent(), 8);
        EXPECT_EQ(fresh.At(1).portrait, 2); // row 8's picture
        EXPECT_EQ(fresh.At(1).name, GetTournamentOpponentName(8));
        EXPECT_EQ(game.GetHumanBankrollDollars(), 1000);
        // The stakes follow the minimum of the saved hand: tier 0 round 1.
        EXPECT_EQ(game.GetSmallBet(), h.minimum);
        EXPECT_EQ(game.GetBigBet(), 2 * h.minimum);
        EXPECT_EQ(game.GetAnte(), h.minimum / 2);
        EXPECT_EQ(game.GetSmallBlind(), h.minimum / 2);
        EXPECT_EQ(freshHooks.stakesRaised, h.raised);
        // The next hand's button passes to the seat after the saved dealer.
        MovePokerDealerButton(game);
        EXPECT_EQ(game.GetDealer(), 3);
    }
}

// Random tournament states: saved into a record, through its bytes, restored
// into a new table and saved again, they give the same bytes.
TEST(PokerTournRecordStateTest, SaveThenRestoreGivesTheSameState) {
    SetProgramFolder(zeltest::DataDir());
    ASSERT_TRUE(LoadStrings());
    Random random(4711);
    ScopedRandomSource source(&random);
    auto draw = [&](int lo, int hi) { return lo + int(random.Get(uint32_t(hi - lo + 1))); };
    const int32_t strategies[8] = {1, 2, 4, 5, 6, 7, 9, 10};
    zeltest::LogCapture log;
    for (int trial = 0; trial < 200; ++trial) {
        PokerTableCasino casino;
        casino.SeatEveryone(MakeMoney(1000, 0));
        casino.m_bInTournament = true;
        PokerGame game(&casino);
        game.OpenTable();
        game.SetTournamentIndex(draw(0, 7));
        game.SetTier(draw(0, 4));
        game.SetVariant(draw(0, 22));
        game.SetCurrentRound(draw(1, 3));
        game.SetRoundEndPending(draw(0, 1));
        for (int r = 1; r <= 3; ++r) {
            game.SetRoundEntered(r, draw(0, 1));
            game.SetHandInRound(r, draw(1, 60));
        }
        game.SetHandsPlayed(draw(0, 200));
        game.GetCurrentMinimumBet(); // the last minimum is the one of the hand count
        game.SetDealer(draw(0, 6));
        game.SetStakesMultiplier(draw(1, 4));
        for (int seat = 0; seat < 7; ++seat) {
            game.SetSeatOpponent(seat, draw(-1, 30));
            game.SetStanding(seat, draw(-1, 6));
            PokerPlayer* p = game.GetPlayer(seat);
            casino.At(p->GetCasinoPlayer()).bankroll = MakeMoney(draw(0, 90000), 0);
            if (seat == 5) continue;
            int row = draw(0, 30);
            p->SetTournamentOpponent(row);
            p->SetStrategy(strategies[draw(0, 7)]);
            p->SetTournamentSkill(draw(0, 3));
            casino.At(p->GetCasinoPlayer()).name = GetTournamentOpponentName(row);
        }
        for (int i = 0; i < 31; ++i)
            game.GetPoolRecord(i) = {draw(-1, 90000), draw(0, 3), draw(0, 1) != 0, draw(-1, 7), draw(1, 3)};
        game.SetEliminationHand(draw(-1, 90));
        PokerTournRecord first;
        first.played = trial;
        game.SaveTournamentState(first);
        std::vector<uint8_t> bytes(1628);
        first.Write(bytes.data());

        PokerTournRecord read;
        read.Read(bytes.data());
        ASSERT_TRUE(read.IsRestorable()) << trial;
        PokerTableCasino other;
        other.SeatEveryone(MakeMoney(1, 0));
        other.m_bInTournament = true;
        PokerGame restored(&other);
        restored.OpenTable();
        restored.SetTournamentIndex(game.GetTournamentIndex());
        ASSERT_TRUE(restored.RestoreTournamentState(read)) << trial;
        PokerTournRecord second;
        second.played = trial;
        restored.SaveTournamentState(second);
        std::vector<uint8_t> again(1628);
        second.Write(again.data());
        EXPECT_EQ(again, bytes) << trial;
        EXPECT_EQ(restored.GetTier(), game.GetTier());
        EXPECT_EQ(restored.GetCurrentRound(), game.GetCurrentRound());
        EXPECT_EQ(restored.GetVariant(), game.GetVariant());
        // A seat's modifiers follow its skill in the restored tournament.
        int32_t a[8], b[8];
        game.GetPlayer(0)->GetTournamentModifiers(a);
        restored.GetPlayer(0)->GetTournamentModifiers(b);
        EXPECT_EQ(std::vector<int32_t>(a, a + 8), std::vector<int32_t>(b, b + 8)) << trial;
    }
    EXPECT_FALSE(log.Contains("Assert:")) << log.All();
    FreeStrings();
}

// A damaged file can hold any hand count: the stakes it restores still fit an amount.
TEST(PokerTournRecordStateTest, AHugeHandCountRestoresStakesThatFit) {
    SetProgramFolder(zeltest::DataDir());
    ASSERT_TRUE(LoadStrings());
    PokerTableCasino casino;
    casino.SeatEveryone(MakeMoney(1000, 0));
    casino.m_bInTournament = true;
    PokerGame game(&casino);
    game.OpenTable();
    game.SetTournamentIndex(0);
    game.SetTier(4);
    game.SetCurrentRound(3);
    game.SetHandInRound(3, INT32_MAX);
    PokerTournRecord saved;
    game.SaveTournamentState(saved);

    PokerTableCasino other;
    other.SeatEveryone(MakeMoney(1, 0));
    other.m_bInTournament = true;
    PokerGame restored(&other);
    restored.OpenTable();
    restored.SetTournamentIndex(0);
    ASSERT_TRUE(restored.RestoreTournamentState(saved));
    EXPECT_GT(restored.GetSmallBet(), 0);
    EXPECT_EQ(int64_t(restored.GetBigBet()), 2 * int64_t(restored.GetSmallBet()));
    FreeStrings();
}

// The player's entry belongs to the player's seat: a record that puts it anywhere else, or on two
// seats, or leaves the player's seat to a computer, does not fit the table.
TEST(PokerTournRecordStateTest, ThePlayerSitsOnlyWhereTheTableSeatsThem) {
    PokerTournRecord good;
    for (int s = 0; s < 7; ++s) {
        good.players[s].kind = s == PokerGame::HUMAN_SEAT ? 2 : 1;
        good.players[s].strategy = 1;
        good.players[s].skill = 1;
    }
    for (auto& e : good.pool)
        e.skill = 1;
    good.round = 1;
    good.stakesMultiplier = 1;
    ASSERT_TRUE(good.IsRestorable());
    const std::vector<std::pair<int, int>> cases = {
        {2, 2}, {0, 2}, {PokerGame::HUMAN_SEAT, 1}, {PokerGame::HUMAN_SEAT, 0}};
    for (auto [seat, kind] : cases) {
        PokerTournRecord r = good;
        r.players[seat].kind = kind;
        EXPECT_FALSE(r.IsRestorable()) << "seat " << seat << " kind " << kind;
    }
}

namespace {

// A tournament's end by each of its reasons: where it leads, whether it is
// counted played (once, whatever else counted it), whether it stays in
// progress for a resume, and whether the player is told it was saved.
class PokerTournamentEnd : public PokerTournRecordsTest {};

struct EndingHooks : pokertest::RecordingHooks {
    void EnterTournamentLobby() override { went.push_back("lobby"); }
    void EnterExitScreen() override { went.push_back("exit"); }
    void EnterPendingRoom() override { went.push_back("pending"); }
    void Tell(const char* text, const char*) override { told.push_back(text); }
    std::vector<std::string> went, told;
};

TEST_F(PokerTournamentEnd, EveryReasonAgainstTheRoom) {
    struct Case {
        int32_t reason;
        const char* goesTo; // "" stays at the table
        int32_t played;     // the record's count afterwards
        bool inProgress;
        bool told;
        bool forfeited;
        bool prizeFirst; // the winner box's OK gave the prize before the end
    } cases[] = {
        {2, "lobby", 0, false, false, false, false},   {2, "lobby", 1, false, false, false, true},
        {3, "lobby", 1, false, false, true, false},    {3, "lobby", 1, false, false, true, true},
        {4, "lobby", 1, false, false, false, false},   {5, "exit", 1, false, false, false, false},
        {6, "exit", 0, true, true, false, false},      {7, "exit", 0, false, false, false, false},
        {8, "pending", 0, false, false, false, false}, {9, "", 0, true, false, false, false},
        {10, "", 0, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reason " << c.reason << (c.prizeFirst ? " after the prize" : ""));
        PutTournamentRecord(3, PokerTournRecord());
        Random random(5);
        ScopedRandomSource source(&random);
        PokerTableCasino casino;
        casino.SeatEveryone(MakeMoney(1000, 0));
        casino.m_bInTournament = true;
        casino.m_iTournament = 3;
        casino.m_iTier = 1;
        EndingHooks hooks;
        PokerGame game(&casino, &hooks);
        game.OpenTable();
        game.SetTournamentIndex(3);
        game.SetTier(1);
        game.SetTournamentActive(true);
        ASSERT_EQ(GetSavedTier(3), 1);
        // Eliminated (reason 4) or quitting once out (5): the player's chips are gone.
        if (c.reason == 4 || c.reason == 5) casino.At(game.GetHumanCasinoSeat()).bankroll = MakeMoney(0, 0);
        if (c.prizeFirst) {
            for (int slot = 0; slot < 7; ++slot)
                game.AddToStandings((game.GetHumanSeat() + 1 + slot) % 7);
            game.AwardTournamentPrize();
        }
        game.EndPokerTournament(c.reason);
        EXPECT_EQ(hooks.went.empty() ? std::string() : hooks.went.back(), c.goesTo);
        EXPECT_LE(hooks.went.size(), 1u);
        EXPECT_EQ(GetTournamentRecord(3).played, c.played);
        EXPECT_EQ(GetSavedTier(3) == 1, c.inProgress);
        EXPECT_EQ(hooks.told.size(), c.told ? 1u : 0u);
        EXPECT_EQ(game.IsForfeited(), c.forfeited);
    }
}

// The winner a casino tournament asks the table for: none while two seats
// can still bet and hands are left, the richest seat once one of those
// fails, and -2 when the richest banks are equal.
TEST_F(PokerTournamentEnd, TheCasinoTournamentsWinnerAndATie) {
    struct Hooks : pokertest::RecordingHooks {
        int32_t GetTournamentHandsDealt() override { return dealt; }
        int32_t dealt = 0;
    };
    struct Case {
        int32_t dealt;
        int32_t banks[8];
        int32_t winner, bank;
    } cases[] = {
        {10, {1000, 1000, 3000, 1000, 1000, 1000, 1000, 1000}, -1, 0},
        {10, {0, 0, 0, 0, 2500, 0, 0, 0}, 4, 2500},
        {11, {1000, 1000, 3000, 1000, 1000, 1000, 1000, 1000}, 2, 3000},
        {11, {1000, 1000, 3000, 1000, 1000, 3000, 1000, 1000}, -2, 0},
        {10, {0, 0, 0, 0, 0, 0, 0, 0}, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "winner " << c.winner << " after " << c.dealt << " hands");
        Random random(5);
        ScopedRandomSource source(&random);
        PokerTableCasino casino;
        casino.SeatEveryone(MakeMoney(1000, 0));
        casino.m_bInTournament = casino.m_bCasinoTournament = true;
        casino.m_iTournamentRounds = 10;
        Hooks hooks;
        hooks.dealt = c.dealt;
        PokerGame game(&casino, &hooks);
        game.OpenTable();
        for (int seat = 0; seat < game.GetNumberOfPlayersAtTable(); ++seat)
            game.GetPlayer(seat)->SetBank(c.banks[seat]);
        int16_t place = -1;
        int32_t bank = 0;
        EXPECT_EQ(game.GetTournamentWinner(&place, &bank), c.winner);
        EXPECT_EQ(bank, c.bank);
        EXPECT_EQ(place, 0); // no high scores without the program's settings file
    }
}

} // namespace
