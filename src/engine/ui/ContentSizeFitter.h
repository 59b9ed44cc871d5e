#pragma once
// ContentSizeFitter: sizes its own rectangle to the min or preferred size of what is on its object (a text,
// an image or a layout group), per axis.
#include "engine/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class RectTransform;

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    static constexpr bool kNeedsRectTransform = true;
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return m_Fit[0]; }
    void SetHorizontalFit(FitMode mode) { Change(0, mode); }
    FitMode verticalFit() const { return m_Fit[1]; }
    void SetVerticalFit(FitMode mode) { Change(1, mode); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    std::uint64_t layoutSettingsVersion() const override { return m_Version; }

protected:
    void Awake() override;

private:
    void Change(int axis, FitMode mode);
    void Fit(int axis);

    FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
    std::uint64_t m_Version = 0;
};

} // namespace Engine
