// What a player does to the program's window, as SDL events pushed to it
// (the message pump then hands them to the window and the shell's input
// functions), in the 640 x 480 image's coordinates; and the window's picture
// written as a PNG file. For the tests that drive the program as a person would.
#pragma once
#include "zellib/platform/sdl/Window.h"
#include "zellib/zelFeature.h"
#include "zellib/zelPlane.h"

#include <SDL.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace zeltest {

// Only queues events: nothing reaches the program until its message pump runs, so a test has to
// let it run before checking the effect of a click or a key.
class WindowEvents {
public:
    // The window is asked for through a function at every use, so this object can be made before
    // the window exists and follows it if it is replaced.
    explicit WindowEvents(std::function<Window*()> window) : m_window(std::move(window)) {}

    void Push(SDL_Event e) {
        Window* w = m_window();
        const uint32_t id = w ? w->GetID() : 0;
        // Each kind of event keeps its window id in its own struct of the SDL_Event union, so the
        // id has to be set by type. Without a window it is 0, and types not listed go out as they
        // came.
        switch (e.type) {
        case SDL_WINDOWEVENT:
            e.window.windowID = id;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.key.windowID = id;
            break;
        case SDL_TEXTINPUT:
            e.text.windowID = id;
            break;
        case SDL_MOUSEMOTION:
            e.motion.windowID = id;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.button.windowID = id;
            break;
        default:
            break;
        }
        SDL_PushEvent(&e);
    }
    void Focus() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        e.window.timestamp = 1;
        Push(e);
    }
    // A point of the 640 x 480 image in the window's coordinates.
    void ToWindow(int x, int y, int* wx, int* wy) {
        Window* w = m_window();
        const WindowLayout l = w ? w->GetLayout() : WindowLayout{};
        // With no window or an empty layout the image counts as 640 x 480 at the origin. Adding
        // half the size before dividing aims at the middle of the scaled pixel: at a width of
        // 1280, x = 100 gives (128000 + 640) / 640 = 201, to which the picture's offset is added.
        const int lw = l.destWidth > 0 ? l.destWidth : 640, lh = l.destHeight > 0 ? l.destHeight : 480;
        *wx = l.destX + (x * lw + lw / 2) / 640;
        *wy = l.destY + (y * lh + lh / 2) / 480;
    }
    void MoveTo(int x, int y) {
        int wx, wy;
        ToWindow(x, y, &wx, &wy);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = wx;
        e.motion.y = wy;
        e.motion.timestamp = stamp++;
        Push(e);
    }
    void Button(int x, int y, bool right, bool down) {
        int wx, wy;
        ToWindow(x, y, &wx, &wy);
        SDL_Event b{};
        b.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        b.button.button = right ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
        b.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        b.button.clicks = 1;
        b.button.x = wx;
        b.button.y = wy;
        b.button.timestamp = stamp++;
        Push(b);
    }
    // The move comes first so that the pointer is already at the spot when the button goes down,
    // as with a real mouse.
    void ClickAt(int x, int y, bool right = false) {
        MoveTo(x, y);
        Button(x, y, right, true);
        Button(x, y, right, false);
    }
    // The centre of a feature of a plane, in image coordinates.
    void Click(zelFeature* f, bool right = false) {
        zelPlane* p = f->GetPlane();
        const Rect r = f->GetRect();
        // The rectangle is relative to the plane, so the plane's position is added: a plane at 100
        // with a feature from 20 to 60 is clicked at 140.
        ClickAt(p->GetX() + (r.left + r.right) / 2, p->GetY() + (r.top + r.bottom) / 2, right);
    }
    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event's text field has a fixed size and the text is cut to fit it with its ending
        // zero, so a long string needs several calls.
        snprintf(e.text.text, sizeof e.text.text, "%s", text);
        e.text.timestamp = stamp++;
        Push(e);
    }
    // Sends a press and a release but no text event, so characters meant for an edit field go
    // through Type.
    void Key(SDL_Scancode scancode, SDL_Keycode sym) {
        for (uint32_t type : {uint32_t(SDL_KEYDOWN), uint32_t(SDL_KEYUP)}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = scancode;
            e.key.keysym.sym = sym;
            e.key.timestamp = stamp++;
            Push(e);
        }
    }
    void Enter() { Key(SDL_SCANCODE_RETURN, SDLK_RETURN); }

    uint32_t stamp = 100000;

private:
    std::function<Window*()> m_window;
};

// Rows of 0x00RRGGBB as an RGB PNG file.
inline bool WritePng(const std::filesystem::path& path, const std::vector<uint32_t>& pixels, int w, int h) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // With no error handlers given, libpng reports a failure by jumping back to this setjmp, so
    // errors in the calls below also end up in this clean-up and return false.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(size_t(w) * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The pixels lie row by row without padding, so the vector must hold at least w * h of
            // them. The top byte is dropped: 0x00FF8000 becomes the bytes 255, 128, 0.
            const uint32_t p = pixels[size_t(y) * size_t(w) + size_t(x)];
            row[size_t(x) * 3] = uint8_t(p >> 16);
            row[size_t(x) * 3 + 1] = uint8_t(p >> 8);
            row[size_t(x) * 3 + 2] = uint8_t(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may be written only at the close, so a full disk can first show here.
    return fclose(f) == 0;
}

} // namespace zeltest
