#pragma once
// Marks a saved class: it derives from Vantrel::BaseData, has a parameterless constructor, lists its fields
// and owns one save file. Listed as
//     list.Add<PlayerData>().With(Vantrel::LocalSaveDataAttribute::Of<PlayerData>()).As<Vantrel::BaseData>();
#include "core/system/BaseAttribute.h"
#include "services/save/SavedClass.h"

namespace Vantrel {

class LocalSaveDataAttribute : public BaseAttribute {
public:
    template <class T> static LocalSaveDataAttribute Of() {
        return LocalSaveDataAttribute(SavedClass::Of<T>());
    }

    const SavedClass& savedClass() const { return m_SavedClass; }

private:
    explicit LocalSaveDataAttribute(SavedClass savedClass) : m_SavedClass(std::move(savedClass)) {}

    SavedClass m_SavedClass;
};

} // namespace Vantrel
