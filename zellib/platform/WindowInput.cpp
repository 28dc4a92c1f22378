/*
 * Keeps one unowned pointer to the receiver; setting another deletes nothing.
 */
#include "zellib/platform/WindowInput.h"

namespace {
WindowInput* g_pWindowInput = nullptr;
}

void SetWindowInput(WindowInput* input) {
    g_pWindowInput = input;
}

WindowInput* GetWindowInput() {
    return g_pWindowInput;
}
