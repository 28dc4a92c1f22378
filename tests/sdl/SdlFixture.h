// A started application with its settings in a temporary folder and a main
// window, and a WindowInput that records every call the window makes.
#pragma once
#include "tests/support/TestSupport.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/WindowInput.h"
#include "zellib/platform/sdl/Application.h"
#include "zellib/platform/sdl/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeltest {

struct RecordingInput : WindowInput {
    std::vector<std::string> calls;
    bool inGame = true;
    bool dialogUp = false;

    static const char* Flags(bool down, bool up) { return down ? "down" : up ? "up" : "neither"; }
    void Add(const std::string& s) { calls.push_back(s); }
    void OnMouseMove(int x, int y) override { Add("move " + std::to_string(x) + " " + std::to_string(y)); }
    void OnMouseButton(VWindow*, int x, int y, bool right, bool down) override {
        Add(std::string(right ? "right " : "left ") + (down ? "down " : "up ") + std::to_string(x) + " " +
            std::to_string(y));
    }
    void OnMouseWheel(VWindow*, int x, int y, int delta) override {
        Add("wheel " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(delta));
    }
    void OnChar(VWindow*, int c, bool down, bool up) override {
        Add("char " + std::to_string(c) + " " + Flags(down, up));
    }
    void OnKeyDown(VWindow*, int k, bool down, bool up) override {
        Add("key " + std::to_string(k) + " " + Flags(down, up));
    }
    void RequestQuit() override { Add("quit"); }
    void ForceQuit() override { Add("force quit"); }
    void PostCommand(int c) override { Add("command " + std::to_string(c)); }
    bool IsInGame() override { return inGame; }
    bool IsDialogUp() override { return dialogUp; }
};

class SdlApp : public ::testing::Test {
protected:
    void SetUp() override {
        app = new Application;
        app->SetSettingsPath((dir / "settings.ini").string());
        app->m_sProductTitle = "Dovra Casino 6";
        ASSERT_TRUE(app->Init());
        SetWindowInput(&input);
    }
    void TearDown() override {
        SetWindowInput(nullptr);
        delete window;
        delete app;
    }
    // oneToOne: the window is made exactly the image's size, so that window
    // and image pixels agree (the window would fill the dummy desktop's 1024 x 768).
    Window* MakeWindow(bool oneToOne = true) {
        window = static_cast<Window*>(app->CreateWindow());
        app->m_poWindow = window;
        window->Create(640, 480);
        if (oneToOne && window->GetSDLWindow()) {
            SDL_SetWindowSize(window->GetSDLWindow(), 640, 480);
            window->UpdateRects();
        }
        app->DoEvents(); // the window's own events of its making are done with
        return window;
    }
    SDL_Event WindowEvent(uint8_t what, uint32_t timestamp = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = window->GetID();
        e.window.timestamp = timestamp;
        return e;
    }

    TempDir dir;
    Application* app = nullptr;
    Window* window = nullptr;
    RecordingInput input;
};

} // namespace zeltest
