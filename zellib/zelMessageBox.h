// The message box the program draws itself while a room exists: a caption, a
// text and one or two buttons (OK; OK and Cancel; Yes and No) that answer as
// the system's message box does. Build shows it and returns only once a button
// was pressed; meanwhile it runs a message loop of its own, in which no tick
// advances. Without a screen a responder gives the answer instead.
#pragma once
#include "data/DataIds.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>
#include <functional>

class zelView;

class zelMessageBox : public zelDialogBox {
public:
    static constexpr int32_t BACKGROUND_PICTURE = PIC_MESSAGE_BOX;
    static constexpr int32_t FIRST_BUTTON_PICTURE = PIC_BUTTON_OK;
    static constexpr int32_t SECOND_BUTTON_PICTURE = PIC_BUTTON;

    // A null parent means the shell's main plane.
    zelMessageBox(bool modal, zelPlane* parent);
    ~zelMessageBox() override;

    // Lays the box out, shows it, waits for a button and closes the box.
    void Build(const char* caption, const char* text, unsigned flags);
    // Button 0 answers the first code, button 1 the second; either ends the wait.
    void OnButton(int32_t id) override;
    int32_t GetResult() const { return m_iResult; }
    bool IsDone() const { return m_bDone; }

    // Builds a box over the main plane, answers its result and deletes it.
    static int Show(const char* text, const char* caption, unsigned flags);
    // A question of the engine or a message of the layers above: this box
    // while a room and its main plane exist (once the start-up let it, see
    // UseInRooms), else the system's box.
    static int Ask(const char* text, const char* caption, unsigned flags);
    // The start-up lets Ask draw its box in the rooms; engine and shell tests
    // that leave it off see every question as a system box.
    static void UseInRooms(bool use);

    // Asked for the answer (ZID_...) while the box is up, instead of waiting
    // for the user: headless runs and tests set one. Answers the old one.
    using Responder = std::function<int(const char* text, const char* caption, unsigned flags)>;
    static Responder SetResponder(Responder responder);
    // Called once the box is laid out and shown, before the wait (tests look at it).
    static std::function<void(zelMessageBox*)> SetShownHook(std::function<void(zelMessageBox*)> hook);

    // The box's size for a caption and a text on a screen of that size: the
    // picture's own while the wrapped text fits its area above the etched
    // line, else larger (grown), up to the screen less a margin.
    struct Size {
        int32_t width, height;
        bool grown;
    };
    static Size LayOut(const char* caption, const char* text, int32_t screenWidth, int32_t screenHeight);

    // A grown box draws the picture's frame at its own size.
    void FillBackground(int32_t left, int32_t top, int32_t right, int32_t bottom) override;

private:
    void Wait(const char* caption, const char* text, unsigned flags);

    zelView* m_pFace = nullptr; // the picture a grown box is built of
    bool m_bDone = false;
    int32_t m_iResult = 0;
    int32_t m_iFirstCode = 1;
    int32_t m_iSecondCode = 2;
};
