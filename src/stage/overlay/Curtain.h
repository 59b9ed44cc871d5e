#pragma once
// Curtain: the two halves that close over the stage while the settings pause the game and open again when
// it goes on. They move on real time, so they still move while the time scale is 0.
#include "core/event/EventSystem.h"
#include "services/ui/AbstractPanel.h"

namespace Engine {
class Transform;
}

class Curtain : public Vantrel::AbstractPanel {
public:
    static constexpr float kOpenX = 800.0f;
    static constexpr float kMoveTime = 0.5f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Halves open; listens for GamePause.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Halves open; stops listening.
    void OnPanelClose() override;
    // [paused]: closes (true) or opens (false) the halves; without an argument nothing.
    void OnGamePause(int key, const Vantrel::EventParams& param);

    Engine::Transform* leftTrans = nullptr;
    Engine::Transform* rightTrans = nullptr;

protected:
    void OnDestroy() override;

private:
    void PlaceOpen();
    void Listen(bool on);

    bool m_Listening = false;
};
