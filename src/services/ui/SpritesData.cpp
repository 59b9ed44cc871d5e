/*
 * Finds sprites by name through a map built from the list on first use; SpritesHandler asks
 * several sets in turn.
 */
#include "services/ui/SpritesData.h"

namespace Vantrel {

Engine::SpritePtr SpritesData::Find(std::string_view name) {
    if (name.empty() || m_SpriteList.empty()) return nullptr;
    if (!m_SpritesMap) BuildMap();
    const auto found = m_SpritesMap->find(std::string(name));
    return found == m_SpritesMap->end() ? nullptr : found->second;
}

void SpritesData::BuildMap() {
    m_SpritesMap.emplace();
    // emplace keeps the first entry of a name, so walking backwards lets the last duplicate in the
    // list win.
    for (auto it = m_SpriteList.rbegin(); it != m_SpriteList.rend(); ++it)
        if (*it) m_SpritesMap->emplace((*it)->name(), *it);
}

void SpritesData::AddSprite(Engine::SpritePtr sprite) {
    if (!sprite) return;
    if (!m_SpritesMap) BuildMap();
    // The map decides whether the name is new, which keeps map and list in step.
    if (!m_SpritesMap->emplace(sprite->name(), sprite).second) return;
    m_SpriteList.push_back(std::move(sprite));
}

void SpritesData::ClearAllSprites() {
    m_SpriteList.clear();
    m_SpritesMap.emplace();
}

Engine::SpritePtr SpritesHandler::FindSprite(std::string_view name) const {
    for (auto it = m_SpritesData.rbegin(); it != m_SpritesData.rend(); ++it)
        if (*it)
            if (Engine::SpritePtr sprite = (*it)->Find(name)) return sprite;
    return nullptr;
}

} // namespace Vantrel
