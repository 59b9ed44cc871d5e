/*
 * Runs the chapter screen: a book of chapter cards, a sliding stage list, side-mission markers and
 * buttons to other panels. OnPanelInit wires the buttons and prepares the card pool; OnPanelOpen
 * then resets the layout and refreshes cards and markers from the tables and the player's
 * progress. Both are made on first need and kept by row id, so later opens mostly update them.
 * Tapping a card brings in the stage list while the book folds away, and ResetBookTrans unfolds
 * it.
 */
#include "frontend/menus/ChapterChoicePanel.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "frontend/menus/ChapterItem.h"
#include "frontend/menus/MainTop.h"
#include "frontend/menus/StageChoicePanel.h"
#include "frontend/menus/SubStageMapItem.h"
#include "frontend/rewards/AchievementPanel.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/ChapterTable.h"
#include "services/config/tables/SubMissionTable.h"
#include "services/resources/ResLoader.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/dialogue/DialogueAssets.h"
#include "stage/flow/StageDataMgr.h"

#include <string>

using Vantrel::UIID;

namespace {

void Click() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
}

// Places a fresh object under `parent` at its origin, scale 1.
void Place(Engine::GameObject* go, Engine::Transform* parent) {
    Engine::Transform* t = go->transform();
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale(Engine::Vec3::one());
}

} // namespace

void ChapterChoicePanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("mainTop", mainTop);
    fields.Reference("addHPBtn", addHPBtn);
    fields.Reference("shopBtn", shopBtn);
    fields.Reference("exhibitBtn", exhibitBtn);
    fields.Reference("signBtn", signBtn);
    fields.Reference("achieveBtn", achieveBtn);
    fields.Reference("achievementPanel", achievementPanel);
    fields.Reference("bookTrans", bookTrans);
    fields.Reference("stageChoicePanel", stageChoicePanel);
    fields.Reference("chapterItemTransPar", chapterItemTransPar);
    fields.Reference("subStageMapTransPar", subStageMapTransPar);
    fields.Reference("subStageMapItem", subStageMapItem);
}

void ChapterChoicePanel::OnPanelInit() {
    if (MainTop* bar = mainTop.get()) bar->PanelInit();
    if (StageChoicePanel* list = stageChoicePanel.get()) list->PanelInit();
    // Listeners are added here and not on opening, where each further open would add another and
    // one tap would act several times. A button missing from the prefab is skipped.
    if (addHPBtn) addHPBtn->onClick().AddListener([this] { OnClickOpenShop(); });
    if (shopBtn) shopBtn->onClick().AddListener([this] { OnClickShop(); });
    if (exhibitBtn) exhibitBtn->onClick().AddListener([this] { OnClickExhibit(); });
    if (signBtn) signBtn->onClick().AddListener([this] { OnClickSign(); });
    if (achieveBtn) achieveBtn->onClick().AddListener([this] { OnClickAchieve(); });
    if (AchievementPanel* achievements = achievementPanel.get()) {
        achievements->PanelInit();
        achievements->gameObject()->SetActive(false);
    }
    // Must come before LoadItemTemplate, which dereferences the loader. SetSubStageMapItems uses
    // it again on opening, so it is kept until OnDestroy.
    resLoader = Vantrel::ResLoader::Allocate();
    chapterItemPool = std::make_shared<Vantrel::GameObjectPool>();
    chapterItemPool->InitPool("ChapterItemPool", LoadItemTemplate(), nullptr, kPoolMax, kPoolInit);
    chapterItemMap.clear();
    // This marker is only the template SetSubStageMapItems copies, so it stays hidden itself.
    if (SubStageMapItem* marker = subStageMapItem.get()) marker->gameObject()->SetActive(false);
}

void ChapterChoicePanel::OnPanelOpen(const std::vector<std::any>& args) {
    Vantrel::AudioMgr::S().PlayBg(std::string(AudioDefine::BGM), true);
    if (MainTop* bar = mainTop.get()) bar->PanelOpen({});
    if (Engine::Transform* book = bookTrans.get()) {
        // A fold still running would go on changing the scale after the reset, so it is stopped
        // first. Without the reset the book could still have the x scale 0 left by an opened stage
        // list.
        Engine::Tweens::Kill(book);
        book->SetLocalScale(Engine::Vec3::one());
    }
    if (StageChoicePanel* list = stageChoicePanel.get()) list->ResetPos();
    // The cards have to exist before the open argument is looked up, as chapterItemMap is empty on
    // the first open.
    SetChapterItems();
    SetSubStageMapItems();
    if (args.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // type ends in the same warning as an unknown id. The cast is exact: an argument of 3 matches,
    // 3L does not.
    const int* id = std::any_cast<int>(&args[0]);
    const auto card = id ? chapterItemMap.find(*id) : chapterItemMap.end();
    if (card == chapterItemMap.end() || !card->second) {
        Vantrel::Log::W("ChapterChoicePanel: no chapter card to unlock for the open argument");
        return;
    }
    card->second->SetUnlockTween();
}

void ChapterChoicePanel::OnPanelClose() {
    if (MainTop* bar = mainTop.get()) bar->PanelClose();
    if (AchievementPanel* achievements = achievementPanel.get()) achievements->PanelClose();
}

void ChapterChoicePanel::SetChapterItems() {
    const auto table = ChapterTable::S();
    if (!table) {
        Vantrel::Log::E("ChapterChoicePanel: the chapter table is not loaded");
        return;
    }
    for (const auto& row : table->GetList()) {
        // Cards from earlier opens are reused: with 5 rows and 3 cards, the pool is asked for 2.
        if (chapterItemMap.contains(row->Id)) continue;
        Engine::GameObject* go = chapterItemPool ? chapterItemPool->Allocate() : nullptr;
        auto* card = go ? go->GetComponent<ChapterItem>() : nullptr;
        if (!card) {
            Vantrel::Log::E("ChapterChoicePanel: no chapter card could be made");
            // Leaves only the loop, so the cards already made are still updated below. The failed
            // row has no map entry and is tried again on the next open.
            break;
        }
        Place(go, chapterItemTransPar.get());
        chapterItemMap[row->Id] = card;
        card->Init(row, [this](int chapter) { OnClickOpenStageChoice(chapter); });
        go->SetActive(true);
    }
    for (const auto& [id, card] : chapterItemMap)
        if (card) card->UpdateData();
}

void ChapterChoicePanel::SetSubStageMapItems() {
    const SubStageMapItem* marker = subStageMapItem.get();
    const auto table = SubMissionTable::S();
    const PlayerData* player = PlayerData::S;
    // If one of these is missing, the markers stay as the last call left them.
    if (!marker || !table || !player) return;
    const int chapter = player->MainStageData.NewestStageData.Chapter;
    const Engine::SpriteAtlasPtr atlas = DialogueAssets::LoadAtlas(*resLoader, "SubMissionAtlas");
    for (const auto& row : table->GetList()) {
        // A row seen for the first time gets an empty reference. If the copy fails, the reference
        // stays empty and the next call tries again.
        Engine::Ref<SubStageMapItem>& item = subStageMap[row->Id];
        if (!item) {
            item = Engine::Instantiate(*marker, subStageMapTransPar.get());
            if (!item) continue;
            item->Init(row, atlas, [](const SubMissionTable::RowPtr& mission) {
                StageDataMgr::S().LoadSubmissionStage(mission);
            });
        }
        // Only the newest chapter's markers are shown: with chapter 2 newest, a row of chapter 1
        // has a marker, but a hidden one. Hiding also covers markers shown before the player moved
        // on.
        const bool shown = row->Chapter == chapter;
        item->gameObject()->SetActive(shown);
        if (shown) item->UpdateData();
    }
}

void ChapterChoicePanel::OnClickOpenStageChoice(int chapter) {
    Click();
    StageChoicePanel* list = stageChoicePanel.get();
    if (!list) return;
    // The list is opened for the chapter before it starts to move. Its slide and the book's fold
    // both take kSlideTime, so they end together.
    list->PanelOpen({chapter});
    Engine::Tweens::LocalMoveX(list->transform(), kStageListX, kSlideTime);
    if (Engine::Transform* book = bookTrans.get()) Engine::Tweens::ScaleX(book, 0.0f, kSlideTime);
}

// Opens the same panel as OnClickShop, but plays no click sound here.
void ChapterChoicePanel::OnClickOpenShop() {
    Vantrel::UIMgr::S().OpenPanel(UIID::ShopPanel);
}

void ChapterChoicePanel::OnClickShop() {
    Click();
    Vantrel::UIMgr::S().OpenPanel(UIID::ShopPanel);
}

void ChapterChoicePanel::OnClickExhibit() {
    Click();
    Vantrel::UIMgr::S().OpenPanel(UIID::PackagePanel, {false});
}

void ChapterChoicePanel::OnClickSign() {
    Click();
    Vantrel::UIMgr::S().OpenPanel(UIID::SevenDayPanel);
}

void ChapterChoicePanel::OnClickAchieve() {
    AchievementPanel* achievements = achievementPanel.get();
    const PlayerData* player = PlayerData::S;
    if (!achievements || !achieveBtn || !player) return;
    Engine::Transform* parent = achievements->transform()->parent();
    const Engine::Vec3 from = achieveBtn->transform()->position();
    // The button's world position is converted to the space of the achievement panel's parent, in
    // which the panel's own local position is measured. With an unrotated, unscaled parent at
    // (100, 0, 0), a button at (160, 40, 0) gives (60, 40, 0). Without a parent, local and world
    // space are the same.
    achievements->PanelOpen(
        {player->MainStageData.NewestStageData.Chapter, parent ? parent->InverseTransformPoint(from) : from});
}

void ChapterChoicePanel::ResetBookTrans() {
    // Reverses the fold of OnClickOpenStageChoice as an animation, where OnPanelOpen sets the
    // scale at once.
    if (Engine::Transform* book = bookTrans.get()) Engine::Tweens::ScaleX(book, 1.0f, kSlideTime);
}

Engine::GameObject* ChapterChoicePanel::LoadItemTemplate() {
    return DialogueAssets::LoadTemplate(*resLoader, "ChapterItem", transform());
}

void ChapterChoicePanel::OnDestroy() {
    // The loader goes back to its cache before the pointer is dropped. The check covers a panel
    // destroyed before OnPanelInit allocated one.
    if (resLoader) resLoader->Recycle2Cache();
    resLoader.reset();
    AbstractPanel::OnDestroy();
}
