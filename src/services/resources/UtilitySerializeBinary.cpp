/*
 * Converts between the asset table's object graph and binary files, with BinaryGraph doing the
 * encoding. Data passes through memory as one whole byte block in both directions. The readers
 * catch exceptions and return an empty value instead, whereas the writer lets those from encoding
 * pass to its caller.
 */
#include "services/resources/UtilitySerializeBinary.h"

#include "core/log/Log.h"
#include "services/resources/BinaryGraph.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Vantrel::Utility::Serialize {

namespace {

// Stream buffer iterators take raw bytes and skip no whitespace. Reaching the end is normal; only
// bad() signals a real read error.
std::vector<std::uint8_t> ReadAll(std::istream& stream) {
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) throw std::ios_base::failure("the stream cannot be read");
    return bytes;
}

} // namespace

bool SerializeBinary(const std::string& path, const AssetDataPackage::SerializeData* obj) {
    if (path.empty()) {
        Log::I("SerializeBinary Without Valid Path.");
        return false;
    }
    if (obj == nullptr) {
        Log::I("SerializeBinary obj is Null.");
        return false;
    }
    // Encoded before the file is opened, since opening truncates it: an exception here leaves the
    // old content in place.
    const std::vector<std::uint8_t> bytes = BinaryGraph::Write(*obj);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the remaining bytes, so the result is tested afterwards to include a failure
    // of that last write.
    file.close();
    return !file.fail();
}

std::any DeserializeBinary(std::unique_ptr<std::istream> stream) {
    if (!stream) {
        Log::I("DeserializeBinary Failed!");
        return {};
    }
    std::any root;
    try {
        root = BinaryGraph::Read(ReadAll(*stream));
    } catch (const std::exception& e) {
        Log::I(std::string(e.what()));
        return {};
    }
    if (!root.has_value()) Log::I("DeserializeBinary Failed!");
    return root;
}

std::any DeserializeBinary(const std::string& path) {
    if (path.empty()) {
        Log::I("DeserializeBinary Without Valid Path.");
        return {};
    }
    std::error_code ec;
    // The error_code form does not throw; a missing path and a directory both end here.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::I("DeserializeBinary File Not Exit.");
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    std::any root;
    try {
        // Joins the read and decode errors in one handler, so each is logged once below with the
        // path.
        if (!file) throw std::ios_base::failure("the file cannot be opened");
        root = BinaryGraph::Read(ReadAll(file));
    } catch (const std::exception&) {
        root.reset();
    }
    if (!root.has_value()) Log::I("DeserializeBinary Failed:" + path);
    return root;
}

} // namespace Vantrel::Utility::Serialize
