/*
 * Collects dialogue lines from the event bus and lists them in a window that grows from a given
 * point. PanelInit comes first, as it makes the loader and the pool; PanelOpen subscribes,
 * OnAddDialogueData fills dialogueDataMap, and ShowPanel makes rows from it and notes them in
 * itemMap. Both maps use the line as key, so showing the panel again adds only the new lines.
 * OnClickClose just shrinks the window, while PanelClose gives the rows back.
 */
#include "stage/dialogue/ReviewPanel.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/resources/ResLoader.h"
#include "stage/dialogue/DialogueAssets.h"
#include "stage/dialogue/ReviewItem.h"

#include <any>

void ReviewPanel::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("closeBtn", closeBtn);
    fields.Reference("itemParTrans", itemParTrans);
    fields.Reference("maskTrans", maskTrans);
    fields.Reference("panelTrans", panelTrans);
}

void ReviewPanel::OnCloned(const Engine::CloneMap& map) {
    closeBtn = map.Map(closeBtn.get());
    itemParTrans = map.Map(itemParTrans.get());
    maskTrans = map.Map(maskTrans.get());
    panelTrans = map.Map(panelTrans.get());
}

Engine::GameObject* ReviewPanel::LoadItemTemplate() {
    // Dereferences resLoader unchecked, so PanelInit has to allocate the loader before it asks for
    // the template.
    return DialogueAssets::LoadTemplate(*resLoader, "ReviewItem", transform());
}

void ReviewPanel::PanelInit(const Engine::Vec3& pos) {
    // Only x and y are kept; ShowPanel and OnClickClose both put the window at z 0.
    panelInitPos = {pos.x, pos.y};
    dialogueDataMap.clear();
    itemMap.clear();
    resLoader = Vantrel::ResLoader::Allocate();
    itemPool = std::make_shared<Vantrel::GameObjectPool>();
    itemPool->InitPool("ReviewItemPool", LoadItemTemplate(), nullptr, kPoolMax, kPoolInit);
    if (Engine::Button* button = closeBtn.get()) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] { OnClickClose(); });
    }
}

void ReviewPanel::PanelOpen() {
    dialogueDataMap.clear();
    Vantrel::EventSystem::S().Register(Vantrel::GEID::AddDialogueData, this, &ReviewPanel::OnAddDialogueData);
}

void ReviewPanel::OnAddDialogueData(int, const Vantrel::EventParams& param) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so a first
    // parameter that is no string ends in the warning too.
    const auto* line = param.empty() ? nullptr : std::any_cast<std::string>(&param[0]);
    if (!line) {
        Vantrel::Log::W("ReviewPanel: AddDialogueData without a line ignored");
        return;
    }
    // The first arrival wins: a line sent again with another tip keeps its first tip and its place
    // in the order.
    if (dialogueDataMap.contains(*line)) return;
    // The tip is optional; a missing one is stored as an empty string, for which ReviewItem hides
    // its button.
    const auto* tip = param.size() > 1 ? std::any_cast<std::string>(&param[1]) : nullptr;
    dialogueDataMap[*line] = tip ? *tip : std::string();
}

namespace {

// The list laid out again and scrolled to its newest lines; a list shorter than its view starts at the top.
void ShowNewestLines(const Engine::Ref<Engine::Transform>& list) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(list.get());
    if (!rect) return;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    Engine::ScrollRect* scroll = rect->GetComponentInParent<Engine::ScrollRect>();
    const Engine::RectTransform* view = scroll ? scroll->viewport() : nullptr;
    if (!view) {
        // With no scroll view to ask, the list is moved by its own height: one 500 high is put at
        // y 500.
        rect->SetLocalPosition({0, rect->rect().height, 0});
        return;
    }
    // Position 1 is the top and 0 the bottom: a list 300 high in a view of 400 gets 1, one of 900
    // gets 0.
    scroll->SetVerticalNormalizedPosition(rect->rect().height <= view->rect().height ? 1.0f : 0.0f);
}

} // namespace

void ReviewPanel::ShowPanel() {
    transform()->SetAsLastSibling();
    for (const auto& [line, tip] : dialogueDataMap) {
        if (itemMap.contains(line)) continue;
        Engine::GameObject* row = itemPool ? itemPool->Allocate() : nullptr;
        if (!row) {
            Vantrel::Log::W("ReviewPanel: no history row could be made");
            // The remaining lines get no entry in itemMap, so the next showing tries them again.
            break;
        }
        row->transform()->SetParent(itemParTrans.get(), false);
        row->transform()->SetLocalPosition({0, 0, 0});
        row->transform()->SetLocalScale(Engine::Vec3::one());
        if (auto* item = row->GetComponent<ReviewItem>()) item->Init(line, tip);
        itemMap[line] = row;
        row->SetActive(true);
    }
    if (Engine::Transform* mask = maskTrans.get()) mask->SetLocalScale(Engine::Vec3::one());
    if (Engine::Transform* window = panelTrans.get()) {
        // A closing tween may still be running and would pull against the ones started below.
        Engine::Tweens::Kill(window);
        // The start is a world position but the goal of the move is local, so the window travels
        // from the given point to its parent's origin.
        window->SetPosition({panelInitPos.x, panelInitPos.y, 0});
        Engine::Tweens::LocalMove(window, {0, 0, 0}, kShowTime);
        // The callback holds its own reference to the list and does not reach through the panel
        // when the tween ends; ShowNewestLines returns early if the list is gone.
        Engine::Ref<Engine::Transform> list = itemParTrans;
        Engine::Tweens::Scale(window, Engine::Vec3::one(), kShowTime).OnComplete([list] {
            ShowNewestLines(list);
        });
    }
    transform()->SetLocalScale(Engine::Vec3::one());
}

void ReviewPanel::OnClickClose() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    if (Engine::Transform* mask = maskTrans.get()) mask->SetLocalScale({0, 0, 0});
    if (Engine::Transform* window = panelTrans.get()) {
        Engine::Tweens::Kill(window);
        Engine::Tweens::Move(window, {panelInitPos.x, panelInitPos.y, 0}, kShowTime);
        Engine::Tweens::Scale(window, 0.0f, kShowTime);
    }
}

// The bus subscription is kept, so lines sent after this are still collected.
void ReviewPanel::PanelClose() {
    for (auto& [line, row] : itemMap)
        if (itemPool && row) itemPool->Recycle(row.get());
    itemMap.clear();
}

ReviewPanel::~ReviewPanel() {
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::AddDialogueData, this,
                                         &ReviewPanel::OnAddDialogueData);
}

void ReviewPanel::OnDestroy() {
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::AddDialogueData, this,
                                         &ReviewPanel::OnAddDialogueData);
    if (resLoader) resLoader->Recycle2Cache();
    resLoader.reset();
}
