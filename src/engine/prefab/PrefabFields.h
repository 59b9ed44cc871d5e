#pragma once
// PrefabFields: what a component type hands to the prefab reader and writer, field by field. Values are read
// and written through accessors (or a member), sprites and fonts by name, references to other objects of the
// prefab by their path below its root ("" is the root itself, "Content/Title" a descendant).
//
//   types.Register<Slider>("Slider", [](Slider& s, PrefabFields& f) {
//       f.Property<float>("minValue", [&] { return s.minValue(); }, [&](float v) { s.SetMinValue(v); });
//       f.Reference<RectTransform>("fillRect", [&] { return s.fillRect(); }, [&](RectTransform* r) {
//       s.SetFillRect(r); });
//   });
//
// Value forms: bool, int (enumerations as their integer), float, string, Vec2/Vec3/Vec4 as [x, y, ...], Color
// as [r, g, b, a] (or "#rrggbb[aa]" when read), string lists and reference lists as arrays, other assets
// by name. A value of the wrong form is logged and skipped; a missing one leaves the component as it is.
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/assets/Asset.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

bool ReadPrefabValue(const nlohmann::json& in, bool& out);
bool ReadPrefabValue(const nlohmann::json& in, int& out);
bool ReadPrefabValue(const nlohmann::json& in, float& out);
bool ReadPrefabValue(const nlohmann::json& in, std::string& out);
bool ReadPrefabValue(const nlohmann::json& in, Vec2& out);
bool ReadPrefabValue(const nlohmann::json& in, Vec3& out);
bool ReadPrefabValue(const nlohmann::json& in, Vec4& out);
bool ReadPrefabValue(const nlohmann::json& in, Color& out);
bool ReadPrefabValue(const nlohmann::json& in, std::vector<std::string>& out);
void WritePrefabValue(nlohmann::json& out, bool value);
void WritePrefabValue(nlohmann::json& out, int value);
void WritePrefabValue(nlohmann::json& out, float value);
void WritePrefabValue(nlohmann::json& out, const std::string& value);
void WritePrefabValue(nlohmann::json& out, Vec2 value);
void WritePrefabValue(nlohmann::json& out, const Vec3& value);
void WritePrefabValue(nlohmann::json& out, const Vec4& value);
void WritePrefabValue(nlohmann::json& out, const Color& value);
void WritePrefabValue(nlohmann::json& out, const std::vector<std::string>& value);

// The state shared by every component of one prefab being read (fix-ups, resolvers) or written (its root).
struct PrefabReadState;
struct PrefabWriteState;

class PrefabFields {
public:
    PrefabFields(PrefabReadState& state, const nlohmann::json& in, std::string path);
    PrefabFields(PrefabWriteState& state, nlohmann::json& out);

    bool reading() const { return m_Read != nullptr; }

    template <class T, class Get, class Set> void Property(std::string_view name, Get&& get, Set&& set) {
        if (reading()) {
            const nlohmann::json* in = Find(name);
            if (!in) return;
            if constexpr (std::is_enum_v<T>) {
                int value = 0;
                if (ReadPrefabValue(*in, value))
                    set(static_cast<T>(value));
                else
                    BadValue(name);
            } else {
                T value{};
                if (ReadPrefabValue(*in, value))
                    set(value);
                else
                    BadValue(name);
            }
        } else {
            if constexpr (std::is_enum_v<T>)
                WritePrefabValue(Slot(name), static_cast<int>(get()));
            else
                WritePrefabValue(Slot(name), static_cast<T>(get()));
        }
    }

    template <class T> void Field(std::string_view name, T& member) {
        Property<T>(
            name, [&member] { return member; }, [&member](const T& v) { member = v; });
    }

    // By name through the sprite resolver; written as the sprite's name.
    void SpriteProperty(std::string_view name, const std::function<SpritePtr()>& get,
                        const std::function<void(SpritePtr)>& set);
    // By name through the font resolver; a missing or empty name is the default font (null).
    void FontProperty(std::string_view name, const std::function<FontPtr()>& get,
                      const std::function<void(FontPtr)>& set);

    // T is GameObject, Transform, RectTransform or a component type; resolved once the whole prefab is built.
    template <class T>
    void Reference(std::string_view name, std::function<T*()> get, std::function<void(T*)> set) {
        if (reading()) {
            DeferReference(name, [set](GameObject* object) {
                T* found = Pick<T>(object);
                if (found) set(found);
                return found != nullptr;
            });
        } else {
            T* target = get();
            WriteReference(name, target ? ObjectOf(target) : nullptr);
        }
    }
    // A reference held in a plain pointer member.
    template <class T> void Reference(std::string_view name, T*& member) {
        Reference<T>(name, std::function<T*()>([&member] { return member; }),
                     std::function<void(T*)>([&member](T* target) { member = target; }));
    }
    template <class T> void Reference(std::string_view name, Ref<T>& member) {
        Reference<T>(name, std::function<T*()>([&member] { return member.get(); }),
                     std::function<void(T*)>([&member](T* target) { member = target; }));
    }

    // A list of references, an array of paths; an entry that is missing or lacks the type is logged and left
    // out, the others keep their order.
    template <class T>
    void ReferenceList(std::string_view name, std::function<std::vector<T*>()> get,
                       std::function<void(std::vector<T*>)> set) {
        if (reading()) {
            auto found = std::make_shared<std::vector<T*>>();
            DeferReferenceList(
                name,
                [found](GameObject* object) {
                    T* target = Pick<T>(object);
                    if (target) found->push_back(target);
                    return target != nullptr;
                },
                [found, set] { set(std::move(*found)); });
        } else {
            std::vector<const GameObject*> targets;
            for (T* target : get())
                targets.push_back(target ? ObjectOf(target) : nullptr);
            WriteReferenceList(name, targets);
        }
    }
    template <class T> void ReferenceList(std::string_view name, std::vector<T*>& member) {
        ReferenceList<T>(name, std::function<std::vector<T*>()>([&member] { return member; }),
                         std::function<void(std::vector<T*>)>([&member](std::vector<T*> v) { member = v; }));
    }
    template <class T> void ReferenceList(std::string_view name, std::vector<Ref<T>>& member) {
        ReferenceList<T>(name, std::function<std::vector<T*>()>([&member] {
                             std::vector<T*> targets;
                             for (const Ref<T>& ref : member)
                                 targets.push_back(ref.get());
                             return targets;
                         }),
                         std::function<void(std::vector<T*>)>([&member](std::vector<T*> targets) {
                             member.assign(targets.begin(), targets.end());
                         }));
    }

    // An asset of class T (an Asset subclass) by name through the asset resolver; written as its name. A
    // name that is not found, or names an asset of another kind, is logged and gives null.
    template <class T>
    void AssetProperty(std::string_view name, const std::function<std::shared_ptr<T>()>& get,
                       const std::function<void(std::shared_ptr<T>)>& set) {
        static_assert(std::is_base_of_v<Asset, T>, "asset fields hold asset classes");
        if (!reading()) {
            const std::shared_ptr<T> asset = get();
            WriteAssetName(name, asset ? &asset->name() : nullptr);
            return;
        }
        const std::optional<AssetPtr> found = ReadAsset(name);
        if (!found) return;
        std::shared_ptr<T> typed = *found ? (*found)->template As<T>() : nullptr;
        if (*found && !typed) WrongAssetKind(name, (*found)->name());
        set(std::move(typed));
    }

private:
    template <class T> static T* Pick(GameObject* object) {
        if constexpr (std::is_same_v<T, GameObject>)
            return object;
        else if constexpr (std::is_base_of_v<Transform, T>)
            return dynamic_cast<T*>(object->transform());
        else
            return object->GetComponent<T>();
    }
    template <class T> static const GameObject* ObjectOf(const T* target) {
        if constexpr (std::is_same_v<T, GameObject>)
            return target;
        else
            return target->gameObject();
    }

    const nlohmann::json* Find(std::string_view name) const;
    nlohmann::json& Slot(std::string_view name);
    void BadValue(std::string_view name) const;
    // The field's text; nothing (logged when of the wrong form) when it is absent, null or not a text.
    std::optional<std::string> ReadName(std::string_view name) const;
    void DeferReference(std::string_view name, std::function<bool(GameObject*)> bind);
    void WriteReference(std::string_view name, const GameObject* target);
    // add: each resolved entry in order (false when it lacks the type); done: after the last.
    void DeferReferenceList(std::string_view name, std::function<bool(GameObject*)> add,
                            std::function<void()> done);
    void WriteReferenceList(std::string_view name, const std::vector<const GameObject*>& targets);
    // Nothing when the field is absent or of the wrong form; null for an empty name or one not found.
    std::optional<AssetPtr> ReadAsset(std::string_view name);
    void WrongAssetKind(std::string_view name, const std::string& assetName) const;
    void WriteAssetName(std::string_view name, const std::string* assetName);

    PrefabReadState* m_Read = nullptr;
    const nlohmann::json* m_In = nullptr;
    std::string m_Path;
    PrefabWriteState* m_Write = nullptr;
    nlohmann::json* m_Out = nullptr;
};

} // namespace Engine
