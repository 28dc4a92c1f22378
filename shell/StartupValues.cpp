/*
 * Keeps the two values in variables private to this file, reached only through plain getters and
 * setters, without any locking.
 */
#include "shell/StartupValues.h"

namespace {
bool g_bLowMemory = false;
double g_dEngineGamma = 1.0;
} // namespace

bool IsLowMemory() {
    return g_bLowMemory;
}
void SetLowMemory(bool low) {
    g_bLowMemory = low;
}
double GetEngineGamma() {
    return g_dEngineGamma;
}
void SetEngineGamma(double gamma) {
    g_dEngineGamma = gamma;
}
