// Dovra Casino 6: creates the application and the casino shell and runs the loop.
#include "zellib/platform/Debug.h"

#include <cstdio>
#include <filesystem>

int main(int, char**) {
    std::filesystem::path data = ZEL_DEFAULT_DATA_DIR;
    printf("Dovra Casino 6\n");
    printf("Data set: %s\n", data.c_str());
    printf("No room exists yet: the casino is still being built.\n");
    return 0;
}
