/*
 * Turns parsed JSON rows into a table object by looking up each member's name among the row type's
 * columns and storing the value through the column's member pointer. The first fault throws a
 * PackError naming the source and, within a row, its number counted from 1.
 */
#pragma once
// A table source file: a JSON array of row objects whose members are the row's column names; an integer
// column takes a JSON integer, a text column a JSON string (null or absent: no text).
#include "PackContext.h"

#include "services/config/ProtoColumns.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <string>

namespace Pack {

template <class Table>
std::shared_ptr<Table> TableFromJson(const nlohmann::json& rows, const std::string& source) {
    using Row = typename Table::Row;
    if (!rows.is_array()) throw PackError(source + ": a table file holds a JSON array of rows");
    auto table = std::make_shared<Table>();
    for (size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& item = rows[i];
        const std::string where = source + ": row " + std::to_string(i + 1);
        if (!item.is_object()) throw PackError(where + " is not an object");
        auto row = std::make_shared<Row>();
        for (const auto& [name, value] : item.items()) {
            const auto* column = Vantrel::ProtoColumns::Find<Row>(std::string_view(name));
            if (column == nullptr)
                throw PackError(where + ": " + std::string(Row::ClassName) + " has no column " + name);
            if (column->IsText()) {
                // Skipping null leaves the text member as the new row was constructed, the same
                // result as an absent column.
                if (value.is_null()) continue;
                if (!value.is_string()) throw PackError(where + ": column " + name + " takes a string");
                row.get()->*(column->textMember) = value.template get<std::string>();
            } else {
                // The type test comes first because get would throw its own error on a string or
                // null. The range is compared in 64 bits before narrowing: 2147483647 fits,
                // 2147483648 is refused, and so is 1.0, which is not a JSON integer.
                const bool fits = value.is_number_integer() &&
                                  value.template get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                  value.template get<int64_t>() <= std::numeric_limits<int32_t>::max();
                if (!fits) throw PackError(where + ": column " + name + " takes a 32-bit integer");
                row.get()->*(column->intMember) = static_cast<int32_t>(value.template get<int64_t>());
            }
        }
        table->list.push_back(row);
    }
    return table;
}

} // namespace Pack
