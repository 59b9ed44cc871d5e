/*
 * Creates materials from a shader's name and answers which shader and parameters they hold, a
 * parameter counting as present if one of the four typed tables has its name.
 */
#include "engine/render/Material.h"

#include "engine/Console.h"
#include "engine/render/Shader.h"

namespace Engine {

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    const Shader* shader = Shader::Find(shaderName);
    if (shader == nullptr) {
        ConsoleWrite(ConsoleLevel::Error, "No shader named \"" + std::string(shaderName) + "\"");
        return nullptr;
    }
    // The material keeps a bare pointer, so the shader must outlive it.
    return std::make_shared<Material>(*shader);
}

const std::string& Material::shaderName() const {
    return m_Shader->name();
}

bool Material::HasProperty(std::string_view name) const {
    return m_Floats.contains(name) || m_Ints.contains(name) || m_Vectors.contains(name) ||
           m_Textures.contains(name);
}

} // namespace Engine
