/*
 * Holds the two maps behind the panel registry. Both share one record per panel, so the pointers
 * returned by the lookups stay valid for the whole run.
 */
#include "services/ui/UIDataTable.h"

namespace Vantrel {

UIDataTable::Maps& UIDataTable::maps() {
    static Maps instance;
    return instance;
}

void UIDataTable::Add(std::shared_ptr<UIData> data) {
    if (!data) return;
    Maps& m = maps();
    if (m.m_UIDataMap.contains(data->uiID())) return;
    m.m_UIDataMap.emplace(data->uiID(), data);
    // emplace keeps the first record of a short name: a second id with the same name is found by
    // its id only.
    m.m_UINameDataMap.emplace(data->shortName(), data);
}

const UIData* UIDataTable::Get(int uiID) {
    const Maps& m = maps();
    const auto found = m.m_UIDataMap.find(uiID);
    return found == m.m_UIDataMap.end() ? nullptr : found->second.get();
}

const UIData* UIDataTable::Get(std::string_view name) {
    const Maps& m = maps();
    const auto found = m.m_UINameDataMap.find(name);
    return found == m.m_UINameDataMap.end() ? nullptr : found->second.get();
}

int UIDataTable::PanelName2UIID(std::string_view name) {
    const UIData* data = Get(name);
    return data ? data->uiID() : -1;
}

} // namespace Vantrel
