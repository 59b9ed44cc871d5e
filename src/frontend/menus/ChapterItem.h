// ChapterItem: one chapter's card on the chapter screen. Its marks follow the player's newest chapter (play,
// finished, lock); its enter button starts the newest stage and its preview button slides in the chapter's
// stage list.
#pragma once

#include "core/pool/ICacheAble.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"
#include "services/config/tables/ChapterTable.h"

#include <functional>
#include <memory>

class ChapterItem : public Engine::Behaviour, public Vantrel::ICacheAble {
public:
    // The lock's shake on unlocking: seconds, strength along x and y.
    static constexpr float kUnlockShake = 1.0f;
    static constexpr float kUnlockStrength = 10.0f;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    // Binds the buttons, shows the chapter's number and title, keeps the callback.
    void Init(std::shared_ptr<const TDChapter> data, std::function<void(int)> action);
    // The marks and the enter button from the save's progress.
    void UpdateData();
    // Shakes the lock in place for a second, then hides it.
    void SetUnlockTween();
    // Newest chapter: starts its newest stage (or offers HP); an earlier chapter: its stage list.
    void OnClickEnterChapter();
    // Slides in the chapter's stage list, for every card.
    void OnClickEnterPre();
    void Reset();

    void OnCacheReset() override { Reset(); }
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }

    Engine::Ref<Engine::Text> chapterText;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Button> enterBtn;
    Engine::Ref<Engine::Button> preButton;
    Engine::Ref<Engine::GameObject> lockGo;
    Engine::Ref<Engine::GameObject> finishFlagGo;
    Engine::Ref<Engine::GameObject> playGo;
    std::function<void(int)> openPanelAction;
    std::shared_ptr<const TDChapter> tdChapter;

private:
    bool m_CacheFlag = false;
};
