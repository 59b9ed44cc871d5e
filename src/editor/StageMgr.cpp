/*
 * Reads, replaces, edits and saves the scene being edited, and announces item changes to the
 * panels through events. A scene is read completely before it replaces the document and its atlas,
 * so a failed read leaves the current one in place. Edits go through the selection, whose ID is
 * stored before the events leave, because the current-entry accessors look entries up by it.
 * Saving prepares the live document itself, so the editor has to be refreshed afterwards.
 */
#include "editor/StageMgr.h"

#include "core/Format.h"
#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "core/utility/UtilityParse.h"
#include "editor/TipPanel.h"
#include "engine/assets/Asset.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/resources/ResLoader.h"
#include "stage/data/StageFile.h"
#include "stage/flow/MainGamingData.h"
#include "stage/runtime/GameMgr.h"
#include "stage/runtime/StageSprites.h"

#include <utility>
#include <vector>

using Vantrel::EventSystem;
using Vantrel::GEID;

void StageMgr::OnSingletonInit() {
    resLoader = Vantrel::ResLoader::Allocate();
}

StageMgr::~StageMgr() {
    if (resLoader) resLoader->Recycle2Cache();
}

std::shared_ptr<StageData> StageMgr::ReadData(int chapter, int stageID, const std::string& scene) {
    std::shared_ptr<StageData> data = StageFile::Read(*resLoader, chapter, stageID, scene);
    if (!data) {
        Vantrel::Log::E("StageData is null:{0}_{1}_{2}", chapter, stageID, scene);
        TipPanel::Send(StageFile::AssetName(chapter, stageID, scene) + " can not be loaded.");
    }
    return data;
}

void StageMgr::SetData(std::shared_ptr<StageData> data, int chapter, int stageID) {
    m_StageData = std::move(data);
    SetCurrentSpriteAtlas(Vantrel::Format("StageAtlas{0}_{1}", chapter, stageID));
}

bool StageMgr::LoadData(int chapter, int stageID, const std::string& scene) {
    std::shared_ptr<StageData> data = ReadData(chapter, stageID, scene);
    if (!data) return false;
    SetData(std::move(data), chapter, stageID);
    return true;
}

void StageMgr::SetCurrentSpriteAtlas(const std::string& atlasName) {
    const Engine::AssetPtr asset = resLoader->LoadSync(atlasName);
    MainGamingData& gaming = *GameMgr::S().gamingData;
    // The gaming data holds the atlas while StageSprites gets only its raw pointer, so both are
    // set together; a missing asset leaves both null.
    gaming.CurSA = asset ? asset->As<Engine::SpriteAtlas>() : nullptr;
    StageSprites::CurSA = gaming.CurSA.get();
    // The document's item derivations read the stage atlas through the stage being played.
    IGamingStage::S = &gaming;
}

bool StageMgr::SaveData() {
    StageData& data = *m_StageData;
    const std::string scene = data.Scene.value_or("");
    if (!StageFile::IsSafeSceneName(scene)) {
        TipPanel::Send("The scene name can not be part of a file name.");
        return false;
    }
    data.Sort();
    // The atlas must be in place before SetAnswerMap, since the item derivations read it; chapter
    // 2, stage 5 loads StageAtlas2_5.
    SetCurrentSpriteAtlas(Vantrel::Format("StageAtlas{0}_{1}", data.Chapter, data.StageID));
    data.SetAnswerMap();
    data.SetMaxStateIndex();
    const bool written =
        Vantrel::Utility::Parse::JsonWrite(data, StageFile::PathOf(data.Chapter, data.StageID, scene));
    if (written) TipPanel::Send("保存成功！");

    // The save turned every item to state 0: the canvas and the property panel show it so.
    std::vector<int> ids;
    // The refresh also follows a failed write, because the document in memory has changed by then.
    // Collecting the IDs first keeps listeners from running while the item map is being iterated.
    for (const auto& [id, item] : data.BaseDataMap)
        ids.push_back(id);
    for (int id : ids)
        EventSystem::S().Send(GEID::UpdateGamingObject, {id});
    if (HasCurrentItem()) ChoiceCurrentItem(m_CurrentID);
    return written;
}

void StageMgr::ChoiceCurrentItem(int id) {
    m_CurrentID = id;
    EventSystem::S().Send(GEID::UpdateCurrentItemData, {id});
    EventSystem::S().Send(GEID::UpdateGamingObject, {id});
}

void StageMgr::AddData() {
    const int id = m_StageData->AddData();
    EventSystem::S().Send(GEID::AddItemData, {id});
    ChoiceCurrentItem(id);
}

void StageMgr::DeleteCurrentData() {
    const auto found = m_StageData->BaseDataMap.find(m_CurrentID);
    if (found == m_StageData->BaseDataMap.end()) return;
    const int deleted = m_CurrentID;
    // A copy, because listeners and removals run before the loop over it ends.
    const std::vector<int> children = found->second.childObjectIDList;
    EventSystem::S().Send(GEID::DeleteItemData, {deleted});
    for (int child : children)
        m_StageData->RemoveAt(child);
    m_StageData->RemoveAt(deleted);

    if (m_StageData->BaseDataMap.empty()) {
        m_CurrentID = -1;
        return;
    }
    // With items 1, 3 and 5, where 5 is a child of 3, deleting 3 removes 5, then 3, and selects 1.
    const int first = m_StageData->BaseDataMap.begin()->first;
    if (first != -1) ChoiceCurrentItem(first);
}
