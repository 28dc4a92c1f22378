/*
 * Plays the intro movie over a black main plane and then moves on to the first game room.
 * IntroMovieRoomScript does the sequencing: state 0 opens and starts the movie, state 1 comes
 * round until it is over or skipped. Room and script share g_bSkip, set by a click or key, and
 * g_poMovie, which the script creates and the room updates and finally deletes. A movie that
 * cannot be shown counts as skipped.
 */
#include "shell/IntroMovieRoom.h"

#include "shell/Shell.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/MoviePlayer.h"
#include "zellib/platform/SystemFunctions.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"

#include <string>

namespace {

bool g_bSkip = false;
MoviePlayer* g_poMovie = nullptr;

// May be called again at no cost, since the pointer is nulled after the delete.
void CloseMovie() {
    if (!g_poMovie) return;
    delete g_poMovie;
    g_poMovie = nullptr;
    // The room that follows repaints the whole window.
    if (VWindow* window = AppWindow()) window->InvalidateAll();
}

} // namespace

bool IntroMovieRoom::IsSkipping() {
    return g_bSkip;
}
void IntroMovieRoom::SetSkipping(bool skip) {
    g_bSkip = skip;
}
MoviePlayer* IntroMovieRoom::GetMovie() {
    return g_poMovie;
}

// On failure the movie stays with the caller, who has to dispose of it.
bool OpenIntroMovie(MoviePlayer* movie) {
    if (!movie) return false;
    std::string path = g_oProductStrings.szIntroMovieFile;
    if (path.empty()) return false;
    // The path is tried as it stands first; the disc root is put in front only when that finds
    // nothing and a disc drive is known.
    if (!PathExists(path.c_str()) && g_poApplication && g_poApplication->m_cCDDrive != 0 &&
        !g_poApplication->m_sDiscRoot.empty()) {
        // The data folder plays the part of the disc's root.
        std::string root = g_poApplication->m_sDiscRoot;
        if (root.back() != '/') root += '/';
        path = root + path;
    }
    if (!PathExists(path.c_str()) || !movie->Open(path.c_str())) return false;
    movie->Show();
    // Centred at its natural size.
    VWindow* window = AppWindow();
    FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
    const int32_t cw = frame ? frame->GetWidth() : 640, ch = frame ? frame->GetHeight() : 480;
    const int32_t w = movie->GetNaturalWidth(), h = movie->GetNaturalHeight();
    // In a 640 by 480 frame a 320 by 240 movie gets x = 320 - 160 = 160 and y = 240 - 120 = 120. A
    // movie larger than the frame gets a negative corner and is cut evenly on both sides.
    const int32_t x = cw / 2 - w / 2, y = ch / 2 - h / 2;
    movie->PutDestination(Rect(x, y, x + w, y + h));
    return true;
}

IntroMovieRoom::IntroMovieRoom() {
    // The flag outlives the room, so a skip from an earlier showing must be cleared.
    g_bSkip = false;
    SetPicture(INTRO_MOVIE_PICTURE);
    if (VWindow* window = AppWindow()) {
        window->InvalidateAll();
        window->DisableBlit();
    }
}

IntroMovieRoom::~IntroMovieRoom() {
    CloseMovie();
    // Needed if the room is left before the script reaches state 1, which otherwise turns blitting
    // back on.
    if (VWindow* window = AppWindow()) window->EnableBlit();
}

void IntroMovieRoom::Init() {
    Room::Init();
    if (zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr)
        main->FillRect(0, 0, main->GetWidth(), main->GetHeight(), 0xFF000000u, 4);
    SetScript(new IntroMovieRoomScript);
}

void IntroMovieRoom::HandleEvent(zelEvent* event) {
    // Only records the wish; the script acts on it the next time state 1 runs. Releases and
    // EVENT_KEY_DOWN do not skip.
    if (event && (event->m_iType == EVENT_BUTTON_DOWN || event->m_iType == EVENT_KEY)) g_bSkip = true;
}

void IntroMovieRoom::Doit() {
    Room::Doit();
    if (g_poMovie) g_poMovie->Update();
}

void IntroMovieRoomScript::ChangeState() {
    switch (m_iState) {
    case 0: {
        bool playing = false;
        if (MoviePlayer::IsDeviceAvailable()) {
            delete g_poMovie;
            g_poMovie = new MoviePlayer;
            playing = OpenIntroMovie(g_poMovie) && g_poMovie->Play();
            // Leaves g_poMovie null, which state 1 takes as over.
            if (!playing) CloseMovie();
        }
        if (playing) {
            Wait(1, 120);
        } else {
            g_bSkip = true;
            Wait(1, 0);
        }
        zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr;
        if (VWindow* window = AppWindow(); window && main) window->BlitRect(Rect(0, 0, main->GetWidth(), 5));
        break;
    }
    case 1: {
        if (VWindow* window = AppWindow()) window->EnableBlit();
        bool over = true;
        if (g_poMovie) {
            // A paused, stopped or unready movie leaves over at true, so a stalled player cannot
            // hold the game in this room. In other modes the position decides: 900 of 1000 waits
            // for another round, 1000 ends it.
            const int32_t mode = g_poMovie->GetMode();
            if (mode == MoviePlayer::MODE_PAUSE || mode == MoviePlayer::MODE_NOT_READY ||
                mode == MoviePlayer::MODE_STOP)
                DebugPrintf("%d\n", mode);
            else
                over = g_poMovie->GetPosition() >= g_poMovie->GetLength();
        }
        g_bSkip = g_bSkip || over;
        if (!g_bSkip) {
            Wait(1, 30);
            break;
        }
        Shell* shell = g_poProductShell;
        const int first = shell ? shell->GetFirstRoom() : 0;
        VIniFile* settings = g_poApplication ? g_poApplication->m_poSettings : nullptr;
        // A "Room" entry in the settings replaces the usual first room. The movie is not closed
        // here but in the room's destructor.
        const int next = settings ? settings->GetInt("Room", first) : first;
        if (g_poShell) g_poShell->SetNewRoom(next);
        break;
    }
    default:
        break;
    }
}
