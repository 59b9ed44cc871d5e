/*
 * Runs table loads and language switches against small packages whose Language and Stage files
 * carry a marker telling which file was decoded. A test fills a TestPackage, hands it to
 * ConfigTestApp, starts a load or a switch and steps frames until it ends. It then reads the
 * tables through their static S() and compares the markers. Since decoding runs on workers but the
 * load resumes only in a frame, the tests can stop between these two points to check order and
 * interruption.
 */
#include "core/event/EventSystem.h"
#include "engine/Prefs.h"
#include "services/config/ConfigSystem.h"
#include "services/config/ConfigTestApp.h"
#include "services/config/ProjectModel.h"
#include "services/config/TableTestUtil.h"
#include "services/i18n/I18NMgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ConfigTest::ConfigTestApp;
using ConfigTest::TestPackage;
using Vantrel::EngineEventID;
using Vantrel::EventSystem;

// A language table whose key "Which" tells which file it came from.
std::vector<uint8_t> LanguageFile(const std::string& which) {
    return ConfigTest::TableBytes<LanguageTable>({[=](TDLanguage& r) {
        r.Id = 1;
        r.Key = "Which";
        r.Value = which;
    }});
}

// The single row is chapter 1, stage 1, so GetTDStageByID(1, 1) finds it and its Title tells which
// language file was loaded.
std::vector<uint8_t> StageFile(const std::string& title) {
    return ConfigTest::TableBytes<StageTable>({[=](TDStage& r) {
        r.Id = 1;
        r.Chapter = 1;
        r.Stage = 1;
        r.Title = title;
        r.Scene = "Enter";
        r.RecyclePackage = "";
    }});
}

std::string Which() {
    return LanguageTable::S() ? LanguageTable::S()->GetValueByKey("Which") : "<none>";
}

// One case of the file search: the stored language, the language files present in each folder, and
// the marker of the file that has to win.
struct FileChoice {
    const char* name;
    std::optional<int> language;
    std::map<std::string, std::string> packageFiles;    // entry below "assets/TableData/" -> marker
    std::map<std::string, std::string> persistentFiles; // file below "Res/TableData/" -> marker
    std::string expected;
};

// The test framework finds this overload by argument lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const FileChoice& c, std::ostream* os) {
    *os << c.name;
}

class ConfigFileChoice : public testing::TestWithParam<FileChoice> {};

TEST_P(ConfigFileChoice, LanguageFileFirstPersistentFolderFirst) {
    TestPackage package;
    package.AddDefaultTables();
    package.entries.erase("assets/TableData/Language.bytes");
    // The default Language.bytes was taken out above, so the package holds exactly the language
    // files that the case lists.
    for (const auto& [file, marker] : GetParam().packageFiles)
        package.Add("assets/TableData/" + file, LanguageFile(marker));
    // Constructing the app writes the package to disk, so its entries must be complete by now. The
    // persistent files can only follow afterwards, because Res() lies in the data folder of the
    // running app.
    ConfigTestApp app(package, GetParam().language);
    for (const auto& [file, marker] : GetParam().persistentFiles)
        ConfigTest::WriteFile(app.Res() / "TableData" / file, LanguageFile(marker));

    const auto outcome = app.Load();
    ASSERT_TRUE(outcome.done);
    ASSERT_FALSE(outcome.error);
    EXPECT_EQ(Which(), GetParam().expected);
}

// Together the cases fix the search order. A file for the language wins over the neutral one even
// when the neutral one is in the persistent folder, and between two neutral files the persistent
// one wins. Language 10 looks for Language_en and 40 for Language_zh; 40 with only an English and
// a neutral file takes the neutral one. Language 42 has an empty prefix and so finds
// Language_.bytes, while 43 is treated as English.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigFileChoice,
    testing::Values(
        FileChoice{
            "LanguageFile", 10, {{"Language_en.bytes", "en"}, {"Language.bytes", "neutral"}}, {}, "en"},
        FileChoice{"NeutralWhenNoLanguageFile",
                   40,
                   {{"Language_en.bytes", "en"}, {"Language.bytes", "neutral"}},
                   {},
                   "neutral"},
        FileChoice{"PersistentLanguageFile",
                   40,
                   {{"Language.bytes", "neutral"}},
                   {{"Language_zh.bytes", "res zh"}},
                   "res zh"},
        FileChoice{"PersistentNeutralOverPackageNeutral",
                   10,
                   {{"Language.bytes", "pkg"}},
                   {{"Language.bytes", "res"}},
                   "res"},
        FileChoice{"PackageLanguageFileOverPersistentNeutral",
                   10,
                   {{"Language_en.bytes", "pkg en"}},
                   {{"Language.bytes", "res"}},
                   "pkg en"},
        FileChoice{"UnsetPrefixTriesBaseAndUnderscore",
                   42,
                   {{"Language_.bytes", "underscore"}, {"Language.bytes", "neutral"}},
                   {},
                   "underscore"},
        FileChoice{"UnknownLanguageIsEnglish",
                   43,
                   {{"Language_en.bytes", "en"}, {"Language.bytes", "neutral"}},
                   {},
                   "en"},
        FileChoice{"PackageNamesIgnoreCase",
                   10,
                   {{"language_EN.BYTES", "en"}, {"Language.bytes", "neutral"}},
                   {},
                   "en"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigLoad, EveryTableIsPublishedAndRecorded) {
    TestPackage package;
    package.AddDefaultTables();
    ConfigTestApp app(package, 10);
    const auto outcome = app.Load();
    ASSERT_FALSE(outcome.error);
    // ASSERT_NE leaves only the lambda, so the tables after a missing one are still checked. The
    // trace adds the class name, which the failing line alone would not show.
    AllConfigTables::ForEach([&]<class Table>() {
        SCOPED_TRACE(std::string(Table::ClassName));
        ASSERT_NE(Table::S(), nullptr);
        // The component's record and the static must hold the same object, not two equal tables.
        EXPECT_EQ(app.config().AllConfig.at(typeid(Table)), Table::S());
    });
    EXPECT_TRUE(StageTable::S()->list.empty()) << "an empty file is an empty table";
    EXPECT_EQ(ConstTable::S()->Version, 8);
}

TEST(ConfigLoad, ResumesOnTheMainThreadInALaterFrame) {
    TestPackage package;
    package.AddDefaultTables();
    ConfigTestApp app(package, 10);
    ConfigTest::TaskOutcome outcome;
    // Await is called directly because Load would step frames until the end. Here the workers
    // finish first without a frame, which separates the end of decoding from the resumption.
    ConfigTest::Await(Vantrel::ConfigSystem::LoadAsync(app.config()), outcome);
    app.app().WaitForWorkers();
    EXPECT_FALSE(outcome.done) << "decoding finished, but the load resumes only in a frame";
    app.app().StepFrame();
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.resumedOn, std::this_thread::get_id());
    EXPECT_FALSE(outcome.error);
}

// One way in which the stage file can be bad, while the other default tables stay readable.
struct BrokenTable {
    const char* name;
    std::optional<std::vector<uint8_t>> stageFile; // none: no stage file at all
};

void PrintTo(const BrokenTable& c, std::ostream* os) {
    *os << c.name;
}

class ConfigLoadFailure : public testing::TestWithParam<BrokenTable> {};

// One bad table fails the load; the other tables are still published and the bad one keeps its old table.
TEST_P(ConfigLoadFailure, FailsTheLoadAndKeepsThatTable) {
    // Publishes an empty stage table before the load, so that there is a known object to find
    // again after the failure.
    const auto before = ConfigTest::LoadTable<StageTable>({});
    TestPackage package;
    package.AddDefaultTables();
    package.entries.erase("assets/TableData/Stage.bytes");
    if (GetParam().stageFile) package.Add("assets/TableData/Stage.bytes", *GetParam().stageFile);
    package.Add("assets/TableData/Language.bytes", LanguageFile("loaded"));
    ConfigTestApp app(package, 10);

    const auto outcome = app.Load();
    ASSERT_TRUE(outcome.done);
    EXPECT_TRUE(outcome.error);
    // Compares pointers: a failed load must not even replace the old table with an equal one.
    EXPECT_EQ(StageTable::S(), before);
    EXPECT_EQ(Which(), "loaded");
}

// The load breaks at three different points: no file to read, bytes that end too early, and a
// readable file whose two rows share Id 1.
INSTANTIATE_TEST_SUITE_P(Tables, ConfigLoadFailure,
                         testing::Values(BrokenTable{"Missing", std::nullopt},
                                         BrokenTable{"Truncated", ConfigTest::Bytes({0x0A, 0x05, 0x08})},
                                         BrokenTable{"DuplicateId", ConfigTest::TableBytes<StageTable>(
                                                                        {[](TDStage& r) {
                                                                             r.Id = 1;
                                                                             r.Scene = r.RecyclePackage = "";
                                                                         },
                                                                         [](TDStage& r) {
                                                                             r.Id = 1;
                                                                             r.Scene = r.RecyclePackage = "";
                                                                         }})}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts the sends of one event while alive.
class EventCounter {
public:
    // The listener keeps a pointer to this object, so the counter must stay where it was built
    // until the destructor unregisters it. Sends from before its construction are not counted.
    explicit EventCounter(EngineEventID id) : m_Id(id) {
        m_Token = EventSystem::S().Register(id, [this](int, const Vantrel::EventParams&) { ++count; });
    }
    ~EventCounter() { EventSystem::S().UnRegister(m_Id, m_Token); }
    int count = 0;

private:
    EngineEventID m_Id;
    Vantrel::ListenerToken m_Token;
};

// Each language marks both its Language and its Stage file, so a test can tell whether the two
// tables ended in the same language. The default tables supply the rest.
TestPackage ThreeLanguages() {
    TestPackage package;
    package.AddDefaultTables();
    for (const char* language : {"en", "zh", "fr"}) {
        package.Add(std::string("assets/TableData/Language_") + language + ".bytes", LanguageFile(language));
        package.Add(std::string("assets/TableData/Stage_") + language + ".bytes", StageFile(language));
    }
    return package;
}

TEST(ConfigLanguageSwitch, ReloadsEveryTableThenAnnouncesTheFinish) {
    ConfigTestApp app(ThreeLanguages(), 10);
    ASSERT_FALSE(app.Load().error);
    ASSERT_EQ(Which(), "en");
    // Both counters are created after the first load, so they see only what the switch sends.
    EventCounter changes(EngineEventID::OnLanguageChange);
    EventCounter finishes(EngineEventID::OnLanguageTableSwitchFinish);

    Vantrel::I18NMgr::S().SwitchLanguage(Vantrel::I18NMgr::kChineseSimplified);
    // The change event and the stored preference are already there when SwitchLanguage returns.
    // Only the finish event has to wait for the tables.
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(app.app().prefs().GetInt(Vantrel::I18NMgr::LAN_KEY, -1), 40);
    EXPECT_EQ(finishes.count, 0) << "the reload finishes in a later frame";
    ASSERT_TRUE(app.StepUntil([&] { return finishes.count > 0; }));
    EXPECT_EQ(finishes.count, 1);
    EXPECT_EQ(Which(), "zh");
    EXPECT_EQ(StageTable::S()->GetTDStageByID(1, 1)->Title, "zh");
}

TEST(ConfigLanguageSwitch, SwitchDuringAReloadEndsWithTheLastLanguageEverywhere) {
    ConfigTestApp app(ThreeLanguages(), 10);
    ASSERT_FALSE(app.Load().error);
    EventCounter finishes(EngineEventID::OnLanguageTableSwitchFinish);

    Vantrel::I18NMgr::S().SwitchLanguage(Vantrel::I18NMgr::kChineseSimplified);
    // Lets the Chinese files finish decoding without stepping a frame, so the second switch
    // arrives while the first reload is still waiting to resume.
    app.app().WaitForWorkers();
    Vantrel::I18NMgr::S().SwitchLanguage(14);
    ASSERT_TRUE(app.StepUntil([&] { return finishes.count > 0; }));
    // The condition never holds, so five more frames run. A second finish event, from the reload
    // that was overtaken, would show up in them and raise the count to 2.
    app.StepUntil([] { return false; }, 5);
    EXPECT_EQ(finishes.count, 1);
    EXPECT_EQ(Which(), "fr");
    EXPECT_EQ(StageTable::S()->GetTDStageByID(1, 1)->Title, "fr");
}

TEST(ConfigLanguageSwitch, SameLanguageDoesNothing) {
    // No language is stored and nothing is loaded. The missing key at the end therefore shows that
    // switching to the current language returns without writing the preference.
    ConfigTestApp app(ThreeLanguages(), std::nullopt);
    EventCounter changes(EngineEventID::OnLanguageChange);
    Vantrel::I18NMgr::S().SwitchLanguage(Vantrel::I18NMgr::S().language());
    EXPECT_EQ(changes.count, 0);
    EXPECT_FALSE(app.app().prefs().HasKey(Vantrel::I18NMgr::LAN_KEY));
}

TEST(ConfigLanguageSwitch, FailedReloadIsLoggedAndNotAnnounced) {
    // Only the Chinese language file is damaged; Stage_zh.bytes stays readable, which is what lets
    // the two tables end up in different languages below.
    TestPackage package = ThreeLanguages();
    package.Add("assets/TableData/Language_zh.bytes", ConfigTest::Bytes({0x0A, 0x09}));
    ConfigTestApp app(package, 10);
    ASSERT_FALSE(app.Load().error);
    EventCounter finishes(EngineEventID::OnLanguageTableSwitchFinish);
    // Capturing starts after the first load, so any error found must come from the switch.
    TestSupport::ConsoleCapture log;

    Vantrel::I18NMgr::S().SwitchLanguage(Vantrel::I18NMgr::kChineseSimplified);
    // No event announces a failed reload, so there is nothing to wait for and a fixed five frames
    // are run instead.
    app.StepUntil([] { return false; }, 5);
    EXPECT_EQ(finishes.count, 0);
    EXPECT_FALSE(ConfigTest::Errors(log).empty());
    EXPECT_EQ(Which(), "en");
    EXPECT_EQ(StageTable::S()->GetTDStageByID(1, 1)->Title, "zh") << "the other tables did reload";
}

TEST(ConfigComponentLife, AwakePublishesAndSettlesTheLanguageDestroyClears) {
    TestSupport::ConsoleCapture log;
    {
        // The inner block destroys the app before the last checks, while the log outside it
        // records everything from construction to shutdown.
        TestPackage package;
        package.AddDefaultTables();
        ConfigTestApp app(package, 10);
        // Load is not called here: adding the component is enough to publish it and to settle the
        // language, 10 giving the prefix "en".
        EXPECT_EQ(Vantrel::ConfigComponent::S, &app.config());
        EXPECT_NE(app.config().configLoader, nullptr);
        EXPECT_EQ(Vantrel::I18NMgr::S().langugePrefix(), "en");
    }
    EXPECT_EQ(Vantrel::ConfigComponent::S, nullptr);
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Info, "Init[I18Mgr]"));
    EXPECT_TRUE(log.Contains(Engine::ConsoleLevel::Info, "LanguageEnglish"));
}

} // namespace
