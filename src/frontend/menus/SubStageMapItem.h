// SubStageMapItem: a side mission's marker on a chapter's map: its picture, a pulse, a "new" mark while the
// player has not played it; a tap hands its row to the owner's callback.
#pragma once

#include "core/pool/ICacheAble.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/config/tables/SubMissionTable.h"

#include <functional>

class SubStageMapItem : public Engine::Behaviour, public Vantrel::ICacheAble {
public:
    // The pulse: peak scale, seconds each way, seconds of rest between pulses.
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseTime = 0.2f;
    static constexpr float kPulseRest = 2.0f;

    using Action = std::function<void(const SubMissionTable::RowPtr&)>;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    // Shows the row's picture "{chapter}_{stage}" of the atlas, moves to the row's Position ("x|y") and binds
    // the button to `act`.
    void Init(SubMissionTable::RowPtr data, const Engine::SpriteAtlasPtr& atlas, Action act);
    // Starts the pulse; the "new" mark follows the player's record of the mission.
    void UpdateData();
    // Only when no pulse runs yet.
    void PlayAnim();
    void OnClickEnterStage();
    // Ends the pulse at its end and drops the button's listeners.
    void Reset();

    void OnCacheReset() override { Reset(); }
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }

    Engine::Ref<Engine::Button> enterBtn;
    Engine::Ref<Engine::GameObject> bNewFlag;
    SubMissionTable::RowPtr tdSubMission;
    Engine::Sequence sequence;
    Action onClickAction;

private:
    bool m_CacheFlag = false;
};
