#pragma once
// Configuration table bytes: decode a table or row message (then run its EndInit) and encode one.
#include "services/config/ProtoObject.h"
#include "services/config/ProtoWire.h"

#include <cstdint>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

namespace Vantrel::Utility::Protobuf {

template <class T> std::shared_ptr<T> FromBytes(const uint8_t* bytes, size_t index, size_t count) {
    ProtoReader reader(bytes + index, bytes + index + count);
    std::shared_ptr<T> message = T::Decode(reader);
    message->EndInit();
    return message;
}

template <class T> std::shared_ptr<T> FromBytes(const std::vector<uint8_t>& bytes) {
    return FromBytes<T>(bytes.data(), 0, bytes.size());
}

// Decodes by class name ("StageTable", "TDStage"); a name the table model does not know throws.
std::shared_ptr<ProtoObject> FromBytes(std::string_view className, const uint8_t* bytes, size_t index,
                                       size_t count);

template <class T> std::vector<uint8_t> ToBytes(const T& message) {
    std::vector<uint8_t> bytes;
    bytes.reserve(message.EncodedSize());
    ProtoWriter writer(bytes);
    message.Encode(writer);
    return bytes;
}

template <class T> void ToStream(const T& message, std::ostream& stream) {
    const std::vector<uint8_t> bytes = ToBytes(message);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Decodes the rest of the stream as one message.
template <class T> std::shared_ptr<T> FromStream(std::istream& stream) {
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream),
                                     std::istreambuf_iterator<char>()};
    return FromBytes<T>(bytes);
}

} // namespace Vantrel::Utility::Protobuf
