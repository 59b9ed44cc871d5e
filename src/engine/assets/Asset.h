#pragma once
// Asset: the base of everything loaded by name (from the built-in resources folder or an asset bundle).
// TextAsset holds raw bytes; Holder<T> carries an engine value (sprite, texture, font, atlas, template...)
// that is not an asset class itself. As<T>() reads either kind. Unloading releases the content: holders
// of the asset keep a valid but empty object.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Asset : public std::enable_shared_from_this<Asset> {
public:
    explicit Asset(std::string name) : m_Name(std::move(name)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& name() const { return m_Name; }
    // False once unloaded.
    bool loaded() const { return m_Loaded; }
    // A template of scene objects (instantiated, never unloaded on its own).
    virtual bool isTemplate() const { return false; }
    // Drops the content; later reads see an empty asset.
    void Unload() {
        if (!m_Loaded) return;
        m_Loaded = false;
        ReleaseContent();
    }

    // The asset as T: itself when it is a T, else the value it holds when that is a T; null otherwise or
    // once unloaded.
    template <class T> std::shared_ptr<T> As();
    template <class T> bool Is() { return As<T>() != nullptr; }

protected:
    virtual void ReleaseContent() {}
    virtual std::shared_ptr<void> HeldValue(const std::type_info&) const { return nullptr; }

private:
    std::string m_Name;
    bool m_Loaded = true;
};

using AssetPtr = std::shared_ptr<Asset>;

// Raw bytes of a file: tables, scene files, scripts, settings.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes)
        : Asset(std::move(name)), m_Bytes(std::move(bytes)) {}

    const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }
    std::string_view text() const { return {reinterpret_cast<const char*>(m_Bytes.data()), m_Bytes.size()}; }

protected:
    void ReleaseContent() override { std::vector<std::uint8_t>().swap(m_Bytes); }

private:
    std::vector<std::uint8_t> m_Bytes;
};

// An asset carrying one engine value of type T.
template <class T> class Holder final : public Asset {
public:
    Holder(std::string name, std::shared_ptr<T> value, bool isTemplate = false)
        : Asset(std::move(name)), m_Value(std::move(value)), m_Template(isTemplate) {}

    const std::shared_ptr<T>& value() const { return m_Value; }
    bool isTemplate() const override { return m_Template; }

protected:
    void ReleaseContent() override { m_Value.reset(); }
    std::shared_ptr<void> HeldValue(const std::type_info& type) const override {
        return type == typeid(T) ? std::static_pointer_cast<void>(m_Value) : nullptr;
    }

private:
    std::shared_ptr<T> m_Value;
    bool m_Template;
};

template <class T> std::shared_ptr<T> Asset::As() {
    if (!m_Loaded) return nullptr;
    if constexpr (std::is_base_of_v<Asset, T>) {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    } else {
        return std::static_pointer_cast<T>(HeldValue(typeid(T)));
    }
}

} // namespace Engine
