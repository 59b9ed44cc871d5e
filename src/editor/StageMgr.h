// StageMgr: the stage editor's document, one scene of one stage, with the selected item. Every editor panel
// reads and writes the scene through it; what changes is announced with the editor's events (GEID 0 to 8),
// whose listeners have all reacted when a call returns.
#pragma once

#include "core/singleton/Singleton.h"
#include "stage/data/StageData.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Vantrel {
class ResLoader;
}

class StageMgr : public Vantrel::Singleton<StageMgr> {
public:
    // The document: an empty scene (chapter 0, stage 0, no scene name) until the first load.
    std::shared_ptr<StageData> m_StageData = std::make_shared<StageData>();
    // The selected item's ID; -1 once the last item was deleted. A plain number: it may name no item.
    int m_CurrentID = 0;
    // Loads the scenes' text assets and the stage atlases; made with the singleton.
    std::shared_ptr<Vantrel::ResLoader> resLoader;

    void OnSingletonInit() override;
    ~StageMgr() override;

    // The selected item's entry of each per-item map, or null; each setter stores an entry under the selected
    // item, replacing any there, and does nothing while the selection names no item.
    BaseData* m_CurrentBaseData() const { return Current<&StageData::BaseDataMap>(); }
    void m_CurrentBaseData(const BaseData& v) { SetCurrent<&StageData::BaseDataMap>(v); }
    AllClickData* m_CurrentClickData() const { return Current<&StageData::ClickDataMap>(); }
    void m_CurrentClickData(const AllClickData& v) { SetCurrent<&StageData::ClickDataMap>(v); }
    AllDragData* m_CurrentDragData() const { return Current<&StageData::DragDataMap>(); }
    void m_CurrentDragData(const AllDragData& v) { SetCurrent<&StageData::DragDataMap>(v); }
    AllImageData* m_CurrentImageData() const { return Current<&StageData::ImageDataMap>(); }
    void m_CurrentImageData(const AllImageData& v) { SetCurrent<&StageData::ImageDataMap>(v); }
    AllPosData* m_CurrentPosData() const { return Current<&StageData::PosDataMap>(); }
    void m_CurrentPosData(const AllPosData& v) { SetCurrent<&StageData::PosDataMap>(v); }
    AllShowData* m_CurrentShowData() const { return Current<&StageData::ShowDataMap>(); }
    void m_CurrentShowData(const AllShowData& v) { SetCurrent<&StageData::ShowDataMap>(v); }
    AllTriggerOtherData* m_CurrentTriggerOtherData() const {
        return Current<&StageData::TriggerOtherDataMap>();
    }
    void m_CurrentTriggerOtherData(const AllTriggerOtherData& v) {
        SetCurrent<&StageData::TriggerOtherDataMap>(v);
    }
    AllAcceptTriggeData* CurAcceptTriggeData() const { return Current<&StageData::AcceptTriggeDataMap>(); }
    void CurAcceptTriggeData(const AllAcceptTriggeData& v) { SetCurrent<&StageData::AcceptTriggeDataMap>(v); }
    AllCtrlOperateData* m_CurrentCtrlOpterateData() const {
        return Current<&StageData::CtrlOperateDataMap>();
    }
    void m_CurrentCtrlOpterateData(const AllCtrlOperateData& v) {
        SetCurrent<&StageData::CtrlOperateDataMap>(v);
    }
    AllTimeCtrlData* m_CurrentTimeCtrlData() const { return Current<&StageData::TimeCtrlDataMap>(); }
    void m_CurrentTimeCtrlData(const AllTimeCtrlData& v) { SetCurrent<&StageData::TimeCtrlDataMap>(v); }
    AllTweenData* m_CurrentAllTweenData() const { return Current<&StageData::TweenDataMap>(); }
    void m_CurrentAllTweenData(const AllTweenData& v) { SetCurrent<&StageData::TweenDataMap>(v); }
    PasswordParentData* m_CurrentPasswordParentData() const {
        return Current<&StageData::PasswordParentDataMap>();
    }
    void m_CurrentPasswordParentData(const PasswordParentData& v) {
        SetCurrent<&StageData::PasswordParentDataMap>(v);
    }
    PasswordChildData* m_CurrentPasswordChildData() const {
        return Current<&StageData::PasswordChildDataMap>();
    }
    void m_CurrentPasswordChildData(const PasswordChildData& v) {
        SetCurrent<&StageData::PasswordChildDataMap>(v);
    }
    AllAudioData* m_CurrentAudioData() const { return Current<&StageData::AudioDataMap>(); }
    void m_CurrentAudioData(const AllAudioData& v) { SetCurrent<&StageData::AudioDataMap>(v); }
    EndData* m_CurrentEndData() const { return Current<&StageData::EndDataMap>(); }
    void m_CurrentEndData(const EndData& v) { SetCurrent<&StageData::EndDataMap>(v); }
    AllLockAllOperateData* m_CurrentLockALlOperateData() const {
        return Current<&StageData::LockAllOperateDataMap>();
    }
    void m_CurrentLockALlOperateData(const AllLockAllOperateData& v) {
        SetCurrent<&StageData::LockAllOperateDataMap>(v);
    }
    AllTriggerCounterData* CurrentAllTriggerCounterData() const {
        return Current<&StageData::TriggerCounterDataMap>();
    }
    void CurrentAllTriggerCounterData(const AllTriggerCounterData& v) {
        SetCurrent<&StageData::TriggerCounterDataMap>(v);
    }
    AllJudgeJumpData* CurrentAllJudgeJumpData() const { return Current<&StageData::JudgeJumpDataMap>(); }
    void CurrentAllJudgeJumpData(const AllJudgeJumpData& v) { SetCurrent<&StageData::JudgeJumpDataMap>(v); }
    AllEffectData* CurrentAllEffectData() const { return Current<&StageData::EffectDataMap>(); }
    void CurrentAllEffectData(const AllEffectData& v) { SetCurrent<&StageData::EffectDataMap>(v); }
    AllJumpSceneData* CurrentAllJumpSceneData() const { return Current<&StageData::JumpSceneDataMap>(); }
    void CurrentAllJumpSceneData(const AllJumpSceneData& v) { SetCurrent<&StageData::JumpSceneDataMap>(v); }
    AllDialogueData* CurrentAllDialogueData() const { return Current<&StageData::DialogueDataMap>(); }
    void CurrentAllDialogueData(const AllDialogueData& v) { SetCurrent<&StageData::DialogueDataMap>(v); }
    AllAreaCheckData* CurAllAreaCheckData() const { return Current<&StageData::AreaCheckDataMap>(); }
    void CurAllAreaCheckData(const AllAreaCheckData& v) { SetCurrent<&StageData::AreaCheckDataMap>(v); }
    PassSceneData* CurPassSceneData() const { return Current<&StageData::PassSceneDataMap>(); }
    void CurPassSceneData(const PassSceneData& v) { SetCurrent<&StageData::PassSceneDataMap>(v); }
    EndStageData* CurEndStageData() const { return Current<&StageData::EndStageDataMap>(); }
    void CurEndStageData(const EndStageData& v) { SetCurrent<&StageData::EndStageDataMap>(v); }
    AllPackageData* CurAllPackageData() const { return Current<&StageData::PackageDataMap>(); }
    void CurAllPackageData(const AllPackageData& v) { SetCurrent<&StageData::PackageDataMap>(v); }
    AllTipData* CurAllTipData() const { return Current<&StageData::TipDataMap>(); }
    void CurAllTipData(const AllTipData& v) { SetCurrent<&StageData::TipDataMap>(v); }

    // The entry type of one of the document's per-item maps.
    template <auto Map>
    using EntryOf = typename std::remove_reference_t<decltype(std::declval<StageData&>().*Map)>::mapped_type;
    // The selected item's entry of the map (StageData::AudioDataMap, ...), or null.
    template <auto Map> EntryOf<Map>* Current() const {
        auto& map = (*m_StageData).*Map;
        const auto found = map.find(m_CurrentID);
        return found == map.end() ? nullptr : &found->second;
    }

    // Whether the selection names an item of the document.
    bool HasCurrentItem() const { return m_StageData->BaseDataMap.contains(m_CurrentID); }

    // The scene "StageData{chapter}_{stage}_{scene}" read from the stage folder or the package; null, with a
    // toast, when it cannot be read. The document is not touched.
    std::shared_ptr<StageData> ReadData(int chapter, int stageID, const std::string& scene);
    // Makes the scene read the document and loads its stage's atlas "StageAtlas{chapter}_{stage}". Neither
    // the selection nor the screen changes, and no event is sent.
    void SetData(std::shared_ptr<StageData> data, int chapter, int stageID);
    // ReadData, then SetData when it read; false, leaving the document as it was, when it did not.
    bool LoadData(int chapter, int stageID, const std::string& scene);
    // Loads the named atlas as the stage atlas the canvas draws from and the save derives the items to find
    // from; null when it is missing or no sprite atlas.
    void SetCurrentSpriteAtlas(const std::string& atlasName);

    // Sorts the items parents first, resets their live states, derives the items to find, the inventory
    // items and the highest states, and writes the document as "StageData{chapter}_{stage}_{scene}.json" of
    // its own chapter, stage and scene into the stage folder, toasting "保存成功！" once written. The canvas
    // then shows every item in the state the save reset it to. A scene name that cannot be a file name is
    // refused with a toast before anything changes. Returns whether the file was written.
    bool SaveData();

    // Selects the item: UpdateCurrentItemData, then UpdateGamingObject, each with the ID.
    void ChoiceCurrentItem(int id);
    // Adds an item, sends AddItemData with its ID and selects it.
    void AddData();
    // Deletes the selected item and its direct children (DeleteItemData first, while they are still in the
    // document) and selects the first item left, or -1 when none is. Nothing happens while the selection
    // names no item.
    void DeleteCurrentData();

private:
    friend class Vantrel::Singleton<StageMgr>;
    StageMgr() = default;

    template <auto Map, class T> void SetCurrent(const T& entry) {
        if (HasCurrentItem()) ((*m_StageData).*Map).insert_or_assign(m_CurrentID, entry);
    }
};
