// Runs a built tool with its arguments (no shell) and collects its exit status and output.
#pragma once
#include "tests/support/TestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace zeltest {

struct ToolResult {
    // Stays -1 when the tool could not be started, and is -1 too when it ended without a normal
    // exit, such as by a signal.
    int status = -1;
    std::string out, err;
};

inline ToolResult RunTool(const std::string& tool, const std::vector<std::string>& args,
                          const std::filesystem::path& workDir) {
    TempDir capture;
    auto outPath = capture / "out", errPath = capture / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to files, not pipes, so the tool cannot block on a full pipe while this process
    // only waits. Actions run in the order added, so both files are opened before the directory
    // changes.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    std::vector<std::string> all{tool};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of "all", which must be complete by now and stay
    // unchanged until the spawn; growing it could move them.
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ToolResult r;
    pid_t pid;
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int st = 0;
        waitpid(pid, &st, 0);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    auto text = [](const std::filesystem::path& p) {
        auto b = ReadFileBytes(p);
        return std::string(b.begin(), b.end());
    };
    r.out = text(outPath);
    r.err = text(errPath);
    return r;
}

} // namespace zeltest
