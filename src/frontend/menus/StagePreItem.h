// StagePreItem: one stage's card in the stage list: number, title, picture and collection progress. A stage
// the save has reached can be replayed in review mode; the others show a lock.
#pragma once

#include "core/pool/ICacheAble.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "services/config/tables/StageTable.h"

class StagePreItem : public Engine::Behaviour, public Vantrel::ICacheAble {
public:
    // The bobbing: units up, seconds each way.
    static constexpr float kBobHeight = 15.0f;
    static constexpr float kBobTime = 0.3f;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    // Shows the row (sprite may be null) and binds the enter button in place of any earlier binding.
    void Init(StageTable::RowPtr data, Engine::SpritePtr sprite);
    // Unlocked when the save has reached the stage.
    void UpdateData();
    // Replays the stage in review mode, or offers HP when there is none.
    void OnClickEnterStage();
    void PlayAnim();
    // Ends the bobbing at its end and drops the button's listeners.
    void Reset();

    void OnCacheReset() override { Reset(); }
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }

    Engine::Ref<Engine::Button> enterBtn;
    Engine::Ref<Engine::Image> preImage;
    Engine::Ref<Engine::Text> serialText;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Image> processSlider;
    Engine::Ref<Engine::GameObject> lockFlagGo;
    Engine::Ref<Engine::GameObject> restartFlagGo;
    StageTable::RowPtr tdStage;
    Engine::Sequence sequence;

private:
    bool m_CacheFlag = false;
};
