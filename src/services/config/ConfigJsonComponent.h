// ConfigJsonComponent: the configuration service's JSON variant. When it wakes it reads every table's JSON
// file of the player's language ("JsonData/<base>_<prefix>.json", else "JsonData/<base>.json") into a table
// object and keeps none of them. Nothing adds it; its systems and operations are in ConfigJsonSystem.h.
#pragma once

#include "core/entity/Entity.h"
#include "services/config/IConfigLoader.h"
#include "services/config/ProtoObject.h"

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Vantrel {

class ConfigJsonComponent : public Entity {
public:
    static inline ConfigJsonComponent* S = nullptr;

    std::unique_ptr<IConfigLoader> configJsonLoader;
    // Table class to the table last decoded for it by LoadOneInThread or LoadOneConfig; guarded by
    // allConfigLock.
    std::unordered_map<std::type_index, std::shared_ptr<ProtoObject>> AllConfig;
    std::mutex allConfigLock;
};

} // namespace Vantrel
