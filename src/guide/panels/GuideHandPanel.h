// GuideHandPanel: the tutorial overlay with the pointing hand. Over one target the hand pulses (on real time,
// so also while the game is paused); over two it slides from the first to the second again and again.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "services/ui/AbstractPanel.h"

#include <vector>

class GuideHandPanel : public Vantrel::AbstractPanel {
public:
    // "handGo": the hand object.
    void LayoutFields(Engine::PrefabFields& fields) override;
    // Arguments: 0 the offset ("x|y"), 1 and on the finders (UINodeFinder) of the targets.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Holds the pulse.
    void OnPanelClose() override;

    Engine::Ref<Engine::GameObject> m_HandGo;
    // World positions of the targets found at the last opening.
    std::vector<Engine::Vec2> finderPosList;
    // The pulse, made at the first one-target opening and kept while the panel lives.
    Engine::Sequence m_Sequence;

private:
    // The slide of a two-target opening; stopped at the next opening.
    Engine::Tween m_MoveLoop;
};
