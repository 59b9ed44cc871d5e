// The systems and operations of ConfigJsonComponent.
#pragma once

#include "core/system/ObjectSystem.h"
#include "core/system/Type.h"
#include "services/config/ConfigJsonComponent.h"

#include <memory>
#include <string_view>

namespace Vantrel {

// Lists the component and its systems for the type registry.
void RegisterConfigJsonTypes(TypeList& list);

class ConfigJsonAwakeSystem : public AwakeSystem<ConfigJsonComponent> {
public:
    // Settles the language, publishes the component, sets its loader and reads every table's JSON file. A
    // file found nowhere or one that is not a table of its class is logged; nothing read is kept.
    void Awake(ConfigJsonComponent& self) override;
};

class ConfigJsonDestroySystem : public DestroySystem<ConfigJsonComponent> {
public:
    void Destroy(ConfigJsonComponent& self) override;
};

class ConfigJsonSystem {
public:
    // The table of that class ("StageTable") read from a JSON array of row objects whose members are the
    // row's column names (exact, else ignoring case; unknown ones skipped): integers for number columns,
    // strings or null for text columns. The table is not published. Throws std::runtime_error naming the
    // place for anything else.
    static std::shared_ptr<ProtoObject> FromJson(std::string_view className, std::string_view text);
    // Decodes the class's table bytes from the map (which publishes the table) and records it in AllConfig.
    static void LoadOneInThread(ConfigJsonComponent& self, const Type& configType,
                                const ConfigBytesMap& configBytes);
    // Decodes the loader's GetOneConfigBytes for the class and records it.
    static void LoadOneConfig(ConfigJsonComponent& self, const Type& configType);
};

} // namespace Vantrel
