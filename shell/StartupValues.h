// Process-wide values that the start-up and the window establish and the shell
// reads: the low-memory flag and the gamma value new players start from.
#pragma once

// Set when the machine has too little memory; animation is forced off then.
bool IsLowMemory();
void SetLowMemory(bool low);

// 1.0 until the window reads its "Gamma" setting.
double GetEngineGamma();
void SetEngineGamma(double gamma);
