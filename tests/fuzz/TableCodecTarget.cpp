// Table bytes decoded by class name; bad bytes and table content breaking its rules are rejected. Input: the
// class name, a line break, then the message bytes.
#include "fuzz/FuzzTarget.h"
#include "services/config/ConfigErrors.h"
#include "services/config/ProtoWire.h"
#include "services/config/Protobuf.h"

#include <algorithm>
#include <stdexcept>

namespace Fuzz {
namespace {

class TableCodecTarget : public FuzzTarget {
public:
    void Run(std::span<const std::uint8_t> bytes) override {
        const auto newline = std::find(bytes.begin(), bytes.end(), '\n');
        if (newline == bytes.end()) return;
        const std::string className(bytes.begin(), newline);
        const std::size_t index = static_cast<std::size_t>(newline - bytes.begin()) + 1;
        try {
            Vantrel::Utility::Protobuf::FromBytes(className, bytes.data(), index, bytes.size() - index);
        } catch (const Vantrel::ProtoDecodeError&) {
        } catch (const Vantrel::ConfigDataError&) {
        } catch (const std::invalid_argument&) {
        }
    }

    std::vector<std::string> Dictionary() const override {
        return {"StageTable\n",
                "ShopTable\n",
                "ConstTable\n",
                "TDStage\n",
                "\x08",
                "\x0a",
                "\x12",
                "\x1a",
                "\x0d",
                "\x15",
                "\x09",
                "\xff\xff\xff\xff\x0f",
                "\x80\x80\x80\x80\x80\x80\x80\x80\x80\x01"};
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakeTableCodecTarget() {
    return std::make_unique<TableCodecTarget>();
}

} // namespace Fuzz
