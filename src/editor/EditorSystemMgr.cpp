#include "editor/EditorSystemMgr.h"

#include "editor/EditorInputSystem.h"

namespace {

// Calls `call` on every system of a copy of the list: what a call does to the list shows from the next walk.
template <class F> void ForEach(const std::vector<std::shared_ptr<ISystem>>& list, F call) {
    const std::vector<std::shared_ptr<ISystem>> systems = list;
    for (const auto& system : systems)
        call(*system);
}

} // namespace

void EditorSystemMgr::SetModel(EditorModelType type) {
    Reset();
    CurrentModelType = type;
    if (type == EditorModelType::Main) runningSystemList.push_back(std::make_shared<EditorInputSystem>());
    Init();
}

void EditorSystemMgr::Init() {
    ForEach(runningSystemList, [](ISystem& system) { system.Init(); });
}

void EditorSystemMgr::Start() {
    ForEach(runningSystemList, [](ISystem& system) { system.Start(); });
}

void EditorSystemMgr::Update() {
    ForEach(runningSystemList, [](ISystem& system) { system.Update(); });
}

void EditorSystemMgr::Reset() {
    LockOperate = false;
    const std::vector<std::shared_ptr<ISystem>> systems = std::move(runningSystemList);
    runningSystemList.clear();
    for (const auto& system : systems)
        system->Reset();
}
