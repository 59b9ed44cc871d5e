#pragma once
// Contracts of the layout system. Elements report min, preferred and flexible sizes (-1: no opinion);
// controllers set sizes and positions, horizontally first and then vertically (heights may depend on widths);
// self controllers (size fitters) run before the other controllers of their object.
#include <cstdint>

namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements of one object the highest priority with a value wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Changes of the controller's own settings, so a frame knows its layout must be redone.
    virtual std::uint64_t layoutSettingsVersion() const = 0;

    // What the layout inputs looked like when the layout was last done (kept by the layout rebuilder).
    std::uint64_t layoutSignature() const { return m_LayoutSignature; }
    void SetLayoutSignature(std::uint64_t signature) { m_LayoutSignature = signature; }

private:
    std::uint64_t m_LayoutSignature = 0;
};

class ILayoutSelfController : public ILayoutController {};

// Marks a layout group: its children's placement belongs to it.
class ILayoutGroup : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace Engine
