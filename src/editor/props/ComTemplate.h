// Row templates of the property panel: each row class has a layout "Resources/UI/EditorCom/<row class>"
// (content/layouts/Resources/UI/EditorCom/<row class>.prefab) whose root carries the row component.
#pragma once

#include "core/system/TypeName.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace ComTemplate {

// The layout name of a row class's template.
std::string NameFor(const std::string& rowClass);
template <class T> std::string DefaultName() {
    return NameFor(Vantrel::ShortTypeName<T>());
}
// An inactive copy of the template layout under `parent`, loaded through the document's loader; null
// (logged) when the name loads no layout.
Engine::GameObject* Load(const std::string& name, Engine::Transform* parent);

} // namespace ComTemplate
