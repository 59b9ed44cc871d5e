#pragma once
// Builds the content's dialogue layouts with the stage's layout types; a test may put its own subclass in
// place of a layout type (registered under the layout type's name).
#include "core/system/Type.h"
#include "engine/GameObject.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabTypeRegistry.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "stage/data/StageLayouts.h"
#include "stage/panels/StagePanelTypes.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace DialogueTest {

using StageDataTest::ReadLayout;
using StageDataTest::StageLayoutTypes;

// Registers T under `name` with the fields of its LayoutFields.
template <class T> void Substitute(Engine::PrefabTypeRegistry& types, const std::string& name) {
    types.Register<T>(name,
                      [](T& component, Engine::PrefabFields& fields) { component.LayoutFields(fields); });
}

// A copy of the layout under parent; null when it does not parse.
inline Engine::GameObject*
BuildLayout(const std::string& name, Engine::Transform* parent,
            const std::function<void(Engine::PrefabTypeRegistry&)>& substitute = {}) {
    auto types = StageLayoutTypes();
    if (substitute) substitute(*types);
    auto env = std::make_shared<Engine::PrefabEnvironment>();
    env->types = types;
    auto prefab = Engine::Prefab::Parse(ReadLayout(name), name, env);
    return prefab ? prefab->Instantiate(parent) : nullptr;
}

} // namespace DialogueTest
