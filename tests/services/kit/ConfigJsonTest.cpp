/*
 * Checks that configuration tables can be built from JSON text and from packaged JSON files, and
 * how bad text, bad rows and missing files are treated. The first tests call
 * ConfigJsonSystem::FromJson directly and need no app. The later ones build a ConfigJsonApp, which
 * writes a package, stores the language and registers the types. Adding the ConfigJsonComponent is
 * what starts the reading, so a ConsoleCapture has to exist before Add to see its messages.
 */
#include "core/entity/Scene.h"
#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/Prefs.h"
#include "services/config/ConfigErrors.h"
#include "services/config/ConfigJsonLoader.h"
#include "services/config/ConfigJsonSystem.h"
#include "services/config/ConfigTypes.h"
#include "services/config/ProjectModel.h"
#include "services/config/TestPackage.h"
#include "services/file/FileMgr.h"
#include "services/i18n/I18NMgr.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vantrel;
using testing::HasSubstr;

namespace {

// Row 1 spells one column in lower case and has an extra Notes entry that must not stop the read.
// Row 2 has a null Title and no Scene at all.
constexpr const char* kStageRows = R"([
  {"Id": 101, "chapter": 1, "Stage": 2, "Title": "The Letter", "Scene": "Enter;Room", "Notes": "skipped"},
  {"Id": 102, "Chapter": 1, "Stage": 3, "Title": null}
])";

TEST(ConfigJsonReadTest, RowsComeFromAnArrayOfObjectsByColumnName) {
    // Taken before parsing, so that the last check can tell whether FromJson replaced the shared
    // table.
    const std::shared_ptr<const StageTable> published = StageTable::S();
    const auto table =
        std::dynamic_pointer_cast<StageTable>(ConfigJsonSystem::FromJson("StageTable", kStageRows));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->list.size(), 2u);
    EXPECT_EQ(table->list[0]->Id, 101);
    EXPECT_EQ(table->list[0]->Chapter, 1) << "a name differing in case still finds its column";
    EXPECT_EQ(table->list[0]->Stage, 2);
    EXPECT_EQ(table->list[0]->Scene, "Enter;Room");
    EXPECT_EQ(table->list[1]->Title, std::nullopt);
    EXPECT_EQ(StageTable::S(), published) << "a table read from JSON is not published";
}

// The message is only a fragment of the expected what() text, so a case can pin the column or row
// without fixing the whole wording.
struct BadJson {
    const char* name;
    const char* className;
    const char* text;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const BadJson& c, std::ostream* os) {
    *os << c.name;
}

class ConfigJsonReadErrors : public testing::TestWithParam<BadJson> {};

TEST_P(ConfigJsonReadErrors, AnythingButRowsOfTheRightKindIsRefused) {
    try {
        ConfigJsonSystem::FromJson(GetParam().className, GetParam().text);
        // By default FAIL records the failure and returns instead of throwing, so the handler
        // below does not swallow it.
        FAIL() << "accepted";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
}

// Rows are counted from 1 in the messages: the text case with two rows fails in its second one and
// reports "row 2". 4294967296 is 2^32, one more than even an unsigned 32-bit number can hold.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConfigJsonReadErrors,
    testing::Values(
        BadJson{"NotJson", "TipTable", "[{", ""},
        BadJson{"NotAnArray", "TipTable", R"({"Id": 1})", "TipTable: a JSON table holds an array"},
        BadJson{"RowNotAnObject", "TipTable", "[1]", "TipTable: row 1 is not an object"},
        BadJson{"TextInANumberColumn", "TipTable", R"([{"Id": "7"}])", "column Id takes a 32-bit"},
        BadJson{"NumberTooLarge", "TipTable", R"([{"Id": 4294967296}])", "column Id takes a 32-bit"},
        BadJson{"FractionInANumberColumn", "TipTable", R"([{"Id": 1.5}])", "takes a 32-bit"},
        BadJson{"NumberInATextColumn", "TipTable", R"([{"Id": 1}, {"Key": 3}])",
                "TipTable: row 2: column Key takes a string"},
        BadJson{"UnknownClass", "NoSuchTable", "[]", "the table model has no class NoSuchTable"}),
    [](const auto& info) { return info.param.name; });

Engine::AppOptions PackageOptions(const std::filesystem::path& dir) {
    Engine::AppOptions options;
    options.packageDir = dir.string();
    return options;
}

// A headless App whose package holds the given JSON files below "assets/JsonData/".
class ConfigJsonApp {
public:
    // The app is given the folder while it is still empty; the package is written in the body,
    // before anything reads from it. The placeholder entry keeps the package from being empty when
    // a test passes no JSON files.
    ConfigJsonApp(const std::map<std::string, std::string>& jsonFiles, int language)
        : m_App(PackageOptions(m_Package.Path())) {
        ConfigTest::TestPackage package;
        for (const auto& [file, text] : jsonFiles)
            package.Add("assets/JsonData/" + file, text);
        package.Add("assets/placeholder.txt", "x");
        package.Write(m_Package.Path() / FileMgr::kPackageFileName);
        // The language has to be stored before Add, because the language manager starts up during
        // that call and the choice of file depends on it.
        m_App->prefs().SetInt(I18NMgr::LAN_KEY, language);
        // Tables are looked up by class name, as in GetType("TipTable"), so the types must be
        // registered before a component is added.
        TypeList list("ConfigJsonTests");
        RegisterCoreTypes(list);
        RegisterConfigTypes(list);
        RegisterConfigJsonTypes(list);
        AssemblySystem::S().Add(list);
        m_Scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process,
                                "Process", nullptr);
    }
    // The scene goes first, while the app and the managers still exist. The two managers are
    // reached through S() and are not members, so they are disposed by hand to keep this test's
    // language and package out of the next one.
    ~ConfigJsonApp() {
        m_Scene->Dispose();
        I18NMgr::S().Dispose();
        FileMgr::S().Dispose();
    }

    ConfigJsonComponent* Add() { return m_Scene->AddComponent<ConfigJsonComponent>(); }

private:
    // Declaration order matters: m_App is built from this folder's path, and because members are
    // destroyed in reverse, the folder outlasts the app.
    TestSupport::TempDir m_Package;
    TestSupport::HeadlessApp m_App;
    std::shared_ptr<Scene> m_Scene;
};

const std::string kGoodTip = R"([{"Id": 1, "Chapter": 1, "StageID": 1, "Key": "k", "Value": "v"}])";
const std::string kBadTip = R"([{"Id": "one"}])";

// Holding one good and one bad text shows which file was read: tipReadable is false when the
// chosen file is the bad one.
struct FileChoice {
    const char* name;
    int language;
    std::map<std::string, std::string> files;
    bool tipReadable;
};

void PrintTo(const FileChoice& c, std::ostream* os) {
    *os << c.name;
}

class ConfigJsonFiles : public testing::TestWithParam<FileChoice> {};

TEST_P(ConfigJsonFiles, LanguageFileFirstThenTheNeutralOne) {
    ConfigJsonApp app(GetParam().files, GetParam().language);
    TestSupport::ConsoleCapture log;
    app.Add();
    EXPECT_EQ(log.Contains(Engine::ConsoleLevel::Error, "Unreadable JSON table TipTable"),
              !GetParam().tipReadable);
    // Each case supplies a file that can be chosen, so even the unreadable ones must not be
    // reported as missing.
    EXPECT_FALSE(log.Contains("No JSON table file for TipTable"));
}

// Language 10 picks Tip_en.json and language 40 picks Tip_zh.json. In the second case there is no
// Tip_zh.json, so Tip.json is read, and its bad text logs the error. The last case shows that the
// fallback depends on the file being absent, not on its failing to parse.
INSTANTIATE_TEST_SUITE_P(
    Languages, ConfigJsonFiles,
    testing::Values(
        FileChoice{"EnglishFileWins", 10, {{"Tip_en.json", kGoodTip}, {"Tip.json", kBadTip}}, true},
        FileChoice{
            "NeutralWhenNoLanguageFile", 40, {{"Tip_en.json", kGoodTip}, {"Tip.json", kBadTip}}, false},
        FileChoice{"ChineseFile", 40, {{"Tip_zh.json", kGoodTip}, {"Tip.json", kBadTip}}, true},
        FileChoice{
            "BadLanguageFileIsNotReplaced", 10, {{"Tip_en.json", kBadTip}, {"Tip.json", kGoodTip}}, false}),
    [](const auto& info) { return info.param.name; });

TEST(ConfigJsonComponentTest, WakingReadsEveryTableAndKeepsNone) {
    ConfigJsonApp app({{"Tip.json", kGoodTip}, {"Stage.json", kStageRows}}, 10);
    TestSupport::ConsoleCapture log;
    ConfigJsonComponent* component = app.Add();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(ConfigJsonComponent::S, component);
    EXPECT_NE(dynamic_cast<ConfigJsonLoader*>(component->configJsonLoader.get()), nullptr);
    EXPECT_TRUE(component->AllConfig.empty());
    EXPECT_TRUE(log.Contains("Init[I18Mgr]"));
    EXPECT_FALSE(log.Contains("StageTable")) << "both files read cleanly";
    // Only Tip and Stage are in the package. A table without a file is logged as an error and does
    // not stop the component from waking.
    EXPECT_TRUE(
        log.Contains(Engine::ConsoleLevel::Error, "No JSON table file for ConstTable (JsonData/Const.json)"));

    component->Dispose();
    EXPECT_EQ(ConfigJsonComponent::S, nullptr);
}

TEST(ConfigJsonComponentTest, LoadOneInThreadDecodesTableBytesIntoItsOwnMap) {
    ConfigJsonApp app({}, 10);
    ConfigJsonComponent* component = app.Add();
    TipTable tips;
    auto row = std::make_shared<TDTip>();
    row->Id = 9;
    row->Key = "hint";
    row->Value = "look up";
    tips.list.push_back(row);
    // This path takes Protobuf bytes, not JSON. StageTable has an entry without bytes, which must
    // throw below instead of storing an empty table.
    ConfigBytesMap bytes{{"TipTable", Utility::Protobuf::ToBytes(tips)}, {"StageTable", std::nullopt}};
    const Vantrel::Type& tipType = AssemblySystem::S().GetType("TipTable");
    ConfigJsonSystem::LoadOneInThread(*component, tipType, bytes);
    ASSERT_EQ(component->AllConfig.size(), 1u);
    const auto stored = std::dynamic_pointer_cast<TipTable>(component->AllConfig.begin()->second);
    ASSERT_NE(stored, nullptr);
    // The row sets only Id, Key and Value, and is found with zeros for the other two arguments.
    EXPECT_EQ(stored->GetTipValueByKey(0, 0, "hint"), "look up");
    EXPECT_THROW(
        ConfigJsonSystem::LoadOneInThread(*component, AssemblySystem::S().GetType("StageTable"), bytes),
        ConfigDataError);
}

} // namespace
