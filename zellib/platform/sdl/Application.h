// The application object over SDL2: starts SDL, creates the timer, the
// settings and (through VApplication) the resources, makes windows and print
// jobs, shows system message boxes, and runs the message pump that hands every
// pending SDL event to the window it belongs to.
#pragma once
#include "zellib/platform/VApplication.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

union SDL_Event;

class Application : public VApplication {
public:
    Application();
    ~Application() override;

    // The timer, the settings (on the settings path), the sound manager, then VApplication::Init.
    bool Init() override;
    // Deletes the sound manager, the timer and the settings, then VApplication::Exit.
    void Exit() override;
    // Shows what the windows were given, then delivers every pending event; never waits.
    void DoEvents() override;
    bool WaitForEvents(uint32_t timeoutMs) override;
    VWindow* CreateWindow() override;
    VPrintJob* CreatePrintJob() override;
    int NumJoysticks() override { return m_iJoysticks; }

    // The settings file Init opens (section "Settings"); empty: no settings file.
    void SetSettingsPath(const std::string& path) { m_sSettingsPath = path; }
    const std::string& GetSettingsPath() const { return m_sSettingsPath; }

    // SDL started its video part; with the dummy or off-screen driver the program is headless.
    bool IsVideoAvailable() const { return m_bVideo; }
    bool IsHeadless() const;

    // Hooks see every event first (the sound manager's notices); true consumes it.
    using EventHook = std::function<bool(const SDL_Event&)>;
    int AddEventHook(EventHook hook);
    void RemoveEventHook(int id);
    // Hands one event to its receiver, as the message pump does.
    void DispatchEvent(const SDL_Event& event);

private:
    std::string m_sSettingsPath;
    bool m_bVideo = false;
    bool m_bOwnMessageBox = false; // SDL's box is installed as the system box
    bool m_bInitialisedByUs = false;
    int m_iJoysticks = 0;
    int m_iNextHookId = 1;
    std::vector<std::pair<int, EventHook>> m_aHooks;
};

// The system message box over SDL: the buttons of the flags, the answer of the
// button pressed; the default answer when no box can be shown.
int ShowSDLMessageBox(const char* text, const char* caption, unsigned flags);
