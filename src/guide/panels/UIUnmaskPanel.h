// UIUnmaskPanel: the tutorial overlay that darkens the screen but for cut-outs over its targets; a touch
// passes to the control below through the first cut-out only, and a full-screen blocker can take every touch.
// Layout: child 0 a stencil mask holding the hidden cut-out template (its child 0) and the darkening layer
// (its child 1, with the cut-out raycast filter); child 1 the blocker.
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/CutOutRaycastFilter.h"
#include "services/ui/AbstractPanel.h"

#include <vector>

class UIUnmaskPanel : public Vantrel::AbstractPanel {
public:
    // Finds the filter, the template, the darkening layer and the blocker; hides the template.
    void OnPanelInit() override;
    // Arguments: 0 an integer text, not 0 shows the blocker; 1 the offset ("x|y"); 2 and on the finders of
    // the targets, each given a cut-out of its size at its place.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Destroys the cut-outs.
    void OnPanelClose() override;

    Engine::Ref<Engine::CutOutRaycastFilter> unmaskRaycastFilter;
    Engine::Ref<Engine::GameObject> unmaskGo;
    Engine::Ref<Engine::GameObject> backMaskGo;
    Engine::Ref<Engine::GameObject> shieldAllGo;
    // The cut-outs of the current opening, in the order of their targets.
    std::vector<Engine::Ref<Engine::GameObject>> maskList;
};
