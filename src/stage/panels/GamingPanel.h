#pragma once
// GamingPanel: the in-stage panel of a main stage. It builds one SceneGroup per scene when it opens, shows
// the current one, slides scenes on a jump, moves the items-to-find bar on request and routes links and the
// completion link into its scenes.
#include "core/collections/OrderedMap.h"
#include "core/event/EventSystem.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "services/ui/AbstractPanel.h"
#include "stage/data/StageEnums.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}
namespace Vantrel {
class GameObjectPool;
}
class AnswerGroup;
class SceneGroup;

class GamingPanel : public Vantrel::AbstractPanel {
public:
    static constexpr int kPoolMax = 300;
    static constexpr int kPoolInit = 100;
    static constexpr float kBarRaise = 521.3f;

    static GamingPanel* S() { return instance; }

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    void OnPanelOpen(const std::vector<std::any>& args) override;
    void OnPanelClose() override;

    // Builds every scene of the current stage, in scene map order.
    void OnUpdateGamingObject();
    // A link into another scene; nothing when the stage has no such scene.
    void OnTriggerOtherObject(const std::string& scene, int triggerID, int targetIndex, int fitState);

    void OnGameStart(int key, const Vantrel::EventParams& param);
    void OnGameStartWithGuide(int key, const Vantrel::EventParams& param);
    void OnJumpScene(int key, const Vantrel::EventParams& param);
    void OnHideBottomUI(int key, const Vantrel::EventParams& param);
    void OnCurStageAllCollect(int key, const Vantrel::EventParams& param);

    // The scene group of a scene name, or null.
    SceneGroup* GetSceneGroup(const std::string& scene) const;
    // Whether the current scene is still sliding in.
    bool Sliding() const { return m_Slide.IsActive(); }

    Engine::GameObject* scenePrefab = nullptr;
    // The items-to-find bar, a part of this panel that it initialises, opens, closes and moves.
    AnswerGroup* answerGroup = nullptr;
    Engine::GameObject* SkipSceneBtn = nullptr;
    // The item-use widget, template of the item-use behaviours.
    Engine::GameObject* packageChoiceItem = nullptr;
    Vantrel::OrderedMap<std::string, Engine::Ref<SceneGroup>> sceneMap;
    std::shared_ptr<Vantrel::GameObjectPool> objectPool;
    Engine::Ref<SceneGroup> curSceneGroup;
    Engine::Ref<SceneGroup> lastSceneGroup;
    Engine::Vec3 initBottomPos{0, 0, 0};
    Engine::Vec3 targetBottomPos{0, 100, 0};

protected:
    // A panel destroyed while open leaves no listener behind.
    void OnDestroy() override;

private:
    void Register(bool add);
    // ShowClueBtn when the clue table lists clues for the scene and the save holds some for it, else
    // HideClueBtn.
    void SendClueButton(const std::string& scene);

    // A scene change is complete: the progress is written.
    static void OnSceneChanged();
    // After a jump whose new scene jumped on at once: the scene that jump left, unless it is shown again,
    // goes off screen where the jump's slide would have taken it (to the right for no slide).
    void PlaceLeftSceneOffScreen(SceneGroup* left, SwitchType switchType);

    static inline GamingPanel* instance = nullptr;
    // The current scene's slide in; inactive once it has ended.
    Engine::Tween m_Slide;
};
