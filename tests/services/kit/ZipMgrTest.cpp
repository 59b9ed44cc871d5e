/*
 * Exercises ZipMgr, which unpacks archive files on worker threads and archives held in memory by a
 * direct call. For files, Start passes callbacks that record into the fixture's Outcome.
 * FinishWorkers then waits for the threads and steps the app, which is when the manager reports
 * and drops finished workers. Results must therefore be checked after that step.
 */
#include "services/file/ZipMgr.h"
#include "services/config/TestPackage.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using Vantrel::ZipMgr;
namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<uint8_t> ReadBytes(const fs::path& file) {
    const std::string text = ReadText(file);
    return Bytes(text);
}

// Calls are counted, not just flagged, so that a repeated report is noticed. Percentages are
// fractions from 0 to 1.
struct Outcome {
    int finished = 0;
    std::vector<std::string> errors;
    std::vector<float> percents;
};

class ZipMgrTest : public testing::Test {
protected:
    fs::path Archive(const std::map<std::string, std::string>& entries, const std::string& name = "a.zip") {
        ConfigTest::TestPackage package;
        // The map hands over its entries sorted by name, so "a.txt" is added before "b.txt"; the
        // test for the first entry relies on this.
        for (const auto& [entry, content] : entries)
            package.Add(entry, content);
        const fs::path file = temp.Path() / name;
        package.Write(file);
        return file;
    }

    void Start(const fs::path& archive, const fs::path& out) {
        // The callbacks capture the fixture and write to Outcome without a lock, so they rely on
        // being run from app.Step in the test's own thread.
        ZipMgr::S().UnZip(
            archive.string(), out.string(),
            [this](const std::string&, const std::string&) { ++outcome.finished; },
            [this](const std::string&, const std::string&, const std::string& message) {
                outcome.errors.push_back(message);
            },
            [this](const std::string&, const std::string&, float percent) {
                outcome.percents.push_back(percent);
            });
    }

    // Waits for every worker's thread, then lets the manager report.
    void FinishWorkers() {
        for (const auto& worker : ZipMgr::S().workers()) {
            // Allows at least 20 seconds per worker (20000 waits of 1 ms), so a stuck thread fails
            // the test instead of hanging it.
            for (int i = 0; i < 20000 && !worker->isFinish(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // In a helper, a failed ASSERT leaves only the helper: the step below is skipped, but
            // the calling test carries on.
            ASSERT_TRUE(worker->isFinish());
        }
        // This comes after the loop because reporting removes finished workers from the list being
        // walked.
        app.Step();
    }

    TestSupport::HeadlessApp app;
    TestSupport::TempDir temp;
    Outcome outcome;
};

TEST_F(ZipMgrTest, UnpacksEveryFileReportsProgressAndTheEndOnce) {
    const fs::path archive = Archive({{"a.txt", "alpha"}, {"sub/b.txt", "beta"}, {"sub/c.txt", "gamma"}});
    const fs::path out = temp.Path() / "out";
    // The old a.txt is longer than "alpha", so overwriting it without truncation would leave a
    // tail that the comparison catches.
    fs::create_directories(out);
    { std::ofstream(out / "a.txt") << "old content that is longer"; }
    Start(archive, out);
    FinishWorkers();
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_TRUE(outcome.errors.empty());
    ASSERT_FALSE(outcome.percents.empty());
    EXPECT_FLOAT_EQ(outcome.percents.back(), 1.0f);
    EXPECT_EQ(ReadText(out / "a.txt"), "alpha") << "existing files are overwritten";
    EXPECT_EQ(ReadText(out / "sub" / "c.txt"), "gamma");
    EXPECT_TRUE(ZipMgr::S().workers().empty()) << "a finished worker leaves the list";
    // Further steps must not report the same archive again.
    app.Step(2);
    EXPECT_EQ(outcome.finished, 1);
}

TEST_F(ZipMgrTest, SingleEntryProgressFollowsItsBytes) {
    const fs::path archive = Archive({{"only.bin", std::string(200000, 'x')}});
    Start(archive, temp.Path() / "one");
    FinishWorkers();
    EXPECT_EQ(outcome.finished, 1);
    // The number of reports is left open; each must lie within 0 to 1, and only the last is fixed.
    EXPECT_THAT(outcome.percents, testing::Each(testing::AllOf(testing::Ge(0.0f), testing::Le(1.0f))));
    EXPECT_FLOAT_EQ(outcome.percents.back(), 1.0f);
}

struct BadArchive {
    const char* name;
    std::map<std::string, std::string> entries; // empty: no archive file at all
    const char* message;
};

void PrintTo(const BadArchive& c, std::ostream* os) {
    *os << c.name;
}

class ZipMgrFailures : public ZipMgrTest, public testing::WithParamInterface<BadArchive> {};

TEST_P(ZipMgrFailures, FailureIsReportedOnceAndNothingLeavesTheFolder) {
    const fs::path archive =
        GetParam().entries.empty() ? temp.Path() / "missing.zip" : Archive(GetParam().entries);
    // With the target two levels down, "../escaped.txt" would land in "nested", still inside the
    // temporary folder, where the check below can look for it.
    const fs::path out = temp.Path() / "nested" / "out";
    Start(archive, out);
    FinishWorkers();
    ASSERT_EQ(outcome.errors.size(), 1u);
    EXPECT_THAT(outcome.errors[0], testing::HasSubstr(GetParam().message));
    EXPECT_EQ(outcome.finished, 0);
    EXPECT_TRUE(outcome.percents.empty());
    EXPECT_FALSE(fs::exists(temp.Path() / "nested" / "escaped.txt"));
    EXPECT_FALSE(fs::exists(out / "fine.txt")) << "nothing is written from a refused archive";
    EXPECT_TRUE(ZipMgr::S().workers().empty());
}

// An absolute entry needs its own case because joining a std::filesystem path with an absolute one
// discards the left side, so the target folder would be lost.
INSTANTIATE_TEST_SUITE_P(Archives, ZipMgrFailures,
                         testing::Values(BadArchive{"MissingFile", {}, "missing.zip"},
                                         BadArchive{"ParentFolderEntry",
                                                    {{"fine.txt", "ok"}, {"../escaped.txt", "bad"}},
                                                    "leaves the target folder"},
                                         BadArchive{"AbsoluteEntry",
                                                    {{"fine.txt", "ok"}, {"/tmp/escaped.txt", "bad"}},
                                                    "leaves the target folder"}),
                         [](const auto& info) { return info.param.name; });

// Clean runs right after Start, when the worker may still be busy. Its callbacks must not be
// called by a later step, even if the unpacking itself completes.
TEST_F(ZipMgrTest, CleanForgetsWorkersWithoutCallingThem) {
    Start(Archive({{"a.txt", "alpha"}}), temp.Path() / "out");
    ZipMgr::S().Clean();
    EXPECT_TRUE(ZipMgr::S().workers().empty());
    app.Step();
    EXPECT_EQ(outcome.finished, 0);
}

TEST_F(ZipMgrTest, ArchiveInMemoryUnpacksIntoAFolder) {
    // An entry name ending in a slash stands for a folder and has no content of its own.
    const std::vector<uint8_t> bytes = ReadBytes(Archive({{"dir/", ""}, {"dir/x.txt", "x"}}));
    const fs::path out = temp.Path() / "mem";
    EXPECT_TRUE(ZipMgr::S().UnZipData(bytes, out.string()));
    EXPECT_TRUE(fs::is_directory(out / "dir"));
    EXPECT_EQ(ReadText(out / "dir" / "x.txt"), "x");
}

TEST_F(ZipMgrTest, ArchiveInMemoryIsRefusedWhenBrokenOrLeavingTheFolder) {
    const fs::path out = temp.Path() / "mem";
    EXPECT_FALSE(ZipMgr::S().UnZipData(Bytes("not a zip"), out.string()));
    // From "mem", two steps up lead to the parent of the temporary folder, which is where the last
    // check looks.
    const std::vector<uint8_t> escaping = ReadBytes(Archive({{"../../up.txt", "bad"}}));
    EXPECT_FALSE(ZipMgr::S().UnZipData(escaping, out.string()));
    EXPECT_FALSE(fs::exists(temp.Path().parent_path() / "up.txt"));
}

// Without a target folder, UnZipData writes nothing to disk and returns the content of the first
// entry. Broken or empty input gives an empty optional, not an exception.
TEST_F(ZipMgrTest, FirstEntryOfAnArchiveInMemory) {
    const auto content = ZipMgr::S().UnZipData(ReadBytes(Archive({{"a.txt", "first"}, {"b.txt", "second"}})));
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(std::string(content->begin(), content->end()), "first");
    EXPECT_FALSE(ZipMgr::S().UnZipData(Bytes("garbage")).has_value());
    EXPECT_FALSE(ZipMgr::S().UnZipData(std::vector<uint8_t>{}).has_value());
}

} // namespace
