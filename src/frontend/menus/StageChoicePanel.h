// StageChoicePanel: the chapter screen's stage list, a sub-panel that slides in over the folded book with one
// card per stage of the chosen chapter.
#pragma once

#include "core/pool/GameObjectPool.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"

#include <memory>
#include <vector>

class StagePreItem;

namespace Vantrel {
class ResLoader;
}

class StageChoicePanel : public Vantrel::AbstractPanel {
public:
    static constexpr int kPoolMax = 50;
    static constexpr int kPoolInit = 5;
    // Seconds of the slide back and of the book's unfolding.
    static constexpr float kSlideTime = 0.3f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Sets up the card pool and the back button; initX := the list's local x now.
    void OnPanelInit() override;
    // args: the chapter (int). Another chapter's cards are rebuilt; the same chapter's cards refresh their
    // marks.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Puts the list back at initX at once.
    void ResetPos();
    void RecycleStagePreItem();
    void SetStage();
    // Slides the list out and unfolds the book.
    void OnClickBack();

    Engine::Ref<Engine::Transform> stageParTrans;
    Engine::Ref<Engine::Button> backBtn;
    // The chapter whose cards are built; 0 for none.
    int curChapter = 0;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    // The cards in use, in table order.
    std::vector<Engine::Ref<StagePreItem>> stageList;
    std::shared_ptr<Vantrel::GameObjectPool> stageItemPool;
    // Local x while hidden.
    float initX = 0.0f;

protected:
    // The card template "StagePreItem" as an inactive copy below the panel, or null (logged) when it cannot
    // be loaded.
    virtual Engine::GameObject* LoadItemTemplate();
    void OnDestroy() override;
};
