// The engine's message box holds its whole text: a text that fits keeps the
// picture's own box, a longer one makes the box larger (frame, etched line and
// buttons kept), and a path wraps after its separators.
#include "RoomFixture.h"
#include "shell/EngineHooks.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelButton.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelMessageBox.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace shelltest;
using zeltest::MessageBoxCapture;

namespace {

// The picture's etched line lies this far above its bottom edge.
constexpr int32_t kEtchFromBottom = 172 - 128;

// Each test raises a real message box, and a hook copies what the box looked like while it was up.
// The shell comes first and the engine hooks after it; TearDown takes them away in reverse.
class MessageBoxLayoutTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        MakeRoomShell(1);
        InstallEngineHooks(true);
    }
    void TearDown() override {
        // Cleared here as well as in Capture, since a hook left behind would hold references to
        // variables of a call that has ended.
        zelMessageBox::SetShownHook(nullptr);
        RemoveEngineHooks();
        RoomFixture::TearDown();
    }

    // A copy of a box at the moment it was shown. The box rectangle is in screen coordinates,
    // while text and first are relative to the box, as the checks against its width and height
    // show. The entries of lines and widths belong together by index.
    struct Seen {
        Rect box, text, first;
        int32_t picture = 0;
        int32_t wrappedHeight = 0;
        std::vector<std::string> lines;
        std::vector<int32_t> widths;
        // Frame-buffer pixels of the box as drawn, and the picture's.
        std::vector<uint32_t> drawn, screen;
        bool grown = false;
    };
    // Shows a box and keeps what it looked like.
    Seen Show(const char* text, const char* caption = "Note", unsigned flags = ZMB_OK) {
        // The answer object lives as long as the ShowMessage call, so the box is answered with OK
        // and the call returns.
        return Capture([&] {
            MessageBoxCapture answer(ZID_OK);
            ShowMessage(text, caption, flags);
        });
    }
    // Runs raise with a hook installed and returns what the hook saw. Everything is copied out by
    // value because the box no longer exists once raise has returned. If no box comes up, the
    // result stays empty, which is why some tests assert that lines or screen are filled.
    Seen Capture(const std::function<void()>& raise) {
        Seen seen;
        zelMessageBox::SetShownHook([&](zelMessageBox* box) {
            seen.box = box->GetRect();
            seen.picture = box->GetPictureNumber();
            zelText* t = box->FindText(1);
            seen.text = t->GetRect();
            seen.wrappedHeight = t->GetWrappedHeight();
            const char* s = t->GetText();
            // Walks the text as it is wrapped: GetNextLine takes an index and gives where the line
            // starts, where the next one begins and how wide it is. The text may still have
            // characters at index while start already lies on the terminator; the inner check
            // stops there, so no empty last line is recorded.
            for (int32_t index = 0; s[index];) {
                int32_t start, next, width;
                t->GetNextLine(index, &start, &next, &width);
                if (!s[start]) break;
                seen.lines.emplace_back(s + start, s + next);
                seen.widths.push_back(width);
                index = next;
            }
            seen.first = box->FindButton(0)->GetRect();
            // As the box's wait draws it: the window's dirty rectangles.
            box->GetWindow()->FlushDirtyRects();
            seen.screen = Screen();
            // Copied row by row from the box's top left, so pixel (x, y) of the box lies at y *
            // box width + x, which is how Drawn looks it up.
            for (int32_t y = seen.box.top; y < seen.box.bottom; ++y)
                for (int32_t x = seen.box.left; x < seen.box.right; ++x)
                    seen.drawn.push_back(seen.screen[size_t(y * ScreenWidth() + x)]);
        });
        raise();
        // The hook holds a reference to the local seen, so it has to go before this function
        // returns.
        zelMessageBox::SetShownHook(nullptr);
        return seen;
    }
    int32_t ScreenWidth() { return m_poShell->GetMainPlane()->GetWindow()->GetFrameBuffer()->GetWidth(); }
    // The whole frame buffer as colours, row by row. The top byte is masked off, as it is in
    // Picture, so that comparisons look at the colour alone.
    std::vector<uint32_t> Screen() {
        FrameBuffer* fb = m_poShell->GetMainPlane()->GetWindow()->GetFrameBuffer();
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < fb->GetHeight(); ++y)
            for (int32_t x = 0; x < fb->GetWidth(); ++x)
                pixels.push_back(PixelToColor(fb->GetPixelRow(y)[x]) & 0xFFFFFF);
        return pixels;
    }
    // x and y count from the box's own corner, not from the screen's.
    uint32_t Drawn(const Seen& s, int32_t x, int32_t y) const {
        return s.drawn[size_t(y * s.box.Width() + x)];
    }
    // Reads a reference pixel straight from the background picture, in the picture's own
    // coordinates, through a view that is never put on a plane.
    uint32_t Picture(int32_t x, int32_t y) {
        zelView view;
        view.InitView(zelMessageBox::BACKGROUND_PICTURE, 0, 0, 0, -1);
        uint32_t colour = 0;
        int kind = 0;
        view.GetSprite()->GetPixel(0, 0, x, y, &colour, &kind);
        return colour & 0xFFFFFF;
    }
};

// Within the screen less a margin, the text inside its box and above the
// etched line, the OK button below it.
void ExpectWholeAndInside(const Rect& box, const Rect& text, const Rect& first, int32_t wrappedHeight,
                          const Rect& screen) {
    // The box may fill the screen up to 16 pixels from each side. On a 640 by 480 screen that
    // leaves at most 608 by 448, the same limit that LayOut is held to further down.
    EXPECT_GE(box.left, screen.left + 16);
    EXPECT_GE(box.top, screen.top + 16);
    EXPECT_LE(box.right, screen.right - 16);
    EXPECT_LE(box.bottom, screen.bottom - 16);
    EXPECT_LE(wrappedHeight, text.Height()) << "the whole text is shown";
    // The line keeps its distance from the bottom however tall the box is: 172 - 44 = 128 for the
    // picture's own size, 300 - 44 = 256 for a box 300 high.
    const int32_t etch = box.Height() - kEtchFromBottom;
    // Reckons the text as centred in its area, so its last pixel row is half the spare space above
    // the area's end. With top 30, height 100 and 80 pixels of text that is 30 + 90 = 120, which
    // is within 128 - 4 = 124.
    EXPECT_LE(text.top + (text.Height() + wrappedHeight) / 2, etch - 4)
        << "the text ends above the etched line";
    EXPECT_GE(text.left, 8);
    EXPECT_LE(text.right, box.Width() - 8);
    EXPECT_GT(first.top, etch + 1) << "the button stands below the line";
    // The button row hangs from the bottom edge too, 13 pixels above it.
    EXPECT_EQ(first.bottom, box.Height() - 13);
}

} // namespace

TEST_F(MessageBoxLayoutTest, AShortTextKeepsThePicturesBox) {
    const Seen seen = Show("Really?", "Question", ZMB_YESNO);
    EXPECT_EQ(seen.picture, zelMessageBox::BACKGROUND_PICTURE);
    EXPECT_EQ(seen.box.Width(), 256);
    EXPECT_EQ(seen.box.Height(), 172);
    // The text area is 230 by 100 pixels and ends at 130, slightly below the etched line at 128.
    // This is why the height of the text itself, and not the area, decides whether it fits.
    EXPECT_EQ(seen.text, Rect(13, 30, 243, 130));
    // Six lines would cross the etched line in the 100-pixel area: the box grows for them.
    const zelMessageBox::Size five = zelMessageBox::LayOut("Note", "a\nb\nc\nd\ne", 640, 480);
    // LayOut works out a size from the texts and a screen size alone, so the limit can be checked
    // without raising a box.
    EXPECT_FALSE(five.grown);
    const zelMessageBox::Size six = zelMessageBox::LayOut("Note", "a\nb\nc\nd\ne\nf\ng", 640, 480);
    EXPECT_TRUE(six.grown);
    EXPECT_GT(six.height, 172);
}

TEST_F(MessageBoxLayoutTest, ALongTextMakesTheBoxLargerUpToTheScreen) {
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "The keno board could not record the last draw, and this sentence says so again. ";
    const Rect screen(0, 0, m_poShell->GetMainPlane()->GetWidth(), m_poShell->GetMainPlane()->GetHeight());
    const Seen seen = Show(text.c_str(), "Keno");
    // A larger box cannot use the fixed picture, so it must report another picture number.
    EXPECT_NE(seen.picture, zelMessageBox::BACKGROUND_PICTURE);
    EXPECT_GT(seen.box.Height(), 172);
    EXPECT_GT(seen.box.Width(), 256) << "wider rather than a tall column";
    ExpectWholeAndInside(seen.box, seen.text, seen.first, seen.wrappedHeight, screen);
    for (int32_t w : seen.widths)
        EXPECT_LE(w, seen.text.Width());

    // Built of the picture's corners, edges and etched line.
    const int32_t W = seen.box.Width(), H = seen.box.Height();
    // Each sample pairs a point of the grown box (bx, by) with the picture's point it must match
    // (px, py). Points near the right or bottom are measured from that side: H - 20 pairs with 172
    // - 20 = 152. In the stretched middle, W / 2 pairs with the picture's centre column, 128.
    const struct {
        int32_t bx, by, px, py;
        const char* what;
    } samples[] = {
        {0, 0, 0, 0, "top left corner"},
        {W - 1, H - 1, 255, 171, "bottom right corner"},
        {W / 2, 5, 128, 5, "title band"},
        {W / 2, 26, 128, 26, "gold rule"},
        {W / 2, H - kEtchFromBottom, 128, 128, "etched line"},
        {W / 2, H - kEtchFromBottom + 1, 128, 129, "etched line's light copy"},
        {1, H / 2, 1, 80, "left edge"},
        {W - 2, H / 2, 254, 80, "right edge"},
        {W / 2, H - 1, 128, 171, "bottom edge"},
        {20, H - 20, 20, 152, "button row's face"},
    };
    for (const auto& s : samples)
        EXPECT_EQ(Drawn(seen, s.bx, s.by), Picture(s.px, s.py)) << s.what;

    // A text longer than any screen holds is cut, the box no larger than the screen allows.
    std::string endless;
    // Thirty copies of twelve sentences make 360, far beyond what a 640 by 480 screen can hold, so
    // both dimensions must stop at the screen less 16 pixels on each side.
    for (int i = 0; i < 30; ++i)
        endless += text;
    const zelMessageBox::Size most = zelMessageBox::LayOut("Keno", endless.c_str(), 640, 480);
    EXPECT_EQ(most.width, 640 - 32);
    EXPECT_EQ(most.height, 480 - 32);
}

TEST_F(MessageBoxLayoutTest, APathWrapsAfterItsSeparators) {
    const Rect screen(0, 0, m_poShell->GetMainPlane()->GetWidth(), m_poShell->GetMainPlane()->GetHeight());
    const struct {
        const char* text;
        char separator;
    } cases[] = {
        {"The game could not be saved: the casino may not write in the folder "
         "/home/nell/.local/share/dovra-casino-6/saved-games/second-try/tournament-rounds "
         "Check that the folder is yours and not read-only.",
         '/'},
        {"Could not write C:\\Users\\Nell\\AppData\\Roaming\\DovraCasino6\\Players\\Tournaments\\Rounds\\"
         "history.dat",
         '\\'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Seen seen = Show(c.text, "Saving");
        ExpectWholeAndInside(seen.box, seen.text, seen.first, seen.wrappedHeight, screen);
        std::string joined;
        for (size_t i = 0; i < seen.lines.size(); ++i) {
            // A path has few or no spaces, so a wrap that breaks only at spaces would run past the
            // text's width here.
            EXPECT_LE(seen.widths[i], seen.text.Width()) << seen.lines[i];
            joined += seen.lines[i];
            // A line that ends inside the path ends with a separator.
            const std::string& line = seen.lines[i];
            // True when the break falls inside a word of a line that holds a separator: there is a
            // following line, and no space stands on either side of the break. The order matters,
            // since finding the separator first proves the line is not empty before back() is
            // called, and i + 1 is checked before it is used.
            const bool inPath = line.find(c.separator) != std::string::npos && i + 1 < seen.lines.size() &&
                                line.back() != ' ' && seen.lines[i + 1].front() != ' ';
            if (inPath) {
                EXPECT_EQ(line.back(), c.separator) << line;
            }
        }
        // Makes sure the path really was wrapped; a single line would pass the checks above
        // without testing anything.
        EXPECT_GE(seen.lines.size(), 3u);
        // Nothing of the text is lost between the lines but the spaces they break at.
        std::string squeezed, original;
        // Both sides are compared with their spaces taken out, so a missing or doubled letter at a
        // break shows up while a swallowed space does not.
        for (char ch : joined)
            if (ch != ' ') squeezed += ch;
        for (const char* p = c.text; *p; ++p)
            if (*p != ' ') original += *p;
        EXPECT_EQ(squeezed, original);
    }
    // Words wrap at spaces; a word with no separator that is longer than a line still breaks inside.
    zelText t;
    // A text on its own, outside any box, so the narrow width of 60 can be set directly.
    t.SetFont(FONT_BODY);
    t.SetWidth(60);
    t.SetText("and/or sits whole Supercalifragilisticexpialidocious");
    std::vector<std::string> lines;
    for (int32_t index = 0; t.GetText()[index];) {
        int32_t start, next, width;
        t.GetNextLine(index, &start, &next, &width);
        if (!t.GetText()[start]) break;
        lines.emplace_back(t.GetText() + start, t.GetText() + next);
        // Holds for the long word as well: with no separator to break at, it must be cut wherever
        // the width runs out.
        EXPECT_LE(width, 60) << lines.back();
        index = next;
    }
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 6), "and/or") << "a short word with a slash is not broken";
}

TEST_F(MessageBoxLayoutTest, TheQuitQuestionKeepsThePicturesBox) {
    // The qualified name calls zelShell's own version even if the test shell overrides it, so the
    // title compared is the engine's.
    const std::string title = m_poShell->zelShell::GetProductTitle();
    ASSERT_FALSE(title.empty());
    const Seen seen = Capture([&] {
        MessageBoxCapture answer(ZID_NO);
        // The box is answered with No, so QueryQuit must return false and the shell goes on
        // running.
        EXPECT_FALSE(m_poShell->QueryQuit(false));
    });
    EXPECT_EQ(seen.picture, zelMessageBox::BACKGROUND_PICTURE);
    ASSERT_FALSE(seen.lines.empty());
    // The product's name stays on one line.
    bool whole = false;
    for (const std::string& line : seen.lines)
        whole |= line.find(title) != std::string::npos;
    EXPECT_TRUE(whole) << testing::PrintToString(seen.lines);
}

// A box over a dialog, of the picture's size or larger: the dialog stays drawn
// around it, and whole once the box has gone.
TEST_F(MessageBoxLayoutTest, ADialogBehindTheBoxStaysDrawn) {
    // The test owns the dialog: it is closed and then deleted at the end, after both boxes have
    // been shown over it.
    zelDialogBox* dialog = new zelDialogBox(true, nullptr);
    dialog->SetPicture(PIC_DIALOG_SETTINGS, 0);
    dialog->Center(0, 0);
    dialog->Open();
    dialog->AddText(nullptr, 5, "Behind the box", FONT_BODY, 200, 20, 20, 40, 1, JUSTIFY_LEFT, -1);
    zelPlane* main = m_poShell->GetMainPlane();
    // Flushed after the text was added, so the reference screen taken next holds the finished
    // dialog.
    main->GetWindow()->FlushDirtyRects();
    const std::vector<uint32_t> before = Screen();
    const int32_t width = ScreenWidth();
    const Rect behind = dialog->GetRect();
    std::string longText;
    for (int i = 0; i < 8; ++i)
        longText += "A long note over a dialog, which must stay where it was. ";
    // The second pass uses the same dialog and the same reference screen, so it also shows that
    // the first box left nothing behind.
    for (const std::string& text : {std::string("Short"), longText}) {
        SCOPED_TRACE(text.size());
        const Seen seen = Show(text.c_str());
        ASSERT_FALSE(seen.screen.empty());
        int changed = 0;
        for (int32_t y = behind.top; y < behind.bottom; ++y)
            for (int32_t x = behind.left; x < behind.right; ++x) {
                // Pixels covered by the box are bound to differ and are left out. The right and
                // bottom edges are exclusive, as in the loops.
                const bool underBox =
                    x >= seen.box.left && x < seen.box.right && y >= seen.box.top && y < seen.box.bottom;
                const size_t at = size_t(y * width + x);
                // Differences are counted and checked once after the loops, so a lost area gives
                // one failure and not one per pixel.
                if (!underBox && seen.screen[at] != before[at]) ++changed;
            }
        EXPECT_EQ(changed, 0) << "dialog pixels lost around the box";
        // The area the box covered is repaired at the next flush; comparing without it could still
        // find the box's pixels.
        main->GetWindow()->FlushDirtyRects();
        EXPECT_TRUE(Screen() == before) << "the dialog is whole again once the box is gone";
        // Showing and closing a box must leave the shell's current dialog as it was.
        EXPECT_EQ(m_poShell->GetDialog(), dialog);
    }
    dialog->Close();
    delete dialog;
}
