/*
 * Finds the table or row class with the given name and decodes one message of it from the reader.
 */
#include "services/config/ProjectModel.h"

#include <stdexcept>
#include <string>

std::shared_ptr<Vantrel::ProtoObject> ProjectModel::Deserialize(std::string_view className,
                                                                Vantrel::ProtoReader& reader) const {
    std::shared_ptr<Vantrel::ProtoObject> message;
    AllConfigTables::ForEach([&]<class Table>() {
        // ForEach cannot stop early, so after a match the remaining classes return here.
        if (message) return;
        if (className == Table::ClassName)
            message = Table::Decode(reader);
        else if (className == Table::Row::ClassName)
            message = Table::Row::Decode(reader);
    });
    if (!message) throw std::invalid_argument("the table model has no class " + std::string(className));
    return message;
}
