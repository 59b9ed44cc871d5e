/*
 * Loads the configuration tables in parallel and reloads them when the language changes. LoadAsync
 * empties AllConfig, has the loader fill one byte map, starts one pool operation per table and
 * waits for them all; each operation decodes its table, which publishes it, and then records it
 * under allConfigLock. SwitchLanguage guards ReloadRoutine with two flags, so that reloads do not
 * overlap. Awake must come before a load, since it creates the loader.
 */
#include "services/config/ConfigSystem.h"

#include "core/system/AssemblySystem.h"
#include "engine/App.h"
#include "services/config/ConfigLoader.h"
#include "services/config/Protobuf.h"
#include "services/i18n/I18NMgr.h"

#include <coroutine>
#include <stdexcept>
#include <vector>

namespace Vantrel {

namespace {

using Operation = std::shared_ptr<Engine::AsyncOperation<void>>;

// Resumes the awaiting routine on the main thread once every operation has completed.
struct AllCompleted {
    const std::vector<Operation>& operations;

    bool await_ready() const {
        for (const Operation& operation : operations)
            if (!operation->isDone()) return false;
        return true;
    }
    void await_suspend(std::coroutine_handle<> routine) const {
        // The count is complete before the first callback is attached, so an early callback cannot
        // bring it to zero too soon. With three operations and one already done it starts at 2,
        // and the second callback resumes the routine.
        auto pending = std::make_shared<size_t>(0);
        for (const Operation& operation : operations)
            if (!operation->isDone()) ++*pending;
        for (const Operation& operation : operations)
            if (!operation->isDone())
                operation->OnCompleted([pending, routine] {
                    if (--*pending == 0) routine.resume();
                });
    }
    void await_resume() const {}
};

void Record(ConfigComponent& self, const Type& configType, std::shared_ptr<ProtoObject> table) {
    std::lock_guard lock(self.allConfigLock);
    self.AllConfig[configType.Id()] = std::move(table);
}

} // namespace

void ConfigAwakeSystem::Awake(ConfigComponent& self) {
    ConfigComponent::S = &self;
    self.configLoader = std::make_unique<ConfigLoader>();
    I18NMgr::S().Init();
    EventSystem::S().Register(EngineEventID::OnLanguageChange, &ConfigSystem::OnLanguageChange);
}

void ConfigDestroySystem::Destroy(ConfigComponent& self) {
    // A newer component may have taken S since then, and its pointer must stay.
    if (ConfigComponent::S == &self) ConfigComponent::S = nullptr;
}

VTask<> ConfigSystem::LoadAsync(ConfigComponent& self) {
    // The coroutine and each worker's lambda hold this pointer, so the component lives through the
    // load even if its other owners let go.
    const auto keep = std::static_pointer_cast<ConfigComponent>(self.shared_from_this());
    {
        std::lock_guard lock(self.allConfigLock);
        self.AllConfig.clear();
    }
    std::vector<const Type*> tableTypes;
    for (const Type* type : AssemblySystem::S().GetTypes<ConfigAttribute>())
        tableTypes.push_back(type);

    // Filled before the first worker starts and only read afterwards, so the workers share it
    // without a lock.
    auto bytes = std::make_shared<ConfigBytesMap>();
    for (const Type* type : tableTypes)
        bytes->emplace(type->Name(), std::nullopt);
    self.configLoader->GetAllConfigBytes(*bytes);

    Engine::App& app = Engine::App::Get();
    std::vector<Operation> operations;
    for (const Type* type : tableTypes)
        operations.push_back(app.Async([keep, type, bytes] { LoadOneInThread(*keep, *type, *bytes); }));
    co_await AllCompleted{operations};

    // Reached after all operations have finished, so one failed table does not keep the others
    // from being published and recorded.
    for (const Operation& operation : operations)
        if (operation->error()) std::rethrow_exception(operation->error());
}

void ConfigSystem::LoadOneInThread(ConfigComponent& self, const Type& configType,
                                   const ConfigBytesMap& configBytes) {
    const auto found = configBytes.find(configType.Name());
    if (found == configBytes.end() || !found->second)
        throw std::runtime_error("No table file for " + configType.Name() + " (TableData/" +
                                 ConfigLoader::BaseName(configType.Name()) + ".bytes)");
    const std::vector<uint8_t>& bytes = *found->second;
    Record(self, configType, Utility::Protobuf::FromBytes(configType.Name(), bytes.data(), 0, bytes.size()));
}

void ConfigSystem::LoadOneConfig(ConfigComponent& self, const Type& configType) {
    const FileBytes bytes = self.configLoader->GetOneConfigBytes(configType.FullName());
    if (!bytes) throw std::runtime_error("No table file for " + configType.FullName());
    Record(self, configType,
           Utility::Protobuf::FromBytes(configType.FullName(), bytes->data(), 0, bytes->size()));
}

void ConfigSystem::SwitchLanguage(ConfigComponent& self) {
    if (self.m_Reloading) {
        self.m_ReloadRequested = true;
        return;
    }
    self.m_Reloading = true;
    ReloadRoutine(std::static_pointer_cast<ConfigComponent>(self.shared_from_this()));
}

VVoid ConfigSystem::ReloadRoutine(std::shared_ptr<ConfigComponent> self) {
    std::exception_ptr failure;
    do {
        // Cleared before the load so that a switch during it is seen by the loop condition: three
        // switches in one load cause one more pass, and only the last pass's failure counts.
        self->m_ReloadRequested = false;
        failure = nullptr;
        try {
            co_await LoadAsync(*self);
        } catch (...) {
            failure = std::current_exception();
        }
    } while (self->m_ReloadRequested);
    // Cleared before the event, so a listener that switches language again starts a new reload
    // instead of setting a request that no loop would read.
    self->m_Reloading = false;
    if (failure) std::rethrow_exception(failure);
    EventSystem::S().Send(EngineEventID::OnLanguageTableSwitchFinish);
}

void ConfigSystem::OnLanguageChange(int, const EventParams&) {
    if (ConfigComponent::S != nullptr) SwitchLanguage(*ConfigComponent::S);
}

} // namespace Vantrel
