/*
 * Builds slots for all scenes of the stage when the panel opens and moves them between a parking
 * place and the visible row as the scene changes. OnPanelInit prepares the pool, OnPanelOpen fills
 * sceneAnswerMap, and Turn2NextScene then sets curScene, which selects the slots, recorded finds
 * and clues used by the other methods. A GetAnswer event records the find, starts the star flight
 * and checks clues and completion straight away. OnPanelClose returns the slots to the pool.
 */
#include "stage/answer/AnswerGroup.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/prefab/Prefab.h"
#include "services/resources/ResLoader.h"
#include "services/ui/UIMgr.h"
#include "stage/answer/AnswerController.h"
#include "stage/answer/Extension.h"
#include "stage/data/PlayerData.h"
#include "stage/data/StageData.h"
#include "stage/flow/MainGamingData.h"
#include "stage/panels/IGamingScenes.h"
#include "stage/runtime/GameMgr.h"

#include <algorithm>
#include <set>

namespace {

constexpr const char* kSlotTemplate = "GamingAnswerItem";

// The scene data of the stage's current scene; null when there is none.
std::shared_ptr<StageData> CurStageData() {
    // Reads the scene from IGamingScenes itself, not from the group's curScene, which
    // Turn2NextScene copies from there.
    if (IGamingScenes::S == nullptr) return nullptr;
    auto& map = IGamingScenes::S->stageDataMap();
    const auto found = map.find(IGamingScenes::S->curScene());
    return found == map.end() ? nullptr : found->second;
}

// A null list holds nothing, so the result of FoundList can be passed in unchecked.
bool Holds(const std::vector<std::string>* list, const std::string& name) {
    return list != nullptr && std::find(list->begin(), list->end(), name) != list->end();
}

void Send(Vantrel::GEID key) {
    Vantrel::EventSystem::S().Send(key);
}

// Serves both directions: scale 0 hides a slot without deactivating it, scale 1 shows it in the
// row.
void Park(Engine::Transform* slot, Engine::Transform* parent, float scale) {
    slot->SetParent(parent, false);
    slot->SetLocalScale({scale, scale, scale});
    slot->SetLocalPosition({0, 0, 0});
}

} // namespace

std::string AnswerGroup::ChapterWithStage() {
    const std::unique_ptr<MainGamingData>& data = GameMgr::S().gamingData;
    if (!data || !data->tdStage) return {};
    // Chapter 3, stage 5 gives "3_5", used both as the clue table key and as the prefix of
    // inventory image names.
    return Vantrel::Format("{0}_{1}", data->tdStage->Chapter, data->tdStage->Stage);
}

void AnswerGroup::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("answerParTrans", answerParTrans);
}

void AnswerGroup::OnPanelInit() {
    sceneAnswerMap.clear();
    resLoader = Vantrel::ResLoader::Allocate();
    bottomAnswerPool = std::make_unique<Vantrel::GameObjectPool>();
    Engine::AssetPtr asset = resLoader->LoadSync(kSlotTemplate);
    std::shared_ptr<Engine::Prefab> prefab = asset ? asset->As<Engine::Prefab>() : nullptr;
    if (prefab) {
        Engine::GameObject* templ = prefab->Instantiate(nullptr);
        if (templ) {
            // The template itself must not be seen; AddAnswer activates each slot it takes from
            // the pool.
            templ->SetActive(false);
            m_SlotTemplate = templ;
        }
    }
    if (!m_SlotTemplate)
        Vantrel::Log::E("AnswerGroup: no slot template \"{0}\"; the bar stays empty", kSlotTemplate);
    bottomAnswerPool->InitPool("BottomAnswerPool", m_SlotTemplate.get(), nullptr, kPoolMax, kPoolInit);
    // The flag keeps a repeated OnPanelInit from registering the handler twice, which would handle
    // each find twice.
    if (!m_Listening)
        m_Listening =
            Vantrel::EventSystem::S().Register(Vantrel::GEID::GetAnswer, this, &AnswerGroup::OnGetAnswer);
}

Engine::Transform* AnswerGroup::ParkingPlace() const {
    // Parked slots become siblings of the row instead of its children; without a row they go under
    // the panel itself.
    return answerParTrans ? answerParTrans->parent() : transform();
}

void AnswerGroup::OnPanelOpen(const std::vector<std::any>&) {
    sceneAnswerMap.clear();
    // Stays empty until Turn2NextScene runs, so no scene is shown yet even though its slots exist.
    curScene.clear();
    if (IGamingScenes::S == nullptr) return;
    const AnswerData* found = PlayerData::S ? &PlayerData::S->AnswerData : nullptr;
    for (auto& [scene, data] : IGamingScenes::S->stageDataMap()) {
        // The scene gets its entry before its data is checked, so a scene without data or items is
        // still known to the map.
        sceneAnswerMap.Add(scene);
        if (!data) continue;
        for (const std::string& name : data->AnswerList) {
            // A name listed twice keeps its first slot; JudgeFinish counts in the same way.
            if (sceneAnswerMap[scene]->contains(name)) continue;
            AnswerController* slot = AddAnswer(scene, name);
            if (slot == nullptr) continue;
            (*sceneAnswerMap[scene])[name] = slot;
            if (found == nullptr) continue;
            const auto list = found->AnswerListMap.find(scene);
            if (list != found->AnswerListMap.end() && Holds(&list->second, name)) {
                // Items found earlier get both the flag and the finished look, with no flight or
                // fill animation.
                slot->SetUnlock();
                slot->ShowFound();
            }
        }
    }
}

AnswerController* AnswerGroup::AddAnswer(const std::string& scene, const std::string& name) {
    Engine::GameObject* go = bottomAnswerPool ? bottomAnswerPool->Allocate() : nullptr;
    if (go == nullptr) return nullptr;
    Park(go->transform(), ParkingPlace(), 0.0f);
    auto* slot = go->GetComponentInChildren<AnswerController>(true);
    if (slot == nullptr) {
        Vantrel::Log::E("AnswerGroup: the slot template \"{0}\" has no AnswerController", kSlotTemplate);
        // No map refers to this object yet, so OnPanelClose would not find it; it has to go back
        // here.
        bottomAnswerPool->Recycle(go);
        return nullptr;
    }
    slot->SetProp(scene, name);
    go->SetActive(true);
    return slot;
}

void AnswerGroup::Turn2NextScene() {
    Send(Vantrel::GEID::HideClueBtn);
    // The old slots must be parked before curScene changes, because curAnswerMap looks them up by
    // that name.
    if (!curScene.empty())
        if (SlotMap* old = curAnswerMap())
            for (auto& [name, slot] : *old)
                if (AnswerController* s = slot.get()) Park(s->transform()->parent(), ParkingPlace(), 0.0f);
    curScene = IGamingScenes::S ? IGamingScenes::S->curScene() : std::string{};
    if (SlotMap* shown = curAnswerMap())
        for (auto& [name, slot] : *shown)
            if (AnswerController* s = slot.get(); s && answerParTrans)
                Park(s->transform()->parent(), answerParTrans, 1.0f);
    // Comes last because the clue lookup uses the new curScene; it may show the button hidden at
    // the start.
    UpdateBottomClue();
}

const std::vector<std::string>* AnswerGroup::FoundList() const {
    if (PlayerData::S == nullptr) return nullptr;
    const auto& map = PlayerData::S->AnswerData.AnswerListMap;
    const auto found = map.find(curScene);
    // Points into the player data and is no copy, so fetch it again after recording a find.
    return found == map.end() ? nullptr : &found->second;
}

bool AnswerGroup::AllFound(const TDClue& row) const {
    const std::vector<std::string>* found = FoundList();
    // An empty question list counts as all found; JudgeRemoveClue rules out such rows before
    // asking.
    return std::all_of(row.BottomQuestionList.begin(), row.BottomQuestionList.end(),
                       [found](const std::string& question) { return Holds(found, question); });
}

void AnswerGroup::UpdateBottomClue() {
    const std::shared_ptr<const ClueTable> table = ClueTable::S();
    curBottomList = table ? table->GetCurSceneList(ChapterWithStage(), curScene) : nullptr;
    // Without a clue list no event is sent and the button stays as it was.
    if (!curBottomList) return;
    bool granted = false;
    const std::vector<std::string>* found = FoundList();
    for (const ClueTable::RowPtr& row : *curBottomList) {
        for (const std::string& question : row->BottomQuestionList) {
            // One item not yet found is enough to grant its row and show the button. If a row
            // needs A and B and only A is found, B still grants it; a row with no questions grants
            // nothing.
            if (Holds(found, question)) continue;
            if (PlayerData::S)
                PlayerData::S->ClueData.AddData(row->Scene.value_or(""), row->Key.value_or(""));
            granted = true;
        }
    }
    Send(granted ? Vantrel::GEID::ShowClueBtn : Vantrel::GEID::HideClueBtn);
}

void AnswerGroup::OnGetAnswer(int, const Vantrel::EventParams& param) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so a malformed
    // event ends in the warning below.
    const auto* from = param.size() >= 2 ? std::any_cast<Engine::Vec3>(&param[0]) : nullptr;
    std::string name;
    if (param.size() >= 2) {
        if (const auto* text = std::any_cast<std::string>(&param[1]))
            name = *text;
        else if (const auto* chars = std::any_cast<const char*>(&param[1]))
            name = *chars ? *chars : "";
    }
    if (from == nullptr || name.empty()) {
        Vantrel::Log::W("AnswerGroup: GetAnswer without a position and an image name ignored");
        return;
    }
    SlotMap* slots = curAnswerMap();
    // With no slots the iterator is only a placeholder; the next line tests slots before touching
    // it.
    const auto found = slots ? slots->find(name) : SlotMap::iterator{};
    AnswerController* slot = slots && found != slots->end() ? found->second.get() : nullptr;
    if (slot == nullptr) {
        Vantrel::Log::W("AnswerGroup: no slot for the found item \"{0}\" in scene \"{1}\"; find ignored",
                        name, curScene);
        return;
    }
    // The find is recorded before the flight, which changes only the view. If the stage ends while
    // the star is under way, the item still counts.
    slot->SetUnlock();
    if (PlayerData::S) PlayerData::S->AnswerData.AddData(curScene, name);
    // The slot may be gone when the star lands, so the callback holds a Ref and tests it then.
    Engine::Ref<AnswerController> target(slot);
    Extension::PlayStarAnim(*from, slot->transform()->position(), name, [target] {
        if (AnswerController* s = target.get()) s->SetUnlockView();
    });
    // Both checks read the recorded finds, so they must follow AddData.
    JudgeRemoveClue();
    JudgeFinish();
}

void AnswerGroup::JudgeRemoveClue() {
    if (!curBottomList) return;
    for (const ClueTable::RowPtr& row : *curBottomList) {
        if (row->BottomQuestionList.empty() || !AllFound(*row)) continue;
        if (PlayerData::S) PlayerData::S->ClueData.RemoveData(row->Scene.value_or(""), row->Key.value_or(""));
        Send(Vantrel::GEID::HideClueBtn);
    }
}

void AnswerGroup::JudgeFinish() {
    const std::shared_ptr<StageData> data = CurStageData();
    if (!data) return;
    // A name listed twice has one slot: count each item once.
    const std::set<std::string> items(data->AnswerList.begin(), data->AnswerList.end());
    // Compares counts, not names: a list of cup, cup and pen needs two recorded finds. The items
    // come from the scene in IGamingScenes and the finds from curScene, so both must name the same
    // scene here.
    const std::vector<std::string>* found = FoundList();
    if ((found ? found->size() : 0) != items.size()) return;
    // With inventory items the panel opens instead, and CurStageAllCollect is not sent from here.
    if (!data->PackageList.empty()) {
        ShowPackage();
        return;
    }
    if (GameMgr::S().GameState() != GameState::Pause) Send(Vantrel::GEID::CurStageAllCollect);
}

void AnswerGroup::ShowPackage() {
    const std::shared_ptr<StageData> data = CurStageData();
    if (!data) return;
    std::vector<std::string> names;
    const std::string stage = ChapterWithStage();
    for (const std::string& image : data->PackageList)
        names.push_back(stage + "_" + image);
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::ObtainPackagePanel, {names});
}

void AnswerGroup::OnPanelClose() {
    for (auto& [scene, slots] : sceneAnswerMap)
        for (auto& [name, slot] : slots)
            if (AnswerController* s = slot.get()) {
                // Must come before the recycling: it puts the controller back under its slot
                // object, which the next line finds through parent().
                s->Back2InitPos();
                if (bottomAnswerPool) bottomAnswerPool->Recycle(s->transform()->parent()->gameObject());
            }
    sceneAnswerMap.clear();
}

void AnswerGroup::OnDestroy() {
    // The registration holds a pointer to this panel, so it must not outlive it.
    if (m_Listening)
        Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GetAnswer, this, &AnswerGroup::OnGetAnswer);
    m_Listening = false;
    if (bottomAnswerPool) bottomAnswerPool->RemoveAllObject(true, true);
}
