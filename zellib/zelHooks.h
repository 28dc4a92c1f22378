// What the engine needs from layers it cannot see: the shell's allocator
// figures, the buttons' sound effects and the text features. Each layer installs its functions here at
// start-up; until then (and in engine tests) the neutral default named beside each one answers.
#pragma once
#include <cstdint>
#include <functional>

class zelFeature;

// The text layer's debug texts (zelText.cpp), the defaults below.
zelFeature* CreateDebugText(const char* text, int font, int width, int height, int x, int y, int priority,
                            int justification, uint32_t colour);
void SetDebugText(zelFeature* text, const char* value);
int GetDebugTextWidth(zelFeature* text);
int GetDebugTextLineHeight(zelFeature* text);

struct zelEngineHooks {
    // The pointer in screen coordinates and in the game window's image, for
    // the mouse texts. Default: the system's cursor; a false answer leaves the
    // texts as they are.
    std::function<bool(int* screenX, int* screenY, int* clientX, int* clientY)> getCursorPositions;
    // The allocator's peak bytes in use since the last reset (a room reports
    // its peak). Default: no reset, 0.
    std::function<void()> resetPeakMemory;
    std::function<int64_t()> getPeakMemory;

    // Observes the rollover buttons' sounds (tests). Default: none, and the
    // buttons play through their shared engine sound.
    std::function<void(int32_t number)> playEffect;

    // The room's debug texts are text features. Default: zelText features
    // (zelText.cpp); a null createText makes no debug text.
    std::function<zelFeature*(const char* text, int font, int width, int height, int x, int y, int priority,
                              int justification, uint32_t colour)>
        createText = CreateDebugText;
    std::function<void(zelFeature* text, const char* value)> setText = SetDebugText;
    std::function<int(zelFeature* text)> getTextWidth = GetDebugTextWidth;       // its longest line
    std::function<int(zelFeature* text)> getLineHeight = GetDebugTextLineHeight; // one line
};

zelEngineHooks& GetEngineHooks();
