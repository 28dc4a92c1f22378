// The headless engine with the data set's main archive, for the text and
// control tests: a room is running, the main plane is white, hotkeys do not
// pause, and a dialog subclass records what its controls report.
#pragma once
#include "tests/engine/EngineTestSupport.h"
#include "zellib/zelDialogBox.h"

#include <string>
#include <vector>

class zelText;

namespace zeltest {

// A modal dialog that writes down every notification of its controls.
class RecordingDialog : public zelDialogBox {
public:
    explicit RecordingDialog(bool modal = true, zelPlane* parent = nullptr) : zelDialogBox(modal, parent) {}
    void OnButton(int32_t id) override { log.push_back("button " + std::to_string(id)); }
    void OnRightButton(int32_t id) override { log.push_back("right " + std::to_string(id)); }
    void OnCheckBox(int32_t id) override { log.push_back("check " + std::to_string(id)); }
    std::vector<std::string> log;
};

class TextEngineTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A "FONT" font of fixed-width glyphs: every printable character a solid
    // black block glyphWidth x lineHeight, the space transparent, control
    // codes empty. Its glyph sheet is picture 2600 + (font - 200).
    void AddFixedFont(int32_t font, int32_t glyphWidth, int32_t lineHeight, int32_t spacing = 0);
    // A shown text in the main plane.
    zelText* AddText(const char* text, int32_t font, int32_t width, int32_t height, uint32_t justification,
                     int32_t x = 0, int32_t y = 0);
    // Repaints the whole window now.
    void Repaint();
    // The bounding box of the pixels in rect that are not white (right and bottom exclusive).
    Rect InkBounds(const Rect& rect) const;
    int32_t CountPixels(const Rect& rect, uint32_t colour) const;
    // A key press as the input functions deliver it.
    void SendKey(uint8_t key);
};

} // namespace zeltest
