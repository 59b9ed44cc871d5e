#pragma once
// CluePanel: the clue book, a sub-panel of the in-stage overlay. It keeps one page per clue held (following
// AddClue and RemoveClue also while hidden) and shows the current scene's pages as a stack the player turns
// left and right.
#include "core/collections/MultiDictionary.h"
#include "core/event/EventSystem.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "services/config/tables/ClueTable.h"
#include "services/ui/AbstractPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Transform;
} // namespace Engine
namespace Vantrel {
class GameObjectPool;
class ResLoader;
} // namespace Vantrel

class CluePanel : public Vantrel::AbstractPanel {
public:
    // Leaves the bus also here: a panel set up while hidden is never awoken, so OnDestroy may not run.
    ~CluePanel() override;
    static constexpr int kPoolMax = 100;
    static constexpr int kPoolInit = 10;
    static constexpr float kSlide = 750.0f;
    static constexpr float kSlideTime = 0.4f;
    static constexpr float kCoverTime = 0.2f;
    static constexpr float kFoldTime = 0.1f;

    using PageMap = Vantrel::MultiDictionary<std::string, std::string, Engine::Ref<Engine::GameObject>>;

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    void OnPanelOpen(const std::vector<std::any>& args) override;
    void OnPanelClose() override;

    void OnAddClue(int key, const Vantrel::EventParams& param);
    void OnRemoveClue(int key, const Vantrel::EventParams& param);
    // A page for the clue, hidden until its scene is shown; null (logged) for a clue the table lacks.
    Engine::GameObject* AddClueItem(const ClueTable::RowPtr& tdClue);
    // true: the left button, false: the right button.
    void OnClickLeft(bool b);
    void SuitDirButton();
    void SetLeftBtnActive(bool b);
    void SetRightBtnActive(bool b);
    void OnClickClose();

    // The pages of curScene, or null.
    PageMap::Inner* curGoMap() { return goMap[curScene]; }

    Engine::Transform* coverTrans = nullptr;
    Engine::Transform* leftBookTrans = nullptr;
    Engine::Transform* itemParTrans = nullptr;
    Engine::Button* closeBtn = nullptr;
    Engine::Button* leftBtn = nullptr;
    Engine::Button* rightBtn = nullptr;
    // The page and question-icon templates, kept hidden inside the layout.
    Engine::GameObject* clueItemTemplate = nullptr;
    Engine::GameObject* clueItemShowGoTemplate = nullptr;

    std::shared_ptr<Vantrel::ResLoader> resLoader;
    std::unique_ptr<Vantrel::GameObjectPool> itemPool;
    std::unique_ptr<Vantrel::GameObjectPool> cluePool;
    PageMap goMap;
    std::vector<Engine::Ref<Engine::GameObject>> golist;
    std::string curScene;
    int curIndex = 0;
    int count = 0;

protected:
    void OnDestroy() override;

private:
    // Adds the page of (scene, key) to goMap; nothing when the clue has no row or already has a page.
    void MakePage(const std::string& scene, const std::string& key);
    void RecyclePage(Engine::GameObject* page);
    void KillBook();
    void Listen(bool on);

    Engine::Sequence m_Book;
    bool m_Listening = false;
};
