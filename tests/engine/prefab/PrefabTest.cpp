// Reading prefab layouts (and their faults), writing live trees back, and sprite atlases.
#include "engine/prefab/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// A game-side component with plain fields and a reference, recording what it saw when it woke.
class Probe : public Behaviour {
public:
    // The fields cover the kinds of binding the registry offers: plain values, a single reference,
    // lists of Ref and of raw pointers, and an asset. The values ending in AtAwake are copies
    // taken on waking, so a test can tell what was bound before Awake from what was bound after
    // it.
    int count = 0;
    std::string label;
    Ref<Text> text;
    std::vector<Ref<Transform>> tiles;
    std::vector<Image*> images;
    std::shared_ptr<TextAsset> notes;
    // Starts at -1 so that a component that never woke differs from one that woke with a count of
    // 0.
    int countAtAwake = -1;
    bool textAtAwake = false;
    size_t tilesAtAwake = 0;

protected:
    void Awake() override {
        countAtAwake = count;
        textAtAwake = static_cast<bool>(text);
        tilesAtAwake = tiles.size();
    }
};

class Prefabs : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto types = std::make_shared<PrefabTypeRegistry>(PrefabTypeRegistry::WithEngineTypes());
        // One description serves both directions: instantiating assigns through the references and
        // setters, and WritePrefab reads the same fields back. A field missing here would be
        // neither read nor written.
        types->Register<Probe>("Probe", [](Probe& p, PrefabFields& f) {
            f.Field("count", p.count);
            f.Field("label", p.label);
            // The getter and setter pair adapts a Ref member to the plain pointer that the
            // reference binding works with.
            f.Reference<Text>(
                "text", [&p] { return p.text.get(); }, [&p](Text* t) { p.text = t; });
            f.ReferenceList("tiles", p.tiles);
            f.ReferenceList("images", p.images);
            f.AssetProperty<TextAsset>(
                "notes", [&p] { return p.notes; },
                [&p](std::shared_ptr<TextAsset> a) { p.notes = std::move(a); });
        });
        // The fixture keeps the same registry that goes into the environment, so WritePrefab uses
        // the type names that Parse understands.
        registry = types;
        atlas = LoadAtlasFromMemory(
            UiTest::MakePng(64, 16, {Color::red(), Color::blue()}),
            R"({"name": "A", "sprites": [{"name": "left", "x": 0, "y": 0, "width": 32, "height": 16},
                                        {"name": "right", "x": 32, "y": 0, "width": 32, "height": 16}]})");
        environment = std::make_shared<PrefabEnvironment>();
        environment->types = types;
        environment->sprites = [this](std::string_view name) { return atlas->GetSprite(name); };
        // Gives three outcomes to test: a text asset holding "hi", an asset of another kind, and
        // null for an unknown name.
        environment->assets = [](std::string_view name) -> AssetPtr {
            if (name == "Notes")
                return std::make_shared<TextAsset>("Notes", std::vector<std::uint8_t>{'h', 'i'});
            if (name == "Picture") return std::make_shared<Holder<Texture>>("Picture", nullptr);
            return nullptr;
        };
    }

    // Gives null when the text is rejected as a whole. The local prefab handle is released on
    // return, and callers go on using the instance alone.
    GameObject* Build(const std::string& json) {
        PrefabPtr prefab = Prefab::Parse(json, "Test", environment);
        return prefab ? prefab->Instantiate(canvas->transform()) : nullptr;
    }

    std::shared_ptr<PrefabTypeRegistry> registry;
    SpriteAtlasPtr atlas;
    std::shared_ptr<PrefabEnvironment> environment;
    TestSupport::ConsoleCapture console;
};

// The root's Probe refers to a child that is listed after it, so the whole tree has to exist and
// the references be bound before any Awake runs.
TEST_F(Prefabs, FieldsAndReferencesAreInPlaceBeforeTheComponentsWake) {
    GameObject* root = Build(R"({"name": "Root", "rect": {"sizeDelta": [100, 100]},
        "components": [{"type": "Probe", "count": 7, "label": "hi", "text": "Caption"}],
        "children": [{"name": "Caption", "components": [{"type": "Text", "text": "x"}]},
                     {"name": "Hidden", "active": false}]})");
    ASSERT_NE(root, nullptr);
    Probe* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // Any other value would mean that Awake ran before the field was set, or did not run at all.
    EXPECT_EQ(probe->countAtAwake, 7);
    EXPECT_TRUE(probe->textAtAwake);
    EXPECT_EQ(probe->label, "hi");
    EXPECT_EQ(probe->text.get(), root->transform()->Find("Caption")->gameObject()->GetComponent<Text>());
    EXPECT_TRUE(root->activeInHierarchy());
    EXPECT_FALSE(root->transform()->Find("Hidden")->gameObject()->activeSelf());
    EXPECT_FALSE(console.Contains(ConsoleLevel::Warning, "Prefab"));
}

TEST_F(Prefabs, FaultsAreLoggedAndSkipped) {
    struct Case {
        const char* what;
        const char* json;
        const char* logged;
    };
    // Each message is a fragment to be found inside a warning. A child whose name is a list is
    // still created and is reported under "GameObject", the name it has instead.
    const Case cases[] = {
        {"unknown type", R"({"components": [{"type": "Nope"}, {"type": "Probe", "count": 3}]})",
         "Prefab Test: unknown component type \"Nope\" at \"\", skipped"},
        {"no type", R"({"components": [{"count": 3}, {"type": "Probe", "count": 3}]})", "has no type"},
        {"wrong form", R"({"components": [{"type": "Probe", "count": "three"}]})",
         "field \"count\" at \"\" has a value of the wrong form"},
        {"missing reference", R"({"components": [{"type": "Probe", "text": "Nowhere"}]})",
         "refers to \"Nowhere\", which is missing"},
        {"reference without the component",
         R"({"components": [{"type": "Probe", "text": "Child"}], "children": [{"name": "Child"}]})",
         "refers to \"Child\", which lacks the component"},
        {"missing sprite", R"({"components": [{"type": "Image", "sprite": "gone"}]})",
         "sprite \"gone\" at \"\" not found"},
        {"children not a list", R"({"children": {"name": "x"}})", "\"children\" at \"\" is not a list"},
        {"child name of the wrong form", R"({"children": [{"name": []}]})",
         "\"name\" at \"GameObject\" has a value of the wrong form"},
        {"bad vector", R"({"rect": {"sizeDelta": [1]}})",
         "\"sizeDelta\" at \"\" has a value of the wrong form"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a warning left by an earlier layout cannot satisfy this check.
        console.Clear();
        GameObject* root = Build(c.json);
        // A fault inside a layout costs the faulty part but still yields an object; just text that
        // is no JSON object gives null.
        ASSERT_NE(root, nullptr) << c.what;
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, c.logged)) << c.what;
        Destroy(root);
    }
    // The rest of a faulty layout is still built.
    GameObject* root = Build(R"({"components": [{"type": "Nope"}, {"type": "Probe", "count": 3}]})");
    // The unknown component comes first in the list, so this also shows that skipping it does not
    // end the reading of those after it.
    EXPECT_EQ(root->GetComponent<Probe>()->count, 3);
}

// Reference lists bind in the listed order before the components wake; entries that are missing or lack
// the component are logged and left out. Assets bind by name. Both write back as they were read.
TEST_F(Prefabs, ReferenceListsAndAssetsBindByPathAndName) {
    // "Gone" names nothing, "B/Inner" is a path through a child, and B exists but has no Image.
    // The tiles list can therefore take B while the images list cannot.
    const char* layout = R"({"name": "Root", "rect": {"sizeDelta": [100, 100]},
        "components": [{"type": "Probe", "tiles": ["B", "Gone", "A", "B/Inner"], "images": ["A", "B"],
                        "notes": "Notes"}],
        "children": [{"name": "A", "components": [{"type": "Image"}]},
                     {"name": "B", "children": [{"name": "Inner"}]}]})";
    GameObject* root = Build(layout);
    ASSERT_NE(root, nullptr);
    Probe* probe = root->GetComponent<Probe>();
    Transform* a = root->transform()->Find("A");
    Transform* b = root->transform()->Find("B");
    // Four entries are listed and one is missing. The rest close up without a gap, so "A" moves
    // from index 2 to index 1.
    ASSERT_EQ(probe->tiles.size(), 3u);
    EXPECT_EQ(probe->tiles[0].get(), b);
    EXPECT_EQ(probe->tiles[1].get(), a);
    EXPECT_EQ(probe->tiles[2].get(), b->Find("Inner"));
    // The list was already complete at Awake, so lists follow the same order of binding and waking
    // as single references.
    EXPECT_EQ(probe->tilesAtAwake, 3u);
    EXPECT_EQ(probe->images, std::vector<Image*>{a->gameObject()->GetComponent<Image>()});
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Warning, "field \"tiles\" at \"\" lists \"Gone\", which is missing"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning,
                                 "field \"images\" at \"\" lists \"B\", which lacks the component"));
    ASSERT_NE(probe->notes, nullptr);
    EXPECT_EQ(probe->notes->text(), "hi");

    const nlohmann::json written = nlohmann::json::parse(WritePrefab(*root, *registry));
    // The Probe is the root's one component, so it is the first entry written.
    const nlohmann::json& fields = written["components"][0];
    // The paths are worked out from the objects bound now, in list order, so the dropped "Gone"
    // does not come back.
    EXPECT_EQ(fields["tiles"], nlohmann::json::array({"B", "A", "B/Inner"}));
    EXPECT_EQ(fields["images"], nlohmann::json::array({"A"}));
    EXPECT_EQ(fields["notes"], "Notes");

    struct Case {
        const char* json;
        const char* logged;
    };
    // A list entry that is not a string is reported as a wrong form of the field, unlike a missing
    // name, which is reported for that entry. The last case finds an asset, but its kind does not
    // match the field.
    const Case faults[] = {
        {R"({"components": [{"type": "Probe", "tiles": "A"}]})",
         "field \"tiles\" at \"\" has a value of the wrong form"},
        {R"({"components": [{"type": "Probe", "tiles": ["A", 3]}]})",
         "field \"tiles\" at \"\" has a value of the wrong form"},
        {R"({"components": [{"type": "Probe", "notes": "Elsewhere"}]})",
         "asset \"Elsewhere\" at \"\" not found"},
        {R"({"components": [{"type": "Probe", "notes": "Picture"}]})",
         "field \"notes\" at \"\" names \"Picture\", an asset of another kind"},
    };
    for (const Case& c : faults) {
        console.Clear();
        GameObject* faulty = Build(c.json);
        ASSERT_NE(faulty, nullptr) << c.json;
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, c.logged)) << c.json;
        // None of these layouts has children, so tiles stays empty in every case, and notes stays
        // null because the name or the kind does not fit.
        EXPECT_TRUE(faulty->GetComponent<Probe>()->tiles.empty());
        EXPECT_EQ(faulty->GetComponent<Probe>()->notes, nullptr);
    }
}

// The array and the quoted string are valid JSON but not objects, and the others do not parse. All
// five give the same message, logged as an error where faults inside a layout are warnings.
TEST_F(Prefabs, TextThatIsNotALayoutGivesNoPrefab) {
    for (const char* bad : {"", "{", "[1, 2]", "\"text\"", "{\"name\": }"}) {
        console.Clear();
        EXPECT_EQ(Prefab::Parse(bad, "Broken", environment), nullptr) << bad;
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Prefab Broken: the layout is not a JSON object"))
            << bad;
    }
}

// Builds a tree with values and references of many kinds, writes it, reads it back and writes the
// copy again.
TEST_F(Prefabs, WrittenLayoutsReadBackToTheSameTree) {
    GameObject* panel = MakeRect("Panel", nullptr, {10, 20}, {300, 400});
    panel->AddComponent<VerticalLayoutGroup>()->SetSpacing(6);
    Image* icon = MakeImage("Icon", panel->transform(), {0, 0}, {32, 16}, Color(1, 0.5f, 0.25f, 1));
    icon->SetSprite(atlas->GetSprite("right"));
    icon->transform()->SetLocalEulerAngles({0, 0, 45});
    Button* button = icon->gameObject()->AddComponent<Button>();
    button->SetInteractable(false);
    GameObject* sliderObject = MakeRect("Slider", panel->transform(), {0, 0}, {200, 20});
    GameObject* fill = MakeRect("Fill", sliderObject->transform(), {0, 0}, {0, 0});
    Slider* slider = sliderObject->AddComponent<Slider>();
    // The maximum is raised before the value is set, so that 4 lies within the range when it is
    // assigned.
    slider->SetMaxValue(10);
    slider->SetValue(4);
    slider->SetFillRect(fill->rectTransform());
    Toggle* toggle = MakeRect("Toggle", panel->transform(), {0, 0}, {40, 40})->AddComponent<Toggle>();
    // The graphic belongs to a sibling's branch, so the reference has to be written as a path from
    // the root and not from the toggle.
    toggle->SetGraphic(icon);
    toggle->SetIsOnWithoutNotify(false);
    Text* caption = MakeRect("Caption", panel->transform(), {0, 0}, {200, 40})->AddComponent<Text>();
    caption->SetText("<color=#00ff00>go</color>");
    caption->SetFontSize(30);
    caption->SetAlignment(TextAnchor::MiddleRight);
    // Switched off to show that the active flag is kept, and that a reference to an inactive
    // object still binds.
    panel->transform()->Find("Caption")->gameObject()->SetActive(false);
    Probe* probe = panel->AddComponent<Probe>();
    probe->count = 12;
    probe->text = caption;

    const std::string first = WritePrefab(*panel, *registry);
    PrefabPtr prefab = Prefab::Parse(first, "Panel", environment);
    ASSERT_TRUE(prefab);
    GameObject* copy = prefab->Instantiate(canvas->transform());
    // Equal texts show that nothing written is lost or changed by reading. A property that the
    // writer left out both times would still pass, which is why the copy's values are checked one
    // by one below.
    EXPECT_EQ(WritePrefab(*copy, *registry), first);

    Transform* root = copy->transform();
    Image* copiedIcon = root->Find("Icon")->gameObject()->GetComponent<Image>();
    // Layouts hold the sprite's name, and looking it up in the same atlas gives the same sprite
    // object back.
    EXPECT_EQ(copiedIcon->sprite(), atlas->GetSprite("right"));
    EXPECT_EQ(copiedIcon->color(), Color(1, 0.5f, 0.25f, 1));
    EXPECT_FALSE(root->Find("Icon")->gameObject()->GetComponent<Button>()->interactable());
    Slider* copiedSlider = root->Find("Slider")->gameObject()->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(copiedSlider->value(), 4);
    EXPECT_EQ(copiedSlider->fillRect(), root->Find("Slider/Fill"));
    // The reference must lead to the copy's own icon. Pointing at the original's icon would tie
    // the two trees together.
    EXPECT_EQ(root->Find("Toggle")->gameObject()->GetComponent<Toggle>()->graphic(), copiedIcon);
    EXPECT_EQ(copy->GetComponent<Probe>()->text.get(),
              root->Find("Caption")->gameObject()->GetComponent<Text>());
    EXPECT_FALSE(root->Find("Caption")->gameObject()->activeSelf());
    EXPECT_EQ(copy->rectTransform()->anchoredPosition(), Vec2(10, 20));
}

// Two things cannot be expressed in a layout: a component whose type is not registered, and a
// reference to an object outside the written tree, which has no path from the root.
TEST_F(Prefabs, WritingLeavesOutWhatThePrefabCannotHold) {
    struct Unregistered : Behaviour {};
    GameObject* root = MakeRect("Root", nullptr, {0, 0}, {10, 10});
    root->AddComponent<Unregistered>();
    Text* outside = MakeRect("Outside", nullptr, {0, 0}, {10, 10})->AddComponent<Text>();
    root->AddComponent<Probe>()->text = outside;
    const std::string json = WritePrefab(*root, *registry);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "has no prefab type, left out"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "which is outside the prefab; written as null"));
    // The key stays with a null value instead of being dropped. The search text includes the space
    // after the colon, so it depends on the writer's spacing.
    EXPECT_NE(json.find("\"text\": null"), std::string::npos);
}

TEST(SpriteAtlases, LoadNamedSpritesWithTheirNativeSizes) {
    // Declared first and so destroyed last, after the atlas and sprites created below.
    TestSupport::HeadlessApp app;
    TestSupport::ConsoleCapture console;
    // Each colour fills half of the width: red for x from 0 to 49, green from 50 to 99. The pixel
    // at (60, 20) checked at the end is thus green and inside the gem's rectangle.
    const auto png = UiTest::MakePng(100, 50, {Color::red(), Color::green()});
    // Two of the six entries are usable. The others have no name, a width of 0, a right edge at 60
    // + 50 = 110 in an image 100 wide, and an x given as a string.
    SpriteAtlasPtr atlas = LoadAtlasFromMemory(png, R"({"name": "Items", "sprites": [
        {"name": "key", "x": 0, "y": 0, "width": 50, "height": 50, "pivot": [0, 1], "border": [1, 2, 3, 4]},
        {"name": "gem", "x": 50, "y": 10, "width": 20, "height": 30},
        {"x": 0, "y": 0, "width": 5, "height": 5},
        {"name": "flat", "x": 0, "y": 0, "width": 0, "height": 5},
        {"name": "wide", "x": 60, "y": 0, "width": 50, "height": 5},
        {"name": "text", "x": "0", "y": 0, "width": 5, "height": 5}]})",
                                               "fallback");
    ASSERT_TRUE(atlas);
    // The name in the list wins over the one passed as the last argument.
    EXPECT_EQ(atlas->name(), "Items");
    EXPECT_EQ(atlas->spriteCount(), 2);
    SpritePtr key = atlas->GetSprite("key");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->nativeSize(), Vec2(50, 50));
    EXPECT_EQ(key->pivot(), Vec2(0, 1));
    EXPECT_EQ(key->border(), Vec4(1, 2, 3, 4));
    // The sprite refers to the atlas's texture instead of holding a cut-out of its own, so its
    // rectangle is what picks out its pixels.
    EXPECT_EQ(key->texture(), atlas->texture());
    SpritePtr gem = atlas->GetSprite("gem");
    EXPECT_EQ(gem->rect(), Rect(50, 10, 20, 30));
    // A skipped sprite looks the same to a caller as a name that was never listed: both give null.
    EXPECT_EQ(atlas->GetSprite("wide"), nullptr);
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
    // An entry without a name is reported by its position counted from 0, so the third one is
    // sprite 2.
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "Sprite atlas Items: sprite 2 has no name, skipped"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning,
                                 "Sprite atlas Items: sprite flat has a bad rectangle, skipped"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning,
                                 "Sprite atlas Items: sprite wide lies outside the image, skipped"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning,
                                 "Sprite atlas Items: sprite text has a bad rectangle, skipped"));

    // The sprite's pixels are the image's.
    EXPECT_TRUE(UiTest::Near(gem->texture()->GetPixel(60, 20), Color::green()));
}

TEST(SpriteAtlases, BadInputGivesNoAtlas) {
    TestSupport::HeadlessApp app;
    TestSupport::ConsoleCapture console;
    const auto png = UiTest::MakePng(10, 10, {Color::red()});
    // The image is valid here, so the failure comes from the list alone. With no name to read from
    // it, the message uses the name passed in.
    EXPECT_EQ(LoadAtlasFromMemory(png, "not json", "Broken"), nullptr);
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Warning, "Sprite atlas Broken: the sprite list is not a JSON object"));
    const std::vector<std::uint8_t> garbage{1, 2, 3, 4};
    // The reverse case: the list is a valid, if empty, object, and the four bytes are not an
    // image.
    EXPECT_EQ(LoadAtlasFromMemory(garbage, R"({"sprites": []})", "Garbled"), nullptr);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "Sprite atlas Garbled: the image cannot be decoded"));
    // Uses the overload that takes a pointer and a length, where no data at all also gives null.
    EXPECT_EQ(LoadAtlasFromMemory(nullptr, 0, R"({"sprites": []})", "Empty"), nullptr);
}

} // namespace
