// Start-up time of the game as a player feels it: from starting the program (headless, with the built demo
// package and a fresh data folder) to the log line "All Module load finished.". The fixed wait before the
// title screen comes after that line and is not counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::string_view kFinished = "All Module load finished.";

// Starts the game with its output on a pipe; returns the child's pid and the read end.
bool Spawn(const std::string& dataDir, pid_t& pid, int& readFd) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string program = QUORVANE_GAME_BINARY;
    std::string headless = "--headless", dataOpt = "--data-dir", dir = dataDir;
    char* argv[] = {program.data(), headless.data(), dataOpt.data(), dir.data(), nullptr};
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    readFd = fds[0];
    return true;
}

// Reads the child's output until the line appears; false when the output ends first.
bool WaitForLine(int fd) {
    std::string seen;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<size_t>(n));
        if (seen.find(kFinished) != std::string::npos) return true;
        if (seen.size() > kFinished.size()) seen.erase(0, seen.size() - kFinished.size());
    }
}

void BM_StartupToAllModulesLoaded(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto root = std::filesystem::temp_directory_path() /
                      ("quorvane-startup-bench-" + std::to_string(getpid()));
    int run = 0;
    for (auto _ : state) {
        const auto dataDir = root / std::to_string(run++);
        std::filesystem::create_directories(dataDir);
        pid_t pid = 0;
        int fd = -1;
        const auto start = std::chrono::steady_clock::now();
        if (!Spawn(dataDir.string(), pid, fd)) {
            state.SkipWithError("the game could not be started");
            break;
        }
        const bool finished = WaitForLine(fd);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        kill(pid, SIGKILL);
        close(fd);
        waitpid(pid, nullptr, 0);
        if (!finished) {
            state.SkipWithError("the game ended before its start-up finished");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}
BENCHMARK(BM_StartupToAllModulesLoaded)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
