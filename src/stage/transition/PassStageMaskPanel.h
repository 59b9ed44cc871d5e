#pragma once
// PassStageMaskPanel: the black transition from a passed stage into the next one. It fades to black, starts
// the newest stage under the mask while a swinging head and a loading caption show, waits a second of real
// time and fades back, then closes itself.
#include "services/ui/AbstractPanel.h"

#include <memory>

namespace Engine {
class Image;
class Text;
} // namespace Engine
namespace Vantrel {
class GameObjectPool;
}
class SceneGroup;

class PassStageMaskPanel : public Vantrel::AbstractPanel {
public:
    static constexpr float kFadeTime = 1.0f;
    static constexpr float kWaitTime = 1.0f;
    static constexpr float kSwingUp = 10.0f;
    static constexpr float kSwingDown = -20.0f;
    static constexpr float kSwingStep = 0.25f;
    static constexpr int kPoolMax = 300;
    static constexpr int kPoolInit = 100;

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    // Closes the settings if they are open, then runs the transition; the arguments are ignored.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Stops a transition still running, so a panel closed from outside starts no stage and closes nothing
    // later.
    void OnPanelClose() override;
    // Builds the current stage's transition scene into the scene template.
    void OpenStageData();

    // The pending real-time wait, or -1.
    int waitTimer() const { return m_WaitTimer; }

    Engine::Image* maskImage = nullptr;
    Engine::Image* tirraHeadImage = nullptr;
    Engine::Text* loadingText = nullptr;
    Engine::GameObject* scenePrefab = nullptr;
    SceneGroup* transSceneGroup = nullptr;
    std::shared_ptr<Vantrel::GameObjectPool> objectPool;

protected:
    void OnDestroy() override;

private:
    void SetLoadingShown(bool shown);
    void Swing();
    void OnMaskOpaque();
    void Stop();

    int m_WaitTimer = -1;
    // Counts the runs begun and stopped, so a step of a stopped run does nothing.
    int m_Run = 0;
};
