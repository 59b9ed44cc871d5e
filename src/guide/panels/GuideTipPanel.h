// GuideTipPanel: the tutorial overlay with the tip bubble, shown at the height of its target in the target's
// panel.
#pragma once

#include "engine/Ref.h"
#include "engine/Text.h"
#include "guide/IUINodeFinder.h"
#include "services/ui/AbstractPanel.h"

#include <memory>
#include <optional>

class GuideTipPanel : public Vantrel::AbstractPanel {
public:
    // "tipText": the tip's text widget, whose grandparent is the bubble.
    void LayoutFields(Engine::PrefabFields& fields) override;
    // Arguments: 0 the tip's text, shown as it is; 1 the offset ("x|y"); 2 the finder of the target.
    void OnPanelOpen(const std::vector<std::any>& args) override;

    Engine::Ref<Engine::Text> m_TipText;
    // The finder of the last opening that had one.
    std::shared_ptr<IUINodeFinder> m_Finder;

private:
    // The bubble's height for the target: its screen point converted into its top panel; nothing when it
    // has no panel above it.
    std::optional<float> TargetHeight(const Engine::Transform& node) const;
};
