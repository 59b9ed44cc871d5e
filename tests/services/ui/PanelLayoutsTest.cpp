// The content's panel layouts: every node a panel component names exists, and the loading and title
// screens draw what a player should see.
#include "UITestApp.h"

#include "engine/GameObject.h"
#include "engine/assets/PrefabAssets.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Renderer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace Vantrel;
namespace fs = std::filesystem;

namespace {

// A file that can't be opened gives an empty text, which the JSON parser then rejects, so a wrong
// path still fails the test.
std::string ReadLayout(const std::string& relative) {
    std::ifstream in(fs::path(QUORVANE_SOURCE_DIR) / "content" / "layouts" / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Walks one path segment per call, relative to `node`: "LanguagePanel/Box/CloseBtn" finds the
// child LanguagePanel, then looks for "Box/CloseBtn" below it. An empty path is the node itself.
// The first child with a matching name is followed, and a failure below it doesn't lead to a later
// child of the same name. The result points into the parsed layout, so it is valid while that
// lives.
const nlohmann::json* FindNode(const nlohmann::json& node, std::string_view path) {
    if (path.empty()) return &node;
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    if (node.contains("children"))
        for (const nlohmann::json& child : node["children"])
            if (child.value("name", "") == head)
                return slash == std::string_view::npos ? &child : FindNode(child, path.substr(slash + 1));
    return nullptr;
}

bool HasComponent(const nlohmann::json& node, std::string_view type) {
    if (node.contains("components"))
        for (const nlohmann::json& component : node["components"])
            if (component.value("type", "") == type) return true;
    return false;
}

// Component fields that hold a value rather than the path of a node.
bool IsValueField(std::string_view field) {
    // A field missing from this list has its texts checked as node paths, so a new component field
    // that holds plain text must be added here.
    return field == "type" || field == "text" || field == "color" || field == "sprite" || field == "font" ||
           field == "effect" || field == "skeleton" || field == "key";
}

// Every text (or list of texts) a component of `node` or below holds names a node below the layout's root.
void ExpectReferencesResolve(const nlohmann::json& root, const nlohmann::json& node) {
    // Recurses through the children but looks up each path from `root`, since components on deep
    // nodes also name nodes by their path from the top.
    if (node.contains("components"))
        for (const nlohmann::json& component : node["components"])
            for (const auto& [field, value] : component.items()) {
                if (IsValueField(field)) continue;
                // One text and a list of texts are treated alike; numbers, flags and objects add
                // nothing, so they need no entry in IsValueField.
                std::vector<std::string> paths;
                if (value.is_string()) paths.push_back(value.get<std::string>());
                if (value.is_array())
                    for (const nlohmann::json& entry : value)
                        if (entry.is_string()) paths.push_back(entry.get<std::string>());
                for (const std::string& path : paths)
                    EXPECT_NE(FindNode(root, path), nullptr)
                        << node.value("name", "") << "." << field << " names the missing node " << path;
            }
    if (node.contains("children"))
        for (const nlohmann::json& child : node["children"])
            ExpectReferencesResolve(root, child);
}

// `file` is relative to content/layouts, and `panel` is the component type the layout's top node
// must carry.
struct LayoutCase {
    const char* file;
    const char* panel;
    // Nodes the panel's code needs, with a component each must carry.
    std::vector<std::pair<const char*, const char*>> needs;
};

class PanelLayout : public ::testing::TestWithParam<LayoutCase> {};

// Checks the nodes listed for the panel first, then each path the layout's components mention. The
// first part catches a node that code looks up but no component names.
TEST_P(PanelLayout, NamesOnlyNodesItHas) {
    const LayoutCase& c = GetParam();
    const nlohmann::json layout = nlohmann::json::parse(ReadLayout(c.file));
    ASSERT_TRUE(HasComponent(layout, c.panel)) << c.file;
    for (const auto& [path, component] : c.needs) {
        // Asserted before use because HasComponent takes a reference and can't be given a null
        // pointer.
        const nlohmann::json* node = FindNode(layout, path);
        ASSERT_NE(node, nullptr) << path;
        EXPECT_TRUE(HasComponent(*node, component)) << path << " has no " << component;
    }
    ExpectReferencesResolve(layout, layout);
}

const LayoutCase kLayouts[] = {
    {"Resources/UI/Panels/FloatMessagePanel.prefab", "FloatMessagePanel", {{"MsgText", "Text"}}},
    {"Resources/UI/Panels/MaskPanel.prefab", "MaskPanel", {{"", "Image"}}},
    {"Resources/UI/UIRoot.prefab", "UIRoot", {{"UICamera", "Camera"}, {"Canvas", "Canvas"}}},
    {"LoadingPanel.prefab", "LoadingPanel", {{"", "Image"}, {"LoadingText", "Text"}}},
    {"StandbyPanel.prefab",
     "StandbyPanel",
     {{"StartBtn", "Button"},
      {"LanguageBtn", "Button"},
      {"LanguagePanel", "LanguagePanel"},
      {"LanguagePanel/Box/CloseBtn", "Button"},
      {"LanguagePanel/Box/Left18Btn", "Button"},
      {"LanguagePanel/Box/Right18Btn", "Button"}}},
};

// The file's stem names the test, "Resources/UI/UIRoot.prefab" giving UIRoot, so two layouts in
// the list can't share a stem.
INSTANTIATE_TEST_SUITE_P(Content, PanelLayout, ::testing::ValuesIn(kLayouts), [](const auto& info) {
    std::string name = fs::path(info.param.file).stem().string();
    return name;
});

// Alpha is left out of the comparison. The tolerance of 0.03 is between 7 and 8 steps of a 0 to
// 255 channel and absorbs rounding to whole colour values.
bool Near(const Engine::Color& a, const Engine::Color& b) {
    constexpr float kTolerance = 0.03f;
    return std::fabs(a.r - b.r) <= kTolerance && std::fabs(a.g - b.g) <= kTolerance &&
           std::fabs(a.b - b.b) <= kTolerance;
}

// Turns canvas units, with the origin in the middle and y upwards, into pixels counted from the
// top left of a 750 by 1334 frame. The point (-360, -640) becomes column 15, row 1307.
Engine::Color At(const Engine::FramePixels& frame, float x, float y) {
    return frame.At(static_cast<int>(std::floor(375.0f + x)), static_cast<int>(std::floor(667.0f - y)));
}

// Whether any pixel of the canvas rectangle has the colour.
bool Shows(const Engine::FramePixels& frame, Engine::Rect area, const Engine::Color& color) {
    // Tests every second unit in both directions, which is quicker but can miss a detail one pixel
    // wide; letters of a title are broad enough. The rectangle's x and y are its left and bottom
    // edges.
    for (float y = area.y; y < area.y + area.height; y += 2.0f)
        for (float x = area.x; x < area.x + area.width; x += 2.0f)
            if (Near(At(frame, x, y), color)) return true;
    return false;
}

// `pixels` pairs canvas points with the colour expected there; choose points well inside an area,
// as edges may be blended.
struct ScreenCase {
    const char* file;
    std::vector<std::pair<Engine::Vec2, Engine::Color>> pixels;
    // A rectangle where the title's letters must show, in their colour.
    Engine::Rect title;
};

constexpr Engine::Color kGold{0.96f, 0.86f, 0.55f, 1.0f};

class PanelScreen : public ::testing::TestWithParam<ScreenCase> {};

// Parses the layout from its content file, places it under the UI's normal root and runs one step
// before capturing, so the picture includes the new nodes.
TEST_P(PanelScreen, DrawsItsLayout) {
    const ScreenCase& c = GetParam();
    UITest::UITestApp ui;
    auto environment = std::make_shared<Engine::PrefabEnvironment>();
    // Parsing needs the registered component types; sharing those of the current assets lets the
    // layout use the same ones as the running app.
    environment->types = Engine::PrefabAssets::Current().sharedTypes();
    const auto layout = Engine::Prefab::Parse(ReadLayout(c.file), c.file, environment);
    ASSERT_TRUE(layout);
    ASSERT_NE(layout->Instantiate(ui.root().NormalRoot()), nullptr);
    ui.Step();
    const Engine::FramePixels frame = ui.app()->CaptureFrame();
    // Stops here on an empty capture, because the checks below read pixels at fixed positions.
    ASSERT_FALSE(frame.empty());
    for (const auto& [point, color] : c.pixels) {
        const Engine::Color seen = At(frame, point.x, point.y);
        EXPECT_TRUE(Near(seen, color))
            << "at (" << point.x << ", " << point.y << "): " << seen.r << " " << seen.g << " " << seen.b;
    }
    EXPECT_TRUE(Shows(frame, c.title, kGold));
}

// The loading screen's second and third points lie at the same height, 400 units apart, and must
// differ: gold on the left, grey-blue on the right. Colours given with three numbers leave alpha
// at its default, which Near doesn't compare.
const ScreenCase kScreens[] = {
    {"LoadingPanel.prefab",
     {{{-360.0f, -640.0f}, {0.06f, 0.07f, 0.13f}},
      {{-200.0f, -420.0f}, kGold},
      {{200.0f, -420.0f}, {0.2f, 0.22f, 0.3f}}},
     Engine::Rect{-340.0f, 150.0f, 680.0f, 100.0f}},
    {"StandbyPanel.prefab",
     {{{-160.0f, -400.0f}, kGold}, {{330.0f, -580.0f}, {0.2f, 0.24f, 0.4f}}},
     Engine::Rect{-340.0f, 300.0f, 680.0f, 110.0f}},
};

// These names may repeat those of the layout tests, since the fixture's name keeps the two sets
// apart.
INSTANTIATE_TEST_SUITE_P(Content, PanelScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return fs::path(info.param.file).stem().string(); });

} // namespace
