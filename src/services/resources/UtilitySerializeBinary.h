// Utility::Serialize, binary files: the asset table's object graph written to a file, and read back from a
// stream or a file. Every outcome worth telling goes to the log at the normal level.
#pragma once

#include "services/resources/AssetDataPackage.h"

#include <any>
#include <istream>
#include <memory>
#include <string>

namespace Vantrel::Utility::Serialize {

// Writes the graph of `obj` to `path`, replacing what the file held. False (logged) for an empty path or no
// object; false without a message when writing fails.
bool SerializeBinary(const std::string& path, const AssetDataPackage::SerializeData* obj);

// The root object of the graph the stream holds (see BinaryGraph::Read); empty, after logging why, for no
// stream, a null root or a graph that cannot be read. The stream is released in every case.
std::any DeserializeBinary(std::unique_ptr<std::istream> stream);
std::any DeserializeBinary(const std::string& path);

} // namespace Vantrel::Utility::Serialize
