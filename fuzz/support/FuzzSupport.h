// Shared by the fuzz targets: a scratch folder of the process's own (for the
// readers that take a path), quiet logging, and a check that stops the run
// with a message when a property of the reader does not hold.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace zelfuzz {

// Called from LLVMFuzzerInitialize: no echo of the readers' log lines.
void Init();
// A folder that lives as long as the process (on /dev/shm when there is one).
const std::string& ScratchDir();
std::string ScratchPath(const char* leaf);
void WriteFile(const std::string& path, const uint8_t* data, size_t size);
// Ends the run as a finding when the condition is false.
void Check(bool condition, const char* what);

} // namespace zelfuzz

#define ZEL_FUZZ_CHECK(cond) ::zelfuzz::Check((cond), #cond)
