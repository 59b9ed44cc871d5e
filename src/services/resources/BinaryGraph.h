// BinaryGraph: the asset table file's encoding, one MS-NRBF object graph of exactly three classes:
// "Vantrel.AssetDataPackage+SerializeData" (the root), "Vantrel.AssetDataPackage+ABUnit" and
// "Vantrel.AssetData", with their strings and arrays. Write lays the graph out as the standard writer does;
// Read accepts any valid encoding of such a graph (inline or referenced objects in any order, null runs,
// repeated strings) and refuses every other record type or class with a BinaryGraphError naming it.
#pragma once

#include "core/utility/Exceptions.h"
#include "services/resources/AssetDataPackage.h"

#include <any>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Vantrel {

class BinaryGraphError : public TracedError {
public:
    using TracedError::TracedError;
};

class BinaryGraph {
public:
    static constexpr const char* kPackageClass = "Vantrel.AssetDataPackage+SerializeData";
    static constexpr const char* kUnitClass = "Vantrel.AssetDataPackage+ABUnit";
    static constexpr const char* kAssetDataClass = "Vantrel.AssetData";
    // The code module the classes are recorded in.
    static constexpr const char* kLibraryName =
        "Quorvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    static std::vector<std::uint8_t> Write(const AssetDataPackage::SerializeData& data);

    // The root object: an AssetDataPackage::SerializeData, AssetDataPackage::ABUnit, AssetData, std::string,
    // StringArray or std::vector of unit or record pointers; empty when the root is null.
    static std::any Read(std::span<const std::uint8_t> bytes);
};

} // namespace Vantrel
