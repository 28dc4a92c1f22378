/*
 * Runs the exit screen, the credits, the intro movie and the engine's message dialog, and checks
 * their timing, input and layout. A test builds its shell with MakeRoomShell, enters a room with
 * GoTo, advances it with Pass or RunUntilRoom and feeds input through Send or HandleEvent.
 * Expected tick counts rest on sixty ticks a second, so five seconds are 300 ticks. The product
 * strings, the engine hooks and the message box's hook and responder are global state, which has
 * to be put back for the tests that follow.
 */
#include "RoomFixture.h"
#include "shell/CreditsRoom.h"
#include "shell/EngineHooks.h"
#include "shell/ExitScreenRoom.h"
#include "shell/IntroMovieRoom.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/MoviePlayer.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelButton.h"
#include "zellib/zelMessageBox.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

using namespace shelltest;
using zeltest::LogCapture;
using zeltest::MessageBoxCapture;

namespace {

class ShellScreensTest : public RoomFixture {
protected:
    // Undoes what UseIntroMovie and the unplayable-file test set. g_oProductStrings is global, so
    // a file name left in it would give a later test an intro movie it does not expect.
    void TearDown() override {
        m_oApp.m_cCDDrive = 0;
        m_oApp.m_sDiscRoot.clear();
        g_oProductStrings.szIntroMovieFile[0] = 0;
        RoomFixture::TearDown();
    }
    // Returns the event by value so that a test can look at m_bClaimed after HandleEvent; Send
    // keeps its event to itself. Button events carry the left button as modifier, the others none.
    zelEvent Event(int type, int x = 10, int y = 10, uint8_t key = 0) {
        zelEvent e;
        e.m_iType = type;
        e.m_iX = x;
        e.m_iY = y;
        e.m_ucKey = key;
        e.m_uModifiers =
            type == EVENT_BUTTON_DOWN || type == EVENT_BUTTON_UP ? uint32_t(MOD_LEFT_BUTTON) : 0u;
        e.m_pPlane = m_poShell->GetMainPlane();
        return e;
    }
    void Send(int type, int x = 10, int y = 10, uint8_t key = 0) {
        zelEvent e = Event(type, x, y, key);
        m_poShell->HandleEvent(&e);
    }
    // The data folder plays the part of the disc, where the intro movie lies
    // (after the shell cached the product's texts).
    void UseIntroMovie() {
        m_oApp.m_cCDDrive = 'D';
        m_oApp.m_sDiscRoot = zeltest::DataDir().string();
        strcpy(g_oProductStrings.szIntroMovieFile, "intro.dmv");
    }
    // Passes of one tick until the room is current; the ticks it took, or -1.
    int RunUntilRoom(int room, int limit) {
        // The room is checked after each pass, so one that is already current still costs a pass
        // and gives 1. The limit itself is included.
        for (int i = 1; i <= limit; ++i) {
            Pass(1);
            if (m_poShell->GetCurrentRoomNum() == room) return i;
        }
        return -1;
    }
};

} // namespace

TEST_F(ShellScreensTest, TheExitScreenQuitsAfterItsSecondsOrAtAClick) {
    MakeRoomShell(1);
    // The shell's default of 0 seconds: the second step quits.
    GoTo(ROOM_EXIT_SCREEN);
    EXPECT_EQ(CurrentRoom()->GetPicture(), EXIT_SCREEN_PICTURE);
    EXPECT_EQ(m_poShell->GetMainPlane()->GetPictureNumber(), EXIT_SCREEN_PICTURE);
    EXPECT_FALSE(CurrentRoom()->HasMenuBar());
    Pass();
    EXPECT_FALSE(m_poShell->IsQuitting());
    Pass();
    Pass();
    EXPECT_TRUE(m_poShell->IsQuitting());
}

TEST_F(ShellScreensTest, TheExitScreenWaitsTheProductsSecondsUnlessClicked) {
    MakeRoomShell(1);
    m_poRoomShell->m_iExitSeconds = 5;
    GoTo(ROOM_EXIT_SCREEN);
    // No room has the number -2, so this simply runs 299 passes and returns -1. Five seconds are
    // 300 ticks: one tick short of that the shell must not be quitting, and the three passes below
    // carry it over the mark.
    EXPECT_EQ(RunUntilRoom(-2, 299), -1);
    EXPECT_FALSE(m_poShell->IsQuitting());
    Pass(3);
    EXPECT_TRUE(m_poShell->IsQuitting());
}

TEST_F(ShellScreensTest, AKeyOrAClickEndsTheExitScreenAndGoesNoFurther) {
    for (int type : {int(EVENT_BUTTON_DOWN), int(EVENT_KEY)}) {
        SCOPED_TRACE(type);
        m_poShell = nullptr;
        MakeRoomShell(1);
        m_poRoomShell->m_iExitSeconds = 5;
        GoTo(ROOM_EXIT_SCREEN);
        // Ten passes are far short of the 300 ticks, so quitting after them can only come from the
        // event.
        Pass(10);
        zelEvent e = Event(type, 10, 10, 'x');
        m_poShell->HandleEvent(&e);
        // The event ends the screen and still comes back unclaimed, so m_bClaimed does not tell
        // whether the room reacted.
        EXPECT_FALSE(e.m_bClaimed);
        Pass();
        EXPECT_TRUE(m_poShell->IsQuitting());
        // Each round needs a fresh shell, as this one is already quitting. The member is cleared
        // so that nothing reaches the deleted object through it.
        delete m_poShell;
        m_poShell = nullptr;
    }
}

TEST_F(ShellScreensTest, WithoutItsPictureTheExitScreenStillQuits) {
    // No archive at all, from the start.
    ClearPrfNames();
    delete m_oApp.m_poResourceManager;
    // The manager is exchanged before the shell is made, so neither the shell nor the room ever
    // has an archive to find the picture in. The room then reports picture 0 and must still run
    // its course.
    m_oApp.m_poResourceManager = new ResourceManager(nullptr);
    MakeRoomShell(1);
    GoTo(ROOM_EXIT_SCREEN);
    EXPECT_EQ(CurrentRoom()->GetPicture(), 0);
    Pass(3);
    EXPECT_TRUE(m_poShell->IsQuitting());
}

TEST_F(ShellScreensTest, TheCreditsScrollUpAndComeInAgainFromBelow) {
    MakeRoomShell(1);
    GoTo(ROOM_CREDITS);
    EXPECT_STREQ(m_oApp.m_poWindow->GetTitle(), "Dovra Casino 6 - Credits");
    EXPECT_EQ(m_poShell->GetMainPlane()->GetPictureNumber(), 1260);
    zelView* credits = m_poShell->GetMainPlane()->FindView(0);
    zelView* overlay = m_poShell->GetMainPlane()->FindView(1);
    ASSERT_NE(credits, nullptr);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(credits->GetView(), 1327);
    EXPECT_EQ(credits->GetPriority(), 10);
    EXPECT_EQ(overlay->GetView(), 1261);
    EXPECT_EQ(overlay->GetPriority(), 11);
    // The picture is 480 high, so the credits start just below its lower edge.
    EXPECT_EQ(credits->GetViewY(), 480);
    EXPECT_TRUE(credits->IsShown());
    const int32_t height = credits->GetHeight();
    ASSERT_GT(height, 480);

    // Two pixels every three ticks.
    Pass(1);
    // The baseline may fall anywhere in the three-tick cycle. Any three ticks in a row hold
    // exactly one step, so counting in threes gives the same distance from wherever it starts.
    const int32_t y0 = credits->GetViewY();
    Pass(3);
    EXPECT_EQ(credits->GetViewY(), y0 - 2);
    Pass(3);
    EXPECT_EQ(credits->GetViewY(), y0 - 4);
    // Once wholly above the top it starts again at the start position (faster now).
    m_poRoomShell->m_iCreditsStep = 40;
    int32_t last = credits->GetViewY();
    bool wrapped = false;
    // The whole way is 480 + height pixels at 40 pixels every three ticks. With a height of 1000
    // that is 1480 / 40 = 37 steps, or 111 ticks, and 30 more are allowed as slack.
    for (int i = 0; i < (480 + height) / 40 * 3 + 30 && !wrapped; ++i) {
        Pass(1);
        // The position otherwise only falls, so a rise marks the restart. The last value before it
        // has to lie within one step of 40 around -height, the point where the credits are wholly
        // above the top.
        if (credits->GetViewY() > last) {
            wrapped = true;
            EXPECT_LT(last, -height + 40);
            EXPECT_GE(last, -height - 40);
            EXPECT_EQ(credits->GetViewY(), 480);
        }
        last = credits->GetViewY();
    }
    EXPECT_TRUE(wrapped);

    // A release that a button of the room claims keeps the room; one on the picture leaves.
    zelButton* button =
        m_poShell->GetMainPlane()->AddButton(nullptr, 9, 3200222, 300, 300, 50, "x", 72, 75, 74, -1, 0);
    // This point lies on the button just added at 300, 300, which claims the release, so no room
    // change is requested.
    Send(EVENT_BUTTON_DOWN, 310, 310);
    Send(EVENT_BUTTON_UP, 310, 310);
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
    m_poShell->GetMainPlane()->DeleteButton(button, -1);
    // The button is gone and no press came before this release: the release alone makes the room
    // leave.
    Send(EVENT_BUTTON_UP, 20, 20);
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_MAIN_SCREEN);
    Pass();
    EXPECT_STREQ(m_oApp.m_poWindow->GetTitle(), "Dovra Casino 6");
    // A key leaves too, and without an overlay there is one view only.
    m_poRoomShell->m_iCreditsOverlay = 0;
    // The overlay number is cleared before the room is entered, so that the room is set up without
    // the second view.
    GoTo(ROOM_CREDITS);
    EXPECT_EQ(m_poShell->GetMainPlane()->FindView(1), nullptr);
    Send(EVENT_KEY, 0, 0, 'q');
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_MAIN_SCREEN);
}

TEST_F(ShellScreensTest, WithoutAMovieTheIntroMovesOnAtOnce) {
    MakeRoomShell(1);
    GoTo(ROOM_INTRO_MOVIE);
    // Blitting is off while the intro room runs. Leaving the room has to switch it on again, or
    // the main screen would run with it off.
    EXPECT_FALSE(m_oApp.m_poWindow->IsBlitEnabled());
    EXPECT_EQ(m_poShell->GetMainPlane()->GetPictureNumber(), INTRO_MOVIE_PICTURE);
    EXPECT_EQ(RunUntilRoom(ROOM_MAIN_SCREEN, 3), 2);
    EXPECT_TRUE(m_oApp.m_poWindow->IsBlitEnabled());
    EXPECT_EQ(IntroMovieRoom::GetMovie(), nullptr);
}

TEST_F(ShellScreensTest, TheIntroMoviePlaysToItsEndAndTheRoomSettingNamesTheNext) {
    // Room=1 names the room that follows the movie; the end of the test waits for it instead of
    // the main screen.
    std::ofstream(m_oUserDir / "settings.ini") << "[Settings]\nRoom=1\n";
    m_oApp.OpenSettings((m_oUserDir / "settings.ini").c_str());
    MakeRoomShell(0);
    UseIntroMovie();
    GoTo(ROOM_INTRO_MOVIE);
    Pass();
    MoviePlayer* movie = IntroMovieRoom::GetMovie();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->GetMode(), MoviePlayer::MODE_PLAY);
    // Fifty frames in five seconds make ten frames a second, or six ticks a frame.
    EXPECT_EQ(movie->GetLength(), 50);
    // Centred at its natural size, which fills the picture as the rooms do.
    EXPECT_EQ(movie->GetDestination().left, 0);
    EXPECT_EQ(movie->GetDestination().top, 0);
    EXPECT_EQ(movie->GetDestination().Width(), 640);
    EXPECT_EQ(movie->GetDestination().Height(), 480);
    Pass(60);
    // Sixty ticks bring the movie to frame 10, but more than 50 draws have taken place: the
    // current frame is drawn again on passes where it has not changed.
    EXPECT_GT(movie->GetFramesDrawn(), 50);
    EXPECT_EQ(movie->GetPosition(), 10);
    // The frame is in the window: a pixel of the movie's current frame.
    FrameBuffer* fb = m_oApp.m_poWindow->GetFrameBuffer();
    // Opens the movie file a second time through a manager of its own, so the expected colour
    // comes from the stored frame and not from the player being tested. No pass runs in between,
    // so the player's position still names the frame in the window.
    ResourceManager movieFile("\x01test");
    PRF* prf = new PRF;
    ASSERT_TRUE(prf->Open((zeltest::DataDir() / "intro.dmv").c_str(), "rb"));
    movieFile.GetArchives()->AddToFront(prf);
    TSprite* frames = static_cast<TSprite*>(movieFile.Get(kResTEX, 1));
    ASSERT_NE(frames, nullptr);
    uint32_t colour = 0;
    int kind = 0;
    // The movie lies at 0, 0 in its natural size, so the point 320, 240 of the frame is the same
    // point in the window.
    frames->GetPixel(0, movie->GetPosition(), 320, 240, &colour, &kind);
    // The colour is split from its lowest byte upwards and packed again by MakePixel to match the
    // frame buffer. The mask leaves the top byte out of the comparison.
    EXPECT_EQ(fb->GetPixelRow(240)[320] & 0xFFFFFF,
              MakePixel(uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16)));
    movieFile.Release(frames);

    // The movie takes five seconds; the room moves on at the poll after its end.
    const int ticks = RunUntilRoom(1, 400);
    // 61 ticks have run already, 1 and then 60, which leaves 239 of the 300. The room looks at the
    // movie every 30 ticks, so it may leave up to a poll interval late: 238 to 270 ticks are
    // accepted.
    EXPECT_GE(ticks, 300 - 61 - 1);
    EXPECT_LE(ticks, 300 - 61 + 31);
    EXPECT_EQ(IntroMovieRoom::GetMovie(), nullptr);
    m_oApp.CloseSettings();
}

TEST_F(ShellScreensTest, AClickSkipsTheIntroAtTheNextPoll) {
    MakeRoomShell(1);
    UseIntroMovie();
    GoTo(ROOM_INTRO_MOVIE);
    // 130 passes lie between the poll at 120 and the one at 150, so the click has to wait: 20
    // ticks to the poll and one more until the next room is current make 21.
    for (int i = 0; i < 130; ++i)
        Pass(1);
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_INTRO_MOVIE);
    Send(EVENT_BUTTON_DOWN);
    EXPECT_TRUE(IntroMovieRoom::IsSkipping());
    // The poll after the click: 150 ticks after the start.
    EXPECT_EQ(RunUntilRoom(ROOM_MAIN_SCREEN, 40), 21);
    // A key before the first poll: at the first poll, 120 ticks after the start.
    GoTo(ROOM_INTRO_MOVIE);
    // One pass is used up here. 119 more reach the first poll and another brings in the next room,
    // hence 120 below.
    Pass();
    Send(EVENT_KEY, 0, 0, ' ');
    EXPECT_EQ(RunUntilRoom(ROOM_MAIN_SCREEN, 200), 120);
}

TEST_F(ShellScreensTest, MovieFilesThatCannotBePlayed) {
    MakeRoomShell(1);
    zeltest::TempDir dir;
    // Writes an archive holding the given resources, each under number 1, and closes it before
    // returning the path, so that the player opens a finished file.
    auto write = [&](const char* name, std::vector<std::pair<uint32_t, std::vector<uint8_t>>> items) {
        PRF prf;
        prf.Create((dir / name).c_str());
        for (auto& [type, bytes] : items)
            prf.AddData(bytes.data(), uint32_t(bytes.size()), type, 1, nullptr);
        prf.Close();
        return (dir / name).string();
    };
    MovieHeader h;
    h.uVersion = MOVIE_VERSION;
    h.uFramesPerSecond = 10;
    h.uWidth = 640;
    h.uHeight = 480;
    h.uFrameCount = 5;
    // The header announces a soundtrack that none of these archives contains. That makes
    // nosound.dmv unplayable, as its 5 frames are well within the stored ones; with the flag
    // cleared, silent.dmv opens.
    h.uFlags = MOVIE_FLAG_SOUNDTRACK;
    uint8_t header[MOVIE_HEADER_SIZE];
    WriteMovieHeader(h, header);
    // A copy is needed because the header buffer is written again for each of the later variants.
    std::vector<uint8_t> headerBytes(header, header + sizeof header);
    std::vector<uint8_t> frames = zeltest::ReadFileBytes(zeltest::StagingDir() / "intro.dmv" / "1.TEX");
    ASSERT_FALSE(frames.empty());
    const uint32_t kMOVI = MakeResType("MOVI");
    LogCapture log;
    MoviePlayer movie;
    EXPECT_FALSE(movie.Open((dir / "none.dmv").c_str()));
    EXPECT_FALSE(movie.Open(write("noheader.dmv", {{kResTEX, frames}}).c_str()));
    EXPECT_FALSE(movie.Open(write("nosound.dmv", {{kMOVI, headerBytes}, {kResTEX, frames}}).c_str()));
    h.uFlags = 0;
    // One frame more than the picture resource holds, so the file is refused; with 50, the exact
    // number, it opens.
    h.uFrameCount = 51;
    WriteMovieHeader(h, header);
    std::vector<uint8_t> tooLong(header, header + sizeof header);
    EXPECT_FALSE(movie.Open(write("short.dmv", {{kMOVI, tooLong}, {kResTEX, frames}}).c_str()));
    EXPECT_EQ(movie.GetMode(), MoviePlayer::MODE_NOT_READY);
    h.uFrameCount = 50;
    WriteMovieHeader(h, header);
    std::vector<uint8_t> good(header, header + sizeof header);
    EXPECT_TRUE(movie.Open(write("silent.dmv", {{kMOVI, good}, {kResTEX, frames}}).c_str()));
    EXPECT_EQ(movie.GetMode(), MoviePlayer::MODE_STOP);
    movie.Close();

    // Headers out of range or cut short.
    struct Case {
        // Each row spoils one field of an otherwise good header, so a refusal is due to that
        // field. 641 and 481 are one past the 640 by 480 that is accepted below.
        uint32_t MovieHeader::*field;
        uint32_t value;
    } bad[] = {{&MovieHeader::uVersion, 2},          {&MovieHeader::uFramesPerSecond, 0},
               {&MovieHeader::uFramesPerSecond, 61}, {&MovieHeader::uWidth, 0},
               {&MovieHeader::uWidth, 641},          {&MovieHeader::uHeight, 481},
               {&MovieHeader::uFrameCount, 0}};
    for (const Case& c : bad) {
        MovieHeader b = h;
        b.*c.field = c.value;
        WriteMovieHeader(b, header);
        MovieHeader out;
        EXPECT_FALSE(ParseMovieHeader(header, sizeof header, &out)) << c.value;
    }
    // The loop left its last bad header in the buffer, so the good one is written again before the
    // length is tested. A buffer one byte short is refused.
    WriteMovieHeader(h, header);
    MovieHeader out;
    EXPECT_FALSE(ParseMovieHeader(header, sizeof header - 1, &out));
    ASSERT_TRUE(ParseMovieHeader(header, sizeof header, &out));
    EXPECT_EQ(out.uFrameCount, 50u);
    EXPECT_EQ(out.uWidth, 640u);

    // The intro room with a movie it cannot play moves on at once.
    m_oApp.m_cCDDrive = 'D';
    m_oApp.m_sDiscRoot = dir.Path().string();
    strcpy(g_oProductStrings.szIntroMovieFile, "nosound.dmv");
    GoTo(ROOM_INTRO_MOVIE);
    EXPECT_EQ(RunUntilRoom(ROOM_MAIN_SCREEN, 3), 2);
}

TEST_F(ShellScreensTest, TheEngineMessageDialogAnswersAsTheSystemBoxDoes) {
    MakeRoomShell(1);
    InstallEngineHooks(true);
    // A destructor removes the hooks even when an ASSERT leaves the test early.
    struct Uninstall {
        ~Uninstall() { RemoveEngineHooks(); }
    } uninstall;
    struct Seen {
        int32_t picture = 0;
        std::string caption, text, first, second;
        bool secondShown = false;
        int32_t x0 = 0, x1 = 0, y = 0;
    } seen;
    // Runs while ShowMessage is still waiting for its answer. It copies what the box shows into
    // seen, because the box is no longer the shell's dialog once ShowMessage has returned. The
    // previous hook is kept for the end of the test.
    auto oldHook = zelMessageBox::SetShownHook([&](zelMessageBox* box) {
        seen.picture = box->GetPictureNumber();
        seen.caption = box->FindText(0)->GetText();
        seen.text = box->FindText(1)->GetText();
        seen.first = box->FindButton(0)->GetText();
        seen.second = box->FindButton(1)->GetText();
        seen.secondShown = box->FindButton(1)->IsShown();
        seen.x0 = box->FindButton(0)->GetViewX();
        seen.x1 = box->FindButton(1)->GetViewX();
        seen.y = box->FindButton(0)->GetViewY();
        EXPECT_EQ(m_poShell->GetDialog(), box);
    });
    // Yes and No win when both pairs are asked for, 0x30 gives a lone OK, and 3 shows OK and
    // Cancel. An empty second text means that the second button is hidden.
    struct Case {
        unsigned flags;
        int answer;
        int expected;
        const char* first;
        const char* second;
    } cases[] = {
        {ZMB_YESNO, ZID_YES, ZID_YES, "Yes", "No"},
        {ZMB_YESNO, ZID_NO, ZID_NO, "Yes", "No"},
        {ZMB_OKCANCEL, ZID_OK, ZID_OK, "OK", "Cancel"},
        {ZMB_OKCANCEL, ZID_CANCEL, ZID_CANCEL, "OK", "Cancel"},
        {ZMB_OK, ZID_OK, ZID_OK, "OK", ""},
        {0x30, ZID_OK, ZID_OK, "OK", ""},
        {ZMB_YESNO | ZMB_OKCANCEL, ZID_NO, ZID_NO, "Yes", "No"},
        {3, ZID_CANCEL, ZID_CANCEL, "OK", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        MessageBoxCapture boxes(c.answer);
        EXPECT_EQ(ShowMessage("Really?", "Question", c.flags), c.expected);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(seen.picture, zelMessageBox::BACKGROUND_PICTURE);
        EXPECT_EQ(seen.caption, "Question");
        EXPECT_EQ(seen.text, "Really?");
        EXPECT_EQ(seen.first, c.first);
        EXPECT_EQ(seen.secondShown, *c.second != 0);
        if (*c.second) {
            EXPECT_EQ(seen.second, c.second);
            // Side by side under the text, on the background's opaque part (256 x 172).
            EXPECT_EQ(seen.x0, (256 - 84 - 84 - 10) / 2);
            // The left button starts at (256 - 178) / 2 = 39; its width of 84 and the gap of 10
            // lead to 133, which is also 256 / 2 + 5. A lone button sits at 86.
            EXPECT_EQ(seen.x1, 256 / 2 + 5);
        } else {
            EXPECT_EQ(seen.x0, (256 - 84) / 2);
        }
        EXPECT_EQ(seen.y, 172 - 24 - 13);
        EXPECT_EQ(m_poShell->GetDialog(), nullptr);
    }
    // The engine's own quit question is this box too.
    {
        MessageBoxCapture boxes(ZID_NO);
        // Cleared so that a caption left over from the loop cannot pass for the quit question's
        // own.
        seen.caption.clear();
        EXPECT_FALSE(m_poShell->QueryQuit(false));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].flags, unsigned(ZMB_YESNO));
        EXPECT_EQ(seen.caption, m_poShell->GetQuitCaption());
        EXPECT_EQ(seen.second, "No");
    }

    // Keys press the buttons: Enter and Y for Yes, Escape and N for No, Enter and
    // space for OK; Escape does nothing to a box with OK alone.
    zelMessageBox::SetResponder(nullptr);
    // With no responder set, the keys have to answer the box, so each list ends with a key that
    // closes it.
    struct Key {
        unsigned flags;
        std::vector<uint8_t> keys;
        int expected;
    } keys[] = {{ZMB_YESNO, {13}, ZID_YES}, {ZMB_YESNO, {'y'}, ZID_YES},     {ZMB_YESNO, {27}, ZID_NO},
                {ZMB_YESNO, {'N'}, ZID_NO}, {ZMB_OKCANCEL, {' '}, ZID_OK},   {ZMB_OKCANCEL, {27}, ZID_CANCEL},
                {ZMB_OK, {27, 13}, ZID_OK}, {ZMB_OK, {27, 'x', ' '}, ZID_OK}};
    int pressed = 0;
    for (const Key& k : keys) {
        zelMessageBox::SetShownHook([&](zelMessageBox* box) {
            for (uint8_t key : k.keys) {
                // An answered box gets no more keys, so the total counted in pressed shows whether
                // a key closed a box too early.
                if (box->IsDone()) break;
                zelEvent e;
                e.m_iType = EVENT_KEY;
                e.m_ucKey = key;
                e.m_pPlane = box;
                m_poShell->HandleEvent(&e);
                ++pressed;
            }
        });
        EXPECT_EQ(ShowMessage("Keys", "Keys", k.flags), k.expected) << k.flags << " " << int(k.keys[0]);
    }
    // Six lists of one key, one of two and one of three make 11. Had Escape closed a box with OK
    // alone, its remaining keys would have been left out and the sum would be smaller.
    EXPECT_EQ(pressed, 11);

    // Over another dialog the box takes the input and gives it back.
    zelMessageBox::SetShownHook(nullptr);
    zelMessageBox::SetResponder(SystemMessageBox);
    CurrentRoom()->OpenStatisticsDialog();
    // The statistics dialog is remembered, because the shell must return to this same plane when
    // the box above it closes.
    zelPlane* statistics = m_poShell->GetDialog();
    MessageBoxCapture boxes;
    EXPECT_EQ(ShowMessage("Over", "Over", ZMB_OK), ZID_OK);
    EXPECT_EQ(m_poShell->GetDialog(), statistics);
    CurrentRoom()->CloseStatisticsDialog();

    // Without a room the system's box answers.
    zelMessageBox::SetShownHook([&](zelMessageBox*) { ADD_FAILURE() << "no room, no engine dialog"; });
    m_poShell->DisposeRoom(-1);
    EXPECT_EQ(ShowMessage("Late", "Late", ZMB_YESNO), ZID_YES);
    zelMessageBox::SetShownHook(std::move(oldHook));
}
