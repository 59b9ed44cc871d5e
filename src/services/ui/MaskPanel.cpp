/*
 * Applies the opener's raycast flag and colour to the image found in Awake, then moves the panel
 * above its siblings.
 */
#include "services/ui/MaskPanel.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"

namespace Vantrel {

void MaskPanel::Awake() {
    m_ImgBG = GetComponent<Engine::Image>();
}

void MaskPanel::OnPanelOpen(const std::vector<std::any>& args) {
    if (args.size() >= 2) {
        const bool* raycast = std::any_cast<bool>(&args[0]);
        const Engine::Color* color = std::any_cast<Engine::Color>(&args[1]);
        Engine::Image* image = m_ImgBG.get();
        // Both casts are checked before either value is applied, so a bad argument does not leave
        // the image half changed.
        if (raycast == nullptr || color == nullptr) {
            Log::W("MaskPanel: the arguments are not a raycast flag and a colour");
        } else if (image != nullptr) {
            image->SetRaycastTarget(*raycast);
            image->SetColor(*color);
        }
    }
    transform()->SetAsLastSibling();
}

} // namespace Vantrel
