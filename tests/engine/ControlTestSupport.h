// Helpers for the tests of the controls: a plane that writes down every
// notification its controls send, and plain pictures to build controls from.
#pragma once
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/TextEngineTest.h"

#include "zellib/platform/FrameBuffer.h"

#include <string>
#include <vector>

namespace zeltest {

class NotePlane : public zelPlane {
public:
    NotePlane(bool modal, zelPlane* parent, int32_t w, int32_t h) : zelPlane(modal, parent, w, h) {}

    void OnButton(int32_t id) override { Note("button", id); }
    void OnRightButton(int32_t id) override { Note("right", id); }
    void OnCheckBox(int32_t id) override { Note("check", id); }
    void OnListSelect(int32_t id) override { Note("list", id); }
    void OnSpinBox(int32_t id) override { Note("spin", id); }
    void OnSliderMove(int32_t id) override { Note("move", id); }
    void OnSliderChange(int32_t id) override { Note("slider", id); }
    void OnEditChange(int32_t id) override { Note("edit", id); }
    void OnDropListSelect(int32_t selected, int32_t dropListId) override {
        notes.push_back("drop " + std::to_string(selected) + " " + std::to_string(dropListId));
    }

    void Note(const char* what, int32_t id) { notes.push_back(std::string(what) + " " + std::to_string(id)); }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(notes);
        return out;
    }

    std::vector<std::string> notes;
};

using Notes = std::vector<std::string>;

// The data set's fonts, a room running (a plain zelRoom unless the fixture
// makes its own), and a plane of 400 x 300 at (0, 0) over the main plane that
// takes the notifications.
class ControlTest : public TextEngineTest {
protected:
    void SetUp() override {
        TextEngineTest::SetUp();
        if (zelRoom * (*make)() = RoomMaker()) {
            shell->roomFactory = [make](int32_t) { return make(); };
            StartRoom(2);
        }
        plane = new NotePlane(false, MainPlane(), 400, 300);
        plane->SetDragHeight(0);
        plane->Open();
    }
    virtual zelRoom* (*RoomMaker())() { return nullptr; }
    // A key event as the input functions make it.
    void Key(uint8_t key, uint32_t modifiers = 0) {
        zelEvent e;
        e.m_iType = EVENT_KEY;
        e.m_ucKey = key;
        e.m_uModifiers = modifiers;
        zelPlane* p = shell->GetEventTarget(0, 0, Window());
        e.m_pPlane = p;
        shell->HandleEvent(&e);
    }
    void Type(const char* text) {
        for (const char* c = text; *c; ++c)
            Key(uint8_t(*c));
    }
    NotePlane* plane = nullptr;
};

// A picture of n cels of w x h, cel i filled with a shade of its own so a
// test can tell the cels apart by a pixel.
inline std::vector<Image> Cels(int n, int w, int h) {
    std::vector<Image> cels;
    for (int i = 0; i < n; ++i)
        cels.push_back(Image::Solid(w, h, MakeColor(uint8_t(20 + 20 * i), 60, 90)));
    return cels;
}

// The shade of cel i of Cels().
inline uint32_t CelShade(int i) {
    return MakeColor(uint8_t(20 + 20 * i), 60, 90) & 0x00FFFFFF;
}

} // namespace zeltest
