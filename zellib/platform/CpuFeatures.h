// What the processor offers beyond the build's x86-64 baseline, for code that
// picks its widest vector path once at start-up. Safe to call before the
// runtime's own constructors have run.
#pragma once

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
inline bool CpuHasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
// The bit-counting instruction (POPCNT), beyond the x86-64 baseline.
inline bool CpuHasPopcnt() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt");
}
// AVX-512 with byte and word operations and byte permutes (F, BW, VBMI).
inline bool CpuHasAvx512Vbmi() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vbmi");
}
#else
inline bool CpuHasAvx2() {
    return false;
}
inline bool CpuHasPopcnt() {
    return false;
}
inline bool CpuHasAvx512Vbmi() {
    return false;
}
#endif
