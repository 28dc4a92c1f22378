#include "zellib/platform/sdl/Application.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/VSound.h"
#include "zellib/platform/VSoundManager.h"
#include "zellib/platform/WindowInput.h"
#include "zellib/platform/Windows1252.h"
#include "zellib/platform/sdl/PrintJob.h"
#include "zellib/platform/sdl/SdlSystemServices.h"
#include "zellib/platform/sdl/SoundManager.h"
#include "zellib/platform/sdl/Timer.h"
#include "zellib/platform/sdl/Window.h"

#include <SDL.h>

#include <cstring>

namespace {
// The services in place before the application installed its own.
SystemServices g_oPreviousServices;

Window* MainWindow() {
    return g_poApplication ? dynamic_cast<Window*>(g_poApplication->m_poWindow) : nullptr;
}

// The window an event is addressed to; events for no window go to the main window.
Window* TargetOf(const SDL_Event& e) {
    uint32_t id = 0;
    switch (e.type) {
    case SDL_WINDOWEVENT:
        id = e.window.windowID;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        id = e.key.windowID;
        break;
    case SDL_TEXTINPUT:
        id = e.text.windowID;
        break;
    case SDL_MOUSEMOTION:
        id = e.motion.windowID;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        id = e.button.windowID;
        break;
    case SDL_MOUSEWHEEL:
        id = e.wheel.windowID;
        break;
    default:
        break;
    }
    if (id == 0) return MainWindow();
    // Events of windows that are not ours (a message box's) are not for the game.
    return Window::FromID(id);
}
} // namespace

int ShowSDLMessageBox(const char* text, const char* caption, unsigned flags) {
    std::string t = Windows1252ToUtf8(text), c = Windows1252ToUtf8(caption);
    DebugPrintf("MessageBox [%s]: %s\n", caption, text);
    SDL_MessageBoxButtonData buttons[2];
    int count;
    const int both = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    if ((flags & 0xF) == ZMB_YESNO) {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, ZID_YES, "Yes"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, ZID_NO, "No"};
        count = 2;
    } else if ((flags & 0xF) == ZMB_OKCANCEL) {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, ZID_OK, "OK"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, ZID_CANCEL, "Cancel"};
        count = 2;
    } else {
        buttons[0] = {both, ZID_OK, "OK"};
        count = 1;
    }
    // Enter answers the second button where the first would delete something.
    if (count == 2 && (flags & ZMB_DEFBUTTON2)) {
        buttons[0].flags = 0;
        buttons[1].flags = both;
    }
    uint32_t kind = SDL_MESSAGEBOX_INFORMATION;
    if ((flags & 0xF0) == 0x10) kind = SDL_MESSAGEBOX_ERROR;
    if ((flags & 0xF0) == 0x30) kind = SDL_MESSAGEBOX_WARNING;
    // Without a display nobody could answer: the default button does.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (driver && (strcmp(driver, "dummy") == 0 || strcmp(driver, "offscreen") == 0))
        return DefaultMessageBoxAnswer(flags);
    Window* w = MainWindow();
    SDL_MessageBoxData data{kind,   w ? w->GetSDLWindow() : nullptr, c.c_str(), t.c_str(), count, buttons,
                            nullptr};
    int answer = 0;
    if (SDL_ShowMessageBox(&data, &answer) != 0 || answer <= 0) {
        if (answer != 0 || strlen(SDL_GetError())) DebugPrintf("No message box: %s\n", SDL_GetError());
        // Shown to nobody: the answer that changes nothing.
        return SafeMessageBoxAnswer(flags);
    }
    return answer;
}

Application::Application() {
    // The program does its own swallowing of the click that activates the window,
    // and the close box goes through the quit path, not straight to SDL's quit.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0) {
        m_bVideo = true;
    } else {
        DebugPrintf("SDL could not start its video: %s\n", SDL_GetError());
        SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_Joystick* j = SDL_JoystickOpen(i)) {
                ++m_iJoysticks;
                SDL_JoystickClose(j);
            }
        }
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    g_oPreviousServices = GetSystemServices();
    SystemServices services = g_oPreviousServices;
    AddSdlSystemServices(services);
    // Headless, the box that was there (a test's, or the log) stays.
    m_bOwnMessageBox = m_bVideo && !IsHeadless();
    if (m_bOwnMessageBox) services.messageBox = ShowSDLMessageBox;
    InstallSystemServices(std::move(services));
}

Application::~Application() {
    if (m_bInitialisedByUs) Exit();
    SystemServices services = GetSystemServices();
    TakeBackSdlSystemServices(services, g_oPreviousServices);
    if (m_bOwnMessageBox) services.messageBox = g_oPreviousServices.messageBox;
    InstallSystemServices(std::move(services));
    g_oPreviousServices = SystemServices();
    SDL_Quit();
}

bool Application::IsHeadless() const {
    const char* driver = m_bVideo ? SDL_GetCurrentVideoDriver() : nullptr;
    return !driver || strcmp(driver, "dummy") == 0 || strcmp(driver, "offscreen") == 0;
}

bool Application::Init() {
    m_poTimer = new Timer;
    if (!m_sSettingsPath.empty()) OpenSettings(m_sSettingsPath.c_str());
    // Sounds end on the program's own tick, and load at the width the start-up found.
    SetSoundClock([this] { return m_poTimer ? int32_t(m_poTimer->GetTicks()) : 0; });
    SetSoundSampleWidth(m_ucSoundSampleWidth);
    m_poSoundManager = new SoundManager;
    m_bInitialisedByUs = true;
    return VApplication::Init();
}

void Application::Exit() {
    delete m_poSoundManager;
    m_poSoundManager = nullptr;
    SetSoundClock(nullptr);
    delete m_poTimer;
    m_poTimer = nullptr;
    CloseSettings();
    m_bInitialisedByUs = false;
    VApplication::Exit();
}

void Application::DoEvents() {
    VApplication::DoEvents();
    // What the audio side reported (a sound ended) is handed on here, on the main thread.
    if (m_poSoundManager) m_poSoundManager->DeliverReports();
    Window* w = MainWindow();
    if (w && w->IsPresentPending()) w->Present();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        DispatchEvent(e);
    w = MainWindow();
    if (w && w->IsPresentPending()) w->Present();
}

bool Application::WaitForEvents(uint32_t timeoutMs) {
    if (timeoutMs == 0) return true;
    if (IsHeadless()) {
        // The dummy and offscreen drivers cannot wait for an event: SDL would
        // wake every millisecond to look. Nothing comes from outside there, so
        // sleep the time through unless something is already queued.
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
        SDL_Delay(timeoutMs);
        return false;
    }
    return SDL_WaitEventTimeout(nullptr, int(timeoutMs)) != 0;
}

void Application::DispatchEvent(const SDL_Event& e) {
    for (size_t i = 0; i < m_aHooks.size(); ++i)
        if (m_aHooks[i].second && m_aHooks[i].second(e)) return;
    if (e.type == SDL_QUIT) {
        // Only the system asks this (the close box comes as a window event): end now.
        if (WindowInput* in = GetWindowInput()) in->ForceQuit();
        return;
    }
    if (Window* w = TargetOf(e)) w->HandleEvent(e);
}

int Application::AddEventHook(EventHook hook) {
    int id = m_iNextHookId++;
    m_aHooks.emplace_back(id, std::move(hook));
    return id;
}

void Application::RemoveEventHook(int id) {
    for (size_t i = 0; i < m_aHooks.size(); ++i)
        if (m_aHooks[i].first == id) {
            m_aHooks.erase(m_aHooks.begin() + ptrdiff_t(i));
            return;
        }
}

VWindow* Application::CreateWindow() {
    return new Window;
}

VPrintJob* Application::CreatePrintJob() {
    return new PrintJob;
}
