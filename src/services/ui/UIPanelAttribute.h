// UIPanelAttribute: binds a panel class to its id, the name of its layout, where the layout loads from
// (true: through the asset table, false: the built-in resources folder) and its show mode. Listed with the
// class, e.g. list.Add<ShopPanel>().With(UIPanelAttribute(UIID::ShopPanel, "ShopPanel", true,
// PanelShowMode::Normal)).
#pragma once

#include "core/system/BaseAttribute.h"
#include "services/ui/PanelShowMode.h"
#include "services/ui/UIID.h"

#include <string>
#include <utility>

namespace Vantrel {

class UIPanelAttribute : public BaseAttribute {
public:
    UIPanelAttribute() = default;
    UIPanelAttribute(UIID uiID, std::string path, bool abMode, PanelShowMode showMode)
        : uiID(uiID), path(std::move(path)), abMode(abMode), showMode(showMode) {}

    UIID uiID = UIID::MaskPanel;
    std::string path;
    bool abMode = false;
    PanelShowMode showMode = PanelShowMode::Normal;
};

} // namespace Vantrel
