// HotFixComponent: the hot-fix service on the root scene, added by the start-up sequence; nothing waits for
// it. It makes the interpreter domain, loads the module ("HotFix_Quorvane.dll", symbols
// "HotFix_Quorvane.pdb") into it as a routine on ApplicationMgr and registers the cross-binding adaptors.
// Its awake system publishes it and starts the load, its destroy system clears it.
#pragma once

#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"
#include "engine/Routine.h"
#include "services/hotfix/HotFixDomain.h"

#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace Vantrel {

class ResLoader;

class HotFixComponent : public Entity {
public:
    static inline HotFixComponent* S = nullptr;
    // The interpreter domain; null before the first load starts.
    static inline std::shared_ptr<HotFixDomain> Appdomain;

    // The module's and its symbols' bytes, kept while the domain uses them.
    std::unique_ptr<std::istringstream> dllMStream;
    std::unique_ptr<std::istringstream> pMStream;
    // Holds both text assets for the whole run; never recycled.
    std::shared_ptr<ResLoader> resLoader;

    // Takes the loader and starts the loading routine; with both assets present it runs to its end at once.
    void Init();
    // Closes both streams and forgets them.
    void Destroy();

private:
    static Engine::Routine LoadHotFixAssembly(std::weak_ptr<Entity> self);
    // Loads the module into the domain (logging a failure) and registers the adaptors.
    void LoadModule(std::string dll, std::optional<std::string> pdb);
};

class HotFixAwakeSystem : public AwakeSystem<HotFixComponent> {
public:
    void Awake(HotFixComponent& self) override;
};

class HotFixDestroySystem : public DestroySystem<HotFixComponent> {
public:
    void Destroy(HotFixComponent& self) override;
};

} // namespace Vantrel
