// A process writing saves is killed at random moments: the save on disk must always load and hold the last
// completed write (or the one in flight when the kill came).
#include "SaveTestSupport.h"

#include "services/save/SavedClass.h"
#include "support/SoakCount.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using SaveTest::SampleSave;
using Vantrel::EncryptType;
using Vantrel::SaveSetting;

// QUORVANE_SOAK_KILLS sets another count for long runs (scripts/soak).
constexpr int kKills = 40;
// Large enough that a kill often lands inside a write.
const std::string kPayload(48 * 1024, 'x');

void WriteGeneration(const std::string& folder, int generation) {
    SampleSave save;
    save.Coins = generation;
    save.Label = kPayload;
    Vantrel::JsonWriteWithPW(save, folder, EncryptType::AES);
}

// The generation the save on disk holds; -1 when it does not load.
int LoadedGeneration(const std::string& folder) {
    std::shared_ptr<SampleSave> read;
    if (!Vantrel::JsonReadWithPW(read, folder, EncryptType::AES)) return -1;
    return read->Label == kPayload ? read->Coins : -1;
}

// In the child: writes generations from `first` on, telling the parent each one completed, until killed.
[[noreturn]] void WriteUntilKilled(const std::string& folder, int first, int reportFd) {
    Engine::SetConsoleSink([](Engine::ConsoleLevel, std::string_view) {});
    for (int generation = first; generation < first + 100000; ++generation) {
        try {
            WriteGeneration(folder, generation);
        } catch (...) {
            _exit(3);
        }
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
    _exit(0);
}

TEST(SaveCrashSafety, KilledWritersNeverLeaveAnUnreadableOrOlderSave) {
    ASSERT_TRUE(SaveSetting::LoadKeyTexts(SaveTest::ShippedSettingsFile()));
    SaveTest::LogCapture quiet;
    TestSupport::TempDir dir;
    WriteGeneration(dir.Str(), 0);
    std::mt19937 random(20261227);
    int onDisk = 0;
    const int kills = TestSupport::SoakCount("QUORVANE_SOAK_KILLS", kKills);
    int survived = 0;

    for (int kill = 0; kill < kills; ++kill) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            WriteUntilKilled(dir.Str(), onDisk + 1, report[1]);
        }
        close(report[1]);

        // Let a random number of writes complete, then kill at a random moment of the next ones.
        const int waitFor = std::uniform_int_distribution<int>(0, 3)(random);
        int lastCompleted = onDisk;
        for (int i = 0; i < waitFor; ++i)
            ASSERT_EQ(read(report[0], &lastCompleted, sizeof lastCompleted), sizeof lastCompleted)
                << "the writer stopped on its own";
        usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exit status " << WEXITSTATUS(status);
        for (int generation; read(report[0], &generation, sizeof generation) == sizeof generation;)
            lastCompleted = generation;
        close(report[0]);

        const int loaded = LoadedGeneration(dir.Str());
        ASSERT_GE(loaded, 0) << "kill " << kill << ": the save does not load";
        ASSERT_GE(loaded, lastCompleted)
            << "kill " << kill << ": the save is older than the last completed write";
        ASSERT_LE(loaded, lastCompleted + 1) << "kill " << kill << ": the save is from a write never started";
        onDisk = loaded;
        ++survived;
    }
    std::cout << "soak: " << survived << " kills survived, " << survived << " saves read back\n";
    EXPECT_GT(onDisk, 0) << "no write ever completed";
    EXPECT_TRUE(SaveTest::FilesStartingWith(dir.Path(), "SaveTest.SampleSave.json.unreadable").empty());
}

} // namespace
