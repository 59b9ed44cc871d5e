#pragma once
// Loads of the dialogue's own assets by name: row templates and sprite atlases.
#include "engine/ui/SpriteAtlas.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace Vantrel {
class ResLoader;
}

namespace DialogueAssets {

// An inactive copy of the layout template under `parent`, to serve a pool as its template; null (logged)
// when the name loads nothing or no layout.
Engine::GameObject* LoadTemplate(Vantrel::ResLoader& loader, const std::string& name,
                                 Engine::Transform* parent);
// The sprite atlas of the name; null when it is missing or no atlas.
Engine::SpriteAtlasPtr LoadAtlas(Vantrel::ResLoader& loader, const std::string& name);

} // namespace DialogueAssets
