#pragma once
// The systems and operations of ConfigComponent. Table files are read on the main thread; each table is
// decoded on a worker of the App's pool and publishes itself; the load resumes on the main thread.
#include "core/event/EventSystem.h"
#include "core/system/ObjectSystem.h"
#include "core/system/Type.h"
#include "core/task/VTask.h"
#include "services/config/ConfigComponent.h"

namespace Vantrel {

class ConfigAwakeSystem : public AwakeSystem<ConfigComponent> {
public:
    // Publishes the component, sets the file loader, settles the language and listens for language changes.
    void Awake(ConfigComponent& self) override;
};

class ConfigDestroySystem : public DestroySystem<ConfigComponent> {
public:
    void Destroy(ConfigComponent& self) override;
};

class ConfigSystem {
public:
    // Loads every table class the registry marks with ConfigAttribute. Completes when every table is decoded
    // and published, or fails with the error of the first failed table in start order.
    static VTask<> LoadAsync(ConfigComponent& self);
    // Starts a reload of every table and returns; OnLanguageTableSwitchFinish follows when it is done.
    // Reloads run one after another: a switch during a reload is served by one more reload after it, and
    // the finish event comes once the last one has completed.
    static void SwitchLanguage(ConfigComponent& self);
    // One worker's work: decodes the class's bytes (which publishes the table) and records it in AllConfig.
    static void LoadOneInThread(ConfigComponent& self, const Type& configType,
                                const ConfigBytesMap& configBytes);
    // Decodes the loader's GetOneConfigBytes for the class and records it.
    static void LoadOneConfig(ConfigComponent& self, const Type& configType);
    // The OnLanguageChange listener: reloads for the live component.
    static void OnLanguageChange(int key, const EventParams& param);

private:
    static VVoid ReloadRoutine(std::shared_ptr<ConfigComponent> self);
};

} // namespace Vantrel
