/*
 * Runs the scenes of a stage from opening to closing. Opening registers the listeners, builds
 * every scene at zero scale and opens the current one enlarged; the start event then brings it to
 * normal size. A jump event makes another scene current, opens it and slides both scenes, saving
 * progress once the move ends. Opening a scene can itself raise a jump, so the current scene is
 * set before OpenScene and checked again after it. Closing hands scene objects back to the shared
 * pool before the scenes are destroyed.
 */
#include "stage/panels/GamingPanel.h"

#include "core/log/Log.h"
#include "core/pool/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/tween/Tweens.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/ClueTable.h"
#include "stage/answer/AnswerGroup.h"
#include "stage/data/BehaviourData.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/panels/IGamingScenes.h"
#include "stage/panels/SceneGroup.h"
#include "stage/panels/SceneObjectReset.h"

namespace {
// Slides cover one full screen, so the new scene's edge follows the old one's with no gap or
// overlap.
constexpr float kScreenW = 750.0f;
constexpr float kScreenH = 1334.0f;
constexpr float kSlideX = 0.4f;
constexpr float kSlideY = 0.6f;
// The first scene waits at 1.3 times its size until the game starts, then shrinks to 1 over
// kSettle.
constexpr float kOpenScale = 1.3f;
constexpr float kSettle = 0.3f;
} // namespace

void GamingPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("scenePrefab", scenePrefab);
    fields.Reference("answerGroup", answerGroup);
    fields.Reference("SkipSceneBtn", SkipSceneBtn);
    fields.Reference("packageChoiceItem", packageChoiceItem);
}

void GamingPanel::OnPanelInit() {
    instance = this;
    if (answerGroup) answerGroup->PanelInit();
    sceneMap.clear();
    auto* templ = Engine::GameObject::CreateUI("GamingGo");
    templ->AddComponent<Engine::Image>();
    templ->AddComponent<SceneObjectReset>()->Record();
    objectPool = std::make_shared<Vantrel::GameObjectPool>();
    objectPool->InitPool("GamingGoPool", templ, nullptr, kPoolMax, kPoolInit);
    if (answerGroup) {
        // The bar's resting place is read once, before anything moves it; each opening puts the
        // bar back there. The other position lies 521.3 higher: a bar resting at y = -600 would go
        // to -78.7.
        initBottomPos = answerGroup->transform()->localPosition();
        targetBottomPos = initBottomPos + Engine::Vec3{0, kBarRaise, 0};
    }
    if (SkipSceneBtn) SkipSceneBtn->SetActive(false);
}

// Both branches must list the same events and handlers: one added only to the first would stay
// registered after the panel closes.
void GamingPanel::Register(bool add) {
    auto& bus = Vantrel::EventSystem::S();
    using Vantrel::GEID;
    if (add) {
        bus.Register(GEID::GameStart, this, &GamingPanel::OnGameStart);
        bus.Register(GEID::GameStartWithGuide, this, &GamingPanel::OnGameStartWithGuide);
        bus.Register(GEID::JumpScene, this, &GamingPanel::OnJumpScene);
        bus.Register(GEID::HideBottomUI, this, &GamingPanel::OnHideBottomUI);
        bus.Register(GEID::CurStageAllCollect, this, &GamingPanel::OnCurStageAllCollect);
    } else {
        bus.UnRegister(GEID::GameStart, this, &GamingPanel::OnGameStart);
        bus.UnRegister(GEID::GameStartWithGuide, this, &GamingPanel::OnGameStartWithGuide);
        bus.UnRegister(GEID::JumpScene, this, &GamingPanel::OnJumpScene);
        bus.UnRegister(GEID::HideBottomUI, this, &GamingPanel::OnHideBottomUI);
        bus.UnRegister(GEID::CurStageAllCollect, this, &GamingPanel::OnCurStageAllCollect);
    }
}

void GamingPanel::OnPanelOpen(const std::vector<std::any>&) {
    Vantrel::AudioMgr::S().Stop(AudioDefine::BGM);
    lastSceneGroup.reset();
    if (packageChoiceItem) packageChoiceItem->SetActive(false);
    // Listening starts before any scene opens, because the opening replay may send a jump that
    // this panel has to handle.
    Register(true);
    // Fills sceneMap, so it has to run before the lookup of the current scene below.
    OnUpdateGamingObject();
    if (answerGroup) {
        answerGroup->PanelOpen({});
        answerGroup->transform()->SetLocalPosition(initBottomPos);
    }
    const std::string current = IGamingScenes::S ? IGamingScenes::S->curScene() : std::string{};
    SceneGroup* group = GetSceneGroup(current);
    if (!group) {
        Vantrel::Log::W("GamingPanel: the stage has no scene \"{0}\"; nothing shown", current);
        curSceneGroup.reset();
        return;
    }
    // Set before OpenScene so that a jump made during the replay knows which scene it leaves.
    curSceneGroup = group;
    group->transform()->SetLocalScale(Engine::Vec3::one());
    if (answerGroup) answerGroup->Turn2NextScene();
    group->OpenScene();
    // The opening replay may have jumped on: settle whichever scene is current now.
    if (SceneGroup* shown = curSceneGroup.get()) {
        shown->transform()->SetAsLastSibling();
        shown->transform()->SetLocalScale({kOpenScale, kOpenScale, kOpenScale});
    }
}

void GamingPanel::OnUpdateGamingObject() {
    if (!IGamingScenes::S || !scenePrefab) {
        Vantrel::Log::W("GamingPanel: no stage being played or no scene template; no scene built");
        return;
    }
    for (auto& [name, data] : IGamingScenes::S->stageDataMap()) {
        Engine::GameObject* copy =
            Engine::Instantiate(*scenePrefab, scenePrefab->transform()->parent(), false);
        copy->transform()->SetLocalPosition({0, 0, 0});
        // Zero scale keeps a built scene invisible while its object stays active; opening it or
        // jumping to it sets the scale to 1.
        copy->transform()->SetLocalScale({0, 0, 0});
        copy->SetName("Scene_" + name);
        auto* group = copy->GetComponent<SceneGroup>();
        if (!group) group = copy->AddComponent<SceneGroup>();
        // Takes the scene's objects from the pool, so OnPanelInit must have created the pool by
        // now.
        group->Init(objectPool.get(), data);
        sceneMap[name] = group;
    }
}

SceneGroup* GamingPanel::GetSceneGroup(const std::string& scene) const {
    auto it = sceneMap.find(scene);
    return it == sceneMap.end() ? nullptr : it->second.get();
}

void GamingPanel::OnTriggerOtherObject(const std::string& scene, int triggerID, int targetIndex,
                                       int fitState) {
    if (SceneGroup* group = GetSceneGroup(scene))
        group->OnTriggerOtherObject(triggerID, targetIndex, fitState);
}

void GamingPanel::OnGameStart(int, const Vantrel::EventParams&) {
    if (SceneGroup* group = curSceneGroup.get())
        Engine::Tweens::Scale(group->transform(), Engine::Vec3::one(), kSettle).SetEase(Engine::Ease::Linear);
}

// With a guide the scene takes its normal size at once instead of easing down from 1.3.
void GamingPanel::OnGameStartWithGuide(int, const Vantrel::EventParams&) {
    if (SceneGroup* group = curSceneGroup.get()) group->transform()->SetLocalScale(Engine::Vec3::one());
}

void GamingPanel::OnJumpScene(int, const Vantrel::EventParams& param) {
    if (param.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so an event
    // with a different payload is ignored.
    const auto* entry = std::any_cast<JumpSceneData>(&param[0]);
    if (!entry) return;
    const std::string scene = entry->Scene.value_or("");
    SceneGroup* next = GetSceneGroup(scene);
    if (!next) {
        Vantrel::Log::W("GamingPanel: jump to the unknown scene \"{0}\" ignored", scene);
        return;
    }
    SceneGroup* old = curSceneGroup.get();
    lastSceneGroup = old;
    // Cleared before next->OpenScene sets it: when a scene jumps to itself, old and next are the
    // same group, which must end up running.
    if (old) old->running = false;
    // Must precede OpenScene: if the replay jumps on, the inner jump stores its own scene name,
    // and setting this one afterwards would overwrite it.
    if (IGamingScenes::S) IGamingScenes::S->SetCurScene(scene);
    SendClueButton(scene);
    curSceneGroup = next;
    Engine::Transform* t = next->transform();
    t->SetLocalScale(Engine::Vec3::one());
    if (answerGroup) answerGroup->Turn2NextScene();
    next->OpenScene();
    // The opening replay jumped on: that jump has already placed the scenes it moved.
    if (curSceneGroup.get() != next) {
        // The inner jump has also taken over m_Slide and the saving, so only the scene left by
        // this outer jump still needs placing.
        PlaceLeftSceneOffScreen(old, entry->switchType);
        return;
    }
    t->SetAsLastSibling();
    Engine::Transform* o = old ? old->transform() : nullptr;
    // Whatever still moves either scene (a shake, an earlier slide) stops: each slide ends at its target.
    Engine::Tweens::Kill(t);
    if (o && o != t) Engine::Tweens::Kill(o);
    // Starts the new scene off screen and moves both along one axis for the same time. For
    // Right2Left the new scene goes from x = -750 to 0 while the old one goes to 750, in 0.4.
    auto slide = [&](Engine::Vec3 start, bool onX, float newTo, float oldTo, float duration) {
        t->SetLocalPosition(start);
        if (onX) {
            m_Slide = Engine::Tweens::LocalMoveX(t, newTo, duration);
            if (o) Engine::Tweens::LocalMoveX(o, oldTo, duration);
        } else {
            m_Slide = Engine::Tweens::LocalMoveY(t, newTo, duration);
            if (o) Engine::Tweens::LocalMoveY(o, oldTo, duration);
        }
        // Only the new scene's tween carries the callback, so a finished slide saves once, not
        // once per scene.
        m_Slide.OnComplete([] { OnSceneChanged(); });
    };
    switch (entry->switchType) {
    case SwitchType::None:
        // Replaces the handle of any earlier slide, so Sliding reports false for a change without
        // movement.
        m_Slide = Engine::Tween();
        // The old scene is not moved; the new one, made last sibling above, is drawn over it.
        t->SetLocalPosition({0, 0, 0});
        OnSceneChanged();
        break;
    case SwitchType::Right2Left:
        slide({-kScreenW, 0, 0}, true, 0, kScreenW, kSlideX);
        break;
    case SwitchType::Left2Right:
        slide({kScreenW, 0, 0}, true, 0, -kScreenW, kSlideX);
        break;
    case SwitchType::Up2Down:
        slide({0, kScreenH, 0}, false, 0, -kScreenH, kSlideY);
        break;
    case SwitchType::Down2Up:
        slide({0, -kScreenH, 0}, false, 0, kScreenH, kSlideY);
        break;
    }
}

void GamingPanel::PlaceLeftSceneOffScreen(SceneGroup* left, SwitchType switchType) {
    // Covers a jump straight back: A jumps to B and B's replay jumps to A, so the scene left by
    // the first jump is the current one again and must stay in view.
    if (!left || left == curSceneGroup.get()) return;
    Engine::Transform* t = left->transform();
    // A tween still running would pull the scene away from the position set below.
    Engine::Tweens::Kill(t);
    switch (switchType) {
    case SwitchType::Left2Right:
        t->SetLocalPosition({-kScreenW, 0, 0});
        break;
    case SwitchType::Up2Down:
        t->SetLocalPosition({0, -kScreenH, 0});
        break;
    case SwitchType::Down2Up:
        t->SetLocalPosition({0, kScreenH, 0});
        break;
    // Right2Left and None both end here, at x = 750.
    default:
        t->SetLocalPosition({kScreenW, 0, 0});
        break;
    }
}

void GamingPanel::OnSceneChanged() {
    StageDataMgr::SaveProgress();
}

// Sends one of the two events on every call; a missing table, a missing save or an empty clue list
// all lead to the hiding one.
void GamingPanel::SendClueButton(const std::string& scene) {
    const std::shared_ptr<const ClueTable> table = ClueTable::S();
    const std::vector<std::string>* held = PlayerData::S ? PlayerData::S->ClueData.CurClueList() : nullptr;
    const bool show =
        table && table->GetCurSceneList(AnswerGroup::ChapterWithStage(), scene) && held && !held->empty();
    Vantrel::EventSystem::S().Send(show ? Vantrel::GEID::ShowClueBtn : Vantrel::GEID::HideClueBtn);
}

void GamingPanel::OnHideBottomUI(int, const Vantrel::EventParams& param) {
    if (!answerGroup || param.empty()) return;
    const auto* show = std::any_cast<bool>(&param[0]);
    if (!show) return;
    Engine::Transform* bar = answerGroup->transform();
    // Stops a move still under way, so quick opposite requests do not pull the bar two ways; the
    // last request wins from wherever the bar is.
    Engine::Tweens::Kill(bar);
    Engine::Tweens::LocalMove(bar, *show ? initBottomPos : targetBottomPos, kSettle);
}

void GamingPanel::OnCurStageAllCollect(int, const Vantrel::EventParams&) {
    if (SceneGroup* group = curSceneGroup.get()) group->OnCurStageAllCollect();
}

void GamingPanel::OnPanelClose() {
    for (auto& [name, group] : sceneMap) {
        if (SceneGroup* g = group.get()) {
            // Reset comes before Destroy: it recycles the scene's objects, which are parented
            // under the scene and would otherwise be destroyed with it and lost to the pool.
            g->Reset();
            Engine::Destroy(g->gameObject());
        }
    }
    sceneMap.clear();
    Register(false);
    if (answerGroup) answerGroup->PanelClose();
    curSceneGroup.reset();
    lastSceneGroup.reset();
}

void GamingPanel::OnDestroy() {
    Register(false);
    // Another panel may have been initialised since and taken over the static pointer, so only the
    // panel it still names clears it.
    if (instance == this) instance = nullptr;
}
