/*
 * Drives the program from the timer: Run repeats Doit, which turns elapsed ticks into UpdateStep
 * calls, then handles events and calls OnFrameEnd. An update step carries out a pending room
 * change, runs the script, the dialog and the room, flushes the windows and lastly deletes
 * disposed planes. Room changes and quitting are recorded in fields that a later step or loop test
 * picks up. Init must come before the loop, since it makes the main plane.
 */
#include "zellib/zelShell.h"

#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VSoundManager.h"
#include "zellib/platform/VTimer.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelEvent.h"
#include "zellib/zelFeature.h"
#include "zellib/zelHooks.h"
#include "zellib/zelMessageBox.h"
#include "zellib/zelPlane.h"
#include "zellib/zelRoom.h"
#include "zellib/zelScript.h"

#include <cstdio>
#include <cstring>

zelShell* g_poShell = nullptr;

namespace {
zelEngineHooks g_oEngineHooks;
} // namespace

zelEngineHooks& GetEngineHooks() {
    return g_oEngineHooks;
}

// Only "%%" and "%s" are interpreted, so a "%d" in a product text cannot read an argument that
// does not exist: with the one text "ab", "100%% %s %d" gives "100% ab %d". A null format or text
// counts as empty.
void FormatEngineText(char* out, size_t size, const char* format, const char* const* texts, int count) {
    if (!out || size == 0) return;
    size_t n = 0;
    int next = 0;
    auto put = [&](char c) {
        // A byte is held back for the closing zero: size 4 takes three characters and drops the
        // rest, so out[n] stays inside the buffer.
        if (n + 1 < size) out[n++] = c;
    };
    for (const char* p = format ? format : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == '%') {
            put('%');
            ++p;
        } else if (p[0] == '%' && p[1] == 's' && next < count) {
            for (const char* t = texts[next] ? texts[next] : ""; *t; ++t)
                put(*t);
            ++next;
            ++p;
        } else {
            put(*p);
        }
    }
    out[n] = 0;
}

zelShell::zelShell(int32_t width, int32_t height) : m_iWidth(width), m_iHeight(height) {
    g_poShell = this;
    g_poRoom = nullptr;
}

zelShell::~zelShell() {
    // A product's override is out of reach by now, so the base version is named. With -1 the main
    // plane is left for the delete below.
    zelShell::DisposeRoom(-1);
    delete m_pMainPlane;
    m_pMainPlane = nullptr;
    SetScript(nullptr);
    // Cleared last, so destructors run above can still reach the shell.
    g_poShell = nullptr;
}

int32_t zelShell::GetTicks() const {
    if (!g_poApplication || !g_poApplication->m_poTimer) return 0;
    return int32_t(g_poApplication->m_poTimer->GetTicks());
}

void zelShell::Init() {
    m_iGameTime = GetTicks();
    m_iReportTick = m_iGameTime; // the first frame-rate report covers a second, not the whole run
    m_pMainPlane = new zelPlane(false, nullptr, m_iWidth, m_iHeight);
    if (g_poApplication && m_pMainPlane->GetWindow()) g_poApplication->m_poWindow = m_pMainPlane->GetWindow();
    VIniFile* ini = g_poApplication ? g_poApplication->m_poSettings : nullptr;
    if (ini) {
        m_bRunFullSpeed = ini->GetBool("RunFullSpeed", false);
        m_bShowFrameRate = ini->GetBool("ShowFrameRate", false);
        m_bShowBuildVersion = ini->GetBool("ShowBuildVersion", false);
        m_bShowMousePosition = ini->GetBool("ShowMousePosition", false);
        m_bLogSoundNumbers = ini->GetBool("LogSoundNumbers", false);
        m_bFullScreenRedraw = ini->GetBool("FullScreenRedraw", false);
        m_bShowMemoryStats = ini->GetBool("ShowMemoryStats", false);
    }
}

void zelShell::Run() {
    while (!m_bQuit)
        Doit();
}

// A last tick of 100 and a current one of 103 give n = 3: game time goes back to 100 and the steps
// run at 101, 102 and 103. A gap above 60 ticks is not caught up; one step runs, at the current
// tick. At full speed n may be 0 and is raised to 1.
void zelShell::Doit() {
    m_iLastTick = m_iCurrentTick;
    m_iCurrentTick = GetTicks();
    // The tick count went back: the last tick is put one behind it, so one step runs. At 0 the
    // pass counts as having no new tick.
    if (m_iCurrentTick < m_iLastTick) {
        if (m_iCurrentTick > 0)
            m_iLastTick = m_iCurrentTick - 1;
        else
            m_iLastTick = m_iCurrentTick = 0;
    }
    if (m_iCurrentTick == m_iLastTick && !m_bRunFullSpeed) {
        if (g_poApplication) {
            // Nothing to run before the next tick: sleep until then or until an event comes.
            VTimer* timer = g_poApplication->m_poTimer;
            if (timer) {
                uint32_t ms = timer->GetMilliseconds();
                // Start of the next tick in milliseconds, rounded up so the loop does not wake
                // just before it. A tick lasts 50/3 ms: at 40 ms, in tick 2, next is (3 * 50 + 2)
                // / 3 = 50 and the wait 10.
                uint32_t next = uint32_t((uint64_t(MillisecondsToTicks(ms)) + 1) * 50u + 2u) / 3u;
                uint32_t wait = next - ms;
                if (wait > 17) wait = 17;
                // Time ran out with nothing come: the next tick's pass delivers.
                if (!g_poApplication->WaitForEvents(wait)) return;
            }
            g_poApplication->DoEvents();
        }
        OnFrameEnd();
        return;
    }
    int32_t n = m_iCurrentTick - m_iLastTick;
    if (n < 1 || n > 60) n = 1;
    m_iGameTime = m_iCurrentTick - n;
    for (int32_t i = 0; i < n; ++i)
        UpdateStep();

    if (m_iCurrentTick >= m_iReportTick + 60) {
        // The report divides by the time since m_iReportTick, so it has to come before the resets.
        if (g_poFrameRateText) ReportFrameRate();
        m_iReportTick = m_iCurrentTick;
        m_iStepCount = 0;
    }
    if (g_poMouseScreenText && g_poMouseClientText && g_poMouseDialogText) ShowMousePosition();
    if (g_poApplication) g_poApplication->DoEvents();
    OnFrameEnd();
}

void zelShell::UpdateStep() {
    ++m_iStepCount;
    ++m_iGameTime;
    if (m_iNewRoom != -1) NewRoom(m_iNewRoom);
    if (m_pScript) m_pScript->Doit();
    if (g_poRoom) {
        if (m_pDialog) {
            m_pDialog->Doit();
            // The dialog's turn may have removed the room, hence the second test.
            if (g_poRoom) g_poRoom->DoitWhileDialog();
        } else {
            g_poRoom->Doit();
        }
    }
    for (int32_t i = 0; i < m_oPlanes.Size(); ++i) {
        zelPlane* p = static_cast<zelPlane*>(m_oPlanes.At(i));
        if (!p) continue;
        if (m_bFullScreenRedraw && !p->GetParent() && p->IsOpen()) p->Invalidate();
        if (p->GetWindow()) p->GetWindow()->FlushDirtyRects();
    }
    bool found = true;
    // Deleting a plane shortens m_oPlanes under the index, so the scan starts again after each
    // delete until a full pass finds nothing.
    while (found) {
        found = false;
        for (int32_t i = 0; i < m_oPlanes.Size(); ++i) {
            zelPlane* p = static_cast<zelPlane*>(m_oPlanes.At(i));
            if (p && p->IsDisposed()) {
                if (p == m_pMainPlane) m_pMainPlane = nullptr;
                delete p; // leaves the list in its destructor
                found = true;
                break;
            }
        }
    }
}

// For example, 90 steps in 120 ticks give 45 a second, and 300 sprite pixels against 200 copied
// ones give an overdraw of 150.
void zelShell::FormatFrameRate(char* out, size_t size, int32_t steps, int32_t elapsedTicks,
                               bool fullScreenRedraw, uint64_t spritePixels, uint64_t blitPixels) {
    const int32_t perSecond = elapsedTicks > 0 ? int32_t(steps / (elapsedTicks / 60.0)) : 0;
    const long overdraw = blitPixels > 0 ? long(spritePixels * 100 / blitPixels) : 0;
    snprintf(out, size, "%d doits.   OD%s %li", perSecond, fullScreenRedraw ? "FS" : "DR", overdraw);
}

void zelShell::ReportFrameRate() {
    char text[128];
    FormatFrameRate(text, sizeof text, m_iStepCount, m_iCurrentTick - m_iReportTick, m_bFullScreenRedraw,
                    SpritePixelCount, BlitPixelCount);
    zelEngineHooks& hooks = GetEngineHooks();
    if (hooks.setText) hooks.setText(g_poFrameRateText, text);
    if (hooks.getTextWidth && hooks.getLineHeight)
        g_poFrameRateText->SetSize(hooks.getTextWidth(g_poFrameRateText) + 8,
                                   hooks.getLineHeight(g_poFrameRateText) + 2);
    SpritePixelCount = 0;
    BlitPixelCount = 0;
}

void zelShell::ShowMousePosition() {
    zelEngineHooks& hooks = GetEngineHooks();
    int sx = 0, sy = 0, cx = 0, cy = 0;
    if (hooks.getCursorPositions) {
        if (!hooks.getCursorPositions(&sx, &sy, &cx, &cy)) return;
    } else {
        CursorPoint screen = GetCursorPosition(), client = screen;
        ScreenToClientPoint(client);
        sx = screen.x;
        sy = screen.y;
        cx = client.x;
        cy = client.y;
    }
    if (!hooks.setText) return;
    char text[64];
    snprintf(text, sizeof text, " Screen: %i,%i", sx, sy);
    hooks.setText(g_poMouseScreenText, text);
    snprintf(text, sizeof text, " Client: %i,%i", cx, cy);
    hooks.setText(g_poMouseClientText, text);
    if (m_pDialog)
        snprintf(text, sizeof text, " Dialog: %i,%i", cx - m_pDialog->GetX(), cy - m_pDialog->GetY());
    else
        snprintf(text, sizeof text, " Dialog: %i,%i", cx, cy);
    hooks.setText(g_poMouseDialogText, text);
}

void zelShell::HandleEvent(zelEvent* event) {
    if (!event) return;
    const int32_t t = event->m_iType;
    // The key handler takes these events whole: the room does not see them, even if the handler
    // has no use for them.
    if (m_pKeyHandler && (t == EVENT_KEY_DOWN || t == EVENT_KEY_UP || t == EVENT_KEY)) {
        m_pKeyHandler->HandleEvent(event);
        return;
    }
    if (g_poRoom) g_poRoom->HandleEvent(event);
}

// A yes leads to the exit screen first; only a yes given while that room is current sets m_bQuit.
// A forced call skips both the question and the exit screen.
bool zelShell::QueryQuit(bool force) {
    if (m_bQuit || force) {
        m_bQuit = true;
    } else {
        char text[128];
        const char* title = m_szProductTitle;
        FormatEngineText(text, sizeof text, GetQuitText(), &title, 1);
        const char* caption = GetQuitCaption();
        const int answer = zelMessageBox::Ask(text, caption, ZMB_YESNO);
        if (answer == ZID_YES) {
            if (m_iCurrentRoom == ROOM_EXIT_SCREEN)
                m_bQuit = true;
            else
                SetNewRoom(ROOM_EXIT_SCREEN);
        }
    }
    // Looks at m_iNewRoom instead of taking the yes for granted, since SetNewRoom can be
    // overridden.
    return m_bQuit || m_iNewRoom == ROOM_EXIT_SCREEN;
}

void zelShell::NewRoom(int32_t room) {
    m_iPreviousRoom = m_iCurrentRoom;
    m_iCurrentRoom = room;
    // Cleared before DisposeRoom, so a room change requested while the next room is being set up
    // is kept for the next step.
    m_iNewRoom = -1;
    DisposeRoom(room);
}

void zelShell::DisposeRoom(int32_t next) {
    if (g_poRoom) {
        if (VSoundManager* sound = g_poApplication ? g_poApplication->m_poSoundManager : nullptr) {
            sound->Stop(-1, true);
            sound->ReleaseFiles();
        }
        zelRoom* room = g_poRoom;
        // g_poRoom still points at the room while its destructor runs.
        delete room;
        g_poRoom = nullptr;
        if (next != -1 && m_pMainPlane) m_pMainPlane->DeleteAllFeatures();
        DeleteUnplacedFeatures();
    }
    if (g_poApplication) g_poApplication->PurgeMemory(0);
    for (int32_t i = 0; i < m_oPlanes.Size(); ++i) {
        zelPlane* p = static_cast<zelPlane*>(m_oPlanes.At(i));
        if (p && p->GetWindow()) p->GetWindow()->DeleteDirtyRects();
    }
}

// Null is kept out here; AdjustPlanePalettes calls through the entries without a test.
void zelShell::AddPlane(zelPlane* plane) {
    if (plane) m_oPlanes.Add(plane);
}

void zelShell::DeletePlane(zelPlane* plane) {
    m_oPlanes.Remove(plane);
}

// Only direct children are matched, and they are disposed of before their parent. UpdateStep later
// deletes the planes that report IsDisposed.
void zelShell::DisposePlaneFamily(zelPlane* plane) {
    if (!plane) return;
    for (int32_t i = 0; i < m_oPlanes.Size(); ++i) {
        zelPlane* p = static_cast<zelPlane*>(m_oPlanes.At(i));
        if (p && p->GetParent() == plane) p->Dispose();
    }
    plane->Dispose();
}

void zelShell::AdjustPlanePalettes(int32_t a, int32_t b) {
    for (int32_t i = 0; i < m_oPlanes.Size(); ++i)
        static_cast<zelPlane*>(m_oPlanes.At(i))->AdjustPalette(a, b);
}

void zelShell::SetDialog(zelPlane* plane) {
    m_pDialog = plane;
    if (plane) {
        // A capture left from before would outrank the dialog in GetEventTarget.
        m_pCapture = nullptr;
        OnDialogOpened();
    } else {
        OnDialogClosed();
    }
}

// Walks from the top down. The variable last ends as the lowest entry and is returned whatever its
// window or open state.
zelPlane* zelShell::FindPlaneAt(int32_t x, int32_t y, VWindow* window) {
    zelPlane* last = nullptr;
    for (int32_t i = m_oPlanes.Size() - 1; i >= 0; --i) {
        zelPlane* p = static_cast<zelPlane*>(m_oPlanes.At(i));
        if (!p) continue;
        last = p;
        if (p->GetWindow() == window && p->IsOpen() && p->ContainsPoint(x, y)) return p;
    }
    return last;
}

zelPlane* zelShell::GetEventTarget(int32_t x, int32_t y, VWindow* window) {
    if (m_pCapture) return m_pCapture;
    if (m_pDialog) return m_pDialog;
    return FindPlaneAt(x, y, window);
}

// m_pScript is null while the old script is destroyed, and holds the new one when Init runs. The
// shell owns the script, so the current one must not be passed in again.
void zelShell::SetScript(zelScript* script) {
    zelScript* old = m_pScript;
    m_pScript = nullptr;
    delete old;
    m_pScript = script;
    if (script) script->Init(this);
}

void zelShell::SetWindowTitle(const char* text) {
    char title[256];
    if (!text) {
        CopyTextBounded(title, sizeof title, m_szWindowTitle);
    } else {
        const char* texts[2] = {m_szWindowTitle, text};
        FormatEngineText(title, sizeof title, GetTitle(), texts, 2);
    }
    if (g_poApplication && g_poApplication->m_poWindow) g_poApplication->m_poWindow->SetTitle(title);
}

void zelShell::SetProductTexts(const char* title, const char* windowTitle, const char* version) {
    CopyTextBounded(m_szProductTitle, sizeof m_szProductTitle, title);
    CopyTextBounded(m_szWindowTitle, sizeof m_szWindowTitle, windowTitle);
    CopyTextBounded(m_szVersion, sizeof m_szVersion, version);
}
