// UINodeFinder: the runtime parameter that locates a UI node by a panel's short name and a child path inside
// the panel. The panel need not be open: one never loaded is loaded and initialised, but not opened.
#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "guide/IRuntimeParam.h"
#include "guide/IUINodeFinder.h"

#include <string>
#include <string_view>

namespace Engine {
class RectTransform;
}

class UINodeFinder : public IUINodeFinder, public IRuntimeParam {
public:
    // Value 0: the panel's short name; value 1 (optional): the node path. A value that is no text leaves its
    // field empty; an empty list is warned about and sets nothing.
    void SetParam(const GuideParams& param) override;
    // FindTransformInPanel of the two fields, kept as the result.
    Engine::Transform* FindNode(bool search) override;

    // The panel's root for an empty path, else the child at the "/"-separated path when it is a rectangle
    // whose own active flag is set (its parents' flags do not matter); null otherwise. A loaded panel is
    // read where it is.
    static Engine::RectTransform* FindTransformInPanel(std::string_view targetPanelName,
                                                       std::string_view targetUINodePath);

    const std::string& targetPanel() const { return m_TargetPanel; }
    const std::string& targetUINode() const { return m_TargetUINode; }
    Engine::Transform* result() const { return m_Result.get(); }
    void setResult(Engine::Transform* node) { m_Result = node; }

private:
    std::string m_TargetPanel;
    std::string m_TargetUINode;
    // The node found last; empty when none or gone.
    Engine::Ref<Engine::Transform> m_Result;
};
