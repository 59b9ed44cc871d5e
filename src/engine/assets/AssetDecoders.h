#pragma once
// Turns the bytes of a named entry into a typed asset, chosen by the entry's extension, and ranks the
// extensions for names that match several entries (a layout before an atlas before its image...).
#include "engine/assets/Asset.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A place entries are read from (a folder or an archive), for decoders that need companion entries.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual std::optional<std::vector<std::uint8_t>> ReadEntry(const std::string& entry) const = 0;
    // For log lines: the folder or archive path.
    virtual std::string Describe() const = 0;
};

struct AssetDecodeContext {
    const AssetSource& source;
    std::string entry;     // the entry's stored name ("UI/Main.prefab")
    std::string assetName; // the name the asset is requested by
    // Loads another asset of the same bundle or folder by name (null when there is none); stays usable
    // after decoding, for lookups made when a layout is instantiated.
    std::function<AssetPtr(std::string_view)> loadSibling;
};

// Null (after logging why) when the bytes cannot be decoded.
using AssetDecoder = std::function<AssetPtr(const AssetDecodeContext&, std::vector<std::uint8_t> bytes)>;

class AssetDecoders {
public:
    AssetDecoders();

    // The running App's table.
    static AssetDecoders& Current();

    // Decoders of later registrations replace earlier ones for the same extension. A lower rank wins
    // among entries matching one name.
    void Register(const std::vector<std::string>& extensions, int rank, AssetDecoder decoder);

    // Extensions without a decoder become text assets.
    AssetPtr Decode(const AssetDecodeContext& context, std::vector<std::uint8_t> bytes) const;
    int RankOf(const std::string& entry) const;

    static constexpr int kTextRank = 100;

private:
    struct Entry {
        std::string extension; // lower case, with the dot
        int rank;
        AssetDecoder decoder;
    };
    const Entry* Find(const std::string& entry) const;

    std::vector<Entry> m_Entries;
};

} // namespace Engine
