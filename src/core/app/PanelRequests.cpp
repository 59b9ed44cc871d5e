/*
 * Forwards panel requests to handlers held in static fields, so callers need no dependency on
 * whoever opens the panels. Each request checks its own handler, and a request made before
 * installation is not queued for later.
 */
#include "core/app/PanelRequests.h"

#include "core/log/Log.h"

namespace Vantrel {

void PanelRequests::Install(OpenHandler open, CloseHandler close, CloseAllHandler closeAll,
                            OpenHandler openTop) {
    s_Open = std::move(open);
    s_OpenTop = std::move(openTop);
    s_Close = std::move(close);
    s_CloseAll = std::move(closeAll);
}

void PanelRequests::Uninstall() {
    // The defaulted fourth argument clears the top-layer handler too.
    Install(nullptr, nullptr, nullptr);
}

void PanelRequests::OpenPanel(int uiID, const EventParams& args) {
    if (!s_Open) {
        Log::W("OpenPanel {0}: no panel framework to open it", uiID);
        return;
    }
    s_Open(uiID, args);
}

void PanelRequests::OpenPanelTop(int uiID, const EventParams& args) {
    // The top handler is optional at installation; without it the request is dropped, not passed
    // to the plain open handler.
    if (!s_OpenTop) {
        Log::W("OpenPanelTop {0}: no panel framework to open it", uiID);
        return;
    }
    s_OpenTop(uiID, args);
}

void PanelRequests::ClosePanel(int uiID) {
    if (!s_Close) {
        Log::W("ClosePanel {0}: no panel framework to close it", uiID);
        return;
    }
    s_Close(uiID);
}

void PanelRequests::CloseAllPanel() {
    if (!s_CloseAll) {
        Log::W("CloseAllPanel: no panel framework to close panels");
        return;
    }
    s_CloseAll();
}

} // namespace Vantrel
