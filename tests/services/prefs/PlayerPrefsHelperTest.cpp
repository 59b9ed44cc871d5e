/*
 * Checks how typed preferences map onto the engine's stored slots, using a headless app whose data
 * folder is temporary. The fixture starts an app for each test; a test then writes through prefs()
 * and reads back through the same helper or through the engine's own store(). Booleans share the
 * float slot and integers are kept as text, so several tests read a key through another type to
 * pin down which slot answers. The last test saves, destroys the app and starts another on the
 * same folder.
 */
#include "engine/App.h"
#include "engine/Prefs.h"
#include "services/prefs/PrefsRecord.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vantrel::IPlayerPrefsHelper;
using Vantrel::PrefsRecord;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start() {
        Engine::AppOptions options;
        options.headless = true;
        options.manualClock = true;
        // The folder belongs to the fixture and not to the app, so an app started by Restart()
        // finds what the previous one saved.
        options.persistentDataPath = dir.Str();
        app = std::make_unique<Engine::App>(options);
    }
    void Restart() {
        // The old app must be gone before Start() runs: assigning straight over it would build the
        // new app while the old one still existed.
        app.reset();
        Start();
    }

    IPlayerPrefsHelper& prefs() { return PrefsRecord::S(); }
    Engine::Prefs& store() { return app->prefs(); }

    // Declared before app, so it is destroyed after it and the folder still exists while the app
    // shuts down.
    TestSupport::TempDir dir;
    std::unique_ptr<Engine::App> app;
};

TEST_F(PrefsTest, SharedInstanceIsMadeOnce) {
    EXPECT_EQ(&PrefsRecord::S(), &PrefsRecord::S());
}

// The row to note is "false, default true", which expects true: a stored false reads like a key
// that was never written, so the caller's default decides. A stored true wins over either default.
TEST_F(PrefsTest, BoolIsAFloatSlotAndAStoredFalseDoesNotOverrideATrueDefault) {
    struct Case {
        const char* what;
        int written; // -1 never written, else the bool written
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {"never written, default false", -1, false, false},
        {"never written, default true", -1, true, true},
        {"false, default false", 0, false, false},
        {"false, default true", 0, true, true},
        {"true, default false", 1, false, true},
        {"true, default true", 1, true, true},
    };
    for (const Case& c : cases) {
        // Without this, the value written by one row would still answer in a later row that
        // expects nothing to be stored.
        store().DeleteAll();
        if (c.written >= 0) prefs().SetBool("guide_3", c.written == 1);
        EXPECT_EQ(prefs().GetBool("guide_3", c.defaultValue), c.expected) << c.what;
    }
    prefs().SetBool("guide_4", true);
    EXPECT_EQ(store().GetFloat("guide_4", -1.0f), 1.0f);
    EXPECT_EQ(prefs().GetFloat("guide_4", 0.0f), 1.0f);
    prefs().SetFloat("guide_5", 0.5f);
    EXPECT_FALSE(prefs().GetBool("guide_5", false)) << "only exactly 1.0 reads as true";
}

TEST_F(PrefsTest, IntIsItsDecimalTextInTheTextSlot) {
    prefs().SetInt("guidekey_1", -5);
    EXPECT_EQ(store().GetString("guidekey_1", ""), "-5");
    EXPECT_EQ(prefs().GetInt("guidekey_1", 0), -5);
    prefs().SetInt("guidekey_2", 2147483647);
    EXPECT_EQ(prefs().GetInt("guidekey_2", 0), 2147483647);
}

TEST_F(PrefsTest, IntReadsTheDefaultUnlessTheTextIsA32BitNumber) {
    // The lowest int is spelled as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int. Spaces around the number and a single plus sign are accepted; trailing letters, a
    // fraction or a value one past the top of the range give the default 99.
    const std::pair<const char*, int> texts[] = {
        {"12", 12},         {" 7 ", 7},  {"+8", 8},     {"-2147483648", -2147483647 - 1},
        {"", 99},           {"abc", 99}, {"12abc", 99}, {"1.5", 99},
        {"2147483648", 99}, {"+-3", 99},
    };
    for (const auto& [text, expected] : texts) {
        prefs().SetString("k", text);
        EXPECT_EQ(prefs().GetInt("k", 99), expected) << '"' << text << '"';
    }
    EXPECT_EQ(prefs().GetInt("missing", 99), 99);
    // None of these three keys has text stored: the first two fill the float slot and the third is
    // the engine's own integer, so GetInt falls back to 99.
    prefs().SetBool("flag", true);
    prefs().SetFloat("ratio", 3.0f);
    store().SetInt("engine_int", 4);
    for (const char* key : {"flag", "ratio", "engine_int"})
        EXPECT_EQ(prefs().GetInt(key, 99), 99) << key;
}

TEST_F(PrefsTest, FloatAndTextKeepTheirSlotsAndDefaults) {
    EXPECT_EQ(prefs().GetFloat("f", 2.5f), 2.5f);
    EXPECT_EQ(prefs().GetString("s", "none"), "none");
    prefs().SetFloat("f", 0.25f);
    prefs().SetString("s", "文本");
    EXPECT_EQ(prefs().GetFloat("f", 2.5f), 0.25f);
    EXPECT_EQ(prefs().GetString("s", "none"), "文本");
    // A key written as one type looks absent when read as the other, so both cross reads return
    // their defaults.
    EXPECT_EQ(prefs().GetString("f", "none"), "none");
    EXPECT_EQ(prefs().GetFloat("s", 2.5f), 2.5f);
}

TEST_F(PrefsTest, ValuesReadTheSameInTheNextRun) {
    prefs().SetBool("guide_1", true);
    prefs().SetInt("guidekey_1", 4);
    prefs().SetFloat("volume", 0.75f);
    prefs().SetString("name", "Q");
    prefs().Save();
    Restart();
    EXPECT_TRUE(prefs().GetBool("guide_1", false));
    EXPECT_EQ(prefs().GetInt("guidekey_1", 0), 4);
    EXPECT_EQ(prefs().GetFloat("volume", 0.0f), 0.75f);
    EXPECT_EQ(prefs().GetString("name", ""), "Q");
}

} // namespace
