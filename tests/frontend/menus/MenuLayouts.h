#pragma once
// A front-end panel built from its content layout under a root canvas, with the engine's UI types and every
// layout component of the stage and the front end; named assets come from the given lookup.
#include "core/system/Type.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/prefab/Prefab.h"
#include "frontend/FrontendTypes.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "stage/data/StageLayouts.h"

#include <functional>
#include <memory>
#include <string>

namespace MenuTest {

inline std::shared_ptr<Engine::PrefabTypeRegistry> MenuLayoutTypes() {
    std::shared_ptr<Engine::PrefabTypeRegistry> types = StageDataTest::StageLayoutTypes();
    Vantrel::TypeList list;
    RegisterFrontendTypes(list);
    for (const auto& type : list.Types())
        if (const auto* layoutType = type->GetAttribute<Vantrel::PrefabComponentAttribute>())
            layoutType->RegisterTo(*types);
    return types;
}

// The layout's JSON text built under a root canvas with the given component types (the menus' when null);
// null when it does not parse.
inline Engine::GameObject* BuildLayoutText(const std::string& json, const std::string& name,
                                           std::function<Engine::AssetPtr(std::string_view)> assets = {},
                                           std::shared_ptr<Engine::PrefabTypeRegistry> types = nullptr) {
    auto environment = std::make_shared<Engine::PrefabEnvironment>();
    environment->types = types ? std::move(types) : MenuLayoutTypes();
    environment->assets = std::move(assets);
    auto prefab = Engine::Prefab::Parse(json, name, environment);
    if (!prefab) return nullptr;
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    return prefab->Instantiate(canvas->transform());
}

// The content layout `name` built under a root canvas; null when it is missing.
inline Engine::GameObject* BuildLayout(const std::string& name,
                                       std::function<Engine::AssetPtr(std::string_view)> assets = {}) {
    return BuildLayoutText(StageDataTest::ReadLayout(name), name, std::move(assets));
}

// The text with every `from` replaced by `to`.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// An inactive copy of the content's layout below `parent`, as the asset loader gives a template.
inline Engine::GameObject* TemplateBelow(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* copy = BuildLayout(name);
    if (!copy) return nullptr;
    Engine::GameObject* canvas = copy->transform()->parent()->gameObject();
    copy->transform()->SetParent(parent, false);
    copy->SetActive(false);
    Engine::Destroy(canvas);
    return copy;
}

// The panel component T of the layout `name`, built and initialised (not opened); null when it is missing.
template <class T>
T* BuildPanel(const std::string& name, std::function<Engine::AssetPtr(std::string_view)> assets = {}) {
    Engine::GameObject* root = BuildLayout(name, std::move(assets));
    T* panel = root ? root->GetComponent<T>() : nullptr;
    if (panel) panel->PanelInit();
    return panel;
}

} // namespace MenuTest
