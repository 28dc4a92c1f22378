/*
 * Tests the shell itself: its start and end, the games it owns, entering rooms, resource tables,
 * product texts, web links and small queries. Most tests make a shell with test games through the
 * fixture, while ProductShell overrides the product's texts and lists to show how the shell uses
 * them. Settings and the program folder must be in place before the call that reads them. Much of
 * the result lands in globals such as the product strings and resource folders, so tests clear or
 * restore what they change.
 */
#include "shell/Shell.h"

#include "ShellFixture.h"
#include "data/DataIds.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/ResourceManager.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace shelltest;
using zeltest::LogCapture;
using zeltest::MessageBoxCapture;
using zeltest::TempDir;

namespace {

// The product's shell with its texts, archives and a titled character.
class ProductShell : public TestShell {
public:
    const char* GetProductTitle() const override { return "Dovra Test"; }
    const char* GetProductString2() const override { return "Test"; }
    const char* GetIniFileName() const override { return "test.ini"; }
    // The pointer is handed out as it is, so the text behind m_pszFolder must live as long as the
    // shell may ask for it.
    const char* GetProductFolderName() const override { return m_pszFolder; }
    const char* GetProductString12() const override { return "a text longer than twenty characters"; }
    const char* GetMainPackageName() const override { return "Main.prf"; }
    const char* const* GetResourcePackageList() const override { return kPackages; }
    const char* const* GetResourceFolderList() const override { return kFolders; }
    // The title in front of the name matters: the character's package is expected as Nigel.prf,
    // without the "Dr.".
    const char* GetCharacterName(int character) const override {
        return character == 18 ? "Dr. Nigel" : Shell::GetCharacterName(character);
    }
    bool IsIntroMovieAllowed() const override { return m_bMovie; }

    // The empty string ends the list, so never.prf must not show up among the registered packages.
    // The folder list below ends with a null pointer instead.
    static constexpr const char* kPackages[] = {"options.prf", "fonts.prf", "", "never.prf"};
    static constexpr const char* kFolders[] = {"/extra", nullptr};
    const char* m_pszFolder = "Dovra";
    bool m_bMovie = true;
};

class ShellTest : public ShellFixture {
protected:
    void WriteSettings(const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // OpenSettings reads it.
        std::ofstream(m_oIniDir / "settings.ini") << "[Settings]\n" << text;
        m_oApp.OpenSettings((m_oIniDir / "settings.ini").c_str());
    }
    // The settings are closed and the document opener is removed before the base class takes the
    // shell down. An opener set by a test refers to that test's local variables, which are already
    // gone by now.
    void TearDown() override {
        m_oApp.CloseSettings();
        SetDocumentOpener(nullptr);
        ShellFixture::TearDown();
    }
    TempDir m_oIniDir;
};

} // namespace

TEST_F(ShellTest, ConstructionAndInit) {
    {
        // This shell lives only in the inner block. Its constructor enters it in g_poProductShell
        // and its destructor sets that back to null, as checked after the block.
        Shell plain;
        EXPECT_EQ(g_poProductShell, &plain);
        EXPECT_EQ(plain.GetLoggedInPlayer(), nullptr);
        plain.Init();
        // With no games one seat still exists, for the logged-in player.
        EXPECT_EQ(plain.GetNumSeats(), 1);
        EXPECT_TRUE(plain.GetLoggedInPlayer()->IsEmpty());
        EXPECT_EQ(plain.GetNewRoom(), ROOM_INTRO_MOVIE);
        EXPECT_STREQ(g_szPlayURL, "https://dovra-casino.example/play");
        plain.DeletePlayersAndGames();
    }
    EXPECT_EQ(g_poProductShell, nullptr);

    // Init reads these values, so they are written before the shell is made. SkipMovie=1 is what
    // turns the first room from the intro movie into the main screen.
    WriteSettings(
        "PlayURL=https://example.org/tables\nSkipMovie=1\nInternetOrCDRoom=0\nSpecialDebugMode=1\n");
    MakeShell();
    EXPECT_EQ(m_poShell->GetNumSeats(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(m_poShell->GetSeatPlayer(i)->IsEmpty());
        EXPECT_EQ(m_poShell->GetSeatPlayer(i)->GetSeat(), i);
        EXPECT_EQ(m_poShell->GetSeatPlayer(i)->GetGameSpecificSettingsSize(1), 12);
    }
    EXPECT_EQ(m_poShell->GetSeatPlayer(4), nullptr);
    for (int i = 0; i < NUM_SHELL_SOUNDS; ++i)
        EXPECT_NE(m_poShell->GetShellSound(i), nullptr) << i;
    // One past the last channel gives null, just as seat 4 of four does above.
    EXPECT_EQ(m_poShell->GetShellSound(NUM_SHELL_SOUNDS), nullptr);
    EXPECT_STREQ(g_szPlayURL, "https://example.org/tables");
    EXPECT_FALSE(g_bIntroMovie);
    EXPECT_FALSE(g_bInternetOrCDRoom);
    EXPECT_TRUE(g_bSpecialDebugMode);
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_MAIN_SCREEN);
    // The setting alone is not enough: the debug menu must be on as well. The flag is a global and
    // is switched off again below.
    EXPECT_FALSE(m_poShell->IsSpecialDebugModeOn());
    g_bDebugMenu = true;
    EXPECT_TRUE(m_poShell->IsSpecialDebugModeOn());
    g_bDebugMenu = false;
}

// The shell owns what a product registers: each game is deleted exactly once,
// also the ones it refuses.
TEST_F(ShellTest, RegisteredGamesAreOwnedAndFoundByRoom) {
    // Counts its own destruction in an integer outside the shell, so the count can still be read
    // when the shell and its games are gone.
    struct CountedGame : TestGame {
        explicit CountedGame(int* deleted) : TestGame("counted", 4), m_piDeleted(deleted) {}
        ~CountedGame() override { ++*m_piDeleted; }
        int* m_piDeleted;
    };
    int deleted = 0;
    auto game = [&] { return std::make_unique<CountedGame>(&deleted); };
    {
        Shell shell;
        LogCapture log;
        struct Case {
            int room;
            bool withGame;
            bool accepted;
        };
        // The cases build on each other in one shell: the second game for room 3 is refused only
        // because the first case took it. Both ends of the range are tried, and the last case
        // passes no game at all.
        const Case cases[] = {
            {3, true, true},
            {0, true, true},
            {3, true, false}, // room 3 is taken
            {-1, true, false},
            {MAX_POSSIBLE_GAMES, true, false},
            {MAX_POSSIBLE_GAMES - 1, true, true},
            {1, false, false},
        };
        int refused = 0;
        for (const Case& c : cases) {
            std::unique_ptr<CountedGame> g = c.withGame ? game() : nullptr;
            // The pointer is noted before the move empties g. For a refused game it points to a
            // deleted object, so it is compared only in the accepted cases.
            CountedGame* raw = g.get();
            EXPECT_EQ(shell.RegisterGame(c.room, std::move(g)), c.accepted) << c.room;
            if (c.accepted) {
                EXPECT_EQ(shell.FindGame(c.room), raw) << c.room;
            }
            refused += c.accepted ? 0 : 1;
        }
        EXPECT_EQ(log.Count("Assert:"), refused);
        // Four registrations were refused, but one of them had no game to delete, so the count is
        // 3.
        EXPECT_EQ(deleted, 3) << "the refused games with a game are deleted at once";
        // The number is one above the highest room in use and not the count of games: three games
        // sit in rooms 0, 3 and MAX_POSSIBLE_GAMES - 1.
        EXPECT_EQ(shell.GetNumberOfRegisteredGames(), MAX_POSSIBLE_GAMES);
        EXPECT_EQ(shell.FindGame(1), nullptr);
        EXPECT_EQ(shell.FindGame(-1), nullptr);
        EXPECT_EQ(shell.FindGame(MAX_POSSIBLE_GAMES), nullptr);
        EXPECT_EQ(shell.GetGame(3), shell.FindGame(3));
        EXPECT_EQ(log.Count("Assert:"), refused) << "looking up any number is not a fault";
        EXPECT_TRUE(shell.DeletePlayersAndGames());
        // The three refused games and the three registered ones make 6. The shell can still take a
        // new game afterwards, and the end of the block brings the count to 7.
        EXPECT_EQ(deleted, 6);
        EXPECT_EQ(shell.GetNumberOfRegisteredGames(), 0);
        EXPECT_EQ(shell.FindGame(0), nullptr);
        EXPECT_TRUE(shell.RegisterGame(2, game()));
    }
    EXPECT_EQ(deleted, 7) << "the shell's destructor deletes what is still registered";
}

TEST_F(ShellTest, TheIntroMovieNeedsTheProductsConsent) {
    m_poShell = new ProductShell();
    // The consent is withdrawn before Init, because Init is where the first room is chosen.
    static_cast<ProductShell*>(m_poShell)->m_bMovie = false;
    m_poShell->Init();
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_MAIN_SCREEN);
}

TEST_F(ShellTest, GameQueries) {
    MakeShell({8, 12});
    EXPECT_EQ(m_poShell->GetDefaultPlayerCount(1), 4);
    EXPECT_EQ(m_poShell->GetSizeOfGameSpecificSettings(1), 12);
    EXPECT_EQ(m_poShell->GetMaxPlayersOverAllGames(), 4);
    LogCapture log;
    // A room without a game gives usable defaults, 4 players and a settings size of 1, and each
    // such question asserts.
    EXPECT_EQ(m_poShell->GetDefaultPlayerCount(2), 4);
    EXPECT_EQ(m_poShell->GetMaxPlayerCount(-1), 4);
    EXPECT_EQ(m_poShell->GetSizeOfGameSpecificSettings(7), 1);
    EXPECT_EQ(log.Count("Assert: false"), 3);

    EXPECT_TRUE(m_poShell->IsValidGameRoom(1));
    EXPECT_FALSE(m_poShell->IsValidGameRoom(2));
    EXPECT_FALSE(m_poShell->IsValidGameRoom(-1));
    EXPECT_FALSE(m_poShell->IsGameRoom(ROOM_MAIN_SCREEN));
    m_poShell->ForceCurrentRoom(0);
    EXPECT_TRUE(m_poShell->IsGameRoom());
    EXPECT_TRUE(m_poShell->IsCurrentRoom(0));

    // The buffer holds three characters and the end mark, so the name is cut to "gam". A room
    // without a game leaves an empty string.
    char name[4];
    m_poShell->GetGameName(1, name, sizeof name);
    EXPECT_STREQ(name, "gam");
    m_poShell->GetGameName(5, name, sizeof name);
    EXPECT_STREQ(name, "");

    m_poShell->Game(1)->m_bVideo = true;
    EXPECT_TRUE(m_poShell->OnGameRoomEvent(1));
    EXPECT_FALSE(m_poShell->OnGameRoomEvent(0));

    uint8_t block[12] = {};
    m_poShell->RestoreGameSettings(1, block);
    // A null block is passed over without reaching the game, so two calls make only one copy.
    m_poShell->RestoreGameSettings(1, nullptr);
    EXPECT_EQ(m_poShell->Game(1)->m_iCopies, 1);

    // The statistics dialog asks each game until one answers.
    m_poShell->Game(1)->m_iTitle = 77;
    m_poShell->OnStatisticsCommand(77);
    EXPECT_EQ(m_poShell->Game(0)->m_aOpened, std::vector<int>{77});
    EXPECT_EQ(m_poShell->Game(1)->m_aOpened, std::vector<int>{77});

    // The commands 100046 to 100070 match the indices 0 to 24, since 100070 - 100046 = 24.
    // Anything outside gives -1 in both directions.
    EXPECT_EQ(m_poShell->GetCommandForIndex(0), 100046);
    EXPECT_EQ(m_poShell->GetCommandForIndex(24), 100070);
    EXPECT_EQ(m_poShell->GetCommandForIndex(25), -1);
    EXPECT_EQ(m_poShell->GetCommandForIndex(-1), -1);
    EXPECT_EQ(m_poShell->GetIndexForCommand(100070), 24);
    EXPECT_EQ(m_poShell->GetIndexForCommand(100045), -1);

    // The three asserts from the queries above would otherwise be counted too.
    log.Clear();
    m_poShell->RunExternalGame("x", "y");
    EXPECT_EQ(log.Count("Assert: false"), 1);
}

TEST_F(ShellTest, EnteringAGameNeedsEnoughHumans) {
    MakeShell();
    // With these limits one human is too few for game 1 and two are enough, as the two attempts
    // below show.
    m_poShell->Game(1)->m_aLimits = {4, 2, 4, 2, 4, 0, 2};
    m_poShell->SeatHuman(0, "Ada");
    m_poShell->ForceCurrentRoom(ROOM_MAIN_SCREEN);
    // The new room is set to a known value first, so that a refused entry can be seen to leave it
    // alone.
    m_poShell->SetNewRoom(ROOM_MAIN_SCREEN);
    MessageBoxCapture boxes;
    m_poShell->EnterGameRoom(1, 3);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_MORE_PLAYERS));
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_MORE_PLAYERS_CAPTION));
    // The refused room and option are remembered in globals, so the wish is not lost while players
    // are added.
    EXPECT_EQ(g_iPendingGameRoom, 1);
    EXPECT_EQ(g_iPendingGameOption, 3);
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_MAIN_SCREEN);
    EXPECT_TRUE(m_poShell->Game(1)->m_aEntered.empty());

    m_poShell->SeatHuman(1, "Bo");
    m_poShell->EnterGameRoom(1, 3);
    EXPECT_EQ(m_poShell->GetNewRoom(), 1);
    EXPECT_EQ(boxes.Boxes().size(), 1u);

    // GoToRoom enters game rooms and simply goes to the others.
    m_poShell->GoToRoom(ROOM_CREDITS);
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_CREDITS);
    m_poShell->GoToRoom(0);
    EXPECT_EQ(m_poShell->GetNewRoom(), 0);
    // GoToRoom has no option to pass on, so it enters with -1, which also replaces the 3 kept from
    // before.
    EXPECT_EQ(g_iPendingGameOption, -1);
    EXPECT_EQ(m_poShell->Game(0)->m_aEntered.back(), std::make_pair(0, -1));
}

TEST_F(ShellTest, ResourceFoldersAndPackages) {
    TempDir program;
    SetProgramFolder(program.Path());
    m_poShell = new ProductShell();
    m_poShell->AddGame(new TestGame("a", 4))->m_apFolders[0] = "GameA.prf";
    TestGame* b = m_poShell->AddGame(new TestGame("b", 4));
    b->m_apFolders[0] = "GameB1.prf";
    b->m_apFolders[1] = "GameB2.prf";
    m_poShell->m_aCharacters = {13, 18};
    // These tables are global and may hold entries from the fixture or an earlier test. They are
    // emptied so that the indices below start at 0.
    ClearResourceFolders();
    ClearPrfNames();
    FreePrfFolders();
    m_poShell->AddResourceFolders();
    m_poShell->AddResourceFolders2();
    m_poShell->AddResourcePackages();

    std::string root = program.Path().string() + "/";
    EXPECT_STREQ(GetResourceFolder(0), (root + "resource").c_str());
    EXPECT_STREQ(GetResourceFolder(1), root.c_str());
    EXPECT_STREQ(GetResourceFolder(2), "/extra");
    EXPECT_EQ(GetResourceFolder(3), nullptr);
    EXPECT_STREQ(GetPrfFolder(0), (root + "resource").c_str());
    EXPECT_STREQ(GetPrfFolder(1), root.c_str());
    EXPECT_EQ(GetPrfFolder(2), nullptr);
    std::vector<std::string> names;
    for (int i = 0; GetResourcePackageName(i); ++i)
        names.push_back(GetResourcePackageName(i));
    // The order is part of the check: the product's list up to its empty entry, the main package,
    // the games by room with all their packages, and last the characters.
    EXPECT_EQ(names, (std::vector<std::string>{"options.prf", "fonts.prf", "Main.prf", "GameA.prf",
                                               "GameB1.prf", "GameB2.prf", "Barb.prf", "Nigel.prf"}));

    // The shell's destructor clears the tables again.
    delete m_poShell;
    // The pointer is cleared so that the fixture does not delete the shell a second time.
    m_poShell = nullptr;
    EXPECT_EQ(GetResourceFolder(0), nullptr);
    EXPECT_EQ(GetResourcePackageName(0), nullptr);
}

TEST_F(ShellTest, ProductStringsAreCachedIntoTheirBuffers) {
    m_poShell = new ProductShell();
    m_poShell->CacheProductStrings();
    EXPECT_STREQ(g_oProductStrings.szProductTitle, "Dovra Test");
    EXPECT_STREQ(g_oProductStrings.szIniFileName, "test.ini");
    EXPECT_STREQ(g_oProductStrings.szWindowTitle, "");
    EXPECT_STREQ(g_oProductStrings.szProductFolderName, "Dovra/");
    // The text is cut to 19 characters, the last of them a space, which with the end mark makes
    // 20.
    EXPECT_STREQ(g_oProductStrings.szProductString12, "a text longer than ");
    // Static, because the shell keeps only a pointer to the text and is deleted after this
    // function has ended.
    static std::string longName(60, 'x');
    static_cast<ProductShell*>(m_poShell)->m_pszFolder = longName.c_str();
    m_poShell->CacheProductStrings();
    // A long folder name is cut to 35 characters so that the slash still fits behind it.
    EXPECT_EQ(std::string(g_oProductStrings.szProductFolderName), std::string(35, 'x') + "/");
    SetExpansionProductStrings("", "");
}

TEST_F(ShellTest, TheWebLinkCarriesTheProductId) {
    TempDir program;
    SetProgramFolder(program.Path());
    std::vector<std::string> opened;
    // Takes the place of the desktop: it writes down each address and reports success, so nothing
    // is really opened.
    SetDocumentOpener([&](const char* address) {
        opened.push_back(address);
        return true;
    });
    MakeShell();
    // Each call replaces the whole file. The shell must read it anew for every link, since the id
    // changes between calls on the same shell.
    auto inf = [&](const std::string& text) { std::ofstream(program / "ambrel.inf") << text; };

    // With no file yet the id is 2000. Next an empty SubProductID gives way to ProductID, and
    // after that a filled SubProductID wins over it.
    m_poShell->OpenWebLink("https://dovra-casino.example/play");
    inf("[Ident]\nSubProductID=\nProductID=1234\n");
    m_poShell->OpenWebLink("https://dovra-casino.example/play");
    inf("[Ident]\nSubProductID=web-7_b\nProductID=1234\n");
    m_poShell->OpenWebLink("http://dovra-casino.example/");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://dovra-casino.example/play#2000",
                                                "https://dovra-casino.example/play#1234",
                                                "http://dovra-casino.example/#web-7_b"}));

    // Nothing else reaches the desktop.
    opened.clear();
    m_poShell->OpenWebLink(nullptr);
    m_poShell->OpenWebLink("");
    m_poShell->OpenWebLink("file:///etc/passwd");
    m_poShell->OpenWebLink("javascript:alert(1)");
    m_poShell->OpenWebLink("https://");
    m_poShell->OpenWebLink("https://a.example/ --help");
    // An id may hold letters, digits, hyphens and underscores, as web-7_b does. With other
    // characters in it the link is not opened at all, instead of being opened without the id.
    inf("[Ident]\nSubProductID=1; rm -rf ~\n");
    m_poShell->OpenWebLink("https://dovra-casino.example/play");
    inf("[Ident]\nSubProductID=../x\n");
    m_poShell->OpenWebLink("https://dovra-casino.example/play");
    EXPECT_TRUE(opened.empty());

    // Documents: web addresses and files of the data folder.
    m_oApp.m_sDataFolder = program.Path().string();
    std::ofstream(program / "help.html") << "help";
    m_poShell->OpenDocument((program / "help.html").c_str());
    m_poShell->OpenDocument("/etc/hostname");
    // This path begins with the data folder but climbs out of it, so comparing the beginning of
    // the path would not be enough to refuse it.
    m_poShell->OpenDocument((program.Path().string() + "/../x.html").c_str());
    m_poShell->OpenDocument("");
    EXPECT_EQ(opened, std::vector<std::string>{(program / "help.html").string()});
}

TEST_F(ShellTest, GammaComesFromTheLoggedInHuman) {
    MakeShell();
    SetEngineGamma(1.5);
    // Nobody is logged in yet, so the engine's own value is given. Once Ada is seated, the 2.0
    // from her settings comes before it.
    EXPECT_EQ(m_poShell->GetGamma(), 1.5);
    Player* ada = m_poShell->SeatHuman(0, "Ada");
    ada->GetGameSettings()->dGamma = 2.0;
    EXPECT_EQ(m_poShell->GetGamma(), 2.0);
    // The engine's gamma is global and would otherwise stay at 1.5 for later tests.
    SetEngineGamma(1.0);
}

TEST_F(ShellTest, TextsOfTheShell) {
    MakeShell();
    EXPECT_STREQ(m_poShell->GetKeyName(27), GetString(STR_KEY_ESCAPE));
    EXPECT_STREQ(m_poShell->GetKeyName(1), GetString(STR_KEY_FULL_SCREEN));
    // A key without a name gives an empty string and not null, so a caller can print it as it is.
    EXPECT_STREQ(m_poShell->GetKeyName(2), "");
    EXPECT_STREQ(m_poShell->GetTitle(), GetString(STR_WINDOW_TITLE));
    EXPECT_STREQ(m_poShell->GetQuitCaption(), GetString(STR_QUIT_CAPTION));
    EXPECT_EQ(m_poShell->GetDefaultMainScreenButton(), 0);
}
