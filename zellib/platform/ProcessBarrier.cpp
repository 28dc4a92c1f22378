/*
 * Wraps Linux's membarrier system call, which needs the process registered before ProcessBarrier
 * can succeed; elsewhere both functions answer false.
 */
#include "zellib/platform/ProcessBarrier.h"

#if defined(__linux__)
#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>

bool RegisterProcessBarrier() {
    const long commands = syscall(__NR_membarrier, MEMBARRIER_CMD_QUERY, 0, 0);
    // The query returns a bit mask of supported commands, or a negative number on failure.
    if (commands < 0 || !(commands & MEMBARRIER_CMD_PRIVATE_EXPEDITED)) return false;
    return syscall(__NR_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED, 0, 0) == 0;
}

bool ProcessBarrier() {
    return syscall(__NR_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0, 0) == 0;
}
#else
bool RegisterProcessBarrier() {
    return false;
}
bool ProcessBarrier() {
    return false;
}
#endif
