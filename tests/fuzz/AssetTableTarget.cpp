// An asset table file read as its object graph; bad bytes are logged and give no object.
#include "fuzz/FuzzTarget.h"
#include "services/resources/UtilitySerializeBinary.h"

#include <sstream>

namespace Fuzz {
namespace {

// Passes each input to the binary deserializer as a stream and drops the result, so a run judges
// only how the reader copes, not what it returns.
class AssetTableTarget : public FuzzTarget {
public:
    void Run(std::span<const std::uint8_t> bytes) override {
        // The stream owns a copy of the bytes, made with an explicit length so that zero bytes
        // inside the input do not cut it short.
        auto stream = std::make_unique<std::istringstream>(
            std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        Vantrel::Utility::Serialize::DeserializeBinary(std::move(stream));
    }

    std::vector<std::string> Dictionary() const override {
        return {"\x00",
                "\x01",
                "\x04",
                "\x05",
                "\x06",
                "\x07",
                "\x09",
                "\x0a",
                "\x0b",
                "\x0c",
                "\x0d",
                "\x0e",
                "\x0f",
                "\x10",
                "\x11",
                "\xff\xff\xff\x7f",
                "\xff\xff\xff\xff",
                "Vantrel.AssetDataPackage+ABUnit",
                "Vantrel.AssetData"};
    }
};

} // namespace

// The class is local to this source, so other code can create it only through this function.
std::unique_ptr<FuzzTarget> MakeAssetTableTarget() {
    return std::make_unique<AssetTableTarget>();
}

} // namespace Fuzz
