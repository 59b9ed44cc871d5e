// UIData: one record of the panel registry (id, layout name, load mode); PanelData adds the show mode and
// the folder pattern of layouts in the built-in resources folder.
#pragma once

#include "services/ui/PanelShowMode.h"

#include <string>
#include <string_view>

namespace Vantrel {

class UIData {
public:
    UIData(std::string name, int uiID, bool isABMode);
    virtual ~UIData() = default;

    // The name that loads the layout: in bundle mode the name itself, else prefixPath with the name as {0}.
    virtual std::string fullPath() const;
    virtual std::string prefixPath() const { return "Resources/"; }

    const std::string& name() const { return m_Name; }
    int uiID() const { return m_UIID; }
    bool isSingleton() const { return m_IsSingleton; }
    // The name after its last "/".
    std::string shortName() const { return GenerateShortName(m_Name); }

    // The text after the last "/" of `name`, or `name` itself.
    static std::string GenerateShortName(std::string_view name);

    std::string m_Name;
    int m_UIID = 0;
    bool m_IsSingleton = true;
    bool m_IsABMode = false;
};

class PanelData : public UIData {
public:
    // In bundle mode the name is replaced by PathHelper::FullAssetPath2Name of it.
    PanelData(int uiID, std::string name, bool isABMode, PanelShowMode showMode);

    std::string prefixPath() const override { return PREFIX_PATH; }

    // "" until UIDataComponent wakes, then "Resources/UI/Panels/{0}".
    static inline std::string PREFIX_PATH;

    PanelShowMode m_PanelShowMode = PanelShowMode::Normal;
};

} // namespace Vantrel
