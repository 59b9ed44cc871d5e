/*
 * Checks that preferences are kept in a file, typed by key, and survive both restarts and bad
 * files. Most tests write through one Prefs and read through a second one on the same path, which
 * proves that the value came from disk and not from memory. The failure cases capture the console,
 * since a bad file or folder is reported there and does not stop the caller.
 */
#include "engine/Prefs.h"
#include "engine/App.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Engine;

TEST(Prefs, SurviveRestartOnSameFolder) {
    TestSupport::TempDir dir;
    {
        // The inner scope ends the first app before the second opens the same folder, so the
        // values below can come only from the file.
        TestSupport::HeadlessApp app(dir.Path(), {});
        Prefs& prefs = app->prefs();
        prefs.SetInt("sound_state_key_1087", 1);
        prefs.SetFloat("volume", 0.7f);
        prefs.SetString("lan_key", "40");
        // Multi-byte text and quotes check that the file's escaping restores the same bytes.
        prefs.SetString("name", "\xe4\xbd\xa0\xe5\xa5\xbd \"quoted\"");
        prefs.SetInt("gone", 5);
        prefs.DeleteKey("gone");
    }
    TestSupport::HeadlessApp app(dir.Path(), {});
    Prefs& prefs = app->prefs();
    EXPECT_EQ(prefs.GetInt("sound_state_key_1087"), 1);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.7f);
    EXPECT_EQ(prefs.GetString("lan_key"), "40");
    EXPECT_EQ(prefs.GetString("name"), "\xe4\xbd\xa0\xe5\xa5\xbd \"quoted\"");
    EXPECT_FALSE(prefs.HasKey("gone"));
    // A .tmp file still lying beside the preferences would mean that a save was not completed.
    EXPECT_FALSE(std::filesystem::exists(prefs.file().string() + ".tmp"));
}

TEST(Prefs, TypedSlotsAndDefaults) {
    TestSupport::TempDir dir;
    Prefs prefs(dir.Path() / "p.json");
    struct Case {
        const char* key;
        int intValue;
        float floatValue;
        const char* stringValue;
    };
    prefs.SetInt("i", 7);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "x");
    // Each key is read through all three getters. A getter of another type returns the caller's
    // default and does not convert: "i" holds 7, yet GetFloat gives -1 and GetString gives "dflt".
    const Case cases[] = {
        {"i", 7, -1.0f, "dflt"},
        {"f", -1, 2.5f, "dflt"},
        {"s", -1, -1.0f, "x"},
        {"missing", -1, -1.0f, "dflt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prefs.GetInt(c.key, -1), c.intValue) << c.key;
        EXPECT_FLOAT_EQ(prefs.GetFloat(c.key, -1.0f), c.floatValue) << c.key;
        EXPECT_EQ(prefs.GetString(c.key, "dflt"), c.stringValue) << c.key;
    }
    prefs.SetString("i", "now text");
    EXPECT_EQ(prefs.GetInt("i", -1), -1) << "a key holds one value";
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("s"));
    // A fresh instance reads the file again, so DeleteAll must have reached the disk as well as
    // memory.
    EXPECT_FALSE(Prefs(dir.Path() / "p.json").HasKey("s"));
}

TEST(Prefs, WrittenThroughOnEverySet) {
    TestSupport::TempDir dir;
    Prefs prefs(dir.Path() / "p.json");
    prefs.SetInt("a", 1);
    // The first Prefs is still alive and Save was not called, so SetInt itself must have written
    // the file.
    EXPECT_EQ(Prefs(dir.Path() / "p.json").GetInt("a"), 1);
    prefs.SetInt("a", 2);
    EXPECT_EQ(Prefs(dir.Path() / "p.json").GetInt("a"), 2);
}

TEST(Prefs, CorruptFileIsLoggedAndStartsEmpty) {
    TestSupport::TempDir dir;
    const auto file = dir.Path() / "p.json";
    for (const char* content : {"{not json", "[1,2]", "{\"values\": 3}", ""}) {
        std::ofstream(file, std::ios::trunc) << content;
        // Must exist before the Prefs, because the warning is logged while the constructor loads
        // the file.
        TestSupport::ConsoleCapture console;
        Prefs prefs(file);
        EXPECT_FALSE(prefs.HasKey("a")) << content;
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "Preferences file unreadable")) << content;
        prefs.SetInt("a", 3);
        // A set after the failed load must replace the bad content with a file that loads again.
        EXPECT_EQ(Prefs(file).GetInt("a"), 3);
    }
}

TEST(Prefs, UnwritableFolderReportsFailure) {
    TestSupport::TempDir dir;
    // A regular file standing where a folder is needed makes creating "sub" fail whatever the
    // user's permissions are.
    const auto blocker = dir.Path() / "file";
    std::ofstream(blocker) << "x";
    TestSupport::ConsoleCapture console;
    Prefs prefs(blocker / "sub" / "p.json");
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Preferences could not be written"));
    EXPECT_EQ(prefs.GetInt("a"), 1) << "the value stays in memory";
}
