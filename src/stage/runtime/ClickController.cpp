/*
 * Turns taps on a scene object into state changes, found answers or paid scene skips. OnSelected
 * runs SingleStep at once when the state has no Quick entries; otherwise it counts taps and puts
 * off the decision through PostStep, so that a further tap can replace it. SingleStep runs the
 * first entry through ExecuteEntry, QuickStep the entries whose Time equals the tap count. Both
 * end in DataReset, which starts a new series, and at most one delayed step is pending, its id
 * held in timeIndex.
 */
#include "stage/runtime/ClickController.h"

#include "core/Format.h"
#include "core/event/EventSystem.h"
#include "core/log/Log.h"
#include "core/timer/Timer.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "services/config/tables/ConstTable.h"
#include "stage/data/PlayerData.h"
#include "stage/data/StageData.h"
#include "stage/flow/MainGamingData.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"
#include "stage/runtime/GameMgr.h"
#include "stage/runtime/ImageController.h"
#include "stage/runtime/PassSceneController.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kGetAnswer = "GetAnswer";
} // namespace

// Returns copies, so QuickStep can go on looping after a turn has rebuilt CurrentDataList.
std::vector<CLickData> ClickController::QuickDataList() const {
    std::vector<CLickData> out;
    for (const CLickData& entry : CurrentDataList)
        if (entry.mClickType == ClickType::Quick) out.push_back(entry);
    return out;
}

// Time in units of 100 ns, unaffected by time scaling. The result is at least 1 because a
// lastClickTime of 0 means that no tap has come yet.
std::int64_t ClickController::NowTicks() {
    const auto ticks = static_cast<std::int64_t>(std::llround(Engine::Time::unscaledTime() * 1e7));
    return std::max<std::int64_t>(ticks, 1);
}

void ClickController::OnInit() {
    // This also drops an entry that Turn2AppointState would otherwise keep through every state
    // change.
    CurrentDataList.clear();
}

void ClickController::DataReset() {
    m_CurrentTime4Single = 0;
    m_CurrentTime4Quick = 0;
    lastClickTime = 0;
    timeIndex = -1;
}

void ClickController::HandleData() {
    DataReset();
}

void ClickController::Turn2AppointState(int stateIndex) {
    SetCurrentState(stateIndex);
    // Once the list holds an entry for state 0 with target -1, the whole list is kept whatever
    // state follows, so taps go on using those entries.
    const bool keepsHideEntry =
        std::any_of(CurrentDataList.begin(), CurrentDataList.end(),
                    [](const CLickData& e) { return e.StateIndex == 0 && e.SelfTargetState == -1; });
    if (keepsHideEntry || !Data()) return;
    CurrentDataList.clear();
    for (const auto& [index, entry] : Data()->AllClickDataMap)
        if (entry.StateIndex == stateIndex) CurrentDataList.push_back(entry);
}

void ClickController::CancelPending() {
    // Through the item itself: this also runs while the app shuts down, when the timer may be gone.
    if (timeIndex != -1)
        if (Vantrel::Timer::TimeItem* item = Vantrel::Timer::TimeItem::GetTimeItemByID(timeIndex))
            item->Cancel();
    timeIndex = -1;
}

int ClickController::PostStep(void (ClickController::*step)()) {
    // The controller may be destroyed during the delay, so the callback holds a weak reference
    // instead of relying on this.
    Engine::Ref<ClickController> self(this);
    return Vantrel::Timer::S().Post2Really(
        this,
        [self, step](int) {
            if (ClickController* c = self.get()) {
                // The timer item has fired, so its id is forgotten before the step runs; a later
                // CancelPending must not look it up.
                c->timeIndex = -1;
                (c->*step)();
            }
        },
        static_cast<float>(limitTime) / 1000.0f);
}

void ClickController::OnSelected() {
    if (QuickDataList().empty()) {
        // A series started under an earlier state must not run its step after this tap.
        CancelPending();
        SingleStep();
        return;
    }
    // With limitTime 300 and taps at 0, 200 and 400 ms, the first posts SingleStep, the second
    // replaces it with QuickStep, and the third posts QuickStep anew with the count at 3. It runs
    // about 300 ms after the last tap and picks entries whose Time is 3.
    ++m_CurrentTime4Quick;
    const std::int64_t now = NowTicks();
    if (lastClickTime != 0) {
        CancelPending();
        const std::int64_t gapMs = (now - lastClickTime) / kTicksPerMs;
        if (gapMs > limitTime)
            m_CurrentTime4Quick = 0;
        else
            timeIndex = PostStep(&ClickController::QuickStep);
    } else {
        timeIndex = PostStep(&ClickController::SingleStep);
    }
    lastClickTime = now;
}

void ClickController::QuickStep() {
    Engine::Ref<ClickController> self(this);
    for (const CLickData& entry : QuickDataList())
        if (entry.Time == m_CurrentTime4Quick)
            GameExension::Turn2AppointState(gameObject(), entry.SelfTargetState);
    // A turn can destroy this controller, so its fields are touched only if it is still alive.
    if (self.alive()) DataReset();
}

void ClickController::SingleStep() {
    Engine::Ref<ClickController> self(this);
    if (!CurrentDataList.empty()) ExecuteEntry(CurrentDataList.front());
    if (self.alive()) DataReset();
}

// Takes the entry by value: the caller passes the front of CurrentDataList, which a turn may clear
// and refill.
void ClickController::ExecuteEntry(CLickData entry) {
    ++m_CurrentTime4Single;
    std::string imageName;
    if (const auto* image = GetComponent<ImageController>())
        if (const ImageChangeData* current = image->CurrentStateData()) imageName = current->ImageName;
    const StageData* stage = DependSceneGroup ? DependSceneGroup->stageData.get() : nullptr;
    const bool isAnswer = stage && std::find(stage->AnswerList.begin(), stage->AnswerList.end(), imageName) !=
                                       stage->AnswerList.end();
    // An answer whose tap count differs from entry.Time is not collected and goes on to the
    // ordinary turn below.
    if (isAnswer && m_CurrentTime4Single == entry.Time) {
        FindAnswer(imageName);
        return;
    }
    if (GetComponent<PassSceneController>()) {
        // Both the price and the player must be available before anything is charged; otherwise
        // the tap has no effect.
        const auto constants = ConstTable::S();
        if (!constants || !PlayerData::S) {
            Vantrel::Log::W(
                "ClickController: no constant table or player data; the paid tap on {0} is ignored",
                gameObject()->name());
            return;
        }
        // Having exactly the price is enough: at a cost of 5, a player with 5 pays and one with 4
        // gets no turn.
        if (PlayerData::S->Hp() < constants->SkipSceneConsumeHP) return;
        PlayerData::S->ChangeHp(-constants->SkipSceneConsumeHP, false);
    }
    GameExension::Turn2AppointState(gameObject(), entry.SelfTargetState);
}

void ClickController::FindAnswer(const std::string& imageName) {
    Engine::GameObject* go = gameObject();
    // Marked before the event goes out, so a listener that asks IsEnd already sees the object as
    // found, unless an EndController's data decides it.
    if (auto* base = GetComponent<BaseController>()) base->SetIsEnd(true);
    // Only the analytics record depends on the stage data; the event below is sent regardless.
    // Chapter 2, stage 3 and image "cup" give "GetAnswer_2_3_cup".
    if (const MainGamingData* playing = GameMgr::S().gamingData.get(); playing && playing->tdStage)
        StageAnalytics::Send(Vantrel::Format("{0}_{1}_{2}_{3}", kGetAnswer, playing->tdStage->Chapter,
                                             playing->tdStage->Stage, imageName));
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GetAnswer,
                                   Vantrel::EventParams{transform()->position(), imageName});
    // Weak references are gathered first, since turning one controller may remove others; those
    // gone by their turn are skipped.
    std::vector<Engine::Ref<IController>> controllers;
    for (IController* c : go->GetComponents<IController>())
        controllers.emplace_back(c);
    for (const auto& c : controllers)
        if (c) c->Turn2AppointState(-1);
}

void ClickController::OnCacheReset() {
    // A step still waiting would otherwise run on the pooled object, perhaps after another scene
    // has taken it.
    CancelPending();
    IController::OnCacheReset();
}

void ClickController::OnDestroy() {
    CancelPending();
}
