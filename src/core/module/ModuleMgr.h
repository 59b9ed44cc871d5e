// ModuleMgr: keeps the application's modules in ascending priority, loads them one frame at a time and
// updates those that need it every frame once all are loaded. The live start-up does not use it: Game runs
// its own sequence, and loading modules as well would enter the game twice.
#pragma once

#include "core/module/AbstractModule.h"
#include "core/singleton/MonoSingleton.h"
#include "core/system/Type.h"
#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vantrel {

class ModuleMgr : public MonoSingleton<ModuleMgr> {
public:
    ModuleMgr() = default;
    ModuleMgr(const ModuleMgr&) = delete;
    ModuleMgr& operator=(const ModuleMgr&) = delete;

    // Modules in ascending priority; a module of equal priority goes after those already there.
    std::vector<std::unique_ptr<AbstractModule>> allModulesList;
    // The modules whose NeedUpdate is true, in the order of allModulesList.
    std::vector<AbstractModule*> updateModulesList;
    std::unordered_map<std::type_index, AbstractModule*> allModulesMap;
    bool allLoaded = false;

    // Adds one module of the class, made by its parameterless constructor, unless the class is already
    // there. Throws InvalidOperationException "Can not create module '<full name>'." when none can be made.
    void AddModule(const Type& type);
    template <class T> void AddModule() {
        AddModule(typeid(T), FullTypeName<T>(), [] { return std::unique_ptr<AbstractModule>(new T()); });
    }

    AbstractModule* GetModule(std::type_index type) const;
    template <class T> T* GetModule() const { return dynamic_cast<T*>(GetModule(typeid(T))); }

    // Loads the modules in list order, one step per frame; start it on this manager with StartRoutine. A
    // module that stays Inited is asked to load again every frame. Logs "Loaded[<class>]" per module, then
    // "All Module load finished.", sets allLoaded and enters the game through the running Game (once per run;
    // logged when there is no Game).
    Engine::Routine LoadModule();

    // Once all modules are loaded, updates every module of updateModulesList in order.
    void Update(float elapseSeconds, float realElapseSeconds);

    // Shuts every module down, then forgets them all.
    void Shutdown();

protected:
    // The frame's scaled delta time as both the elapsed and the real elapsed seconds.
    void Update() override;

private:
    void AddModule(std::type_index type, const std::string& fullName,
                   const std::function<std::unique_ptr<AbstractModule>()>& create);
};

} // namespace Vantrel
