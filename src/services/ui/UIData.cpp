/*
 * Builds the load name of a panel layout from its record: bundle mode uses the name alone,
 * otherwise the virtual prefixPath is the pattern.
 */
#include "services/ui/UIData.h"

#include "core/Format.h"
#include "services/file/PathHelper.h"

#include <utility>

namespace Vantrel {

UIData::UIData(std::string name, int uiID, bool isABMode)
    : m_Name(std::move(name)), m_UIID(uiID), m_IsABMode(isABMode) {
}

std::string UIData::fullPath() const {
    if (m_IsABMode) return m_Name;
    // "Resources/UI/Panels/{0}" with "Bag" gives "Resources/UI/Panels/Bag".
    return Format(prefixPath(), m_Name);
}

std::string UIData::GenerateShortName(std::string_view name) {
    // "Common/Bag" gives "Bag"; a name ending in "/" gives "".
    const std::size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

namespace {

std::string AssetName(std::string name, bool isABMode) {
    if (!isABMode) return name;
    // A name that yields no asset name is kept as it was.
    return PathHelper::FullAssetPath2Name(name).value_or(std::move(name));
}

} // namespace

PanelData::PanelData(int uiID, std::string name, bool isABMode, PanelShowMode showMode)
    : UIData(AssetName(std::move(name), isABMode), uiID, isABMode), m_PanelShowMode(showMode) {
}

} // namespace Vantrel
