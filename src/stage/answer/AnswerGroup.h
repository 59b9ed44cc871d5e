#pragma once
// AnswerGroup: the items-to-find bar at the bottom of the in-stage screen, a part of GamingPanel. It holds a
// slot for every item to find of every scene of the stage, shows the current scene's slots in its row,
// records each find with a star flight to its slot, grants and removes the scene's clues and announces a
// completed scene.
#include "core/collections/MultiDictionary.h"
#include "core/event/EventSystem.h"
#include "core/pool/GameObjectPool.h"
#include "engine/Ref.h"
#include "services/config/tables/ClueTable.h"
#include "services/ui/AbstractPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel {
class ResLoader;
}
class AnswerController;

class AnswerGroup : public Vantrel::AbstractPanel {
public:
    static constexpr int kPoolMax = 20;
    static constexpr int kPoolInit = 20;

    using SlotMap = Vantrel::OrderedMap<std::string, Engine::Ref<AnswerController>>;

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    void OnPanelOpen(const std::vector<std::any>& args) override;
    void OnPanelClose() override;

    // Puts the slots of the stage's current scene into the row and refreshes that scene's clues.
    void Turn2NextScene();
    // Grants the current scene's clues whose items are not all found.
    void UpdateBottomClue();
    // A find: param[0] the tapped object's world position, param[1] the image name.
    void OnGetAnswer(int key, const Vantrel::EventParams& param);
    void JudgeRemoveClue();
    void JudgeFinish();
    // Opens the items-obtained panel with the current scene's inventory items.
    void ShowPackage();
    // A new slot for the image `name` of `scene`, parked; null when no slot object can be had.
    AnswerController* AddAnswer(const std::string& scene, const std::string& name);

    // "{chapter}_{stage}" of the stage row being played; empty when no stage is being played.
    static std::string ChapterWithStage();

    // The slots of curScene; null when it has none.
    SlotMap* curAnswerMap() { return sceneAnswerMap[curScene]; }

    Engine::Transform* answerParTrans = nullptr;
    Vantrel::MultiDictionary<std::string, std::string, Engine::Ref<AnswerController>> sceneAnswerMap;
    std::unique_ptr<Vantrel::GameObjectPool> bottomAnswerPool;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    std::string curScene;
    std::shared_ptr<const std::vector<ClueTable::RowPtr>> curBottomList;

protected:
    void OnDestroy() override;

private:
    // The parking place of the slots not shown.
    Engine::Transform* ParkingPlace() const;
    // Found names of curScene; null when none was recorded.
    const std::vector<std::string>* FoundList() const;
    bool AllFound(const TDClue& row) const;

    Engine::Ref<Engine::GameObject> m_SlotTemplate;
    bool m_Listening = false;
};
