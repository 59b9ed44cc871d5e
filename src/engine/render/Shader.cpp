/*
 * Looks a shader up by exact name in a table of four, built on the first call; returned pointers
 * refer to that table and stay valid until static destruction.
 */
#include "engine/render/Shader.h"

#include "engine/ui/ClipShaders.h"

#include <array>

namespace Engine {

const Shader* Shader::Find(std::string_view name) {
    static const std::array<Shader, 4> builtIn{
        Shader("UIClip/HoleShader", &ClipShaders::DrawHoles),
        Shader("UIClip/Circle", &ClipShaders::DrawCircle),
        Shader("UIClip/Square", &ClipShaders::DrawSquare),
        Shader("UIClip/Highlight", &ClipShaders::DrawHighlight),
    };
    for (const Shader& shader : builtIn)
        if (shader.name() == name) return &shader;
    return nullptr;
}

} // namespace Engine
