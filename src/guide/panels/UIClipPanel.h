// UIClipPanel: the tutorial overlay whose hole mask darkens the screen but for the images of its targets
// (up to four); a touch inside a hole passes through, and a full-screen blocker can take every touch.
// Layout: child 0 the hole mask (an image with a HoleMgr), child 1 the blocker.
#pragma once

#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "services/ui/AbstractPanel.h"

class UIClipPanel : public Vantrel::AbstractPanel {
public:
    // Takes child 0 and child 1.
    void OnPanelInit() override;
    // Arguments: 0 an integer text, not 0 shows the blocker; 1 and on the finders of the targets, whose image
    // (or the first active image below them) becomes a hole.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    void OnPanelClose() override;

    Engine::Ref<Engine::RectTransform> m_MaskTrans;
    Engine::Ref<Engine::RectTransform> m_MaskAllTrans;

private:
    // Takes a clip mask off the hole mask, when it has one.
    void RemoveClip();
};
