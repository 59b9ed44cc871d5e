// UITool: UI queries that are not tied to a panel.
#pragma once

namespace Vantrel {

class UITool {
public:
    // Whether a UI raycast at the pointer's current position hits at least one UI element.
    static bool CheckGuiRaycastObjects();
};

} // namespace Vantrel
