// Dovra Casino 6: creates the application and the casino's shell and runs the loop.
#include "app/CasinoGames.h"
#include "shell/Startup.h"

int main(int, char**) {
    StartupOptions options;
    options.createShell = CreateCasinoShell;
    options.dataFolders = {ZEL_DEFAULT_DATA_DIR};
    return RunProgram(options);
}
