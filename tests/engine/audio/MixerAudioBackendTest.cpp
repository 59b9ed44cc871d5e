// Opening the sound device on a machine without one (after the dummy device has been opened and closed in
// this process): the game says once that audio is off, the sound library's own error lines stay out of the
// output, and the failed device closes nothing it never opened.
#include "engine/audio/AudioBackend.h"
#include "support/ConsoleCapture.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Sends what is written to the process's standard error into a file while alive.
class StderrToFile {
public:
    explicit StderrToFile(const std::filesystem::path& file) {
        std::fflush(stderr);
        m_Saved = dup(STDERR_FILENO);
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    ~StderrToFile() {
        std::fflush(stderr);
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }
    StderrToFile(const StderrToFile&) = delete;
    StderrToFile& operator=(const StderrToFile&) = delete;

private:
    int m_Saved = -1;
};

TEST(MixerAudioBackendTest, WithoutASoundDeviceAudioIsOffInOneLine) {
    if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound device";
    TestSupport::TempDir dir;
    const std::filesystem::path errors = dir.Path() / "stderr.txt";
    TestSupport::ConsoleCapture console;
    // The device the game's start-up looks for: no driver named.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    {
        const StderrToFile redirect(errors);
        EXPECT_EQ(Engine::MakeMixerAudioBackend(), nullptr);
    }
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("ALSA lib"), std::string::npos) << text.str();
    int lines = 0;
    for (const auto& [level, line] : console.Lines())
        lines += line.find("Audio is off: no sound device") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

} // namespace
