// UIDataTable: the panel registry, by id and by short name. Records are added once (a later record of an id
// already present is ignored) and kept for the whole run.
#pragma once

#include "services/ui/PanelShowMode.h"
#include "services/ui/UIData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantrel {

class UIDataTable {
public:
    template <class E>
    requires std::is_enum_v<E> || std::is_integral_v<E>
    static void AddPanelData(E uiID, std::string name, bool abMode, PanelShowMode showMode) {
        Add(std::make_shared<PanelData>(static_cast<int>(uiID), std::move(name), abMode, showMode));
    }

    // Ignores a null record and an id already present.
    static void Add(std::shared_ptr<UIData> data);

    template <class E>
    requires std::is_enum_v<E>
    static const UIData* Get(E uiID) { return Get(static_cast<int>(uiID)); }
    static const UIData* Get(int uiID);
    // The record whose short name is `name`.
    static const UIData* Get(std::string_view name);

    // The id of that short name, or -1.
    static int PanelName2UIID(std::string_view name);

private:
    struct Maps {
        std::map<int, std::shared_ptr<UIData>> m_UIDataMap;
        std::map<std::string, std::shared_ptr<UIData>, std::less<>> m_UINameDataMap;
    };
    static Maps& maps();
};

} // namespace Vantrel
