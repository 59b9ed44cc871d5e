/*
 * Keeps the table that maps a file extension to a decoder and a rank, and fills it with the
 * built-in formats. Decode looks up the extension of the stored entry, not of the requested name,
 * which may have none, and hands the bytes to the decoder found or wraps them as text. Decoders
 * get companion files through the context's source and other assets through loadSibling. A decoder
 * that rejects its input logs through Refuse and returns null, which callers take as a failed
 * load.
 */
#include "engine/assets/AssetDecoders.h"

#include "engine/Console.h"
#include "engine/Font.h"
#include "engine/Sprite.h"
#include "engine/assets/AppService.h"
#include "engine/assets/AssetFinder.h"
#include "engine/assets/AssetName.h"
#include "engine/assets/PrefabAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/SkeletonData.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/video/VideoClip.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// A decoded image: answers both as its texture and as a sprite over the whole texture.
class ImageAsset final : public Asset {
public:
    ImageAsset(std::string name, SpritePtr sprite) : Asset(std::move(name)), m_Sprite(std::move(sprite)) {}

protected:
    void ReleaseContent() override { m_Sprite.reset(); }
    // As casts the returned void pointer back without a check, so each typeid tested here must
    // name exactly the type of the pointer returned beside it.
    std::shared_ptr<void> HeldValue(const std::type_info& type) const override {
        if (!m_Sprite) return nullptr;
        if (type == typeid(Sprite)) return m_Sprite;
        if (type == typeid(Texture)) return m_Sprite->texture();
        return nullptr;
    }

private:
    SpritePtr m_Sprite;
};

// Only logs; the decoder calling it must still return null itself.
void Refuse(const AssetDecodeContext& context, const std::string& why) {
    ConsoleWrite(ConsoleLevel::Error,
                 "Asset " + context.entry + " in " + context.source.Describe() + " cannot be read: " + why);
}

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The image an atlas list is cut from: its "image" (beside the list), else the list's name with ".png".
std::optional<std::string> AtlasImageEntry(const std::string& entry, const std::string& json) {
    std::string folder;
    // Keeps the trailing slash, so "UI/Icons.atlas" with the image "sheet.png" gives
    // "UI/sheet.png". A list at the root leaves the folder empty.
    if (size_t slash = entry.rfind('/'); slash != std::string::npos) folder = entry.substr(0, slash + 1);
    // Parsing with exceptions off turns broken JSON into a discarded value, which is not an object
    // and so falls through to the default image name.
    auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_object()) {
        if (auto it = root.find("image"); it != root.end()) {
            // An "image" that is present but not a string, or that could step out of the folder,
            // ends the search instead of falling back to the default name.
            if (!it->is_string() || !IsSafeRelativeName(it->get<std::string>())) return std::nullopt;
            return folder + it->get<std::string>();
        }
    }
    // "UI/Icons.atlas" becomes "UI/Icons.png".
    return std::string(StripExtension(entry)) + ".png";
}

} // namespace

// The ranks used here all stay below kTextRank, so for equally good name matches a known format
// comes before an entry that would load as plain text.
AssetDecoders::AssetDecoders() {
    // Layouts rank first, then atlases (before the image they are cut from).
    Register({".prefab"}, 0, [](const AssetDecodeContext& c, std::vector<std::uint8_t> b) {
        // The layout resolves names through this environment after decoding too. Each lookup
        // therefore captures its own copy of loadSibling, because the context is only borrowed for
        // the duration of this call.
        auto environment = std::make_shared<PrefabEnvironment>();
        environment->types = PrefabAssets::Current().sharedTypes();
        environment->sprites = [sibling = c.loadSibling](std::string_view name) {
            return FindSprite(name, sibling);
        };
        environment->fonts = [sibling = c.loadSibling](std::string_view name) {
            return FindFont(name, sibling);
        };
        environment->assets = [sibling = c.loadSibling](std::string_view name) {
            return FindLoadedAsset<Asset>(name, sibling);
        };
        auto prefab = Prefab::Parse(AsText(b), c.assetName, std::move(environment));
        if (!prefab) {
            Refuse(c, "not a layout");
            return AssetPtr();
        }
        // The final true marks the holder as a template.
        return AssetPtr(std::make_shared<Holder<Prefab>>(c.assetName, std::move(prefab), true));
    });
    Register({".atlas"}, 10, [](const AssetDecodeContext& c, std::vector<std::uint8_t> b) {
        std::string json = AsText(b);
        auto image = AtlasImageEntry(c.entry, json);
        // Null both when no usable image name was found and when the source lacks that entry; the
        // message shows "?" in the first case.
        auto png = image ? c.source.ReadEntry(*image) : std::nullopt;
        if (!png) {
            Refuse(c, "its image " + image.value_or("?") + " is missing");
            return AssetPtr();
        }
        auto atlas = LoadAtlasFromMemory(*png, json, c.assetName);
        if (!atlas) {
            Refuse(c, "not an atlas");
            return AssetPtr();
        }
        return AssetPtr(std::make_shared<Holder<SpriteAtlas>>(c.assetName, std::move(atlas)));
    });
    Register({".png", ".jpg", ".jpeg", ".bmp", ".tga"}, 60,
             [](const AssetDecodeContext& c, std::vector<std::uint8_t> b) {
                 auto texture = Texture::LoadFromMemory(b.data(), b.size(), c.assetName);
                 if (!texture) {
                     Refuse(c, "not an image");
                     return AssetPtr();
                 }
                 // One image has to answer for two types, Sprite and Texture, which a Holder with
                 // its single type cannot do.
                 return AssetPtr(
                     std::make_shared<ImageAsset>(c.assetName, Sprite::Create(std::move(texture))));
             });
    Register({".wav", ".ogg"}, 40, [](const AssetDecodeContext& c, std::vector<std::uint8_t> b) {
        std::string why;
        auto clip = AudioClip::FromMemory(c.assetName, std::move(b), &why);
        if (!clip) Refuse(c, why);
        // The clip is an asset itself and needs no Holder. A failed clip is a null pointer, so
        // returning it reports the failure.
        return AssetPtr(clip);
    });
    Register({".webm", ".mkv", ".mp4"}, 45, [](const AssetDecodeContext& c, std::vector<std::uint8_t> b) {
        std::string why;
        auto clip = VideoClip::FromMemory(c.assetName, std::move(b), &why);
        if (!clip) Refuse(c, why);
        // As with audio, a null clip passes straight through as the failure result.
        return AssetPtr(clip);
    });
    Register({".ttf", ".otf", ".ttc"}, 50, [](const AssetDecodeContext& c, std::vector<std::uint8_t> b) {
        return AssetPtr(
            std::make_shared<Holder<Font>>(c.assetName, Font::FromMemory(std::move(b), c.assetName)));
    });
    Register({".skeleton"}, 20, [](const AssetDecodeContext& c, std::vector<std::uint8_t> b) {
        std::string why;
        auto data = SkeletonData::Parse(AsText(b), &why);
        if (!data) {
            Refuse(c, why);
            return AssetPtr();
        }
        return AssetPtr(std::make_shared<Holder<SkeletonData>>(c.assetName, std::move(data)));
    });
    Register({".particle"}, 30, [](const AssetDecodeContext& c, std::vector<std::uint8_t> b) {
        std::string why;
        auto data = ParticleSystemData::Parse(AsText(b), &why);
        if (!data) {
            Refuse(c, why);
            return AssetPtr();
        }
        return AssetPtr(std::make_shared<Holder<ParticleSystemData>>(c.assetName, std::move(data)));
    });
}

AssetDecoders& AssetDecoders::Current() {
    return AppService<AssetDecoders>();
}

void AssetDecoders::Register(const std::vector<std::string>& extensions, int rank, AssetDecoder decoder) {
    for (const std::string& raw : extensions) {
        std::string ext = ToLowerAscii(raw);
        // Erasing first keeps one entry per extension, so the first hit in Find is the only one.
        // Registering ".PNG" replaces the ".png" entry together with its rank, and leaves ".jpg"
        // from the same earlier call alone.
        std::erase_if(m_Entries, [&](const Entry& e) { return e.extension == ext; });
        m_Entries.push_back({ext, rank, decoder});
    }
}

// The result points into m_Entries, so it is valid only until the next Register.
const AssetDecoders::Entry* AssetDecoders::Find(const std::string& entry) const {
    std::string ext = ExtensionOf(entry);
    for (const Entry& e : m_Entries)
        if (e.extension == ext) return &e;
    return nullptr;
}

int AssetDecoders::RankOf(const std::string& entry) const {
    const Entry* e = Find(entry);
    // An extension without a decoder ranks as text, 100, behind the built-in formats.
    return e ? e->rank : kTextRank;
}

AssetPtr AssetDecoders::Decode(const AssetDecodeContext& context, std::vector<std::uint8_t> bytes) const {
    // The decoder runs from inside the table, so it must not call Register while it works.
    if (const Entry* e = Find(context.entry)) return e->decoder(context, std::move(bytes));
    return std::make_shared<TextAsset>(context.assetName, std::move(bytes));
}

} // namespace Engine
