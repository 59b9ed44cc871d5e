/*
 * Decodes `count` bytes from `index` as the class named at run time, then runs EndInit, which
 * publishes a table; if decoding throws, nothing is published.
 */
#include "services/config/Protobuf.h"

#include "services/config/ProjectModel.h"

namespace Vantrel::Utility::Protobuf {

std::shared_ptr<ProtoObject> FromBytes(std::string_view className, const uint8_t* bytes, size_t index,
                                       size_t count) {
    ProtoReader reader(bytes + index, bytes + index + count);
    std::shared_ptr<ProtoObject> message = ProjectModel{}.Deserialize(className, reader);
    message->EndInit();
    return message;
}

} // namespace Vantrel::Utility::Protobuf
