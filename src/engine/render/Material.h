#pragma once
// Material: a shader picked by name with named float, int, vector and texture parameters. A graphic that
// carries one is drawn by the shader, which reads the parameters; a parameter never set reads as zero (a
// texture as null).
#include "engine/Math.h"
#include "engine/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Shader;

class Material {
public:
    explicit Material(const Shader& shader) : m_Shader(&shader) {}
    // A new material of the named shader; null (logged) when no shader has that name.
    static std::shared_ptr<Material> Create(std::string_view shaderName);

    const Shader& shader() const { return *m_Shader; }
    const std::string& shaderName() const;

    void SetFloat(std::string_view name, float value) { Set(m_Floats, name, value); }
    float GetFloat(std::string_view name) const { return Get(m_Floats, name); }
    void SetInt(std::string_view name, int value) { Set(m_Ints, name, value); }
    int GetInt(std::string_view name) const { return Get(m_Ints, name); }
    void SetVector(std::string_view name, const Vec4& value) { Set(m_Vectors, name, value); }
    Vec4 GetVector(std::string_view name) const { return Get(m_Vectors, name); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(m_Textures, name, std::move(value)); }
    TexturePtr GetTexture(std::string_view name) const { return Get(m_Textures, name); }
    // Whether a parameter of any kind has been set under the name.
    bool HasProperty(std::string_view name) const;

private:
    template <class T> using Table = std::map<std::string, T, std::less<>>;

    template <class T> static void Set(Table<T>& table, std::string_view name, T value) {
        const auto found = table.find(name);
        if (found != table.end())
            found->second = std::move(value);
        else
            table.emplace(std::string(name), std::move(value));
    }
    template <class T> static T Get(const Table<T>& table, std::string_view name) {
        const auto found = table.find(name);
        return found == table.end() ? T{} : found->second;
    }

    const Shader* m_Shader;
    Table<float> m_Floats;
    Table<int> m_Ints;
    Table<Vec4> m_Vectors;
    Table<TexturePtr> m_Textures;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace Engine
