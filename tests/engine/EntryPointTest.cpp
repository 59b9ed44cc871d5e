/*
 * Runs the built game as a separate process and checks its exit codes, its screenshot and the data
 * folder it creates. The test is skipped when the binary has not been built.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

std::string GameBinary() {
    return std::string(QUORVANE_BINARY_DIR) + "/src/app/quorvane";
}

int RunGame(const std::string& args) {
    const std::string command = GameBinary() + " " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A process that did not exit normally gives -1, which matches no expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(EntryPoint, OptionsExitCodesAndScreenshot) {
    if (!std::filesystem::exists(GameBinary())) GTEST_SKIP() << "the game is not built in " << GameBinary();
    TestSupport::TempDir dir;
    const std::string shot = (dir.Path() / "out.png").string();
    const std::string data = (dir.Path() / "data").string();
    struct Case {
        std::string args;
        int exitCode;
        bool screenshot;
    };
    // Zero frames is valid, but a missing, negative or partly numeric count and an unknown option
    // must all exit with 2.
    const Case cases[] = {
        {"--headless --frames 3 --screenshot " + shot + " --data-dir " + data, 0, true},
        {"--headless --frames 0 --data-dir " + data, 0, false},
        {"--headless --frames", 2, false},
        {"--headless --frames -1", 2, false},
        {"--headless --frames 3x", 2, false},
        {"--headless --bogus", 2, false},
    };
    for (const Case& c : cases) {
        // Clears the previous picture, so a leftover file cannot pass for a new one.
        std::filesystem::remove(shot);
        EXPECT_EQ(RunGame(c.args), c.exitCode) << c.args;
        EXPECT_EQ(std::filesystem::exists(shot), c.screenshot) << c.args;
    }
    // The last case left no picture, so one is made again for the size check.
    EXPECT_EQ(RunGame("--headless --frames 2 --screenshot " + shot + " --data-dir " + data), 0);
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 750);
    EXPECT_EQ(png->h, 1334);
    SDL_FreeSurface(png);
    EXPECT_TRUE(std::filesystem::is_directory(data)) << "the persistent folder is made";
}
