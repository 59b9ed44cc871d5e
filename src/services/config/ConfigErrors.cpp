/*
 * Puts the row class and id of a failed lookup into the error's message.
 */
#include "services/config/ConfigErrors.h"

namespace Vantrel {

ConfigNotFoundException::ConfigNotFoundException(std::string_view rowClass, int32_t id, SourceLocation where)
    : TracedError("Table找不到，Table表名: " + std::string(rowClass) + "，id: " + std::to_string(id), where) {
}

} // namespace Vantrel
