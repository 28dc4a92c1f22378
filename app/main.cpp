// Dovra Casino 6: creates the application and the product's shell and runs the loop.
#include "casino/StandInProductShell.h"
#include "shell/Startup.h"

int main(int, char**) {
    StartupOptions options;
    options.createShell = CreateStandInProductShell;
    options.dataFolders = {ZEL_DEFAULT_DATA_DIR};
    return RunProgram(options);
}
