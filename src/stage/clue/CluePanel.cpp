/*
 * Runs the clue book: pages are kept in goMap by scene and clue key, and golist holds the current
 * scene's pages in turning order. OnPanelInit builds the pools and then subscribes to clue events,
 * which add or drop pages. OnPanelOpen shows the current scene's pages, restacks them and plays
 * the opening, and the arrow buttons move curIndex through golist. The close button only folds the
 * book and deactivates it, leaving the pages in place, while OnPanelClose returns them to the
 * pool.
 */
#include "stage/clue/CluePanel.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "core/pool/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "services/resources/ResLoader.h"
#include "stage/clue/ClueItem.h"
#include "stage/data/GamingStage.h"
#include "stage/data/PlayerData.h"
#include "stage/data/StageData.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/package/InventoryText.h"

#include <algorithm>

namespace {

std::string CurrentScene() {
    return IGamingStage::S ? IGamingStage::S->CurScene() : std::string();
}

// Null both when the table isn't loaded and when it has no such key.
ClueTable::RowPtr ClueRow(const std::string& key) {
    const auto table = ClueTable::S();
    return table ? table->GetDataByKey(key) : nullptr;
}

void SetButtonScale(Engine::Button* button, bool shown) {
    if (button) button->transform()->SetLocalScale(shown ? Engine::Vec3::one() : Engine::Vec3::zero());
}

} // namespace

void CluePanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("coverTrans", coverTrans);
    fields.Reference("leftBookTrans", leftBookTrans);
    fields.Reference("itemParTrans", itemParTrans);
    fields.Reference("closeBtn", closeBtn);
    fields.Reference("leftBtn", leftBtn);
    fields.Reference("rightBtn", rightBtn);
    fields.Reference("clueItemTemplate", clueItemTemplate);
    fields.Reference("clueItemShowGoTemplate", clueItemShowGoTemplate);
}

// m_Listening makes repeated calls harmless, so OnDestroy and the destructor can both unsubscribe.
void CluePanel::Listen(bool on) {
    if (on == m_Listening) return;
    m_Listening = on;
    auto& bus = Vantrel::EventSystem::S();
    if (on) {
        bus.Register(Vantrel::GEID::AddClue, this, &CluePanel::OnAddClue);
        bus.Register(Vantrel::GEID::RemoveClue, this, &CluePanel::OnRemoveClue);
    } else {
        bus.UnRegister(Vantrel::GEID::AddClue, this, &CluePanel::OnAddClue);
        bus.UnRegister(Vantrel::GEID::RemoveClue, this, &CluePanel::OnRemoveClue);
    }
}

void CluePanel::OnPanelInit() {
    curScene.clear();
    goMap.clear();
    golist.clear();
    if (closeBtn) closeBtn->onClick().AddListener([this] { OnClickClose(); });
    if (leftBtn) leftBtn->onClick().AddListener([this] { OnClickLeft(true); });
    if (rightBtn) rightBtn->onClick().AddListener([this] { OnClickLeft(false); });
    resLoader = Vantrel::ResLoader::Allocate();
    if (!clueItemTemplate || !clueItemShowGoTemplate)
        Vantrel::Log::W("CluePanel: the layout lacks the page or the question icon template");
    for (Engine::GameObject* templ : {clueItemTemplate, clueItemShowGoTemplate})
        if (templ) templ->SetActive(false);
    // Both pools have to exist before the subscription below, since an AddClue event makes a page
    // at once, and that page takes its icons from cluePool.
    itemPool = std::make_unique<Vantrel::GameObjectPool>();
    itemPool->InitPool("ClueItemPool", clueItemTemplate, transform(), kPoolMax, kPoolInit);
    cluePool = std::make_unique<Vantrel::GameObjectPool>();
    cluePool->InitPool("ClueItemShowGoPool", clueItemShowGoTemplate, transform(), kPoolMax, kPoolInit);
    Listen(true);
}

Engine::GameObject* CluePanel::AddClueItem(const ClueTable::RowPtr& tdClue) {
    if (!tdClue) return nullptr;
    Engine::GameObject* page = itemPool ? itemPool->Allocate() : nullptr;
    auto* item = page ? page->GetComponent<ClueItem>() : nullptr;
    if (!item) {
        Vantrel::Log::W("CluePanel: no page can be made for clue {0}", tdClue->Key.value_or(""));
        // An object without a ClueItem goes back to the pool rather than being left unowned.
        if (page) itemPool->Recycle(page);
        return nullptr;
    }
    page->transform()->SetParent(itemParTrans ? itemParTrans : transform(), false);
    // Scale 0 on the root keeps the page unseen although it is active; OnPanelOpen raises it to 1.
    page->transform()->SetLocalScale(Engine::Vec3::zero());
    page->transform()->SetLocalPosition(Engine::Vec3::zero());
    page->transform()->SetAsFirstSibling();
    item->SetData(tdClue, cluePool.get());
    page->SetActive(true);
    return page;
}

// The Contains check keeps one page per clue, so a repeated event or a second pass over the saved
// clues adds nothing.
void CluePanel::MakePage(const std::string& scene, const std::string& key) {
    if (goMap.Contains(scene, key)) return;
    ClueTable::RowPtr row = ClueRow(key);
    if (!row) {
        Vantrel::Log::W("CluePanel: the clue table of this stage has no clue {0}; no page made", key);
        return;
    }
    if (Engine::GameObject* page = AddClueItem(row)) {
        // goMap[] can give null for a scene it lacks, so the scene is added before the result is
        // dereferenced.
        goMap.Add(scene);
        (*goMap[scene])[key] = page;
    }
}

void CluePanel::RecyclePage(Engine::GameObject* page) {
    if (page && itemPool) itemPool->Recycle(page);
}

// Expects the scene and the key, in that order, as std::string. The pointer form of any_cast gives
// null for another type, and such an event is dropped. The page goes into goMap only; golist takes
// it up at the next OnPanelOpen.
void CluePanel::OnAddClue(int, const Vantrel::EventParams& param) {
    if (param.size() < 2) return;
    const auto* scene = std::any_cast<std::string>(&param[0]);
    const auto* key = std::any_cast<std::string>(&param[1]);
    if (!scene || !key) return;
    MakePage(*scene, *key);
}

void CluePanel::OnRemoveClue(int, const Vantrel::EventParams& param) {
    if (param.size() < 2) return;
    const auto* scene = std::any_cast<std::string>(&param[0]);
    const auto* key = std::any_cast<std::string>(&param[1]);
    if (!scene || !key) return;
    PageMap::Inner* pages = goMap[*scene];
    if (!pages) return;
    const auto found = pages->find(*key);
    if (found == pages->end()) return;
    // The pointer is taken out first, because the iterator must not be used once the entry is
    // removed.
    Engine::GameObject* page = found->second.get();
    goMap.Remove(*scene, *key);
    // A page that leaves while the book shows it leaves the stack too.
    if (const auto shown = std::find(golist.begin(), golist.end(), Engine::Ref<Engine::GameObject>(page));
        shown != golist.end()) {
        golist.erase(shown);
        // With three pages and curIndex 2, erasing one leaves size 2 and moves curIndex to 1. The
        // inner max keeps the upper bound at 0 for an empty stack, since clamp needs low <= high.
        curIndex = std::clamp(curIndex, 0, std::max(0, static_cast<int>(golist.size()) - 1));
        SuitDirButton();
    }
    // Recycled last, after goMap and golist have both let go of it.
    RecyclePage(page);
}

void CluePanel::OnPanelOpen(const std::vector<std::any>&) {
    const std::vector<std::string>* clues = PlayerData::S ? PlayerData::S->ClueData.CurClueList() : nullptr;
    if (!clues || clues->empty()) {
        // Nothing to show (no clue held in this scene, or its last one was taken back): the book stays shut.
        gameObject()->SetActive(false);
        return;
    }
    // Pages for the saved clues of all scenes are made here, not just the current one. While goMap
    // has entries, the clue events keep it up to date.
    if (goMap.empty())
        for (const auto& [scene, keys] : PlayerData::S->ClueData.ClueListMap)
            for (const std::string& key : keys)
                MakePage(scene, key);
    curIndex = 0;
    count = static_cast<int>(clues->size());
    const std::string scene = CurrentScene();
    if (curScene != scene) {
        // curGoMap() looks up curScene, so the old scene's pages have to be hidden before curScene
        // changes.
        if (PageMap::Inner* old = curGoMap())
            for (auto& [key, page] : *old)
                if (page) page->transform()->SetLocalScale(Engine::Vec3::zero());
        curScene = scene;
    }
    golist.clear();
    if (PageMap::Inner* pages = curGoMap()) {
        for (auto& [key, ref] : *pages) {
            Engine::GameObject* page = ref.get();
            if (!page) continue;
            page->transform()->SetLocalScale(Engine::Vec3::one());
            // Undoes turns from the last visit, so every page starts face up on the right,
            // matching curIndex 0.
            if (auto* item = page->GetComponent<ClueItem>()) item->LieRight();
            page->transform()->SetLocalPosition(Engine::Vec3::zero());
            // Each page goes in front of the earlier ones in sibling order: A, B, C in golist
            // become siblings C, B, A, with the first page last.
            page->transform()->SetAsFirstSibling();
            golist.push_back(ref);
        }
    }
    SetLeftBtnActive(false);
    SetRightBtnActive(static_cast<int>(golist.size()) > 1);

    // A closing animation may still be running; it has to stop before the start pose is set, or it
    // would keep moving the book.
    KillBook();
    if (coverTrans) coverTrans->SetLocalScale(Engine::Vec3::one());
    if (leftBookTrans) leftBookTrans->SetLocalScale({0, 1, 1});
    transform()->SetLocalPosition({-kSlide, 0, 0});
    // The steps run one after another: 0.4 s slide in, 0.2 s cover folding away, 0.2 s left half
    // unfolding, 0.8 s in all.
    m_Book = Engine::Tweens::NewSequence();
    m_Book.Append(Engine::Tweens::LocalMoveX(transform(), 0.0f, kSlideTime));
    if (coverTrans) m_Book.Append(Engine::Tweens::ScaleX(coverTrans, 0.0f, kCoverTime));
    if (leftBookTrans) m_Book.Append(Engine::Tweens::ScaleX(leftBookTrans, 1.0f, kCoverTime));
    m_Book.SetTarget(this);

    const StageData* stage = IGamingStage::S ? IGamingStage::S->CurStageData().get() : nullptr;
    StageAnalytics::Send(Vantrel::Format("{0}_{1}_{2}_{3}", "ClickTips_Scene", stage ? stage->Chapter : 0,
                                         stage ? stage->StageID : 0, scene));
}

// curIndex counts the pages lying on the left, so it is also the index of the top page on the
// right. With three pages, a right click at 0 turns page 0 and moves to 1; a left click then steps
// back to 0 and turns that same page. The last page can't be turned over, and an empty stack gives
// last = -1, so both directions return early.
void CluePanel::OnClickLeft(bool b) {
    InventoryText::ClickSound();
    const int last = static_cast<int>(golist.size()) - 1;
    if (b) {
        if (curIndex <= 0) return;
        // Stepping back comes before the lookup, because the page to return is the one before the
        // current.
        --curIndex;
        if (auto* item = golist[curIndex] ? golist[curIndex]->GetComponent<ClueItem>() : nullptr)
            item->Left2Right();
    } else {
        if (curIndex >= last) return;
        if (auto* item = golist[curIndex] ? golist[curIndex]->GetComponent<ClueItem>() : nullptr)
            item->Right2Left();
        // Stepping on comes after the lookup, because the current page is the one that turns.
        ++curIndex;
    }
    SuitDirButton();
}

// Hides the arrow that has nowhere to go; with one page or none both are hidden.
void CluePanel::SuitDirButton() {
    SetLeftBtnActive(curIndex > 0);
    SetRightBtnActive(curIndex < static_cast<int>(golist.size()) - 1);
}

void CluePanel::SetLeftBtnActive(bool b) {
    SetButtonScale(leftBtn, b);
}

void CluePanel::SetRightBtnActive(bool b) {
    SetButtonScale(rightBtn, b);
}

void CluePanel::OnClickClose() {
    InventoryText::ClickSound();
    KillBook();
    m_Book = Engine::Tweens::NewSequence();
    if (leftBookTrans) m_Book.Append(Engine::Tweens::ScaleX(leftBookTrans, 0.0f, kFoldTime));
    if (coverTrans) m_Book.Append(Engine::Tweens::ScaleX(coverTrans, 1.0f, kCoverTime));
    m_Book.Append(Engine::Tweens::LocalMoveX(transform(), -kSlide, kSlideTime));
    // Join runs this beside the slide out instead of after it, so closing takes 0.1 + 0.2 + 0.4 =
    // 0.7 s.
    if (leftBookTrans) m_Book.Join(Engine::Tweens::ScaleX(leftBookTrans, 1.0f, kCoverTime));
    // The object is deactivated only when the sequence ends, since the animation needs it visible.
    m_Book.OnComplete([this] { gameObject()->SetActive(false); }).SetTarget(this);
}

// Tweens are stopped by handle, by the panel as target and by each moved transform, so none is
// left writing to the book.
void CluePanel::KillBook() {
    m_Book.Kill();
    Engine::Tweens::Kill(this);
    for (Engine::Transform* t : {coverTrans, leftBookTrans, transform()})
        if (t) Engine::Tweens::Kill(t);
}

void CluePanel::OnPanelClose() {
    curScene.clear();
    // Pages go back to the pool while goMap still lists them; clearing it first would lose them.
    for (auto& [scene, pages] : goMap)
        for (auto& [key, page] : pages)
            RecyclePage(page.get());
    goMap.clear();
    golist.clear();
    KillBook();
}

void CluePanel::OnDestroy() {
    Listen(false);
    KillBook();
}

CluePanel::~CluePanel() {
    Listen(false);
}
