#include "core/module/ModuleMgr.h"

#include "core/Format.h"
#include "core/app/Game.h"
#include "core/log/Log.h"
#include "core/utility/Exceptions.h"
#include "engine/Time.h"

#include <algorithm>

namespace Vantrel {

void ModuleMgr::AddModule(const Type& type) {
    AddModule(type.Id(), type.FullName(), [&type] { return type.Create<AbstractModule>(); });
}

void ModuleMgr::AddModule(std::type_index type, const std::string& fullName,
                          const std::function<std::unique_ptr<AbstractModule>()>& create) {
    if (allModulesMap.contains(type)) return;
    std::unique_ptr<AbstractModule> created = create();
    if (!created) throw InvalidOperationException(Format("Can not create module '{0}'.", fullName));
    AbstractModule* module = created.get();
    const auto place =
        std::find_if(allModulesList.begin(), allModulesList.end(),
                     [module](const auto& other) { return other->Priority() > module->Priority(); });
    allModulesList.insert(place, std::move(created));
    module->OnInit();
    allModulesMap.emplace(type, module);
    if (!module->NeedUpdate()) return;
    updateModulesList.clear();
    for (const auto& listed : allModulesList)
        if (listed->NeedUpdate() && allModulesMap.contains(std::type_index(typeid(*listed))))
            updateModulesList.push_back(listed.get());
}

AbstractModule* ModuleMgr::GetModule(std::type_index type) const {
    const auto found = allModulesMap.find(type);
    return found == allModulesMap.end() ? nullptr : found->second;
}

Engine::Routine ModuleMgr::LoadModule() {
    std::size_t current = 0;
    while (current < allModulesList.size()) {
        AbstractModule& module = *allModulesList[current];
        if (module.moduleState() == AbstractModule::ModuleState::Inited) module.OnLoad();
        if (module.moduleState() == AbstractModule::ModuleState::Loaded) {
            Log::I("Loaded[{0}]", ShortTypeName(typeid(module)));
            ++current;
        }
        co_await Engine::NextFrame{};
    }
    Log::I("All Module load finished.");
    allLoaded = true;
    if (Game* game = Engine::FindObjectOfType<Game>())
        game->EnterGame();
    else
        Log::W("All modules are loaded but there is no game to enter");
}

void ModuleMgr::Update(float elapseSeconds, float realElapseSeconds) {
    if (!allLoaded) return;
    const std::vector<AbstractModule*> modules = updateModulesList;
    for (AbstractModule* module : modules)
        module->Update(elapseSeconds, realElapseSeconds);
}

void ModuleMgr::Update() {
    const float delta = Engine::Time::deltaTime();
    Update(delta, delta);
}

void ModuleMgr::Shutdown() {
    for (const auto& module : allModulesList)
        module->Shutdown();
    updateModulesList.clear();
    allModulesMap.clear();
    allModulesList.clear();
}

} // namespace Vantrel
