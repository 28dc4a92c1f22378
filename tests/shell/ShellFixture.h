// A stand-in product shell with stand-in game entries, and a fixture that sets
// up the application's generator, the built message table and a user folder of
// its own for every test.
#pragma once
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/StartupValues.h"
#include "shell/UserFiles.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Random.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelPlane.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace shelltest {

// A game: its seats, limits and block size are set by the test. Its default
// block is filled with its fill byte and its statistics (the last byte) cleared.
class TestGame : public RoomInterface {
public:
    TestGame(const char* name, int blockSize, std::vector<int32_t> limits = {4, 1, 4, 1, 4, 0, 3})
        : m_sName(name), m_iBlockSize(blockSize), m_aLimits(std::move(limits)) {}

    const char* GetName() const override { return m_sName.c_str(); }
    const char* GetKey() const override { return m_sName.c_str(); }
    const char* const* GetFolders() const override { return m_apFolders; }
    int GetNumberOfSeats() const override { return m_aLimits[0]; }
    int GetMaxPlayers() const override { return m_iMaxPlayers ? m_iMaxPlayers : m_aLimits[2]; }
    void GetDefaultOptions(int32_t* limits, int option) const override {
        m_iLastOption = option;
        for (int i = 0; i < NUM_PLAYER_LIMITS; ++i)
            limits[i] = m_aLimits[size_t(i)];
    }
    int GetSizeOfGameSpecificSettings() const override { return m_iBlockSize; }
    void WriteDefaultSettings(uint8_t* block) override { memset(block, m_ucFill, size_t(m_iBlockSize)); }
    void ClearStatistics(uint8_t* block) override {
        if (m_iBlockSize > 0) block[m_iBlockSize - 1] = 0;
    }
    void CopySettingsToPlayer(uint8_t*) override { ++m_iCopies; }
    bool IsVideoGame() const override { return m_bVideo; }
    bool OpenGame(int id) override {
        m_aOpened.push_back(id);
        return id == m_iTitle;
    }
    int32_t GetDeckDesign() const override { return m_iDeck; }
    bool OnEnterRoom(int room, int option) override {
        m_aEntered.push_back({room, option});
        return true;
    }

    std::string m_sName;
    int m_iBlockSize;
    std::vector<int32_t> m_aLimits;
    int m_iMaxPlayers = 0;
    uint8_t m_ucFill = 0x5A;
    bool m_bVideo = false;
    int32_t m_iDeck = 0;
    int m_iTitle = -12345;
    mutable int m_iLastOption = -99; // the option last asked for
    int m_iCopies = 0;
    std::vector<int> m_aOpened;
    std::vector<std::pair<int, int>> m_aEntered;
    const char* m_apFolders[3] = {nullptr, nullptr, nullptr};
};

// The product's shell as the tests need it: a few games, the casino's eight
// characters (13 to 20) and a product block.
class TestShell : public Shell {
public:
    TestShell() = default;
    ~TestShell() override { DeletePlayersAndGames(); }

    int GetNumberOfGames() const override { return GetNumberOfRegisteredGames(); }
    int GetSizeOfProductSpecificSettings() const override { return m_iProductSize; }
    int GetAICharacter(int index) const override {
        return index >= 0 && index < int(m_aCharacters.size()) ? m_aCharacters[size_t(index)] : -1;
    }
    int GetNumAICharacters() const override { return int(m_aCharacters.size()); }
    int GetPreferredAICharacter() const override { return m_iPreferred; }
    int GetNumMusicTracks() const override { return int(m_aTracks.size()); }
    int32_t GetMusicTrack(int index) const override {
        return index >= 0 && index < int(m_aTracks.size()) ? m_aTracks[size_t(index)] : 0;
    }
    // The test's rooms first, then the shell's own.
    Room* CreateRoom(int room) override {
        ++m_iRoomsCreated;
        if (m_fnRooms)
            if (Room* r = m_fnRooms(room)) return r;
        return Shell::CreateRoom(room);
    }
    // As a room change would leave it, without a room.
    void ForceCurrentRoom(int room) { m_iCurrentRoom = room; }

    // Registers the game under the next room number; the shell owns it.
    TestGame* AddGame(TestGame* game) {
        RegisterGame(GetNumberOfRegisteredGames(), std::unique_ptr<RoomInterface>(game));
        return game;
    }
    TestGame* Game(int i) { return static_cast<TestGame*>(FindGame(i)); }

    // A logged-in human in seat 0 (and others), as the login dialog leaves them.
    Player* SeatHuman(int seat, const char* name) {
        Player* p = GetSeatPlayer(seat);
        p->InitSeat(seat, KIND_HUMAN_PORTRAIT);
        p->SetName(name);
        return p;
    }

    int m_iProductSize = 16;
    std::vector<int> m_aCharacters = {13, 14, 15, 16, 17, 18, 19, 20};
    int m_iPreferred = -1;
    std::vector<int32_t> m_aTracks;
    std::function<Room*(int)> m_fnRooms;
    int m_iRoomsCreated = 0;
};

// A room with the seat places, card back and answers a test gives it.
class TestRoom : public Room {
public:
    int32_t GetSeatX(int seat) override { return 100 + seat * 10; }
    int32_t GetSeatY(int seat) override { return 200 + seat; }
    bool ShowsCharacters() override { return m_bShowsCharacters; }
    int32_t GetForcedCardBack() override { return m_iForcedBack; }
    bool ConfirmLeave() override {
        ++m_iConfirms;
        return m_bMayLeave;
    }
    void OpenLoginDialog(bool a, bool b, int room, int option, bool c) override {
        m_aLogins.push_back({a, b, room, option, c});
    }
    struct Login {
        bool showAll, asMain;
        int room, option;
        bool fillSeat;
    };
    bool m_bShowsCharacters = true;
    int32_t m_iForcedBack = 0;
    bool m_bMayLeave = true;
    int m_iConfirms = 0;
    std::vector<Login> m_aLogins;
};

class ShellFixture : public testing::Test {
protected:
    void SetUp() override {
        m_oApp.m_poTimer = &m_oTimer;
        m_oApp.Init();
        m_oApp.m_poRandom->SetSeed(1234);
        SetUserFolder(m_oUserDir.Path());
        SetProgramFolder(zeltest::DataDir());
        ASSERT_TRUE(LoadStrings());
    }
    void TearDown() override {
        delete m_poShell;
        m_poShell = nullptr;
        FreeStrings();
        SetUserFolder({});
        SetLowMemory(false);
        m_oApp.m_poTimer = nullptr;
    }

    // Advances the clock and runs one pass of the main loop.
    void Pass(int ticks = 1) {
        m_oTimer.Advance(ticks);
        m_poShell->Doit();
    }
    // Carries out a room change to room now.
    void GoTo(int room) {
        m_poShell->SetNewRoom(room);
        Pass();
    }

    // The shell with games of the given block sizes, initialised (seats made).
    TestShell* MakeShell(std::vector<int> blockSizes = {8, 12}) {
        m_poShell = new TestShell();
        for (size_t i = 0; i < blockSizes.size(); ++i) {
            std::string name = "game" + std::to_string(i);
            m_poShell->AddGame(new TestGame(name.c_str(), blockSizes[i]))->m_ucFill = uint8_t(0x50 + i);
        }
        m_poShell->Init();
        return m_poShell;
    }

    std::filesystem::path UserFile(const char* name) const { return m_oUserDir / name; }

    ManualTimer m_oTimer{1000};
    VApplication m_oApp;
    zeltest::TempDir m_oUserDir;
    TestShell* m_poShell = nullptr;
};

} // namespace shelltest
