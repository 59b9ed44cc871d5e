/*
 * Shows a chapter's stages as pooled cards and keeps them until a different chapter is asked for.
 * Opening with a new chapter hands the old cards back to the pool, then draws one card per table
 * row and fills it; opening with the same chapter only has the cards reread the save. resLoader
 * and the pool are made at init and serve all later rebuilds. The back button moves this panel and
 * the book on the screen above it together.
 */
#include "frontend/menus/StageChoicePanel.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "frontend/menus/ChapterChoicePanel.h"
#include "frontend/menus/StagePreItem.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/StageTable.h"
#include "services/resources/ResLoader.h"
#include "stage/dialogue/DialogueAssets.h"

#include <string>

void StageChoicePanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("stageParTrans", stageParTrans);
    fields.Reference("backBtn", backBtn);
}

void StageChoicePanel::OnPanelInit() {
    resLoader = Vantrel::ResLoader::Allocate();
    stageItemPool = std::make_shared<Vantrel::GameObjectPool>();
    // The template is loaded through resLoader, so the loader has to be allocated before this
    // line.
    stageItemPool->InitPool("StagePreItemPool", LoadItemTemplate(), nullptr, kPoolMax, kPoolInit);
    stageList.clear();
    if (backBtn) backBtn->onClick().AddListener([this] { OnClickBack(); });
    curChapter = 0;
    // Taken before any slide has moved the panel, since ResetPos and the back button both return
    // to this value.
    initX = transform()->localPosition().x;
}

void StageChoicePanel::OnPanelOpen(const std::vector<std::any>& args) {
    Vantrel::AudioMgr::S().PlayBg(std::string(AudioDefine::BGM), true);
    if (args.empty()) return;
    // The pointer form of any_cast gives null for any type other than exactly int, where the
    // reference form would throw.
    const int* chapter = std::any_cast<int>(&args[0]);
    if (!chapter) {
        Vantrel::Log::W("StageChoicePanel: the argument is no chapter number");
        return;
    }
    if (*chapter == curChapter) {
        for (const auto& card : stageList)
            if (card) card->UpdateData();
        return;
    }
    RecycleStagePreItem();
    // SetStage reads curChapter, so it is set first.
    curChapter = *chapter;
    SetStage();
}

void StageChoicePanel::ResetPos() {
    Engine::Transform* t = transform();
    // A slide still running would go on changing x after the position is set.
    Engine::Tweens::Kill(t);
    const Engine::Vec3 p = t->localPosition();
    t->SetLocalPosition({initX, p.y, p.z});
}

void StageChoicePanel::RecycleStagePreItem() {
    for (const auto& card : stageList)
        if (card && stageItemPool) stageItemPool->Recycle(card->gameObject());
    stageList.clear();
}

void StageChoicePanel::SetStage() {
    const auto table = StageTable::S();
    // Without a table or rows the list simply stays empty.
    const auto rows = table ? table->GetTDStageListByChapter(curChapter) : nullptr;
    if (!rows) return;
    const Engine::SpriteAtlasPtr atlas = DialogueAssets::LoadAtlas(*resLoader, "StagePreviewAtlas");
    for (const StageTable::RowPtr& row : *rows) {
        Engine::GameObject* go = stageItemPool ? stageItemPool->Allocate() : nullptr;
        auto* card = go ? go->GetComponent<StagePreItem>() : nullptr;
        if (!card) {
            Vantrel::Log::E("StageChoicePanel: no stage card could be made");
            return;
        }
        Engine::Transform* t = go->transform();
        t->SetParent(stageParTrans.get(), false);
        // Position, rotation and scale are set afresh because a card from the pool may have been
        // placed before.
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalEulerAngles({0, 0, 0});
        t->SetLocalScale(Engine::Vec3::one());
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(t)) {
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        go->SetActive(true);
        // The row of chapter 2, stage 3 asks the atlas for "2_3"; without an atlas the card gets a
        // null sprite.
        card->Init(row,
                   atlas ? atlas->GetSprite(Vantrel::Format("{0}_{1}", row->Chapter, row->Stage)) : nullptr);
        stageList.emplace_back(card);
    }
}

void StageChoicePanel::OnClickBack() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    Engine::Tweens::LocalMoveX(transform(), initX, kSlideTime);
    // The search starts at the parent; with no parent or no ChapterChoicePanel found there, only
    // the list slides.
    auto* screen =
        transform()->parent() ? transform()->parent()->GetComponentInParent<ChapterChoicePanel>() : nullptr;
    if (Engine::Transform* book = screen ? screen->bookTrans.get() : nullptr)
        Engine::Tweens::ScaleX(book, 1.0f, kSlideTime);
}

Engine::GameObject* StageChoicePanel::LoadItemTemplate() {
    return DialogueAssets::LoadTemplate(*resLoader, "StagePreItem", transform());
}

void StageChoicePanel::OnDestroy() {
    // The cards go back while the pool still exists, and the loader is let go only after that.
    RecycleStagePreItem();
    if (resLoader) resLoader->Recycle2Cache();
    resLoader.reset();
    AbstractPanel::OnDestroy();
}
