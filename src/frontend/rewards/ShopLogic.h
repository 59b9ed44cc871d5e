// ShopLogic: the shop's logic hooks, implemented by the hot-fix module's shop class; the shop panel calls
// them from its own initialisation, opening and closing.
#pragma once

class ShopLogic {
public:
    ShopLogic() = default;
    virtual ~ShopLogic() = default;

    virtual void PanelInit() = 0;
    virtual void PanelOpen() = 0;
    virtual void PanelClose() = 0;
};
