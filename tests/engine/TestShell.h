// A shell for headless runs (tests and benchmarks): neutral product answers
// that a test may set, and rooms made by a factory at every room change.
#pragma once
#include "zellib/zelRoom.h"
#include "zellib/zelShell.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zeltest {

class TestShell : public zelShell {
public:
    TestShell(int32_t width = 640, int32_t height = 480) : zelShell(width, height) {}

    const char* GetString(int32_t n) override { return Lookup(strings, n); }
    const char* GetKeyName(int32_t k) override { return Lookup(keyNames, k); }
    const char* GetTitle() override { return "%s - %s"; }
    const char* GetQuitText() override { return "Quit %s?"; }
    const char* GetQuitCaption() override { return "Quit"; }
    bool AreSoundEffectsOn() override { return soundEffectsOn; }
    int32_t GetMenuItemPicture(int32_t i) override { return Pick(menuItemPictures, i); }
    int32_t GetDropListItemPicture(int32_t i) override { return Pick(dropListPictures, i); }
    int32_t GetMenuTextFont() override { return menuFonts[0]; }
    int32_t GetMenuHiliteFont() override { return menuFonts[1]; }
    int32_t GetMenuDisabledFont() override { return menuFonts[2]; }
    int32_t GetSubMenuArrowPicture() override { return arrowPicture; }
    int32_t GetCheckMarkPicture() override { return checkPicture; }
    uint32_t GetEtchDarkColor() override { return 0; }
    uint32_t GetEtchLightColor() override { return 0xFFFFFFFF; }
    void OnDialogOpened() override { ++dialogOpened; }
    void OnDialogClosed() override { ++dialogClosed; }

    // The product's room change: the base, then the new room from the factory.
    void DisposeRoom(int32_t next) override {
        zelShell::DisposeRoom(next);
        if (next != -1 && roomFactory) {
            if (zelRoom* room = roomFactory(next)) room->Init();
        }
    }

    std::function<zelRoom*(int32_t)> roomFactory;
    bool soundEffectsOn = false;
    int dialogOpened = 0;
    int dialogClosed = 0;
    // What the menus ask for: texts, key names, item pictures (0 ends a
    // list), the menu fonts (text, highlight, disabled), arrow and check mark.
    std::map<int32_t, std::string> strings;
    std::map<int32_t, std::string> keyNames;
    std::vector<int32_t> menuItemPictures;
    std::vector<int32_t> dropListPictures;
    int32_t menuFonts[3] = {31, 31, 31};
    int32_t arrowPicture = 0;
    int32_t checkPicture = 0;

private:
    static const char* Lookup(const std::map<int32_t, std::string>& m, int32_t k) {
        auto it = m.find(k);
        return it == m.end() ? "" : it->second.c_str();
    }
    static int32_t Pick(const std::vector<int32_t>& v, int32_t i) {
        return i >= 0 && i < int32_t(v.size()) ? v[size_t(i)] : 0;
    }
};

} // namespace zeltest
