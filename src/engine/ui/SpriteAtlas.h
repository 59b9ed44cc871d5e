#pragma once
// SpriteAtlas: named sprites cut from one texture. Loaded from a PNG and a JSON list of named rectangles:
//   {"name": "UIAtlas", "sprites": [{"name": "btn", "x": 0, "y": 0, "width": 64, "height": 32,
//                                    "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}]}
// x and y are the rectangle's top-left corner in image pixels; pivot and border (left, bottom, right, top,
// in pixels) are optional. A sprite's native size is its rectangle's size.
#include "engine/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SpriteAtlas {
public:
    SpriteAtlas(std::string name, TexturePtr texture)
        : m_Name(std::move(name)), m_Texture(std::move(texture)) {}

    const std::string& name() const { return m_Name; }
    const TexturePtr& texture() const { return m_Texture; }
    // nullptr when the atlas has no sprite of that name.
    SpritePtr GetSprite(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(m_Sprites.size()); }
    // A second sprite of a name replaces the first.
    void Add(SpritePtr sprite);

private:
    std::string m_Name;
    TexturePtr m_Texture;
    std::map<std::string, SpritePtr, std::less<>> m_Sprites;
};

using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

// nullptr (logged) when the image cannot be decoded or the list is not valid JSON; entries with a missing
// name, a bad rectangle or one outside the image are logged and skipped. `name` is used when the list
// names no atlas.
SpriteAtlasPtr LoadAtlasFromMemory(const void* png, std::size_t pngSize, std::string_view json,
                                   std::string name = "atlas");
SpriteAtlasPtr LoadAtlasFromMemory(const std::vector<std::uint8_t>& png, std::string_view json,
                                   std::string name = "atlas");

} // namespace Engine
