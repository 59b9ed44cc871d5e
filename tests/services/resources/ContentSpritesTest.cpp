// Every sprite the authored content names (stage scene files, panel layouts) is in the atlases of the
// built package, so renaming or dropping a drawn sprite fails here rather than in play.
#include "engine/assets/AssetFinder.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/resources/ResLoader.h"
#include "services/resources/ResTestApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Need {
    std::string atlas; // empty: a sprite asset of its own, or "Atlas/Sprite"
    std::string sprite;
    // Orders by atlas, then by sprite, which lets sets and maps fold repeated needs into one
    // entry.
    bool operator<(const Need& o) const { return std::tie(atlas, sprite) < std::tie(o.atlas, o.sprite); }
    // Needed by the matcher that compares the collected needs with the expected list.
    bool operator==(const Need& o) const { return atlas == o.atlas && sprite == o.sprite; }
};

void PrintTo(const Need& need, std::ostream* os) {
    *os << need.atlas << "/" << need.sprite;
}

// The stage a scene file belongs to, from its name "StageData{chapter}_{stage}_{scene}.json".
struct SceneFile {
    std::string chapter, stage, scene;
};

// Accepts ASCII digits and refuses empty text, so a name such as StageData_1_Hall, with no
// chapter, is turned down.
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// For "StageData1_4_Garden" the text after the prefix is "1_4_Garden", with underscores at 1 and
// 3, giving chapter 1, stage 4 and scene Garden. Splitting stops at the second underscore, so a
// scene name may contain more of them.
std::optional<SceneFile> ParseSceneFileName(std::string_view stem) {
    constexpr std::string_view prefix = "StageData";
    if (!stem.starts_with(prefix)) return std::nullopt;
    stem.remove_prefix(prefix.size());
    const auto first = stem.find('_');
    // When there is no first underscore, npos is passed on. Searching from first + 1 would wrap
    // round to 0 and start again at the beginning.
    const auto second = first == std::string_view::npos ? first : stem.find('_', first + 1);
    // Also refuses a name that ends at the second underscore, as its scene would be empty.
    if (second == std::string_view::npos || second + 1 >= stem.size()) return std::nullopt;
    const auto chapter = stem.substr(0, first), stage = stem.substr(first + 1, second - first - 1);
    if (!AllDigits(chapter) || !AllDigits(stage)) return std::nullopt;
    return SceneFile{std::string(chapter), std::string(stage), std::string(stem.substr(second + 1))};
}

// "prefix_n" split at its last underscore; nullopt when n is not a number.
std::optional<std::pair<std::string, int>> WheelImage(const std::string& name) {
    const auto cut = name.rfind('_');
    // The difference counts the underscore and the digits, so at most five digits pass and the
    // number stays within 99999. That bound is what keeps std::stoi below from throwing on
    // overflow. For "Wheel_12" the cut is 5 and the size 8, a difference of 3.
    if (cut == std::string::npos || !AllDigits(std::string_view(name).substr(cut + 1)) ||
        name.size() - cut > 6)
        return std::nullopt;
    return std::make_pair(name.substr(0, cut), std::stoi(name.substr(cut + 1)));
}

// A wheel's cycle: "prefix_first" .. "prefix_last"; empty when the two names do not form one.
std::vector<std::string> WheelCycle(const std::string& first, const std::string& last) {
    const auto a = WheelImage(first), b = WheelImage(last);
    // Both ends must share a prefix: Wheel_1 and Dial_3 form no cycle.
    if (!a || !b || a->first != b->first) return {};
    std::vector<std::string> names;
    // Wheel_1 to Wheel_3 gives three names. A last number below the first gives none, and the cap
    // of 100 keeps a mistyped number from producing a huge list.
    for (int n = a->second; n <= b->second && names.size() < 100; ++n)
        names.push_back(a->first + "_" + std::to_string(n));
    return names;
}

// Walks the scene JSON to any depth and adds each sprite it names to `out`. `top` is true for the
// root object alone; there AnswerList, PackageList and Scene have meanings that they lack further
// down, so each recursive call passes false.
void CollectStage(const json& node, bool top, const SceneFile& file, std::set<Need>& out) {
    // The atlas follows from the file name, not from anything inside the JSON: chapter 1 and stage
    // 2 give StageAtlas1_2.
    const std::string stageAtlas = "StageAtlas" + file.chapter + "_" + file.stage;
    if (node.is_array()) {
        for (const auto& item : node)
            CollectStage(item, false, file, out);
        return;
    }
    if (!node.is_object()) return;
    // The root's own Scene wins over the one in the file name. The result is used for the root's
    // AnswerList and nowhere else.
    const std::string scene = top && node.contains("Scene") && node["Scene"].is_string()
                                  ? node["Scene"].get<std::string>()
                                  : file.scene;
    // Reads a field that holds either one name or a list of names. Empty strings and values of
    // other types are dropped, so an image state with no picture adds no need.
    auto strings = [](const json& value) {
        std::vector<std::string> list;
        if (value.is_string() && !value.get<std::string>().empty()) list.push_back(value.get<std::string>());
        if (value.is_array())
            for (const auto& item : value)
                if (item.is_string() && !item.get<std::string>().empty())
                    list.push_back(item.get<std::string>());
        return list;
    };
    for (const auto& [key, value] : node.items()) {
        // Keys are compared exactly as the scene data spells them. A key spelled otherwise falls
        // to the last branch, where a plain string adds nothing.
        if (key == "ImageName" || key == "FirstIamge" || key == "LastIamge") {
            for (const auto& name : strings(value))
                out.insert({stageAtlas, name});
        } else if (key == "AnswerList") {
            // At the root the names are items to find, so Candle in the scene Hall becomes
            // Answer_Hall_Candle. Inside a lock the list already holds wheel image names, which
            // are used unchanged.
            for (const auto& name : strings(value))
                out.insert({stageAtlas, top ? "Answer_" + scene + "_" + name : name});
        } else if (key == "packageItemName") {
            // This field carries the full sprite name, such as 1_2_Key, whereas PackageList below
            // holds the short name and needs the chapter and stage put in front.
            for (const auto& name : strings(value))
                out.insert({"PackageAtlas", name});
        } else if (key == "PackageList" && top) {
            for (const auto& name : strings(value))
                out.insert({"PackageAtlas", file.chapter + "_" + file.stage + "_" + name});
        } else {
            // Keys without a rule, such as the maps keyed by object number, are searched for more
            // fields below them.
            CollectStage(value, false, file, out);
        }
    }
    // Runs after the loop because it needs both ends at once. The loop has already added the two
    // ends, and the set absorbs them when the cycle repeats them. The contains checks must come
    // first, since reading a missing key of a const object is undefined.
    if (node.contains("FirstIamge") && node.contains("LastIamge") && node["FirstIamge"].is_string() &&
        node["LastIamge"].is_string())
        for (const auto& name : WheelCycle(node["FirstIamge"], node["LastIamge"]))
            out.insert({stageAtlas, name});
}

// Finds each non-empty "sprite" string at any depth of a layout, whatever the object around it is.
void CollectLayout(const json& node, std::set<Need>& out) {
    if (node.is_array())
        for (const auto& item : node)
            CollectLayout(item, out);
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
        if (key == "sprite" && value.is_string() && !value.get<std::string>().empty()) {
            const std::string name = value;
            // Cuts at the last slash, so "UI/Common/Ok" means sprite Ok of atlas UI/Common. A name
            // without a slash is kept with an empty atlas.
            const auto slash = name.rfind('/');
            out.insert(slash == std::string::npos ? Need{"", name}
                                                  : Need{name.substr(0, slash), name.substr(slash + 1)});
        } else {
            CollectLayout(value, out);
        }
    }
}

std::optional<json> ReadJson(const fs::path& path) {
    std::ifstream in(path);
    // With exceptions switched off, a syntax error yields a discarded value. A file that cannot be
    // opened reads as empty input and ends the same way, as nullopt.
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

fs::path Content() {
    return fs::path(QUORVANE_SOURCE_DIR) / "content";
}

std::vector<fs::path> FilesUnder(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes which file is reported for a sprite that
    // several files name.
    std::sort(files.begin(), files.end());
    return files;
}

// --- what the collectors find in a scene file -----------------------------------------------------

struct CollectCase {
    const char* what;
    const char* scene;
    std::vector<Need> expected;
};

class StageSpriteNames : public testing::TestWithParam<CollectCase> {};

TEST_P(StageSpriteNames, AreFoundWhereTheGameLooksThemUp) {
    const auto& c = GetParam();
    std::set<Need> found;
    // The made-up file name supplies the 1_2 in the expected names; its scene, Enter, applies when
    // the JSON has no Scene of its own.
    CollectStage(json::parse(c.scene), true, SceneFile{"1", "2", "Enter"}, found);
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(c.expected)) << c.what;
}

// Wheel_2 is expected in the wheel case though the JSON names just Wheel_1 and Wheel_3. The empty
// ImageName in the first case must add nothing, and the lock case shows a nested AnswerList
// staying without the Answer_ prefix.
INSTANTIATE_TEST_SUITE_P(
    Fields, StageSpriteNames,
    testing::Values(
        CollectCase{"image entries by state",
                    R"({"ImageDataMap": {"3": {"AllImageDataMap": {"0": {"ImageName": "Clock"},
                                                                       "1": {"ImageName": ""}}}}})",
                    {{"StageAtlas1_2", "Clock"}}},
        CollectCase{
            "a wheel names every image of its cycle",
            R"({"PasswordChildDataMap": {"4": {"FirstIamge": "Wheel_1", "LastIamge": "Wheel_3"}}})",
            {{"StageAtlas1_2", "Wheel_1"}, {"StageAtlas1_2", "Wheel_2"}, {"StageAtlas1_2", "Wheel_3"}}},
        CollectCase{"a lock's answer images are wheel images",
                    R"({"PasswordParentDataMap": {"5": {"ChildList": [4], "AnswerList": ["Wheel_2"]}}})",
                    {{"StageAtlas1_2", "Wheel_2"}}},
        CollectCase{"items to find have an answer picture of the scene",
                    R"({"Scene": "Hall", "AnswerList": ["Candle"]})",
                    {{"StageAtlas1_2", "Answer_Hall_Candle"}}},
        CollectCase{"inventory items are package sprites of the stage",
                    R"({"PackageList": ["Key"]})",
                    {{"PackageAtlas", "1_2_Key"}}},
        CollectCase{
            "an item offered to an object is a package sprite",
            R"({"PackageDataMap": {"7": {"AllPackageDataMap": {"0": {"packageItemName": "1_2_Key"}}}}})",
            {{"PackageAtlas", "1_2_Key"}}}));

// A plain test may reuse the suite name, because the parameterised ones are registered under the
// prefix "Fields/".
TEST(StageSpriteNames, SceneFileNamesGiveTheStage) {
    const auto file = ParseSceneFileName("StageData1_4_Garden");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->chapter, "1");
    EXPECT_EQ(file->stage, "4");
    EXPECT_EQ(file->scene, "Garden");
    EXPECT_FALSE(ParseSceneFileName("Stage1_4_Garden"));
}

// --- the built package holds them ---------------------------------------------------------------

class ContentSprites : public testing::Test {
protected:
    void SetUp() override {
        const fs::path package = fs::path(QUORVANE_BINARY_DIR) / "package";
        ASSERT_TRUE(fs::exists(package / "Quorvane.pkg")) << "build the content target first";
        app = std::make_unique<ResTest::ResTestApp>(package);
        app->Start();
        loader = Vantrel::ResLoader::Allocate();
    }
    void TearDown() override {
        // TearDown also runs after SetUp has stopped at its assertion, when no loader has been
        // allocated yet.
        if (loader) loader->Recycle2Cache();
    }

    // The names of `needs` the package cannot show, as "Atlas/Sprite (file)": looked up in the bundles, then
    // in the built-in resources folder.
    std::vector<std::string> Missing(const std::map<Need, std::string>& needs) {
        std::vector<std::string> missing;
        for (const auto& [need, where] : needs) {
            bool found = false;
            if (need.atlas.empty()) {
                // The load comes first and its result is ignored; whether FindSprite can then see
                // the sprite decides the outcome.
                loader->LoadSync(need.sprite);
                found = Engine::FindSprite(need.sprite) != nullptr;
            } else if (const Engine::AssetPtr asset = loader->LoadSync(need.atlas)) {
                // An asset of this name that is not an atlas counts as missing too, since the cast
                // gives null.
                const auto atlas = asset->As<Engine::SpriteAtlas>();
                found = atlas && atlas->GetSprite(need.sprite);
            } else {
                // Atlases of the built-in resources folder load without a bundle.
                found = Engine::FindSprite(need.atlas + "/" + need.sprite) != nullptr;
            }
            // A sprite of its own is listed with nothing before the slash, as "/Name (file)".
            if (!found) missing.push_back(need.atlas + "/" + need.sprite + " (" + where + ")");
        }
        return missing;
    }

    std::unique_ptr<ResTest::ResTestApp> app;
    // Declared after `app`, so it is destroyed before it. One loader serves the whole test and
    // holds what it loaded until TearDown.
    std::shared_ptr<Vantrel::ResLoader> loader;
};

TEST_F(ContentSprites, EverySpriteAStageSceneFileNamesIsPacked) {
    // Maps each need to the first file that names it, for the failure text; emplace leaves an
    // existing entry alone.
    std::map<Need, std::string> needs;
    for (const auto& path : FilesUnder(Content() / "stages", ".json")) {
        const auto file = ParseSceneFileName(path.stem().string());
        // Files not named like a stage scene are passed over, as no atlas can be derived from
        // their names.
        if (!file) continue;
        const auto doc = ReadJson(path);
        ASSERT_TRUE(doc) << path << " is not JSON";
        std::set<Need> found;
        CollectStage(*doc, true, *file, found);
        for (const auto& need : found)
            needs.emplace(need, path.filename().string());
    }
    // All missing sprites are gathered before the check, so one run lists them together.
    EXPECT_THAT(Missing(needs), testing::IsEmpty());
}

TEST_F(ContentSprites, EverySpriteALayoutNamesIsPacked) {
    std::map<Need, std::string> needs;
    // Layouts end in .prefab but hold JSON, so the same reader serves them.
    for (const auto& path : FilesUnder(Content() / "layouts", ".prefab")) {
        const auto doc = ReadJson(path);
        ASSERT_TRUE(doc) << path << " is not JSON";
        std::set<Need> found;
        CollectLayout(*doc, found);
        for (const auto& need : found)
            needs.emplace(need, path.filename().string());
    }
    EXPECT_THAT(Missing(needs), testing::IsEmpty());
}

TEST_F(ContentSprites, TheRewardIconsAndTheSharedPortraitAtlasArePacked) {
    std::map<Need, std::string> needs;
    // These sprites are listed by hand, so the text "reward kinds" takes the place of a file name
    // in the failure text.
    for (const char* kind : {"HP", "Glass", "Star", "Coin"})
        needs.emplace(Need{"RewardAtlas", kind}, "reward kinds");
    EXPECT_THAT(Missing(needs), testing::IsEmpty());
    // For this atlas the check stops at its presence and type; none of its sprites is looked up.
    const Engine::AssetPtr roles = loader->LoadSync("RoleCommonAtlas");
    ASSERT_NE(roles, nullptr);
    EXPECT_NE(roles->As<Engine::SpriteAtlas>(), nullptr);
}

} // namespace
