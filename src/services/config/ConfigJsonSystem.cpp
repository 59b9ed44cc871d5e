/*
 * Turns table files into table objects along two paths. At wake-up each registered table class
 * gets its JSON file, which is parsed and checked row by row against the row's columns, and the
 * result is dropped. The two load operations instead decode protobuf bytes and record the table in
 * AllConfig under the class's type id, replacing the one before. FromJson and the load operations
 * throw on bad or missing data, while the wake-up catches and logs per table.
 */
#include "services/config/ConfigJsonSystem.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "core/system/AssemblySystem.h"
#include "core/utility/Json.h"
#include "core/utility/TextFile.h"
#include "services/config/ConfigErrors.h"
#include "services/config/ConfigJsonLoader.h"
#include "services/config/ProjectModel.h"
#include "services/config/Protobuf.h"
#include "services/i18n/I18NMgr.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <string>

namespace Vantrel {

namespace {

// An exact match wins over one that differs in case; among the latter the first listed column is
// taken.
template <class Row> const ProtoColumn<Row>* FindColumn(std::string_view name) {
    if (const ProtoColumn<Row>* exact = ProtoColumns::Find<Row>(name)) return exact;
    for (const auto& column : Row::Columns())
        if (JsonDetail::EqualsIgnoreCase(column.name, name)) return &column;
    return nullptr;
}

template <class Table> std::shared_ptr<Table> TableFromJson(const JsonDom& rows) {
    using Row = typename Table::Row;
    const std::string className(Table::ClassName);
    if (!rows.is_array()) throw ConfigDataError(className + ": a JSON table holds an array of rows");
    auto table = std::make_shared<Table>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const JsonDom& item = rows[i];
        // Rows count from 1 in messages, so the element at index 0 is reported as row 1.
        const std::string where = Format("{0}: row {1}", className, i + 1);
        if (!item.is_object()) throw ConfigDataError(where + " is not an object");
        // Columns the object leaves out keep the row's default values.
        auto row = std::make_shared<Row>();
        for (const auto& [name, value] : item.items()) {
            const ProtoColumn<Row>* column = FindColumn<Row>(name);
            if (column == nullptr) continue;
            if (column->IsText()) {
                if (value.is_null()) {
                    (*row).*(column->textMember) = std::nullopt;
                } else if (value.is_string()) {
                    (*row).*(column->textMember) = value.template get<std::string>();
                } else {
                    throw ConfigDataError(where + ": column " + name + " takes a string");
                }
                continue;
            }
            // The number may be held signed or unsigned, and each kind is compared in its own type
            // before the cast. Thus 2147483647 passes and 2147483648 is refused; a fraction or a
            // null matches neither branch.
            const bool fits =
                (value.is_number_integer() && !value.is_number_unsigned() &&
                 value.template get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                 value.template get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) ||
                (value.is_number_unsigned() &&
                 value.template get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max());
            if (!fits) throw ConfigDataError(where + ": column " + name + " takes a 32-bit integer");
            (*row).*(column->intMember) = static_cast<std::int32_t>(value.template get<std::int64_t>());
        }
        table->list.push_back(std::move(row));
    }
    return table;
}

// The lock covers just the map write; the callers decode beforehand, so a long decode does not
// hold others up and one that throws leaves the earlier entry in place.
void Record(ConfigJsonComponent& self, const Type& configType, std::shared_ptr<ProtoObject> table) {
    std::lock_guard lock(self.allConfigLock);
    self.AllConfig[configType.Id()] = std::move(table);
}

} // namespace

void RegisterConfigJsonTypes(TypeList& list) {
    list.Add<ConfigJsonComponent>();
    list.Add<ConfigJsonAwakeSystem>();
    list.Add<ConfigJsonDestroySystem>();
}

void ConfigJsonAwakeSystem::Awake(ConfigJsonComponent& self) {
    // The language is set up first because the loader asks for its prefix when it builds file
    // names.
    I18NMgr::S().Init();
    ConfigJsonComponent::S = &self;
    self.configJsonLoader = std::make_unique<ConfigJsonLoader>();
    ConfigBytesMap files;
    for (const Vantrel::Type* type : AssemblySystem::S().GetTypes<ConfigAttribute>())
        files.emplace(type->Name(), std::nullopt);
    self.configJsonLoader->GetAllConfigBytes(files);
    for (const auto& [name, bytes] : files) {
        if (!bytes) {
            Log::E("No JSON table file for {0} (JsonData/{1}.json)", name, ConfigLoader::BaseName(name));
            continue;
        }
        // Caught per table, so one bad file is logged and the remaining ones are still checked.
        try {
            ConfigJsonSystem::FromJson(
                name,
                DecodeText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
        } catch (const std::exception& error) {
            Log::E("Unreadable JSON table {0}: {1}", name, error.what());
        }
    }
}

void ConfigJsonDestroySystem::Destroy(ConfigJsonComponent& self) {
    // Cleared only if it still points here, so destroying an older component leaves a newer one
    // published.
    if (ConfigJsonComponent::S == &self) ConfigJsonComponent::S = nullptr;
}

std::shared_ptr<ProtoObject> ConfigJsonSystem::FromJson(std::string_view className, std::string_view text) {
    const JsonDom rows = ParseJson(text);
    std::shared_ptr<ProtoObject> table;
    // The table class is picked by its name at run time; once one has matched, the rest are passed
    // over.
    AllConfigTables::ForEach([&]<class Table>() {
        if (!table && className == Table::ClassName) table = TableFromJson<Table>(rows);
    });
    if (!table) throw ConfigDataError("the table model has no class " + std::string(className));
    return table;
}

void ConfigJsonSystem::LoadOneInThread(ConfigJsonComponent& self, const Type& configType,
                                       const ConfigBytesMap& configBytes) {
    const auto found = configBytes.find(configType.Name());
    // The name may be absent from the map or present with no bytes; both count as a missing file.
    if (found == configBytes.end() || !found->second)
        throw ConfigDataError("No table file for " + configType.Name());
    const std::vector<uint8_t>& bytes = *found->second;
    Record(self, configType, Utility::Protobuf::FromBytes(configType.Name(), bytes.data(), 0, bytes.size()));
}

void ConfigJsonSystem::LoadOneConfig(ConfigJsonComponent& self, const Type& configType) {
    const FileBytes bytes = self.configJsonLoader->GetOneConfigBytes(configType.FullName());
    if (!bytes) throw ConfigDataError("No table file for " + configType.FullName());
    Record(self, configType,
           Utility::Protobuf::FromBytes(configType.FullName(), bytes->data(), 0, bytes->size()));
}

} // namespace Vantrel
