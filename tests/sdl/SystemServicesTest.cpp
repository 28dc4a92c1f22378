/*
 * Covers the system services that reach outside the program: opening documents, pointer and focus
 * queries, and starting other programs. A document target is checked first, and only an accepted
 * one is passed to the opener, as a separate argument and not through a shell. Tests of the opener
 * swap process starting for a recorder, while the Spawn test starts a real program.
 */
#include "zellib/platform/SystemServices.h"

#include "tests/sdl/SdlFixture.h"
#include "zellib/platform/Spawn.h"

#include <filesystem>
#include <fstream>

using namespace zeltest;

namespace {
// Kept between tests, so it is cleared before use.
std::vector<std::vector<std::string>> g_started;
bool RecordSpawn(const std::vector<std::string>& argv) {
    g_started.push_back(argv);
    return true;
}
} // namespace

TEST_F(SdlApp, OnlyWebAddressesAndFilesOfTheDataFolderAreOpened) {
    std::filesystem::create_directories(dir / "data" / "help");
    std::ofstream(dir / "data" / "help" / "index.html") << "help";
    // Lies beside the data folder, as the target for attempts to climb out of it.
    std::ofstream(dir / "secret.txt") << "no";
    app->m_sDataFolder = (dir / "data").string();
    // Accepted files come back as resolved absolute paths. The temporary folder may itself be
    // reached through a symbolic link, so the expected paths start from the canonical form.
    std::string root = std::filesystem::canonical(dir / "data").string();
    struct Case {
        std::string target;
        bool accepted;
        std::string argument;
    } cases[] = {
        {"https://example.org/play#abc", true, "https://example.org/play#abc"},
        {"HTTP://example.org", true, "HTTP://example.org"},
        {"https://example.org/a b", false, ""},
        {"https://", false, ""},
        {"ftp://example.org", false, ""},
        {"file:///etc/passwd", false, ""},
        {"javascript:alert(1)", false, ""},
        {"help/index.html", true, root + "/help/index.html"},
        {(dir / "data" / "help" / "index.html").string(), true, root + "/help/index.html"},
        {"help/../../secret.txt", false, ""},
        {(dir / "secret.txt").string(), false, ""},
        {"help", false, ""}, // a folder
        {"-h", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string arg;
        // Returns the reason for a refusal, so an empty string means accepted; the argument is
        // compared only then.
        std::string why = CheckDocumentTarget(c.target.c_str(), &arg);
        EXPECT_EQ(why.empty(), c.accepted) << c.target << ": " << why;
        if (c.accepted) {
            EXPECT_EQ(arg, c.argument);
        }
    }
}

TEST_F(SdlApp, OpenDocumentStartsTheOpenerDirectlyAfterLeavingFullScreen) {
    MakeWindow();
    window->GoFullScreen();
    g_started.clear();
    {
        ScopedSystemServices services;
        services->spawn = RecordSpawn;
        services.Apply();
        EXPECT_TRUE(OpenDocument("https://example.org/x?a=1;rm$(id)"));
        // Refused because of the space, and nothing is started for it, which is why one recorded
        // start is expected below.
        EXPECT_FALSE(OpenDocument("https://example.org/a b"));
    }
    ASSERT_EQ(g_started.size(), 1u);
    // The semicolon and $() arrive unchanged: the address is one element of the argument list,
    // which no shell interprets.
    EXPECT_EQ(g_started[0], (std::vector<std::string>{"xdg-open", "https://example.org/x?a=1;rm$(id)"}));
    EXPECT_FALSE(window->IsFullScreen());
    // Full screen is left so that the opened document can be seen, and the window remembers to
    // return to it when activated.
    EXPECT_TRUE(window->GetRestoreFullScreenOnActivate());
}

TEST_F(SdlApp, RefreshMousePositionTellsWhereThePointerWasLastSeen) {
    MakeWindow();
    // The pointer and focus states come from dispatched events, not from a real mouse or desktop.
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, 1));
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.windowID = window->GetID();
    m.motion.x = 33;
    m.motion.y = 44;
    app->DispatchEvent(m);
    // Forgets the call made by the motion event itself, so that the one left comes from
    // RefreshMousePosition.
    input.calls.clear();
    RefreshMousePosition();
    EXPECT_EQ(input.calls, std::vector<std::string>{"move 33 44"});
    EXPECT_TRUE(IsAppForeground());
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST, 2));
    EXPECT_FALSE(IsAppForeground());
}

TEST(Spawn, ProgramsAreFoundInThePathAndStartedWithTheirArgumentsAsTheyAre) {
    EXPECT_FALSE(FindProgramInPath("sh").empty());
    EXPECT_TRUE(FindProgramInPath("no-such-program-here").empty());
    // A program that cannot be found is reported to the caller, even though the start is detached.
    EXPECT_FALSE(SpawnDetached({"no-such-program-here"}));
    TempDir dir;
    // An argument with shell characters reaches the program as one argument.
    std::string target = (dir / "a;b $(x)").string();
    ASSERT_TRUE(SpawnDetached({"touch", target}));
    // The started program is not waited for, so its file is polled for up to about a second, 200
    // rounds of 5 ms.
    for (int i = 0; i < 200 && !std::filesystem::exists(target); ++i)
        SDL_Delay(5);
    EXPECT_TRUE(std::filesystem::exists(target));
}
