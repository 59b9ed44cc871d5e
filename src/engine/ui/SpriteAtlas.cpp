/*
 * Builds an atlas from image bytes and a JSON list. The vector overload forwards to the pointer
 * one, which parses the list, decodes the image, then checks the entries one by one and hands the
 * good ones to Add. A broken document or image gives null, while a bad entry costs only itself.
 * Every sprite shares the one texture.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/Console.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// A missing key fails just like a value of the wrong type, and `out` is then left untouched.
bool ReadNumber(const nlohmann::json& entry, const char* key, float& out) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) return false;
    out = it->get<float>();
    return true;
}

// [a, b, ...] of `count` numbers; false when present but malformed.
bool ReadFloats(const nlohmann::json& entry, const char* key, float* out, size_t count) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_array() || it->size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        // Numbers before a bad one are already in `out`; the caller drops the whole entry on
        // false, so the half-filled array goes unused.
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

void Warn(const std::string& atlas, const std::string& what) {
    ConsoleWrite(ConsoleLevel::Warning, "Sprite atlas " + atlas + ": " + what);
}

} // namespace

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    // The map's transparent std::less<> lets a string_view be looked up without building a
    // std::string.
    auto it = m_Sprites.find(name);
    return it == m_Sprites.end() ? nullptr : it->second;
}

void SpriteAtlas::Add(SpritePtr sprite) {
    // std::move is only a cast here: the pointer is emptied inside the assignment, after name()
    // has supplied the key.
    if (sprite) m_Sprites[sprite->name()] = std::move(sprite);
}

SpriteAtlasPtr LoadAtlasFromMemory(const void* png, std::size_t pngSize, std::string_view json,
                                   std::string name) {
    // The final false turns parse exceptions off; bad input comes back as a discarded value
    // instead.
    const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Warn(name, "the sprite list is not a JSON object");
        return nullptr;
    }
    // Settled before the texture is loaded, so the texture and the later warnings carry the list's
    // own name.
    if (auto it = doc.find("name"); it != doc.end() && it->is_string() && !it->get<std::string>().empty())
        name = it->get<std::string>();
    TexturePtr texture = png && pngSize > 0 ? Texture::LoadFromMemory(png, pngSize, name) : nullptr;
    if (!texture) {
        Warn(name, "the image cannot be decoded");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(name, texture);
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_array()) {
        Warn(name, "no \"sprites\" list");
        // Without a list the caller still gets an atlas, with its texture and no sprites.
        return atlas;
    }
    for (size_t i = 0; i < sprites->size(); ++i) {
        const nlohmann::json& entry = (*sprites)[i];
        auto nameIt = entry.is_object() ? entry.find("name") : entry.end();
        if (!entry.is_object() || nameIt == entry.end() || !nameIt->is_string() ||
            nameIt->get<std::string>().empty()) {
            Warn(name, "sprite " + std::to_string(i) + " has no name, skipped");
            continue;
        }
        const std::string spriteName = nameIt->get<std::string>();
        float x = 0, y = 0, w = 0, h = 0;
        float pivot[2] = {0.5f, 0.5f};
        float border[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        // An absent pivot or border keeps the defaults above, since ReadFloats returns true for
        // it.
        const bool numbers = ReadNumber(entry, "x", x) && ReadNumber(entry, "y", y) &&
                             ReadNumber(entry, "width", w) && ReadNumber(entry, "height", h) &&
                             ReadFloats(entry, "pivot", pivot, 2) && ReadFloats(entry, "border", border, 4);
        if (!numbers || w <= 0.0f || h <= 0.0f) {
            Warn(name, "sprite " + spriteName + " has a bad rectangle, skipped");
            continue;
        }
        // Touching the edge is allowed: on an image 64 wide, x 32 with width 32 passes, x 33 gives
        // 65 and is skipped.
        if (x < 0.0f || y < 0.0f || x + w > texture->width() || y + h > texture->height()) {
            Warn(name, "sprite " + spriteName + " lies outside the image, skipped");
            continue;
        }
        atlas->Add(std::make_shared<Sprite>(texture, Rect(x, y, w, h), spriteName, Vec2(pivot[0], pivot[1]),
                                            Vec4(border[0], border[1], border[2], border[3])));
    }
    return atlas;
}

SpriteAtlasPtr LoadAtlasFromMemory(const std::vector<std::uint8_t>& png, std::string_view json,
                                   std::string name) {
    return LoadAtlasFromMemory(png.data(), png.size(), json, std::move(name));
}

} // namespace Engine
