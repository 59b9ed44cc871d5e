// ChapterChoicePanel: the chapter screen. One card per chapter row on the book, the resource bar, the newest
// chapter's side-mission markers on the book's map, and the stage list that slides in while the book folds
// away. Buttons open the shop, the exhibits, the sign-in calendar and the achievements.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/pool/GameObjectPool.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"

#include <memory>

class AchievementPanel;
class ChapterItem;
class MainTop;
class StageChoicePanel;
class SubStageMapItem;

namespace Vantrel {
class ResLoader;
}

class ChapterChoicePanel : public Vantrel::AbstractPanel {
public:
    static constexpr int kPoolMax = 50;
    static constexpr int kPoolInit = 10;
    // Local x of the shown stage list; seconds of its slide and of the book's fold.
    static constexpr float kStageListX = 60.0f;
    static constexpr float kSlideTime = 0.3f;

    void LayoutFields(Engine::PrefabFields& fields) override;
    // Sets up the bar, the stage list, the buttons and the card pool.
    void OnPanelInit() override;
    // args: empty, or the Id (int) of the chapter row whose lock shakes open. Makes the missing cards and
    // markers and refreshes every one; the stage list starts hidden.
    void OnPanelOpen(const std::vector<std::any>& args) override;
    // Closes the bar only.
    void OnPanelClose() override;

    // The cards' callback: slides in the chapter's stage list and folds the book.
    void OnClickOpenStageChoice(int chapter);
    // The shop without a click sound (the add-HP button).
    void OnClickOpenShop();
    void OnClickShop();
    // The inventory for viewing.
    void OnClickExhibit();
    void OnClickSign();
    // The newest chapter's achievements, grown out of the button.
    void OnClickAchieve();
    // Unfolds the book.
    void ResetBookTrans();

    Engine::Ref<MainTop> mainTop;
    Engine::Ref<Engine::Button> addHPBtn;
    Engine::Ref<Engine::Button> shopBtn;
    Engine::Ref<Engine::Button> exhibitBtn;
    Engine::Ref<Engine::Button> signBtn;
    Engine::Ref<Engine::Button> achieveBtn;
    Engine::Ref<AchievementPanel> achievementPanel;
    Engine::Ref<Engine::Transform> bookTrans;
    Engine::Ref<StageChoicePanel> stageChoicePanel;
    Engine::Ref<Engine::Transform> chapterItemTransPar;
    // The markers' parent on the book and the marker template (an inactive object of the layout).
    Engine::Ref<Engine::Transform> subStageMapTransPar;
    Engine::Ref<SubStageMapItem> subStageMapItem;
    std::shared_ptr<Vantrel::ResLoader> resLoader;
    std::shared_ptr<Vantrel::GameObjectPool> chapterItemPool;
    // Chapter row Id to its card.
    Vantrel::OrderedMap<int, Engine::Ref<ChapterItem>> chapterItemMap;
    // Side-mission row Id to its marker; only the newest chapter's markers are shown.
    Vantrel::OrderedMap<int, Engine::Ref<SubStageMapItem>> subStageMap;

protected:
    // The card template "ChapterItem" as an inactive copy below the panel, or null (logged) when it cannot be
    // loaded.
    virtual Engine::GameObject* LoadItemTemplate();
    void OnDestroy() override;

private:
    void SetChapterItems();
    void SetSubStageMapItems();
};
