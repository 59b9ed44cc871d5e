#pragma once
// GamingFrontPanel: the overlay on the top layer while a stage is played: the clue book, the curtain, the
// top bar, and the clue and inventory buttons. The inventory button is where obtained items fly to.
#include "core/event/EventSystem.h"
#include "engine/tween/Tween.h"
#include "services/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Transform;
} // namespace Engine
class CluePanel;
class Curtain;
class GamingTop;

class GamingFrontPanel : public Vantrel::AbstractPanel {
public:
    static constexpr float kWobbleUp = 20.0f;
    static constexpr float kWobbleDown = -40.0f;
    static constexpr float kWobbleStep = 0.08f;
    static constexpr float kWobbleRest = 10.0f;

    // Leaves the bus also here: a panel set up while hidden is never awoken, so OnDestroy may not run.
    ~GamingFrontPanel() override;

    // The overlay created by the panel manager, or null.
    static GamingFrontPanel* S() { return instance; }
    // The inventory button of the overlay, or null when there is no overlay.
    static Engine::Transform* PackageBtnTransform();

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    void OnPanelOpen(const std::vector<std::any>& args) override;
    void OnPanelClose() override;

    void OnShowClueBtn(int key, const Vantrel::EventParams& param);
    // Hides the clue button unless the current scene still holds clues.
    void OnHideClueBtn(int key, const Vantrel::EventParams& param);
    // The clue button shows exactly when the clue table has clues for this stage and scene and the scene
    // holds some.
    void OnGameStart(int key, const Vantrel::EventParams& param);
    void OnGameStartWithGuide(int key, const Vantrel::EventParams& param);
    // The inventory button shows exactly when the inventory is not empty.
    void OnPackgeCountChange(int key, const Vantrel::EventParams& param);
    void OnClickClue();
    void OnClickPackage();

    void SetClueBtnActive(bool b);
    void PlayClueShakeAnim();
    void SetPackageBtnActive(bool b);
    void PlayPackageShakeAnim();

    CluePanel* cluePanel = nullptr;
    Curtain* curtain = nullptr;
    GamingTop* gamingTop = nullptr;
    Engine::Button* ClueBtn = nullptr;
    Engine::Button* PackageBtn = nullptr;
    Engine::Sequence packageSequence;
    Engine::Sequence clueSequence;

protected:
    void OnDestroy() override;

private:
    void ListenAlways(bool on);
    void ListenWhileOpen(bool on);
    void ShowPackageBtnByCount();
    static Engine::Sequence Wobble(Engine::Transform* button);

    static inline GamingFrontPanel* instance = nullptr;
    bool m_AlwaysListening = false;
    bool m_OpenListening = false;
};
