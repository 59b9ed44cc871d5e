/*
 * Ties an object's state to a cloned item-use widget. Entering a state that has an entry clones
 * the widget if none exists, points it at that entry and listens for inventory changes while it
 * lives. Accepting the item removes the widget first, then turns the whole object to the next
 * state, which may build a new one.
 */
#include "stage/package/TriggerPackageController.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "stage/package/PackageChoiceItem.h"
#include "stage/panels/GamingPanel.h"
#include "stage/runtime/GameExension.h"

void TriggerPackageController::Listen(bool on) {
    // Repeated calls with the same value do nothing, so DropWidget and OnDestroy can both stop
    // listening without registrations getting out of step.
    if (on == m_Listening) return;
    m_Listening = on;
    auto& bus = Vantrel::EventSystem::S();
    if (on)
        bus.Register(Vantrel::GEID::PackageItemUpdate, this, &TriggerPackageController::OnPackageItemUpdate);
    else
        bus.UnRegister(Vantrel::GEID::PackageItemUpdate, this,
                       &TriggerPackageController::OnPackageItemUpdate);
}

// A state without an entry returns before SetCurrentState, so the stored state and any widget on
// show stay as they were.
void TriggerPackageController::Turn2AppointState(int stateIndex) {
    if (!Data()) return;
    const auto entry = Data()->AllPackageDataMap.find(stateIndex);
    if (entry == Data()->AllPackageDataMap.end()) return;
    if (!packageChoiceItem) {
        Engine::GameObject* templ = GamingPanel::S() ? GamingPanel::S()->packageChoiceItem : nullptr;
        if (!templ || !templ->GetComponent<PackageChoiceItem>()) {
            Vantrel::Log::W("TriggerPackageController: no item-use widget template; object {0} shows none",
                            gameObject()->name());
            // Without a template the state is still entered; only the widget and its listening are
            // left out.
            SetCurrentState(stateIndex);
            return;
        }
        Engine::GameObject* copy = Engine::Instantiate(*templ, transform(), false);
        copy->transform()->SetLocalScale(Engine::Vec3::one());
        packageChoiceItem = copy->GetComponent<PackageChoiceItem>();
        packageChoiceItem->Init(DependSceneGroup);
        Listen(true);
    }
    SetCurrentState(stateIndex);
    curData = &entry->second;
    PackageChoiceItem* widget = packageChoiceItem.get();
    widget->transform()->SetLocalPosition(curData->Position.Arr2Vector3());
    widget->SetData(curData, [this] { ChoiceRightCallback(); });
    widget->SetShow(curData->Show);
}

void TriggerPackageController::OnPackageItemUpdate(int, const Vantrel::EventParams&) {
    if (PackageChoiceItem* widget = packageChoiceItem.get(); widget && curData)
        widget->SetShow(curData->Show);
}

void TriggerPackageController::DropWidget() {
    Listen(false);
    if (PackageChoiceItem* widget = packageChoiceItem.get()) Engine::Destroy(widget->gameObject());
    packageChoiceItem.reset();
}

void TriggerPackageController::ChoiceRightCallback() {
    // Read before the turn below, which may replace curData. With no entry the object turns to the
    // state it is already in.
    const int next = curData ? curData->SelfJumpState : CurrentState();
    // Dropping after the turn would destroy the widget that the new state may just have set up.
    DropWidget();
    GameExension::Turn2AppointState(gameObject(), next);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::PackageItemUpdate);
}

void TriggerPackageController::OnCacheReset() {
    DropWidget();
    curData = nullptr;
    IController::OnCacheReset();
}

void TriggerPackageController::OnDestroy() {
    Listen(false);
}
