/*
 * Covers the change of stage with a chain of callbacks: opening fades the mask to black, the full
 * mask loads the newest stage, a timer then starts the fade back, and its end closes the panel.
 * Stop cuts that chain at whichever link is pending and is called on opening, closing and
 * destruction. The loading head and caption are hidden by zero scale, and the object pool serves
 * OpenStageData alone.
 */
#include "stage/transition/PassStageMaskPanel.h"

#include "core/pool/GameObjectPool.h"
#include "core/timer/Timer.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/Tweens.h"
#include "services/config/tables/StageTable.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/MainGamingData.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/GameMgr.h"

namespace {

// The head's parent carries the show and hide scale, leaving the head's own transform to the
// swing.
Engine::Transform* HeadFrame(Engine::Image* head) {
    return head && head->transform()->parent() ? head->transform()->parent() : nullptr;
}

void SetScale(Engine::Transform* transform, const Engine::Vec3& scale) {
    if (transform) transform->SetLocalScale(scale);
}

} // namespace

void PassStageMaskPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("maskImage", maskImage);
    fields.Reference("tirraHeadImage", tirraHeadImage);
    fields.Reference("loadingText", loadingText);
    fields.Reference("scenePrefab", scenePrefab);
}

void PassStageMaskPanel::OnPanelInit() {
    auto* templ = Engine::GameObject::CreateUI("GamingGo");
    templ->AddComponent<Engine::Image>();
    objectPool = std::make_shared<Vantrel::GameObjectPool>();
    objectPool->InitPool("GamingGoPassStagePool", templ, nullptr, kPoolMax, kPoolInit);
}

void PassStageMaskPanel::SetLoadingShown(bool shown) {
    const Engine::Vec3 scale = shown ? Engine::Vec3::one() : Engine::Vec3::zero();
    SetScale(HeadFrame(tirraHeadImage), scale);
    SetScale(loadingText ? loadingText->transform() : nullptr, scale);
}

// The raised m_Run covers the one stretch no kill or cancel can reach: OnMaskOpaque already
// running when the panel closes.
void PassStageMaskPanel::Stop() {
    ++m_Run;
    if (m_WaitTimer != -1) Vantrel::Timer::S().Cancel(m_WaitTimer);
    m_WaitTimer = -1;
    if (maskImage) Engine::Tweens::Kill(maskImage);
    if (tirraHeadImage) Engine::Tweens::Kill(tirraHeadImage->transform());
}

void PassStageMaskPanel::OnPanelOpen(const std::vector<std::any>&) {
    // A stage can pass while the settings hold the game paused (an item flight runs on real time): they are
    // closed, or the mask would stay still above them and take every tap.
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::SettingPanel);
    Stop();
    SetLoadingShown(false);
    if (!maskImage) return;
    maskImage->SetColor(Engine::Color::clear());
    Engine::Tweens::ColorTo(maskImage, Engine::Color::black(), kFadeTime)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] { OnMaskOpaque(); });
}

// Swings to 10 degrees in 0.25 s, to -20 in 0.5 s and back to 0 in 0.25 s. The total of 1 s equals
// kWaitTime, so the caption goes about when the mask starts to clear.
void PassStageMaskPanel::Swing() {
    if (!tirraHeadImage) return;
    Engine::Transform* head = tirraHeadImage->transform();
    head->SetLocalEulerAngles(Engine::Vec3::zero());
    Engine::Tweens::LocalRotate(head, {0, 0, kSwingUp}, kSwingStep).OnComplete([this, head] {
        Engine::Tweens::LocalRotate(head, {0, 0, kSwingDown}, kSwingStep * 2).OnComplete([this, head] {
            Engine::Tweens::LocalRotate(head, {0, 0, 0}, kSwingStep).OnComplete([this] {
                SetLoadingShown(false);
            });
        });
    });
}

void PassStageMaskPanel::OnMaskOpaque() {
    SetLoadingShown(true);
    Swing();
    // Taken before the load, which can close this panel from inside: a first opening leaves m_Run
    // at 1, the close makes it 2, and the mismatch below keeps the wait from being posted on a
    // closed panel.
    const int run = m_Run;
    const SingleMainStageData* newest =
        PlayerData::S ? &PlayerData::S->MainStageData.NewestStageData : nullptr;
    const auto table = StageTable::S();
    if (newest && table)
        StageDataMgr::S().LoadMainStage(table->GetTDStageByID(newest->Chapter, newest->StageID), false);
    // The start may have closed this panel (no stage to go on to): then nothing more is shown.
    if (run != m_Run) return;
    // The new stage's overlay opened on the top layer too: the loading screen stays above it until it fades.
    transform()->SetAsLastSibling();
    m_WaitTimer = Vantrel::Timer::S().Post2Really(
        this,
        [this](int) {
            // A fired timer is no longer pending, so Stop must not cancel its number.
            m_WaitTimer = -1;
            if (!maskImage) return;
            Engine::Tweens::ColorTo(maskImage, Engine::Color::clear(), kFadeTime)
                .SetEase(Engine::Ease::Linear)
                .OnComplete([this] { CloseSelfPanel(); });
        },
        kWaitTime);
}

void PassStageMaskPanel::OnPanelClose() {
    Stop();
    SetLoadingShown(false);
}

void PassStageMaskPanel::OnDestroy() {
    Stop();
    AbstractPanel::OnDestroy();
}

// The group borrows the pool, which this panel owns. OnPanelInit must have made it and gamingData
// must be set before this call.
void PassStageMaskPanel::OpenStageData() {
    SceneGroup* group = scenePrefab ? scenePrefab->GetComponent<SceneGroup>() : nullptr;
    if (!group) return;
    group->Init(objectPool.get(), GameMgr::S().gamingData->LastTransitionData());
    group->OpenScene();
}
