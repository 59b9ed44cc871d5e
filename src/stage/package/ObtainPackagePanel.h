#pragma once
// ObtainPackagePanel: the items-obtained pop-up. It adds the given items (at most five) to the inventory,
// shows them above a box that slides in and opens, then flies toward the overlay's inventory button and
// announces the end with CurStageAllCollect.
#include "engine/Ref.h"
#include "services/ui/AbstractPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

class ObtainPackagePanel : public Vantrel::AbstractPanel {
public:
    static constexpr int kSlots = 5;
    static constexpr float kSlide = 750.0f;
    static constexpr float kSlideTime = 0.2f;
    static constexpr float kOpenTime = 2.0f;
    static constexpr float kFlyTime = 0.3f;
    // Where the pop-up flies, in its parent's space, when no inventory button can be found.
    static constexpr Engine::Vec3 kFallbackEnd{290.0f, -590.0f, 0.0f};

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    // args[0]: the list of item names (std::vector<std::string>).
    void OnPanelOpen(const std::vector<std::any>& args) override;
    void OnPanelClose() override;

    void HideGoList();
    void ShowTitle();
    void OpenBox();
    void Turn2Icon();

    // The pending 2 s timer of the open box, or -1.
    int openTimer() const { return m_OpenTimer; }

    Engine::GameObject* itemGo = nullptr;
    Engine::Transform* itemParTrans = nullptr;
    Engine::Transform* boxCloseTrans = nullptr;
    Engine::Transform* boxOpenTrans = nullptr;
    Engine::Transform* flyTrans = nullptr;
    Engine::GameObject* maskGo = nullptr;
    std::vector<Engine::GameObject*> itemList;

protected:
    void OnDestroy() override;

private:
    // The shown inventory button of the overlay, or null.
    static Engine::Transform* FindPackageBtn();
    void Stop();

    int m_OpenTimer = -1;
};
