// SpritesData: a named set of sprites a panel can look sprites up in by name; SpritesHandler searches
// several sets, the last one first.
#pragma once

#include "engine/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantrel {

class SpritesData {
public:
    // Null for an empty name or a set without sprites. The name map is built from the list on first use.
    Engine::SpritePtr Find(std::string_view name);
    // Ignores null and a name already present.
    void AddSprite(Engine::SpritePtr sprite);
    void ClearAllSprites();

    std::string m_AtlasName;
    std::vector<Engine::SpritePtr> m_SpriteList;

private:
    void BuildMap();

    std::optional<std::unordered_map<std::string, Engine::SpritePtr>> m_SpritesMap;
};

class SpritesHandler {
public:
    explicit SpritesHandler(std::vector<std::shared_ptr<SpritesData>> spritesData)
        : m_SpritesData(std::move(spritesData)) {}

    // The first hit searching the sets from the last to the first, skipping missing ones.
    Engine::SpritePtr FindSprite(std::string_view name) const;

private:
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
};

} // namespace Vantrel
