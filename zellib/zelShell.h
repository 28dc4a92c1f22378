// The engine's top object, one per program: the list of planes on screen and
// the main plane, the main loop at the 60 Hz tick with game time, room changes
// by number, the routing of input events, the modal dialog and the capturing
// plane, and the hooks through which the product's shell supplies texts,
// sounds, fonts, colours and pictures to the engine's menus and dialogs.
#pragma once
#include "zellib/zelList.h"
#include "zellib/zelObject.h"

#include <cstddef>
#include <cstdint>

class VWindow;
class zelButton;
class zelEvent;
class zelFeature;
class zelMenu;
class zelPlane;
class zelScript;

// Room numbers the engine itself knows.
constexpr int32_t ROOM_EXIT_SCREEN = 1100;

class zelShell : public zelObject {
public:
    // Sets the engine-wide shell pointer; no main plane until Init.
    zelShell(int32_t width, int32_t height);
    // Disposes of the room, deletes the main plane and the shell script.
    ~zelShell() override;
    zelShell(const zelShell&) = delete;
    zelShell& operator=(const zelShell&) = delete;

    // Game time from the tick count, the main plane (and with it the
    // application's window), the debug switches from the settings.
    virtual void Init();
    // One pass of the main loop: an update step per elapsed tick (at most one
    // after a stall), then the message pump.
    virtual void Doit();
    // Key events to the key handler when one is set; all others to the room.
    virtual void HandleEvent(zelEvent* event);
    // Texts of the product (menus fetch item texts by message number).
    virtual const char* GetString(int32_t number) = 0;
    virtual const char* GetKeyName(int32_t key) = 0;
    // printf format of the window title, given the product's window title and a text.
    virtual const char* GetTitle() = 0;
    // printf format of the quit question, given the product title.
    virtual const char* GetQuitText() = 0;
    virtual const char* GetQuitCaption() = 0;
    // Quits at once when forced (or quitting already); otherwise asks, and a
    // yes goes through the exit screen. True when quitting or the exit screen is pending.
    virtual bool QueryQuit(bool force);
    // Records the request; the change happens at the start of the next update step.
    virtual void SetNewRoom(int32_t room) { m_iNewRoom = room; }
    virtual bool AreSoundEffectsOn() = 0;
    virtual int32_t GetMenuRolloverSound() { return 0; }
    virtual int32_t GetMenuAltRolloverSound() { return 0; }
    virtual int32_t GetMenuPressSound() { return 0; }
    virtual bool OnMenuBarBuilt() { return true; }
    virtual bool OnMenuCreated(zelMenu* menu, int32_t menuId) {
        (void)menu;
        (void)menuId;
        return true;
    }
    // Candidate item pictures of pop-up and drop-list menus, narrowest first; 0 ends the list.
    virtual int32_t GetMenuItemPicture(int32_t index) = 0;
    virtual int32_t GetDropListItemPicture(int32_t index) = 0;
    virtual int32_t GetMenuTextFont() = 0;
    virtual int32_t GetMenuHiliteFont() = 0;
    virtual int32_t GetMenuDisabledFont() = 0;
    virtual int32_t GetSubMenuArrowPicture() = 0;
    virtual int32_t GetCheckMarkPicture() = 0;
    // Colours (red in the low byte) of etched lines in dialog boxes.
    virtual uint32_t GetEtchDarkColor() = 0;
    virtual uint32_t GetEtchLightColor() = 0;
    virtual void OnDialogOpened() {}
    // After each pass of the loop, its events handled.
    virtual void OnFrameEnd() {}
    virtual void OnDialogClosed() {}
    virtual void ButtonStateChanged(zelButton* button, int32_t state) {
        (void)button;
        (void)state;
    }
    // The base stops the sounds, deletes the room (and its planes), empties the
    // main plane when a room follows, deletes unplaced features, purges every
    // unlocked resource and drops pending dirty rectangles. The product's
    // override calls it and then creates and initialises room next.
    virtual void DisposeRoom(int32_t next);

    // Calls Doit until the quit flag is set.
    void Run();

    // Time: the timer's tick count (60 a second) and the game time of the
    // update step being run.
    int32_t GetTicks() const;
    int32_t GetGameTime() const { return m_iGameTime; }
    int32_t GetCurrentTick() const { return m_iCurrentTick; }

    // Rooms.
    int32_t GetNewRoom() const { return m_iNewRoom; }
    int32_t GetCurrentRoomNum() const { return m_iCurrentRoom; }
    int32_t GetPrevRoomNum() const { return m_iPreviousRoom; }
    void NewRoom(int32_t room);

    // Quitting.
    bool IsQuitting() const { return m_bQuit; }
    bool IsExiting() const { return m_bQuit || m_iNewRoom == ROOM_EXIT_SCREEN; }

    // Planes, bottom first.
    void AddPlane(zelPlane* plane);
    // Takes the plane out of the list; the plane itself stays.
    void DeletePlane(zelPlane* plane);
    // Disposes of every plane whose parent is plane, then of plane.
    void DisposePlaneFamily(zelPlane* plane);
    void AdjustPlanePalettes(int32_t a, int32_t b);
    zelList& GetPlanes() { return m_oPlanes; }
    zelPlane* GetMainPlane() const { return m_pMainPlane; }
    int32_t GetWidth() const { return m_iWidth; }
    int32_t GetHeight() const { return m_iHeight; }

    // Modal dialog and mouse capture.
    void SetDialog(zelPlane* plane);
    zelPlane* GetDialog() const { return m_pDialog; }
    void SetCapturePlane(zelPlane* plane) { m_pCapture = plane; }
    zelPlane* GetCapturePlane() const { return m_pCapture; }

    // The key handler gets key events instead of the room.
    void SetModalHandler(zelFeature* feature) { m_pKeyHandler = feature; }
    zelFeature* GetModalHandler() const { return m_pKeyHandler; }

    // The topmost open plane of window that holds the point (edges included),
    // else the bottom plane; null only without planes.
    zelPlane* FindPlaneAt(int32_t x, int32_t y, VWindow* window);
    // The capture plane, else the dialog, else FindPlaneAt.
    zelPlane* GetEventTarget(int32_t x, int32_t y, VWindow* window);

    // Deletes the old shell script, stores and starts the new one.
    void SetScript(zelScript* script);
    zelScript* GetScript() const { return m_pScript; }

    // Null: the product's window title; otherwise GetTitle filled with it and text.
    void SetWindowTitle(const char* text);
    // The product's fixed texts the engine shows: the product title, the
    // window title and the version text. The start-up's cache of product
    // strings hands them over.
    void SetProductTexts(const char* title, const char* windowTitle, const char* version);
    const char* GetProductTitle() const { return m_szProductTitle; }
    const char* GetProductWindowTitle() const { return m_szWindowTitle; }
    const char* GetProductVersion() const { return m_szVersion; }

    // Double-click detection of the input functions.
    bool GetDoubleClicks() const { return m_bDoubleClicks; }
    void SetDoubleClicks(bool on) { m_bDoubleClicks = on; }

    // Debug switches read by Init.
    bool IsRunFullSpeed() const { return m_bRunFullSpeed; }
    bool IsShowFrameRate() const { return m_bShowFrameRate; }
    bool IsShowBuildVersion() const { return m_bShowBuildVersion; }
    bool IsShowMousePosition() const { return m_bShowMousePosition; }
    bool IsLogSoundNumbers() const { return m_bLogSoundNumbers; }
    bool IsFullScreenRedraw() const { return m_bFullScreenRedraw; }
    bool IsShowMemoryStats() const { return m_bShowMemoryStats; }

    // Frame statistics: update steps since the last report.
    int32_t GetStepCount() const { return m_iStepCount; }

    // The frame-rate line for a report period: "%d doits.   OD%s %li"; the
    // overdraw is 0 for a period in which nothing was copied to the window.
    static void FormatFrameRate(char* out, size_t size, int32_t steps, int32_t elapsedTicks,
                                bool fullScreenRedraw, uint64_t spritePixels, uint64_t blitPixels);

protected:
    // The update step and the report parts of Doit.
    void UpdateStep();
    void ReportFrameRate();
    void ShowMousePosition();

    zelList m_oPlanes;
    zelPlane* m_pMainPlane = nullptr;
    int32_t m_iLastTick = 0;
    int32_t m_iCurrentTick = 0;
    int32_t m_iGameTime = 0;
    bool m_bQuit = false;
    zelScript* m_pScript = nullptr;
    int32_t m_iNewRoom = -1;
    int32_t m_iPreviousRoom = -1;
    int32_t m_iCurrentRoom = -1;
    zelFeature* m_pKeyHandler = nullptr;
    zelPlane* m_pDialog = nullptr;
    zelPlane* m_pCapture = nullptr;
    int32_t m_iWidth = 0;
    int32_t m_iHeight = 0;
    bool m_bDoubleClicks = true;

    bool m_bRunFullSpeed = false;
    bool m_bShowFrameRate = false;
    bool m_bShowBuildVersion = false;
    bool m_bShowMousePosition = false;
    bool m_bLogSoundNumbers = false;
    bool m_bFullScreenRedraw = false;
    bool m_bShowMemoryStats = false;

    int32_t m_iStepCount = 0;
    int32_t m_iReportTick = 0;

    char m_szProductTitle[260] = {};
    char m_szWindowTitle[260] = {};
    char m_szVersion[260] = {};
};

// The engine-wide shell: set by the constructor, cleared by the destructor.
extern zelShell* g_poShell;
// The shell's main plane, or null without a shell.
inline zelPlane* MainPlane() {
    return g_poShell ? g_poShell->GetMainPlane() : nullptr;
}

// Fills each "%s" of format, in order, with the next of count texts ("%%"
// gives "%"); every other sequence, and a "%s" without a text, is copied as it
// stands. Cut at size. Texts from the product's message table pass through here
// rather than through printf.
void FormatEngineText(char* out, size_t size, const char* format, const char* const* texts, int count);
