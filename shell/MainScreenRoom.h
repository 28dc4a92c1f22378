// The shell's entry screen (room 1000). Whatever the shell shows here, entering
// it makes sure somebody plays: with no main screen it empties every seat, and
// whenever no human is seated it opens the start-up login. A shell that uses a
// main screen gets a row of picture buttons with rollover highlights, an
// animated face, a hint over the face-maker button and a cross-fading slide show.
#pragma once
#include "shell/Room.h"
#include "zellib/zelButton.h"

#include <cstdint>

class zelProp;
class zelView;
class MainScreenRoomButton;

// The button ids that are not rooms.
constexpr int32_t MAIN_SCREEN_WEB_LINK = 2000;
constexpr int32_t MAIN_SCREEN_FACE_MAKER = 2001;

class MainScreenRoom : public Room {
public:
    MainScreenRoom();
    ~MainScreenRoom() override;

    void Init() override;
    void Doit() override;
    void OnButton(int32_t id) override;
    bool HasMenuBar() override;
    bool CanLeaveWithoutAsking() override { return true; }

    // One step of the slide show at the timer's milliseconds.
    void StepSlideShow(uint32_t now);
    MainScreenRoomButton* GetButton(int index) const;
    int GetNumButtons() const { return m_iNumButtons; }
    int FindButtonIndex(const MainScreenRoomButton* button) const;
    zelProp* GetFaceDemo() const { return m_poFaceDemo; }
    zelView* GetFaceMakerHint() const { return m_poFaceMakerHint; }
    zelView* GetSlideA() const { return m_poSlideA; }
    zelView* GetSlideB() const { return m_poSlideB; }
    int32_t GetSlideCel() const { return m_iSlideCel; }
    int32_t GetNextSlideCel() const { return m_iNextSlideCel; }

private:
    MainScreenRoomButton** m_ppButtons = nullptr;
    int m_iNumButtons = 0;
    zelProp* m_poFaceDemo = nullptr;
    zelView* m_poFaceMakerHint = nullptr;
    zelView* m_poSlideA = nullptr;
    zelView* m_poSlideB = nullptr;
    int32_t m_iSlideCel = 0;
    int32_t m_iNextSlideCel = 0;
    int32_t m_iSlideStart = 0;
};

// The main screen room while it exists.
extern MainScreenRoom* g_poMainScreenRoom;

class MainScreenRoomButton : public zelRolloverButton {
public:
    MainScreenRoomButton(int32_t pressSound, int32_t rolloverSound, int32_t altRolloverSound)
        : zelRolloverButton(pressSound, rolloverSound, altRolloverSound) {}

    void HandleEvent(zelEvent* event) override;
    void SetState(int32_t look) override;
};
