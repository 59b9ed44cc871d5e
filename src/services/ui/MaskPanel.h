// MaskPanel: a full-screen image behind a pop-up. Opened with [raycast flag, colour] it sets them on the
// image; opened without arguments it keeps the layout's; either way it moves above its siblings.
#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"
#include "services/ui/AbstractPanel.h"

namespace Vantrel {

class MaskPanel : public AbstractPanel {
public:
    void OnPanelOpen(const std::vector<std::any>& args) override;

    Engine::Image* imgBG() const { return m_ImgBG.get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Image> m_ImgBG;
};

} // namespace Vantrel
