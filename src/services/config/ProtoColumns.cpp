/*
 * Builds and throws the decode errors of the templated row and table readers, which rely on these
 * calls not returning.
 */
#include "services/config/ProtoColumns.h"

namespace Vantrel::ProtoColumns {

void ThrowWrongWireType(std::string_view rowClass, std::string_view column, ProtoTag tag) {
    throw ProtoDecodeError("wrong wire type " + std::to_string(static_cast<int>(tag.wire)) + " for field " +
                           std::to_string(tag.field) + " (" + std::string(rowClass) + "." +
                           std::string(column) + ")");
}

// Raised when the row was not opened as a group, or when the end tag's field differs from the
// opening one.
void ThrowUnmatchedEndGroup(ProtoTag tag) {
    throw ProtoDecodeError("unmatched end-group for field " + std::to_string(tag.field));
}

void ThrowTruncatedGroup() {
    throw ProtoDecodeError("truncated group");
}

} // namespace Vantrel::ProtoColumns
