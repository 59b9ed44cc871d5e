#pragma once
// One saved class as the save service sees it: its file name, how to make an object of it, and how its
// objects become JSON text and are filled from it (through the class's field list).
#include "core/system/TypeName.h"
#include "core/utility/Json.h"
#include "services/save/BaseData.h"
#include "services/save/SaveFile.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>

namespace Vantrel {

class SavedClass {
public:
    template <class T>
    requires std::derived_from<T, BaseData> && std::default_initializable<T>
    static SavedClass Of() {
        SavedClass saved;
        saved.m_Name = {FullTypeName<T>(), ShortTypeName<T>()};
        saved.m_Type = &typeid(T);
        saved.m_Create = [] { return std::make_shared<T>(); };
        saved.m_ToJson = [](const BaseData& object) {
            return Vantrel::ToJson(static_cast<const T&>(object));
        };
        saved.m_FromJson = [](BaseData& object, const std::string& json) {
            Vantrel::FromJson(static_cast<T&>(object), std::string_view(json));
        };
        return saved;
    }

    const SaveFileName& name() const { return m_Name; }
    const std::type_info& type() const { return *m_Type; }
    std::shared_ptr<BaseData> Create() const { return m_Create(); }
    // `object` must be of this class (as made by Create).
    std::string ToJson(const BaseData& object) const { return m_ToJson(object); }
    void FromJson(BaseData& object, const std::string& json) const { m_FromJson(object, json); }

private:
    SavedClass() = default;

    SaveFileName m_Name;
    const std::type_info* m_Type = nullptr;
    std::function<std::shared_ptr<BaseData>()> m_Create;
    std::function<std::string(const BaseData&)> m_ToJson;
    std::function<void(BaseData&, const std::string&)> m_FromJson;
};

// Reads the save file of class `type` from `folder` into a new object that replaces `obj` on success.
inline bool JsonReadWithPW(std::shared_ptr<BaseData>& obj, const SavedClass& type, const std::string& folder,
                           EncryptType encryptType) {
    std::shared_ptr<BaseData> read = type.Create();
    if (!SaveFile::Read(folder, type.name(), encryptType,
                        [&](const std::string& json) { type.FromJson(*read, json); }))
        return false;
    obj = std::move(read);
    return true;
}

// The same for the class of `t`.
template <class T>
bool JsonReadWithPW(std::shared_ptr<T>& t, const std::string& folder, EncryptType encryptType) {
    auto read = std::make_shared<T>();
    const SaveFileName name{FullTypeName<T>(), ShortTypeName<T>()};
    if (!SaveFile::Read(folder, name, encryptType,
                        [&](const std::string& json) { FromJson(*read, std::string_view(json)); }))
        return false;
    t = std::move(read);
    return true;
}

// Writes the save file of `t`, an object of class `type`, into `folder` (failure rules in SaveFile::Write).
inline void JsonWriteWithPW(const BaseData& t, const SavedClass& type, const std::string& folder,
                            EncryptType encryptType) {
    SaveFile::Write(folder, type.name(), encryptType, [&] { return type.ToJson(t); });
}

// Writes the save file of `t` into `folder`, named after its class.
template <class T> void JsonWriteWithPW(const T& t, const std::string& folder, EncryptType encryptType) {
    const SaveFileName name{FullTypeName(typeid(t)), ShortTypeName(typeid(t))};
    SaveFile::Write(folder, name, encryptType, [&] { return ToJson(t); });
}

} // namespace Vantrel
