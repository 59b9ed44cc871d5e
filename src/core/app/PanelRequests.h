// PanelRequests: how code below the panel framework opens and closes panels by their numeric id. The panel
// framework installs its handlers when it starts; until then every request is logged and dropped.
#pragma once

#include "core/event/EventSystem.h"

#include <functional>

namespace Vantrel {

class PanelRequests {
public:
    using OpenHandler = std::function<void(int uiID, const EventParams& args)>;
    using CloseHandler = std::function<void(int uiID)>;
    using CloseAllHandler = std::function<void()>;

    static void Install(OpenHandler open, CloseHandler close, CloseAllHandler closeAll,
                        OpenHandler openTop = nullptr);
    // Forgets the handlers (the framework went away).
    static void Uninstall();

    static void OpenPanel(int uiID, const EventParams& args = {});
    // Opens the panel on the top layer.
    static void OpenPanelTop(int uiID, const EventParams& args = {});
    static void ClosePanel(int uiID);
    static void CloseAllPanel();

private:
    static inline OpenHandler s_Open;
    static inline OpenHandler s_OpenTop;
    static inline CloseHandler s_Close;
    static inline CloseAllHandler s_CloseAll;
};

} // namespace Vantrel
