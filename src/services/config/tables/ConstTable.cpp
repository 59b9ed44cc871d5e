/*
 * Loads key and value rows into a text map, then parses a fixed set of keys into integer members
 * that can be read without a lookup. A missing or non-decimal value among them throws
 * ConfigDataError out of AfterEndInit.
 */
#include "services/config/tables/ConstTable.h"

#include "core/log/Log.h"
#include "services/config/ConfigCells.h"

#include <utility>

void ConstTable::AfterEndInit() {
    for (const RowPtr& row : list) {
        const std::string& key = Vantrel::ConfigCells::Required(row->Key, TDConst::ClassName, row->Id, "Key");
        // An absent Value is stored as empty text. A repeated key is only logged, unlike the
        // errors below.
        if (!kvMap.try_emplace(key, row->Value.value_or("")).second)
            Vantrel::Log::E("ConstTable Had Key:{0}", key);
    }
    // Each key is paired with a pointer to its member, so a new constant needs a member and an
    // entry here.
    const std::pair<const char*, int32_t ConstTable::*> fields[] = {
        {"OutLineRevertMaxHP", &ConstTable::OutLineRevertMaxHP},
        {"CommonMaxHP", &ConstTable::CommonMaxHP},
        {"ConsumeHP", &ConstTable::ConsumeHP},
        {"SkipSceneConsumeHP", &ConstTable::SkipSceneConsumeHP},
        {"TipConsumeHP", &ConstTable::TipConsumeHP},
        {"InitHP", &ConstTable::InitHP},
        {"ADGainHP", &ConstTable::ADGainHP},
        {"Version", &ConstTable::Version},
    };
    // Runs once the map is full, so the order of the rows does not matter. A throw leaves the
    // members after the failing key at 0.
    for (const auto& [key, field] : fields) {
        const auto found = kvMap.find(key);
        if (found == kvMap.end())
            throw Vantrel::ConfigDataError(std::string("ConstTable: key ") + key + " is missing");
        const auto value = Vantrel::ConfigCells::ParseInt32(found->second);
        if (!value)
            throw Vantrel::ConfigDataError(std::string("ConstTable: ") + key +
                                           " is not a decimal integer: " + found->second);
        this->*field = *value;
    }
}

std::string ConstTable::GetDataByKey(const std::string& key) const {
    const auto found = kvMap.find(key);
    return found == kvMap.end() ? std::string() : found->second;
}
