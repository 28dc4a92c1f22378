// dovra-sim: plays or enumerates the games' rounds through their real rule classes.
#include "tools/sim/Sim.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    std::string out, err;
    int status = sim::Main(args, &out, &err);
    fputs(out.c_str(), stdout);
    fputs(err.c_str(), stderr);
    return status;
}
