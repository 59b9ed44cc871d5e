// Every object a player must tap, drag or give an item to in the demo's scenes lies where it can be seen: off
// the overlay's top bar (counter, history, settings) and bottom bar (items to find, inventory), and within
// the canvas at some pan the scene's picture allows, at every zoom. Every item-use widget lies clear of the
// overlay's buttons and bars.
#include "stage/flow/DemoContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The reference canvas and the overlay's bars, canvas units.
constexpr float kCanvasW = 750.0f;
constexpr float kCanvasH = 1334.0f;
constexpr float kTopBar = 140.0f;
constexpr float kBottomBar = 180.0f;
// The zooms a hidden-object scene allows.
constexpr float kZooms[] = {1.0f, 1.5f, 2.0f};
// The behaviours that make an object something the player acts on.
constexpr const char* kActedOn[] = {"ClickDataMap", "DragDataMap", "AcceptTriggeDataMap",
                                    "PasswordChildDataMap", "PackageDataMap"};

using DemoContent::StageFiles;

fs::path Content() {
    return DemoContent::Folder();
}

json ReadJson(const fs::path& file) {
    return json::parse(DemoContent::ReadText(file));
}

// Sprite sizes (width, height) by atlas and name, as the art requests ask for them.
using Sizes = std::map<std::pair<std::string, std::string>, std::pair<float, float>>;

const Sizes& RequestedSizes() {
    static const Sizes sizes = [] {
        Sizes out;
        for (const auto& file : fs::directory_iterator(Content() / "art" / "requests")) {
            const json request = ReadJson(file.path());
            for (const auto& s : request["sprites"])
                out.emplace(std::make_pair(s["atlas"].get<std::string>(), s["name"].get<std::string>()),
                            std::make_pair(s["width"].get<float>(), s["height"].get<float>()));
        }
        return out;
    }();
    return sizes;
}

const json* Member(const json& scene, const char* map, const std::string& id) {
    const auto m = scene.find(map);
    if (m == scene.end() || !m->is_object()) return nullptr;
    const auto it = m->find(id);
    return it == m->end() ? nullptr : &*it;
}

// The entry of the lowest state in a container's state map.
const json* FirstState(const json* container, const char* states) {
    if (!container || !container->contains(states) || (*container)[states].empty()) return nullptr;
    const json& all = (*container)[states];
    auto best = all.begin();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (std::stoi(it.key()) < std::stoi(best.key())) best = it;
    return &*best;
}

struct Placed {
    float x = 0, y = 0, scale = 1;
};

Placed PlaceOf(const json& scene, int id) {
    std::vector<int> chain;
    for (int at = id; at != -1;) {
        chain.push_back(at);
        const json* base = Member(scene, "BaseDataMap", std::to_string(at));
        at = base ? (*base)["parentObjectID"].get<int>() : -1;
    }
    Placed out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const json* pos = FirstState(Member(scene, "PosDataMap", std::to_string(*it)), "AllPosDataMap");
        if (!pos) continue;
        out.x += (*pos)["Position"]["X"].get<float>() * out.scale;
        out.y += (*pos)["Position"]["Y"].get<float>() * out.scale;
        out.scale *= (*pos)["Scale"]["X"].get<float>();
    }
    return out;
}

// The largest of the object's pictures over its states, canvas units before scaling.
std::pair<float, float> SizeOf(const json& scene, const std::string& atlas, const std::string& id,
                               const Sizes& sizes) {
    std::vector<std::string> names;
    if (const json* images = Member(scene, "ImageDataMap", id))
        for (const auto& state : (*images)["AllImageDataMap"])
            names.push_back(state["ImageName"].get<std::string>());
    if (const json* wheel = Member(scene, "PasswordChildDataMap", id))
        names.push_back((*wheel)["FirstIamge"]);
    std::pair<float, float> out{0, 0};
    for (const std::string& name : names)
        if (const auto it = sizes.find({atlas, name}); it != sizes.end())
            out = {std::max(out.first, it->second.first), std::max(out.second, it->second.second)};
    return out;
}

// One line per object acted on that no pan at some zoom brings clear of the bars and into the canvas. The pan
// layer is the scene's first top-level object; a picture larger than the canvas is panned and zoomed.
std::vector<std::string> HiddenObjects(const json& scene, const Sizes& sizes) {
    const std::string atlas = "StageAtlas" + std::to_string(scene["Chapter"].get<int>()) + "_" +
                              std::to_string(scene["StageID"].get<int>());
    std::string layer;
    int first = 1 << 30;
    for (const auto& [id, base] : scene["BaseDataMap"].items())
        if (base["parentObjectID"] == -1 && base["SiblingIndex"].get<int>() < first) {
            first = base["SiblingIndex"];
            layer = id;
        }
    const auto [pictureW, pictureH] = SizeOf(scene, atlas, layer, sizes);
    const float borderX = std::max(0.0f, (pictureW - kCanvasW) * 0.5f);
    const float borderY = std::max(0.0f, (pictureH - kCanvasH) * 0.5f);
    const bool pans = borderX > 0 || borderY > 0;

    std::vector<std::string> out;
    for (const char* map : kActedOn) {
        if (!scene.contains(map) || !scene[map].is_object()) continue;
        for (const auto& [id, unused] : scene[map].items()) {
            const auto [w, h] = SizeOf(scene, atlas, id, sizes);
            const Placed at = PlaceOf(scene, std::stoi(id));
            for (const float zoom : kZooms) {
                if (zoom != 1.0f && !pans) continue;
                // Zoomed, the layer grows about its centre and its pan grows with it.
                const float rangeX = zoom * borderX + (zoom - 1.0f) * kCanvasW * 0.5f;
                const float rangeY = zoom * borderY + (zoom - 1.0f) * kCanvasH * 0.5f;
                const float s = at.scale * zoom;
                const float left = at.x * zoom - w * s * 0.5f, right = at.x * zoom + w * s * 0.5f;
                const float bottom = at.y * zoom - h * s * 0.5f, top = at.y * zoom + h * s * 0.5f;
                std::string where;
                if (top - rangeY > kCanvasH * 0.5f - kTopBar)
                    where = "under the top bar";
                else if (bottom + rangeY < -kCanvasH * 0.5f + kBottomBar)
                    where = "under the bottom bar";
                else if (left + rangeX < -kCanvasW * 0.5f || right - rangeX > kCanvasW * 0.5f)
                    where = "outside the canvas";
                if (where.empty()) continue;
                out.push_back("object " + id + " (" + map + ") lies " + where + " at zoom " +
                              std::to_string(zoom));
                break;
            }
        }
    }
    return out;
}

// A rectangle by its centre and half sizes, canvas units about the canvas centre.
struct Box {
    float x, y, halfW, halfH;
    bool Overlaps(const Box& o) const {
        return std::abs(x - o.x) < halfW + o.halfW && std::abs(y - o.y) < halfH + o.halfH;
    }
};

// The item-use widget: its rings (220 square) and the arrows either side of them (to 160 off centre).
constexpr float kWidgetHalfW = 160.0f;
constexpr float kWidgetHalfH = 110.0f;

// The overlay's buttons beside the scene, by name, as the layouts place them.
std::vector<std::pair<std::string, Box>> OverlayButtons() {
    std::vector<std::pair<std::string, Box>> out;
    const std::pair<const char*, const char*> buttons[] = {
        {"GamingFrontPanel", "ClueBtn"}, {"GamingFrontPanel", "PackageBtn"}, {"GamingPanel", "SkipSceneBtn"}};
    for (const auto& [layout, name] : buttons) {
        const json panel = ReadJson(Content() / "layouts" / (std::string(layout) + ".prefab"));
        for (const auto& child : panel["children"]) {
            if (child["name"] != name) continue;
            const auto& rect = child["rect"];
            out.push_back(
                {name,
                 {rect["anchoredPosition"][0].get<float>(), rect["anchoredPosition"][1].get<float>(),
                  rect["sizeDelta"][0].get<float>() * 0.5f, rect["sizeDelta"][1].get<float>() * 0.5f}});
        }
    }
    return out;
}

// One line per item-use widget that, with the scene at rest, meets an overlay button or bar or leaves the
// canvas.
std::vector<std::string> CoveredWidgets(const json& scene,
                                        const std::vector<std::pair<std::string, Box>>& buttons) {
    std::vector<std::string> out;
    if (!scene.contains("PackageDataMap") || !scene["PackageDataMap"].is_object()) return out;
    for (const auto& [id, container] : scene["PackageDataMap"].items()) {
        const Placed at = PlaceOf(scene, std::stoi(id));
        for (const auto& [state, entry] : container["AllPackageDataMap"].items()) {
            const Box widget{at.x + entry["Position"]["X"].get<float>() * at.scale,
                             at.y + entry["Position"]["Y"].get<float>() * at.scale, kWidgetHalfW * at.scale,
                             kWidgetHalfH * at.scale};
            const std::string which = "the widget of object " + id + " in state " + state;
            for (const auto& [name, button] : buttons)
                if (widget.Overlaps(button)) out.push_back(which + " meets " + name);
            if (widget.y + widget.halfH > kCanvasH * 0.5f - kTopBar)
                out.push_back(which + " meets the top bar");
            if (widget.y - widget.halfH < -kCanvasH * 0.5f + kBottomBar)
                out.push_back(which + " meets the bottom bar");
            if (std::abs(widget.x) + widget.halfW > kCanvasW * 0.5f)
                out.push_back(which + " leaves the canvas");
        }
    }
    return out;
}

json FixtureObject(int id, int parent, float x, float y, const std::string& image) {
    return {{"base", {{"ID", id}, {"SiblingIndex", id}, {"MaxStateIndex", 0}, {"parentObjectID", parent}}},
            {"pos",
             {{"AllPosDataMap",
               {{"0",
                 {{"Position", {{"X", x}, {"Y", y}, {"Z", 0}}},
                  {"Scale", {{"X", 1}, {"Y", 1}, {"Z", 1}}},
                  {"StateIndex", 0}}}}}}},
            {"image", {{"AllImageDataMap", {{"0", {{"ImageName", image}, {"StateIndex", 0}}}}}}}};
}

// A scene of a picture ("Bg") and one tappable object ("Box") at (x, y) on it.
json FixtureScene(float x, float y) {
    json scene = {{"Chapter", 9}, {"StageID", 9}};
    const std::pair<int, json> objects[] = {{0, FixtureObject(0, -1, 0, 0, "Bg")},
                                            {1, FixtureObject(1, 0, x, y, "Box")}};
    for (const auto& [id, o] : objects) {
        scene["BaseDataMap"][std::to_string(id)] = o["base"];
        scene["PosDataMap"][std::to_string(id)] = o["pos"];
        scene["ImageDataMap"][std::to_string(id)] = o["image"];
    }
    scene["ClickDataMap"]["1"] = json::object();
    return scene;
}

struct ReachCase {
    const char* name;
    float pictureW, pictureH, x, y;
    bool hidden;
};

class SceneReachRule : public ::testing::TestWithParam<ReachCase> {};

TEST_P(SceneReachRule, FindsWhatNoPanBringsIntoView) {
    const ReachCase& c = GetParam();
    const Sizes sizes = {{{"StageAtlas9_9", "Bg"}, {c.pictureW, c.pictureH}},
                         {{"StageAtlas9_9", "Box"}, {100, 100}}};
    EXPECT_EQ(!HiddenObjects(FixtureScene(c.x, c.y), sizes).empty(), c.hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneReachRule,
    ::testing::Values(ReachCase{"Centre", 750, 1334, 0, 0, false},
                      ReachCase{"UnderTopBar", 750, 1334, 0, 560, true},
                      ReachCase{"UnderBottomBar", 750, 1334, 0, -540, true},
                      ReachCase{"OffTheRightEdge", 750, 1334, 340, 0, true},
                      ReachCase{"OffTheEdgeOfAWidePictureReachedByPanning", 1100, 1334, 500, 0, false},
                      ReachCase{"BeyondEvenTheWidePicturesPan", 1100, 1334, 700, 0, true},
                      ReachCase{"UnderTheTopBarOfATallPictureReachedByPanning", 750, 1600, 0, 600, false}),
    [](const auto& info) { return std::string(info.param.name); });

class DemoSceneReach : public ::testing::TestWithParam<std::string> {};

TEST_P(DemoSceneReach, EveryObjectActedOnCanBeSeen) {
    const json scene = ReadJson(Content() / "stages" / (GetParam() + ".json"));
    for (const std::string& line : HiddenObjects(scene, RequestedSizes()))
        ADD_FAILURE() << GetParam() << ": " << line;
    for (const std::string& line : CoveredWidgets(scene, OverlayButtons()))
        ADD_FAILURE() << GetParam() << ": " << line;
}

TEST(SceneReachRule, AnItemUseWidgetMeetingAButtonOrABarIsFound) {
    const std::vector<std::pair<std::string, Box>> buttons = {{"Button", {300, 420, 55, 55}}};
    struct Case {
        float x, y;
        bool covered;
    } const cases[] = {{0, 0, false},  {210, 340, true}, {70, 340, false},
                       {0, 500, true}, {0, -440, true},  {250, 0, true}};
    for (const Case& c : cases) {
        json scene = FixtureScene(0, 0);
        scene["PackageDataMap"]["1"]["AllPackageDataMap"]["0"]["Position"] = {
            {"X", c.x}, {"Y", c.y}, {"Z", 0}};
        EXPECT_EQ(!CoveredWidgets(scene, buttons).empty(), c.covered) << c.x << ", " << c.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DemoSceneReach, ::testing::ValuesIn(StageFiles()),
                         [](const auto& info) { return info.param; });

} // namespace
