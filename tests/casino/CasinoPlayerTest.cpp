/*
 * Checks a casino player's money, card, loan, keno tickets, chips and tournament savings, both in
 * memory and in the profile file. The fixture tests build a shell first, then usually seat a human
 * on user0.log, change state through the player or its cSettings, and look at the result. What
 * reached the disc is checked through the raw bytes of the casino block or through a second
 * CasinoPlayer loaded from the same file, which shares no memory with the seated one. Tests that
 * depend on a room enter a table and set its public fields directly. The final test needs no
 * fixture and runs players on two threads with no shell at all.
 */
#include "casino/CasinoPlayer.h"
#include "data/DataIds.h"

#include "CasinoFixture.h"
#include "shell/Character.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/SafeWrite.h"
#include "zellib/zelView.h"

#include <gtest/gtest.h>

#include <regex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace casinotest;
using zeltest::ReadFileBytes;
using zeltest::WriteFileBytes;

namespace {

using Bytes = std::vector<unsigned char>;

// A profile: the 864-byte settings with their size, then the casino block with its size.
constexpr size_t kBlockSizeAt = 4 + 864;
// The block's size field sits at 4 + 864 = 868 and takes four bytes, so the block itself begins at
// 872. The damage cases below patch the file at these two offsets.
constexpr size_t kBlockAt = kBlockSizeAt + 4;

// Cuts the casino block out of a profile file, without its size field. A file too short to hold
// the whole block gives an empty vector, so a comparison with a golden file fails instead of
// reading past the end.
Bytes BlockInFile(const std::filesystem::path& path) {
    Bytes file = ReadFileBytes(path);
    if (file.size() < kBlockAt + CASINO_SETTINGS_SIZE) return {};
    return Bytes(file.begin() + kBlockAt, file.begin() + kBlockAt + CASINO_SETTINGS_SIZE);
}

Bytes Golden(const char* name) {
    return ReadFileBytes(zeltest::SourceDir() / "tests/casino/data" / name);
}

class CasinoPlayerTest : public CasinoFixture {
protected:
    // The base set-up has to run first; the shell is then made before a test seats anyone, since
    // seats and tables belong to it.
    void SetUp() override {
        CasinoFixture::SetUp();
        MakeShell();
    }
    // Puts the human in seat 0 with user0.log as the profile. Tests that later open user0.log by
    // name rely on this pairing.
    CasinoPlayer* Ada() { return SeatHuman(0, "Ada", "user0.log"); }
};

} // namespace

TEST_F(CasinoPlayerTest, ANewPlayersBlockIsTheGoldenDefaults) {
    // The card's last twelve digits are drawn at random, so their pattern is tested here and the
    // number is overwritten further down, before the block is compared byte for byte.
    CasinoPlayer* ada = Ada();
    // Seven seven seven seven, then three groups drawn with leading zeros.
    EXPECT_TRUE(std::regex_match(ada->GetCardNumber(), std::regex("7777  [0-9]{4}  [0-9]{4}  [0-9]{4}")))
        << ada->GetCardNumber();
    EXPECT_TRUE(IsMoney(ada->GetBankroll(), 5000, 0));
    EXPECT_EQ(ada->GetCreditLevel(), 0);
    EXPECT_FALSE(ada->HasLoan());
    for (int room = 0; room < 18; ++room) {
        EXPECT_TRUE(ada->GetTutorialSwitch(room)) << room;
        EXPECT_FALSE(ada->GetCoachingSwitch(room)) << room;
    }
    EXPECT_EQ(ada->GetCasinoSettings().GetKenoInterval(), 2);
    for (int i = 0; i < NUM_KENO_TICKETS; ++i)
        EXPECT_TRUE(ada->GetCasinoSettings().GetKenoTicket(i).IsFree()) << i;

    // The whole block, byte for byte, with the card number fixed.
    ada->GetCasinoSettings().SetCardNumber("7777  0123  4567  8901");
    ASSERT_TRUE(ada->SaveProfile());
    Bytes file = ReadFileBytes(UserFile("user0.log"));
    // Stops the test before the size field is read: its four bytes lie at 868 to 871, inside the
    // file only if it has at least 872 bytes.
    ASSERT_GE(file.size(), kBlockAt);
    EXPECT_EQ(LoadLE32(file.data() + kBlockSizeAt), uint32_t(CASINO_SETTINGS_SIZE));
    EXPECT_EQ(BlockInFile(UserFile("user0.log")), Golden("casino-block-new.bin"));
}

// Games not built yet keep no block: a new player's profile asserts nothing for them.
TEST_F(CasinoPlayerTest, ANewPlayerAssertsNothingForGamesWithoutABlock) {
    // The capture must exist before the player is seated, because the seating itself is what could
    // log an assertion.
    zeltest::LogCapture log;
    ASSERT_NE(Ada(), nullptr);
    EXPECT_FALSE(log.Contains("Assert:")) << log.All();
}

TEST_F(CasinoPlayerTest, EveryFieldLandsWhereTheLayoutPutsItAndReadsBack) {
    CasinoPlayer* ada = Ada();
    // This cSettings is a handle on the player's own block, not a separate copy of the data: what
    // is set through s must appear in the file that ada saves.
    cSettings s = ada->GetCasinoSettings();
    s.SetBankroll(Money{1234567, 89});
    s.SetCardNumber("7777  0042  0007  9999");
    s.SetShowBetTags(0);
    s.SetLoan(true);
    s.SetLevel(5);
    s.SetKenoWinnings(250);
    ada->SetTutorialSwitch(false, ROOM_BLACKJACK);
    // Only the sultan machine's switch is turned off here, yet the check after loading asks for
    // the roadkill machine's. It reads false only because both rooms use one switch.
    ada->SetTutorialSwitch(false, ROOM_SULTAN_SLOT); // the themed machines share the slots' switch
    ada->SetCoachingSwitch(true, ROOM_CRAPS);
    s.SetSeatingSwitch(0);
    s.SetKenoInterval(0);
    KenoTicketRecord t;
    t.cPickMode = 0;
    t.cDollarsPerGame = 5;
    t.cGames = 3;
    t.ucSpecialBet = 1;
    const uint8_t picks[] = {1, 2, 3, 80};
    memcpy(t.aucNumbers, picks, sizeof picks);
    t.iFirstGame = 999;
    t.iWinnings = 15;
    s.SetKenoTicket(0, t);
    ASSERT_TRUE(ada->SaveProfile());
    EXPECT_EQ(BlockInFile(UserFile("user0.log")), Golden("casino-block-player.bin"));

    // A fresh player can know these values only from the file, so the getters below test the
    // loading and not what ada still holds in memory.
    CasinoPlayer back;
    ASSERT_TRUE(back.LoadProfile("user0.log"));
    EXPECT_TRUE(IsMoney(back.GetBankroll(), 1234567, 89));
    EXPECT_EQ(back.GetCardNumber(), "7777  0042  0007  9999");
    EXPECT_EQ(back.GetCreditLevel(), 5);
    EXPECT_TRUE(back.HasLoan());
    EXPECT_FALSE(back.GetTutorialSwitch(ROOM_ROADKILL_SLOT));
    EXPECT_TRUE(back.GetCoachingSwitch(ROOM_CRAPS));
    KenoTicketRecord r = back.GetCasinoSettings().GetKenoTicket(0);
    EXPECT_EQ(r.iFirstGame, 999);
    EXPECT_EQ(r.aucNumbers[3], 80);
    EXPECT_TRUE(back.GetCasinoSettings().GetKenoTicket(1).IsFree());
}

// A rejected block does not make LoadProfile fail: it still returns true and the player gets the
// defaults. Only a block of the wrong size or one cut short is rejected as a whole; bad values
// inside a block of the right size are corrected field by field, and the rest is kept.
TEST_F(CasinoPlayerTest, ADamagedOrForeignBlockStartsAgainFromTheDefaults) {
    // The comma operator finishes the save before the file is read, so good holds a complete new
    // profile for the cases to damage.
    Bytes good = (Ada()->SaveProfile(), ReadFileBytes(UserFile("user0.log")));
    struct Case {
        const char* what;
        std::function<Bytes()> make;
        bool defaults;
    } cases[] = {
        // The stand-in's profiles kept a 32-byte block.
        {"a 32-byte block",
         [&] {
             // Keeps the first 868 bytes, then adds a size of 32 and 32 filler bytes, 904 in
             // total. Size field and data agree with each other, so the block can be refused only
             // for not having the expected size.
             Bytes b(good.begin(), good.begin() + kBlockSizeAt);
             Bytes size = {32, 0, 0, 0};
             b.insert(b.end(), size.begin(), size.end());
             b.insert(b.end(), 32, 0x41);
             return b;
         },
         true},
        {"a block one byte short",
         [&] {
             Bytes b = good;
             // Only the size field changes; the block's bytes are all still there. The stored size
             // must therefore match exactly, and one less is enough for the defaults.
             StoreLE32(b.data() + kBlockSizeAt, CASINO_SETTINGS_SIZE - 1);
             return b;
         },
         true},
        {"a file that ends inside the block",
         [&] { return Bytes(good.begin(), good.begin() + kBlockAt + 100); }, true},
        {"a level of 9 and a card without its end",
         [&] {
             Bytes b = good;
             // The size is still right, so the block is kept. The level of 9 must read back as 0.
             b[kBlockAt + cSettings::LEVEL] = 9;
             // Fills the whole card field and leaves no terminating zero. GetCardNumber has to
             // stop at CARD_NUMBER_SIZE characters instead of running on into the next field.
             memset(&b[kBlockAt + cSettings::CARD_NUMBER], '8', CARD_NUMBER_SIZE);
             return b;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(UserFile("user5.log"), c.make());
        CasinoPlayer p;
        ASSERT_TRUE(p.LoadProfile("user5.log"));
        if (c.defaults) {
            EXPECT_TRUE(IsMoney(p.GetBankroll(), 5000, 0));
            // Only the leading four digits can be compared, since the others are drawn anew with
            // the defaults.
            EXPECT_EQ(p.GetCardNumber().substr(0, 4), "7777");
        } else {
            EXPECT_EQ(p.GetCreditLevel(), 0);
            EXPECT_EQ(p.GetCardNumber(), std::string(CARD_NUMBER_SIZE, '8'));
        }
        EXPECT_TRUE(p.GetCasinoSettings().GetKenoTicket(99).IsFree());
    }
}

TEST_F(CasinoPlayerTest, TwoSeatsOfOneNamePlayFromOneBankroll) {
    CasinoPlayer* first = Ada();
    EnterTable(ROOM_BLACKJACK);
    // The same person takes a second seat at the table, from the same profile.
    CasinoPlayer* second = GetPlayer(2);
    second->DeleteCharacter();
    ASSERT_TRUE(second->LoadProfile("user0.log"));
    // The count includes the seat asked about: seats 0 and 2 make two.
    ASSERT_EQ(m_poShell->CountSeatsSharingName(2), 2);
    EXPECT_EQ(second->GetSettingsOwner(), first);
    // The payment goes to seat 2 but lands in the block of its settings owner, seat 0. Both seats
    // then read 5,000.00 + 250.50 = 5,250.50.
    second->AddToBankroll(Money{250, 50});
    EXPECT_TRUE(IsMoney(first->GetBankroll(), 5250, 50));
    EXPECT_TRUE(IsMoney(second->GetBankroll(), 5250, 50));
    // The win is in the profile, written from the block that holds it.
    EXPECT_TRUE(IsMoney(BankrollOnDisc("user0.log"), 5250, 50));
    // The blackjack room hears of the payment, for the seat that was paid.
    ASSERT_FALSE(TestTableEntry::s_poLast->m_aAdded.empty());
    // The first half of the recorded pair is the seat number. It must be 2, the seat that was
    // paid, and not 0, the seat whose block holds the money.
    EXPECT_EQ(TestTableEntry::s_poLast->m_aAdded.back().first, 2);
}

// SetBankroll applies the loan and card rules as well as storing the amount. A jump over several
// levels shows one card dialog, not one for each level: 5,000 to 60,000 goes from level 0 straight
// to 2, and 1,500,000,000 straight to 6.
TEST_F(CasinoPlayerTest, BankrollsRepayLoansAndUpgradeCards) {
    struct Case {
        int level;
        bool loan;
        int32_t from, to;
        int wantLevel;
        bool wantLoan;
        int32_t wantBankroll;
        int repayDialogs, cardDialogs;
    } cases[] = {
        // The loan of 2,500 is repaid at 10,000; 7,500 is short of the next card.
        {0, true, 9999, 10000, 0, false, 7500, 1, 0},
        {0, false, 5000, 60000, 2, false, 60000, 0, 1},
        {0, false, 5000, 1500000000, 6, false, 1500000000, 0, 1},
        // Level 6 and 7 have no next card, so nothing happens by bankroll.
        {6, false, 5000, 2000000000, 6, false, 2000000000, 0, 0},
        {6, true, 5000, 2000000000, 6, true, 2000000000, 0, 0},
        {7, false, 5000, 2000000000, 7, false, 2000000000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.to));
        CasinoPlayer* ada = Ada();
        // The starting state is written through the settings, so that the player's own SetBankroll
        // below is the call that brings about the repayment or the new card.
        ada->GetCasinoSettings().SetLevel(c.level);
        ada->GetCasinoSettings().SetLoan(c.loan);
        ada->GetCasinoSettings().SetBankroll(Money{c.from, 0});
        // Drops requests counted so far; otherwise dialogs from earlier rows would be added to
        // this row's counts.
        ClearSeamRequests();
        ada->SetBankroll(Money{c.to, 0});
        EXPECT_EQ(ada->GetCreditLevel(), c.wantLevel);
        EXPECT_EQ(ada->HasLoan(), c.wantLoan);
        EXPECT_TRUE(IsMoney(ada->GetBankroll(), c.wantBankroll, 0));
        EXPECT_EQ(SeamCount("repay-loan dialog"), c.repayDialogs);
        EXPECT_EQ(SeamCount("credit-card dialog"), c.cardDialogs);
        // Nothing in this loop calls SaveProfile, so the new level, loan and bankroll are on the
        // disc only if SetBankroll wrote them after applying its rules.
        CasinoPlayer disc;
        ASSERT_TRUE(disc.LoadProfile("user0.log"));
        EXPECT_EQ(disc.GetCreditLevel(), c.wantLevel);
        EXPECT_EQ(disc.HasLoan(), c.wantLoan);
        EXPECT_TRUE(IsMoney(disc.GetBankroll(), c.wantBankroll, 0));
    }
}

// NeedsLoan adds the money in play to the bankroll: 999 + 1 on the table makes 1,000, which is not
// below the limit, while 999 alone is. A player who already owes a loan needs no other, even with
// 10 left. Level 7 has a higher limit, as 1,000,000 still counts as needing one there.
TEST_F(CasinoPlayerTest, LoansAreNeededBelowAThousandCountingMoneyOnTheTable) {
    CasinoPlayer* ada = Ada();
    TestTableRoom* table = EnterTable(ROOM_ROULETTE);
    struct Case {
        int level;
        bool loan;
        int32_t bankroll, onTable;
        bool needs;
    } cases[] = {
        {0, false, 999, 1, false},    {0, false, 999, 0, true},   {0, true, 10, 0, false},
        {7, false, 1000000, 0, true}, {3, false, 1000, 0, false},
    };
    for (const Case& c : cases) {
        ada->GetCasinoSettings().SetLevel(c.level);
        ada->GetCasinoSettings().SetLoan(c.loan);
        ada->GetCasinoSettings().SetBankroll(Money{c.bankroll, 0});
        // Index 0 is Ada's seat; money in play is looked up by seat.
        table->m_aInPlay[0] = Money{c.onTable, 0};
        EXPECT_EQ(ada->NeedsLoan(), c.needs) << c.level << " " << c.bankroll << " " << c.onTable;
    }

    // At level 7 the loan is paid without ever being owed.
    ada->GetCasinoSettings().SetLoan(false);
    ada->GetCasinoSettings().SetLevel(7);
    ada->GetCasinoSettings().SetBankroll(Money{20, 0});
    // The loan at level 7 is 100,000,000, added to the 20 already there.
    ada->TakeLoan();
    EXPECT_TRUE(IsMoney(ada->GetBankroll(), 100000020, 0));
    EXPECT_FALSE(ada->HasLoan());
    // At level 0 the 2,500 are owed, and saved.
    ada->GetCasinoSettings().SetLevel(0);
    ada->GetCasinoSettings().SetBankroll(Money{20, 0});
    ada->TakeLoan();
    EXPECT_TRUE(IsMoney(ada->GetBankroll(), 2520, 0));
    EXPECT_TRUE(ada->HasLoan());
    EXPECT_TRUE(IsMoney(BankrollOnDisc("user0.log"), 2520, 0));
}

TEST_F(CasinoPlayerTest, StartingOverClearsMoneyCardGamesAndEveryKenoTicket) {
    // The capture answers each message box with No and keeps its text, so it must be in place
    // before StartOver asks.
    zeltest::MessageBoxCapture boxes(ZID_NO);
    CasinoPlayer* ada = Ada();
    cSettings s = ada->GetCasinoSettings();
    s.SetBankroll(Money{77, 10});
    s.SetLoan(true);
    s.SetLevel(3);
    s.SetKenoWinnings(900);
    KenoTicketRecord used;
    used.cPickMode = 1;
    used.iFirstGame = 5;
    for (int i = 0; i < NUM_KENO_TICKETS; ++i)
        s.SetKenoTicket(i, used);
    // Marks the first byte of the keno room's own settings, to show below that StartOver clears
    // that area too.
    ada->GetGameSpecificSettings(ROOM_KENO)[0] = 0x33;

    // No: nothing changes.
    EXPECT_FALSE(ada->StartOver(false));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_START_OVER_QUESTION));
    EXPECT_TRUE(IsMoney(ada->GetBankroll(), 77, 10));

    // With true the question is skipped: the reset goes ahead although the capture would answer
    // No, and the box count stays at 1.
    EXPECT_TRUE(ada->StartOver(true));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(IsMoney(ada->GetBankroll(), 5000, 0));
    EXPECT_FALSE(ada->HasLoan());
    EXPECT_EQ(ada->GetCreditLevel(), 0);
    // s was taken before the reset and still reads the player's block, so StartOver must clear the
    // block in place.
    EXPECT_EQ(s.GetKenoWinnings(), 0);
    EXPECT_EQ(ada->GetGameSpecificSettings(ROOM_KENO)[0], 0);
    for (int i = 0; i < NUM_KENO_TICKETS; ++i)
        EXPECT_TRUE(s.GetKenoTicket(i).IsFree()) << i;
    CasinoPlayer disc;
    ASSERT_TRUE(disc.LoadProfile("user0.log"));
    EXPECT_TRUE(IsMoney(disc.GetBankroll(), 5000, 0));
    EXPECT_TRUE(disc.GetCasinoSettings().GetKenoTicket(0).IsFree());
}

TEST_F(CasinoPlayerTest, TheChipStackBreaksTheAmountLargestFirstUpToThirtyChips) {
    CasinoPlayer* ada = Ada();
    EnterTable(ROOM_BLACKJACK);
    // Chip positions are measured from the character, so without one there is nothing to compare
    // with and the test stops here.
    ASSERT_NE(ada->GetCharacterObject(), nullptr);
    const int x = ada->GetCharacterObject()->GetX(), y = ada->GetCharacterObject()->GetY();
    // 1,234,567 = 1,000,000 + 2 x 100,000 + 25,000 + 5,000 + 4 x 1,000 + 500
    // + 50 + 10 + 5 + 2 x 1; each value has its cels (three pictures from 25,000
    // down to 5, one above and for 1).
    struct Chip {
        int lowCel, highCel;
    } want[] = {{32, 32}, {31, 31}, {31, 31}, {28, 30}, {22, 24}, {19, 21}, {19, 21}, {19, 21},
                {19, 21}, {16, 18}, {10, 12}, {4, 6},   {1, 3},   {0, 0},   {0, 0}};
    // The 99 cents add no chip; the fifteen expected come from the dollars alone: 1 + 2 + 1 + 1 +
    // 4 + 1 + 1 + 1 + 1 + 2.
    ada->ShowChipStack(Money{1234567, 99}, false);
    for (int n = 0; n < CHIP_STACK_SIZE; ++n) {
        zelView* chip = ada->GetChipView(n);
        if (n >= 15) {
            EXPECT_EQ(chip, nullptr) << n;
            continue;
        }
        ASSERT_NE(chip, nullptr) << n;
        // A range is tested because a value with three pictures may show any of them.
        EXPECT_GE(chip->GetCel(), want[n].lowCel) << n;
        EXPECT_LE(chip->GetCel(), want[n].highCel) << n;
        EXPECT_EQ(chip->GetViewX(), x + 75) << n;
        // Each chip lies two pixels above the one before and one priority higher: chip 0 is at y +
        // 81 with 201, chip 14 at y + 53 with 215.
        EXPECT_EQ(chip->GetViewY(), y + 81 - 2 * n) << n;
        EXPECT_EQ(chip->GetPriority(), 201 + n) << n;
    }
    // 999,999,999 would take 9 + 9 + 9 + 1 + 4 + ... chips: the first 30 show.
    ada->ShowChipStack(Money{999999999, 0}, false);
    // The nines of 100,000,000, 10,000,000 and 1,000,000 give 27 chips, which share cel 32. The
    // three places left go to one 500,000 and two of the four 100,000 chips, all with cel 31.
    for (int n = 0; n < 27; ++n)
        EXPECT_EQ(ada->GetChipView(n)->GetCel(), 32) << n;
    for (int n = 27; n < 30; ++n)
        EXPECT_EQ(ada->GetChipView(n)->GetCel(), 31) << n;
    // The left stack is never shown; zero clears the stack.
    ada->ShowChipStack(Money{5, 0}, true);
    // An amount of 5 would need a single chip. Chip 29 is still there, so the call for the left
    // stack did not touch the stack from the previous call.
    EXPECT_NE(ada->GetChipView(29), nullptr);
    ada->ShowChipStack(Money{0, 75}, false);
    EXPECT_EQ(ada->GetChipView(0), nullptr);
}

// The leader and the last player are given as seat numbers, with -1 for nobody, and the player
// under test sits in seat 3. Character 20, for example, bets at 2 in the middle of a tournament,
// at 8 when leading and at 5 when last.
TEST_F(CasinoPlayerTest, ComputerPlayersBetByTheirStanding) {
    TestTableRoom* table = EnterTable(ROOM_BLACKJACK);
    CasinoPlayer* p = GetPlayer(3);
    struct Case {
        int character;
        int outside, between, leading, last;
        float factor;
    } cases[] = {
        {14, 8, 8, 4, 8, 1.5f}, {20, 2, 2, 8, 5, 1.0f}, {18, 6, 6, 10, 4, 1.0f}, {13, 10, 10, 10, 10, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        p->CreateCharacter(c.character, nullptr, false);
        EXPECT_EQ(p->GetBetFactor(), c.factor);
        m_poShell->SetTournamentInProgress(false);
        // From the second row on, m_iLast is still 3 from the row before, so this also shows that
        // standing is ignored outside a tournament: character 20 gives 2 here, not its 5 for being
        // last.
        EXPECT_EQ(p->GetBetAggression(), c.outside);
        m_poShell->SetTournamentInProgress(true);
        table->m_iLeader = table->m_iLast = -1;
        EXPECT_EQ(p->GetBetAggression(), c.between);
        table->m_iLeader = 3;
        EXPECT_EQ(p->GetBetAggression(), c.leading);
        // The lead is taken away before seat 3 becomes last, so that only one standing applies at
        // a time.
        table->m_iLeader = -1;
        table->m_iLast = 3;
        EXPECT_EQ(p->GetBetAggression(), c.last);
    }
    m_poShell->SetTournamentInProgress(false);
}

// The set-aside money is in the profile while the tournament runs: a process
// killed before it comes back leaves the player's whole money on the disc.
TEST_F(CasinoPlayerTest, MoneySetAsideForATournamentSurvivesAKill) {
    CasinoPlayer* ada = Ada();
    ada->SetBankroll(Money{12345, 67});
    m_poShell->SetTournamentBuyIn(5000);
    m_poShell->SetTournamentEntered(true);
    pid_t pid = fork();
    // The child works on its own copy of the player but on the same file. It leaves 5,000 in play
    // and sets aside 12,345.67 - 5,000 = 7,345.67, then loses 1,000.
    if (pid == 0) {
        ada->SetAsideBankrollForTournament();
        bool ok = IsMoney(ada->GetBankroll(), 5000, 0) && IsMoney(ada->GetSetAsideBankroll(), 7345, 67);
        ada->AddToBankroll(Money{-1000, 0}); // a round lost in the tournament
        // _exit skips destructors and exit handlers, so nothing gets a last chance to save, and
        // the child never runs on into the rest of the test. The code 9 reports that both amounts
        // were right.
        _exit(ok ? 9 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code has a meaning only if the child ended by exiting, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 9);
    // The file holds the sum of both parts: 4,000 left in play + 7,345.67 set aside = 11,345.67.
    EXPECT_TRUE(IsMoney(BankrollOnDisc("user0.log"), 11345, 67));

    // In this process the money comes back whole, and the file says the same.
    ada->SetAsideBankrollForTournament();
    EXPECT_TRUE(IsMoney(BankrollOnDisc("user0.log"), 12345, 67));
    ada->ReturnSetAsideBankroll();
    EXPECT_TRUE(IsMoney(ada->GetBankroll(), 12345, 67));
    EXPECT_TRUE(IsMoney(ada->GetSetAsideBankroll(), 0, 0));
    EXPECT_TRUE(IsMoney(BankrollOnDisc("user0.log"), 12345, 67));
    // Short of the buy-in nothing is set aside.
    ada->SetBankroll(Money{4999, 99});
    ada->SetAsideBankrollForTournament();
    EXPECT_TRUE(IsMoney(ada->GetBankroll(), 4999, 99));
    EXPECT_TRUE(IsMoney(ada->GetSetAsideBankroll(), 0, 0));
}

TEST_F(CasinoPlayerTest, RoundResultsStreaksAndTheChipInHand) {
    CasinoPlayer* ada = Ada();
    ada->AddRoundResult(Money{10, 0});
    // A negative amount carries the sign in both parts: -2 and -50 mean -2.50, so the result is
    // 10.00 - 2.50 = 7.50.
    ada->AddRoundResult(Money{-2, -50});
    EXPECT_TRUE(IsMoney(ada->GetRoundResult(), 7, 50));
    EXPECT_TRUE(IsMoney(ada->GetRoomResult(), 7, 50));
    EXPECT_TRUE(ada->IsWinningRound());
    // Unlike AddRoundResult, this changes the round only: 7.50 - 8.00 = -0.50 is a losing round,
    // while the room's result stays at 7.50.
    ada->AddToRoundResult(Money{-8, 0});
    EXPECT_TRUE(ada->IsLosingRound());
    EXPECT_TRUE(IsMoney(ada->GetRoomResult(), 7, 50));
    // The streak is one signed number that starts afresh when the direction turns. It runs 1, 2,
    // -1, -2, -3, 1.
    for (int step : {+1, +1, -1, -1, -1, +1})
        step > 0 ? ada->AddWinToStreak() : ada->AddLossToStreak();
    EXPECT_EQ(ada->streak, 1); // two wins, three losses (-3), then a win starts again at 1
    {
        zeltest::LogCapture log;
        // A negative bet is reported in the log but still stored, as the check after this block
        // shows.
        ada->SetCurrentBet(Money{0, -25});
        EXPECT_TRUE(log.Contains("currentBet.dollars >= 0 && currentBet.cents >= 0"));
    }
    EXPECT_TRUE(IsMoney(ada->GetCurrentBet(), 0, -25));
    ada->ResetRoundState();
    EXPECT_TRUE(IsMoney(ada->GetRoundResult(), 0, 0));
    EXPECT_TRUE(IsMoney(ada->GetCurrentBet(), 0, 0));
    EXPECT_EQ(ada->streak, 0);
}

// A simulator's workers and the rules' tests play with the real player, on
// threads of their own and without a shell.
TEST(CasinoPlayerWithoutShellTest, PlaysFromItsOwnBankrollOnAnyThread) {
    ASSERT_EQ(g_poProductShell, nullptr);
    // One complete run for a thread, with its own player and generator. The generator is declared
    // before the source that points to it and so outlives it.
    auto play = [](uint32_t seed, Money* out) {
        Random generator(seed);
        ScopedRandomSource source(&generator);
        CasinoPlayer p;
        p.InitSeat(0, KIND_HUMAN_PORTRAIT);
        for (int round = 0; round < 1000; ++round) {
            // The bankroll may fall below zero and is not held there: 952 rounds leave 2.00, the
            // next one gives -3.25, and the remaining rounds go on down.
            p.AddToBankroll(Money{-5, -25});
            p.AddRoundResult(Money{-5, -25});
            p.AddLossToStreak();
        }
        // Placing a bet moves no money by itself; the 25 does not appear in the total below.
        p.SetCurrentBet(Money{25, 0});
        *out = p.GetBankroll() + p.GetRoundResult();
    };
    Money a, b;
    std::thread first(play, 1, &a), second(play, 2, &b);
    // The threads write to a and b through pointers, so both must have ended before the values are
    // read.
    first.join();
    second.join();
    // A bankroll of 5,000 - 1,000 x 5.25 = -250.00 and a result of -5,250.00.
    EXPECT_TRUE(IsMoney(a, -5500, 0));
    EXPECT_TRUE(IsMoney(b, -5500, 0));
}
