#pragma once
// CutOutRaycastFilter: on a blocking graphic, lets touches inside its cut-out's rectangle pass through to
// what lies below; everywhere else (and whenever the filter or its cut-out is off) the graphic is hit.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/CutOut.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {

class CutOutRaycastFilter : public Behaviour, public IRaycastFilter {
public:
    CutOut* target() const { return m_Target.get(); }
    void SetTarget(CutOut* target) { m_Target = target; }

    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const override;
    void OnCloned(const CloneMap& map) override { m_Target = map.Map(m_Target.get()); }

private:
    Ref<CutOut> m_Target;
};

} // namespace Engine
