#pragma once
// The configuration service: loads every configuration table from its file in the player's language, at
// start-up and again after each language switch. Its systems and operations are in ConfigSystem.h.
#include "core/entity/Entity.h"
#include "services/config/IConfigLoader.h"
#include "services/config/ProtoObject.h"

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Vantrel {

class ConfigComponent : public Entity {
public:
    static inline ConfigComponent* S = nullptr;

    std::unique_ptr<IConfigLoader> configLoader;
    // Table class to the table last loaded for it; guarded by allConfigLock.
    std::unordered_map<std::type_index, std::shared_ptr<ProtoObject>> AllConfig;
    std::mutex allConfigLock;

private:
    friend class ConfigSystem;
    // A language reload is running; another switch meanwhile asks for one more reload after it.
    bool m_Reloading = false;
    bool m_ReloadRequested = false;
};

} // namespace Vantrel
